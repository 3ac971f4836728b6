// The achievement statistics: per page, each statistic's number, stem, first target, growth law, notice
// label, progress heading, task text and how its numbers are shown. The pages bind their own fields to these
// rows by number (achievements/StatPage.h); the rule kinds are evaluated in achievements/StatLaws.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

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
  Short,             // both in the short form
  Plain,             // both as the default text of a double
  CounterN0,         // the counter "N0", the target short
  CounterN1,         // the counter "N1", the target short
  PlusThree,         // the counter + 3, both short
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

// Others (OtherAchievements, item 7). The page raises its five maxima itself before the statistics; the
// reincarnation bonus (93) is taken last.
inline constexpr StatRow kOthers[] = {
  {81, "ManaRefill", 100, Times(2.5), "Mana Refill Level ", "<b>Mana Refill</b>\n",
   "Your highest Mana Refill per tick ever"},
  {82, "ManaPower", 100, Times(2), "Mana Power Level ", "<b>Mana Power</b>\n", "Your highest Mana Power ever"},
  {83, "ManaCap", 1050000, Times(1.5), "Mana Cap Level ", "<b>Mana Cap</b>\n", "Your highest Mana Cap ever"},
  {84, "ManaCreated", 100000, Times(3), "Mana Created Level ", "<b>Mana Created</b>\n",
   "The Total Mana you created in your eternity"},
  {85, "PowerRefill", 100, Times(2), "Spirit Refill Level ", "<b>Spirit Refill</b>\n",
   "Your highest Spirit Refill per tick ever"},
  {86, "PowerCap", 6000, Times(2), "Spirit Cap Level ", "<b>Spirit Cap</b>\n", "Your highest Spirit Cap ever"},
  {87, "PowerCreated", 10000, Times(3), "Spirit Created Level ", "<b>Spirit Created</b>\n",
   "The Total Spirit you created in your eternity"},
  {88, "SlavesCreated", 75, PowerFrom(PerLevel(75), 100, 100, 200), nullptr, "<b>Demons Created</b>\n",
   "The Total Demons you created in your eternity"},
  {89, "ShadowCreated", 2, PerLevel(2), "Shadows Created Level ", "<b>Shadow Created</b>\n",
   "The Total Shadow you created in your eternity"},
  {90, "WorldBossKills", 10, PerLevel(10), "World Boss Kills Level ", "<b>World Boss Kills</b>\n",
   "The Total World Boss kills."},
  {91, "DullKills", 5, PerLevel(5), "Dullahan Kills Level ", "<b>Dullahan Kills</b>\n", "The Total Dullahan kills."},
  {92, "GalgKills", 5, PerLevel(5), "Galg Kills Level ", "<b>Galg Kills</b>\n", "The Total Galg kills."},
  {94, "KaneKills", 5, PerLevel(5), "Kane Kills Level ", "<b>Kane Kills</b>\n", "The Total Kane kills."},
  {95, "AuburnedKills", 5, PerLevel(5), "Auburned Kills Level ", "<b>Auburned Kills</b>\n",
   "The Total Auburned kills."},
  {96, "TerraScraperKills", 5, PerLevel(5), "Terra Scraper Kills Level ", "<b>Terra Scraper Kills</b>\n",
   "The Total Terra Scraper kills."},
  {97, "EndaversKills", 5, PerLevel(5), "Endavers The Potato Kills Level ", "<b>Endavers The Potato Kills</b>\n",
   "The Total Endavers The Potato kills."},
  {93, "ReincPower", 25, PowSum(25, 10), "Reincarnation Bonus Level ", "<b>Reincarnation Bonus</b>\n",
   "Highest Reincarnation Bonus you've had."},
};

