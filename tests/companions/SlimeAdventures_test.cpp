// The slime adventure: essence accessors, fighters from companions, the stage and level laws, the rates, a
// scripted fight (kill times, juice, experience, stage drops, auto advance, auto prestige, a load mid-run), the
// prestige and its upgrades, recycling.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include "../support/HeadlessScene.h"
#include "../support/SaveString.h"
#include "adventure/FoodProd.h"
#include "companions/AlchemyDisplay.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventurePanel.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "companions/WaifuSO.h"
#include "core/GameManager.h"
#include "save/format/GameData.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Panel.h"

namespace vork {
namespace {

TEST(SlimeAdventuresEssence, NewObjectReadsZeroAndValuesReadBack) {
  SlimeAdventures sa;
  EXPECT_EQ(sa.PrestigePoints(), 0.0);
  EXPECT_EQ(sa.NextPrestigePoints(), 0.0);
  EXPECT_EQ(sa.BestPrestigePoints(), 0.0);
  // Every value comes back to the last bit, the smallest and the largest too.
  for (double v : {1.0, 5.2, 10.2, 0.1, 7.999999999999999, 12345.5, 1e12, std::numeric_limits<double>::denorm_min(),
                   std::numeric_limits<double>::max()}) {
    SCOPED_TRACE(v);
    sa.SetPrestigePoints(v);
    sa.SetNextPrestigePoints(v * 2);
    sa.SetBestPrestigePoints(v);
    EXPECT_EQ(sa.PrestigePoints(), v);
    EXPECT_EQ(sa.NextPrestigePoints(), v * 2);
    EXPECT_EQ(sa.BestPrestigePoints(), v);
  }
}

TEST(SlimeAdventuresEssence, BestNeverReadsBelowZero) {
  SlimeAdventures sa;
  sa.SetBestPrestigePoints(-50);
  EXPECT_EQ(sa.BestPrestigePoints(), 0.0);
}

TEST(SlimeAdventuresCreation, StartsAtStageOneBuyingOneLevelWithSixUpgrades) {
  const SlimeAdventures sa;
  ASSERT_TRUE(sa.PrestigeUpgrades);
  EXPECT_EQ(*sa.PrestigeUpgrades, std::vector<double>(6));
  EXPECT_TRUE(sa.SlimeParty.empty());
  EXPECT_EQ(sa.CurrentStage, 1);
  EXPECT_EQ(sa.MaxStage, 1);
  EXPECT_EQ(sa.BuyMulti, 1);
  EXPECT_EQ(sa.PrestigesLeft, SlimeAdventures::MaxPrestiges());  // a new game's store is full
}

TEST(SlimeAdventuresLaws, ConvertFromCountsSpeedIdsAndMovesSpeedPastFiveIntoStrength) {
  struct Case {
    std::int32_t level;
    double speed, attack;
  };
  for (const Case c : {Case{10, 1.1, 1}, Case{500, 5, 2}}) {
    SCOPED_TRACE(c.level);
    WaifuData wd;
    wd.Level = c.level;
    wd.Rarity = 6;
    wd.BonusIDs = MakeNetArray<std::int32_t>({1, 11, 20, 21, 39, 99});
    SlimeData s;
    SlimeAdventures::ConvertFrom(s, wd);
    EXPECT_NEAR(s.SpeedBonus, c.speed, 1e-12);
    EXPECT_NEAR(s.AttackBonus, c.attack, 1e-12);
    EXPECT_EQ(s.ResourceBonus, 0);
    EXPECT_EQ(s.trainingLevel, c.level);
    EXPECT_EQ(s.level, 1);
  }
}

TEST(SlimeAdventuresLaws, EnemyHealthAndLevelCostFollowTheirPowers) {
  EXPECT_DOUBLE_EQ(SlimeAdventures::EnemyHealthAtStage(1), 30);
  EXPECT_DOUBLE_EQ(SlimeAdventures::EnemyHealthAtStage(50), 30 * std::pow(50.0, 4));
  // The exponent's s/50 is a real division: stage 10 is 10^3.2, not 10^3.
  EXPECT_DOUBLE_EQ(SlimeAdventures::EnemyHealthAtStage(10), 30 * std::pow(10.0, 3.2));
  const auto c = [](double l) { return (300 * l + 1000) * std::pow(l, l / 100 + 1); };
  EXPECT_DOUBLE_EQ(SlimeAdventures::SlimeLevelCost(1), 1300);
  EXPECT_DOUBLE_EQ(SlimeAdventures::SlimeLevelCost(499), c(499));
  EXPECT_DOUBLE_EQ(SlimeAdventures::SlimeLevelCost(500), c(500));
  EXPECT_DOUBLE_EQ(SlimeAdventures::SlimeLevelCost(1000), std::pow(c(1000), 1.5));
}

TEST(SlimeAdventuresLaws, RolesTakeTheLargestMultiplierSpeedFirst) {
  struct Case {
    double a, s, r;
    const char* role;
  };
  for (const Case c :
       {Case{2, 2, 0, "Assassin"}, Case{2, 1, 0, "Warrior"}, Case{1, 1, 0, "Assassin"}, Case{1, 1, 0.5, "T. Hunter"}}) {
    SlimeData s;
    s.AttackBonus = c.a;
    s.SpeedBonus = c.s;
    s.ResourceBonus = c.r;
    EXPECT_EQ(SlimeAdventures::Role(s), c.role) << c.a << " " << c.s << " " << c.r;
  }
}

// The party's draws: whole numbers from a script (wave size, then colour and body of each enemy), fractions the
// lower end.
class Script final : public platform::IRandom {
 public:
  float Range(float min, float /*max*/) override { return min; }
  int Range(int min, int /*max*/) override {
    if (ints.empty()) return min;
    const int v = ints.front();
    ints.pop_front();
    return v;
  }
  std::deque<int> ints;
};

struct Adventure : ::testing::Test {
  test::HeadlessScene s;
  SlimeAdventures& sa = s.Get<SlimeAdventures>();
  GameManager& gm = *s.gm;
  Script script;

