// The challenge selection window: the gates and the latches they read, the markers and locks (only while the
// window shows), the select and details operations with the start button's memory, the details texts of the
// regular and infinite challenges, and the whole pick, enter and quit on the headless screen.
#include "prestige/ChooseChallenge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PrestigeScene.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {
namespace {

using test::PrestigeScene;
using Marker = ChooseChallenge::Marker;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A scene with the challenge tab open (its opening wants stage 60).
struct Window : PrestigeScene {
  explicit Window(bool withScreen = false) : PrestigeScene(withScreen) {
    gm->PetStage = 60;
    Get<OpenCloseFeature>().ChallengeOpening();
    Frames(1);
  }
  ChooseChallenge& cc() { return Get<ChooseChallenge>(); }
  AcceptChallenge& ac() { return Get<AcceptChallenge>(); }
  Marker MarkerOf(int id) { return cc().Markers[static_cast<std::size_t>(id - 1)]; }
};

using Opener = std::function<void(Window&)>;

// What opens each regular challenge, and what still falls short of it where the edge is fine.
struct GateCase {
  int id;
  Opener shut, open;
};
const GateCase kGates[] = {
    {1, [](Window& w) { w.gm->PetStage = 74; }, [](Window& w) { w.gm->PetStage = 75; }},
    {2, nullptr, [](Window& w) { w.Get<ExpShopSpecial>().ExpSpecialChallenge1 = 1; }},
    {3, [](Window& w) { w.gm->PermaSlaves = 159; }, [](Window& w) { w.gm->PermaSlaves = 160; }},
    {4, [](Window& w) { w.gm->ConjuringTotalLevel = 3999; }, [](Window& w) { w.gm->ConjuringTotalLevel = 4000; }},
    {5, [](Window& w) { w.ac().SecondChallengeCompletion = 0.5; },
     [](Window& w) { w.ac().SecondChallengeCompletion = 1; }},
    {6, nullptr, [](Window& w) { w.Get<ReincarnationBonus>().TimeLoopCondition = 1; }},
    {7, [](Window& w) { w.Get<GathCraftAchievement>().GatheringTotalLevelCurrent = 146.9; },
     [](Window& w) { w.Get<GathCraftAchievement>().GatheringTotalLevelCurrent = 147; }},
    {8,
     [](Window& w) {
       w.gm->PowerLimit = 150000;
       w.gm->NextLifePower = 49999;
     },
     [](Window& w) { w.gm->NextLifePower = 50000; }},
    {9, nullptr, [](Window& w) { w.Get<PlazaPrestige>().ChaPerkI = 1; }},
    {10, [](Window& w) { w.Get<TrainingManager>().GetModule("Hammer")->SetCurrentLevel(249999); },
     [](Window& w) { w.Get<TrainingManager>().GetModule("Hammer")->SetCurrentLevel(250000); }},
    {11, [](Window& w) { w.Get<ReincarnationBonus>().NextLifeBonusBD = BigValue(999999); },
     [](Window& w) { w.Get<ReincarnationBonus>().NextLifeBonusBD = BigValue(1000000); }},
    {12, [](Window& w) { w.gm->PetStage = 249; }, [](Window& w) { w.gm->PetStage = 250; }},
    {13, [](Window& w) { w.gm->PetStage = 414; }, [](Window& w) { w.gm->PetStage = 415; }},
    {14, [](Window& w) { w.gm->PetStage = 669; }, [](Window& w) { w.gm->PetStage = 670; }},
};

// Each regular tile is not ready until its gate holds, then ready, and maxed at its maximum; the latches
// the gates read are set by the frame step (challenges 3, 8, 10, 11, 12 here).
TEST(ChooseChallenge, GatesAndMarkers) {
  for (const GateCase& g : kGates) {
    SCOPED_TRACE(g.id);
    Window w;
    if (g.shut) g.shut(w);
    w.Frames(1);
    EXPECT_FALSE(w.cc().GateHolds(g.id));
    EXPECT_EQ(w.MarkerOf(g.id), Marker::NotReady);
    g.open(w);
    w.Frames(1);
    EXPECT_TRUE(w.cc().GateHolds(g.id));
    EXPECT_EQ(w.MarkerOf(g.id), Marker::Ready);
    w.cc().Select(g.id);
    EXPECT_TRUE(w.cc().Dialog.shown);
    EXPECT_EQ(w.ac().ChallengeNumber, g.id);
  }
}

TEST(ChooseChallenge, LatchesStaySetAndRunWithTheWindowClosed) {
  PrestigeScene s;
  ChooseChallenge& cc = s.Get<ChooseChallenge>();
  ASSERT_FALSE(cc.WindowShown());
  s.gm->PermaSlaves = 160;
  s.gm->PowerLimit = 200000;
  s.gm->PetStage = 250;
  s.Get<ReincarnationBonus>().NextLifeBonusBD = BigValue(1e6);
  s.Get<TrainingManager>().GetModule("Hammer")->SetCurrentLevel(250000);
  s.Frames(1);
  EXPECT_EQ(cc.SlavesMasterCondition, 1);
  EXPECT_EQ(cc.InSpiritusCondition, 1);
  EXPECT_EQ(cc.OPMCondition, 1);
  EXPECT_EQ(cc.NoReincCondition, 1);
  EXPECT_EQ(cc.RealEstateCondition, 1);
  // A reincarnation takes the demons and the caps away; the latches stay.
  s.gm->PermaSlaves = 0;
  s.gm->PowerLimit = 0;
  s.Get<ReincarnationBonus>().NextLifeBonusBD = BigValue(0);
  s.Frames(1);
  EXPECT_EQ(cc.SlavesMasterCondition, 1);
  EXPECT_EQ(cc.InSpiritusCondition, 1);
  EXPECT_EQ(cc.NoReincCondition, 1);
  // With the window closed the markers are left as they were.
  EXPECT_EQ(cc.Markers[2], Marker::NotReady);
}

TEST(ChooseChallenge, MaxedChallengeShowsButCannotBeChosen) {
  Window w;
  w.gm->PetStage = 75;
  w.ac().FirstStepCompletion = w.ac().FirstStepMax;
  ASSERT_EQ(w.ac().FirstStepMax, 5);
  w.Frames(1);
  EXPECT_EQ(w.MarkerOf(1), Marker::Maxed);
  w.cc().Select(1);
  EXPECT_FALSE(w.cc().Dialog.shown);
  w.cc().MouseOver(1);
  EXPECT_EQ(w.cc().ChalClick, 1);
  EXPECT_TRUE(Contains(w.cc().ChallengeText, "First Step Challenge (5/5) (can scroll down)")) << w.cc().ChallengeText;
  // Past the maximum (the retry can get there) the tile shows its gate hint instead.
  w.ac().FirstStepCompletion = 6;
  w.cc().ChalClick = 0;
  w.cc().MouseOver(1);
  EXPECT_EQ(w.cc().ChallengeText, "Beat Stage 75");
  EXPECT_EQ(w.cc().ChalClick, 0);
}

TEST(ChooseChallenge, NothingIsChosenWhileAChallengeRuns) {
  Window w;
  w.gm->PetStage = 800;
  w.ac().CurrentChallenge = 13;
  w.Frames(1);
  for (int id = 1; id <= 20; ++id) w.cc().Select(id);
  EXPECT_FALSE(w.cc().Dialog.shown);
  EXPECT_EQ(w.ac().ChallengeNumber, 0);
  // Markers and details keep working.
  EXPECT_EQ(w.MarkerOf(13), Marker::Ready);
  w.cc().MouseOver(14);
  EXPECT_EQ(w.cc().ChalClick, 14);
  EXPECT_TRUE(Contains(w.cc().ChallengeText, "Hardest Challenge Ever (0/2)"));
}

// The start button runs the select operation of the last tile whose details showed; a tile whose gate
// fails leaves that memory as it was, an infinite one below its stage takes it but cannot be chosen.
TEST(ChooseChallenge, StartButtonRemembersTheLastShownDetails) {
  Window w;
  w.gm->PetStage = 75;
  w.cc().MouseOver(1);
  w.cc().MouseOver(13);  // gate fails
  EXPECT_EQ(w.cc().ChallengeText, "Beat Stage 415");
  EXPECT_EQ(w.cc().ChalClick, 1);
  w.cc().ClickStart();
  EXPECT_EQ(w.cc().ChalClick, 0);
  EXPECT_TRUE(w.cc().Dialog.shown);
  EXPECT_EQ(w.ac().ChallengeNumber, 1);
  EXPECT_EQ(w.cc().ChallengeName, "First Step Challenge");

  w.cc().CancelButton.ToggleVisibility();
  w.cc().MouseOver(17);
  EXPECT_EQ(w.cc().ChalClick, 17);
  EXPECT_EQ(w.cc().ChallengeText, "Beat Stage 700");
  w.cc().ClickStart();
  EXPECT_EQ(w.cc().ChalClick, 0);
  EXPECT_FALSE(w.cc().Dialog.shown);
  // Choosing again while the panel is open only replaces the number and the name.
  w.gm->PetStage = 700;
  w.cc().Select(1);
  w.cc().Select(17);
  EXPECT_TRUE(w.cc().Dialog.shown);
  EXPECT_EQ(w.ac().ChallengeNumber, 17);
  EXPECT_EQ(w.cc().ChallengeName, "Am I Potter?");
}

TEST(ChooseChallenge, PageLocksAndInfiniteGates) {
  Window w;
  w.gm->PetStage = 649;
  w.Frames(1);
  EXPECT_TRUE(w.cc().Page1Lock);
  EXPECT_TRUE(w.cc().Page2Lock);
  w.cc().Select(15);
  EXPECT_FALSE(w.cc().Dialog.shown);
  w.cc().MouseOver(15);  // its text shows whatever the stage
  EXPECT_TRUE(Contains(w.cc().ChallengeText, "Infinite First Step (0/?\?)"));
  w.gm->PetStage = 650;
  w.Frames(1);
  EXPECT_FALSE(w.cc().Page1Lock);
  EXPECT_FALSE(w.cc().Page2Lock);
  w.cc().Select(15);
  EXPECT_TRUE(w.cc().Dialog.shown);
  EXPECT_EQ(w.cc().ChallengeName, "Infinite First Step");
  const double gates[] = {675, 700, 725, 750, 775};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 16);
    w.gm->PetStage = gates[k] - 1;
    w.Frames(1);
    EXPECT_TRUE(w.cc().InfiniteLocks[static_cast<std::size_t>(k)]);
    EXPECT_FALSE(w.cc().GateHolds(k + 16));
    w.gm->PetStage = gates[k];
    w.Frames(1);
    EXPECT_FALSE(w.cc().InfiniteLocks[static_cast<std::size_t>(k)]);
    EXPECT_TRUE(w.cc().GateHolds(k + 16));
  }
  w.cc().OpenPage2();
  EXPECT_FALSE(w.cc().Page1);
  EXPECT_TRUE(w.cc().Page2);
  w.cc().OpenPage1();
  EXPECT_TRUE(w.cc().Page1);
  EXPECT_FALSE(w.cc().Page2);
}

