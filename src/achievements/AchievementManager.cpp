#include "achievements/AchievementManager.h"

#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

void AchievementManager::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  BA = m.Get<BattlefieldAchievements>();
  CST = m.Get<CSTAchievements>();
  GCA = m.Get<GathCraftAchievement>();
  OA = m.Get<OtherAchievements>();
  RC = m.Get<RCAchievements>();
  TA = m.Get<TrainingAchievement>();
  AW = m.Get<AchievementsWaifu>();
}

AchievementManager* AchievementManager::i() {
  static platform::Ref<AchievementManager> cache;
  return ManagerLookup::GetManager(cache, "AchievementManager");
}

}  // namespace vork
