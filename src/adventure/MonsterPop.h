// MonsterPop: the adventure spawner. For the current map (StageMap.CurrentMap) it draws the spawn roll and runs
// the map's spawner: a normal zone's four tiers, a special zone's one foe, or the dimensional portal while it
// stands. The live spawn writes the foe's stats, label and log line; the silent twin (InstaSpawn) writes only
// what a banked offline kill needs. It also holds the four portals' broken flags and pools.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

namespace platform {
class IRandom;
}
namespace Spawns {
struct ZoneRow;
struct SingleRow;
struct PortalRow;
}  // namespace Spawns

struct GameSceneManagers;
class MonsterMain;
class AchievementBattle;
class FoodProd;
class StageMap;
class InventoryScript;
class PetFighting;

class MonsterPop : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;  // the draw source (the pools start full before any save is loaded)

  // The next foe for StageMap.CurrentMap: the roll, the map's spawner, the fight flags on a standing portal.
  // A map outside 0..49 spawns nothing.
  void MonsterSpawn();
  // The silent twin for one banked offline kill: only the tier, the base experience and the tier's counter.
  void InstaSpawn();

  // The tier (1..4) a roll gives against the rarity weights: strict, cumulative, legendary first.
  static int TierOf(double roll, double legendary, double epic, double rare);
  // The broken flag of portal 1..4, and its pool.
  std::int32_t& PortalDead(int portal);
  double& PortalPool(int portal);

  MonsterMain* MM = nullptr;
  AchievementBattle* AB = nullptr;
  FoodProd* FP = nullptr;  // held; the spawns do not use it
  StageMap* SM = nullptr;
  InventoryScript* IS = nullptr;  // held; the spawns do not use it
  PetFighting* PTF = nullptr;
  platform::IRandom* Rand = nullptr;  // every spawn draw; the platform's, set at Start (tests may replace it)

  // Saved.
  std::int32_t DimensionalDead = 0;
  std::int32_t DimensionalDead2 = 0;
  std::int32_t DimensionalDead3 = 0;
  std::int32_t DimensionalDead4 = 0;
  double DimensionalHP = 5000000;
  double DimensionalHP2 = 500000000;
  double DimensionalHP3 = 100000000000.0;
  double DimensionalHP4 = 80000000000000.0;

 private:
  void Spawn(bool silent);
  void DrawRoll(int map);
  void ZoneSpawn(const Spawns::ZoneRow& zone, bool silent);
  void SingleSpawn(const Spawns::SingleRow& foe, bool silent);
  void PortalSpawn(const Spawns::PortalRow& portal);
  void CountTier(int tier);
};

}  // namespace vork