TEST(ChooseChallenge, FirstStepDetailsText) {
  Window w;
  w.gm->PetStage = 75;
  w.cc().MouseOver(1);
  EXPECT_EQ(
      w.cc().ChallengeText,
      "First Step Challenge (0/5) (can scroll down)\n\nTasks: We need to test you, so as a first step\nreincarnate "
      "and beat stage 90\n\nIn this challenge you will reincarnate and lose your mana cap, spirit cap, generator "
      "bonuses, and reincarnation bonus. (Do not fret for everything but reincarnation bonus will return to you "
      "upon completion). Your saved mana cap will continue to increase at the same rate as before the challenge. "
      "(You can reincarnate in this challenge).\n\nReward:\n250 Mana Refill\n1,000,000 Mana Cap\n200,000 EXP\n5,000 "
      "Soul\n\n1st completion unlocks a new Dungeon\n\n2nd completion unlocks a Loadout in Adventure\n\n3rd "
      "completion makes mana refill from challenge rewards available while in challenges\n\n4th completion unlock "
      "a purchase in the exp shop (misc)\n\nLast completion adds a Minion Lab Pet Point Slot\n\nThis is a pretty "
      "easy task. Don't wait. Let's start\n\nLast Completion Time: ");
  // The text is rebuilt only by a details operation.
  w.ac().FirstStepCompletion = 1;
  w.Frames(1);
  EXPECT_TRUE(Contains(w.cc().ChallengeText, "(0/5)"));
  w.cc().MouseOver(1);
  EXPECT_TRUE(Contains(w.cc().ChallengeText, "(1/5)"));
  EXPECT_TRUE(Contains(w.cc().ChallengeText, "\n500 Mana Refill\n2,000,000 Mana Cap\n400,000 EXP\n6,000 Soul\n"));
}

