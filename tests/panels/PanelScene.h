// The game scene for the detail panels' tests: the shared scene, optionally on the game screen, with the
// tooltip at hand; and the fixture of those on the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../support/HeadlessScene.h"
#include "ui/Label.h"

namespace vork::test {

struct PanelScene : HeadlessScene {
  explicit PanelScene(bool withScreen = false) : HeadlessScene(SceneOptions{.seed = 5, .withScreen = withScreen}) {
    tip = m.Get<Tooltip>();
  }
  // Shows one tab as the navigation records it, without its opening.
  void Show(std::string_view feature) { Get<OpenCloseFeature>().ShowTab(feature); }

  Tooltip* tip = nullptr;
};

// The fixture of the tests of the detail panels on the game screen.
struct PanelScreenTest : ::testing::Test {
  PanelScene s{true};
  Tooltip& t = *s.tip;
  // The tab opened on the screen, and its frame.
  void Open(const char* feature) {
    s.screen->OpenTab(feature);
    s.Frames(1);
  }
  bool Shown(const char* name) { return s.canvas.Find(name)->ActiveInHierarchy(); }
  std::string Text(const char* label) { return s.Element<ui::Label>(label).Text(); }
};

}  // namespace vork::test