  Adventure() {
    sa.Rand = &script;
    sa.CancelInvoke();
  }
  SlimeData& Add(std::int32_t training, double attack = 1, double speed = 1, double resource = 0) {
    auto slime = std::make_shared<SlimeData>();
    slime->SlimeID = sa.nextSlimeID();
    slime->level = 1;
    slime->trainingLevel = training;
    slime->AttackBonus = attack;
    slime->SpeedBonus = speed;
    slime->ResourceBonus = resource;
    slime->TimeToAttack = 0;  // as a restored slime: the first hit at the first fight step
    sa.SlimeParty.push_back(slime);
    return *slime;
  }
  // The next wave: `size` enemies (the draw that makes it) in the colours given.
  void NextWave(int sizeDraw, std::vector<int> colours) {
    script.ints.push_back(sizeDraw);
    for (int c : colours) {
      script.ints.push_back(c);
      script.ints.push_back(0);
    }
  }
  int TicksUntil(bool (*done)(const SlimeAdventures&), int limit = 100000) {
    for (int k = 1; k <= limit; ++k) {
      sa.Tick();
      if (done(sa)) return k;
    }
    return -1;
  }
  static bool Alive(const SlimeAdventures& a) { return a.EnemyHealth > 0; }
  static bool Over(const SlimeAdventures& a) { return a.EnemyHealth <= 0; }
  std::vector<double> Juice() const { return *s.Get<AlchemyLab>().SlimeJuices; }
};

TEST_F(Adventure, NeutralRatesGiveTheDamageAndJuiceRate) {
  SlimeData& weak = Add(0, 7, 3);
  EXPECT_EQ(sa.AttackDamage(weak), 2.5);  // no training: 2.5 a level whatever the bonuses
  sa.SlimeParty.clear();
  const SlimeData& trained = Add(10, 1, 1, 0.01);
  EXPECT_DOUBLE_EQ(sa.AttackDamage(trained), 34);
  EXPECT_DOUBLE_EQ(sa.PotPS(10, false), 0.505);
  s.Get<SoulShop>().SoulSlimesTimeBonusb = 1;  // the slime-time pot's average over a time away
  EXPECT_DOUBLE_EQ(sa.PotPS(10, true), 0.505);
  EXPECT_DOUBLE_EQ(sa.SlimePartyDPS(), 34);
  (*sa.PrestigeUpgrades)[SlimeAdventures::PU_SPEED] = 100;  // hits twice as often
  EXPECT_DOUBLE_EQ(sa.SlimePartyDPS(), 68);
  // A record with no bonuses of its own (a saved slime missing them) fights at the neutral rate.
  auto plain = std::make_shared<SlimeData>();
  plain->level = 1;
  plain->trainingLevel = 10;
  sa.SlimeParty = {plain};
  EXPECT_DOUBLE_EQ(sa.AttackDamage(*plain), 34);
  EXPECT_DOUBLE_EQ(sa.SlimePartyDPS(), 68);
}

// A slime's attack speed is its speed multiplier: its hit clock falls by it each second.
TEST_F(Adventure, TheAttackSpeedIsTheSpeedBonusAndRunsTheHitClock) {
  SlimeData& slime = Add(0, 1, 2.5);
  EXPECT_EQ(slime.AttackSpeed(), 2.5);
  NextWave(10, {3});
  TicksUntil(Alive);
  slime.TimeToAttack = 1;
  sa.Tick();
  EXPECT_DOUBLE_EQ(slime.TimeToAttack, 1 - 2.5 * static_cast<double>(sa.TickTime));
}

TEST_F(Adventure, ExpPSIsTheKillRateOfTheStageAndZeroWithoutAParty) {
  EXPECT_EQ(sa.ExpPS(5, false), 0);
  Add(10);
  const double h = SlimeAdventures::EnemyHealthAtStage(5);
  const double perKill = 2 * sa.BaseSlimeXPPerSecond(false) * h * 0.025;
  EXPECT_DOUBLE_EQ(sa.ExpPS(5, false), perKill / (h / 34 + 5));
  sa.SlimeParty.front()->trainingLevel = 0;
  sa.SlimeParty.front()->level = 0;  // no damage: waves are never beaten
  EXPECT_EQ(sa.ExpPS(5, false), 0);
}

TEST_F(Adventure, AWaveSpawnsAfterTheRespawnWaitAndFallsToItsHits) {
  Add(0);  // 6.25 a hit, one hit each 2.5 s: stage 1's 30 health takes five
  NextWave(10, {3});
  const int wait = TicksUntil(Alive);
  EXPECT_EQ(wait, 251);  // the 5 s wait in 0.02 s steps, then the step that spawns the wave
  ASSERT_EQ(sa.EnemyParty.size(), 1u);
  EXPECT_EQ(sa.EnemyMaxHealth, 30);
  const int fight = TicksUntil(Over);
  EXPECT_EQ(fight, 4 * 125 + 1);  // four more 2.5 s hit clocks after the first hit
  EXPECT_EQ(sa.EnemyHealth, 0);
  // The wave pays the juice rate of stage 1 for the wait and the fight, all in its one colour.
  const double cycle = 5 + 30 - sa.TimeLeft;
  EXPECT_NEAR(Juice()[3], 0.05 * cycle, 1e-6);
  EXPECT_EQ(Juice()[0], 0);
  EXPECT_NEAR(sa.SlimeParty.front()->experience, 2 * sa.BaseSlimeXPPerSecond(false) * 30 * 0.025, 1e-12);
  EXPECT_EQ(sa.HighestStage, 1);
  EXPECT_EQ(sa.MaxStage, 2);
  EXPECT_EQ(sa.CurrentStage, 1);  // no auto advance owned
}

TEST_F(Adventure, AWaveOfEightPaysTheFirstColourItsBiggerShare) {
  Add(10, 1000);
  NextWave(95, {0, 1, 2, 3, 4, 5, 6, 7});
  TicksUntil(Alive);
  ASSERT_EQ(sa.EnemyParty.size(), 8u);
  TicksUntil(Over);
  const std::vector<double> j = Juice();
  double total = 0;
  for (double v : j) total += v;
  EXPECT_NEAR(j[0] / total, 0.475, 1e-6);
  for (int c = 1; c < 8; ++c) EXPECT_NEAR(j[static_cast<std::size_t>(c)] / total, 0.075, 1e-6) << c;
}

TEST_F(Adventure, ALostWaveDropsToTheStageThePartyCanWinAndAStrongPartyStays) {
  Add(10, 19);  // 601 damage a second: 27.5 s cover stage 7, not stage 8, and never stage 10 within 30 s
  sa.CurrentStage = 10;
  sa.MaxStage = 11;
  NextWave(10, {0});
  TicksUntil(Alive);
  const int lost = TicksUntil([](const SlimeAdventures& a) { return a.EnemyHealth < 0; });
  EXPECT_NEAR(lost * 0.02, 30, 0.03);
  EXPECT_EQ(sa.CurrentStage, 7);
  EXPECT_EQ(Juice()[0], 0);

  sa.SlimeParty.front()->AttackBonus = 1e6;
  sa.CurrentStage = 10;
  NextWave(10, {0});
  TicksUntil(Alive);
  sa.TimeLeft = 0.01;
  sa.Tick();
  EXPECT_EQ(sa.EnemyHealth, -1);
  EXPECT_EQ(sa.CurrentStage, 10);
}

TEST_F(Adventure, AutoAdvanceMovesOneStageAWinOrCreditsNStagesOnTheWay) {
  Add(10, 1e6);
  s.Get<SoulShop>().SoulAutoAdvance = 1;
  for (int win = 1; win <= 3; ++win) {
    TicksUntil(Alive);
    TicksUntil(Over);
    EXPECT_EQ(sa.CurrentStage, 1 + win);
    EXPECT_EQ(sa.MaxStage, 1 + win);
  }
  EXPECT_EQ(sa.NextPrestigePoints(), 0);

  // N = 2 from the frontier at stage 5: 5 beaten, 6 and 7 credited with their essence, the next fight at 8.
  s.Get<TrophyMain>().SlimeAutoAdvance3Bonus = 1;
  s.Get<TrophyMain>().SlimeAutoAdvance7Bonus = 1.5;
  sa.CurrentStage = sa.MaxStage = 5;
  TicksUntil(Alive);
  TicksUntil(Over);
  EXPECT_EQ(sa.CurrentStage, 8);
  EXPECT_EQ(sa.MaxStage, 8);
  EXPECT_NEAR(sa.NextPrestigePoints(), sa.SlimeEssence(6) + sa.SlimeEssence(7), 1e-12);

  s.Get<SoulShop>().SoulAutoAdvance = 2;  // switched off: the party stays on the beaten stage
  TicksUntil(Alive);
  TicksUntil(Over);
  EXPECT_EQ(sa.CurrentStage, 8);
  EXPECT_EQ(sa.MaxStage, 9);
}

TEST_F(Adventure, AutoPrestigeBanksWhenThePartyCannotGoOnAndStopsWithoutCharges) {
  Add(10, 12.6);  // about 400 a second: beats stage 6 in time, cannot advance to 7
  s.Get<SoulShop>().SoulAutoAdvance = 1;
  sa.PrestigesLeft = 1;
  sa.ToggleAutoPrestige();
  ASSERT_TRUE(sa.AutoPrestige);
  sa.CurrentStage = sa.MaxStage = 6;
  sa.SlimeParty.front()->experience = 77;
  ASSERT_GT(TicksUntil([](const SlimeAdventures& a) { return a.PrestigesLeft == 0; }), 0);
  EXPECT_EQ(sa.PrestigePoints(), 6);  // 5.2 rounded up
  EXPECT_EQ(sa.BestPrestigePoints(), 5.2);
  EXPECT_EQ(sa.NextPrestigePoints(), 0);
  EXPECT_EQ(sa.PrestigesLeft, 0);
  EXPECT_FALSE(sa.AutoPrestige);
  EXPECT_EQ(sa.CurrentStage, 1);
  EXPECT_EQ(sa.MaxStage, 1);
  EXPECT_EQ(sa.SlimeParty.front()->experience, 0);
  EXPECT_EQ(sa.SlimeParty.front()->level, 1);
  EXPECT_EQ(sa.EnemyHealth, 30);  // the beaten wave stands again at stage 1's health
}

TEST_F(Adventure, ALoadMidRunKeepsThePartyStagesAndEssenceAndStartsWithNoWave) {
  Add(10, 50, 2, 0.25).waifuSOID = 987654;  // a template no build has: a plain look and a log line
  Add(3);
  sa.CurrentStage = 4;
  sa.MaxStage = 9;
  sa.SetNextPrestigePoints(10.2);
  sa.SetPrestigePoints(3.5);
  sa.SetBestPrestigePoints(7.3);
  sa.BuyMulti = -2;
  (*sa.PrestigeUpgrades)[SlimeAdventures::PU_MOREJUICE] = 7;
  TicksUntil(Alive);
  for (int k = 0; k < 100; ++k) sa.Tick();
  auto record = test::ThroughASaveString(s, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->SABestPrestigePoints, 7.3);  // the save holds the true value

  test::HeadlessScene b;
  ASSERT_TRUE(test::LoadRecordInto(b, *record));
  SlimeAdventures& lb = b.Get<SlimeAdventures>();
  ASSERT_EQ(lb.SlimeParty.size(), 2u);
  EXPECT_EQ(lb.SlimeParty[0]->waifuSOID, 987654);
  EXPECT_EQ(lb.SlimeParty[0]->SpeedBonus, 2);
  EXPECT_EQ(lb.SlimeParty[1]->SlimeID, sa.SlimeParty[1]->SlimeID);
  EXPECT_EQ(lb.SlimeParty[0]->TimeToAttack, 0);  // a restored slime hits at the first fight step
  EXPECT_EQ(lb.CurrentStage, 4);
  EXPECT_EQ(lb.MaxStage, 9);
  EXPECT_EQ(lb.NextPrestigePoints(), 10.2);
  EXPECT_EQ(lb.PrestigePoints(), 3.5);
  EXPECT_EQ(lb.BestPrestigePoints(), 7.3);
  EXPECT_EQ(lb.BuyMulti, -2);
  EXPECT_EQ(lb.ActiveBuyMultiButton, 4);  // the load lights the saved choice's button
  EXPECT_EQ(lb.Level(SlimeAdventures::PU_MOREJUICE), 7);
  EXPECT_EQ(lb.EnemyHealth, 0);
  EXPECT_TRUE(lb.EnemyParty.empty());
  // The fight goes on: a wave comes after the wait and falls.
  Script script;
  lb.Rand = &script;
  lb.CancelInvoke();
  for (int k = 0; k < 260 && lb.EnemyHealth <= 0; ++k) lb.Tick();
  ASSERT_GT(lb.EnemyHealth, 0);
  for (int k = 0; k < 1500 && lb.EnemyHealth > 0; ++k) lb.Tick();
  EXPECT_EQ(lb.EnemyHealth, 0);

  // A damaged save's stages: the fight starts at stage 1 and the frontier is never behind it.
  for (const auto& [current, max, wantCurrent, wantMax] :
       std::vector<std::array<std::int32_t, 4>>{{0, 0, 1, 1}, {-5, 3, 1, 3}, {6, 2, 6, 6}, {4, 9, 4, 9}}) {
    record->SAdvCurrentStage = current;
    record->SAdvMaxStage = max;
    ASSERT_TRUE(test::LoadRecordInto(b, *record));
    EXPECT_EQ(lb.CurrentStage, wantCurrent) << current << " " << max;
    EXPECT_EQ(lb.MaxStage, wantMax) << current << " " << max;
  }

  record->SlimeUpgradeBuyMulti = -9;  // no button makes it: it buys nothing
  ASSERT_TRUE(test::LoadRecordInto(b, *record));
  lb.SetPrestigePoints(1e6);
  EXPECT_EQ(lb.CalcPrestigeCost(SlimeAdventures::PU_ATTACK)[1], 0);
}

TEST_F(Adventure, ASentCompanionJoinsWaitingASecondForItsFirstHitAndAFullPartyTakesNoMore) {
  ASSERT_EQ(sa.SlimePartyLimit(), 1);
  WaifuData wd;
  wd.Level = 10;
  wd.Rarity = 6;
  wd.BonusIDs = MakeNetArray<std::int32_t>({1});
  sa.ConvertWaifuToAdventure(wd);
  ASSERT_EQ(sa.SlimeParty.size(), 1u);
  EXPECT_EQ(sa.SlimeParty[0]->SlimeID, 0);
  EXPECT_EQ(sa.SlimeParty[0]->level, 1);
  EXPECT_EQ(sa.SlimeParty[0]->TimeToAttack, 1);
  sa.ConvertWaifuToAdventure(wd);  // no room
  EXPECT_EQ(sa.SlimeParty.size(), 1u);
}

TEST_F(Adventure, TheNextSlimeIdFollowsTheLargestAndWrapsAtTheTop) {
  EXPECT_EQ(sa.nextSlimeID(), 0);
  Add(0).SlimeID = 41;
  EXPECT_EQ(sa.nextSlimeID(), 42);
  sa.SlimeParty.front()->SlimeID = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(sa.nextSlimeID(), 0);  // the wrapped id is below the start, so the next free id is 0
}

TEST_F(Adventure, StageArrowsStayBetweenOneAndTheFrontierAndRestartALivingWave) {
  Add(0);
  sa.MaxStage = 3;
  sa.PreviousStage();
  EXPECT_EQ(sa.CurrentStage, 1);
  TicksUntil(Alive);
  sa.NextStage();
  sa.NextStage();
  sa.NextStage();
  EXPECT_EQ(sa.CurrentStage, 3);
  EXPECT_EQ(sa.EnemyHealth, SlimeAdventures::EnemyHealthAtStage(3));
  EXPECT_EQ(sa.TimeLeft, 30);
}

// ---- prestige and upgrades -------------------------------------------------------------------------------------

TEST_F(Adventure, EssenceOfAStageAndThePrestigeThatBanksIt) {
  EXPECT_DOUBLE_EQ(sa.SlimeEssence(6), 5.2);
  EXPECT_DOUBLE_EQ(sa.SlimeEssence(100), 24);
  (*sa.PrestigeUpgrades)[SlimeAdventures::PU_MORESLIMEESSENCE] = 2;
  EXPECT_DOUBLE_EQ(sa.SlimeEssence(100), 24 * 1.1);

  sa.SetNextPrestigePoints(10.2);
  sa.PrestigesLeft = 0;
  sa.SlimePrestigeConfirmed();  // no charge: nothing
  EXPECT_EQ(sa.NextPrestigePoints(), 10.2);
  // An empty party's stages go back to 1 as well.
  sa.PrestigesLeft = 2;
  sa.CurrentStage = 40;
  sa.MaxStage = 41;
  sa.SetPrestigePoints(0.5);  // rounds to 0 (halves to even) before the bank
  sa.SlimePrestigeConfirmed();
  EXPECT_EQ(sa.PrestigePoints(), 11);
  EXPECT_EQ(sa.BestPrestigePoints(), 10.2);
  EXPECT_EQ(sa.TotalSlimeEssense, 11);
  EXPECT_EQ(sa.PrestigesLeft, 1);
  EXPECT_EQ(sa.CurrentStage, 1);
  EXPECT_EQ(sa.MaxStage, 1);
}

TEST_F(Adventure, UpgradePricesAndBulkCounts) {
  struct Case {
    int id;
    double level;
    std::int32_t multi;
    double essence;
    double price, levels;
  };
  const Case cases[] = {
      {SlimeAdventures::PU_MOREJUICE, 0, 1, 0, 5, 1},
      {SlimeAdventures::PU_MORESLIMEESSENCE, 0, 1, 0, 20, 1},
      {SlimeAdventures::PU_ATTACK, 0, 10, 0, 55, 10},
      {SlimeAdventures::PU_ATTACK, 0, -1, 100, 91, 13},
      {SlimeAdventures::PU_ATTACK, 0, -3, 100, 45, 9},
      {SlimeAdventures::PU_SPEED, 850, 100, 0, 50 * 851 + 50 * 49 / 2.0 + 50 * 0, 50},
      {SlimeAdventures::PU_SPEED, 900, 100, 0, 0, 0},
      {SlimeAdventures::PU_FASTERSPAWN, 449, -1, 1e9, 2 * 450, 1},
      {SlimeAdventures::PU_ATTACK, 0, -2, 5, 0, 0},    // 10 % of 5 buys no level
      {SlimeAdventures::PU_ATTACK, 3, -1, -50, 0, 0},  // never a level sold back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "id " << c.id << " level " << c.level << " multi " << c.multi);
    (*sa.PrestigeUpgrades)[static_cast<std::size_t>(c.id)] = c.level;
    sa.SetBuyMulti(c.multi);
    sa.SetPrestigePoints(c.essence);
    const auto [price, levels] = sa.CalcPrestigeCost(c.id);
    EXPECT_DOUBLE_EQ(levels, c.levels);
    EXPECT_DOUBLE_EQ(price, c.price);
    (*sa.PrestigeUpgrades)[static_cast<std::size_t>(c.id)] = 0;
  }
}

TEST_F(Adventure, BuyingComparesTheRoundedEssenceAndStopsAtTheCap) {
  const int juice = SlimeAdventures::PU_MOREJUICE;
  sa.SetPrestigePoints(4.5);  // counts as 4
  sa.UpgradeRows[juice].IncreaseLevel();
  EXPECT_EQ(sa.Level(juice), 0);
  sa.SetPrestigePoints(5.5);  // counts as 6
  sa.UpgradeRows[juice].IncreaseLevel();
  EXPECT_EQ(sa.Level(juice), 1);
  EXPECT_DOUBLE_EQ(sa.PrestigePoints(), 0.5);

  (*sa.PrestigeUpgrades)[SlimeAdventures::PU_SPEED] = 900;
  sa.SetPrestigePoints(1e9);
  sa.UpgradeRows[SlimeAdventures::PU_SPEED].IncreaseLevel();
  EXPECT_EQ(sa.Level(SlimeAdventures::PU_SPEED), 900);
  EXPECT_EQ(sa.PrestigePoints(), 1e9);
  EXPECT_EQ(SlimeAdventures::CalcPrestigePower(SlimeAdventures::PU_SPEED, 900), 0.1);
  EXPECT_EQ(SlimeAdventures::CalcPrestigePower(9, 5), 0);
  EXPECT_EQ(SlimeAdventures::PrestigeDescription(9), "I dunno");
  EXPECT_EQ(SlimeAdventures::OldCalcPrestigeCost(2, 2), 5 * (6 - 1));  // T(T(2)) = 6, T(T(1)) = 1
}

TEST_F(Adventure, UpgradeRowsWriteLevelBonusAndPriceOrMaxedAndTheBulkButtonsLightTheChoice) {
  const auto& juice = sa.UpgradeRows[SlimeAdventures::PU_MOREJUICE];
  const auto& speed = sa.UpgradeRows[SlimeAdventures::PU_SPEED];
  EXPECT_EQ(speed.upgradeLimit, 900);
  EXPECT_EQ(sa.UpgradeRows[SlimeAdventures::PU_FASTERSPAWN].upgradeLimit, 450);
  EXPECT_EQ(juice.upgradeLimit, -1);
  (*sa.PrestigeUpgrades)[SlimeAdventures::PU_MOREJUICE] = 3;
  (*sa.PrestigeUpgrades)[SlimeAdventures::PU_SPEED] = 900;
  sa.SetBuyMulti(10);
  EXPECT_EQ(juice.Description(), "2.5% more slime juice");
  EXPECT_EQ(juice.Details(), "Level 3\nBonus 8%\nCost 425");  // 7.5 % in short form; 5 x (T(13) - T(3))
  EXPECT_EQ(speed.Details(), "Level 900\nBonus 10%\nMAXED");
  SlimeAdventureDisplay d;
  sa.FillDisplay(d);
  EXPECT_EQ(d.upgradeTexts[SlimeAdventures::PU_MOREJUICE], juice.Details());
  EXPECT_FALSE(d.upgradeBuyable[SlimeAdventures::PU_SPEED]);
  EXPECT_EQ(d.upgradeWhy[SlimeAdventures::PU_SPEED], "This upgrade is at its level cap");

  struct Case {
    std::int32_t multi, button;
  };
  for (const Case c : {Case{1, 0}, Case{10, 1}, Case{100, 2}, Case{-1, 3}, Case{-2, 4}, Case{-3, 5}, Case{7, -1}}) {
    sa.SetBuyMulti(c.multi);
    EXPECT_EQ(sa.BuyMulti, c.multi);
    EXPECT_EQ(sa.ActiveBuyMultiButton, c.button) << c.multi;
  }
  sa.ShowUpgradesWindow();
  sa.ShowUpgradesWindow();
  EXPECT_TRUE(sa.UpgradesWindowShown);
  sa.HideUpgradesWindow();
  EXPECT_FALSE(sa.UpgradesWindowShown);
  sa.SetPrestigePoints(100);
  sa.UpgradeRows[SlimeAdventures::PU_ATTACK].DecreaseLevel();  // no effect
  EXPECT_EQ(sa.Level(SlimeAdventures::PU_ATTACK), 0);
  EXPECT_EQ(sa.PrestigePoints(), 100);
}

TEST_F(Adventure, RecyclingPaysATenthOfTheBestPrestigeAtAnyPetStage) {
  Add(1);
  Add(2);
  sa.SetBestPrestigePoints(10.2);
  gm.PetStage = 100;
  sa.DismissSlime(1);
  ASSERT_TRUE(sa.ConfirmBoxShown);
  EXPECT_EQ(sa.ConfirmMessage.find("Gain Slime Essence"), std::string::npos);
  sa.DismissSlimeConfirmed();
  ASSERT_EQ(sa.SlimeParty.size(), 1u);
  EXPECT_EQ(sa.SlimeParty.front()->SlimeID, 0);
  EXPECT_EQ(sa.PrestigePoints(), 2);
  EXPECT_EQ(sa.TotalSlimeEssense, 2);

  gm.PetStage = 300;
  sa.DismissSlime(0);
  EXPECT_NE(sa.ConfirmMessage.find("Gain Slime Essence: 2.00"), std::string::npos);
  sa.CancelDismiss();
  EXPECT_EQ(sa.SlimeParty.size(), 1u);
  sa.ConfirmBoxShown = false;
  sa.DismissSlime(42);  // no such slime: no box
  EXPECT_FALSE(sa.ConfirmBoxShown);
}

}  // namespace
}  // namespace vork

