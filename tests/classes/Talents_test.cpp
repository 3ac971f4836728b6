// The talent tree: the point ladder's bands, the purchases with their spent-point gates, the Active effects
// by role and the Perma effects, challenges 13 and 14, the reset with its countdown, the page's texts and
// the one refresh timer however often the page opens.
#include <gtest/gtest.h>

#include "ClassesScene.h"
#include "core/GameManager.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

using test::ClassesScene;
using Side = TalentTreeMain::Side;
namespace cl = classes;

// A Battle Mage at `total` - 7 brings the nine levels to `total` (the Machinist starts at 0, the others at 1).
void TotalLevel(ClassesScene& s, double total) { s.c().BattleMageLevel = total - 7; }

TEST(Talents, ThePointLadderHasFourBands) {
  struct Case {
    double total;
    std::int32_t points, next;
  };
  const Case cases[] = {{8, 0, 92},        {9999, 99, 1},   {10000, 100, 200}, {12345, 111, 55}, {29999, 199, 1},
                        {30000, 200, 300}, {59999, 299, 1}, {60000, 300, 400}, {60401, 301, 399}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.total);
    ClassesScene s;
    TotalLevel(s, k.total);
    s.t().SpentTalentPoint = 5;
    s.t().TalentPointRefresh();
    EXPECT_EQ(s.t().TotalClassesLevel, k.total);
    EXPECT_EQ(s.t().TotalTalentPoint, k.points);
    EXPECT_EQ(s.t().NextTalentPoint, k.next);
    EXPECT_EQ(s.t().CurrentTalentPoint, k.points - 5);
  }
}

// Level 1 needs a point; levels 2 to 5 need L + 1 points and 10, 30, 60, 100 already spent; level 5 is the
// last. A refused purchase spends nothing.
TEST(Talents, PurchasesNeedPointsAndPointsAlreadySpent) {
  struct Case {
    std::int32_t level, current, spent;
    bool bought;
  };
  const Case cases[] = {{0, 1, 0, true},   {0, 0, 0, false},  {1, 10, 9, false},   {1, 2, 10, true},
                        {1, 1, 10, false}, {2, 3, 30, true},  {2, 3, 29, false},   {3, 4, 60, true},
                        {4, 5, 100, true}, {4, 5, 99, false}, {5, 500, 200, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << k.level << ", " << k.current << " points, " << k.spent
                                      << " spent");
    ClassesScene s;
    TalentTreeMain& t = s.t();
    t.Select(cl::kCultist);
    t.CultistActiveLevel = k.level;
    t.CurrentTalentPoint = k.current;
    t.SpentTalentPoint = k.spent;
    t.UpgradeActiveTalent();
    EXPECT_EQ(t.CultistActiveLevel, k.bought ? k.level + 1 : k.level);
    EXPECT_EQ(t.SpentTalentPoint, k.bought ? k.spent + k.level + 1 : k.spent);
    // Bought or not, the points are refreshed from the ladder afterwards.
    EXPECT_EQ(t.CurrentTalentPoint, t.TotalTalentPoint - t.SpentTalentPoint);
  }
}

// The Active effects by role: the main value, the sub value, and nothing for a class that is neither
// (which the class bonuses then clear). A talent can be bought for a class in no role at all.
TEST(Talents, ActiveEffectsFollowTheRole) {
  struct Case {
    std::int32_t cls, level;
    bool main;
    double TalentTreeMain::*field;
    double expected;
  };
  using T = TalentTreeMain;
  const Case cases[] = {
      {cl::kBattleMage, 5, true, &T::BattleMageQuestBonus, 31},
      {cl::kBattleMage, 5, false, &T::BattleMageQuestBonus, 15},
      {cl::kDruid, 1, true, &T::DruidManaRefBonus, 2},
      {cl::kDruid, 1, true, &T::DruidSpiritRefBonus, 0},
      {cl::kDruid, 5, false, &T::DruidSpiritRefBonus, 11.5},
      {cl::kConjurer, 3, true, &T::ConjurerRightBonus, 0.0003},
      {cl::kConjurer, 3, false, &T::ConjurerRightBonus, 0.00015},
      {cl::kDemonist, 2, false, &T::DemonistBDExpBonus, 0.2},
      {cl::kBeastmaster, 1, true, &T::BeastmasterExtraItemBonus, 1},
      {cl::kBeastmaster, 1, false, &T::BeastmasterExtraItemBonus, 1},
      {cl::kBeastmaster, 5, false, &T::BeastmasterExtraItemBonus, 3},
      {cl::kAnimist, 4, true, &T::AnimistTrainingExpBonus, 6},
      {cl::kMachinist, 2, false, &T::MachinistGenV2TimeBonus, 0.05},
      {cl::kCultist, 5, true, &T::CultistDungeonBeatBonus, 0.005},
      {cl::kNecromancer, 4, false, &T::NecromancerPriceBonus, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << cl::Of(k.cls).part << " level " << k.level << (k.main ? " main" : " sub"));
    ClassesScene s;
    s.t().LevelOf(k.cls, Side::Active) = k.level;
    s.t().TalentBonuses(k.cls);
    EXPECT_EQ(s.t().*k.field, 0) << "a class in no role gets no effect";
    (k.main ? s.c().CurrentMainClass : s.c().CurrentSubClass) = k.cls;
    s.t().TalentBonuses(k.cls);
    EXPECT_DOUBLE_EQ(s.t().*k.field, k.expected);
  }
}

