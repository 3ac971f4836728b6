// The pass's frame: the cap, the head, the gate, the closing steps and the report window.
#include <gtest/gtest.h>

#include <string>

#include "OfflineScene.h"
#include "offline/OfflineTexts.h"
#include "platform/BuildInfo.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::test {
namespace {

std::string HeadOf(const char* time) { return offline::texts::Head(time); }

TEST(OfflinePass, ThirtyDaysAreTheMostAndTheHeadShowsTheTimeBeforeTheCap) {
  struct Case {
    double seconds;
    bool capped;
  };
  for (const Case c : {Case{2592000, false}, Case{2592000.5, true}}) {
    SCOPED_TRACE(c.seconds);
    OfflineScene s;
    const double secondBefore = s.gm->Second;
    const std::string& report = s.Pass(c.seconds);
    EXPECT_EQ(s.tsc->LastSeconds, 2592000);
    EXPECT_EQ(s.tsc->Timeoffline, 2592000);
    EXPECT_EQ(s.gm->Second - secondBefore, 2592000);              // every section takes the capped span
    EXPECT_EQ(s.tsc->ManaGained, BigValue(50 / 10.0 * 2592000));  // the rates before the gate: 50 a 10 s tick
    const std::string head = (c.capped ? std::string(offline::texts::kCapLine) : "") + HeadOf("30 Days 0:00:00");
    EXPECT_EQ(report.substr(0, head.size()), head);
  }
}

TEST(OfflinePass, WithoutTheGateOnlyTheHeadIsWrittenAndTheLoadStillEnds) {
  struct Case {
    const char* name;
    double seconds;
    double manaBonus;  // the mana dungeon's percentage: 0 makes no mana at all
    const char* time;
  };
  const Case cases[] = {
      {"one second", 1, 100, "1 seconds"},
      {"no time", 0, 100, "0 seconds"},
      {"no mana made", 86400, 0, "1 Day 0:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineScene s;
    s.gm->DG->ManaBonus = c.manaBonus;
    s.gm->GameVersion = 0;
    SaveManager& saves = s.Get<SaveManager>();
    saves.StartLoad();
    saves.SaveButtonsInteractable = false;
    s.gm->SS->SoulManaTime = 3600;
    const double secondBefore = s.gm->Second;
    EXPECT_EQ(s.Pass(c.seconds), HeadOf(c.time));
    EXPECT_FALSE(s.tsc->LastGatePassed);
    EXPECT_EQ(s.gm->GameVersion, kBuildNumber);
    EXPECT_FALSE(saves.DisableChallenge());
    EXPECT_TRUE(saves.SaveButtonsInteractable);
    EXPECT_TRUE(s.tsc->CloseButtonShown());     // there from the start, whatever the pass ran
    EXPECT_EQ(s.gm->SS->SoulManaTimeBonus, 1);  // the running pot keeps the pass's 1.0
    EXPECT_EQ(s.gm->CR->OfflineCraft, 0);
    EXPECT_EQ(s.gm->Second, secondBefore);
  }
}

TEST(OfflinePass, AClockSetBackIsNoTimeAway) {
  OfflineScene s;
  s.gm->PetStage = 800;  // the darkness clocks run
  s.gm->CM->Line4Timer = 500;
  s.gm->CM->SRow2Timer = 500;
  DarknessMain& dam = *s.gm->DAM;
  dam.BlackHoleTick = 7;
  const double secondBefore = s.gm->Second;
  const std::int32_t exportBefore = s.tsc->ER->SecToNextReward;
  EXPECT_EQ(s.Pass(-7200), HeadOf("0 seconds"));
  EXPECT_EQ(s.tsc->Timeoffline, 0);
  EXPECT_EQ(dam.BlackHoleTick, 7);
  EXPECT_EQ(s.gm->CM->Line4Timer, 499);  // only the one buff check of the pass
  EXPECT_EQ(s.gm->CM->SRow2Timer, 499);
  EXPECT_EQ(s.gm->Second, secondBefore);
  EXPECT_EQ(s.tsc->ER->SecToNextReward, exportBefore);
}

TEST(OfflinePass, PotsWithTwoSecondsLeftRunOnAfterThePassAndTheArenaPotIsNotLowered) {
  OfflineScene s;
  SoulShop& sos = *s.gm->SS;
  sos.SoulManaTime = 1;
  sos.SoulRewardTime = 2;
  sos.SoulArenaTime = 2;
  sos.SoulYogaTimeBonus = 1.72;  // whatever the live factor was, the pass starts it at 1
  s.Pass(86400);
  ASSERT_TRUE(s.tsc->LastGatePassed);
  EXPECT_EQ(sos.SoulManaTimeBonus, 1);
  EXPECT_EQ(sos.SoulRewardTimeBonus, 1.5);
  EXPECT_EQ(sos.SoulArenaTimeBonus, 1.5);
  EXPECT_EQ(sos.SoulYogaTimeBonus, 1);
  EXPECT_EQ(sos.SoulManaTimeBonusb, 1);  // averaged only by the pots' own step, when it counts them
  EXPECT_EQ(s.gm->CR->OfflineCraft, 86400);
}

TEST(OfflinePass, TheClosingStepsCountThePetPointsAndOnOldPlatformsTakeBackTheAllBoostsDemons) {
  OfflineScene s;
  FoodProd& fp = *s.gm->FP;
  MinionLab& ml = *s.tsc->ML;
  fp.CurrentPetPoint = 5;
  ml.AdvExpCurrentFood = 1;
  ml.DropCurrentFood = 2;
  ml.RarityCurrentFood = 3;
  ml.RespawnCurrentFood = 4;
  s.gm->Platform = 0;
  s.gm->BA->BoostAllCurrentSlaves = 7;
  s.gm->CurrentSlaves = 3;
  s.gm->TotalManaBD = BigValue(5000);
  s.gm->CurrentManaBD = BigValue(1000);
  s.Pass(3600);
  EXPECT_EQ(fp.TotalPetPoint, 15);
  EXPECT_EQ(s.gm->CurrentSlaves, 10);
  EXPECT_EQ(s.gm->BA->BoostAllCurrentSlaves, 0);
  EXPECT_EQ(s.gm->CurrentManaBD, s.gm->TotalManaBD);  // every pool reclaimed
}

TEST(OfflinePass, OnlyThisPassesManaRunFeedsOfflineConjuringAndTwoHandOffsAddUp) {
  OfflineScene s;
  s.gm->TT->TutorialCount = 20;
  s.Pass(86400);
  const BigValue first = s.tsc->OfflineManaGenerated;
  ASSERT_GT(first, BigValue(0));
  EXPECT_EQ(s.gm->OFC->ManaOffline, first);
  s.Pass(3600);  // before the conjuring loop took its first step
  const BigValue second = s.tsc->OfflineManaGenerated;
  EXPECT_EQ(s.gm->OFC->ManaOffline, first + second);

  s.gm->DG->ManaBonus = 5;  // 2.5 mana a tick: the gate passes, the mana run does not
  const std::string& report = s.Pass(86400);
  ASSERT_TRUE(s.tsc->LastGatePassed);
  EXPECT_EQ(report.find("Mana Created"), std::string::npos);
  EXPECT_NE(report.find(" Spirit Created.\n"), std::string::npos);
  EXPECT_EQ(s.tsc->OfflineManaGenerated, BigValue(0));
  EXPECT_EQ(s.gm->OFC->ManaOffline, first + second);
}

TEST(OfflinePass, TheReportWindowOpensAfterALoadsPassAndClosesAfterAShortResume) {
  OfflineScene s;
  EXPECT_FALSE(s.tsc->ReportShown());
  s.gm->PetStage = 60;
  s.tsc->OpenOfflineGain();  // no report yet: the window opens all the same, with its close button
  EXPECT_TRUE(s.tsc->ReportShown());
  EXPECT_TRUE(s.tsc->CloseButtonShown());
  s.tsc->CloseOfflineGain();

  s.tsc->ShowReport();  // a load: its pass opens the report it writes
  EXPECT_FALSE(s.tsc->ReportShown());
  s.Pass(3600);
  EXPECT_TRUE(s.tsc->ReportShown());
  EXPECT_TRUE(s.tsc->CloseButtonShown());
  s.tsc->CloseOfflineGain();
  EXPECT_FALSE(s.tsc->ReportShown());

  s.gm->PetStage = 49;
  s.tsc->OpenOfflineGain();
  EXPECT_FALSE(s.tsc->ReportShown());
  s.gm->PetStage = 50;
  s.tsc->OpenOfflineGain();
  EXPECT_TRUE(s.tsc->ReportShown());

  SaveManager& saves = s.Get<SaveManager>();
  saves.SkipShowingOffline = true;
  s.Pass(299);
  EXPECT_FALSE(s.tsc->ReportShown());
  saves.SkipShowingOffline = false;

  s.tsc->ShowReport();  // a load of a save written a moment ago: only the head, nothing to show
  s.Pass(0.5);
  EXPECT_FALSE(s.tsc->ReportShown());
  s.Pass(3600);  // a resume: the load's request is spent
  EXPECT_FALSE(s.tsc->ReportShown());
}

TEST(OfflinePass, TheWindowsButtonsOpenAndCloseTheReportOnTheScreen) {
  OfflineScene s(true);
  s.gm->PetStage = 60;
  s.Frames(1);  // the button's look follows the stage
  // Before any pass the button opens the window, and its close button takes the player out again.
  s.screen->SetSettingsShown(true);
  s.Click("OfflineGainButton");
  ASSERT_TRUE(s.tsc->ReportShown());
  s.Click("OfflineCloseButton");
  EXPECT_FALSE(s.tsc->ReportShown());
  s.Pass(7507);
  auto& window = s.Element<ui::Panel>("OfflineGain");
  EXPECT_FALSE(window.Group().IsOpen());
  EXPECT_TRUE(s.Element<ui::Button>("OfflineCloseButton").active);
  EXPECT_EQ(s.Element<ui::Label>("OfflineText").Text().rfind(HeadOf("2 Hours 05:07"), 0), 0u);
  s.screen->SetSettingsShown(true);
  s.Click("OfflineGainButton");
  EXPECT_TRUE(s.tsc->ReportShown());
  EXPECT_TRUE(window.Group().IsOpen());
  s.Click("OfflineCloseButton");
  EXPECT_FALSE(s.tsc->ReportShown());
  EXPECT_FALSE(window.Group().IsOpen());
}

}  // namespace
}  // namespace vork::test