// ---- the window: figures, popups, rows and texts ----
namespace vork {
namespace {

TEST_F(Adventure, ARebuiltPartyWalksAfterABeatenWaveAndStandsAfterALostOne) {
  Add(0);
  Add(0);
  for (const auto& [health, action] : {std::pair{0.0, int{SlimeFigure::WALK}}, {-1.0, int{SlimeFigure::IDLE}}}) {
    sa.EnemyHealth = health;
    sa.RefreshParty();
    for (int k = 0; k < 2; ++k) {
      EXPECT_TRUE(sa.PartyFigures[static_cast<std::size_t>(k)].shown);
      EXPECT_EQ(sa.PartyFigures[static_cast<std::size_t>(k)].curAction, action) << health;
    }
    EXPECT_FALSE(sa.PartyFigures[2].shown);
  }
  // A recycled slime's figure goes with it.
  sa.DismissSlime(sa.SlimeParty[1]->SlimeID);
  sa.DismissSlimeConfirmed();
  EXPECT_FALSE(sa.PartyFigures[1].shown);
}

TEST_F(Adventure, APartyFigureAndRowTakeTheirTemplatesBodyAndColour) {
  WaifuTemplateList templates(2);
  templates[0].WaifuID = 40;
  templates[0].SlimeColor = PotionColors[5];  // exactly the blue juice
  templates[0].BodyType = 2;
  templates[1].WaifuID = 41;
  templates[1].SlimeColor = ui::Color::Rgb(0xE89030);  // an orange of its own
  templates[1].BodyType = 1;
  s.Get<WaifuMain>().WaifuTemplates = &templates;
  struct Case {
    std::int32_t template_;
    std::int32_t colour, body;
    const char *icon, *picture;  // the row's icon, the figure's drawn body
    ui::Color tint;              // the row icon's
  };
  // The record's own SlimeColorType (an enemy's field) plays no part; a template that is gone draws plainly.
  const Case cases[] = {{40, 5, 2, "SlimeTallIcon", "SlimeBodyTall", templates[0].SlimeColor},
                        {41, 1, 1, "SlimeSquareIcon", "SlimeBodySquare", templates[1].SlimeColor},
                        {987654, 0, 0, "SlimeIcon", "SlimeBody", ui::Color{}}};
  for (const Case& c : cases) {
    SlimeData& slime = Add(1);
    slime.waifuSOID = c.template_;
    slime.SlimeColorType = 6;
  }
  sa.RefreshParty();
  SlimeAdventureDisplay d;
  sa.FillDisplay(d);
  // The panel draws them: the row's icon in the template's colour, the figure as its body's picture.
  ui::Panel root("SlimeAdvContent", ui::Rect::At(0, 0, 1352, 432), ui::PanelStyle::Clear);
  SlimeAdventurePanel::Build(root);
  const ui::Binder tab(root, "SlimesAdvFeature");
  SlimeAdventurePanel::Binding binding(tab);
  binding.Write(d);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].template_);
    EXPECT_EQ(sa.PartyFigures[k].SlimeColorType, cases[k].colour);
    EXPECT_EQ(sa.PartyFigures[k].bodyType, cases[k].body);
    EXPECT_EQ(d.party[k].color, PotionColors[static_cast<std::size_t>(cases[k].colour)]);
    const int row = static_cast<int>(k);
    const auto& icon = tab.Bind<ui::Image>(SlimeAdventurePanel::PartyRow(row) + "Icon");
    EXPECT_EQ(icon.Sprite(), cases[k].icon);
    EXPECT_EQ(icon.color, cases[k].tint);
    const auto& fill = tab.Bind<ui::Image>(SlimeAdventurePanel::SlimeAnchor(row) + "Fill");
    EXPECT_EQ(fill.Sprite(), cases[k].picture);
    EXPECT_EQ(tab.Bind<ui::Image>(SlimeAdventurePanel::SlimeAnchor(row) + "Outline").Sprite(), cases[k].picture);
    EXPECT_EQ(fill.rect.size.x, fill.rect.size.y);  // a picture keeps its own shape in a square box
  }
}

