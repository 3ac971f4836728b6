// The twenty challenges as one table of what differs between them: names, kinds, maxima, start goals, the
// goal for each completion count, the gate hints, the groups of stats set aside on entry and the rewards.
// The fourteen regular challenges (ids 1 to 14) complete a fixed number of times; the six infinite ones
// (15 to 20) without limit, each completion raising its own goal. AcceptChallenge and the selection window
// read the table; nothing writes it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vork {
class AcceptChallenge;
}

namespace vork::challenges {

inline constexpr int kRegularCount = 14;
inline constexpr int kCount = 20;

// The challenge ids, as AcceptChallenge::CurrentChallenge holds them (kNone: none runs), named after the
// selection window's operation (the row's `select`); the window's name follows where it reads otherwise.
// Code that tests the running challenge names it: `AC->CurrentChallenge == challenges::kHardestChallengeEver`.
enum Id : std::int32_t {
  kNone = 0,
  kFirstStep = 1,
  kKeepGoing = 2,     // Inferno Challenge
  kSlavesMaster = 3,  // Demons Master Challenge
  kNoConjuring = 4,
  kKatana = 5,  // Blade Storm Challenge
  kTimeLoop = 6,
  kFarmerLife = 7,
  kInSpiritus = 8,
  kAirElemental = 9,
  kOPM = 10,
  kNoReincarnation = 11,
  kRealEstate = 12,
  kLearnToWalkAgain = 13,
  kHardestChallengeEver = 14,
  kInfiniteFirstStep = 15,
  kTheHangover = 16,
  kAmIPotter = 17,
  kUnstableExperience = 18,
  kDeepAndDark = 19,
  kArmyGeneral = 20,
};
static_assert(kHardestChallengeEver == kRegularCount && kArmyGeneral == kCount);

// Groups of stats a challenge sets aside on entry and gives back at its end. The steps always run in one
// fixed order (StatsSaveChallenge): entry Main, Generator, Dungeon, ExpShop, Plaza, Genv2, Perkv2, Perkv3,
// then the life bonuses' reset with Main; the give-back Generator ... Perkv3, then Main.
enum Group : std::uint32_t {
  kMain = 1u << 0,         // the mana and spirit caps, spirit refill, the banked refill reward, the life bonuses
  kGenerator = 1u << 1,    // the generator's nine essences
  kDungeon = 1u << 2,      // the eight first dungeons (only the attack dungeon in challenge 19)
  kExpShop = 1u << 3,      // the experience shop's purchases and the experience
  kPlaza = 1u << 4,        // twelve plaza levels
  kGenv2 = 1u << 5,        // four permanent generator-V2 bonuses
  kPerkv2 = 1u << 6,       // twelve plaza prestige perks
  kPerkv3 = 1u << 7,       // the reincarnation perks of the plaza prestige
  kBattlefield = 1u << 8,  // the battlefield's level and hit points (challenge 20)
};

// How a reward term a × c + b is formed: 32-bit integers (wrapping), 64-bit integers or doubles.
enum class Arith { Int32, Int64, Double };
struct Linear {
  std::int64_t a = 0;
  std::int64_t b = 0;
  Arith arith = Arith::Int32;
  double At(double c) const;  // a × c + b in its arithmetic, as a double
};

// What a regular challenge's completion pays (count c before the completion): the mana refill R, the cap
// base (plus the highest mana cap ever / capDivisor), the experience base (× the experience factor, plus the
// battle experience total / expDivisor) and the soul base (× the trophy factor, a single-precision ceiling).
struct Reward {
  Linear refill;
  Linear capBase;
  int capDivisor = 1;
  Linear expBase;
  int expDivisor = 1;
  Linear soul;
};

// A challenge's saved fields on AcceptChallenge: its completion count (Inferno counts in a double), and a
// regular challenge's goal and maximum; nullptr where it has none.
struct Fields {
  std::int32_t AcceptChallenge::*completion = nullptr;
  double AcceptChallenge::*doubleCompletion = nullptr;
  std::int32_t AcceptChallenge::*goal = nullptr;
  std::int32_t AcceptChallenge::*max = nullptr;
};

// One challenge; its texts are content (challenges/texts.txt, keyed by `select`: ChallengeTexts).
struct Row {
  int id = 0;
  std::string_view name;      // the window's name of the challenge
  std::string_view select;    // the selection window's operation
  std::string_view gateHint;  // what the player must do first ("" for challenge 15: its text always shows)
  bool infinite = false;
  int maximum = 0;             // completions a regular challenge allows (0 for infinite ones)
  int startGoal = 0;           // the goal set at scene start
  std::span<const int> goals;  // the goal for completion counts 0, 1, ...; a count outside keeps the goal
  std::uint32_t groups = 0;    // Group bits set aside on entry
  Fields fields;
  Reward reward = {};  // regular challenges
};

std::span<const Row> Rows();
// The row of challenge `id` (1 to 20); nothing for any other id.
const Row* Find(int id);
inline bool IsRegular(int id) { return id >= 1 && id <= kRegularCount; }
inline bool IsInfinite(int id) { return id > kRegularCount && id <= kCount; }

}  // namespace vork::challenges
