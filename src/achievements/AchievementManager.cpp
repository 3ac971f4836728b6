#include "achievements/AchievementManager.h"

#include "core/ManagerLookup.h"

namespace vork {

AchievementManager* AchievementManager::i() {
  static platform::Ref<AchievementManager> cache;
  return ManagerLookup::GetManager(cache, "AchievementManager");
}

}  // namespace vork
