#include "core/TooltipManager.h"

#include "core/ManagerLookup.h"

namespace vork {

TooltipManager* TooltipManager::i() {
  static platform::Ref<TooltipManager> cache;
  return ManagerLookup::GetManager(cache, "TooltipManager");
}

}  // namespace vork
