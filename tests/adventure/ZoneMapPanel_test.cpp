// The adventure map area: every place has its button, the buttons call their hover by name, and the area
// shows what it is given; on the game screen each control shows its effect at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../panels/PanelScene.h"
#include "adventure/AdventureMapPanel.h"
#include "adventure/StageMap.h"
#include "adventure/ZoneTable.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {
namespace {

TEST(ZoneMapPanelTest, EveryPlaceCallsItsHoverAndTheAreaShowsItsDisplay) {
  ui::Panel root("AdventureMapArea", ui::Rect::At(0, 0, 682, 380), ui::PanelStyle::Clear);
  AdventureMapPanel::Build(root);
  const ui::Binder tab(root, "AdventureFeature");
  AdventureMapPanel::Binding binding(tab);
  std::vector<std::string> hovers;
  int joins = 0;
  AdventureMapPanel::Binding::Handlers h;
  h.hover = [&hovers](std::string_view name) { hovers.emplace_back(name); };
  h.join = [&joins] { ++joins; };
  h.open = h.close = h.previous = h.next = [] {};
  binding.SetHandlers(h);

  for (const Zones::Location& l : Zones::All()) {
    auto& b = tab.Bind<ui::Button>("AdventureMap" + std::string(l.hover));
    b.Handle(ui::PointerEventType::Enter, {});
    ASSERT_FALSE(hovers.empty());
    EXPECT_EQ(hovers.back(), l.hover);
  }
  tab.Bind<ui::Button>("AdventureMapMouseOverFishing").Click();
  EXPECT_EQ(hovers.back(), "MouseOverFishing");
  tab.Bind<ui::Button>("AdventureMapJoin").Click();
  EXPECT_EQ(joins, 1);

  AdventureMapPanel::Display d;
  d.mapName = "Magic Glade";
  d.description = "Beat Stage 30 to unlock";
  d.tierTexts = {"<color=#FAFF00>1.00%</color>", "b", "c", "d"};
  d.mainMapShown = true;
  d.page = 2;
  binding.Write(d);
  EXPECT_EQ(tab.Bind<ui::Label>("AdventureMapName").Text(), "Magic Glade");
  EXPECT_EQ(tab.Bind<ui::Label>("AdventureMapDescription").Text(), "Beat Stage 30 to unlock");
  EXPECT_EQ(tab.Bind<ui::Label>("AdventureDropLegendary").Text(), "<color=#FAFF00>1.00%</color>");
  EXPECT_TRUE(tab.Bind<ui::Panel>("AdventureMapMain").active);
  EXPECT_FALSE(tab.Bind<ui::Panel>("AdventureMapPage1").active);
  EXPECT_TRUE(tab.Bind<ui::Panel>("AdventureMapPage3").active);
}

// Pointing at a place right after the map opens, before any frame has run, finds the map shown and writes
// the place's text; a join retitles the area at once.
TEST(ZoneMapPanelTest, TheMapsControlsShowTheirEffectWithoutWaitingForAFrame) {
  test::PanelScene s(true);
  s.Show("AdventureFeature");
  s.Frames(1);
  s.Click("AdventureMapOpen");
  const auto& place = s.Element<ui::Button>("AdventureMapMouseOverZone2");
  ASSERT_TRUE(place.ActiveInHierarchy());
  s.Hover("AdventureMapMouseOverZone2");
  EXPECT_EQ(s.Element<ui::Label>("AdventureMapDescription").Text(), "Beat Stage 30 to unlock");

  s.gm->PetStage = 30;
  s.Click("AdventureMapMouseOverZone2");
  s.Click("AdventureMapJoin");
  EXPECT_EQ(s.Get<StageMap>().CurrentMap, 1);
  EXPECT_EQ(s.Element<ui::Label>("AdventureMapName").Text(), "Magic Glade");
  EXPECT_FALSE(s.Element<ui::Panel>("AdventureMapMain").ActiveInHierarchy());
}

}  // namespace
}  // namespace vork
