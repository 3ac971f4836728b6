// The info box lies over the tabs and the inventory, under the frame's own windows: the exit box opened over
// an open info box takes the clicks.
#include <gtest/gtest.h>

#include "PanelScene.h"
#include "save/ExitGame.h"

namespace vork {
namespace {

TEST(InfoBoxLayer, TheExitBoxOverAnOpenInfoBoxTakesTheClicks) {
  test::PanelScene s{true};
  s.screen->OpenTab("DungeonFeature");
  s.Frames(1);
  s.Click("DungeonInfoButton");
  s.Frames(1);
  ASSERT_TRUE(s.canvas.Find("InfoBox")->Group().IsOpen());
  s.Get<ExitGame>().ShowExitBox();
  s.Frames(1);
  s.canvas.Layout();
  const ui::Box stay = s.canvas.Find("ExitStayButton")->WorldBox();
  EXPECT_EQ(s.canvas.HitTest({stay.x + stay.w / 2, stay.y + stay.h / 2})->Name(), "ExitStayButton");
  s.Click("ExitStayButton");
  s.Frames(1);
  EXPECT_FALSE(s.Get<ExitGame>().ExitBoxShown());
  EXPECT_TRUE(s.canvas.Find("InfoBox")->Group().IsOpen());  // still there, under where the exit box was
}

}  // namespace
}  // namespace vork
