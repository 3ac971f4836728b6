// The rate derivation: a new game's rates from the start values, single bonuses in their forms, the floors,
// hell mana, and challenge 14's fixed ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "HubScene.h"

namespace vork {
namespace {

using test::HubScene;

double D(const BigValue& v) { return v.ToDouble(); }

// Start values everywhere must leave every factor neutral: a 0 where 100 is neutral stops the economy.
TEST(GameInfoNewGame, DerivesTheHubsNewGameRatesFromTheStartValues) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.ManaPerTickBD = gm.ManaPowerBD = BigValue(-1);
  gm.ManaTickTime = gm.PowerTickTime = gm.HellManaTickTime = gm.HellPowerTickTime = gm.HellManaPerTick = -1;
  s.info->ManaRefresh();
  EXPECT_EQ(D(gm.ManaPerTickBD), 50);
  EXPECT_EQ(D(gm.ManaPowerBD), 15);
  EXPECT_EQ(gm.ManaTickTime, 1000);
  EXPECT_EQ(gm.PowerTickTime, 30000);
  EXPECT_EQ(gm.HellManaTickTime, 15000);
  EXPECT_EQ(gm.HellPowerTickTime, 75000);
  EXPECT_EQ(gm.HellManaPerTick, 0);  // no hell well, no hell mana
}

TEST(GameInfoNewGame, RefreshesEveryTwentiethOfASecond) {
  HubScene s;
  GameManager& gm = *s.gm;
  s.Get<ArenaBonus>().ABRefillBonus = 1;
  s.runtime->Step(0.04f);
  EXPECT_EQ(D(gm.ManaPerTickBD), 50);
  s.runtime->Step(0.02f);
  EXPECT_EQ(D(gm.ManaPerTickBD), 100);
}

struct FactorCase {
  const char* name;
  std::function<void(HubScene&)> set;
  double manaPerTick, manaPower, manaTick, spiritTick;
};

TEST(GameInfoFactors, EachBonusEntersInItsOwnForm) {
  const FactorCase cases[] = {
      {"no bonus", [](HubScene&) {}, 50, 15, 1000, 30000},
      {"2,000 trophies", [](HubScene& s) { s.Get<AchievementBattle>().AchievementTrophy = 2000; }, 100, 30, 1000 / 1.8,
       30000 / 1.8},
      {"arena refill 0.5", [](HubScene& s) { s.Get<ArenaBonus>().ABRefillBonus = 0.5; }, 75, 15, 1000, 30000},
      {"dungeon mana bonus 0", [](HubScene& s) { s.Get<Dungeon>().ManaBonus = 0; }, 0, 0, 1000, 30000},
      {"dungeon mana bonus 150", [](HubScene& s) { s.Get<Dungeon>().ManaBonus = 150; }, 75, 22.5, 1000, 30000},
      {"reincarnation 300 %", [](HubScene& s) { s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(300); }, 150,
       45, 1000, 30000},
      {"flat boosts",
       [](HubScene& s) { s.Get<BoostMana>().BoostManaRefillPower = 10, s.Get<BoostAll>().BoostManaPower = 5; }, 65, 20,
       1000, 30000},
      {"percent boosts", [](HubScene& s) { s.Get<BoostMana>().BoostManaRefillPower100 = 150; }, 75, 15, 1000, 30000},
      {"event base mana 100", [](HubScene& s) { s.Get<EventShop>().EventBaseMana = 100; }, 150, 115, 1000, 30000},
      {"first-step refill", [](HubScene& s) { s.Get<AcceptChallenge>().FirstStepManaRefillBD = BigValue(50); }, 100, 15,
       1000, 30000},
      {"Abraca 200 %, Dabra 3",
       [](HubScene& s) { s.gm->AbracaManaRefillPower = 200, s.Get<DabraSpell>().DabraPower = 3; }, 200, 15, 1000,
       30000},
      {"soul-shop mana time 2", [](HubScene& s) { s.Get<SoulShop>().SoulManaTimeBonus = 2; }, 100, 30, 1000, 30000},
      {"soul-shop mana power 2", [](HubScene& s) { s.Get<SoulShop>().SoulManaPowerBonus = 2; }, 50, 30, 1000, 30000},
      {"two infinite-challenge 3 completions", [](HubScene& s) { s.Get<AcceptChallenge>().IFChallenge3Completion = 2; },
       50 * 1.1 * 1.1, 15, 1000, 30000},
      {"plaza mana power perk 1", [](HubScene& s) { s.Get<PlazaPrestige>().ManaPowPerk = 1; }, 50, 15 * 1.05, 1000,
       30000},
      {"cottage 50 %", [](HubScene& s) { s.gm->CottageManaTimerBonus = 50; }, 50, 15, 2000, 30000},
      {"experience speed 200", [](HubScene& s) { s.Get<ExpShopSpecial>().ExpSpeedBonus = 200; }, 50, 15, 500, 30000},
      {"druid perma 100", [](HubScene& s) { s.Get<ClassesMain>().DruidPerma = 100; }, 50, 15, 500, 15000},
      {"Bibbidi 200 %, Wizzy 2",
       [](HubScene& s) { s.Get<BibbidiSpell>().BibbidiPower = 200, s.Get<WizzySpell>().WizzyPower = 2; }, 50, 15, 1000,
       10000},
      {"spiritus 100 %", [](HubScene& s) { s.Get<Dungeon>().SpiritusBonus = 100; }, 50, 15, 1000, 15000},
      {"mana speed floor", [](HubScene& s) { s.Get<SoulShop>().SoulManaSpeedBonus = 1e-6; }, 50, 15, 10, 30000},
      {"spirit floor with the druid talent",
       [](HubScene& s) {
         s.Get<SoulShop>().SoulPowerSpeedBonus = 1e-6, s.Get<TalentTreeMain>().DruidSpiritTimerBonus = 10;
       },
       50, 15, 1000, 40},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.name);
    HubScene s;
    c.set(s);
    s.info->ManaRefresh();
    EXPECT_NEAR(D(s.gm->ManaPerTickBD), c.manaPerTick, 1e-9 * c.manaPerTick);
    EXPECT_NEAR(D(s.gm->ManaPowerBD), c.manaPower, 1e-9 * c.manaPower);
    EXPECT_NEAR(s.gm->ManaTickTime, c.manaTick, 1e-9 * c.manaTick);
    EXPECT_NEAR(s.gm->PowerTickTime, c.spiritTick, 1e-9 * c.spiritTick);
  }
}

