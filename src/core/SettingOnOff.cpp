#include "core/SettingOnOff.h"

#include "game/registry/GameSceneManagers.h"

namespace vork {

void SettingOnOff::SetSceneReferences(const GameSceneManagers& m) {
  SLS = m.Get<SoulShop>();
  FSOO = m.Get<FancySlidersOnOff>();
  ATC = m.Get<AutoConjuring>();
  ESS = m.Get<ExpShopSpecial>();
}

}  // namespace vork
