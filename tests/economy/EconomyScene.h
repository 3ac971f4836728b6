// The scene of the economy's tests: the shared headless game scene.
#pragma once

#include "../support/HeadlessScene.h"

namespace vork::test {

using EconomyScene = HeadlessScene;

}  // namespace vork::test