TEST(GameInfoHellMana, RoundsHalvesToEvenAndAddsTheTroopFactorPastTenTroopsWithTheAngelPerk) {
  for (auto [well, perTick] : {std::pair{2.5, 2.0}, {3.5, 4.0}, {0.0, 0.0}}) {
    HubScene s;
    s.Get<PlazaTown>().HellWellSaveBonus = well;
    s.info->ManaRefresh();
    EXPECT_EQ(s.gm->HellManaPerTick, perTick) << well;
  }
  HubScene s;
  s.Get<PlazaTown>().HellWellSaveBonus = 1000;
  s.Get<BattlefieldMain>().Unit5Quantity = 100;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaPerTick, 1000);  // no angel perk: no troop factor
  s.Get<PlazaPrestige>().AngPerkI = 1;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaPerTick, std::round(1000 * (std::log10(2.5 + 0.9) * 0.6 + 1)));  // ≈ 1,319
  s.Get<BattlefieldMain>().Unit5Quantity = 10;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaPerTick, 1000);
  s.Get<BattlefieldUpgrade>().DemonicUpgradeHellManaSpeedLevel = 100;
  s.Get<ClassesMain>().DruidPerma = 100;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaTickTime, 15000.0 / 2 / 2);
  EXPECT_EQ(s.gm->HellPowerTickTime, 37500);
}

TEST(GameInfoChallenge14, FixesTheTicksAndDividesTheBaseBonusesByHundred) {
  HubScene s;
  GameManager& gm = *s.gm;
  s.Get<ExpShopSpecial>().ExpSpeedBonus = 500;
  s.Get<EventShop>().EventBaseMana = 100;
  s.Get<ArenaBonus>().ABRefillBonus = 1;  // not a factor of this branch
  s.Get<AchievementBattle>().AchievementTrophy = 50000;
  gm.HellManaTickTime = 123;
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  s.runtime->Step(0.05f);
  EXPECT_EQ(gm.ManaTickTime, 100);
  EXPECT_EQ(gm.PowerTickTime, 250);
  EXPECT_DOUBLE_EQ(D(gm.ManaPerTickBD), 51 * 2.0);  // (50 + 100 / 100) × (50,000 / 50,000 + 1)
  EXPECT_DOUBLE_EQ(D(gm.ManaPowerBD), 16 * 2.0);
  EXPECT_EQ(gm.HellManaTickTime, 123);  // hell values keep their last values
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  s.runtime->Step(0.05f);
  EXPECT_EQ(gm.ManaTickTime, 10);  // 1,000 / 21 / 5 is below the floor
  EXPECT_EQ(gm.HellManaTickTime, 15000);
}

}  // namespace
}  // namespace vork
