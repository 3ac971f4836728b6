#include "items/LoadoutUnlocked.h"

#include "core/base/ManagerLookup.h"

namespace vork {

LoadoutUnlocked* LoadoutUnlocked::MyInstance() {
  static platform::Ref<LoadoutUnlocked> instance;
  return ManagerLookup::MyInstance(instance);
}

}  // namespace vork
