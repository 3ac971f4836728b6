// The hero classes over the time away: the gate, the counts each class earns by, the +50 % pairings of the
// classes' one table, the sub class's tenth and the stage fight's guard line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OfflineScene.h"
#include "classes/ClassExpSources.h"

namespace vork::test {
namespace {

struct ClassesAway : OfflineScene {
  ClassesAway() {
    gm->PetStage = 225;
    gm->ManaTickTime = 100;  // a mana tick a second
    gm->ManaPerTickBD = BigValue(1000);
    c = &Get<ClassesMain>();
    Fighting& ft = *gm->FT;
    ft.MonsterMaxHPBD = BigValue(1);
    ft.PlayerDamageBD = BigValue(200);
    ft.MonsterDefenseBD = BigValue(100);  // one kill in 0.02 s
    tsc->FightTimerReduc = 1;
    gm->Stage = 10;
  }
  void Choose(classes::Id main, classes::Id sub) {
    c->CurrentMainClass = main;
    c->CurrentSubClass = sub;
  }
  void BreakTheFight() { gm->FT->PlayerDamageBD = gm->FT->MonsterDefenseBD; }  // no kill ever
  const std::string& Run(double seconds) {
    offline::HeroClasses(PassOf(seconds));
    return report;
  }
  ClassesMain* c = nullptr;
};

TEST(OfflineHeroClasses, BelowStage225TheSectionDoesNothing) {
  ClassesAway s;
  s.gm->PetStage = 224;
  s.Choose(classes::kDruid, classes::kBattleMage);
  s.c->DruidManaRef = 123;  // the bonuses' recompute would overwrite it
  EXPECT_EQ(s.Run(3600), "");
  EXPECT_EQ(s.c->DruidCurrentExp, 0);
  EXPECT_EQ(s.c->DruidManaRef, 123);
}

TEST(OfflineHeroClasses, WithoutClassesOnlyTheHeadingAndTheGuardLineAreWritten) {
  ClassesAway s;
  EXPECT_EQ(s.Run(3600), "\nClasses\n");
  ClassesAway broken;
  broken.BreakTheFight();
  broken.Choose(classes::kDruid, classes::kConjurer);  // neither is the Battle Mage
  const std::string& report = broken.Run(3600);
  EXPECT_EQ(report.rfind("\nClasses\nGained ", 0), 0u) << report;
  EXPECT_NE(report.find("Something went wrong please reload your save.\n"), std::string::npos) << report;
}

TEST(OfflineHeroClasses, EachClassEarnsByItsActivityCount) {
  ClassesAway s;
  s.Choose(classes::kBattleMage, classes::kDruid);
  s.c->BattleMageLevel = s.c->DruidLevel = 1;  // below every pairing level
  const double span = 3600;
  const std::string& report = s.Run(span);
  EXPECT_EQ(s.tsc->ManaRef, 3600);
  EXPECT_EQ(s.tsc->EnemyKill, std::floor(3600 / 1.02));
  EXPECT_DOUBLE_EQ(s.c->BattleMageCurrentExp, s.tsc->EnemyKill * classes::StageKillExp(10) * s.tsc->ClassesMult);
  EXPECT_DOUBLE_EQ(s.c->DruidCurrentExp, 3600 * 3.0 * s.tsc->SubClassesMult);
  // Druid first, then the Battle Mage, whatever the roles.
  EXPECT_LT(report.find(" Druid Exp.\n"), report.find(" Battle Mage Exp.\n")) << report;
}

TEST(OfflineHeroClasses, TheSubClassEarnsATenthAndATenthMorePerShopLevel) {
  for (const int item : {0, 4}) {
    SCOPED_TRACE(item);
    ClassesAway s;
    s.gm->SS->SoulSubClassExp = item;
    s.Run(60);
    EXPECT_DOUBLE_EQ(s.tsc->SubClassesMult / s.tsc->ClassesMult, 0.1 * (item + 1));
  }
}

// The +50 % of a pairing: each row its class, the roles, the class's level and whether the factor applies.
TEST(OfflineHeroClasses, PairingsPayHalfAgainFromTheirLevel) {
  struct Case {
    const char* name;
    classes::Id main, sub, earner;
    double level;
    bool paired;
  };
  const Case cases[] = {
      {"sub Druid with a Battle Mage main at 25", classes::kBattleMage, classes::kDruid, classes::kDruid, 25, true},
      {"sub Druid at 24.9", classes::kBattleMage, classes::kDruid, classes::kDruid, 24.9, false},
      {"main Druid with a Conjurer sub at 60", classes::kDruid, classes::kConjurer, classes::kDruid, 60, true},
      {"a Battle Mage sub never", classes::kDruid, classes::kBattleMage, classes::kBattleMage, 1000, false},
      {"sub Machinist with a Beastmaster main at 40", classes::kBeastmaster, classes::kMachinist, classes::kMachinist,
       40, true},
      {"sub Machinist at 39", classes::kBeastmaster, classes::kMachinist, classes::kMachinist, 39, false},
      {"main Cultist, whatever the sub", classes::kCultist, classes::kAnimist, classes::kCultist, 1000, false},
      {"main Necromancer, whatever the sub", classes::kNecromancer, classes::kMachinist, classes::kNecromancer, 1000,
       false},
      {"sub Necromancer with a Machinist main at 100", classes::kMachinist, classes::kNecromancer,
       classes::kNecromancer, 100, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClassesAway s;
    s.Choose(k.main, k.sub);
    s.c->LevelOf(k.earner) = k.level;
    s.gm->ATC->ConjTotalLvl = 10;
    s.gm->TA->TrainingBossKillCurrent = 50;
    s.gm->BFM->BattlefieldLevel = 3;
    s.Run(3600);
    const double multi = k.main == k.earner ? s.tsc->ClassesMult : s.tsc->SubClassesMult;
    double raw = 0;
    switch (k.earner) {
      case classes::kDruid: raw = 3600 * 3.0; break;
      case classes::kBattleMage: raw = s.tsc->EnemyKill * classes::StageKillExp(10); break;
      case classes::kMachinist: raw = 3600 * classes::EssenceExp(s.gm->PU->CurrentEssenceBD); break;
      case classes::kCultist: raw = 3600 * classes::DungeonFloorsExp(50); break;
      default: raw = 3600 * classes::BattlefieldExp(3); break;
    }
    EXPECT_DOUBLE_EQ(s.c->ExpOf(k.earner), raw * multi * (k.paired ? 1.5 : 1));
    // Play grants by the same table.
    EXPECT_DOUBLE_EQ(s.c->GrantAmount(k.earner, 1, 1, 1), k.paired ? 1.5 : 1);
  }
}

TEST(OfflineHeroClasses, ABeastmasterEarnsNothingAndAManaTickOfOneWritesAZeroLine) {
  ClassesAway s;
  s.gm->ManaPerTickBD = BigValue(1);
  s.Choose(classes::kBeastmaster, classes::kDruid);
  EXPECT_EQ(s.Run(3600), "\nClasses\nGained 0 Druid Exp.\n");
  EXPECT_EQ(s.c->BeastmasterCurrentExp, 0);
}

// A hero who cannot hurt the monster never kills, even when its small hit points make the kill time only
// slightly negative (it would pass the 2 s guard on its own).
TEST(OfflineHeroClasses, AFightThatCannotFinishAKillGivesTheBattleMageNothing) {
  struct Case {
    const char* name;
    double damage;
  };
  const Case cases[] = {{"damage equal to the defence", 100}, {"damage below it, kill time -0.02 s", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClassesAway s;
    s.gm->FT->PlayerDamageBD = BigValue(k.damage);  // the monster: 1 hit point, 100 defence
    s.tsc->EnemyKill = 77;
    s.Choose(classes::kBattleMage, classes::kNone);
    EXPECT_EQ(s.Run(3600), "\nClasses\nSomething went wrong please reload your save.\n");
    EXPECT_EQ(s.c->BattleMageCurrentExp, 0);
    EXPECT_EQ(s.tsc->EnemyKill, 77) << "not set";
  }
}

TEST(OfflineHeroClasses, TheDemonistEarnsByTheReproductionsOfTheSpan) {
  ClassesAway s;
  s.Choose(classes::kDemonist, classes::kNone);
  s.gm->RPD->ReproductionCurrentSlaves = 10;
  s.gm->RPD->ReproductionTime = 300000;
  s.gm->SPT->SlavePensBonus = 100;
  s.Run(3600);
  EXPECT_EQ(s.tsc->ReprodV1Count, std::floor(3600 * 100 * 10.0 / 300000));
  EXPECT_DOUBLE_EQ(s.c->DemonistCurrentExp, 12 * classes::ReproductionExp(10) * s.tsc->ClassesMult);
}

}  // namespace
}  // namespace vork::test
