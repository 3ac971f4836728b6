// The plaza prestige: the perk gain law and the fifteen factors of its bonus, the three confirmations, what a
// prestige resets and keeps, and the warning box against the perk shop's window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TownScene.h"

namespace vork {
namespace {

using test::TownScene;

// Casts 0 to kPlazaSaveCount − 1 to PlazaId, so it relies on the enum's numeric order, and the
// array must hold at least kPlazaSaveCount entries. The Ancient Library and the Demon Market lie
// outside that range and keep their levels.
void SetCycleLevels(TownScene& s) {
  const double levels[] = {18, 18, 14, 14, 10, 10, 6, 6, 2, 2};
  for (int k = 0; k < kPlazaSaveCount; ++k) s.Level(static_cast<PlazaId>(k), levels[k]);
}

// Presses Yes with no frame in between. Three presses after ClickPrestige complete a prestige; two
// stop just short of it.
void Confirm(TownScene& s, int clicks) {
  for (int k = 0; k < clicks; ++k) s.pp->ClickYes();
}

TEST(PlazaGain, TheWeightedLevelsTimesTheBonusArePaidFloored) {
  TownScene s;
  SetCycleLevels(s);
  // PerksGain stays the plain weighted sum, 284; only PerkGainTotal carries the bonus: 284 × 1.5 =
  // 426.
  s.Get<DumpResMain>().PerksDumpBonus = 1.5;
  // No frame has run in this scene, so the gain is recomputed by hand before it is read.
  s.pp->RecomputeGain();
  EXPECT_EQ(s.pp->PerksGain, 284.0);
  EXPECT_EQ(s.pp->PerkGainTotal, 426.0);
  s.pp->ClickPrestige();
  Confirm(s, 3);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 426.0);
  EXPECT_EQ(s.pp->PlazaPrestigeTotalPerks, 426.0);

  TownScene t;
  t.Level(PlazaId::HellWell, 10);
  t.Get<DumpResMain>().PerksDumpBonus = 1.37;
  t.Frames(1);  // the gain follows each frame
  // The shown total keeps its fraction, 10 × 1.37 = 13.7, and the rounding down to 13 happens only
  // when the perks are paid.
  EXPECT_DOUBLE_EQ(t.pp->PerkGainTotal, 13.7);
  t.pp->ClickPrestige();
  Confirm(t, 3);
  EXPECT_EQ(t.pp->PlazaPrestigePerks, 13.0);
}

TEST(PlazaGain, EveryFactorOfTheBonusCountsAndANewGameGivesOne) {
  struct Case {
    const char* what;
    std::function<void(TownScene&)> set;
    double bonus;
  };
  const Case cases[] = {
      {"new game", [](TownScene&) {}, 1},
      {"hell spirit shop", [](TownScene& s) { s.Get<BattlefieldHellSpiritShop>().HellSpiritUpgradePlazaPerkLevel = 4; },
       1.2},
      {"cooking row 6", [](TownScene& s) { s.Get<CookingMain>().Row6Perma = 0.5; }, 1.5},
      {"perk I", [](TownScene& s) { s.pp->PerkBonusI = 20; }, 1.2},
      {"equipment", [](TownScene& s) { s.Get<MinionMain>().PullPerkBonus = 50; }, 1.5},
      {"dump", [](TownScene& s) { s.Get<DumpResMain>().PerksDumpBonus = 2; }, 2},
      {"dump ascend", [](TownScene& s) { s.Get<DumpResMain>().PerksDumpBonusAscend = 3; }, 3},
      {"synergy layer 4", [](TownScene& s) { s.Get<SynergyMain>().Layer4Bonus = 0.25; }, 1.25},
      {"Pomos", [](TownScene& s) { s.Get<TributeMain>().PomosPerkLevel = 10; }, std::pow(1.005, 10)},
      {"arena milestone", [](TownScene& s) { s.Get<ArenaBonus>().ABPerksBonus = 0.1; }, 1.1},
      {"page-3 perk", [](TownScene& s) { s.pp->PerkBonusPerk = 4; }, 1.2},
      {"trophies",
       [](TownScene& s) {
         // The two trophy bonuses add up before they multiply: 1 + 0.1 + 0.3 = 1.4, where separate
         // factors would give 1.1 × 1.3 = 1.43.
         s.tm->Perks10Bonus = 0.1;
         s.tm->Perks30Bonus = 0.3;
       },
       1.4},
      {"soul shop potion", [](TownScene& s) { s.ss->SoulPerksTimeBonus = 2; }, 2},
  };
  // Each case gets a fresh scene, since the factors multiply and one left over from an earlier
  // case would change the next result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TownScene s;
    c.set(s);
    EXPECT_DOUBLE_EQ(s.pp->PerksBonus(), c.bonus);
  }
}

