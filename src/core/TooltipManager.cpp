#include "core/TooltipManager.h"

#include "core/base/ManagerLookup.h"

namespace vork {

TooltipManager* TooltipManager::i() {
  static platform::Ref<TooltipManager> cache;
  return ManagerLookup::GetManager(cache, "TooltipManager");
}

}  // namespace vork
