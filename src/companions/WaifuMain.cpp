#include "companions/WaifuMain.h"

#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

void WaifuMain::SetSceneReferences(const GameSceneManagers& m) { AutofeederGO = m.Get<AutoFeeder>(); }

WaifuMain* WaifuMain::i() {
  static platform::Ref<WaifuMain> cache;
  return ManagerLookup::GetManager(cache, "WaifuMain");
}

}  // namespace vork
