#include "core/NotificationManager.h"

#include "core/ManagerLookup.h"

namespace vork {

NotificationManager* NotificationManager::i() {
  static platform::Ref<NotificationManager> cache;
  return ManagerLookup::GetManager(cache, "NotificationManager");
}

}  // namespace vork