// With no trophies and no completions: the souls each challenge would pay, and its notice.
TEST(ChooseChallenge, SoulAmountsAndNotices) {
  struct Case {
    int id;
    const char* soul;
    const char* notice;  // a part only that notice has
  } const cases[] = {
      {1, "5,000",
       "will return to you upon completion). Your saved mana cap will continue to increase at the same "
       "rate as before the challenge. (You can reincarnate"},
      {2, "7,500", nullptr},
      {3, "7,500", nullptr},
      {4, "15,000", nullptr},
      {5, "5,000", nullptr},
      {6, "10,000", nullptr},
      {7, "10,000", nullptr},
      {8, "7,500", nullptr},
      {9, "10,000", nullptr},
      {10, "7,500", nullptr},
      {11, "7,500",
       "upon completion). Your saved mana cap will continue to increase at the same rate as before the "
       "challenge.\n\nReward:\n"},
      {12, "7,500", "but reincarnation bonus and town will return"},
      {13, "10,000", "perk v2 and classes bonuses."},
      {14, "10,000", "perk v2 and classes bonuses."},
  };
  Window w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string text = w.cc().DetailsText(c.id);
    EXPECT_TRUE(Contains(text, std::string(" EXP\n") + c.soul + " Soul")) << text;
    if (c.notice != nullptr) {
      EXPECT_TRUE(Contains(text, c.notice)) << text;
    }
  }
  // A trophy factor of 1.5 in single precision, rounded up.
  w.Get<AchievementBattle>().AchievementTrophy = 5000;
  EXPECT_TRUE(Contains(w.cc().DetailsText(3), " EXP\n11,250 Soul"));
}

