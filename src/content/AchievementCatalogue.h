// The achievement statistics: per page, each statistic's number, stem, first target, growth law, notice
// label, progress heading, task text and how its numbers are shown. The pages bind their own fields to these
// rows by number (achievements/StatPage.h); the rule kinds are evaluated in achievements/StatLaws.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace vork::content::achievements {

// One term of a growth law. T is the old target, L the new level.
enum class Law : std::uint8_t {
  Plus,        // T + a
  Times,       // a × T
  PerLevel,    // T + a × L
  Stepped,     // T + a × (L − 1) + b
  Square,      // a × L² + b, replacing T
  PowSum,      // T + pow(a × L, L / b + 1) + c
  PowOfLevel,  // pow(a × L, L / b + 1), replacing T
  TimesLevel,  // a × L, replacing T
};

struct Term {
  Law law = Law::Plus;
  double a = 0, b = 0, c = 0;
};

// From level `from` on, the target x becomes pow(x, q + 1) with q = (L − minus) / over; `whole` takes the
// whole-number quotient. from 0: no power step.
struct PowerStep {
  int from = 0;
  double minus = 0, over = 1;
  bool whole = false;
};

struct Growth {
  constexpr Growth(Term t) : low(t) {}  // NOLINT: a single term is a whole law
  Term low;
  int highFrom = 0;  // from this level on `high` replaces `low`; 0: never
  Term high{};
  PowerStep power{};
};

// How the display writes a statistic's counter and target.
enum class Shown : std::uint8_t {
  Short,           // both in the short form
  Plain,           // both as the default text of a double
  CounterN0,       // the counter "N0", the target short
  CounterN1,       // the counter "N1", the target short
  PlusThree,       // the counter + 3, both short
  TwoDecimalsToOne,  // both "0.00" while the target is at most 1, else short
};

struct StatRow {
  int number;
  const char* stem;
  double first;  // the target of a new game
  Growth growth;
  const char* notice;  // the level-up notice's label, followed by the level; nullptr: no notice
  const char* heading;
  const char* task;
  Shown shown = Shown::Short;
  double testOffset = 0;  // added to the counter in the level-up test
  int wrapFrom = 0;       // a new level at or above this starts again at 1; 0: never
};

constexpr Term Plus(double a) { return {Law::Plus, a}; }
constexpr Term Times(double k) { return {Law::Times, k}; }
constexpr Term PerLevel(double a) { return {Law::PerLevel, a}; }
constexpr Term Stepped(double a, double b) { return {Law::Stepped, a, b}; }
constexpr Term Square(double a, double b) { return {Law::Square, a, b}; }
constexpr Term PowSum(double k, double over, double add = 0) { return {Law::PowSum, k, over, add}; }
constexpr Term PowOfLevel(double k, double over) { return {Law::PowOfLevel, k, over}; }
constexpr Term TimesLevel(double a) { return {Law::TimesLevel, a}; }

constexpr Growth From(Growth g, int level, Term high) {
  g.highFrom = level;
  g.high = high;
  return g;
}
constexpr Growth PowerFrom(Growth g, int level, double minus, double over) {
  g.power = {level, minus, over, false};
  return g;
}
constexpr Growth WholePowerFrom(Growth g, int level, double minus, double over) {
  g.power = {level, minus, over, true};
  return g;
}
// The c-rule of the conjuring page: T + c × L, squared (cubed …) from level 50 in steps of 100 levels.
constexpr Growth CRule(double c) { return WholePowerFrom(PerLevel(c), 50, 50, 100); }

// The gathering laws: T + a × L up to level 50, then T + pow(a × L, L/100 + 1) − sub.
constexpr Growth Gathered(double a, double sub) { return From(PerLevel(a), 51, PowSum(a, 100, -sub)); }

constexpr Shown N0 = Shown::CounterN0;

// clang-format off

