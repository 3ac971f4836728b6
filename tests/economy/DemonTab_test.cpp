// The demons tab driven by the pointer on the headless game screen: the boosts' buttons and their rows,
// the automatic assignment's switch, the reclaim, meditation and the reproduction stages with their locks.
#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork {
namespace {

using test::EconomyScene;

struct DemonTab : EconomyScene {
  DemonTab() : EconomyScene(true) {
    gm->TotalSlaves = gm->CurrentSlaves = 100;
    screen->OpenTab("DemonFeature");
    Frames(1);
  }
  std::string Text(std::string_view label) { return Element<ui::Label>(label).Text(); }
};

TEST(DemonTab, TheBoostButtonsMoveTheAmountAndTheRowsShowIt) {
  DemonTab t;
  t.Click("DemonMana10Button");  // a tenth of the 1,000,000 cap: more than there are demons
  t.Frames(1);                   // the add buttons are drawn enabled once the amount moves demons
  t.Click("BoostRefillAddButton");
  t.Frames(1);
  EXPECT_EQ(t.Get<BoostMana>().BoostManaRefillCurrentSlaves, 100);
  EXPECT_EQ(t.Text("RefillSlavesText"), "100");
  EXPECT_EQ(t.Text("BoostRefillOutputText"), "+200 and +10.00% mana refill");
  EXPECT_EQ(t.Text("Slaves"), "0 / 100");

  ASSERT_TRUE(t.Type("DemonManaField", "30"));
  t.canvas.Focus(nullptr);
  t.Frames(1);
  t.Click("BoostRefillLowerButton");
  t.Frames(1);
  t.Click("BoostGoldAddButton");
  t.Frames(1);
  t.Click("BoostAllAddButton");  // drawn disabled by now: no demon left to add
  t.Frames(2);                   // meditation shows the demons it counted the frame before
  EXPECT_EQ(t.Text("RefillSlavesText"), "70");
  EXPECT_EQ(t.Text("GoldSlavesText"), "30");
  EXPECT_EQ(t.Text("AllSlavesText"), "0");  // nothing left to add
  EXPECT_EQ(t.Text("BoostGoldOutputText"), "+1.50% gold");
  EXPECT_EQ(t.Text("ManaSlavesText"), "70");  // meditating: the mana boosts' demons
  EXPECT_EQ(t.Text("IncomeSlavesText"), "30");

  t.Click("ReclaimSlavesButton");
  t.Frames(1);
  EXPECT_EQ(t.Text("RefillSlavesText"), "0");
  EXPECT_EQ(t.Text("GoldSlavesText"), "0");
  EXPECT_EQ(t.gm->CurrentSlaves, 100);
}

TEST(DemonTab, TheAutomaticAssignmentSwitchActsOnlyOnceOwned) {
  DemonTab t;
  auto& gold = t.Element<ui::Button>("BoostGoldAutoButton");
  EXPECT_FALSE(gold.interactable);
  t.Get<SoulShop>().SoulAutoSlaves = 2;  // owned, off
  t.Frames(1);
  ASSERT_TRUE(gold.interactable);
  t.Click("BoostGoldAutoButton");
  t.Frames(1);
  EXPECT_EQ(t.gm->AutoSlavesSelect, 5);
  EXPECT_TRUE(gold.selected);
  t.Click("BoostGoldAutoButton");  // again: cleared and switched off
  t.Frames(1);
  EXPECT_EQ(t.gm->AutoSlavesSelect, 0);
  EXPECT_EQ(t.Get<SoulShop>().SoulAutoSlaves, 2);
  EXPECT_FALSE(gold.selected);
}

TEST(DemonTab, TheReproductionStagesOpenWithTheBestStagesAndFillTheirBars) {
  DemonTab t;

  EXPECT_TRUE(t.Element<ui::Panel>("DemonsReprodV1Lock").active);
  EXPECT_TRUE(t.Element<ui::Panel>("DemonsReprodV2Lock").active);
  t.Click("ReproductionAddButton");  // under the lock: nothing
  EXPECT_EQ(t.Get<Reproduction>().ReproductionCurrentSlaves, 0);

  t.gm->MaxStageLife = 50;
  t.screen->OpenTab("SpellFeature");
  t.Frames(1);
  t.screen->OpenTab("DemonFeature");  // opening the tab refreshes the locks
  t.Frames(1);
  EXPECT_FALSE(t.Element<ui::Panel>("DemonsReprodV1Lock").active);
  EXPECT_TRUE(t.Element<ui::Panel>("DemonsReprodV2Lock").active);
  ASSERT_TRUE(t.Type("DemonManaField", "3"));
  t.canvas.Focus(nullptr);
  t.Click("ReproductionAddButton");
  t.Click("ReproductionAddButton");  // the second stops at the capacity
  t.Frames(30);
  EXPECT_EQ(t.Text("SlavesCurrent"), "5 / 5");
  EXPECT_GT(t.Element<ui::Slider>("SlavesReproductionSlider").Value(), 0);
  t.Click("ReproductionLowerButton");
  t.Frames(1);
  EXPECT_EQ(t.Text("SlavesCurrent"), "2 / 5");
}

TEST(DemonTab, MeditationShowsLevelsAndProgress) {
  DemonTab t;
  t.Get<Meditation>().StatsCurrentExpBD = BigValue(1500);  // a level and half the next... at most
  t.Frames(2);
  EXPECT_EQ(t.Text("StatsLevelText"), "1");
  EXPECT_GT(t.Element<ui::Slider>("MeditationStats").Value(), 0);
}

}  // namespace
}  // namespace vork