TEST_F(Adventure, AWaveSetsUpItsFiguresAndTheHitsMakeThemJumpDefendAndDie) {
  Add(0, 1000);
  sa.RefreshParty();
  NextWave(50, {1, 5, 6});  // three enemies
  TicksUntil(Alive);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(sa.EnemyFigures[static_cast<std::size_t>(k)].shown) << k;
  EXPECT_FALSE(sa.EnemyFigures[3].shown);
  EXPECT_EQ(sa.EnemyFigures[1].SlimeColorType, 5);
  EXPECT_FALSE(sa.EnemyFigures[0].friendly);
  TicksUntil(Over);  // one hit kills all three
  EXPECT_EQ(sa.PartyFigures[0].curAction, SlimeFigure::ATTACK);
  sa.Update(1.1f);  // the jump lands, and the party walks on
  EXPECT_EQ(sa.PartyFigures[0].curAction, SlimeFigure::WALK);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(sa.EnemyFigures[static_cast<std::size_t>(k)].curAction, SlimeFigure::DIE);
}

TEST_F(Adventure, AFigureSetsOffForTheWavesFirstPlaceJustBeforeItsHit) {
  Add(0, 1, 2);  // 6.25 a hit, a hit each 1.25 s
  sa.RefreshParty();
  NextWave(50, {1, 2, 3});  // the hits land on the last enemy, the jump aims at the first place
  TicksUntil(Alive);
  sa.Tick();     // the first hit, at once
  sa.Update(2);  // that jump lands; the wave lives on
  ASSERT_EQ(sa.PartyFigures[0].curAction, SlimeFigure::IDLE);
  const double health = sa.EnemyHealth;
  int steps = 0;
  while (sa.PartyFigures[0].curAction != SlimeFigure::ATTACK && steps < 1000) {
    sa.Tick();
    ++steps;
  }
  const SlimeData& slime = *sa.SlimeParty[0];
  EXPECT_LT(slime.TimeToAttack, 0.7 / 2);
  EXPECT_GE(slime.TimeToAttack, 0.7 / 2 - 2 * 0.02 - 1e-9);  // the step it fell below 0.7 / speed
  EXPECT_EQ(sa.EnemyHealth, health);                         // not hit yet
  const ui::Vec2 from = SlimeAdventurePanel::AnchorPosition(false, 0);
  const ui::Vec2 to = SlimeAdventurePanel::AnchorPosition(true, 0);
  EXPECT_EQ(sa.PartyFigures[0].targetX, to.x - from.x);
  EXPECT_EQ(sa.PartyFigures[0].targetY, from.y - to.y);
  TicksUntil([](const SlimeAdventures& a) { return a.SlimeParty[0]->TimeToAttack > 1; });
  EXPECT_LT(sa.EnemyHealth, health);  // the hit fell during that jump
  EXPECT_EQ(sa.PartyFigures[0].curAction, SlimeFigure::ATTACK);
}

