// The frame's room at the game's 1400 × 720 with the game running: every tab lies between the stage fight's
// strip and the bottom menus, and every shown element of a panel row (tabs and overlays alike) lies inside
// its content area, so nothing runs under the menus or off its window. Rows of a scroll view scroll inside
// it; only the view itself must fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScreenScene.h"
#include "core/screen/ScreenStyle.h"
#include "core/screen/Tabs.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::ScreenScene;

bool Inside(const ui::Box& b, const ui::Box& area) {
  constexpr float kSlack = 0.5f;  // rounding of the layout
  return b.x >= area.x - kSlack && b.y >= area.y - kSlack && b.x + b.w <= area.x + area.w + kSlack &&
         b.y + b.h <= area.y + area.h + kSlack;
}

void Outside(const ui::Element& e, const ui::Box& area, std::ostringstream& out) {
  if (e.Dormant()) return;
  const ui::Box& b = e.WorldBox();
  if (b.w > 0 && b.h > 0 && !Inside(b, area))
    out << " " << e.Name() << " (" << b.x << "," << b.y << " " << b.w << "x" << b.h << ")";
  if (e.Kind() == ui::ElementKind::ScrollView) return;
  for (const auto& child : e.Children()) Outside(*child, area, out);
}

// An overlay opened for the test: its window and every element above it shown.
void Open(ui::Element& e) {
  for (ui::Element* up = &e; up != nullptr; up = up->Parent()) {
    up->active = true;
    up->Group().Open();
  }
}

TEST(ScreenFit, EveryTabLiesBetweenTheFightStripAndTheMenus) {
  ScreenScene s;
  for (const screen::TabInfo& tab : screen::Tabs()) {
    ASSERT_TRUE(s.screen.OpenTab(tab.feature)) << tab.feature;
    s.canvas.Layout();
    const ui::Box b = s.canvas.Find(tab.feature)->WorldBox();
    const ui::Box fight = s.canvas.Find("StageFight")->WorldBox();
    EXPECT_GE(b.y, fight.y + fight.h) << tab.feature;
    EXPECT_LE(b.y + b.h, s.canvas.Find("MainBar")->WorldBox().y) << tab.feature;
    for (std::string_view menu : screen::BottomMenus()) {
      const ui::Element& row = *s.canvas.Find(menu);
      if (!row.Dormant()) {
        EXPECT_LE(b.y + b.h, row.WorldBox().y) << tab.feature << " under " << menu;
      }
    }
  }
}

// The fighters' three lines of figures are body text and the strip holds all three.
TEST(ScreenFit, TheFightStripHoldsThreeLinesOfBodyTextPerFighter) {
  ScreenScene s;
  s.canvas.Layout();
  const ui::Box strip = s.canvas.Find("StageFight")->WorldBox();
  for (const char* name : {"HeroHP", "MonsterHP"}) {
    SCOPED_TRACE(name);
    const auto& label = static_cast<const ui::Label&>(*s.canvas.Find(name));
    EXPECT_GE(label.FontSize(), screen::kBodyTextSize);
    const ui::Box b = label.WorldBox();
    EXPECT_TRUE(Inside(b, strip));
    EXPECT_GE(b.h + 1, 3 * label.FontSize() * 1.22f) << "three lines of the label's size";
  }
}

TEST(ScreenFit, EveryShownElementOfAPanelLiesInsideItsContentArea) {
  ScreenScene s;
  s.gm->MaxStage = s.gm->MaxStageLife = s.gm->PetStage = 500;  // the locks and rows of a game well under way
  s.Frames(40);
  for (const screen::TabPanel& panel : TabPanels()) {
    SCOPED_TRACE(panel.feature);
    ui::Element* content = s.canvas.Find(std::string(panel.feature) + "Content");
    ASSERT_NE(content, nullptr);
    if (!s.screen.OpenTab(panel.feature)) Open(*content);  // an overlay
    s.Frames(2);
    s.canvas.Layout();
    std::ostringstream outside;
    for (const auto& child : content->Children()) Outside(*child, content->WorldBox(), outside);
    EXPECT_EQ(outside.str(), "") << "outside " << panel.feature << "Content";
  }
}

}  // namespace
}  // namespace vork
