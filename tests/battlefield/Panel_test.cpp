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
  EXPECT_EQ(Text(BattlefieldPanel::PriceName(0)), "Attack\n\nCost\n10");
  EXPECT_TRUE(s.Element<ui::Panel>("BattlefieldUnit2Lock").active);

  s.Get<BattlefieldUpgrade>().Unit1AtkUpgradeLevel = 1;
  s.Get<BattlefieldUpgrade>().UpgradePriceStates();
  s.bfm->BattlefieldCurrentHPBD = BigValue(125000);
  s.bfa->BattlefieldUnitBoughtCurrent = 500;
  s.Frames(30);
  EXPECT_EQ(Text(BattlefieldPanel::PriceName(0)), "Attack\n\nCost\n12");
  EXPECT_EQ(Text(BattlefieldPanel::CardName(1)), "Qty\n3\n\nAtk\n11\n\nCoD\n35.00%\n\nPrice\n4");
  EXPECT_EQ(Text("BattlefieldHPText"), "50.00%");
  EXPECT_FALSE(s.Element<ui::Panel>("BattlefieldUnit2Lock").active);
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
