// The plaza's twelve buildings: the level-0 prices, the curves' three ranges at their edges, the two price
// factors, the payment (the next life's mana first, the 5,000,000 floor, the stocks), the unlock rules, the
// save levels with and without the save perk, the Demon Market's demons and the lock covers.
#include <gtest/gtest.h>

#include <cmath>

#include "TownScene.h"
#include "shops/TrophyTable.h"

namespace vork {
namespace {

using test::TownScene;

// A scene where every building is open and affordable.
struct RichPlaza : TownScene {
  RichPlaza() {
    gm->PetStage = 165;
    Mana(1e30, 1e30);
    Stocks(1e30);
  }
};

TEST(PlazaPrices, LevelZeroPricesOfEveryBuildingWithoutFactors) {
  struct Case {
    PlazaId id;
    double mana, res;
  };
  const Case cases[] = {
      {PlazaId::HellWell, 2.5e6, 2500},         {PlazaId::Aqueduct, 5e6, 5000},
      {PlazaId::Arena, 7.5e6, 15000},           {PlazaId::CommandoPost, 7.5e6, 15000},
      {PlazaId::MagicCircle, 1e7, 5000},        {PlazaId::GeneticLaboratory, 1e7, 5000},
      {PlazaId::DwarvenWorkshop, 2.5e7, 15000}, {PlazaId::AdventuresGuild, 2.5e7, 15000},
      {PlazaId::BlazingFields, 7.5e7, 5000},    {PlazaId::UnderworldAcademy, 7.5e7, 5000},
      {PlazaId::AncientLibrary, 2.5e8, 15000},  {PlazaId::DemonMarket, 7.5e8, 30000},
  };
  TownScene s;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(InfoOf(c.id).name));
    EXPECT_EQ(s.pt->ManaPrice(c.id), BigValue(c.mana));
    EXPECT_EQ(s.pt->ResPrice(c.id), c.res);
  }
}

TEST(PlazaPrices, EachCurveChoosesItsRangeByTheLevelAlone) {
  TownScene s;
  const PlazaTown& p = *s.pt;
  // Hell Well mana: the first range up to 20, the second from 21 to 100, big values from 101.
  EXPECT_EQ(p.HellWellManaCost(20), BigValue(std::floor(std::pow(2.5e6, 1.2))));
  EXPECT_EQ(p.HellWellManaCost(21), BigValue(std::floor(std::pow(5e7, 1.01))));
  EXPECT_EQ(p.HellWellManaCost(100), BigValue(std::floor(std::pow(5e7, 1.8))));
  EXPECT_EQ(p.HellWellManaCost(101), Pow(Pow(BigValue(5e7), 1.81), 1.01));
  // Its resource curve ends the middle range at 50, not 100.
  EXPECT_EQ(p.HellWellResCost(50), std::floor(std::pow(12000.0, 1.3)));
  EXPECT_EQ(p.HellWellResCost(51), std::floor(std::pow(std::pow(12000.0, 1.31), 1.01)));
  // Tier 3's resource middle range takes L / 50 + 1 where its mana twin takes (L − 4) / 50 + 1.
  EXPECT_EQ(p.T3ResCost(10), std::floor(std::pow(6000.0, 1.2)));
  EXPECT_EQ(p.T3ManaCost(10), BigValue(std::floor(std::pow(1.8e7, 1.12))));
  EXPECT_EQ(p.T3ManaCost(4), BigValue(std::floor(std::pow(1e7, 1.04))));
  // The Ancient Library: 9 in the first range, 10 in the second, 41 past the doubles' range.
  EXPECT_EQ(p.ManaCost(PlazaCurve::Library, 9), BigValue(std::floor(std::pow(2.5e8, 1.09))));
  EXPECT_EQ(p.ManaCost(PlazaCurve::Library, 10), BigValue(std::floor(std::pow(1.175e10, 1.01))));
  EXPECT_EQ(p.ManaCost(PlazaCurve::Library, 41), Pow(Pow(BigValue(1.175e10), 1.32), 1.06));
  EXPECT_GT(Log10(p.ManaCost(PlazaCurve::Library, 600)), 308.0);  // far past a double, still finite
}

TEST(PlazaPrices, TheTwoFactorsScaleEveryPriceButTheDemonMarkets) {
  TownScene s;
  s.Get<BattlefieldUpgrade>().DemonicUpgradeBuildingLevel = 25;
  s.pp->PlazaPricePerkI = 10;
  s.pt->Level(PlazaId::DemonMarket) = 2;
  s.tm->DemonMarket1Bonus = 1;  // the market's base 5 becomes 4
  s.pt->PlazaPrice();
  EXPECT_EQ(s.pt->HellWellManaLimitCostBD, BigValue(1800000));  // 2,500,000 / 1.25 × 0.9
  EXPECT_EQ(s.pt->HellWellGatheringCost, 1800.0);
  EXPECT_EQ(s.pt->AncientLibraryManaLimitCostBD, BigValue(180000000));
  EXPECT_EQ(s.pt->DemonMarketManaLimitCostBD, BigValue(750000000.0 * 16));
  EXPECT_EQ(s.pt->DemonMarketGatheringCost, 30000.0 * 16);
}

