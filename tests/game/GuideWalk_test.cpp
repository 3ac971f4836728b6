// The guide followed by a player: a new game on the headless screen and the scripted player of GuideWalker,
// which answers every box through the screen (a tap where a box asks for one, the control a box names) and plays
// in between. The walk starts at the guide's first step, never skips one, shows every step's box and moves on,
// as far as this build's features carry the hero.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

#include "../support/HeadlessScene.h"
#include "core/Tutorial.h"
#include "game/GuideWalker.h"

namespace vork {
namespace {

// The steps that show no box: they wait for a stage, an opening or a release, or show an overlay alone.
const std::set<int> kWithoutBox = {-1, 9, 12, 18, 26, 32, 36, 39, 42, 45, 47, 49, 53, 54, 55, 58, 62};

TEST(GuideWalk, AScriptedPlayerFollowsTheGuideFromItsFirstStepThroughTheScreensOwnControls) {
  test::HeadlessScene s(test::SceneOptions{.seed = 19, .withScreen = true, .skipTutorial = false});
  GuideWalker walker(*s.runtime, s.canvas, *s.screen);
  while (walker.Turn([&](float dt) { s.Frames(1, dt); })) {
  }
  const auto& walk = walker.Walk();
  ASSERT_FALSE(walk.empty());
  int expected = walk.front().step;
  EXPECT_LE(expected, 0) << "the walk begins at the guide's start";
  for (const GuideWalker::Seen& seen : walk) {
    std::cout << seen.step << " (" << static_cast<int>(seen.gameTime) << " s): " << seen.box.substr(0, 110) << "\n";
    // One step after the other: nothing skipped, never the skip's step.
    EXPECT_EQ(seen.step, expected) << "a step was skipped";
    expected = seen.step + 1;
    EXPECT_EQ(seen.box == "(no box)", kWithoutBox.count(seen.step) == 1) << "step " << seen.step << ": " << seen.box;
  }
  EXPECT_LT(s.Get<Tutorial>().TutorialCount, Tutorial::kSkippedStep);
  // As far as the built features carry the hero: past the slimes (40), the generator's release (47) and the
  // trophy shop (55 to 57), to the wait for stage 140.
  EXPECT_GE(walker.Step(), 58);
  std::cout << "the walk ends at step " << walker.Step() << ", stage " << s.gm->PetStage << "\n";
}

}  // namespace
}  // namespace vork