TEST(PlazaPrestigeBox, ThreeConfirmationsCountDownAndTheThirdPrestiges) {
  TownScene s;
  s.pp->ClickPrestige();
  EXPECT_TRUE(s.pp->PrestigeBoxShown);
  EXPECT_NE(s.pp->PrestigeText.find("Prestige for 0 perks.\n\nPress the confirmation button below 3 times."),
            std::string::npos);
  s.pp->ClickYes();
  EXPECT_NE(s.pp->PrestigeText.find("below 2 times"), std::string::npos);
  s.pp->ClickYes();
  EXPECT_NE(s.pp->PrestigeText.find("below 1 times"), std::string::npos);
  // Cancelled and opened again: three more are needed.
  s.pp->ClickNo();
  EXPECT_FALSE(s.pp->PrestigeBoxShown);
  s.pp->ClickPrestige();
  // Two presses after reopening must not prestige. Had the two from before the cancel been kept,
  // the first of these would already have been the third.
  Confirm(s, 2);
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 0.0);
  s.pp->ClickYes();
  // All levels 0: nothing paid, but it counts.
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 1.0);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 0.0);
  EXPECT_FALSE(s.pp->PrestigeBoxShown);
  // The count goes back to 0 with the prestige, so the next box starts again from three.
  EXPECT_EQ(s.pp->PrestigeConfirmationCount, 0);
}

TEST(PlazaPrestigeBox, APrestigeResetsTheFirstTenAndTheirPricesTheSavePerkKeepsTheSaveLevels) {
  for (const std::int32_t perk : {0, 1}) {
    SCOPED_TRACE(perk);
    TownScene s;
    s.pp->PlazaSavePerk = perk;
    SetCycleLevels(s);
    // 171 is 1 + 2 + … + 18, the sum eighteen purchases would have built. It is set by hand
    // because the levels were written directly, without buying.
    s.pt->HellWellBonus = 171;
    s.pt->HellWellSaveBonus = 171;
    s.pt->ScoutSaveLevel = 2;
    s.Level(PlazaId::AncientLibrary, 3);
    s.Level(PlazaId::DemonMarket, 2);
    // The prices are stored fields, so they are recomputed after the levels change; libraryPrice
    // is then the price at level 3, which the prestige must leave alone.
    s.pt->PlazaPrice();
    const BigValue libraryPrice = s.pt->AncientLibraryManaLimitCostBD;
    s.Mana(1e9, 1e9);
    s.pp->ClickPrestige();
    Confirm(s, 3);
    for (int k = 0; k < kPlazaSaveCount; ++k) EXPECT_EQ(s.pt->Level(static_cast<PlazaId>(k)), 0.0);
    EXPECT_EQ(s.pt->HellWellBonus, 0.0);
    EXPECT_EQ(s.pt->HellWellManaLimitCostBD, BigValue(2500000));
    // The save perk decides here: with it the high levels and the Hell Well's saved sum survive,
    // without it they fall to 0 along with the levels.
    EXPECT_EQ(s.pt->ScoutSaveLevel, perk == 1 ? 2.0 : 0.0);
    EXPECT_EQ(s.pt->HellWellSaveBonus, perk == 1 ? 171.0 : 0.0);
    EXPECT_EQ(s.pt->AncientLibraryLevel, 3.0);
    EXPECT_EQ(s.pt->DemonMarketLevel, 2.0);
    EXPECT_EQ(s.pt->AncientLibraryManaLimitCostBD, libraryPrice);
    EXPECT_EQ(s.gm->ManaLimitBD, BigValue(1e9));         // nothing paid comes back
    EXPECT_FALSE(s.pt->Covers[PlazaTown::kCovers - 1]);  // the automatic plaza's panel opens
  }
}

TEST(PlazaPrestigeBox, TheBoxAndTheShopNeverShowTogether) {
  TownScene s;
  // Both directions are checked: opening the box closes the shop, and opening the shop closes the
  // box.
  s.pp->OpenPlazaShop();
  s.pp->ClickPrestige();
  EXPECT_TRUE(s.pp->PrestigeBoxShown);
  EXPECT_FALSE(s.pp->PlazaShopShown);
  s.pp->OpenPlazaShop();
  EXPECT_FALSE(s.pp->PrestigeBoxShown);
  EXPECT_TRUE(s.pp->PlazaShopShown);
}

}  // namespace
}  // namespace vork
