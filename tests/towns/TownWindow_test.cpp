// The town window and the auto town: the overview and the building panels' texts, the lock texts and covers,
// the help box, the Build button and the prices only while the tab shows; the auto town's pass in its fixed
// order on the fake clock, its toggles and covers; and the tab used with the pointer on the headless screen.
#include <gtest/gtest.h>

#include "TownScene.h"
#include "prestige/ChallengeCatalogue.h"
#include "towns/TownTexts.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::TownScene;

TEST(TownWindow, TheOverviewListsThePairsTheBestStageHasOpened) {
  TownScene s;
  s.Town(TownId::House).Level() = 3;
  s.Town(TownId::Sanctuary).Level() = 2;
  s.gm->MaxStage = 24;
  s.mct->ClickTownLevel();
  EXPECT_EQ(s.mct->CurrentTown, MobileClickTown::kOverview);
  EXPECT_EQ(s.mct->Display.title, "Buildings Level");
  EXPECT_EQ(s.mct->Display.names,
            "House\nCottage\nSchool\nTemple\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\nLocked\n"
            "Locked");
  EXPECT_EQ(s.mct->Display.levels, "3\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0");
  s.gm->MaxStage = 25;
  s.mct->ClickTownLevel();
  EXPECT_EQ(s.mct->Display.names.rfind("House\nCottage\nSchool\nTemple\nSanctuary\nBrothel\nLocked", 0), 0u);
  EXPECT_EQ(s.mct->Display.levels.rfind("3\n0\n0\n0\n2\n0\n0", 0), 0u);
}

// A building's cover, its unlock text, the overview and its own upgrade all open at its row's stage.
TEST(TownWindow, EveryLockOfABuildingOpensAtItsRowsStage) {
  for (const TownInfo& info : TownTable()) {
    if (info.unlockStage <= 0) continue;
    SCOPED_TRACE(std::string(info.name));
    const auto lock = static_cast<std::size_t>(static_cast<int>(info.id) - kAlwaysOpenTowns);
    for (const double stage : {info.unlockStage - 1, info.unlockStage}) {
      TownScene s;
      s.gm->MaxStage = stage;
      const bool open = stage >= info.unlockStage;
      EXPECT_EQ(s.Town(info.id).Unlocked(), open) << stage;
      s.mct->TownLockUI();
      EXPECT_EQ(s.mct->Display.locks[lock], !open) << stage;
      EXPECT_EQ(s.mct->Display.lockTexts[lock], TownTexts::LockedText(info.unlockStage));
      s.mct->ClickTownLevel();
      EXPECT_EQ(s.mct->Display.names.find(std::string(info.name)) != std::string::npos, open) << stage;
    }
  }
}

TEST(TownWindow, BuildingPanelsShowLevelBonusCapAndPriceOrTheirUnlockText) {
  TownScene s;
  s.gm->MaxStage = 24;
  s.mct->ClickSanctuary();
  EXPECT_EQ(s.mct->CurrentTown, 0);
  EXPECT_EQ(s.mct->Display.description, "Beat Stage 25 to unlock");
  EXPECT_FALSE(s.mct->Display.buildShown);

  s.Town(TownId::Temple).Level() = 12;
  s.mct->ClickTemple();
  EXPECT_EQ(s.mct->CurrentTown, 5);
  EXPECT_TRUE(s.mct->Display.buildShown);
  EXPECT_EQ(s.mct->Display.description,
            "<size=28>Temple</size>\n\nDecrease Enemy Stats by 1% per level\n\nCurrent Level\n12 (Max 95)\n\n"
            "Current Bonus\n-12%\n\nGold Cost\n5,000");

  s.Town(TownId::Cottage).Level() = 35;
  s.mct->ClickCottage();
  EXPECT_NE(s.mct->Display.description.find("(Max 35)\n\nCurrent Multiplier\n0.5882\n"), std::string::npos);

  // The House's shown bonus is the level times today's step, whatever the stored bonus holds.
  s.ac->Challenge12Completion = 1;
  s.Town(TownId::House).Level() = 4;
  s.mct->ClickHouse();
  EXPECT_NE(s.mct->Display.description.find("by 4% per level\n\nCurrent Level\n4\n\nCurrent Bonus\n16%"),
            std::string::npos)
      << s.mct->Display.description;
  s.mct->ClickGold();
  EXPECT_EQ(s.mct->CurrentTown, 0);
  EXPECT_EQ(s.mct->Display.description,
            "It's The Wizard's Gold ... NOT YOURS!!! But it's so shiny ... MY preciousssss");
}

