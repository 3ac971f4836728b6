#include "adventure/MinionMain.h"

#include "core/ManagerLookup.h"

namespace vork {

MinionMain* MinionMain::i() {
  static platform::Ref<MinionMain> cache;
  return ManagerLookup::GetManager(cache, "MinionMain");
}

}  // namespace vork