TEST_F(Adventure, ARestartedWaveStandsItsFallenEnemiesBackUp) {
  Add(0);  // 6.25 a hit against shares of 18, 6 and 6: two hits fell the last two
  sa.RefreshParty();
  sa.MaxStage = 2;
  NextWave(50, {1, 2, 3});
  TicksUntil(Alive);
  TicksUntil([](const SlimeAdventures& a) { return a.EnemyParty[1].CurHealth <= 0; });
  sa.Update(0.5f);  // the two are half flattened
  ASSERT_EQ(sa.EnemyFigures[2].curAction, SlimeFigure::DIE);
  sa.NextStage();
  for (std::size_t k = 0; k < 3; ++k) {
    const SlimeFigure& f = sa.EnemyFigures[k];
    EXPECT_EQ(sa.EnemyParty[k].CurHealth, sa.EnemyParty[k].MaxHealth) << k;
    EXPECT_EQ(f.curAction, SlimeFigure::IDLE) << k;
    EXPECT_EQ(f.face, 3) << k;
    EXPECT_EQ(f.scaleX, f.sx) << k;
    EXPECT_EQ(f.scaleY, f.sy) << k;
    EXPECT_EQ(f.x, 0) << k;
  }
  sa.Update(1);  // and stays standing: a fall that was under way does not go on
  EXPECT_EQ(sa.EnemyFigures[2].scaleY, sa.EnemyFigures[2].sy);
}