TEST(TownWindow, TheHelpButtonShowsAndHidesTheSameText) {
  TownScene s;
  Tooltip& tip = s.Get<Tooltip>();
  s.mct->ClickTownInfo();
  EXPECT_TRUE(tip.Display.InfoBox);
  const std::string text = tip.Display.InfoText;
  EXPECT_EQ(text.rfind("Use your Gold to construct Buildings", 0), 0u);
  s.mct->ClickTownInfo();
  EXPECT_FALSE(tip.Display.InfoBox);
  EXPECT_EQ(tip.Display.InfoText, text);
}

TEST(TownWindow, PricesAndThePanelFollowOnlyWhileTheTabShows) {
  TownScene s;
  s.mct->DisplayTownCost();
  EXPECT_TRUE(s.mct->Display.prices[0].empty());
  s.gm->MaxStage = 60;
  s.Get<Tutorial>().TutorialCount = 100;
  s.Get<OpenCloseFeature>().TownOpening();
  EXPECT_EQ(s.mct->Display.prices[0], "100");
  EXPECT_EQ(s.mct->Display.prices[13], "1.000e9");
  EXPECT_EQ(s.mct->CurrentTown, MobileClickTown::kOverview);
  // The covers of the pairs at 25 and 50 are lifted, the rest still shown.
  EXPECT_FALSE(s.mct->Display.locks[0] || s.mct->Display.locks[3]);
  EXPECT_TRUE(s.mct->Display.locks[4] && s.mct->Display.locks[9]);

  s.mct->ClickHouse();
  s.Gold(150);
  s.mct->ClickBuild();
  EXPECT_EQ(s.Town(TownId::House).Level(), 1.0);
  EXPECT_EQ(s.mct->Display.prices[0], "150");
  s.Frames(1);  // the open panel follows the level
  EXPECT_NE(s.mct->Display.description.find("Current Level\n1\n"), std::string::npos);
  EXPECT_EQ(s.mct->Display.gold, "50");
}

TEST(AutoTown, APassServesTheSwitchedOnBuildingsInTheTablesOrderFromTheSameGold) {
  TownScene s;
  s.ss->SoulAutoTown = 1;
  s.ss->SoulAutoTownQty = 10;
  s.gm->MaxStage = 10;
  s.at->HouseAuto();
  s.at->SchoolAuto();
  s.at->SanctuaryAuto();  // below stage 25: no call at all
  // Three House levels cost 100 + 150 + 225; the School's 2,500 is then out of reach.
  s.Gold(475);
  s.Frames(31);  // the first pass one second after start
  EXPECT_EQ(s.Town(TownId::House).Level(), 3.0);
  EXPECT_EQ(s.Town(TownId::School).Level(), 0.0);
  EXPECT_TRUE(s.gm->GoldCurrentBD.IsZero());
  // Too little for the House's next level, enough for the School's: the School gets its levels.
  s.Town(TownId::House).Cost() = BigValue(5000);
  s.Gold(2600);
  s.Frames(30);
  EXPECT_EQ(s.Town(TownId::House).Level(), 3.0);
  EXPECT_EQ(s.Town(TownId::School).Level(), 1.0);
  EXPECT_EQ(s.Town(TownId::Sanctuary).Level(), 0.0);
  // With the automation not owned nothing happens.
  s.ss->SoulAutoTown = 2;
  s.Gold(1e9);
  s.Frames(60);
  EXPECT_EQ(s.Town(TownId::House).Level(), 3.0);
}

TEST(AutoTown, AtQuantityTenEachBuildingGetsAtMostTenLevelsAPassUpToItsCap) {
  TownScene s;
  s.ss->SoulAutoTown = 1;
  s.ss->SoulAutoTownQty = 10;
  s.at->CottageAuto();
  s.at->HouseAuto();
  s.Town(TownId::Cottage).Level() = 30;
  s.Gold(1e300);
  s.Frames(31);
  EXPECT_EQ(s.Town(TownId::House).Level(), 10.0);
  EXPECT_EQ(s.Town(TownId::Cottage).Level(), 35.0);
  s.Frames(30);
  EXPECT_EQ(s.Town(TownId::House).Level(), 20.0);
  EXPECT_EQ(s.Town(TownId::Cottage).Level(), 35.0);
}

