#include "companions/WaifuMain.h"

#include "core/ManagerLookup.h"

namespace vork {

WaifuMain* WaifuMain::i() {
  static platform::Ref<WaifuMain> cache;
  return ManagerLookup::GetManager(cache, "WaifuMain");
}

}  // namespace vork
