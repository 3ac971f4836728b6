// The game screen's frame: tabs open one at a time from the menus (clicked headless), a tab shows its
// feature's panel or says the feature is not built yet, the overlays open over the open tab.
#include "core/screen/GameScreen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/screen/TutorialLayer.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::screen {
namespace {

struct ScreenFixture : ::testing::Test {
  ui::Canvas canvas;
  GameScreen screen{canvas};

  void ClickButton(std::string_view name) {
    auto* b = canvas.FindAs<ui::Button>(name);
    ASSERT_NE(b, nullptr) << name;
    canvas.Layout();
    const ui::Box box = b->WorldBox();
    canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2});
  }
  int ShownTabs() {
    int shown = 0;
    for (const TabInfo& tab : Tabs()) shown += canvas.Find(tab.feature)->Dormant() ? 0 : 1;
    return shown;
  }
};

// Any button below `e`, `e` included.
bool HasButton(const ui::Element& e) {
  if (e.Kind() == ui::ElementKind::Button) return true;
  for (const auto& child : e.Children())
    if (HasButton(*child)) return true;
  return false;
}

TEST_F(ScreenFixture, StartsOnTheDailyRewardWithNoMenu) {
  EXPECT_EQ(screen.OpenTabName(), "DailyRewardFeature");
  EXPECT_EQ(ShownTabs(), 1);
  for (std::string_view menu : BottomMenus()) EXPECT_FALSE(canvas.Find(menu)->active) << menu;
  EXPECT_TRUE(canvas.FindAs<ui::Button>("MainDailyButton")->selected);
  EXPECT_FALSE(screen.SettingsShown());
  EXPECT_FALSE(screen.ExitBoxShown());
}

TEST_F(ScreenFixture, MenuClicksOpenOneTabAndItsMenu) {
  ClickButton("MainSpellsButton");
  EXPECT_EQ(screen.OpenTabName(), "SpellFeature");
  EXPECT_EQ(screen.ShownBottomMenu(), "BottomMainMenu");
  ClickButton("ConjuringFeatureButton");
  EXPECT_EQ(screen.OpenTabName(), "ConjuringFeature");
  EXPECT_TRUE(canvas.FindAs<ui::Button>("ConjuringFeatureButton")->selected);
  EXPECT_FALSE(canvas.FindAs<ui::Button>("SpellFeatureButton")->selected);
  EXPECT_EQ(ShownTabs(), 1);
  ClickButton("MainMinionButton");  // a tab shown by its visibility group
  EXPECT_EQ(screen.OpenTabName(), "AdventureFeature");
  EXPECT_EQ(ShownTabs(), 1);
  EXPECT_TRUE(canvas.Find("ConjuringFeature")->Dormant());
  ClickButton("StatsButton");  // a tab of no menu: the menus go
  EXPECT_EQ(screen.OpenTabName(), "StatsFeature");
  EXPECT_EQ(screen.ShownBottomMenu(), "");
}

// Tabs shown and hidden one by one (the features' own open and close, mirrored): the open tab is the first
// shown in table order, and hiding it hands the name to the next one still shown.
TEST_F(ScreenFixture, TheOpenTabFollowsTabsShownAndHiddenOneByOne) {
  const std::string_view first = Tabs()[0].feature, second = Tabs()[1].feature;
  ASSERT_TRUE(screen.OpenTab(second));
  ASSERT_TRUE(screen.SetTabShown(first, true));
  EXPECT_EQ(screen.OpenTabName(), first);
  ASSERT_TRUE(screen.SetTabShown(first, false));
  EXPECT_EQ(screen.OpenTabName(), second);
  ASSERT_TRUE(screen.SetTabShown(second, false));
  EXPECT_EQ(screen.OpenTabName(), "");
  EXPECT_EQ(ShownTabs(), 0);
  EXPECT_FALSE(screen.SetTabShown("NoSuchFeature", true));
  EXPECT_EQ(screen.OpenTabName(), "");
}

// The desktop's start option asks for a tab as the player's clicks would: the main-bar button of its menu,
// then the tab's own button, each through the navigation.
TEST_F(ScreenFixture, ClickTabAsksForTheMenuThenTheTabAsThePlayerClicks) {
  std::vector<std::string> asked;
  screen.onTabButton = [&asked](std::string_view feature) { asked.emplace_back(feature); };
  ASSERT_TRUE(screen.ClickTab("SlimesAdvFeature"));
  EXPECT_EQ(asked, (std::vector<std::string>{"SlimesFeature", "SlimesAdvFeature"}));
  asked.clear();
  ASSERT_TRUE(screen.ClickTab("SlimesFeature"));  // the main bar's own tab: one click
  EXPECT_EQ(asked, std::vector<std::string>{"SlimesFeature"});
  asked.clear();
  EXPECT_FALSE(screen.ClickTab("NoSuchFeature"));
  EXPECT_TRUE(asked.empty());
}

