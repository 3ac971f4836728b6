// The game screen model: tabs open one at a time from the menus (clicked headless), closed tabs are
// skipped, and the header texts are written only for the open tab.
#include "ui/GameScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/Button.h"
#include "ui/Label.h"

namespace vork::ui {
namespace {

struct ScreenFixture : ::testing::Test {
  Canvas canvas;
  GameScreen screen{canvas};

  void ClickButton(std::string_view name) {
    auto* b = canvas.FindAs<Button>(name);
    ASSERT_NE(b, nullptr) << name;
    canvas.Layout();
    const Box box = b->WorldBox();
    canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2});
  }
  int ShownTabs() {
    int shown = 0;
    for (const TabInfo& tab : GameScreen::Tabs()) shown += canvas.Find(tab.feature)->Dormant() ? 0 : 1;
    return shown;
  }
};

TEST_F(ScreenFixture, StartsOnTheDailyRewardWithNoMenu) {
  EXPECT_EQ(screen.OpenTabName(), "DailyRewardFeature");
  EXPECT_EQ(ShownTabs(), 1);
  for (std::string_view menu : GameScreen::BottomMenus()) EXPECT_FALSE(canvas.Find(menu)->active) << menu;
  for (const char* name : {"Spirit", "SpiritSlider", "StageText", "ChallengeTimer", "Mana", "ManaSlider", "Mana2",
                           "Slaves", "Power", "PowerSlider", "Shadow", "NextShadow", "textLog", "memoryInfo"}) {
    EXPECT_NE(canvas.Find(name), nullptr) << name;
  }
}

TEST_F(ScreenFixture, MenuClicksOpenOneTabAndItsMenu) {
  ClickButton("MainSpellsButton");
  EXPECT_EQ(screen.OpenTabName(), "SpellFeature");
  EXPECT_EQ(screen.ShownBottomMenu(), "BottomMainMenu");
  ClickButton("ConjuringFeatureButton");
  EXPECT_EQ(screen.OpenTabName(), "ConjuringFeature");
  EXPECT_TRUE(canvas.FindAs<Button>("ConjuringFeatureButton")->selected);
  EXPECT_FALSE(canvas.FindAs<Button>("SpellFeatureButton")->selected);
  EXPECT_EQ(ShownTabs(), 1);
  ClickButton("MainMinionButton");  // a tab shown by its visibility group
  EXPECT_EQ(screen.OpenTabName(), "AdventureFeature");
  EXPECT_EQ(ShownTabs(), 1);
  EXPECT_TRUE(canvas.Find("ConjuringFeature")->Dormant());
}

TEST_F(ScreenFixture, EveryTabOpensAloneAndUnknownNamesChangeNothing) {
  for (const TabInfo& tab : GameScreen::Tabs()) {
    ASSERT_TRUE(screen.OpenTab(tab.feature)) << tab.feature;
    EXPECT_EQ(ShownTabs(), 1) << tab.feature;
  }
  EXPECT_FALSE(screen.OpenTab("NoSuchFeature"));
  EXPECT_FALSE(screen.ShowBottomMenu("BottomNowhereMenu"));
  EXPECT_EQ(screen.OpenTabName(), GameScreen::Tabs().back().feature);
}

TEST_F(ScreenFixture, HeaderTextsAreWrittenForTheOpenTabOnly) {
  screen.OpenTab("ConjuringFeature");
  screen.Update(1.0);
  EXPECT_EQ(canvas.FindAs<Label>("Mana")->Text(), "");
  EXPECT_NE(canvas.FindAs<Label>("Mana2")->Text(), "");
  EXPECT_EQ(canvas.FindAs<Label>("StageText")->Text(), "Stage 1");
  screen.Update(-1);  // a broken delta changes nothing
}

TEST_F(ScreenFixture, LogKeepsItsLastTwoThousandCharactersAndToggles) {
  EXPECT_FALSE(screen.LogWindowShown());
  screen.AppendLog(std::string(3000, 'x'));
  const std::string& text = canvas.FindAs<Label>("textLog")->Text();
  EXPECT_EQ(text.size(), 2000u);
  EXPECT_EQ(text.substr(text.size() - 7), "      \n");
  screen.ToggleLogWindow();
  EXPECT_TRUE(screen.LogWindowShown());
  ClickButton("DebugCloseButton");
  EXPECT_FALSE(screen.LogWindowShown());
}

TEST_F(ScreenFixture, SettingsOverlayKeepsTheTabAndMarksTheChoice) {
  screen.OpenTab("SpellFeature");
  ClickButton("SettingsButton");
  ASSERT_TRUE(screen.SettingsShown());
  EXPECT_EQ(screen.OpenTabName(), "SpellFeature");
  EXPECT_FALSE(canvas.Find("SpellFeature")->Dormant());
  EXPECT_EQ(canvas.FindAs<Button>("NumberFormat2")->colors.normal, (Color{1, 1, 1, 1}));  // engineering
  ClickButton("NumberFormat0");
  EXPECT_EQ(canvas.FindAs<Button>("NumberFormat0")->colors.normal, (Color{1, 1, 1, 1}));
  EXPECT_NE(canvas.FindAs<Button>("NumberFormat2")->colors.normal, (Color{1, 1, 1, 1}));
  int size = -1;
  screen.onWindowSize = [&](int s) { size = s; };
  ClickButton("WindowSize1");
  EXPECT_EQ(size, 1);
  screen.OpenTab("TownFeature");  // another tab closes the overlay
  EXPECT_FALSE(screen.SettingsShown());
}

TEST_F(ScreenFixture, ExitBoxQuitsOnlyFromItsButton) {
  screen.ToggleExitBox();
  ASSERT_TRUE(screen.ExitBoxShown());
  ClickButton("ExitStayButton");
  EXPECT_FALSE(screen.ExitBoxShown());
  EXPECT_FALSE(screen.QuitRequested());
  screen.ToggleExitBox();
  ClickButton("ExitQuitButton");
  EXPECT_TRUE(screen.QuitRequested());
}

}  // namespace
}  // namespace vork::ui
