// DarknessPanel: the darkness tab (DarknessFeature). The transfer amount's strip at the left; the window
// buttons; the header of the three windows (shadows, baby shadows, dark matter and its refill bar) with the
// info box; the Cloning Lab's five slots, the Anti Gravity window's ten and the Black Hole window's six, each
// with its info button, figures, bar and add / remove buttons, the locked slots under covers that take the
// pointer; the shop frame with its two balances, the upgrade page (fifteen items, their bought labels, the
// title, description and purchase button) and the feeder page. DarknessMain handles every control.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "darkness/DarknessTables.h"
#include "ui/Element.h"

namespace vork {
class DarknessMain;
class DarknessInfo;
class DarknessShop;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::DarknessPanel {

inline constexpr std::string_view kFeature = "DarknessFeature";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// Element names, shared with the tests: "Darkness" + part.
std::string Name(std::string_view part);
std::string LabName(const darkness::LabRow& row, std::string_view part);        // parts: Button, Invested, Exp,
std::string AGName(const darkness::AGRow& row, std::string_view part);          // Level, Slider, AddButton,
std::string BHName(const darkness::BHRow& row, std::string_view part);          // RemoveButton, Line, Lock
std::string ShopItemName(const darkness::ShopRow& row, std::string_view part);  // Button, Bought

// What a control stands for; a slot's controls pass the slot's index, a shop item its number, the others 0.
enum class Action : std::uint8_t {
  CloningLab,
  AntiGravity,
  BlackHole,
  Shop,
  Upgrade,
  Feeder,
  ShadowCounter,
  BabyShadowCounter,
  DarkMatterCounter,
  LabInfo,
  LabAdd,
  LabRemove,
  AGInfo,
  AGAdd,
  AGRemove,
  BHInfo,
  BHAdd,
  BHRemove,
  ShopItem,
  Purchase,
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action, int)>& handler) const;
  void Write(const DarknessMain& m, const DarknessInfo& info, const DarknessShop& shop) const;

 private:
  struct Slot {
    ui::ElementRef info, invested, exp, level, bar, add, remove, lock;
  };
  std::array<Slot, darkness::kLabCount> lab_;
  std::array<Slot, darkness::kAGCount> ag_;
  std::array<Slot, darkness::kBHCount> bh_;
  std::array<ui::ElementRef, darkness::kShopCount> items_, bought_;
  ui::ElementRef labButton_, agButton_, bhButton_, shopButton_, upgradeButton_, feederButton_;
  ui::ElementRef labWindow_, agWindow_, bhWindow_, shopWindow_, upgradeWindow_, feederWindow_, header_;
  ui::ElementRef shadowButton_, babyButton_, darkMatterButton_, shadowText_, babyText_, darkMatterText_, refillBar_;
  ui::ElementRef refillLine_, capLine_, boostLine_;
  ui::ElementRef infoTitle_, infoDescription_, shopTitle_, shopDescription_, purchase_, souls_, refill_;
};

}  // namespace vork::DarknessPanel
