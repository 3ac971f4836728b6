// The battlefield window's entry texts, the buy dispatch on the picked entry, and the five pages.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "BattlefieldScene.h"
#include "core/base/StringUtils.h"

namespace vork::test {
namespace {

using Page = BattlefieldMain::Page;
using L = BattlefieldTooltip::Label;

// Each test starts with the clocks run and the battlefield open on its Units page. Picking an
// entry, by its own handler or by number through Pick, writes a text into a label, stores the
// entry's number in BattlefieldMainTooltip and may show a buy button. The click handlers then buy
// by that stored number, so most tests pick first and click afterwards. The five pages opened
// through ou share this single pick. The scene is declared before the two references because they
// are initialised from it.
struct Window : ::testing::Test {
  BattlefieldScene s;
  BattlefieldTooltip& t = *s.bft;
  OpenUpgrade& ou = *s.ou;
  void SetUp() override {
    s.RunClocks();
    s.Get<OpenCloseFeature>().BattlefieldOpening();
  }
  const std::string& Label(L l) { return t.Labels[l]; }
};

// The total is a sum of rising prices: three skeletons from price 1 cost 1 + 2 + 3 = 6.
TEST_F(Window, TroopTextsShowTheDamageAndThePriceOfTheTransferAmount) {
  s.gm->SetManaInputBD(BigValue(3));
  t.MouseOverBattlefieldSkeleton();
  EXPECT_EQ(Label(L::UnitsLabel),
            "Your armies of skeletons deal\n0 damage\nevery\n10.000 seconds\n\nSkeletons DPS: 0\nArmy DPS: 0\n\n"
            "Buying 3 units cost\n6");
  EXPECT_EQ(t.BattlefieldMainTooltip, 1);
  EXPECT_TRUE(t.Buttons[BattlefieldTooltip::UnitBuy]);
  // The text's total is what hiring takes.
  s.gm->HellMana = 6;
  // Exactly 6 Hell Mana is in hand, so ending at 0 with 3 skeletons ties the charge to the text.
  t.ClickBuyUnits();
  EXPECT_EQ(s.bfm->Unit1Quantity, 3);
  EXPECT_EQ(s.gm->HellMana, 0);

  struct Case {
    int troop;
    double price, n, total;
    const char* tail;  // the end of the text
  };
  // The totals fit a price that climbs by 1, 10 and 100 for troops 1, 2 and 3: 20 + 30 + 40 = 90
  // and 100 + 200 = 300. An amount of 0 still gives a text, with a total of 0.
  const Case cases[] = {{1, 1, 3, 6, "Buying 3 units cost\n6"},
                        {2, 20, 3, 90, "Buying 3 units cost\n90"},
                        {1, 7, 0, 0, "Buying 0 units cost\n0"},
                        {3, 100, 2, 300, "Buying 2 units cost\n300"}};
  // These counts open troops 2 and 3. Picking a locked troop would leave the previous text in the
  // label, and the comparison would then read the wrong total.
  s.bfa->BattlefieldUnitBoughtCurrent = 500;
  s.bfm->Unit2Bought = 1000;
  for (const Case& c : cases) {
    s.bfm->Price(c.troop) = c.price;
    s.gm->SetManaInputBD(BigValue(c.n));
    t.Pick(c.troop);
    const std::string& text = Label(L::UnitsLabel);
    // Cutting at the last "Buying" leaves out the damage and DPS part, so only the price lines are
    // compared.
    EXPECT_EQ(text.substr(text.rfind("Buying")), c.tail) << c.troop;
    EXPECT_EQ(BattlefieldTooltip::HireTotal(c.troop, c.price, c.n), c.total) << c.troop;
  }
}

TEST_F(Window, ALockedTroopKeepsThePreviousPickAndALockedUpgradeSelectsNothing) {
  t.MouseOverBattlefieldSkeleton();
  t.MouseOverBattlefieldGoblin();  // fewer than 500 troops hired
  EXPECT_EQ(t.BattlefieldMainTooltip, 1);
  s.gm->SetManaInputBD(BigValue(1));
  s.gm->HellMana = 100;
  // The refused goblin pick left entry 1 in place, so the click hires a skeleton.
  t.ClickBuyUnits();
  EXPECT_EQ(s.bfm->Unit1Quantity, 1);
  EXPECT_EQ(s.bfm->Unit2Quantity, 0);

  ou.OpenUpgradeWindow();
  // An open upgrade is picked first so that the button is already showing when the locked one
  // clears the pick.
  t.Pick(6);
  EXPECT_TRUE(t.Buttons[BattlefieldTooltip::HellManaBuy]);
  t.Pick(9);  // the goblins' attack upgrade
  EXPECT_EQ(Label(L::HellManaShopLabel), "Buy 500 Skeletons to unlock this unit");
  EXPECT_EQ(t.BattlefieldMainTooltip, 0);
  EXPECT_TRUE(t.Buttons[BattlefieldTooltip::HellManaBuy]);  // still shown, and buying nothing
  s.gm->HellMana = 1e9;
  t.ClickUpgradeUnits();
  // The sum covers both the earlier pick and the refused one. 1e9 Hell Mana more than pays for
  // skeleton attack at 10, so it is the cleared pick that stops the purchase.
  EXPECT_EQ(s.bfu->Unit1AtkUpgradeLevel + s.bfu->Unit2AtkUpgradeLevel, 0);
}

TEST_F(Window, TheNamedBuildersPickTheirEntries) {
  // The gates are opened first, because a refused pick would leave an old number or 0 in
  // BattlefieldMainTooltip instead of the builder's own.
  s.OpenLatePages(150);
  s.bfa->BattlefieldUnitBoughtCurrent = 500;
  s.bfm->Unit2Bought = 1000;
  using T = BattlefieldTooltip;
  // Entry numbers run in blocks. Troop upgrades start at 6 with three per troop, so the third
  // troop's CoD is 6 + 2 * 3 + 1 = 13. Demonic upgrades start at 21. Spirit upgrades start at 49
  // with two per building, so the fifth building's speed is 49 + 4 * 2 + 1 = 58.
  const std::pair<void (T::*)(), int> cases[] = {
      {&T::MouseOverUnit1AtkUpgrade, 6},
      {&T::MouseOverUnit3CoDUpgrade, 13},
      {&T::MouseOverUnit5SpeedUpgrade, 20},
      {&T::MouseOverUnitsAtkUpgrade, 21},
      {&T::MouseOverGatheringExpUpgrade, 33},
      {&T::MouseOverTrainingUpgrade, 36},
      {&T::MouseOverHellSpiritUpgradeBuild1Smn, 49},
      {&T::MouseOverHellSpiritUpgradeBuild5SmnSpd, 58},
      {&T::MouseOverHellSpiritUpgradeWaveHP, 59},
      {&T::MouseOverHellSpiritUpgradePlazaPerk, 64},
  };
  for (const auto& [builder, value] : cases) {
    (t.*builder)();
    EXPECT_EQ(t.BattlefieldMainTooltip, value);
  }
}

TEST_F(Window, UpgradeTextsOfBothShops) {
  s.bfu->Unit5AtkUpgradeLevel = 2;
  // The fifth troop's upgrades need a highest wave of 150; without it the pick would write an
  // unlock hint instead of this text.
  s.bfa->BattlefieldHighestWaveCurrent = 150;
  t.Pick(18);
  EXPECT_EQ(Label(L::HellManaShopLabel),
            "Increase fallen angels armies attack by 1,100\n\nCurrent Level: 2\n\n"
            "Current Bonus: 2,200\n\nCost: " +
                StringUtils::ToShortString(s.bfu->Unit5AtkUpgradePrice, 9, 3, s.gm->NumberFormat) + " Hell Mana");
  // At level 0 the divisor is 1 + 0.01 * 0, hence the multiplier of 1.0000.
  t.Pick(7);
  EXPECT_EQ(Label(L::HellManaShopLabel),
            "Decrease skeletons armies chance to die by (CoD / (1 + 0.01 * level))\n\nCurrent Level: 0\n\nCurrent "
            "Multiplier: 1.0000\n\nCost: 20 Hell Mana");
  // Three levels at 2 each make the current bonus of 6. The text goes to the Demonic shop's label
  // although the Units page is the one open.
  s.bfu->DemonicUpgradeGatheringExpLevel = 3;
  t.Pick(33);
  EXPECT_EQ(Label(L::DemonicShopLabel),
            "Increase Gathering base exp by 2\n\nCurrent Level: 3\n\nCurrent Bonus: 6\n\nCost: 50 Demonic Essence");
  t.Pick(25);
  EXPECT_EQ(Label(L::DemonicShopLabel),
            "Decrease Wave HP by (HP / (1 + 0.02 * level))\n\nCurrent Level: 0\n\n"
            "Current Multiplier: 1.0000\n\nCost: 15 Demonic Essence");
  EXPECT_EQ(t.BattlefieldMainTooltip, 25);
}

TEST_F(Window, WaveAndCounterTexts) {
  s.bfm->DEReward = "7";
  t.MouseOverWaveHP();
  EXPECT_EQ(Label(L::UnitsLabel), "Currently fighting wave 1\n\nCurrent HP: 250,000\n\nReward: 7 Demonic Essence");
  // A negative HP is shown as 0. The wave shown is BattlefieldLevel + 1, so level 1000 reads as
  // wave 1001, without a thousands separator.
  s.bfm->BattlefieldCurrentHPBD = BigValue(-5);
  s.bfm->BattlefieldLevel = 1000;
  t.MouseOverWaveHP();
  EXPECT_EQ(Label(L::UnitsLabel), "Currently fighting wave 1001\n\nCurrent HP: 0\n\nReward: 7 Demonic Essence");
  EXPECT_FALSE(t.Buttons[BattlefieldTooltip::UnitBuy]);

  const std::string kill = "When the timer reaches 0, wave counterattacks by having a chance to kill ";
  struct Case {
    double level;
    std::string text;
  };
  // The count of units at risk is the wave number, level + 1. The extra kills start at wave 50 and
  // grow by one every five waves: waves 50 to 54 give 1, wave 55 gives 2, and wave 2000 gives 1950
  // / 5 + 1 = 391. Levels 48 and 49 sit on either side of the change of text.
  const Case cases[] = {
      {48, kill + "49 units\n\nFrom wave 25 they start to counter faster and from wave 50 they start to break your "
                  "defense, killing extra units with 100% chance."},
      {49, kill + "50 units\n\nWave counterattack also breaks your defense killing 1 units"},
      {53, kill + "54 units\n\nWave counterattack also breaks your defense killing 1 units"},
      {54, kill + "55 units\n\nWave counterattack also breaks your defense killing 2 units"},
      {1999, kill + "2000 units\n\nWave counterattack also breaks your defense killing 391 units"},
  };
  for (const Case& c : cases) {
    s.bfm->BattlefieldLevel = c.level;
    t.MouseOverCounterTimer();
    EXPECT_EQ(Label(L::UnitsLabel), c.text) << c.level;
    EXPECT_EQ(t.BattlefieldMainTooltip, 40);
  }
}

TEST_F(Window, RulePWritesTheOpenPagesLabelOrNothing) {
  ou.OpenUpgradeWindow();
  // The warp text has no label of its own: it lands in the label of the page that is open, here
  // the Hell Mana shop.
  t.MouseOverTimerWarp();
  EXPECT_EQ(Label(L::HellManaShopLabel),
            "Click to activate the time warp\n\nWhen activated, the battlefield will run at 5x speed");
  ou.OpenDemonicShop();
  t.Pick(21);
  t.MouseOverWaveHP();  // no matching page: nothing at all
  EXPECT_EQ(t.BattlefieldMainTooltip, 21);
  // The Demonic shop uses the same button flag as the Hell Mana shop.
  EXPECT_TRUE(t.Buttons[BattlefieldTooltip::HellManaBuy]);
  s.bfm->DemonicEssence = 10;
  t.ClickBuyDemonicShop();
  // The purchase shows that entry 21 survived the ignored wave text.
  EXPECT_EQ(s.bfu->DemonicUpgradeUnitsAtkLevel, 1);
}

TEST_F(Window, BuildingAndSpiritShopTexts) {
  s.OpenLatePages();
  ou.OpenBuilding();
  s.bfb->Building1Quantity = 1;
  s.Get<TrophyMain>().BFSMN5Bonus = 2;  // the multiplier rounds to 3
  // The tick works the trophy bonus into the summon multiplier, so it has to run before the text
  // is read.
  s.bfb->BuildingTick();
  t.MouseOverBuilding1();
  EXPECT_EQ(Label(L::BuildingLabel), "Your Graveyard summons\n3 Skeleton\nevery\n300.00 seconds");
  // No tick is needed after a change of quantity: 2 buildings at 3 each read 6. The plural follows
  // the number of buildings, since one building summoning 3 still reads "Skeleton".
  s.bfb->Building1Quantity = 2;
  t.MouseOverBuilding1();
  EXPECT_EQ(Label(L::BuildingLabel), "Your Graveyard summons\n6 Skeletons\nevery\n300.00 seconds");
  s.bfb->Building3Quantity = 2;
  t.MouseOverBuilding3();
  EXPECT_EQ(Label(L::BuildingLabel), "Your Whip House summons\n6 Succubus\nevery\n900.00 seconds");
  EXPECT_EQ(t.BattlefieldMainTooltip, 46);
  t.MouseOverBuilding5();  // before wave 150: nothing changes
  EXPECT_EQ(t.BattlefieldMainTooltip, 46);

  ou.OpenHellSpiritWindow();
  s.bfhs->Building2SmnSpdLevel = 3;
  t.Pick(52);
  EXPECT_EQ(Label(L::HellSpiritShopLabel),
            "Increase Tree Hut summon spd by 2%\n\nCurrent Level: 3 (Max 45)\n\n"
            "Current Bonus: 6%\n\nCost: 4,000 Hell Spirit");
  t.Pick(57);  // the Heaven Gate before wave 150
  // A locked spirit upgrade keeps the previous pick, unlike a locked Hell Mana upgrade, which
  // clears it to 0.
  EXPECT_EQ(t.BattlefieldMainTooltip, 52);
  t.Pick(59);
  EXPECT_EQ(Label(L::HellSpiritShopLabel),
            "Decrease Wave HP by (HP / (1 + 0.02 * level))\n\nCurrent Level: 0\n\n"
            "Current Multiplier: 1.0000\n\nCost: 2,500 Hell Spirit");
  s.bfhs->HellSpiritUpgradeTrainingLevel = 2;
  t.Pick(62);
  EXPECT_EQ(Label(L::HellSpiritShopLabel),
            "Increase Spell base by 100%\n\nCurrent Level: 2\n\nBonus: 200%\n\nCost: 15,000 Hell Spirit");
  s.gm->HellPowerPerTick = 4;
  // The refill time is held in hundredths of a second, so 75000 is shown as 750.00s.
  s.gm->HellPowerTickTime = 75000;
  t.ClickHellSpiritInfo2();
  EXPECT_EQ(Label(L::HellSpiritShopLabel), "Hell Spirit Per Refill\n4\n\nRefill time\n750.00s");
  EXPECT_EQ(t.Buttons, (std::array<bool, 4>{}));
}

TEST_F(Window, EachBuyButtonBuysOnlyItsOwnEntries) {
  s.OpenLatePages(150);
  // Every currency is plentiful, so a click that buys nothing was turned away by its entry number
  // and not by the price.
  s.gm->HellMana = s.gm->HellPower = 1e12;
  s.bfm->DemonicEssence = 1e12;
  s.gm->SetManaInputBD(BigValue(1));
  // Plain calls, not an array of member pointers: the sanitizer build misreads an index into one of those.
  const std::function<void()> all[] = {[&] { t.ClickBuyUnits(); }, [&] { t.ClickUpgradeUnits(); },
                                       [&] { t.ClickBuyDemonicShop(); }, [&] { t.ClickBuyBuilding(); },
                                       [&] { t.ClickBuyHellSpiritShop(); }};
  struct Case {
    int value;
    int dispatch;  // index into all
    std::function<double()> bought;
  };
  // The numbers sit at the ends of their blocks, such as 5 before 6, 20 before 21 and 48 before
  // 49, where a range check off by one would show.
  const Case cases[] = {
      {5, 0, [&] { return s.bfm->Unit5Quantity; }},
      {20, 1, [&] { return s.bfu->Unit5SpeedUpgradeLevel; }},
      {36, 2, [&] { return s.bfu->DemonicUpgradeTrainingLevel; }},
      {48, 3, [&] { return s.bfb->Building5Quantity; }},
      {58, 4, [&] { return s.bfhs->Building5SmnSpdLevel; }},
      {64, 4, [&] { return s.bfhs->HellSpiritUpgradePlazaPerkLevel; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Writing the number directly skips Pick and its gates, leaving only the buttons' own dispatch
    // under test.
    t.BattlefieldMainTooltip = c.value;
    // The four other buttons go first and must leave the count at 0; only then does the matching
    // one raise it to 1.
    for (std::size_t d = 0; d < std::size(all); ++d)
      if (static_cast<int>(d) != c.dispatch) all[d]();
    EXPECT_EQ(c.bought(), 0);
    all[static_cast<std::size_t>(c.dispatch)]();
    EXPECT_EQ(c.bought(), 1);
  }
  t.BattlefieldMainTooltip = 41;  // no purchase
  for (const auto& c : all) c();
  EXPECT_EQ(s.bfm->TimeWarpOnOff, 0);
}

TEST_F(Window, ThePickedTextFollowsTheGameEveryFrameExceptTheFixedOnes) {
  t.MouseOverBattlefieldSkeleton();
  s.gm->SetManaInputBD(BigValue(2));
  s.Frames(1);
  // The amount changed after the pick, and one frame was enough to rewrite the text: 1 + 2 = 3.
  EXPECT_NE(Label(L::UnitsLabel).find("Buying 2 units cost\n3"), std::string::npos);
  t.MouseOverUnitsResetTimer();
  // A marker text shows whether the frame writes the label again; for the reset timer it must not.
  t.SetLabel(L::UnitsLabel, "kept");
  s.Frames(1);
  EXPECT_EQ(Label(L::UnitsLabel), "kept");
  // The DPS values move with the army whatever tab is open.
  s.Get<OpenCloseFeature>().CloseAll();
  s.bfm->Unit1Quantity = 4;
  s.Frames(1);
  // Attack 10 times 4 skeletons, struck once every 10 seconds, is 4 damage a second.
  EXPECT_EQ(t.SkelDpsBD.ToDouble(), 10 * 4 / 10.0);
}

// ---- the pages ----

TEST_F(Window, PagesOpenOneAtATimeAndTheLatePagesWaitForTheirGate) {
  EXPECT_TRUE(ou.Shows(Page::Units));
  t.MouseOverBattlefieldSkeleton();
  struct Case {
    int portal;
    double wave;
    bool opens;
  };
  // Both conditions are needed, the portal and wave 100; the first two rows each miss one of them.
  const Case cases[] = {{0, 100, false}, {1, 99, false}, {1, 100, true}};
  for (const Case& c : cases) {
    // Each pass returns to the Units page with entry 1 picked, so a refused opening can be told by
    // the pick staying at 1 and a successful one by its clearing to 0.
    ou.OpenUnits();
    t.MouseOverBattlefieldSkeleton();
    s.Get<MonsterPop>().DimensionalDead2 = c.portal;
    s.bfa->BattlefieldHighestWaveCurrent = c.wave;
    ou.OpenBuilding();
    EXPECT_EQ(ou.Shows(Page::Buildings), c.opens) << c.wave;
    EXPECT_EQ(t.BattlefieldMainTooltip, c.opens ? 0 : 1);
    ou.OpenHellSpiritWindow();
    EXPECT_EQ(ou.Shows(Page::HellSpiritShop), c.opens);
  }
  EXPECT_EQ(Label(L::HellSpiritShopLabel), "Hell Spirit Shop\n\nClick an Upgrade for info");
  // Reopening the page showing puts its hint back and hides its button until an entry is picked.
  ou.OpenDemonicShop();
  t.Pick(22);
  ou.OpenDemonicShop();
  EXPECT_EQ(Label(L::DemonicShopLabel), "Demonic Essence Shop\n\nClick an Upgrade for info");
  EXPECT_FALSE(t.Buttons[BattlefieldTooltip::HellManaBuy]);
  EXPECT_EQ(t.BattlefieldMainTooltip, 0);
  t.Pick(22);
  ou.CloseUpgrade();
  for (Page p : {Page::Units, Page::HellManaShop, Page::DemonicEssenceShop, Page::Buildings, Page::HellSpiritShop})
    EXPECT_FALSE(ou.Shows(p));
  EXPECT_EQ(t.BattlefieldMainTooltip, 0);
  EXPECT_EQ(t.Buttons, (std::array<bool, 4>{}));
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // label begins.
  EXPECT_EQ(Label(L::DemonicShopLabel).rfind("Decrease Plaza", 0), 0u);  // the labels keep their texts
}

}  // namespace
}  // namespace vork::test
