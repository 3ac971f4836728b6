#include "core/DebugWindowManager.h"

#include "core/ManagerLookup.h"

namespace vork {

DebugWindowManager* DebugWindowManager::i() {
  static platform::Ref<DebugWindowManager> cache;
  return ManagerLookup::GetManager(cache, "DebugWindowManager");
}

}  // namespace vork
