// The scene of the reincarnation and challenge tests: the shared headless game scene.
#pragma once

#include "../support/HeadlessScene.h"

namespace vork::test {

using PrestigeScene = HeadlessScene;

}  // namespace vork::test