TEST(SlimeFigures, AnAttackHopsAtItsTargetAndComesBackAndADeathFlattens) {
  SlimeFigure f;
  f.Setup(2, 0, true, 1, 1, 1);
  f.SetAttack(100, 0);
  f.Step(0.5f, 0, false);  // t = 0.5 of the way out: 0.5 / 0.7, past the hop's top
  EXPECT_NEAR(f.x, 100 * 0.5 / 0.7, 1e-3);
  EXPECT_NEAR(f.y, 120 * 0.25, 1e-3);
  EXPECT_EQ(f.face, 2);
  f.Step(0.35f, 0, false);  // 0.15 left: half way back, no hop
  EXPECT_NEAR(f.x, 50, 1e-3);
  EXPECT_NEAR(f.y, 0, 1e-3);
  f.Step(0.2f, 0, false);
  EXPECT_EQ(f.curAction, SlimeFigure::IDLE);
  EXPECT_EQ(f.x, 0);
  f.SetDying();
  f.Step(1.5f, 0, false);
  EXPECT_EQ(f.scaleX, 2);
  EXPECT_NEAR(f.scaleY, 0.1f, 1e-6);
  // An enemy of a dead wave drifts away.
  SlimeFigure e;
  e.Setup(0, 2, false, 1, 1, 1);
  e.Step(0.5f, 0, true);
  EXPECT_LT(e.x, 0);
}