// Adventure (AchievementBattle, item 1).
inline constexpr StatRow kAdventure[] = {
  // No., stem, first, growth, notice, heading, task[, shown]
  {1, "BattleLevel", 10, Plus(10), "Minion Level Level ", "<b>Level</b>\n",
   "Reach a specific level with your minion in the adventure mode", Shown::Plain},
  {2, "BattleHitDmg", 100, PowerFrom(Square(300, 100), 151, 150, 100), "Minion Hit Damage Level ",
   "<b>Best Damage</b>\n", "The best damage you dealt in the adventure mode with one hit (count the defense)"},
  {3, "BattleTotalDmg", 10000, Times(3), "Minion Total Damage Level ", "<b>Total Damage</b>\n",
   "The total damage you dealt in the adventure mode (count the defense)"},
  {4, "BattleCritSuccess", 200, Stepped(250, 500), "Minion Critical Success Level ", "<b>Critical</b>\n",
   "The number of time you landed a critical hit in the adventure mode (even if you deal 0 damage)"},
  {5, "BattleDoubleSuccess", 150, Stepped(300, 600), "Minion Double Hit Level ", "<b>Double</b>\n",
   "The number of time you landed a double hit in the adventure mode (even if you deal 0 damage)"},
  {6, "BattleDoubleCrit", 100, Stepped(100, 200), "Minion Double Critical Hit Level ", "<b>Double Critical</b>\n",
   "The number of time you landed a double critical hit in the adventure mode (even if you deal 0 damage)"},
  {7, "BattleHitTaken", 2000, Stepped(2000, 4000), "Minion Hits Taken Level ", "<b>Hit Taken</b>\n",
   "Times slapped by monsters in the adventure mode (even if you took 0 damage)"},
  {8, "BattleDmgTaken", 5000, Times(5), "Minion Damage Taken Level ", "<b>Damage Taken</b>\n",
   "The amount of damage you took in the adventure mode (count the defense)"},
  {9, "BattleItemDrop", 1000, Stepped(1000, 2000), "Minion Items Dropped Level ", "<b>Item Found</b>\n",
   "The number of item you found in the adventure mode"},
  {10, "BattleRareMob", 500, Stepped(500, 1000), "Rare Mobs Defeated Level ", "<b>Rare Mob</b>\n",
   "The number of Rare mob you defeated in the adventure mode"},
  {11, "BattleEpicMob", 100, From(Stepped(100, 200), 50, Stepped(5000, -240000)), "Epic Mob Defeated Level ",
   "<b>Epic Mob</b>\n", "The number of Epic mob you defeated in the adventure mode"},
  {12, "BattleLegendMob", 20, From(Stepped(20, 40), 50, Stepped(1000, -48000)), "Legendary Defeated Level ",
   "<b>Legendary Mob</b>\n", "The number of Legendary mob you defeated in the adventure mode"},
  {13, "BattleTotalKill", 1500, Stepped(1500, 3000), "Total Adventure Kills Level ", "<b>Total Kill</b>\n",
   "The number of Monster you defeated in the adventure mode"},
  {14, "BattlePetFood", 50000, PowerFrom(Stepped(50000, 100000), 100, 100, 100), nullptr, "<b>Pet Food</b>\n",
   "The total Pet Food you produced in the Minion Factory"},
  {15, "BattlePetPoint", 10000, Times(1.5), "Pet Points Level ", "<b>Pet Point</b>\n",
   "The total Pet Point you received in the Minion Factory"},
};

// Battle, training, generator and dungeons (TrainingAchievement, item 4).
inline constexpr StatRow kTraining[] = {
  {21, "TrainingTotalDmg", 100000, Times(8), "Stage Damage Level ", "<b>Total Damage</b>\n",
   "The total damage you dealt in the battle mode (count the defense)"},
  {22, "TrainingDmgTaken", 50000, Times(3), "Stage Damage Taken Level ", "<b>Damage Taken</b>\n",
   "The amount of damage you took in the battle mode (count the defense)"},
  {23, "TrainingTotalKill", 500, Times(3), "Stage Total Kills Level ", "<b>Total Kills</b>\n",
   "The number of Monsters you defeated in the battle mode"},
  {24, "TrainingMaxStage", 20, Plus(20), "Max Stage Level ", "<b>Highest Stage</b>\n",
   "The highest stage you reached in the battle mode"},
  {25, "TrainingTotalGold", 5000, Times(4), "Total Gold Level ", "<b>Total Gold</b>\n",
   "The total Gold you earned in the battle mode"},
  {26, "TrainingTotalExp", 2500, Times(3), "Total Experience Level ", "<b>Total Exp</b>\n",
   "The total Exp you earned in the battle mode"},
  {27, "TrainingStrLevel", 1000, Times(3), "Offense Level ", "<b>Offense Level</b>\n",
   "The total level of Offensive spells you gained in the mages tower"},
  {28, "TrainingStrBonus", 25000, Times(6), "Offense Bonus Level ", "<b>Offense Bonus</b>\n",
   "The total bonus from the Offensive spells you cast in the mages tower"},
  {29, "TrainingDefLevel", 1000, Times(3), "Defense Level ", "<b>Defense Level</b>\n",
   "The total level of Defensive spells you gained in the mages tower"},
  {30, "TrainingDefBonus", 25000, Times(6), "Defense Bonus Level ", "<b>Defense Bonus</b>\n",
   "The total bonus from the Defensive spells you cast in the mages tower"},
  {31, "TrainingMaxPower", 200, Times(3), "Max Power Level ", "<b>Maximum Spirit</b>\n", "Maximum Spirit Cap"},
  {32, "TrainingTotalEssence", 100000, Times(6), "Total Essence Level ", "<b>Total Essence</b>\n",
   "The Total Essence you generated in the Generator tab"},
  {33, "TrainingChargeUsed", 5, Times(2), "Generator Charges Used Level ", "<b>Charge Released</b>\n",
   "The Number of Charge you released in the Generator tab"},
  {34, "TrainingBossKill", 10, Plus(10), "Dungeon Floors Cleared Level ", "<b>Boss Kill</b>\n",
   "The Total Boss you killed in the Dungeon tab"},
};

