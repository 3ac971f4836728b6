// The battlefield's tuned numbers: the five troop types, the fifteen hell-mana upgrades and the sixteen
// demonic-essence upgrades. The battlefield's managers pair each row with its fields (battlefield/TroopTable,
// battlefield/UpgradeTable); the rows here hold only what a designer tunes.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>

namespace vork::content::battlefield {

// What opens a troop type to hiring, fighting and upgrades.
enum class Unlock : std::uint8_t {
  Always,
  UnitsBought500,     // 500 troops of any type hired with hell mana
  GoblinsBought1000,  // 1000 goblins hired with hell mana
  Wave50,             // highest wave 50
  Wave150,            // highest wave 150
};

struct Troop {
  const char* name;   // the screen's word
  const char* icon;   // the picture's sprite
  double attack;      // base attack A
  double attackStep;  // S: attack per attack-upgrade level
  double death;       // base chance of death C, percent
  double price;       // first troop's hell-mana price
  double priceStep;   // each further troop costs this much more
  double attackTime;  // hundredths of a second between attacks
  Unlock unlock;
};

// clang-format off
inline constexpr Troop kTroops[] = {
    {"skeletons",     "Troop1", 10,    1,    35, 1,     1,     1000,  Unlock::Always},
    {"goblins",       "Troop2", 60,    6,    30, 10,    10,    2500,  Unlock::UnitsBought500},
    {"succubus",      "Troop3", 350,   35,   25, 100,   100,   5000,  Unlock::GoblinsBought1000},
    {"cyclopes",      "Troop4", 2000,  200,  20, 1000,  1000,  10000, Unlock::Wave50},
    {"fallen angels", "Troop5", 11000, 1100, 15, 10000, 10000, 20000, Unlock::Wave150},
};
// clang-format on
inline constexpr int kTroopCount = 5;
static_assert(std::size(kTroops) == kTroopCount);

// A hell-mana upgrade's price is b^(1 + L/d) × discount, rounded half to even; its first price is b.
enum class TroopStat : std::uint8_t { Attack, Death, Speed };
struct HellManaUpgrade {
  int selector;  // the panel's buy dispatch value
  int troop;     // 1 to 5; the upgrade opens with its troop type
  TroopStat stat;
  double b, d;
};

// clang-format off
inline constexpr HellManaUpgrade kHellManaUpgrades[] = {
    {6,  1, TroopStat::Attack, 10,     15}, {7,  1, TroopStat::Death, 20,     15}, {8,  1, TroopStat::Speed, 50,     18},
    {9,  2, TroopStat::Attack, 90,     30}, {10, 2, TroopStat::Death, 180,    30}, {11, 2, TroopStat::Speed, 450,    36},
    {12, 3, TroopStat::Attack, 800,    45}, {13, 3, TroopStat::Death, 1600,   45}, {14, 3, TroopStat::Speed, 4000,   54},
    {15, 4, TroopStat::Attack, 7000,   60}, {16, 4, TroopStat::Death, 14000,  60}, {17, 4, TroopStat::Speed, 35000,  72},
    {18, 5, TroopStat::Attack, 60000,  75}, {19, 5, TroopStat::Death, 120000, 75}, {20, 5, TroopStat::Speed, 300000, 90},
};
// clang-format on
inline constexpr int kHellManaUpgradeCount = 15;
static_assert(std::size(kHellManaUpgrades) == kHellManaUpgradeCount);

// A demonic-essence upgrade's cost is (b^(1 + L/d) × discount)^(1 − necromancer exponent), rounded half to even,
// except the training upgrade's own law; `initial` is the cost a new game shows before the first recomputation.
enum class DemonicLaw : std::uint8_t { Power, Training };
enum class DemonicExtra : std::uint8_t { None, PlazaPrices, WaveHitPoints, ResetTimers, GatheringCosts };
inline constexpr double kNoCap = std::numeric_limits<double>::infinity();

struct DemonicUpgrade {
  int selector;
  const char* name;  // X of DemonicUpgrade<X>Level
  double b, d, initial, cap;
  DemonicLaw law;
  DemonicExtra extra;
};

// clang-format off
inline constexpr DemonicUpgrade kDemonicUpgrades[] = {
    {21, "UnitsAtk",       2,  5,    1,   kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {22, "Building",       3,  7.9,  3,   kNoCap, DemonicLaw::Power,    DemonicExtra::PlazaPrices},
    {23, "HellManaGain",   5,  11.3, 5,   kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {24, "HellManaSpeed",  10, 15.8, 10,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {25, "WaveHP",         15, 12,   15,  kNoCap, DemonicLaw::Power,    DemonicExtra::WaveHitPoints},
    {26, "ResetTimer",     20, 13,   20,  300,    DemonicLaw::Power,    DemonicExtra::ResetTimers},
    {27, "Essence",        10, 14.6, 10,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {28, "Gold",           10, 14.6, 10,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {29, "Exp",            20, 18.6, 20,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {30, "Meditation",     20, 18.6, 20,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {31, "Dungeon",        20, 18.6, 20,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {32, "GatheringCost",  25, 19.8, 25,  kNoCap, DemonicLaw::Power,    DemonicExtra::GatheringCosts},
    {33, "GatheringExp",   50, 23.8, 50,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {34, "GatheringSpeed", 50, 24.5, 50,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {35, "ManaRate",       75, 26,   75,  kNoCap, DemonicLaw::Power,    DemonicExtra::None},
    {36, "Training",       100, 3,   100, kNoCap, DemonicLaw::Training, DemonicExtra::None},
};
// clang-format on
inline constexpr int kDemonicUpgradeCount = 16;
static_assert(std::size(kDemonicUpgrades) == kDemonicUpgradeCount);

// The five summoning buildings, one per troop type (building N summons type N). The price of the next
// building at q owned is ((q + 1) × price)^(1 + q/200); the cycle is in tenths of a second.
struct Building {
  const char* name;  // the screen's name
  double price;      // P
  double cycle;      // B
  int alchemyBonus;  // the alchemy lab's summon bonus id of the kind
  int extraTroop;    // the lower type the necromancer's talent adds to (0: none)
};

// clang-format off
inline constexpr Building kBuildings[] = {
    {"Graveyard",   500,    3000,  30, 0},
    {"Tree Hut",    2000,   6000,  31, 1},
    {"Whip House",  8000,   9000,  32, 2},
    {"Cavern",      32000,  12000, 33, 3},
    {"Heaven Gate", 128000, 15000, 34, 4},
};
// clang-format on
inline constexpr int kBuildingCount = 5;
static_assert(std::size(kBuildings) == kBuildingCount);
inline constexpr double kHeavenGateWave = 150;     // the fifth building and its two upgrades open at this wave
inline constexpr double kBuildingPagesWave = 100;  // with the second portal broken: the two late pages
inline constexpr double kWarpSummonStep = 500;     // tenths of summoning a 0.1 s step while the warp runs

// The hell spirit shop's sixteen upgrades. Cost at level L: ((L + 1) × b)^(1 + L/d), or for the training row
// b × (3^(L + 1)); rows with `lo` then take the power (1 − necromancer low-sum bonus). Costs round half to even.
enum class SpiritLaw : std::uint8_t { Power, Training };
struct SpiritUpgrade {
  int selector;
  double b, d;
  double initial;   // a new game's cost
  double cap;       // levels at most (rounded half to even for the reset timer)
  bool lo;          // carries the necromancer's low-sum exponent
  bool heavenGate;  // needs the highest wave at kHeavenGateWave
  SpiritLaw law;
};

// clang-format off
inline constexpr SpiritUpgrade kSpiritUpgrades[] = {
    {49, 200,    200, 200,    kNoCap, false, false, SpiritLaw::Power},  // Graveyard summon amount
    {50, 1000,   100, 1000,   45,     false, false, SpiritLaw::Power},  // Graveyard summon speed
    {51, 800,    200, 800,    kNoCap, false, false, SpiritLaw::Power},
    {52, 4000,   100, 4000,   45,     false, false, SpiritLaw::Power},
    {53, 3200,   200, 3200,   kNoCap, false, false, SpiritLaw::Power},
    {54, 16000,  100, 16000,  45,     false, false, SpiritLaw::Power},
    {55, 12800,  200, 12800,  kNoCap, false, false, SpiritLaw::Power},
    {56, 64000,  100, 64000,  45,     false, false, SpiritLaw::Power},
    // The Heaven Gate's first summon-amount level is sold at 51600, above its law's 51200.
    {57, 51200,  200, 51600,  kNoCap, false, true,  SpiritLaw::Power},
    {58, 256000, 100, 256000, 45,     false, true,  SpiritLaw::Power},
    {59, 2500,   150, 2500,   kNoCap, true,  false, SpiritLaw::Power},     // wave hit points
    {60, 6000,   100, 6000,   200,    true,  false, SpiritLaw::Power},     // reset timers
    {61, 3000,   200, 3000,   kNoCap, true,  false, SpiritLaw::Power},     // mana cap rate
    {62, 5000,   3,   15000,  kNoCap, true,  false, SpiritLaw::Training},  // spell training
    {63, 12500,  150, 12500,  kNoCap, true,  false, SpiritLaw::Power},     // ancestry experience
    {64, 7500,   200, 7500,   kNoCap, true,  false, SpiritLaw::Power},     // plaza perks
};
// clang-format on
inline constexpr int kSpiritUpgradeCount = 16;
static_assert(std::size(kSpiritUpgrades) == kSpiritUpgradeCount);

// The wave and its clocks.
inline constexpr double kFirstWaveHP = 250000;
inline constexpr double kUnitResetPeriod = 43200;   // 12 hours
inline constexpr double kWaveResetPeriod = 259200;  // 3 days
inline constexpr double kCounterPeriod = 600;       // the counter-attack's period below wave level 25
inline constexpr double kTimeWarpLimit = 21600;     // the warp bank's first limit

}  // namespace vork::content::battlefield