TEST(PlazaBuy, TheNextLifesManaPaysFirstThenTheCapTheTotalAndTheFreeMana) {
  RichPlaza s;
  s.Stocks(1e6);
  s.Mana(1e9, 1e9, 3e6);  // pending above the Hell Well's 2,500,000
  s.pt->ClickHellWellUpgrade();
  EXPECT_EQ(s.pt->HellWellLevel, 1.0);
  EXPECT_EQ(s.gm->NextLifeManaBD, BigValue(500000));
  EXPECT_EQ(s.gm->ManaLimitBD, BigValue(1e9));
  EXPECT_EQ(s.gm->CurrentManaBD, BigValue(1e9));
  EXPECT_EQ(s.gm->TotalManaBD, BigValue(1e9));
  EXPECT_EQ(s.Get<BattlefieldAchievements>().BattlefieldManaCapBurnedCurrent, 2500000.0);
  // Pending below the price: it goes to 0 and the rest comes off cap, total and free mana.
  const BigValue price = s.pt->AqueductManaLimitCostBD;  // 5,000,000
  s.pt->ClickAqueductUpgrade();
  EXPECT_TRUE(s.gm->NextLifeManaBD.IsZero());
  EXPECT_EQ(s.gm->ManaLimitBD, BigValue(1e9) - (price - BigValue(500000)));
  EXPECT_EQ(s.gm->CurrentManaBD, BigValue(1e9) - (price - BigValue(500000)));
  EXPECT_EQ(s.gm->TotalManaBD, BigValue(1e9) - (price - BigValue(500000)));
  EXPECT_EQ(s.gt->VoidRessource1, 992500.0);
  EXPECT_EQ(s.gt->AstralRessource1, 992500.0);
  EXPECT_EQ(s.gt->DivineRessource2, 1e6);  // ore untouched
}

TEST(PlazaBuy, TheCapMayFallToExactlyFiveMillionAndNoLower) {
  struct Case {
    double cap, current, pending;
    bool buys;
  };
  const Case cases[] = {
      {7.5e6, 2.5e6, 0, true},     // cap − 5,000,000 equals the price; the current mana covers it
      {7.5e6 - 1, 1e9, 0, false},  // one below
      {5e6, 0, 2.5e6, true},       // the pending mana counts on both sides
      {1e9, 2.5e6 - 1, 0, false},  // the free mana (with the pending) must cover the price
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cap);
    RichPlaza s;
    s.Mana(c.cap, c.current, c.pending);
    s.pt->ClickHellWellUpgrade();
    EXPECT_EQ(s.pt->HellWellLevel, c.buys ? 1.0 : 0.0);
  }
}

TEST(PlazaBuy, AStockBelowThePriceOrAClosedBuildingBuysNothing) {
  RichPlaza s;
  s.gt->AstralRessource1 = 2499;
  s.pt->ClickHellWellUpgrade();
  EXPECT_EQ(s.pt->HellWellLevel, 0.0);
  s.gt->AstralRessource1 = 1e30;
  // The pair before must be at 5, and from the Arena on the pet stage at 165.
  s.Level(PlazaId::HellWell, 5);
  s.Level(PlazaId::Aqueduct, 4);
  s.pt->ClickArenaUpgrade();
  EXPECT_EQ(s.pt->ArenaLevel, 0.0);
  s.Level(PlazaId::Aqueduct, 5);
  s.gm->PetStage = 164;
  s.pt->ClickArenaUpgrade();
  EXPECT_EQ(s.pt->ArenaLevel, 0.0);
  s.gm->PetStage = 165;
  s.pt->ClickArenaUpgrade();
  EXPECT_EQ(s.pt->ArenaLevel, 1.0);
  // The Ancient Library opens with two prestiges, the Demon Market with five.
  s.pp->PlazaPrestigeCount = 4;
  s.pt->ClickAncientLibraryUpgrade();
  s.pt->ClickDemonMarketUpgrade();
  EXPECT_EQ(s.pt->AncientLibraryLevel, 1.0);
  EXPECT_EQ(s.pt->DemonMarketLevel, 0.0);
}