// Fishing, cooking and gathering (GathCraftAchievement, item 2). Stats 107, 108, 109 and 113 compare the
// fishing and cooking features' own values.
inline constexpr StatRow kGathering[] = {
  {100, "GatheringTotalRess", 150, Gathered(150, 500000), "Total Resources Gathered ", "<b>Gathering Count</b>\n",
   "This show how many time you have gathered"},
  // The counter leaves out the three starting levels: the test and the display add them.
  {101, "GatheringTotalLevel", 10, Gathered(10, 0), "Total Gathering Level", "<b>Total Level</b>\n",
   "The total level you made in the gathering (all 3 together)", Shown::PlusThree, 3},
  {102, "GatheringTotalLog", 200, PowerFrom(Gathered(200, 850000), 201, 199, 100), "Total Logs Gathered ",
   "<b>Total Log</b>\n", "The total log you made in the gathering"},
  {103, "GatheringTotalOre", 50, PowerFrom(Gathered(50, 50000), 201, 199, 100), "Total Ore Gathered ",
   "<b>Total Ore</b>\n", "The total ore you made in the gathering"},
  {104, "GatheringTotalGem", 20, PowerFrom(Gathered(20, 20000), 201, 199, 100), "Total Gems Gathered ",
   "<b>Total Gem</b>\n", "The total gem you made in the gathering"},
  {105, "CraftingTotalItem", 100, PerLevel(100), "Total Items Crafted ", "<b>Total Item</b>\n",
   "The number of item you crafted"},
  {106, "CraftingTotalSkill", 10, Plus(10), "Total Crafting Skill ", "<b>Total Skill</b>\n",
   "The total skill you made while crafting", Shown::CounterN1},
  {107, "FishingSkill", 2, Plus(2), "Fishing Skill Level ", "<b>Fishing Skill</b>\n", "Your fishing skill", N0},
  {108, "FishingTotalFish", 500, PowSum(500, 100), "Total Fish Level ", "<b>Total Fish</b>\n",
   "The total fish you fished", N0},
  {109, "FishingTotalWeight", 1000, PowSum(1000, 50), "Total Fish Weight Level ", "<b>Total Weight</b>\n",
   "The total weight of fish you fished", N0},
  {110, "FishingExcellentHit", 250, PowSum(250, 100), "Total Excellent Hits Level ", "<b>Excellent Hit</b>\n",
   "The number of time you scored a excellent hit in fishing", N0},
  {111, "FishingPerfectHit", 50, PowSum(50, 100), "Total Perfect Hits Level ", "<b>Perfect Hit</b>\n",
   "The number of time you scored a perfect hit in fishing", N0},
  {112, "FishingFishEat", 50, PowSum(50, 80), "Total Fish Eaten Level ", "<b>Fish Eaten</b>\n",
   "The number of fish eaten", N0},
  {113, "CookingSkill", 2, Plus(2), "Total Cooking Level ", "<b>Cooking Skill</b>\n", "Your cooking skill", N0},
  {114, "CookingDone", 15, PerLevel(15), "Total Meals Cooked Level ", "<b>Cooking Done</b>\n",
   "How many times you cooked", N0},
};

// Plaza and battlefield (BattlefieldAchievements, item 6): every next target is pow(k × L, L/50 + 1).
inline constexpr StatRow kBattlefield[] = {
  {120, "BattlefieldHellMana", 500, PowOfLevel(500, 50), "Hell Mana Level ", "<b>Hell Mana</b>\n",
   "Total Hell Mana you created this eternity"},
  {121, "BattlefieldDemonicEssence", 10, PowOfLevel(10, 50), "Demonic Essence Level ", "<b>Demonic Essence</b>\n",
   "Total Demonic Essence you found this eternity"},
  // From level 3,000 the level starts again at 1.
  {122, "BattlefieldManaCapBurned", 50000000, PowOfLevel(50000000, 50), "Mana Cap Burned on Plaza Level ",
   "<b>Mana Cap Paid</b>\n", "Mana Cap used to build the new town", Shown::Short, 0, 3000},
  {123, "BattlefieldUnitBought", 150, PowOfLevel(150, 50), "Units Bought Level ", "<b>Unit Bought</b>\n",
   "Amount of Unit bought in the Battlefield"},
  {124, "BattlefieldAtkDone", 5000, PowOfLevel(5000, 50), "Attacks Done Level ", "<b>Attack dealt</b>\n",
   "Number of attack done in the battlefield"},
  {125, "BattlefieldWaveKilled", 10, PowOfLevel(10, 50), "Battlefield Waves Completed Level ",
   "<b>Wave killed</b>\n", "Number of wave killed in the battlefield"},
  {126, "BattlefieldHighestAtk", 1000, PowOfLevel(1000, 50), "Highest Attack Level ", "<b>Highest attack</b>\n",
   "The highest attack you got in the battlefield (all units added)"},
  {127, "BattlefieldHighestWave", 5, PowOfLevel(5, 50), "Highest Wave Level ", "<b>Highest wave</b>\n",
   "The highest wave you reached in the battlefield"},
};