TEST(Talents, PermaEffectsFollowTheirLevelAlone) {
  ClassesScene s;
  TalentTreeMain& t = s.t();
  for (const cl::Row& r : cl::Rows()) t.LevelOf(r.id, Side::Perma) = 4;
  t.PermaTalentBonuses();
  EXPECT_EQ(t.BattleMageSpellBonus, 4);
  EXPECT_EQ(t.DruidSpiritTimerBonus, 20);
  EXPECT_EQ(t.ConjurerBDBonus, 8);
  EXPECT_DOUBLE_EQ(t.DemonistMedExpBonus, 0.4);
  EXPECT_EQ(t.BeastmasterBuffStatsBonus, 4000);
  EXPECT_EQ(t.BeastmasterDoubleAutoBonus, 80);
  EXPECT_DOUBLE_EQ(t.AnimistBuffBonus, 0.06);
  EXPECT_DOUBLE_EQ(t.MachinistGenV2Bonus, 0.8);
  EXPECT_DOUBLE_EQ(t.CultistPermaBonus, 0.04);
  EXPECT_DOUBLE_EQ(t.NecromancerLowSumBonus, 0.2);
  t.DruidPermaLevel = 5;
  t.PermaTalentBonuses();
  EXPECT_EQ(t.DruidSpiritTimerBonus, 30);
}

// In challenges 13 and 14 only the Beastmaster's effects are written; the others stay as they are.
TEST(Talents, InChallengeThirteenOnlyTheBeastmastersEffectsAreWritten) {
  ClassesScene s;
  TalentTreeMain& t = s.t();
  s.c().CurrentMainClass = cl::kDruid;
  s.c().CurrentSubClass = cl::kBeastmaster;
  t.DruidActiveLevel = t.BeastmasterActiveLevel = t.BeastmasterPermaLevel = t.DruidPermaLevel = 3;
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kLearnToWalkAgain;
  t.DruidTalentBonuses();
  t.BeastmasterTalentBonuses();
  t.PermaTalentBonuses();
  EXPECT_EQ(t.DruidManaRefBonus, 0);
  EXPECT_EQ(t.DruidSpiritRefBonus, 0);
  EXPECT_EQ(t.DruidSpiritTimerBonus, 0);
  EXPECT_EQ(t.BeastmasterExtraItemBonus, 2);
  EXPECT_EQ(t.BeastmasterBuffStatsBonus, 3000);
  EXPECT_EQ(t.BeastmasterDoubleAutoBonus, 60);
}

// The reset waits for its countdown, counted down by the play clock; it gives every point back, clears every
// level and effect, and starts the countdown again an hour shorter per level of the Synergy V2 item.
TEST(Talents, TheResetWaitsForItsCountdown) {
  ClassesScene s;
  TalentTreeMain& t = s.t();
  EXPECT_EQ(t.TalentTreeResetTime, 518400);
  TotalLevel(s, 1000);
  t.TalentPointRefresh();
  t.Select(cl::kNecromancer);
  t.UpgradeActiveTalent();
  t.UpgradePermaTalent();
  ASSERT_EQ(t.SpentTalentPoint, 2);
  ASSERT_EQ(t.NecromancerLowSumBonus, 0.05);
  t.TalentTreeResetTime = 1;
  t.ResetTalent();
  EXPECT_EQ(t.SpentTalentPoint, 2);
  s.Frames(31);  // one second of the play clock
  EXPECT_EQ(t.TalentTreeResetTime, 0);
  s.Get<TributeShop>().TSClassesTalentReset = 24;
  t.ResetTalent();
  EXPECT_EQ(t.TalentTreeResetTime, 518400 - 24 * 3600);
  EXPECT_EQ(t.SpentTalentPoint, 0);
  EXPECT_EQ(t.CurrentTalentPoint, 10);
  EXPECT_EQ(t.NecromancerActiveLevel, 0);
  EXPECT_EQ(t.NecromancerPermaLevel, 0);
  EXPECT_EQ(t.NecromancerLowSumBonus, 0);
}