TEST_F(Adventure, RewardPopupsAddUpBeforeTheirFadeAndShowNothingWhilePaused) {
  sa.AddReward(2, 1.5);
  sa.AddReward(2, 2);
  EXPECT_EQ(sa.CurrentPotNotifications[2].DamageCount, 3.5);
  EXPECT_EQ(sa.CurrentPotNotifications[2].fadeTime, 2);
  sa.CurrentPotNotifications[2].fadeTime = 0.2f;  // fading: a new popup takes the next amount
  sa.AddReward(2, 1);
  EXPECT_EQ(sa.CurrentPotNotifications[2].DamageCount, 1);
  EXPECT_EQ(sa.CurrentPotNotifications[2].fadeTime, 2);
  sa.TogglePause();
  sa.AddReward(4, 5);
  EXPECT_EQ(Juice()[4], 5);  // paid all the same
  EXPECT_EQ(sa.CurrentPotNotifications[4].fadeTime, 0);
}

TEST_F(Adventure, TheBackgroundScrollsWhileThePartyWalksAndStopsWhenPausedOrFighting) {
  sa.Update(1);
  EXPECT_EQ(sa.MovingBGOffset, 0);  // no party: nothing walks
  Add(1);
  sa.Update(2);
  EXPECT_FLOAT_EQ(sa.MovingBGOffset, 0.2f);
  sa.PauseAnimation = true;
  sa.Update(2);
  EXPECT_FLOAT_EQ(sa.MovingBGOffset, 0.2f);
  sa.PauseAnimation = false;
  sa.Update(9);  // wraps round its width
  EXPECT_FLOAT_EQ(sa.MovingBGOffset, 0.1f);
  TicksUntil(Alive);
  sa.Update(2);
  EXPECT_FLOAT_EQ(sa.MovingBGOffset, 0.1f);
  SlimeAdventureDisplay d;
  sa.FillDisplay(d);
  EXPECT_FLOAT_EQ(d.background, 0.1f);
}

