// The battlefield tab on the headless screen: the army, the wave, the clocks, the warp and the prices live,
// and the warp button and the reset switches under the pointer.
#include <gtest/gtest.h>

#include "BattlefieldScene.h"
#include "battlefield/BattlefieldPanel.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::test {
namespace {

struct BattlefieldTab : ::testing::Test {
  BattlefieldScene s{true};
  void SetUp() override {
    s.RunClocks();
    s.Get<OpenCloseFeature>().BattlefieldOpening();
  }
  std::string Text(std::string_view name) { return s.Element<ui::Label>(name).Text(); }
};

TEST_F(BattlefieldTab, ShowsTheArmyTheWaveTheClocksAndThePricesAsTheyMove) {
  s.Hire(1, 3, 100);
  s.Frames(60);  // two seconds: the clocks' steps, the fight ticks and the frame's display
  EXPECT_EQ(Text(BattlefieldPanel::CardName(1)), "Qty\n3\n\nAtk\n10\n\nCoD\n35.00%\n\nPrice\n4");
  EXPECT_EQ(Text("BattlefieldHellManaText"), "Hell Mana: 94");
  EXPECT_EQ(Text("BattlefieldWaveText"), "Wave 1");
  EXPECT_EQ(Text("BattlefieldHPText"), "100.00%");
  EXPECT_EQ(Text("BattlefieldCounterText"), "Counter-attack in 598s");
  EXPECT_EQ(Text("BattlefieldUnitResetTime"), "11:59:58");
  EXPECT_EQ(Text("BattlefieldWaveResetTime"), "2 Days 23:59:58");
  EXPECT_EQ(Text("BattlefieldWarpTime"), "0");
  EXPECT_TRUE(s.Element<ui::Panel>("BattlefieldUnit2Lock").active);

  s.Get<BattlefieldUpgrade>().Unit1AtkUpgradeLevel = 1;
  s.Get<BattlefieldUpgrade>().UpgradePriceStates();
  s.bfm->BattlefieldCurrentHPBD = BigValue(125000);
  s.bfa->BattlefieldUnitBoughtCurrent = 500;
  s.Frames(30);
  EXPECT_EQ(Text(BattlefieldPanel::CardName(1)), "Qty\n3\n\nAtk\n11\n\nCoD\n35.00%\n\nPrice\n4");
  EXPECT_EQ(Text("BattlefieldHPText"), "50.00%");
  EXPECT_FALSE(s.Element<ui::Panel>("BattlefieldUnit2Lock").active);
  // The hell mana shop's prices live on its own page.
  s.Click(BattlefieldPanel::PageButtonName(1));
  s.Frames(1);
  EXPECT_EQ(Text(BattlefieldPanel::PriceName(0)), "Attack\n\nCost\n12");
}

// Pages, entries and buy buttons under the pointer, while a Graveyard owned from the start summons between
// the buys.
TEST_F(BattlefieldTab, ThePlayerSwitchesPagesPicksEntriesAndBuysThroughAllFiveButtons) {
  BattlefieldMain& b = *s.bfm;
  BattlefieldBuilding& bb = *s.bfb;
  s.gm->HellMana = 1e12;
  s.gm->HellPower = 1e9;
  s.gm->HellPowerPerTick = 1;
  b.DemonicEssence = 1e9;
  bb.Building1Quantity = 1;
  s.gm->SetManaInputBD(BigValue(2));
  auto shown = [&](std::string_view name) { return s.Element<ui::Element>(name).ActiveInHierarchy(); };
  // A click, then the frame that puts its outcome on the screen.
  auto Press = [&](std::string_view name) {
    s.Click(name);
    s.Frames(1);
  };
  // The Graveyard's cycle wound to its last step, then one completion with the triple roll r: the skeletons
  // it summoned.
  auto Cycle = [&](float r) {
    s.summonRolls.Push(r);
    bb.Building1SummonCurrentTime = bb.Building1SummonTime - 1;
    const double before = b.Unit1Quantity;
    const std::size_t draws = s.summonRolls.Draws();
    s.Frames(4);  // a 0.1 s step at least, and only one completion
    EXPECT_EQ(s.summonRolls.Draws(), draws + 1);
    return b.Unit1Quantity - before;
  };
  s.Frames(15);  // the buildings' clock starts after half a second
  EXPECT_EQ(Cycle(100), 1);

  Press(BattlefieldPanel::EntryName(0, 1));
  EXPECT_EQ(Text("BattlefieldMainTooltipText").rfind("Your armies of skeletons deal", 0), 0u);
  Press("UnitBuyButton");
  EXPECT_EQ(b.Unit1Quantity, 3);
  EXPECT_EQ(Cycle(100), 1);

  Press(BattlefieldPanel::PageButtonName(1));
  EXPECT_TRUE(shown(BattlefieldPanel::PageName(1)));
  EXPECT_FALSE(shown(BattlefieldPanel::PageName(0)));
  EXPECT_EQ(Text("HellManaShopDescription"), "Hell Mana Shop\n\nClick an Upgrade for info");
  EXPECT_FALSE(shown("HellManaBuyButton"));
  Press(BattlefieldPanel::EntryName(1, 8));
  Press("HellManaBuyButton");
  EXPECT_EQ(s.bfu->Unit1SpeedUpgradeLevel, 1);
  EXPECT_EQ(Cycle(0), 3);  // a triple

  Press(BattlefieldPanel::PageButtonName(2));
  Press(BattlefieldPanel::EntryName(2, 27));
  Press("HellManaBuyButton");
  EXPECT_EQ(s.bfu->DemonicUpgradeEssenceLevel, 1);
  EXPECT_EQ(Cycle(100), 1);
  EXPECT_EQ(b.Unit1Quantity, 8);

  // The late pages stay shut behind their covers until the portal and wave 100.
  s.Frames(31);
  EXPECT_TRUE(shown("BuildingButtonLock"));
  Press(BattlefieldPanel::PageButtonName(3));
  EXPECT_TRUE(shown(BattlefieldPanel::PageName(2)));
  s.OpenLatePages();
  s.Frames(31);
  EXPECT_FALSE(shown("HSSButtonLock"));
  Press(BattlefieldPanel::PageButtonName(3));
  EXPECT_TRUE(shown(BattlefieldPanel::PageName(3)));
  EXPECT_TRUE(shown("Building5Lock"));
  Press(BattlefieldPanel::EntryName(3, 44));
  Press("BuildingBuyButton");
  EXPECT_EQ(bb.Building1Quantity, 2);
  EXPECT_EQ(Text("BuildingDescription"), "Your Graveyard summons\n2 Skeletons\nevery\n300.00 seconds");
  EXPECT_EQ(Cycle(100), 2);

  Press(BattlefieldPanel::PageButtonName(4));
  Press(BattlefieldPanel::EntryName(4, 50));
  Press("HellSpiritBuyButton");
  EXPECT_EQ(s.bfhs->Building1SmnSpdLevel, 1);
  s.Frames(1);
  EXPECT_EQ(Text("SmnSpd1Text"), "Smn Speed\n\n2,158");
  EXPECT_NE(Text("HellSpiritShopDescription").find("Current Level: 1 (Max 45)"), std::string::npos);
  EXPECT_EQ(Cycle(0), 6);
  EXPECT_DOUBLE_EQ(bb.Building1SummonTime, 2940);
  EXPECT_EQ(b.Unit1Quantity, 16);
}

// The top row and the wave panel stand over every page, so they move whichever page shows.
TEST_F(BattlefieldTab, TheTopRowAndTheWavePanelMoveOnEveryPage) {
  s.OpenLatePages();
  s.Frames(31);
  for (int p = 0; p < 5; ++p) {
    s.Click(BattlefieldPanel::PageButtonName(p));
    s.Frames(1);
    ASSERT_TRUE(s.Element<ui::Element>(BattlefieldPanel::PageName(p)).ActiveInHierarchy()) << p;
    const std::string counter = Text("BattlefieldCounterText");
    s.gm->HellMana = 100 + p;
    s.gm->HellPower = 200 + p;
    s.bfm->DemonicEssence = 300 + p;
    s.Frames(31);
    EXPECT_EQ(Text("BattlefieldHellManaText"), "Hell Mana: " + std::to_string(100 + p)) << p;
    EXPECT_EQ(Text("BattlefieldHellSpiritText"), "Hell Spirit: " + std::to_string(200 + p)) << p;
    EXPECT_EQ(Text("BattlefieldDemonicEssenceText"), "Demonic Essence: " + std::to_string(300 + p)) << p;
    EXPECT_NE(Text("BattlefieldCounterText"), counter) << p;
  }
}

TEST_F(BattlefieldTab, TheWarpButtonAndTheResetSwitchesWorkWithThePointer) {
  BattlefieldMain& b = *s.bfm;
  b.BattlefieldTimeWarp = 1000;
  s.Frames(1);
  EXPECT_TRUE(s.Element<ui::Label>("BattlefieldTimeWarpOff").active);
  s.Click(BattlefieldPanel::kWarpButton);
  EXPECT_EQ(b.TimeWarpOnOff, 1);
  s.Frames(15);  // half a second: 100 s a 0.2 s step
  EXPECT_FALSE(s.Element<ui::Label>("BattlefieldTimeWarpOff").active);
  EXPECT_LT(b.BattlefieldTimeWarp, 900);
  s.Click(BattlefieldPanel::kWarpButton);
  EXPECT_EQ(b.TimeWarpOnOff, 0);

  EXPECT_FALSE(s.Element<ui::Panel>("BattlefieldResetPanel").active);  // until the soul shop's item
  s.Get<SoulShop>().BattlefieldReset = 1;
  s.Frames(20);
  ASSERT_TRUE(s.Element<ui::Panel>("BattlefieldResetPanel").active);
  s.Click(BattlefieldPanel::kUnitResetSwitch);
  EXPECT_EQ(b.UnitResetOn, 1);
  EXPECT_FALSE(s.Element<ui::Label>("BattlefieldUnitResetOff").active);
  s.Click(BattlefieldPanel::kWaveResetSwitch);
  s.Click(BattlefieldPanel::kWaveResetSwitch);
  EXPECT_EQ(b.WaveResetOn, 0);
  b.Unit1Price = 50;
  b.DailyUnitResetTimer = 0.5;
  s.Frames(40);
  EXPECT_EQ(Text("BattlefieldUnitResetTime"), "READY!!!");
  EXPECT_TRUE(s.Element<ui::Label>("BattlefieldResetReadyMarker").active);
  s.Click(BattlefieldPanel::kUnitResetButton);
  EXPECT_EQ(b.Unit1Price, 1);
  EXPECT_EQ(b.DailyUnitResetTimer, 43200);
}

}  // namespace
}  // namespace vork::test
