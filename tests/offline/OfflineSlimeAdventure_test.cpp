// The slime adventure, the bait-master quest's waits and the event's snowballs over the time away.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "OfflineScene.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "fishing/MasterBaitQuest.h"
#include "shops/GameEvent.h"

namespace vork::test {
namespace {

// Checks what the slime adventure, the bait-master quest's waits and the snowball event pay for
// time away. SlimeScene opens the adventure by starting at pet stage 275, and tests fill the party
// through AddSlime. One section call handles both the juice, experience and time warp, which need
// that stage, and the quest waits, which do not. The event is a separate call and runs in a plain
// scene.
struct SlimeScene : OfflineScene {
  SlimeScene() { gm->PetStage = 275; }
  SlimeAdventures& sa() const { return *gm->SA; }
  std::vector<double>& Juice() const { return *gm->AL->SlimeJuices; }
  // The party shares ownership of the slime, so the returned reference stays valid when later
  // additions make the vector reallocate.
  SlimeData& AddSlime(std::int32_t trainingLevel) {
    auto slime = std::make_shared<SlimeData>();
    slime->trainingLevel = trainingLevel;
    sa().SlimeParty.push_back(slime);
    return *slime;
  }
};

TEST(OfflineSlimeAdventure, BelowMinionStage275NothingButTheQuestWaitsMoves) {
  SlimeScene s;
  s.gm->PetStage = 274;
  s.AddSlime(3);
  s.gm->MBQ->Quest1 = 12;
  s.gm->MBQ->Quest1Item1 = 7000;
  // A copy, not a reference, or the comparison after the pass would hold the stock against itself.
  const std::vector<double> juice = s.Juice();
  offline::SlimeAdventureAndBaitQuests(s.PassOf(1000));
  EXPECT_EQ(s.report, "");
  EXPECT_EQ(s.Juice(), juice);
  EXPECT_EQ(s.sa().SlimeParty[0]->experience, 0);
  EXPECT_EQ(s.gm->WM->AncestryExp, 0);
  EXPECT_EQ(s.gm->AL->TimeWarp, 0);
  EXPECT_EQ(s.gm->MBQ->Quest1Item1, 7200);
}

TEST(OfflineSlimeAdventure, EveryJuiceKindGetsItsShareUnflooredAndTheLineFloorsIt) {
  SlimeScene s;
  s.sa().CurrentStage = 4;  // 0.2 juice a second with every factor neutral
  // The first kind starts at 1 to show that the share is added to the stock and that the line
  // reports the share, not the total.
  s.gm->AL->SlimeJuices = std::make_shared<std::vector<double>>(std::vector<double>{1, 0, 0, 0});
  offline::SlimeAdventureAndBaitQuests(s.PassOf(50));  // 10 juice: 2.5 a kind
  EXPECT_EQ(s.sa().PotPS(4, true) * 50, 10);
  EXPECT_EQ(s.report, "\nSlime Adventure\nSlimes gathered up 2 slime juices (each).\n");
  EXPECT_EQ(s.Juice(), (std::vector<double>{3.5, 2.5, 2.5, 2.5}));
  EXPECT_EQ(s.gm->AL->TimeWarp, 50);
}

TEST(OfflineSlimeAdventure, EachSlimeEarnsExperienceAndTheCompanionsAncestryExperience) {
  SlimeScene s;
  s.sa().CurrentStage = 10;
  SlimeData& a = s.AddSlime(0);
  SlimeData& b = s.AddSlime(8);
  const OfflinePass pass = s.PassOf(600);  // the averaged pot the rates read
  const double x = s.sa().ExpPS(10, true);
  ASSERT_GT(x, 0);
  WaifuMain& wm = *s.gm->WM;
  // Ancestry experience is asked for at training level plus one, so levels 0 and 8 become 1 and 9.
  // The sum is built up from 0 slime by slime because the check below is exact and floating-point
  // addition depends on order.
  const double ancestry = 0 + 600 * 0.1 * wm.AncestryXPPerSecond(1, true) + 600 * 0.1 * wm.AncestryXPPerSecond(9, true);
  offline::SlimeAdventureAndBaitQuests(pass);
  EXPECT_EQ(a.experience, x * 600);
  EXPECT_EQ(b.experience, x * 600);
  EXPECT_EQ(wm.AncestryExp, ancestry);
  EXPECT_EQ(a.level, 0);  // levels are taken in play
}

TEST(OfflineSlimeAdventure, AnEmptyPartyStillGathersAndBanksTheWarp) {
  SlimeScene s;
  s.sa().CurrentStage = 20;
  offline::SlimeAdventureAndBaitQuests(s.PassOf(100));
  // One juice a second for 100 s, over the eight kinds of a new game, is 12.5 each.
  EXPECT_EQ(s.Juice()[0], 20 * 0.05 * 100 / 8);
  EXPECT_EQ(s.gm->WM->AncestryExp, 0);
  EXPECT_EQ(s.gm->AL->TimeWarp, 100);
}

TEST(OfflineSlimeAdventure, ASaveWithoutJuiceKindsSharesNothingOut) {
  SlimeScene s;
  s.gm->AL->SlimeJuices = std::make_shared<std::vector<double>>();
  offline::SlimeAdventureAndBaitQuests(s.PassOf(100));
  EXPECT_EQ(s.report, "\nSlime Adventure\nSlimes gathered up 0 slime juices (each).\n");
  EXPECT_EQ(s.gm->AL->TimeWarp, 100);
}

TEST(OfflineBaitQuestWaits, OnlySteps12And24WaitUpToTheirGoals) {
  struct Row {
    std::int32_t quest, item;
    double span;
    std::int32_t after;
  };
  // Step 12 stops at 7200 and step 24 at 21600: 7000 + 1000 is cut to 7200, and a wait already at
  // its goal stays there. Fractions of a second are dropped, so 1000.9 counts as 1000.
  for (const Row& r : {Row{12, 7000, 1000, 7200}, Row{12, 7200, 1000, 7200}, Row{12, 0, 1000.9, 1000},
                       Row{24, 21000, 1e6, 21600}, Row{25, 0, 1000, 0}, Row{0, 0, 1000, 0}, Row{11, 5, 1000, 5}}) {
    SlimeScene s;
    s.gm->MBQ->Quest1 = r.quest;
    s.gm->MBQ->Quest1Item1 = r.item;
    offline::SlimeAdventureAndBaitQuests(s.PassOf(r.span));
    EXPECT_EQ(s.gm->MBQ->Quest1Item1, r.after) << r.quest << " " << r.item;
  }
}

TEST(OfflineXMasEvent, SnowballsAreCreditedInOneFlooredAmountAndAlwaysReported) {
  struct Row {
    std::int32_t one, two, three;
    double span, balls;
  };
  // One unit of the first income makes 4 balls in 60 s, so two units over 100 s make 13.3,
  // credited as 13. No income at all still writes its line, with 0.
  for (const Row& r : {Row{0, 0, 0, 3600, 0}, Row{2, 0, 0, 100, 13}, Row{1, 1, 1, 60, 4 + 2 + 1}}) {
    OfflineScene s;
    GameEvent& ge = *s.gm->GE;
    ge.CandyBarOneIncome = r.one;
    ge.CandyBarTwoIncome = r.two;
    ge.CandyBarThreeIncome = r.three;
    ge.SpookyMonsterHP = 5;
    const std::int32_t level = ge.SpookyMonsterLevel;
    offline::XMasEvent(s.PassOf(r.span));
    EXPECT_EQ(s.report, "\nXMas Event.\nGained " + std::to_string(static_cast<int>(r.balls)) + " Snowball\n");
    EXPECT_EQ(ge.SpookyMonsterHP, 5 + r.balls);
    EXPECT_EQ(ge.SpookyMonsterLevel, level);  // no snowman is built while away
  }
}

}  // namespace
}  // namespace vork::test
