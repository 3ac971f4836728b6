#include "items/LoadoutUnlocked.h"

#include "core/ManagerLookup.h"

namespace vork {

LoadoutUnlocked* LoadoutUnlocked::MyInstance() {
  static platform::Ref<LoadoutUnlocked> instance;
  return ManagerLookup::MyInstance(instance);
}

}  // namespace vork
