// PlazaPanel: the plaza tab (PlazaFeature). Along the top the counters (perks with the next prestige's gain,
// free mana cap, the lowest log, ore and gem stocks, each also a help entry); below them twelve building
// cards (the name selects the building's entry; level and high level; a lock cover over the ten that open
// later); the prestige, perk shop, automatic plaza and help buttons; on the right the entry's description with
// the build button. Three windows open over it: the prestige's warning box, the perk shop and the automatic
// plaza's settings. Each manager binds and writes its own part: PlazaTown the counters, levels, covers and the
// build button's visibility; Town2Tooltip the entries and the description; PlazaPrestige the box and the shop
// window; AutoPrestige its settings.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "towns/PlazaTable.h"
#include "ui/Element.h"

namespace vork {
struct PlazaCountersDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::PlazaPanel {

inline constexpr const char* kFeature = "PlazaFeature";
inline constexpr int kCovers = 11;  // Unlock1 ... Unlock10, then the automatic plaza's lock

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);  // every part, as the managers bind them

// A building card's element: "Plaza" + the row's prefix + part ("PlazaHellWellButton").
std::string CardName(PlazaId id, const char* part);

class BuildingsPart {
 public:
  explicit BuildingsPart(const ui::Binder& tab);
  void Write(const PlazaCountersDisplay& d) const;
  void WriteCovers(const std::array<bool, kCovers>& shown, bool buyButtonShown) const;

 private:
  ui::ElementRef perks_, manaCap_, log_, ore_, gem_, buy_;
  std::array<ui::ElementRef, kPlazaCount> current_;
  std::array<ui::ElementRef, kPlazaSaveCount> high_;
  std::array<ui::ElementRef, kCovers> covers_;
};

// What an entry shows (Town2Tooltip fills it).
struct EntryDisplay {
  std::string title, name, level, description;
  int resourceBox = 1;  // 1 logs, 2 ore, 3 gems: the stock the selected building is paid from
  bool lockTipShown = false;
  std::string lockTip;
};

enum class Entry { Build, Prestige, Shop, PlazaInfo, ManaCapInfo, GatheringInfo, PerksInfo };

class EntryPart {
 public:
  explicit EntryPart(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Entry)>& entry, const std::function<void(PlazaId)>& select) const;
  // The plaza's menu button in the frame: `over` runs as the pointer enters (true) and leaves it (false), and
  // the button's pointer tooltip shows the lock's reason while it is written.
  void BindTabLock(const ui::Binder& frame, const std::function<void(bool)>& over);
  void Write(const EntryDisplay& d) const;

 private:
  ui::ElementRef title_, name_, level_, description_, buy_, prestige_, shop_, info_, perks_, manaCap_, log_, ore_, gem_,
      logBox_, oreBox_, gemBox_, tabButton_;
  std::array<ui::ElementRef, kPlazaCount> buttons_;
};

// The prestige's box and the perk shop's window (PlazaPrestige fills them).
struct PrestigeDisplay {
  bool boxShown = false, shopShown = false;
  std::string text, shopPerks;
};

enum class PrestigeAction { Yes, No, CloseShop };

class PrestigePart {
 public:
  explicit PrestigePart(const ui::Binder& tab);
  void SetHandlers(const std::function<void(PrestigeAction)>& action) const;
  void Write(const PrestigeDisplay& d) const;

 private:
  ui::ElementRef box_, text_, yes_, no_, shop_, shopPerks_, shopClose_;
};

// The automatic plaza's settings window (AutoPrestige fills it).
struct AutoDisplay {
  bool shown = false;
  std::array<bool, 3> switches{};  // building, prestige, continue through reincarnation
  std::string help;
};

enum class AutoAction {
  Open,
  Close,
  ToggleBuild,
  TogglePrestige,
  ToggleContinue,
  HelpBuild,
  HelpPrestige,
  HelpContinue
};

class AutoPart {
 public:
  explicit AutoPart(const ui::Binder& tab);
  // `edited` runs when a maximum's field ends its edit.
  void SetHandlers(const std::function<void(AutoAction)>& action, const std::function<void()>& edited) const;
  void Write(const AutoDisplay& d) const;
  // The twelve fields, in table order: written on opening, read by the edit handler.
  void SetFields(const std::array<std::string, kPlazaCount>& texts) const;
  std::array<std::string, kPlazaCount> Fields() const;

 private:
  ui::ElementRef open_, panel_, close_, help_;
  std::array<ui::ElementRef, 3> switchButtons_, switchImages_, helpButtons_;
  std::array<ui::ElementRef, kPlazaCount> inputs_;
};

}  // namespace vork::PlazaPanel
