// The minion factory: the bars' schedule and payments, the perk rolls, the special-map kill, the upgrades at
// their price boundaries, the minion window's texts and the portrait choice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AdventureScene.h"
#include "platform/Services.h"
#include "save/SnapshotHooks.h"
#include "ui/Image.h"

namespace vork {
namespace {

struct FactoryScene : test::AdventureScene {
  // The repeating tick is cancelled so that bars move only through Ticks. The factory gets its own
  // random source, so the fight cannot use up its scripted draws or add to their count.
  FactoryScene() {
    fp = m.Get<FoodProd>();
    pp = m.Get<PlazaPrestige>();
    fp->CancelInvoke("FoodIncomeTick");  // the tests tick the factory themselves
    fp->Rand = &factoryRandom;
  }
  // Calls the tick directly, without a frame or any time passing, so the fight and the timers
  // stand still between ticks.
  void Ticks(int n) {
    for (int k = 0; k < n; ++k) fp->FoodIncomeTick();
  }
  FoodProd* fp = nullptr;
  PlazaPrestige* pp = nullptr;
  test::ScriptedRandom factoryRandom;
};

TEST(FactoryBars, BelowStageTwelveOnlyTheMultipliersMove) {
  FactoryScene s;
  s.gm->PetStage = 11;
  s.fp->PetFoodBonus = 200;
  s.Ticks(20);
  // The bonus is a percentage, so 200 gives a multiplier of 2. It is worked out before the stage
  // is asked, while the bars stay empty.
  EXPECT_EQ(s.fp->PetFoodMulti, 2.0);
  EXPECT_EQ(s.fp->PetPointMulti, 1.0);
  EXPECT_EQ(s.fp->FoodTimerCurrentIncomeOne, 0.0);
  EXPECT_EQ(s.fp->CurrentPetFood, 0.0);
}

TEST(FactoryBars, FourBarsPayOnTheirScheduleFromACleanStart) {
  FactoryScene s;
  // The achievement's counter is read first, so that the later check compares only what the bars
  // added.
  const double achievedFood = s.ab->BattlePetFoodCurrent;
  s.Ticks(9);
  EXPECT_EQ(s.fp->CurrentPetFood, 0.0);
  s.Ticks(1);
  EXPECT_EQ(s.fp->CurrentPetFood, 3.0);
  EXPECT_EQ(s.fp->CurrentPetPoint, 1.0);
  EXPECT_EQ(s.fp->FoodTimerCurrentIncomeOne, 0.0);
  s.Ticks(160);  // 170 ticks: bar one 17 times, two 6, three 2 (every 68: its 50 over the target are lost), four 1
  // 51 + 54 + 54 + 81 = 240 food. Each fill is also worth one point: 17 + 6 + 2 + 1 = 26.
  EXPECT_EQ(s.fp->CurrentPetFood, 17 * 3 + 6 * 9 + 2 * 27 + 81.0);
  EXPECT_EQ(s.fp->TotalPetFood, s.fp->CurrentPetFood);
  EXPECT_EQ(s.fp->CurrentPetPoint, 26.0);
  EXPECT_EQ(s.fp->TotalPetPoint, 26.0);
  // Bar three last filled at tick 136 and started again from zero, so it holds the 100 a tick of
  // the 34 ticks since.
  EXPECT_EQ(s.fp->FoodTimerCurrentIncomeThree, (170 - 136) * 100.0);
  EXPECT_EQ(s.ab->BattlePetFoodCurrent - achievedFood, s.fp->CurrentPetFood);
  EXPECT_EQ(s.factoryRandom.taken, 34) << "two rolls each time bar one fills";
}

TEST(FactoryBars, BarOnesPerkRollsPayEveryBarUntilItsNextFill) {
  FactoryScene s;
  s.pp->PetFoodx5PerkI = 1;
  s.pp->PetFoodx5PerkII = 100;             // food roll wins at 50 or less
  s.pp->PetFoodx5PerkIII = 1;              // x10
  s.pp->PetPointx10PerkI = 1;              // point roll wins at 10 or less
  s.fp->FoodTimerCurrentIncomeTwo = 1500;  // bar two fills with bar one's tenth tick
  // The food roll is drawn first, then the point roll. 50 wins exactly on its limit; 10.5 misses
  // the limit of 10.
  s.factoryRandom.Add({50, 10.5f});
  s.Ticks(10);
  EXPECT_EQ(s.fp->PetFoodPerksMulti, 10.0);
  EXPECT_EQ(s.fp->PetPointPerksMulti, 1.0);
  // Bar one rolls before bar two pays in the same tick, so both get the factor of ten: 3 x 10 and
  // 9 x 10.
  EXPECT_EQ(s.fp->CurrentPetFood, 30 + 90.0);
  EXPECT_EQ(s.fp->CurrentPetPoint, 2.0);
  // All perks at 0: even the lowest draw misses.
  FactoryScene z;
  // With no perk the chance is zero and the draw lies just above it, so the factors stay at 1.
  z.factoryRandom.Add({0.01f, 0.01f});
  z.Ticks(10);
  EXPECT_EQ(z.fp->PetFoodPerksMulti, 1.0);
  EXPECT_EQ(z.fp->PetPointPerksMulti, 1.0);
}

TEST(FactoryBars, SpecialMapKillPaysHalfOfBarTwoAndAQuarterPoint) {
  FactoryScene s;
  // The multipliers are set by hand because no tick has run to work them out.
  s.fp->PetFoodMulti = 1;
  s.fp->PetPointMulti = 1;
  s.fp->SpecialMap();
  // Half of bar two's 9 is 4.5, and only the whole part is paid. The quarter point is likewise cut
  // to 0 until the multiplier makes it a whole one.
  EXPECT_EQ(s.fp->CurrentPetFood, 4.0);
  EXPECT_EQ(s.fp->CurrentPetPoint, 0.0);
  s.fp->PetPointMulti = 4;
  s.fp->SpecialMap();
  EXPECT_EQ(s.fp->CurrentPetPoint, 1.0);
  EXPECT_EQ(s.fp->TotalPetFood, 8.0);
}

// ---- upgrades --------------------------------------------------------------------------------------------------

TEST(FactoryUpgrades, PricesAtTheirSampleLevelsAndThresholds) {
  // A zero for food or rarity means that this price is not checked at that level.
  struct Case {
    double level, food, drop, rarity;
  };
  // The drop prices fit 500 x L x (L + 1): at level 10 that is 500 x 10 x 11 = 55,000. The rarity
  // price is two and a half times as much wherever it is listed.
  const Case cases[] = {
      {1, 10'000, 1'000, 2'500},      {2, 25'000, 3'000, 7'500},
      {10, 325'000, 55'000, 137'500}, {500, 628'750'000, 125'250'000, 313'125'000},
      {1000, 0, 500'500'000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    if (c.food > 0) {
      EXPECT_EQ(FoodProd::PetFoodPriceAt(c.level), c.food);
    }
    EXPECT_EQ(FoodProd::DropChancePriceAt(c.level), c.drop);
    if (c.rarity > 0) {
      EXPECT_EQ(FoodProd::RarityPriceAt(c.level), c.rarity);
    }
  }
  // Past the threshold the price is a power of R and carries fractions.
  EXPECT_GT(FoodProd::RarityPriceAt(501), FoodProd::RarityPriceAt(500) * 1.04);
  // Level 501 is the first on the other side for rarity, while the drop chance changes only after
  // 1,000. Since prices may now hold fractions, rounding them to whole numbers would break this
  // check.
  EXPECT_NE(FoodProd::RarityPriceAt(501), std::floor(FoodProd::RarityPriceAt(501)));
  EXPECT_GT(FoodProd::DropChancePriceAt(1001), FoodProd::DropChancePriceAt(1000));
}

TEST(FactoryUpgrades, BuyingSpendsThePriceFromBothCountersAndRaisesTheBonus) {
  FactoryScene s;
  s.fp->CurrentPetPoint = s.fp->TotalPetPoint = 1000;
  // The methods' names do not tell what they raise: UpgradeSpeed buys drop chance, UpgradeCritical
  // rarity and UpgradeDamage pet food.
  s.fp->UpgradeSpeed();
  EXPECT_EQ(s.fp->CurrentPetPoint, 0.0) << "exactly the price";
  EXPECT_EQ(s.fp->TotalPetPoint, 0.0);
  EXPECT_EQ(s.fp->DropChanceLevel, 1.0);
  EXPECT_EQ(s.fp->DropChanceBonus, 105.0);
  EXPECT_EQ(s.fp->DropChancePrice, 1000.0) << "level one costs the same again";
  // Half a point short of 1,000. The purchase is refused whole: neither the level nor the points
  // change.
  s.fp->CurrentPetPoint = 999.5;
  s.fp->UpgradeSpeed();
  EXPECT_EQ(s.fp->DropChanceLevel, 1.0);
  EXPECT_EQ(s.fp->CurrentPetPoint, 999.5);
  s.fp->CurrentPetPoint = 2500;
  s.fp->UpgradeCritical();
  EXPECT_EQ(s.fp->RarityPrice, 2500.0);
  EXPECT_EQ(s.fp->RarityBonus, 105.0);
  s.fp->CurrentPetPoint = 5000;
  s.fp->UpgradeDamage();
  EXPECT_EQ(s.fp->PetFoodPrice, 10000.0);
  EXPECT_EQ(s.fp->PetFoodBonus, 105.0);
  // Buying changes the bonus only; the multiplier follows with the next tick.
  s.Ticks(1);
  EXPECT_EQ(s.fp->PetFoodMulti, 1.05);
}

// ---- the minion window -----------------------------------------------------------------------------------------

TEST(FactoryWindow, WritesItsTextsOnlyWhileShown) {
  FactoryScene s;
  s.fp->CurrentPetPoint = 5000;
  // Bought while the tab is closed, so the texts stay empty although the values have changed. The
  // first tick after the tab is opened writes them.
  s.fp->UpgradeDamage();
  EXPECT_EQ(s.fp->Display.petFoodBonusText, "") << "the tab is closed";
  s.m.Get<OpenCloseFeature>()->ShowTab("MinionFeature");
  s.fp->CurrentPetFood = 1234567;
  s.fp->FoodIncomeTick();
  const MinionDisplay& d = s.fp->Display;
  // The text shows the bonus above its base of 100, so 105 reads as 5%.
  EXPECT_EQ(d.petFoodBonusText, "Pet Food\n5%");
  EXPECT_EQ(d.petFoodLevelText, "1");
  EXPECT_EQ(d.petFoodPriceText, "10,000");
  EXPECT_EQ(d.dropChanceBonusText, "Drop Chance\n0%");
  EXPECT_EQ(d.rarityBonusText, "Rarity\n0%");
  EXPECT_EQ(d.foodTextIncome[3], "85");  // floor(81 x 1.05)
  EXPECT_EQ(d.foodCurrentText, "1.235e6");
  EXPECT_EQ(d.petPointProdText, "Each time a bar fills you also make\n1 Pet Points");
  // One tick of the ten that bar one needs.
  EXPECT_FLOAT_EQ(d.foodSlider[0], 0.1f);
  EXPECT_EQ(d.petLevelText.rfind("Level 1\n<size=20>", 0), 0u) << d.petLevelText;
  int lines = 1;
  for (char c : d.petStatsText) lines += c == '\n';
  EXPECT_EQ(lines, 10);
  EXPECT_EQ(d.petStatsText.substr(d.petStatsText.rfind('\n') + 1), "3.00") << "the respawn wait, last";
}

TEST(FactoryPortraits, OnlyAllowedPortraitsAreChosenAndADamagedIndexIsIgnored) {
  FactoryScene s;
  s.fp->ShowPortraits(true);
  s.fp->SelectPortrait(3);
  EXPECT_EQ(s.fp->portraitSelected, 0);
  EXPECT_TRUE(s.fp->PortraitListShown) << "a locked portrait leaves the list open";
  s.fp->PortraitAllowed[3] = 1;
  s.fp->SelectPortrait(3);
  EXPECT_EQ(s.fp->portraitSelected, 3);
  EXPECT_EQ(s.fp->PortraitShown, 3);
  EXPECT_FALSE(s.fp->PortraitListShown);
  // A number outside the list must be turned away before it is used as an index, and the earlier
  // choice has to stay.
  for (std::int32_t bad : {-1, 14, 1 << 30}) {
    s.fp->SelectPortrait(bad);
    EXPECT_EQ(s.fp->portraitSelected, 3);
  }
  // A saved index that is not allowed keeps the index and the default picture.
  FactoryScene l;
  // The index is written directly, as a damaged save would leave it, and then the loading hook
  // runs.
  l.fp->portraitSelected = 99;
  SnapshotHooks().SelectPortrait(l.m);
  EXPECT_EQ(l.fp->portraitSelected, 99);
  EXPECT_EQ(l.fp->PortraitShown, 0);
  l.fp->TogglePortraits();
  EXPECT_TRUE(l.fp->PortraitListShown);
}

// The fight draws the minion as its window does, in the portrait chosen there, and its foe's aura in the colour
// of the foe's rank.
TEST(FactoryPortraits, TheFightShowsTheChosenPortraitAndTheFoesRank) {
  test::HeadlessScene s(true);
  s.gm->PetStage = 12;  // the adventure's fight runs
  auto& fp = s.Get<FoodProd>();
  fp.PortraitAllowed[5] = 1;
  // The index counts from zero but the picture names from one, so 5 shows Minion6.
  fp.SelectPortrait(5);
  s.screen->OpenTab("MinionFeature");
  s.runtime->Step(0.0f);
  const auto& window = s.Element<ui::Image>("MinionPortraitImage");
  // Picture and colour are copied before the tab changes, to have fixed values to compare the
  // fight's picture with.
  const std::string sprite = window.Sprite();
  const ui::Color colour = window.color;
  ASSERT_EQ(sprite, "Minion6");
  s.Get<PetFighting>().MonsterRarityColor = 0xFF0000;
  s.screen->OpenTab("AdventureFeature");
  // A frame of no length redraws the screen with the new tab and colour while the game's time
  // stands still.
  s.runtime->Step(0.0f);
  const auto& fighter = s.Element<ui::Image>("AdventureMinionPicture");
  EXPECT_EQ(fighter.Sprite(), sprite);
  EXPECT_EQ(fighter.color, colour);
  EXPECT_EQ(s.Element<ui::Image>("AdventureMonsterPicture").color, ui::Color::Rgb(0xFF0000));
}

}  // namespace
}  // namespace vork
