// BattlefieldPanel: the battlefield tab (BattlefieldFeature). The units page: hell mana and Demonic Essence, the
// five troop cards with their attack bars, lock covers and hell-mana upgrade prices, the wave panel, the three
// clocks with the reset buttons and switches, the warp button and the ready markers. BattlefieldMain binds the
// page and handles its controls; BattlefieldUpgrade binds the prices.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork {
struct BattlefieldDisplay;
struct BattlefieldPriceDisplay;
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

enum class Action : std::uint8_t { TimeWarp, UnitReset, WaveReset, UnitResetSwitch, WaveResetSwitch };

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const std::function<void(Action)>& handler) const;
  void Write(const BattlefieldDisplay& d) const;

 private:
  std::array<ui::ElementRef, 5> cards_, bars_, locks_, upgradeLocks_;
  ui::ElementRef hellMana_, hellManaBar_, essence_, reward_;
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

}  // namespace vork::BattlefieldPanel
