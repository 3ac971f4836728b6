// The detail-panel frame: the two time-to-cap texts and their 0.1 s accumulator, and the per-frame refresh
// of the open tab's selected page.
#include <gtest/gtest.h>

#include <limits>

#include "PanelScene.h"

namespace vork {
namespace {

TEST(TimeToCap, ManaCountsWholeRefillsLessThePartOfThePeriodGone) {
  test::PanelScene s;
  GameManager& gm = *s.gm;
  Tooltip& t = *s.tip;
  gm.ManaLimitBD = BigValue(1000);
  gm.ES->ExpManaLimitBD = BigValue(500);  // the cap includes the experience shop's part
  gm.TotalManaBD = BigValue(1500);
  t.ManaToCap();
  EXPECT_EQ(t.ManaToCapText, "CAPPED");
  gm.TotalManaBD = BigValue(1499);
  gm.ManaPerTickBD = BigValue(1);
  gm.ManaTickTime = 50;
  gm.ManaTickCurrent = 20;
  t.ManaToCap();
  EXPECT_EQ(t.ManaToCapText, "0");  // 0.3 s
  gm.TotalManaBD = BigValue(0);
  gm.ManaPerTickBD = BigValue(3);  // 500 refills of a second
  gm.ManaTickTime = 100;
  gm.ManaTickCurrent = 0;
  t.ManaToCap();
  EXPECT_EQ(t.ManaToCapText, "08:20");
  gm.ManaPerTickBD = BigValue(0);
  t.ManaToCap();
  EXPECT_EQ(t.ManaToCapText, "The never ending story");
}

TEST(TimeToCap, SpiritIsCappedUnlessBelowTheCap) {
  test::PanelScene s;
  GameManager& gm = *s.gm;
  Tooltip& t = *s.tip;
  gm.PowerLimit = 100;
  gm.TotalPower = 100;
  t.PowerToCap();
  EXPECT_EQ(t.PowerToCapText, "CAPPED");
  gm.TotalPower = std::numeric_limits<double>::quiet_NaN();
  t.PowerToCap();
  EXPECT_EQ(t.PowerToCapText, "CAPPED");
  gm.TotalPower = 70;
  gm.PowerPerTick = 0.5;
  gm.PowerTickTime = 200;
  gm.PowerTickCurrent = 50;
  t.PowerToCap();
  EXPECT_EQ(t.PowerToCapText, "01:59");  // 60 ticks of 2 s, half a second of the first gone
}

// On a screen: the texts are built for it.
TEST(TimeToCap, RefreshedAtMostEveryTenthOfASecondOfFrames) {
  test::PanelScene s(true);
  Tooltip& t = *s.tip;
  s.gm->ManaLimitBD = BigValue(10);
  s.gm->TotalManaBD = BigValue(10);
  t.ManaPowerToCap = 0;
  t.ManaToCapText = "stale";
  for (int k = 0; k < 3; ++k) t.Update(0.03f);
  EXPECT_EQ(t.ManaToCapText, "stale");
  t.Update(0.03f);  // 0.12 s: refreshed, and the surplus dropped
  EXPECT_EQ(t.ManaToCapText, "CAPPED");
  EXPECT_EQ(t.ManaPowerToCap, 0);
  t.ManaToCapText = "stale";
  t.Update(0.5f);  // one long frame: one refresh
  EXPECT_EQ(t.ManaToCapText, "CAPPED");
  EXPECT_EQ(t.ManaPowerToCap, 0);
}

TEST(PanelFrame, RerunsOnlyTheOpenTabsSelectedPage) {
  test::PanelScene s;
  Tooltip& t = *s.tip;
  s.Show("SpellFeature");
  t.CurrentSpell = 0;
  t.Display.SpellDescriptionText = "a hint";
  t.CurrentDemons = 7;
  t.Display.DemonsDescriptionText.clear();
  t.Update(0.01f);
  EXPECT_EQ(t.Display.SpellDescriptionText, "a hint");  // selection 0: the text stays
  EXPECT_EQ(t.Display.DemonsDescriptionText, "");       // a closed tab runs nothing

  t.CurrentSpell = 23;
  t.Update(0.01f);
  EXPECT_TRUE(t.Display.SpellDescriptionText.starts_with("Current Mana / Mana Cap\n"));

  s.Show("DemonFeature");
  t.Update(0.01f);
  EXPECT_TRUE(t.Display.DemonsDescriptionText.starts_with("<size=28>Boost All</size>"));

  // The baby-demon bars' time labels are written every frame, whatever the selection.
  s.Show("BabyDemonFeature");
  t.CurrentBaby = 0;
  t.Update(0.01f);
  EXPECT_EQ(t.Display.BabyTimers[0], "Empty");

  // An adventure panel shown hides the tabs after it in the order, whatever their selections.
  s.Show("AdventureFeature");
  t.CurrentDungeon = 1;
  t.Display.DungeonTitleText.clear();
  t.Update(0.01f);
  EXPECT_EQ(t.Display.DungeonTitleText, "");
  s.Show("DungeonFeature");
  t.Update(0.01f);
  EXPECT_EQ(t.Display.DungeonTitleText, "Dungeon Bonuses");
}

TEST(PanelFrame, TheNavigationsCallsReachThePanels) {
  test::PanelScene s;
  Tooltip& t = *s.tip;
  OpenCloseFeature& ocf = s.Get<OpenCloseFeature>();
  // A new game opens the spells tab: its level list is written, then the selections are cleared.
  EXPECT_EQ(t.Display.SpellTitleText, "Spell Level");
  EXPECT_EQ(t.CurrentSpell, 0);
  s.gm->MaxStage = 8;
  ocf.DemonsOpening();
  EXPECT_EQ(t.CurrentDemons, 7);
  t.CurrentBaby = 3;
  t.CurrentGeneratorV1 = 5;
  ocf.ResetDescriptionAll();
  EXPECT_EQ(t.CurrentDemons, 0);
  EXPECT_EQ(t.CurrentBaby, 3);  // not the baby-demon and generator selections
  EXPECT_EQ(t.CurrentGeneratorV1, 5);
}

}  // namespace
}  // namespace vork
