// What a loaded save shows of the core at once: no guide box of the new game's first step, the fancy look of
// the loaded setting, the story book of the loaded page. The load's own hooks, on the game screen.
#include <gtest/gtest.h>

#include <cstddef>

#include "ScreenScene.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"
#include "ui/Image.h"

namespace vork {
namespace {

using test::ScreenScene;

struct LoadedCore : ::testing::Test {
  ScreenScene s;
  std::shared_ptr<GameData> record = s.Get<GameDataManager>().GetDataSnapshot();

  void Load() { ASSERT_TRUE(s.Get<GameDataManager>().LoadDataFromSnapshot(*record)); }
};

// Steps past 12 that leave the first box as it is on the spells tab: two wait for a tab that is not open,
// one keeps the box.
struct GuideBox : LoadedCore, ::testing::WithParamInterface<double> {};

TEST_P(GuideBox, ASavePastStepTwelveShowsNone) {
  s.Frames(1);
  ASSERT_TRUE(s.Active("TutorialBox"));  // the new game's first step
  ASSERT_TRUE(s.Active("Tuto0"));
  record->TutorialCount = GetParam();
  Load();
  s.Frames(2);
  EXPECT_EQ(s.screen.OpenTabName(), "SpellFeature");
  EXPECT_EQ(s.Get<Tutorial>().TutorialCount, GetParam());
  EXPECT_FALSE(s.Active("TutorialBox"));
  EXPECT_FALSE(s.Active("TutorialBox2"));
  EXPECT_FALSE(s.Active("Tuto0"));
  EXPECT_FALSE(s.Active("OpeningScreen"));
}
INSTANTIATE_TEST_SUITE_P(Steps, GuideBox, ::testing::Values(22.0, 30.0, 58.0));

TEST_F(LoadedCore, TheFancyLookFollowsTheLoadedSetting) {
  FancySlidersOnOff& fancy = s.Get<FancySlidersOnOff>();
  ui::Canvas canvas;
  auto& bar = canvas.Add<ui::Image>("bar", ui::Rect::Sized(10, 10));
  auto& story = canvas.Add<ui::Image>("story", ui::Rect::Sized(10, 10));
  fancy.AddImage(FancySlidersOnOff::Offense, bar);
  fancy.AddStoryImage(story);
  fancy.SetOn();

  record->FancyOnOff = 3;  // any setting but 0 is off, and reads back as 1
  Load();
  EXPECT_EQ(fancy.Setting, 1);
  EXPECT_TRUE(bar.material.empty());
  EXPECT_EQ(story.color, fancy.storyOffColor);

  record->FancyOnOff = 0;
  Load();
  EXPECT_EQ(fancy.Setting, 0);
  EXPECT_EQ(bar.material, "OffenseMaterial");
  EXPECT_EQ(story.color, (ui::Color{1, 1, 1, 1}));
}

TEST_F(LoadedCore, TheStoryBookShowsTheLoadedPage) {
  ASSERT_TRUE(s.Active("StoryButtonOn"));  // a new game's book has pages not yet read
  ASSERT_FALSE(s.Active("PrevPageOn"));
  record->CurrentStory = 6;
  record->StoryLimit = 9;
  record->StoryEffectOn = 0;
  Load();
  EXPECT_FALSE(s.Active("StoryButtonOn"));
  EXPECT_TRUE(s.canvas.Find("PrevPageOn")->active);
  EXPECT_TRUE(s.canvas.Find("NextPageOn")->active);
  const auto chapters = Story::Chapters();
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    const bool holdsPage = chapters[i].firstPage <= 6 && 6 <= chapters[i].lastPage;
    EXPECT_EQ(s.Get<Story>().Display.ChapterOn[i], holdsPage) << i;
  }
}

}  // namespace
}  // namespace vork
