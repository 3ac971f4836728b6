// The scene of the darkness tests: the shared headless game scene with the minion at stage 800 (the feature
// runs, every slot uncovered but the last two black holes) and shorthands for its three managers.
#pragma once

#include "../support/HeadlessScene.h"

namespace vork::test {

struct DarknessScene : HeadlessScene {
  explicit DarknessScene(bool withScreen = false, double stage = 800) : HeadlessScene(withScreen) {
    dam = m.Get<DarknessMain>();
    dai = m.Get<DarknessInfo>();
    das = m.Get<DarknessShop>();
    gm->PetStage = stage;
  }
  void SetTransfer(double amount) const { gm->SetManaInputBD(BigValue(amount)); }
  DarknessMain* dam = nullptr;
  DarknessInfo* dai = nullptr;
  DarknessShop* das = nullptr;
};

}  // namespace vork::test