TEST(AutoTown, ANewGameOwnsItAtOneLevelABuildingAPass) {
  TownScene s;
  s.at->HouseAuto();
  s.Gold(1e9);
  s.Frames(31);
  EXPECT_EQ(s.Town(TownId::House).Level(), 1.0);
  s.Frames(30);
  EXPECT_EQ(s.Town(TownId::House).Level(), 2.0);
}

TEST(AutoTown, TogglesFlipOnlyZeroAndOneAndTheCoversFollow) {
  TownScene s;
  EXPECT_TRUE(s.at->OnOffBoxShown[0]);
  s.at->HouseAuto();
  EXPECT_EQ(s.at->HouseOnOff, 1);
  EXPECT_FALSE(s.at->OnOffBoxShown[0]);
  s.at->HouseAuto();
  EXPECT_EQ(s.at->HouseOnOff, 0);
  EXPECT_TRUE(s.at->OnOffBoxShown[0]);
  s.at->FarmOnOff = 3;  // a save's odd value stays, and so does its cover
  s.at->FarmAuto();
  EXPECT_EQ(s.at->FarmOnOff, 3);
  // After a load the covers follow the toggles within a second.
  s.at->BarnOnOff = 1;
  s.Frames(31);
  EXPECT_FALSE(s.at->OnOffBoxShown[static_cast<std::size_t>(TownId::Barn)]);
}

TEST(TownTab, TheTownWorksWithThePointer) {
  TownScene s(true);
  s.gm->MaxStage = 30;
  s.Gold(20000);
  s.Click("TownFeatureButton");
  ASSERT_TRUE(s.Get<OpenCloseFeature>().Shown(TabObject::TownFeature));
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>("TownHouseCostText").Text(), "100");
  EXPECT_FALSE(s.canvas.Find("TownLock1")->active);  // stage 30: Sanctuary and Brothel open
  EXPECT_TRUE(s.canvas.Find("TownLock3")->active);
  // A locked building's cover says its stage where its price would be; an open one shows its price.
  EXPECT_TRUE(s.canvas.Find("TownSanctuaryCostText")->active);
  EXPECT_FALSE(s.canvas.Find("TownDemonsPensCostText")->active);
  EXPECT_FALSE(s.canvas.Find("TownDemonsPensCostCaption")->active);
  EXPECT_EQ(s.Element<ui::Label>("TownTitleText").Text(), "Buildings Level");

  s.Click("TownSanctuaryButton");
  s.Frames(1);
  ASSERT_TRUE(s.canvas.Find("TownBuildButton")->ActiveInHierarchy());
  s.Click("TownBuildButton");
  s.Frames(1);
  EXPECT_EQ(s.Town(TownId::Sanctuary).Level(), 1.0);
  EXPECT_EQ(s.Element<ui::Label>("TownSanctuaryCostText").Text(), "45,000");
  EXPECT_NE(s.Element<ui::Label>("TownDescriptionText").Text().find("Current Level\n1 (Max 25)"), std::string::npos);
  EXPECT_EQ(s.Element<ui::Label>("TownCurrentGoldText").Text(), "5,000");

  s.Click("TownHouseAuto");
  s.Frames(1);
  EXPECT_EQ(s.at->HouseOnOff, 1);
  EXPECT_FALSE(s.canvas.Find("TownHouseOnOffBox")->active);

  // Still locked at stage 30: its tooltip says what opens it, and a click shows that text in place of the
  // panel, without the Build button.
  const auto& quarters = s.Element<ui::Button>("TownDemonsQuartersButton");
  EXPECT_TRUE(quarters.IsInteractable());
  EXPECT_EQ(quarters.Tooltip(), "Beat Stage 50 to unlock");
  EXPECT_EQ(s.Element<ui::Button>("TownSanctuaryButton").Tooltip(), "Show the Sanctuary's panel");
  s.Click("TownDemonsQuartersButton");
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>("TownDescriptionText").Text(), "Beat Stage 50 to unlock");
  EXPECT_FALSE(s.canvas.Find("TownBuildButton")->active);
  // The name whose text the panel shows is drawn as the choice in use, the one before it no longer.
  EXPECT_TRUE(quarters.selected);
  EXPECT_FALSE(s.Element<ui::Button>("TownSanctuaryButton").selected);
  s.Click("TownDemonsPensButton");
  s.Frames(1);
  EXPECT_TRUE(s.Element<ui::Button>("TownDemonsPensButton").selected);
  EXPECT_FALSE(quarters.selected);
  s.Click("TownInfoButton");
  s.Frames(1);
  EXPECT_TRUE(s.canvas.Find("InfoBox")->ActiveInHierarchy());
}

}  // namespace
}  // namespace vork
