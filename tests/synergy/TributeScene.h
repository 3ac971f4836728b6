// The scene of the synergy V2 tests: the shared headless game scene with the feature open (challenge 14
// completed twice) and shorthands for its two managers.
#pragma once

#include "../support/HeadlessScene.h"

namespace vork::test {

struct TributeScene : HeadlessScene {
  explicit TributeScene(bool withScreen = false, bool open = true) : HeadlessScene(withScreen) {
    trm = m.Get<TributeMain>();
    trs = m.Get<TributeShop>();
    if (open) Get<AcceptChallenge>().Challenge14Completion = 2;
  }
  TributeMain* trm = nullptr;
  TributeShop* trs = nullptr;
};

}  // namespace vork::test
