// What the battlefield tab shows, filled by BattlefieldMain (the army, the wave, the clocks, the switches) and
// BattlefieldUpgrade (the hell-mana shop's prices) while the tab is open.
#pragma once

#include <array>
#include <string>

namespace vork {

struct BattlefieldDisplay {
  static constexpr int kTroops = 5;
  // The units page.
  std::array<std::string, kTroops> cards;  // "Qty\n...\n\nAtk\n...", written by the fight tick
  std::array<float, kTroops> attackBars{};
  std::array<bool, kTroops> troopLocks{};    // the lock covers of types 2 to 5 (type 1 never)
  std::array<bool, kTroops> upgradeLocks{};  // the covers of their upgrade prices
  std::string hellMana, demonicEssence, reward;
  float hellManaBar = 0;
  // The wave panel.
  std::string hitPoints, wave, counter;
  float hitPointBar = 0;
  // The clocks, the switches and the markers.
  std::string unitResetTime, waveResetTime, warpTime;
  bool resetPanelShown = false;
  bool unitResetOff = true, waveResetOff = true, warpOff = true;  // the off overlays
  bool resetMarkers = false, waveMarkers = false;
};

// The hell-mana shop's fifteen price labels, in upgrade order (troop 1 attack, chance of death, speed, ...).
struct BattlefieldPriceDisplay {
  std::array<std::string, 15> prices;
};

}  // namespace vork
