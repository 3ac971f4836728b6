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
    {"skeletons",     10,    1,    35, 1,     1,     1000,  Unlock::Always},
    {"goblins",       60,    6,    30, 10,    10,    2500,  Unlock::UnitsBought500},
    {"succubus",      350,   35,   25, 100,   100,   5000,  Unlock::GoblinsBought1000},
    {"cyclopes",      2000,  200,  20, 1000,  1000,  10000, Unlock::Wave50},
    {"fallen angels", 11000, 1100, 15, 10000, 10000, 20000, Unlock::Wave150},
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

// The wave and its clocks.
inline constexpr double kFirstWaveHP = 250000;
inline constexpr double kUnitResetPeriod = 43200;   // 12 hours
inline constexpr double kWaveResetPeriod = 259200;  // 3 days
inline constexpr double kCounterPeriod = 600;       // the counter-attack's period below wave level 25
inline constexpr double kTimeWarpLimit = 21600;     // the warp bank's first limit

}  // namespace vork::content::battlefield
