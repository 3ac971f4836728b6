// TownPanel: the gold town's tab (TownFeature). The gold and the overview and help buttons along the top,
// fourteen building cards (the name selects the building's panel, its price, the auto toggle with its "off"
// cover, and a lock cover over the ten buildings that open with the stage), and the panel area on the right
// with the Build button. MobileClickTown binds and writes the window, AutoTown the toggles and their covers.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "towns/TownTable.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::TownPanel {

inline constexpr const char* kFeature = "TownFeature";
inline constexpr int kLocks = kTownCount - kAlwaysOpenTowns;  // TownLock1 ... TownLock10

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);  // both parts, as their managers bind them

// A building card's element: "Town" + the row's prefix + part ("TownHouseButton", "TownSmithyCostText").
std::string CardName(TownId id, const char* part);

// What the window shows (MobileClickTown fills it).
struct WindowDisplay {
  std::string gold, title, names, levels, description;
  std::array<std::string, kTownCount> prices;
  bool buildShown = false;
  std::array<bool, kLocks> locks{true, true, true, true, true, true, true, true, true, true};
  // What a locked building's name says when pointed at: its unlock text ("Beat Stage 25 to unlock").
  std::array<std::string, kLocks> lockTexts;
  // The button whose page the panel shows, drawn as the choice in use: a building (its id), the gold or the
  // overview; kShownNone before any.
  int shown = kShownNone;
  static constexpr int kShownNone = -1, kShownGold = kTownCount, kShownOverview = kTownCount + 1;
};

enum class Action { Gold, Overview, Info, Build };

class WindowPart {
 public:
  explicit WindowPart(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action)>& action, const std::function<void(TownId)>& select) const;
  void Write(const WindowDisplay& d) const;

 private:
  ui::ElementRef gold_, goldButton_, overview_, info_, build_, title_, names_, levels_, description_;
  std::array<ui::ElementRef, kTownCount> buttons_, prices_, priceCaptions_;
  std::array<std::string, kTownCount> openTips_;  // a building's tooltip while it is open
  std::array<ui::ElementRef, kLocks> locks_;
};

class AutoPart {
 public:
  explicit AutoPart(const ui::Binder& tab);
  void SetHandlers(const std::function<void(TownId)>& toggle) const;
  void Write(const std::array<bool, kTownCount>& offShown) const;

 private:
  std::array<ui::ElementRef, kTownCount> toggles_, covers_;
};

}  // namespace vork::TownPanel