// Conjuring, demons and town (CSTAchievements, item 5).
inline constexpr StatRow kConjuring[] = {
  {41, "CSTLeftLevel", 50, CRule(50), "Left Side Conjurings Level ", "<b>Total Level</b>\n",
   "The total spells cast in the left side of the Conjuring tab"},
  {42, "CSTRightLevel", 5, CRule(5), "Right Side Conjurings Level ", "<b>Total Level</b>\n",
   "The total spells cast in the right side of the Conjuring tab"},
  {43, "CSTManaBurn", 10000, Times(6), "Mana Burned on Conjurings Level ", "<b>Mana Burned</b>\n",
   "The total Mana you burned in the Conjuring tab"},
  {44, "CSTManaLevel", 20, WholePowerFrom(From(PerLevel(20), 50, PerLevel(50)), 50, 50, 100),
   "Mana Meditation Level ", "<b>Mana Level</b>\n", "The Total level of Mana Meditation in the Demons tab"},
  {45, "CSTStatsLevel", 25, PerLevel(25), "Stats Meditation Level ", "<b>Stats Level</b>\n",
   "The Total level of Stats Meditation in the Demons tab"},
  {46, "CSTIncLevel", 15, CRule(15), "Income Meditation Level ", "<b>Meditation Level</b>\n",
   "The Total level of Income Meditation in the Demons tab"},
  {47, "CSTTotalExp", 100000, Times(4), "Total Meditation Exp Level ", "<b>Meditation Exp</b>\n",
   "The Total exp you generated Meditating in the Demons tab"},
  {48, "CSTRepro", 100, CRule(100), "Reproduction Level ", "<b>Reproduction</b>\n",
   "The Number of times Demons reproduced in the Demons tab"},
  {49, "CSTTotalLevel", 25, CRule(25), "Total Town Buildings Level ", "<b>Total Level</b>\n",
   "The Total level Building in the Town tab"},
  {50, "CSTTotalGold", 50000, Times(5), "Total Gold Spent on Town Level ", "<b>Gold Spent</b>\n",
   "The Total Gold spent in the Town tab"},
};

// Reincarnation and challenges (RCAchievements, item 3): every target starts at 10 and grows by 10 × L.
inline constexpr StatRow kReincarnation[] = {
  {61, "RCRebirthCount", 10, PerLevel(10), "Reincarnations Level ", "<b>New Life</b>\n",
   "The Number of time you started a new life"},
  {62, "RCRebirthTime1h", 10, PerLevel(10), "Reincarnations Under 1 Hour Level ", "<b>1h Life</b>\n",
   "The Number of time your life lasted less than 1h"},
  {63, "RCRebirthTime24h", 10, PerLevel(10), "Reincarnations Under 24 Hours Level ", "<b>24h Life</b>\n",
   "The Number of time your life lasted less than 24h"},
  {64, "RCRebirthTimeDays", 10, PerLevel(10), "Reincarnations Over 24 Hours Level ", "<b>Day Life</b>\n",
   "The Number of time your life lasted more than a day"},
  {65, "RCChallengeCount", 10, PerLevel(10), "Challenges Complete Level ", "<b>Challenge Finished</b>\n",
   "The Number of Challenge you completed"},
  {66, "RCChallengeTime1h", 10, PerLevel(10), "Challenges Complete Under 1 Hour Level ", "<b>1h Challenge</b>\n",
   "The Number of Challenge you completed in less than 1h"},
  {67, "RCChallengeTime2h", 10, PerLevel(10), "Challenges Complete Under 2 Hours Level ", "<b>2h Challenge</b>\n",
   "The Number of Challenge you completed in less than 2h"},
  {68, "RCChallengeTimeDays", 10, PerLevel(10), "Challenges Complete Over 2 Hours Level ", "<b>2h+ Challenge</b>\n",
   "The Number of Challenge you completed in more than 2h"},
};

// clang-format on

static_assert(std::size(kAdventure) == 15 && kAdventure[14].number == 15);
static_assert(std::size(kTraining) == 14 && kTraining[13].number == 34);
static_assert(std::size(kConjuring) == 10 && kConjuring[9].number == 50);
static_assert(std::size(kReincarnation) == 8 && kReincarnation[7].number == 68);

}  // namespace vork::content::achievements
