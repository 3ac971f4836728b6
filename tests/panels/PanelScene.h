// The game scene for the detail panels' tests: the shared scene, optionally on the game screen, with the
// tooltip at hand.
#pragma once

#include <string_view>

#include "../support/HeadlessScene.h"

namespace vork::test {

struct PanelScene : HeadlessScene {
  explicit PanelScene(bool withScreen = false) : HeadlessScene(SceneOptions{.seed = 5, .withScreen = withScreen}) {
    tip = m.Get<Tooltip>();
  }
  // Shows one tab as the navigation records it, without its opening.
  void Show(std::string_view feature) { Get<OpenCloseFeature>().ShowTab(feature); }

  Tooltip* tip = nullptr;
};

}  // namespace vork::test