TEST_F(ScreenFixture, EveryTabOpensAloneAndUnknownNamesChangeNothing) {
  for (const TabInfo& tab : Tabs()) {
    ASSERT_TRUE(screen.OpenTab(tab.feature)) << tab.feature;
    EXPECT_EQ(ShownTabs(), 1) << tab.feature;
    EXPECT_EQ(screen.ShownBottomMenu(), tab.menu) << tab.feature;
  }
  EXPECT_FALSE(screen.OpenTab("NoSuchFeature"));
  EXPECT_FALSE(screen.ShowBottomMenu("BottomNowhereMenu"));
  EXPECT_EQ(screen.OpenTabName(), Tabs().back().feature);
}

TEST_F(ScreenFixture, ATabWithoutItsPanelSaysItsFeatureIsNotBuiltAndOffersNothing) {
  for (const TabInfo& tab : Tabs()) {
    SCOPED_TRACE(tab.feature);
    auto* panel = canvas.FindAs<ui::Panel>(tab.feature);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title, tab.title);
    ui::Element* content = panel->Find(std::string(tab.feature) + "Content");
    ASSERT_NE(content, nullptr);
    // Besides the tutorial's highlights and quest boxes that lie on the contents, one line.
    std::vector<ui::Element*> own;
    for (const auto& child : content->Children()) {
      bool layer = false;
      for (const LayerSpot& spot : HighlightSpots()) layer = layer || spot.element == child->Name();
      for (const LayerSpot& spot : ShownSpots()) layer = layer || spot.element == child->Name();
      if (!layer) own.push_back(child.get());
    }
    ASSERT_EQ(own.size(), 1u);
    auto* line = dynamic_cast<ui::Label*>(own[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text(), GameScreen::kNotBuiltText);
    EXPECT_FALSE(HasButton(*panel));
  }
}

// A stand-in feature's panel, as a feature's folder would give it.
void BuildTestPanel(ui::Element& content) { content.Add<ui::Label>("TestPanelText", ui::Rect::Sized(100, 20), "ok"); }
void BindTestPanel(const ui::Binder& tab) { tab.Bind<ui::Label>("TestPanelText"); }
constexpr TabPanel kTestPanels[] = {{"TownFeature", &BuildTestPanel, &BindTestPanel}};

TEST(GameScreenPanels, ARegisteredPanelFillsItsTabAndItsBinderFindsItThere) {
  ui::Canvas canvas;
  GameScreen screen(canvas, kTestPanels);
  EXPECT_EQ(canvas.Find("TownFeatureNotBuilt"), nullptr);
  EXPECT_NE(canvas.Find("PlazaFeatureNotBuilt"), nullptr);
  EXPECT_NO_THROW(BindTestPanel(screen.TabBinder("TownFeature")));
  // The tab's binder looks inside its own tab only.
  EXPECT_THROW(BindTestPanel(screen.TabBinder("PlazaFeature")), ui::BindError);
  EXPECT_THROW(screen.TabBinder("NoSuchFeature"), ui::BindError);
  canvas.Find("TestPanelText")->Rename("TestPanelTitle");
  try {
    BindTestPanel(screen.TabBinder("TownFeature"));
    ADD_FAILURE() << "a renamed element was bound";
  } catch (const ui::BindError& e) {
    EXPECT_STREQ(e.what(), "TownFeature: no Label named \"TestPanelText\"");
  }
}

TEST(GameScreenPanels, APanelForAnUnknownTabOrASecondPanelForATabIsRefused) {
  ui::Canvas canvas;
  constexpr TabPanel kUnknown[] = {{"TownsFeature", &BuildTestPanel, &BindTestPanel}};
  EXPECT_THROW(GameScreen(canvas, kUnknown), std::logic_error);
  ui::Canvas other;
  constexpr TabPanel kTwice[] = {{"TownFeature", &BuildTestPanel, &BindTestPanel},
                                 {"TownFeature", &BuildTestPanel, &BindTestPanel}};
  EXPECT_THROW(GameScreen(other, kTwice), std::logic_error);
}

TEST_F(ScreenFixture, SettingsOverlayKeepsTheTabAndAsksForTheWindowSize) {
  screen.OpenTab("SpellFeature");
  ClickButton("SettingsButton");
  ASSERT_TRUE(screen.SettingsShown());
  EXPECT_EQ(screen.OpenTabName(), "SpellFeature");
  EXPECT_FALSE(canvas.Find("SpellFeature")->Dormant());
  int size = -1;
  screen.onWindowSize = [&](int s) { size = s; };
  ClickButton("WindowSize1");
  EXPECT_EQ(size, 1);
  ClickButton("WindowSize3");
  EXPECT_EQ(size, 3);
  ClickButton("CloseSettingsButton");
  EXPECT_FALSE(screen.SettingsShown());
  screen.ToggleSettings();
  screen.OpenTab("TownFeature");  // another tab closes the overlay
  EXPECT_FALSE(screen.SettingsShown());
}

}  // namespace
}  // namespace vork::screen
