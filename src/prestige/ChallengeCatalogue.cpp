/*
 * Holds the challenge table as compile-time data and evaluates the linear reward terms stored in
 * it. Rows sit in id order, which lets Find turn an id straight into an index, and a compile-time
 * check guards that order along with the kind of saved fields a row carries. A row does not store
 * progress: it points at members of AcceptChallenge, and a reader applies those pointers to its
 * own instance. Since the data is constant, Rows and Find can be called at any time, with no
 * set-up.
 */
#include "prestige/ChallengeCatalogue.h"

#include <array>

#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"

namespace vork::challenges {

// The count arrives as a double because one challenge saves its count that way; the integer forms
// truncate it first. The count is the one before the completion, so the first completion pays just
// b: a term of {250, 250} gives 250 at count 0 and 750 at count 2.
double Linear::At(double c) const {
  switch (arith) {
    case Arith::Int32: {
      const std::int32_t n = cs::ToInt32Truncate(c);
      // Both a and b are narrowed to 32 bits here, so a row using this form must keep them in that
      // range. A coefficient such as 500000000000 does not fit and needs the 64-bit form.
      return cs::WrapAdd(cs::WrapMul(static_cast<std::int32_t>(a), n), static_cast<std::int32_t>(b));
    }
    // The sum is formed in 64 bits and only then turned into a double, which holds whole numbers
    // exactly up to 2^53. The table's largest such term, 750000000000 at count 3, gives
    // 3000000000000 and stays exact.
    case Arith::Int64: return static_cast<double>(cs::WrapAdd64(cs::WrapMul64(a, cs::ToInt64Truncate(c)), b));
    // No truncation here: a fraction in the count would carry through to the result.
    case Arith::Double: return static_cast<double>(a) * c + static_cast<double>(b);
  }
  // Reached only if arith holds a value outside the enum, as the cases above all return.
  return 0;
}

namespace {

// Short names for the rows below. A term that names no arithmetic gets the Int32 default from
// Linear.
constexpr Arith I64 = Arith::Int64;
constexpr Arith Dbl = Arith::Double;

// The digits in these names are challenge ids, and the index is the completion count: challenge 2
// asks for 300 at count 0, 10000 at count 1 and 250000 at count 2. The rows keep only spans over
// these arrays, so they must have static storage. A row with an empty list, such as First Step,
// never finds a new goal and keeps its start goal.
constexpr std::array<int, 3> kGoals2{300, 10000, 250000};
constexpr std::array<int, 3> kGoals3{600, 1500, 4000};
constexpr std::array<int, 4> kGoals4{140, 170, 200, 250};
constexpr std::array<int, 5> kGoals5{60, 1500, 30000, 450000, 3000000};
constexpr std::array<int, 4> kGoals6{300, 700, 1600, 4000};
constexpr std::array<int, 4> kGoals7{3000, 30000, 500000, 10000000};
constexpr std::array<int, 3> kGoals8{150000, 500000, 3000000};
constexpr std::array<int, 3> kGoals9{100, 2000, 30000};
// Challenge 10 allows four completions, so the fifth entry belongs to count 4, when the maximum
// has been reached. A list may therefore be one longer than the row's maximum.
constexpr std::array<int, 5> kGoals10{200, 275, 325, 450, 9999};
constexpr std::array<int, 5> kGoals11{250, 325, 400, 500, 9999};
constexpr std::array<int, 7> kGoals12{200, 300, 450, 600, 800, 1000, 1500};
constexpr std::array<int, 4> kGoals13{350, 365, 380, 9999};
constexpr std::array<int, 3> kGoals14{150, 170, 999};

using AC = AcceptChallenge;
// The values follow the member order of Fields: integer count, double count, goal, maximum. The
// unused count is left null, and readers tell by that which one to use.
constexpr Fields Saved(std::int32_t AC::*completion, std::int32_t AC::*goal, std::int32_t AC::*max) {
  return {completion, nullptr, goal, max};
}
constexpr Fields SavedInDouble(double AC::*completion, std::int32_t AC::*goal, std::int32_t AC::*max) {
  return {nullptr, completion, goal, max};
}
// For the infinite challenges, which have neither a saved goal nor a saved maximum; code reading
// those pointers must first check for null.
constexpr Fields Counted(std::int32_t AC::*completion) { return {completion, nullptr, nullptr, nullptr}; }

constexpr std::uint32_t kRegular = kMain | kGenerator;
// Unlike the set for challenge 14 below, this one sets aside the generator-V2 bonuses and leaves
// the reincarnation perks in force.
constexpr std::uint32_t kThirteen = kMain | kGenerator | kDungeon | kExpShop | kPlaza | kGenv2 | kPerkv2;
constexpr std::uint32_t kFourteen = kMain | kGenerator | kDungeon | kExpShop | kPlaza | kPerkv2 | kPerkv3;

// Each row: id, name, select operation, gate hint; its kind, maximum, start goal, goals by completion count,
// the groups set aside and AcceptChallenge's saved fields; a regular challenge's reward terms (refill, cap
// base and divisor, experience base and divisor, souls).
// clang-format off
constexpr std::array<Row, kCount> kRows{{
    {kFirstStep, "First Step Challenge", "FirstStep", "Beat Stage 75",
     false, 5, 90, {}, kRegular, Saved(&AC::FirstStepCompletion, &AC::FirstStepGoal, &AC::FirstStepMax),
     {{250, 250}, {1000000, 1000000}, 25, {200000, 200000}, 50, {1000, 5000}}},
    {kKeepGoing, "Inferno Challenge", "KeepGoing", "Buy in the exp shop",
     false, 3, 300, kGoals2, kRegular,
     SavedInDouble(&AC::SecondChallengeCompletion, &AC::SecondChallengeGoal, &AC::SecondChallengeMax),
     {{250, 250, Dbl}, {2000000, 2000000, Dbl}, 25, {200000, 200000, Dbl}, 50, {2500, 7500, Dbl}}},
    {kSlavesMaster, "Demons Master Challenge", "SlavesMaster", "Own 160 Temporary Demons",
     false, 2, 600, kGoals3, kRegular, Saved(&AC::Challenge3Completion, &AC::Challenge3Goal, &AC::Challenge3Max),
     {{500, 500}, {10000000, 5000000}, 25, {800000, 200000}, 50, {17500, 7500}}},
    {kNoConjuring, "No Conjuring Challenge", "NoConjuring", "Have at least 4,000 spell casted in Conjuring",
     false, 3, 150, kGoals4, kRegular, Saved(&AC::Challenge4Completion, &AC::Challenge4Goal, &AC::Challenge4Max),
     {{500, 500}, {15000000, 15000000}, 25, {3000000, 3000000}, 50, {15000, 15000}}},
    {kKatana, "Blade Storm Challenge", "Katana", "Must have done Inferno Challenge at least once",
     false, 5, 60, kGoals5, kRegular, Saved(&AC::Challenge5Completion, &AC::Challenge5Goal, &AC::Challenge5Max),
     {{500, 500}, {20000000, 20000000}, 20, {5000000, 5000000}, 40, {5000, 5000}}},
    {kTimeLoop, "Time Loop Challenge", "TimeLoop", "Reach next reincarnation bonus 500% once",
     false, 3, 300, kGoals6, kRegular, Saved(&AC::Challenge6Completion, &AC::Challenge6Goal, &AC::Challenge6Max),
     {{1000, 1000}, {50000000, 50000000}, 20, {10000000, 10000000}, 40, {10000, 10000}}},
    {kFarmerLife, "Farmer Life Challenge", "FarmerLife", "The combined level of gathering must be 150 or more",
     false, 3, 3000, kGoals7, kRegular, Saved(&AC::Challenge7Completion, &AC::Challenge7Goal, &AC::Challenge7Max),
     {{1000, 1000}, {75000000, 75000000}, 20, {15000000, 15000000}, 40, {10000, 10000}}},
    {kInSpiritus, "In Spiritus Challenge", "InSpiritus", "Next life's spirit cap of 200,000 or more",
     false, 2, 150000, kGoals8, kRegular, Saved(&AC::Challenge8Completion, &AC::Challenge8Goal, &AC::Challenge8Max),
     {{750, 750}, {25000000, 25000000}, 15, {10000000, 10000000}, 30, {7500, 7500}}},
    {kAirElemental, "Air Elemental Challenge", "AirElemental", "Buy in the Plaza Shop",
     false, 3, 100, kGoals9, kRegular, Saved(&AC::Challenge9Completion, &AC::Challenge9Goal, &AC::Challenge9Max),
     {{2000, 2000}, {200000000, 200000000}, 15, {75000000, 75000000}, 30, {10000, 10000}}},
    {kOPM, "OPM Challenge", "OPM", "Summon Dragon & Charm level above 250,000",
     false, 4, 200, kGoals10, kRegular, Saved(&AC::Challenge10Completion, &AC::Challenge10Goal, &AC::Challenge10Max),
     {{75000, 75000}, {500000000000, 500000000000, I64}, 15, {10000000000, 10000000000, I64}, 30, {7500, 7500}}},
    {kNoReincarnation, "No Reincarnation Challenge", "NoReincarnation", "Reach a Reincarnation bonus of 1 Million",
     false, 4, 250, kGoals11, kRegular, Saved(&AC::Challenge11Completion, &AC::Challenge11Goal, &AC::Challenge11Max),
     {{50000, 50000}, {750000000000, 750000000000, I64}, 15, {15000000000, 15000000000, I64}, 30, {7500, 7500}}},
    {kRealEstate, "Real Estate Challenge", "RealEstate", "Beat Stage 250",
     false, 6, 200, kGoals12, kRegular, Saved(&AC::Challenge12Completion, &AC::Challenge12Goal, &AC::Challenge12Max),
     {{500, 500}, {10000000, 10000000}, 20, {2000000, 2000000}, 40, {2500, 7500}}},
    {kLearnToWalkAgain, "Learn To Walk Again", "LearnToWalkAgain", "Beat Stage 415",
     false, 3, 250, kGoals13, kThirteen, Saved(&AC::Challenge13Completion, &AC::Challenge13Goal, &AC::Challenge13Max),
     {{500000000, 500000000, Dbl}, {10000000, 10000000}, 15, {2000000, 2000000}, 30, {5000, 10000}}},
    {kHardestChallengeEver, "Hardest Challenge Ever", "HardestChallengeEver", "Beat Stage 670",
     false, 2, 150, kGoals14, kFourteen, Saved(&AC::Challenge14Completion, &AC::Challenge14Goal, &AC::Challenge14Max),
     {{500000000, 500000000, Dbl}, {10000000, 10000000}, 15, {2000000, 2000000}, 30, {5000, 10000}}},
    {kInfiniteFirstStep, "Infinite First Step", "InfiniteFirstStep", "",
     true, 0, 0, {}, 0, Counted(&AC::IFChallenge1Completion)},
    {kTheHangover, "The Hangover", "TheHangover", "Beat Stage 675",
     true, 0, 0, {}, 0, Counted(&AC::IFChallenge2Completion)},
    {kAmIPotter, "Am I Potter?", "AmIPotter", "Beat Stage 700",
     true, 0, 0, {}, 0, Counted(&AC::IFChallenge3Completion)},
    {kUnstableExperience, "Unstable Experience", "UnstableExperience", "Beat Stage 725",
     true, 0, 0, {}, 0, Counted(&AC::IFChallenge4Completion)},
    {kDeepAndDark, "Deep And Dark", "DeepAndDark", "Beat Stage 750",
     true, 0, 0, {}, kDungeon, Counted(&AC::IFChallenge5Completion)},
    {kArmyGeneral, "Army General", "ArmyGeneral", "Beat Stage 775",
     true, 0, 0, {}, kBattlefield, Counted(&AC::IFChallenge6Completion)},
}};
// clang-format on

constexpr bool RowsInOrder() {
  for (int k = 0; k < kCount; ++k) {
    const Row& r = kRows[static_cast<std::size_t>(k)];
    // Ties the id to the position and the infinite flag to the id, so row 0 must be id 1 and the
    // flag must change exactly after id 14.
    if (r.id != k + 1 || r.infinite != (r.id > kRegularCount)) return false;
    // Comparing the two tests with != acts as an exclusive or: a row with both counts or with
    // neither is rejected.
    const bool counted = (r.fields.completion != nullptr) != (r.fields.doubleCompletion != nullptr);
    const bool regularFields = r.fields.goal != nullptr && r.fields.max != nullptr;
    // A regular row fails if its goal or its maximum is null; an infinite row fails if it has
    // both.
    if (!counted || regularFields == r.infinite) return false;
  }
  return true;
}
// A row inserted out of place stops the build here, before Find could return the wrong challenge.
static_assert(RowsInOrder(), "rows in id order, the regular ones first, each with the saved fields of its kind");

}  // namespace

// The span views a static array, so it and pointers into it stay valid for the whole run.
std::span<const Row> Rows() { return kRows; }

// Id 6 gives index 5, the Time Loop row. An id of 0, which stands for no running challenge, gives
// nullptr, as does 21, so a caller that may hold kNone has to test the result.
const Row* Find(int id) { return id >= 1 && id <= kCount ? &kRows[static_cast<std::size_t>(id - 1)] : nullptr; }

}  // namespace vork::challenges
