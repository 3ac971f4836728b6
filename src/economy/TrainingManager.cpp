#include "economy/TrainingManager.h"

#include "core/base/ManagerLookup.h"

namespace vork {

TrainingManager* TrainingManager::i() {
  static platform::Ref<TrainingManager> cache;
  return ManagerLookup::GetManager(cache, "TrainingManager");
}

}  // namespace vork
