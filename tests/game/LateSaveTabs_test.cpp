// The late fixture, where most features are open with large figures: every tab of the screen opens on it,
// draws its texts for a second of play, and leaves a game that still saves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/Fixture.h"
#include "../support/HeadlessScene.h"
#include "core/GameManager.h"
#include "core/screen/Tabs.h"
#include "save/SaveManager.h"

namespace vork {
namespace {

TEST(LateSave, EveryTabOpensPlaysASecondAndTheGameStillSaves) {
  test::HeadlessScene s(test::SceneOptions{.seed = 3, .withScreen = true});
  ASSERT_TRUE(test::LoadFixture(s, "late.txt"));
  s.Frames(30);
  int opened = 0;
  for (const screen::TabInfo& tab : screen::Tabs()) {
    SCOPED_TRACE(tab.feature);
    ASSERT_TRUE(s.screen->OpenTab(tab.feature));
    s.Frames(30);
    EXPECT_EQ(s.screen->OpenTabName(), tab.feature) << "the tab closed again within a second";
    EXPECT_TRUE(std::isfinite(s.gm->MaxStage));
    ++opened;
  }
  EXPECT_GT(opened, 30);
  const auto text = s.Get<SaveManager>().BuildCurrentSaveString();
  ASSERT_TRUE(text.has_value());
  EXPECT_GT(text->size(), 1000u);
}

}  // namespace
}  // namespace vork