// OPM's completions make Inferno and Blade Storm ask for a fifth of their goal in the stronger spell.
TEST(ChooseChallenge, StrongerSpellGoals) {
  Window w;
  struct Case {
    int goal;
    const char* shown;
  } const inferno[] = {{300, "60"}, {10000, "2,000"}, {250000, "50,000"}};
  w.ac().Challenge10Completion = 1;
  w.ac().SecondChallengeGoal = 300;
  EXPECT_TRUE(Contains(w.cc().DetailsText(2), "You need to gain 300 levels in Firewall\n\n"));
  w.ac().Challenge10Completion = 2;
  for (const Case& c : inferno) {
    w.ac().SecondChallengeGoal = c.goal;
    EXPECT_TRUE(Contains(w.cc().DetailsText(2), std::string("gain ") + c.shown + " levels in Blazing Invocation\n\n"))
        << c.goal;
  }
  w.ac().Challenge5Goal = 1500;
  std::string blade = w.cc().DetailsText(5);
  EXPECT_TRUE(Contains(blade, "Gain 1,500 levels in Animated Blades\n\n"));
  EXPECT_TRUE(Contains(blade, "unlocks Suffocation spell\n\n"));
  w.ac().Challenge10Completion = 3;
  blade = w.cc().DetailsText(5);
  EXPECT_TRUE(Contains(blade, "Gain 300 levels in Blade Fury\n\n"));
  EXPECT_TRUE(Contains(blade, "unlocks Suffocation & Paralysis spells\n\n"));
  EXPECT_TRUE(Contains(blade, "party slot in the Slimes Adventure</b>\n\n"));
}

