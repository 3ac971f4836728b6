// BattlefieldPanel: the battlefield tab (BattlefieldFeature). Over every page: hell mana, Demonic Essence and
// hell spirit, the wave panel with the three clocks, the reset buttons and switches, the warp button and the
// ready markers (BattlefieldMain), the five page buttons with the covers of the two late ones and the page
// close button (OpenUpgrade, BattlefieldBuilding) and the four buy buttons (BattlefieldTooltip). The five pages, one
// showing at a time, each a list of entries and an information label: the units (the troop cards), the hell mana shop
// (its fifteen prices, BattlefieldUpgrade), the Demonic Essence shop, the buildings (BattlefieldBuilding) and the hell
// spirit shop (its ten prices, BattlefieldHellSpiritShop). Picking an entry is a click.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Element.h"

#include <optional>

namespace vork {
struct BattlefieldDisplay;
struct BattlefieldPriceDisplay;
struct BuildingsDisplay;
struct SpiritPriceDisplay;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::BattlefieldPanel {

inline constexpr std::string_view kFeature = "BattlefieldFeature";

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// Element names, shared with the tests.
std::string CardName(int troop);     // "BattlefieldUnit<N>Text"
std::string PriceName(int upgrade);  // upgrade 0..14: "BattlefieldUnit<N>AtkText", "...CodText", "...SpeedText"
inline constexpr const char* kWarpButton = "BattlefieldTimeWarpButton";
inline constexpr const char* kUnitResetButton = "BattlefieldUnitResetButton";
inline constexpr const char* kWaveResetButton = "BattlefieldWaveResetButton";
inline constexpr const char* kUnitResetSwitch = "BattlefieldUnitResetSwitch";
inline constexpr const char* kWaveResetSwitch = "BattlefieldWaveResetSwitch";

// The five pages in OpenUpgrade's order: units, hell mana shop, Demonic Essence shop, buildings, hell spirit shop.
inline constexpr int kPages = 5;
std::string PageName(int page);                                                // "BattlefieldUnitsWindow", ...
std::string PageButtonName(int page);                                          // "BattlefieldUnitsPageButton", ...
inline constexpr const char* kClosePageButton = "BattlefieldClosePageButton";  // shows no page
// The entries that pick text `value` (1 to 68) on `page`; the wave and timer entries stand on three pages.
std::string EntryName(int page, int value);         // "BattlefieldUnitsEntry1", ...
std::vector<int> EntriesOf(int page);               // the values a page's entries pick, in screen order
std::string BuildingTextName(int kind);             // "BattlefieldBuilding<N>Text"
std::string SpiritPriceName(int kind, bool speed);  // "Smn<N>Text", "SmnSpd<N>Text"
inline constexpr const char* kLabelNames[] = {"BattlefieldMainTooltipText", "HellManaShopDescription",
                                              "DemonicShopDescription", "BuildingDescription",
                                              "HellSpiritShopDescription"};
inline constexpr const char* kBuyButtonNames[] = {"UnitBuyButton", "HellManaBuyButton", "BuildingBuyButton",
                                                  "HellSpiritBuyButton"};

enum class Action : std::uint8_t { TimeWarp, UnitReset, WaveReset, UnitResetSwitch, WaveResetSwitch };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action)>& handler) const;
  void Write(const BattlefieldDisplay& d) const;

 private:
  std::array<ui::ElementRef, 5> cards_, bars_, locks_, upgradeLocks_;
  ui::ElementRef hellMana_, hellManaBar_, essence_, reward_, hellSpirit_, hellSpiritBar_;
  ui::ElementRef hitPoints_, hitPointBar_, wave_, counter_, waveMarker_;
  ui::ElementRef unitTime_, waveTime_, warpTime_, resetPanel_, resetMarker_;
  ui::ElementRef unitOff_, waveOff_, warpOff_;
  ui::ElementRef warp_, unitReset_, waveReset_, unitSwitch_, waveSwitch_;
};

// The hell-mana shop's fifteen prices.
class PriceBinding {
 public:
  explicit PriceBinding(const ui::Binder& tab);
  void Write(const BattlefieldPriceDisplay& d) const;

 private:
  std::array<ui::ElementRef, 15> prices_;
};

// The page objects and their buttons (OpenUpgrade). A page button calls the opener with its page number.
class PageBinding {
 public:
  explicit PageBinding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(int)>& open, const std::function<void()>& close) const;
  void Write(std::optional<int> showing) const;

 private:
  std::array<ui::ElementRef, kPages> pages_, buttons_;
  ui::ElementRef close_;
};

// The labels, the buy buttons and the entries (BattlefieldTooltip). Buy buttons by index: units, hell mana
// (both hell mana and Demonic Essence shops), buildings, hell spirit.
class TooltipBinding {
 public:
  explicit TooltipBinding(const ui::Binder& tab);
  // `buys`: ClickBuyUnits, ClickUpgradeUnits, ClickBuyDemonicShop, ClickBuyBuilding, ClickBuyHellSpiritShop.
  void SetHandlers(const std::function<void(int)>& pick, const std::array<std::function<void()>, 5>& buys) const;
  void Write(const std::array<std::string, kPages>& labels, const std::array<bool, 4>& buttons) const;

 private:
  std::array<ui::ElementRef, kPages> labels_;
  std::array<ui::ElementRef, 4> buys_;
  std::vector<std::pair<ui::ElementRef, int>> entries_;
};

// The buildings page and the covers (BattlefieldBuilding).
class BuildingBinding {
 public:
  explicit BuildingBinding(const ui::Binder& tab);
  void Write(const BuildingsDisplay& d) const;

 private:
  std::array<ui::ElementRef, 5> texts_, bars_;
  ui::ElementRef buildingLock_, spiritLock_, gateLock_;
};

// The hell spirit shop's ten prices (BattlefieldHellSpiritShop).
class SpiritPriceBinding {
 public:
  explicit SpiritPriceBinding(const ui::Binder& tab);
  void Write(const SpiritPriceDisplay& d) const;

 private:
  std::array<ui::ElementRef, 5> amount_, speed_;
};

}  // namespace vork::BattlefieldPanel