TEST(Talents, TheCountdownInItsFourForms) {
  const std::pair<double, const char*> cases[] = {{518400, "6 Days 0:00:00"},
                                                  {90061, "1 Days 1:01:01"},
                                                  {3661, "1:01:01"},
                                                  {3600, "1:00:00"},
                                                  {61, "01:01"},
                                                  {59, "59"},
                                                  {0, "0"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(TalentTreeMain::ResetTimeText(t), text) << t;
}

// The page: a side's description, cost and button by its level, the next level's own form of a line.
TEST(Talents, ThePageDescribesEachSideByItsLevel) {
  ClassesScene s;
  TalentTreeMain& t = s.t();
  const TalentDisplay& d = t.Display;
  t.Select(cl::kBattleMage);
  EXPECT_EQ(d.activeDescription, "Current Level\nNone\n\nNext Level\nQuest Reward x2 (Exp & Gold)");
  EXPECT_EQ(d.activeCost, "Next Level Cost\n1 Point");
  EXPECT_EQ(d.activeUpgrade, "UPGRADE");
  EXPECT_TRUE(d.activeButton);
  EXPECT_EQ(d.icons, cl::kBattleMage);
  t.DruidActiveLevel = 1;
  t.BeastmasterPermaLevel = 0;
  t.Select(cl::kDruid);
  EXPECT_EQ(d.activeDescription, "Current Level\nMana Refill x3\n\nNext Level\nSpirit Refill x3 (Demons)");
  EXPECT_EQ(d.activeCost, "Next Level Cost\n2 Points\n(10 Points Spent)");
  t.Select(cl::kBeastmaster);
  EXPECT_EQ(
      d.permaDescription,
      "Current Level\nNone\n\nNext Level\nBuff Stats Cooldown -10s\n20% Chance to auto use Double Attack (every 6s)");
  t.BeastmasterPermaLevel = 1;
  t.Select(cl::kBeastmaster);
  EXPECT_EQ(d.permaDescription,
            "Current Level\nBuff Stats Cooldown -10s\n20% Chance to auto use Double Attack  (every 6s)\n\nNext "
            "Level\nBuff Stats Cooldown -20s\n40% Chance to auto use Double Attack  (every 6s)");
  t.CultistPermaLevel = 5;
  t.Select(cl::kCultist);
  EXPECT_EQ(d.permaDescription, "Current Level\nIncrease Cultist Perma by 5% (1.05% / 10 Level (Max 99.75%)");
  EXPECT_EQ(d.permaCost, "Next Level Cost\nMAXXED");
  EXPECT_EQ(d.permaUpgrade, "MAXXED");
  EXPECT_TRUE(d.permaButton);
  // A level the page has no texts for leaves that side as it was.
  t.CultistActiveLevel = 9;
  const std::string before = d.activeDescription;
  t.Select(cl::kCultist);
  EXPECT_EQ(d.activeDescription, before);
}

// The page opening: nothing selected, the points now and then every second. Opening it three times runs one
// refresh a second, not three: the second and third openings start no timer of their own.
TEST(Talents, OpeningThePageAgainStartsNoSecondRefresh) {
  ClassesScene s;
  s.OpenWindow();
  TalentTreeMain& t = s.t();
  ClassesMain& c = s.c();
  c.ClassesTalentOpening();
  EXPECT_TRUE(t.PageShown());
  EXPECT_EQ(t.Display.activeDescription, "Select A Class");
  EXPECT_FALSE(t.Display.activeButton);
  EXPECT_EQ(t.Display.icons, 0);
  EXPECT_EQ(c.Display.talentSwitch, "Classes");
  EXPECT_NE(t.Display.points.find("Talent Point Available : 0 (0 Spent)\nNext Point in 92 Classes Level\nNext Reset in "
                                  "6 Days 0:00:00"),
            std::string::npos);
  s.Frames(15);  // half a second on, the page twice closed and opened again
  c.ClassesTalentOpening();
  c.ClassesTalentOpening();
  c.ClassesTalentOpening();
  c.ClassesTalentOpening();
  EXPECT_TRUE(t.PageShown());
  EXPECT_EQ(c.Display.talentSwitch, "Classes");
  s.Frames(17);  // past the first opening's second: its refresh has run
  t.CurrentTalentPoint = -50;
  s.Frames(14);  // past the later openings' second: a timer of theirs would have run
  EXPECT_EQ(t.CurrentTalentPoint, -50);
  s.Frames(16);  // the first opening's next second
  EXPECT_EQ(t.CurrentTalentPoint, 0);
}

// The switch opens the page only from pet stage 475 outside challenges 13 and 14, and always goes back.
TEST(Talents, TheSwitchWantsPetStage475AndNoChallengeThirteen) {
  ClassesScene s;
  s.OpenWindow();
  s.gm->PetStage = 474;
  s.c().ClassesTalentOpening();
  EXPECT_FALSE(s.t().PageShown());
  s.gm->PetStage = 475;
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kHardestChallengeEver;
  s.c().ClassesTalentOpening();
  EXPECT_FALSE(s.t().PageShown());
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  s.c().ClassesTalentOpening();
  EXPECT_TRUE(s.t().PageShown());
  EXPECT_EQ(s.Get<OpenCloseFeature>().ShownMenu(), BottomMenu::None);  // the page shows no bottom menu
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kHardestChallengeEver;
  s.c().ClassesTalentOpening();
  EXPECT_FALSE(s.t().PageShown());
  EXPECT_TRUE(s.c().WindowShown());
  EXPECT_EQ(s.c().Display.talentSwitch, "Talents");
  EXPECT_EQ(s.Get<OpenCloseFeature>().ShownMenu(), BottomMenu::BottomUtilityMenu);  // with the classes' button
}

}  // namespace
}  // namespace vork