// Inferno's count is a double, shown rounded with halves to even.
TEST(ChooseChallenge, InfernoCountRoundsHalvesToEven) {
  Window w;
  const struct {
    double count;
    const char* shown;
  } cases[] = {{1, "(1/3)"}, {1.5, "(2/3)"}, {2.5, "(2/3)"}, {0.4, "(0/3)"}};
  for (const auto& c : cases) {
    w.ac().SecondChallengeCompletion = c.count;
    EXPECT_TRUE(Contains(w.cc().DetailsText(2), std::string("Inferno Challenge ") + c.shown)) << c.count;
  }
}

TEST(ChooseChallenge, InfiniteDetailsTexts) {
  Window w;
  w.ac().IFChallenge2Completion = 1;
  EXPECT_EQ(w.cc().DetailsText(16),
            "The Hangover (1/?\?)\n\nTasks: So... you ended up at the bar drinking the whole night again? this is the "
            "main reason why you're poor! Your income is drastically reduced day by day, get yourself a House level "
            "502\n\nIn this challenge you will reincarnate and see your Gold earning ^ (0.99 ^ completion), which over "
            "time make you really poor.\n\nReward:\nGold * (1.100 ^ completion)\n\nCurrent Bonus:\n10%\n\nHow poor can "
            "i be?");
  // The first one has a single line break before its bonus.
  EXPECT_TRUE(Contains(w.cc().DetailsText(15), "Offense & Defense * (1.100 ^ completion)\nCurrent Bonus:\n0%\n\n"));
  EXPECT_TRUE(Contains(w.cc().DetailsText(15), "i need to beat stage 620\n\n"));
  // The trophy shop's steps raise the factor; the goals grow with the count.
  w.Get<TrophyMain>().IFChallenge15Bonus = 2;
  w.Get<TrophyMain>().IFChallenge35Bonus = 1;
  w.ac().IFChallenge6Completion = 3;
  const std::string army = w.cc().DetailsText(20);
  EXPECT_TRUE(Contains(army, "i need to beat Wave  2,530 (while in this challenge")) << army;
  EXPECT_TRUE(Contains(army, "Demonic Essence * (1.165 ^ completion)")) << army;
  EXPECT_TRUE(Contains(army, "Army General (3/?\?)"));
  EXPECT_TRUE(Contains(w.cc().DetailsText(18), "keep creating at least 1e150 Essence\n\n") ||
              Contains(w.cc().DetailsText(18), "keep creating at least 1.000e150 Essence\n\n"))
      << w.cc().DetailsText(18);
}

