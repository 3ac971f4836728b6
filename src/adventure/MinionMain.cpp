#include "adventure/MinionMain.h"

#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

void MinionMain::SetSceneReferences(const GameSceneManagers& m) { FA = m.Get<FightAction>(); }

MinionMain* MinionMain::i() {
  static platform::Ref<MinionMain> cache;
  return ManagerLookup::GetManager(cache, "MinionMain");
}

}  // namespace vork
