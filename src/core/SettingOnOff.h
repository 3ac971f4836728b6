// SettingOnOff (save system): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class SoulShop;
class FancySlidersOnOff;
class AutoConjuring;
class ExpShopSpecial;

class SettingOnOff : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // Set in the scene.
  SoulShop* SLS = nullptr;
  FancySlidersOnOff* FSOO = nullptr;
  AutoConjuring* ATC = nullptr;
  ExpShopSpecial* ESS = nullptr;
};

}  // namespace vork
