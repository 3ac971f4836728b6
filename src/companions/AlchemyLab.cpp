#include "companions/AlchemyLab.h"

#include "core/ManagerLookup.h"

namespace vork {

AlchemyLab* AlchemyLab::i() {
  static platform::Ref<AlchemyLab> cache;
  return ManagerLookup::GetManager(cache, "AlchemyLab");
}

}  // namespace vork
