#include "items/InventoryScript.h"

#include "core/base/ManagerLookup.h"

namespace vork {

InventoryScript* InventoryScript::MyInstance() {
  static platform::Ref<InventoryScript> instance;
  return ManagerLookup::MyInstance(instance);
}

}  // namespace vork