// Slimes (AchievementsWaifu, item 8).
inline constexpr StatRow kSlimes[] = {
  {140, "WaifuFound", 5, PerLevel(5), "Slimes Found Level ", "<b>Slimes Found</b>\n", "Total Slimes Found."},
  // Five times the new level: 5, 5 again, then 10, 15 …
  {141, "WaifuHighestLevel", 5, TimesLevel(5), "Slime Highest Level, Level ", "<b>Highest Level</b>\n",
   "Highest Level Slime."},
  {142, "WaifuAge", 3600, PerLevel(3600), "Oldest Slime Level ", "<b>Oldest Slime</b>\n", "Oldest Slime."},
  {143, "GenealogyLevel", 4, PerLevel(5), "Slime Training Level, Level ", "<b>Training Level</b>\n",
   "Training Level."},
  {144, "HighestJPS", 0.25, Times(2), "Highest JPS Level ", "<b>Highest JPS</b>\n",
   "Highest Juice Per Second in Slime Adventure.", Shown::TwoDecimalsToOne},
  {145, "HighestStage", 5, Plus(5), "Highest Stage Level ", "<b>Highest Stage</b>\n",
   "Highest Slime Adventure Stage beaten."},
  {146, "TotalSlimeEssence", 100, Times(2), "Total Slime Essence Level ", "<b>Slime Essence</b>\n",
   "Total Slime Essence earned."},
  {147, "AlchemyPrestiges", 1, Times(2), "Lab Prestiges Level ", "<b>Alchemy Prestiges</b>\n",
   "Total Alchemy Prestiges including minor prestiges."},
  {148, "TotalMixes", 1000, Times(3), "Total Mixes Level ", "<b>Total Mixes</b>\n",
   "Total mixes performed in the Alchemy Lab (not experiments)."},
};

// clang-format on

// The pages in the order of their item numbers (the notices' and the screen's page buttons).
struct Page {
  int item;
  const char* title;
  std::span<const StatRow> rows;
};
inline constexpr Page kPages[] = {
    {1, "Adventure", kAdventure},
    {2, "Fishing & Gathering", kGathering},
    {3, "Reincarnation", kReincarnation},
    {4, "Battle & Dungeons", kTraining},
    {5, "Conjuring & Town", kConjuring},
    {6, "Plaza & Battlefield", kBattlefield},
    {7, "Others", kOthers},
    {8, "Slimes", kSlimes},
};

static_assert(std::size(kAdventure) == 15 && kAdventure[14].number == 15);
static_assert(std::size(kTraining) == 14 && kTraining[13].number == 34);
static_assert(std::size(kConjuring) == 10 && kConjuring[9].number == 50);
static_assert(std::size(kReincarnation) == 8 && kReincarnation[7].number == 68);
static_assert(std::size(kOthers) == 17 && kOthers[16].number == 93);
static_assert(std::size(kGathering) == 15 && kGathering[14].number == 114);
static_assert(std::size(kBattlefield) == 8 && kBattlefield[7].number == 127);
static_assert(std::size(kSlimes) == 9 && kSlimes[8].number == 148);

}  // namespace vork::content::achievements