// On the screen: a tile shows its details when the pointer enters it; clicking it opens the confirmation;
// its start button enters the challenge; the quit button and its confirmation end it.
TEST(ChooseChallenge, PickEnterAndQuitOnTheScreen) {
  Window w(true);
  w.gm->PetStage = 100;
  w.gm->MaxStage = 100;
  w.Frames(1);
  auto& details = w.Element<ui::Label>("ChallengeText");
  auto& dialog = w.Element<ui::Panel>("ChallengeDialogPanel");
  auto& quit = w.Element<ui::Button>("ChallengeQuitButton");
  EXPECT_TRUE(w.Element<ui::Label>("ChallengeFSReady").active);
  EXPECT_FALSE(w.Element<ui::Label>("ChallengeFSNotReady").active);
  EXPECT_TRUE(w.Element<ui::Label>("ChallengeHCENotReady").active);
  EXPECT_FALSE(quit.active);
  w.Click("ChallengeFirstStep");
  EXPECT_TRUE(Contains(details.Text(), "First Step Challenge (0/5)")) << details.Text();
  EXPECT_TRUE(dialog.active);
  EXPECT_EQ(w.Element<ui::Label>("ChallengeName").Text(), "First Step Challenge");
  w.Click("ChallengeCancel");
  EXPECT_FALSE(dialog.active);
  w.Click("ChallengeStartButton");  // the details shown last
  EXPECT_TRUE(dialog.active);
  w.Click("ChallengeConfirm");
  EXPECT_FALSE(dialog.active);
  EXPECT_EQ(w.ac().CurrentChallenge, 1);
  EXPECT_EQ(w.gm->MaxStage, 0);  // the entry reincarnated
  w.Frames(31);
  EXPECT_TRUE(quit.active);
  EXPECT_TRUE(Contains(w.Element<ui::Label>("ChallengeCurrent").Text(), "Current Challenge:\nFirst Step"))
      << w.Element<ui::Label>("ChallengeCurrent").Text();
  w.Click("ChallengeQuitButton");
  EXPECT_TRUE(w.Element<ui::Panel>("ChallengeQuitDialog").active);
  w.Click("ChallengeQuitCancel");
  EXPECT_FALSE(w.Element<ui::Panel>("ChallengeQuitDialog").active);
  EXPECT_EQ(w.ac().CurrentChallenge, 1);
  w.Click("ChallengeQuitButton");
  w.Click("ChallengeQuitConfirm");
  EXPECT_EQ(w.ac().CurrentChallenge, 0);
  EXPECT_FALSE(w.Element<ui::Panel>("ChallengeQuitDialog").active);
  w.Frames(1);
  EXPECT_FALSE(quit.active);
  // Entered again and played to its goal: the reward box shows, the time is kept and the details move on.
  w.Click("ChallengeFirstStep");
  w.Click("ChallengeConfirm");
  ASSERT_EQ(w.ac().CurrentChallenge, 1);
  w.Frames(62);  // two seconds of the challenge clock
  w.gm->MaxStage = 90;
  w.Frames(1);
  EXPECT_EQ(w.ac().CurrentChallenge, 0);
  EXPECT_EQ(w.ac().FirstStepCompletion, 1);
  EXPECT_TRUE(w.Element<ui::Panel>("ChallengeBox").active);
  EXPECT_EQ(w.Element<ui::Label>("ChallengeRewardText").Text(), w.ac().ChallengeRewardText);
  EXPECT_FALSE(w.ac().ChallengeRewardText.empty());
  EXPECT_EQ(w.cc().FirstStepTime, "00:02");
  EXPECT_TRUE(Contains(details.Text(), "First Step Challenge (1/5)")) << details.Text();
  EXPECT_TRUE(details.Text().ends_with("Last Completion Time: 00:02")) << details.Text();
  w.Click("ChallengeBoxClose");
  EXPECT_FALSE(w.Element<ui::Panel>("ChallengeBox").active);
  // The retry switch shows once its perk is bought.
  auto& retry = w.Element<ui::Button>("ChallengeRetryButton");
  EXPECT_FALSE(retry.active);
  w.Get<SoulShop>().SoulIFChallengeRetry = 1;
  w.Frames(1);
  ASSERT_TRUE(retry.active);
  w.Click("ChallengeRetryButton");
  w.Frames(1);
  EXPECT_EQ(w.ac().IFRetryOnOff, 1);
  EXPECT_EQ(retry.Caption().Text(), "Auto Retry: On");

  // The second page: its tiles show after its button; their locks follow the stage.
  w.Click("ChallengePage2Button");
  EXPECT_TRUE(w.Element<ui::Element>("ChallengePage2").active);
  EXPECT_FALSE(w.Element<ui::Element>("ChallengePage1").active);
  EXPECT_TRUE(w.Element<ui::Label>("ChallengeArmyGeneralLock").active);
  EXPECT_TRUE(w.Element<ui::Label>("ChallengePage2Lock").active);
}

}  // namespace
}  // namespace vork
