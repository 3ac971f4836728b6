// The arena's tuned numbers: the four pits (what they cost, their first monster and its growth, how a run is
// lost), the fighters' level bands and the fight's clock. The words (pit names, log lines, entry texts) are
// arena/texts.txt, keyed by the pit's `key`.
#pragma once

#include <cstdint>
#include <iterator>

namespace vork::content::arena {

// The running fight as the save keeps it: 0 none, then the four pits.
enum class Fight : std::int32_t {
  None = 0,
  WarriorMonsterPit = 1,
  DarkShadowMonsterPit = 2,
  WarriorChampionPit = 3,
  DarkShadowChampionPit = 4,
};
inline constexpr std::int32_t kFightCount = 4;

enum class Fighter : std::uint8_t { Warrior, DarkShadow };
enum class Kind : std::uint8_t { MonsterPit, ChampionPit };
enum class Losing : std::uint8_t { HitPoints, Timer, ChampionClock };

struct Pit {
  Fight fight;
  Fighter fighter;
  Kind kind;
  const char* key;      // the texts' key stem ("WarriorMonsterPit")
  double firstHP;       // the first monster's hit points
  double growth;        // each round's monster: maximum × growth
  Losing losing;        // what ends a run
  double attackPer10;   // Champion Pit only: base attack won per round, × (floor((round − 1) / 10) + 1)
  int lightSpeedSteps;  // steps one light-speed call runs
};

// clang-format off
inline constexpr Pit kPits[] = {
    // fight                        fighter            kind               key                      first  growth losing                  attack/10 steps
    {Fight::WarriorMonsterPit,     Fighter::Warrior,    Kind::MonsterPit,  "WarriorMonsterPit",     500,   1.1,   Losing::HitPoints,     0,        100},
    {Fight::DarkShadowMonsterPit,  Fighter::DarkShadow, Kind::MonsterPit,  "DarkShadowMonsterPit",  300,   1.08,  Losing::Timer,         0,        100},
    {Fight::WarriorChampionPit,    Fighter::Warrior,    Kind::ChampionPit, "WarriorChampionPit",    1500,  1.7,   Losing::ChampionClock, 2,        50},
    {Fight::DarkShadowChampionPit, Fighter::DarkShadow, Kind::ChampionPit, "DarkShadowChampionPit", 1000,  1.6,   Losing::ChampionClock, 1,        50},
};
// clang-format on
static_assert(std::size(kPits) == kFightCount);
static_assert(kPits[0].fight == Fight::WarriorMonsterPit && kPits[3].fight == Fight::DarkShadowChampionPit);

inline const Pit& PitOf(Fight f) { return kPits[static_cast<int>(f) - 1]; }

// The pictures of the two fighters and of what each kind of pit sets against them.
inline constexpr const char* FighterIcon(Fighter who) {
  return who == Fighter::Warrior ? "ArenaWarrior" : "ArenaDarkShadow";
}
inline constexpr const char* OpponentIcon(Kind kind) {
  return kind == Kind::MonsterPit ? "ArenaPitMonster" : "ArenaChampion";
}
inline const Pit& PitOf(Fighter who, Kind kind) {
  return kPits[(kind == Kind::ChampionPit ? 2 : 0) + (who == Fighter::DarkShadow ? 1 : 0)];
}

// Fees in quest tokens: the Monster Pit's grows with the day's entries, the Champion Pit's is fixed.
inline constexpr std::int32_t kMonsterPitFeeStep = 500;  // 500 × (entries today + 1)
inline constexpr std::int32_t kChampionPitFee = 1000;
inline constexpr double kNukePriceStep = 1000;  // 1000 × (entries today + 1), before the reductions
inline constexpr double kPitStage = 550;        // minion stage of the pits
inline constexpr double kNukeStage = 625;       // and of the nuke

// The fight's clock: a step is 0.05 s of fight time; a round's end pauses 0.5 s in normal mode; a light-speed
// call schedules the next one 0.02 s after its step of index 48.
inline constexpr float kStep = 0.05f;         // the timers' period
inline constexpr double kStepSeconds = 0.05;  // what a step adds to the fight's clocks
inline constexpr float kPause = 0.5f;
inline constexpr float kLightSpeedDelay = 0.02f;
inline constexpr int kLightSpeedChainIndex = 48;
inline constexpr double kChampionSeconds = 180;

// The run set-up of each Monster Pit run.
inline constexpr double kWarriorHP = 150;           // + 5 per arena-shop level
inline constexpr double kDarkShadowTimer = 75;      // seconds at entry
inline constexpr double kDarkShadowMaxTimer = 100;  // + 5 per arena-shop level
inline constexpr double kDarkShadowRoundBonus = 0.5;
inline constexpr double kLightSpeedFreeze = 0.15;
inline constexpr double kFreezeRollBelow = 0.2;  // a new freeze roll only once less than this is left

// Level-ups: arena levels at most 100 a call, fighter levels at most 50.
inline constexpr int kArenaLevelsPerCall = 100;
inline constexpr int kFighterLevelsPerCall = 50;

// A fighter's level band: the target grows by b × factor (b = floor(old level / 10)), or (b + 1) × factor in
// the first band, or b × factor × (L′ − 99,990) in the last.
enum class BandLaw : std::uint8_t { NextTen, Tens, TensTimesLevel };
struct LevelBand {
  std::int32_t upTo;  // the band holds new levels up to this one (the last: every level above)
  double warrior, darkShadow;
  BandLaw law;
};

// clang-format off
inline constexpr LevelBand kLevelBands[] = {
    {100,    20,            10,          BandLaw::NextTen},
    {200,    50,            25,          BandLaw::Tens},
    {300,    100,           50,          BandLaw::Tens},
    {400,    250,           100,         BandLaw::Tens},
    {500,    500,           250,         BandLaw::Tens},
    {750,    1000,          500,         BandLaw::Tens},
    {1000,   2500,          1000,        BandLaw::Tens},
    {1500,   10000,         2500,        BandLaw::Tens},
    {3000,   50000,         10000,       BandLaw::Tens},
    {10000,  500000,        50000,       BandLaw::Tens},
    {100000, 50000000,      500000,      BandLaw::Tens},
    {0,      5000000000.0,  50000000,    BandLaw::TensTimesLevel},
};
// clang-format on
static_assert(std::size(kLevelBands) == 12);
inline constexpr double kLastBandOffset = 99990;

}  // namespace vork::content::arena
