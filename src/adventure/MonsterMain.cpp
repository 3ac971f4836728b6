/*
 * Works out how likely better foes are and how long the next one takes to appear.
 * SetSceneReferences fills the pointers the bonuses are read through, Start gives the first foe
 * its stats, and Update then overwrites three weights and the wait from current bonuses. The
 * spawner reads those weights at its next spawn, so a changed bonus does not alter the foe already
 * standing.
 */
#include "adventure/MonsterMain.h"

#include "adventure/FoodProd.h"
#include "adventure/MinionLab.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaShop.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuBonusTable.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Services.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {

void MonsterMain::SetSceneReferences(const GameSceneManagers& m) {
  ML = m.Get<MinionLab>();
  FP = m.Get<FoodProd>();
  ESS = m.Get<ExpShopSpecial>();
  CM = m.Get<CookingMain>();
  SOS = m.Get<SoulShop>();
  PP = m.Get<PlazaPrestige>();
  PM = m.Get<MinionMain>();
  AL = m.Get<AlchemyLab>();
  AS = m.Get<ArenaShop>();
  TS = m.Get<TributeShop>();
  TM = m.Get<TrophyMain>();
}

void MonsterMain::Start() {
  platform::IRandom& r = *services().random;
  auto draw = [&r](float lo, float hi) { return static_cast<double>(r.Range(lo, hi)); };
  MonsterRespawn = 3;
  MonsterMaxHealth = draw(30, 60);
  MonsterCurrentHealth = MonsterMaxHealth;
  MonsterAttack = draw(5, 10);
  MonsterDefense = draw(5, 10);
  MonsterCriticalChance = draw(2, 4);
  MonsterCriticalDamage = draw(25, 50);
  MonsterEvadeChance = draw(5, 10);
  ExpReward = 5;
  RareMob = 15;
  EpicMob = 5;
  LegendaryMob = 1;
}

// The factory's RarityBonus is a percentage, neutral at 100, while the added bonuses are neutral
// at 0. At 150 with all else neutral the factor is 1.5.
double MonsterMain::RarityFactor() const {
  return (1 + PM->PullMonsterRarity / 100) * AL->GetBonusValue(WaifuBonusIds::MONSTERRARITY, false) *
         (1 + ML->RarityBonus) * FP->RarityBonus / 100 * (1 + ESS->AdvDropRarityBonus / 10) *
         (1 + PP->RarityPerkI / 100) * (1 + CM->Line14Buff) * (1 + CM->Row5Perma) * (1 + AS->ATDropRarity / 20) *
         (1 + TS->TSDropRarity * 0.05) * (1 + TM->MinionRarity10Bonus) * (1 + TM->MinionRarity20Bonus) *
         (1 + SOS->DropRarity / 10);
}

void MonsterMain::Update(float /*deltaTime*/) {
  if (PM == nullptr) return;
  const double F = RarityFactor();
  // Fixed bases are scaled, not the previous values, so frames do not compound. A factor of 1.5
  // gives 22.5, 7.5 and 1.5.
  RareMob = 15 * F;
  EpicMob = 5 * F;
  LegendaryMob = F;
  MonsterRespawn = static_cast<float>(3 / (1 + PM->PullMonsterRespawn / 100) / (1 + ML->RespawnBonus));
}

}  // namespace vork
