// What the battlefield tab shows, filled by BattlefieldMain (the army, the wave, the clocks, the switches),
// BattlefieldUpgrade (the hell-mana shop's prices), BattlefieldBuilding and BattlefieldHellSpiritShop while the
// tab is open.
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
  std::string hellMana, demonicEssence, reward, hellSpirit;
  float hellManaBar = 0, hellSpiritBar = 0;
  // The wave panel.
  std::string hitPoints, wave, counter;
  float hitPointBar = 0;
  // The clocks, the switches and the markers.
  std::string unitResetTime, waveResetTime, warpTime;
  bool resetPanelShown = false;
  bool unitResetOff = true, waveResetOff = true, warpOff = true;  // the off overlays
  bool resetMarkers = false, waveMarkers = false;
};

// The buildings page (BattlefieldBuilding): a text and a summon bar per kind, and the covers over the two
// late page buttons and the fifth building.
struct BuildingsDisplay {
  std::array<std::string, 5> texts;
  std::array<float, 5> bars{};
  bool pageLocks = true;       // BuildingButtonLock and HSSButtonLock
  bool heavenGateLock = true;  // Building5Lock
};

// The hell spirit shop's ten price labels: "Smn\n\n<cost>" and "Smn Speed\n\n<cost>" per building.
struct SpiritPriceDisplay {
  std::array<std::string, 5> amount, speed;
};

// The hell-mana shop's fifteen price labels, in upgrade order (troop 1 attack, chance of death, speed, ...).
struct BattlefieldPriceDisplay {
  std::array<std::string, 15> prices;
};

}  // namespace vork
