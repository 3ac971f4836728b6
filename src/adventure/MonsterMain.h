// MonsterMain: the current adventure foe. The spawner writes its stats at every spawn; each frame this object
// rewrites the three rarity weights the spawner draws against and the respawn wait, from the minion's
// monster-rarity and respawn sums and the bonuses of the lab, the factory and the shops.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class MinionLab;
class FoodProd;
class ExpShopSpecial;
class CookingMain;
class SoulShop;
class PlazaPrestige;
class MinionMain;
class AlchemyLab;
class ArenaShop;
class TributeShop;
class TrophyMain;

class MonsterMain : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the start foe: uniform draws in the table's ranges
  void Update(float deltaTime) override;                // the rarity weights and the respawn wait

  // The factor of every rarity weight (1 with every bonus neutral).
  double RarityFactor() const;

  MinionLab* ML = nullptr;
  FoodProd* FP = nullptr;
  ExpShopSpecial* ESS = nullptr;
  CookingMain* CM = nullptr;
  SoulShop* SOS = nullptr;
  PlazaPrestige* PP = nullptr;
  MinionMain* PM = nullptr;
  AlchemyLab* AL = nullptr;
  ArenaShop* AS = nullptr;
  TributeShop* TS = nullptr;
  TrophyMain* TM = nullptr;

  // Saved.
  double ExpReward = 5;  // the foe's experience before the bonuses

  // Not saved: the foe, written by every spawn.
  float MonsterRespawn = 3;  // seconds of the respawn wait
  double MonsterCurrentHealth = 45;
  double MonsterMaxHealth = 45;
  double MonsterAttack = 7.5;
  double MonsterDefense = 7.5;
  double MonsterCriticalChance = 3;
  double MonsterCriticalDamage = 37.5;
  double MonsterEvadeChance = 7.5;
  double RareMob = 15;
  double EpicMob = 5;
  double LegendaryMob = 1;
};

}  // namespace vork