TEST_F(Adventure, TheWindowTextsFollowThePartyAndThePrestige) {
  ui::Panel root("SlimeAdvContent", ui::Rect::At(0, 0, 1352, 432), ui::PanelStyle::Clear);
  SlimeAdventurePanel::Build(root);
  const ui::Binder tab(root, "SlimesAdvFeature");
  SlimeAdventurePanel::Binding binding(tab);
  const auto& info = tab.Bind<ui::Panel>("SlimeAdvInfo");
  SlimeAdventureDisplay d;
  sa.FillDisplay(d);
  EXPECT_EQ(d.extraInfo, "Goto the Slimes screen to send a Slime on an adventure.");
  // With no party the info's one line spans the room the list leaves, as tall as the line.
  binding.Write(d);
  EXPECT_TRUE(tab.Bind<ui::Panel>("SlimeAdvPartyList").Hidden());
  EXPECT_EQ(info.rect.size.x, 1352 - info.rect.position.x);
  EXPECT_LT(info.rect.size.y, 60);
  EXPECT_EQ(d.prestigeLabel, "NO PRESTIGE\n+0");
  EXPECT_FALSE(d.prestigeShown);
  EXPECT_FALSE(d.canPrevious);
  EXPECT_FALSE(d.canNext);
  SlimeData& slime = Add(3, 2, 2);
  slime.experience = 3 * SlimeAdventures::SlimeLevelCost(slime.level);
  sa.PrestigesLeft = 2;
  sa.SetNextPrestigePoints(4.2);
  sa.MaxStage = 3;
  sa.FillDisplay(d);
  EXPECT_EQ(d.prestigeLabel, "PRESTIGE FOR\n+5");
  EXPECT_TRUE(d.prestigeShown);
  EXPECT_TRUE(d.canNext);
  EXPECT_EQ(d.stage, "Stage: 1");
  EXPECT_EQ(d.prestigeCount, "Prestiges: 2/6");
  ASSERT_TRUE(d.rows[0].shown);
  EXPECT_FALSE(d.rows[1].shown);
  EXPECT_EQ(d.rows[0].xp, 1);  // full once the experience reaches the cost
  EXPECT_EQ(d.rows[0].levelMood, "Lvl: 1 +3");
  EXPECT_NE(d.rows[0].nameRarity.find("\nAssassin"), std::string::npos);
  EXPECT_NE(d.rows[0].text.find("Att: x2.00\nSpd: x2.00\nRes: +0.00%"), std::string::npos);
  binding.Write(d);
  EXPECT_FALSE(tab.Bind<ui::Panel>("SlimeAdvPartyList").Hidden());
  EXPECT_EQ(info.rect.size.y, 432) << "beside a party the info takes the column's height";
  // The party tooltip reads the hovered slime's experience.
  sa.MouseOverSlimeParty(0);
  EXPECT_NE(sa.SlimeAdventureToolTipText.find("experience to level up"), std::string::npos);
}

TEST_F(Adventure, ThePartyTooltipFollowsItsSlimeAndNotItsRow) {
  Add(0).experience = 5;
  Add(0).experience = 7;
  sa.MouseOverSlimeParty(0);
  EXPECT_EQ(sa.SlimeAdventureToolTipText.rfind("5 of ", 0), 0u) << sa.SlimeAdventureToolTipText;
  sa.SlimeParty[0]->experience = 6;
  EXPECT_EQ(sa.TooltipText(8).rfind("6 of ", 0), 0u);  // kept current
  sa.DismissSlime(sa.SlimeParty[0]->SlimeID);
  sa.DismissSlimeConfirmed();  // the second slime moves up into the first row
  EXPECT_EQ(sa.TooltipText(8), sa.SlimeAdventureToolTipText);
  EXPECT_EQ(sa.TooltipText(8).rfind("5 of ", 0), 0u);
}

}  // namespace
}  // namespace vork