TEST(PlazaBuy, SaveLevelsFollowTheLevelWithoutThePerkAndOnlyRiseWithIt) {
  struct Case {
    std::int32_t perk;
    double saved, expected;
  };
  for (const Case& c : {Case{0, 12, 8}, Case{1, 12, 12}, Case{1, 5, 8}}) {
    SCOPED_TRACE(c.perk);
    RichPlaza s;
    s.pp->PlazaSavePerk = c.perk;
    s.Level(PlazaId::HellWell, 5);
    s.Level(PlazaId::Aqueduct, 5);
    s.Level(PlazaId::CommandoPost, 7);
    s.pt->CommandoSaveLevel = c.saved;
    s.pt->PlazaPrice();
    s.pt->ClickCommandoPostUpgrade();
    EXPECT_EQ(s.pt->CommandoPostLevel, 8.0);
    EXPECT_EQ(s.pt->CommandoSaveLevel, c.expected);
  }
  // The Hell Well's sum adds each new level; its saved sum follows its save level.
  RichPlaza s;
  for (int k = 0; k < 4; ++k) s.pt->ClickHellWellUpgrade();
  EXPECT_EQ(s.pt->HellWellBonus, 10.0);
  EXPECT_EQ(s.pt->HellWellSaveBonus, 10.0);
  EXPECT_EQ(s.pt->HellWellSaveLevel, 4.0);
}

TEST(PlazaBuy, TheDemonMarketPaysDemonsAndReprisesOnlyItself) {
  RichPlaza s;
  s.pp->PlazaPrestigeCount = 5;
  s.Get<AutoConjuring>().ConjTotalLvl = 40;
  const double demons = s.gm->CurrentSlaves, total = s.gm->TotalSlaves;
  const double created = s.Get<OtherAchievements>().SlavesCreatedCurrent;
  s.Get<BattlefieldUpgrade>().DemonicUpgradeBuildingLevel = 100;  // left for the next recomputation
  s.pt->ClickDemonMarketUpgrade();
  EXPECT_EQ(s.pt->DemonMarketLevel, 1.0);
  EXPECT_EQ(s.gm->CurrentSlaves, demons + 41);
  EXPECT_EQ(s.gm->TotalSlaves, total + 41);
  EXPECT_EQ(s.Get<OtherAchievements>().SlavesCreatedCurrent, created + 41);
  EXPECT_EQ(s.pt->DemonMarketManaLimitCostBD, BigValue(750000000.0 * 5));
  EXPECT_EQ(s.pt->DemonMarketGatheringCost, 30000.0 * 5);
  EXPECT_EQ(s.pt->HellWellManaLimitCostBD, BigValue(2500000));  // not recomputed
  s.pt->ClickHellWellUpgrade();                                 // every other buy recomputes everything
  EXPECT_EQ(s.pt->AqueductManaLimitCostBD, BigValue(2500000));
}

TEST(PlazaBuy, ADemonMarketTrophyLowersTheMarketsPriceAtOnce) {
  RichPlaza s;
  s.pp->PlazaPrestigeCount = 5;
  s.pt->ClickDemonMarketUpgrade();
  TrophyMain& t = s.Get<TrophyMain>();
  s.gm->PetStage = 1000;
  s.Get<OpenCloseFeature>().TrophyOpening();
  t.TrophyPoint = 100000;
  const int k = TrophyIndexOf("DemonMarket1");
  t.OpenTrophyPage(TrophyPage(k));
  t.Select(k);
  t.ClickPurchase();
  ASSERT_EQ(t.DemonMarket1Bonus, 1.0);
  EXPECT_EQ(s.pt->DemonMarketManaLimitCostBD, BigValue(750000000.0 * 4));
}

TEST(PlazaBuy, APriceFromTenToThe305IsNotCountedAsBurnedMana) {
  RichPlaza s;
  s.Mana(1e30, 1e30);
  s.gm->ManaLimitBD = s.gm->CurrentManaBD = BigValue(1, 400);
  s.pt->HellWellManaLimitCostBD = BigValue(1, 305);
  s.pt->ClickHellWellUpgrade();
  EXPECT_EQ(s.pt->HellWellLevel, 1.0);
  EXPECT_EQ(s.Get<BattlefieldAchievements>().BattlefieldManaCapBurnedCurrent, 0.0);
}

TEST(PlazaCovers, EachCoverLiftsWithItsPairOrItsPrestiges) {
  TownScene s;
  s.pt->UnlockPlazaBuild();
  for (bool shown : s.pt->Covers) EXPECT_TRUE(shown);
  s.Level(PlazaId::HellWell, 5);
  s.Level(PlazaId::Aqueduct, 5);
  s.Level(PlazaId::Arena, 5);
  s.pp->PlazaPrestigeCount = 2;
  s.pt->UnlockPlazaBuild();
  const std::array<bool, PlazaTown::kCovers> expected{false, false, true,  true, true, true,
                                                      true,  true,  false, true, false};
  EXPECT_EQ(s.pt->Covers, expected);
}

TEST(PlazaCounters, TheFreeManaCapIsNeverBelowZero) {
  TownScene s;
  s.Mana(4e6, 1e9, 0);
  EXPECT_EQ(s.pt->FreeManaCap(), 0.0);
  s.Mana(1e9, 6e6, 1e6);
  EXPECT_EQ(s.pt->FreeManaCap(), 2e6);
  s.gt->VoidRessource3 = 7;
  s.gt->AstralRessource3 = 3;
  s.gt->DivineRessource3 = 9;
  EXPECT_EQ(s.pt->LowestStock(3), 3.0);
}

}  // namespace
}  // namespace vork
