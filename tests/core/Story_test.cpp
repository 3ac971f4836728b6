// The story book: a new game's book, page turning within the limit, the chapter buttons and highlights, the
// milestones (a best stage past one still unlocks it), the page file's layout, and saved numbers the book does
// not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HubScene.h"
#include "ScreenScene.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::HubScene;

// A new game starts with a limit of five pages and the marker lit; opening the book puts the
// marker out, both in the display and in StoryEffectOn.
TEST(StoryBook, ANewGamesBookOpensOnItsFirstPage) {
  HubScene s;
  Story& story = s.Get<Story>();
  // A reference and not a copy, so every later check sees what the last call on the story wrote.
  const StoryDisplay& d = story.Display;
  EXPECT_TRUE(d.StoryButtonOn);
  EXPECT_FALSE(d.PrevPageOn);
  EXPECT_TRUE(d.NextPageOn);
  EXPECT_TRUE(d.ChapterOn[0]);
  story.OpenStoryBook();
  EXPECT_EQ(d.StoryPage, "1/5");
  EXPECT_FALSE(d.StoryButtonOn);
  EXPECT_EQ(story.StoryEffectOn, 0);
  EXPECT_TRUE(d.StoryBook);
  // These buttons start at chapter II, index 0, whereas ChapterOn starts at chapter I. All are
  // off, as no chapter past the first is unlocked yet.
  EXPECT_EQ(d.ChapterButtons, (std::array<bool, 15>{}));
  // A search with rfind from position 0 can only match at the very start, so the result is 0 for a
  // prefix and npos otherwise.
  EXPECT_EQ(
      d.StoryLeftText.rfind("<align=center><b><size=18>The end that started it all</align></b></size>\n\n     ", 0),
      0u);
  story.CloseStoryBook();
  EXPECT_FALSE(d.StoryBook);
}

TEST(StoryBook, PagesTurnWithinTheLimitAndChaptersJumpWhateverItIs) {
  HubScene s;
  Story& story = s.Get<Story>();
  const StoryDisplay& d = story.Display;
  story.OpenStoryBook();
  story.StoryPreviousPage();  // on page 1: nothing
  EXPECT_EQ(story.CurrentStory, 1);
  // Ten turns from page 1 would reach page 11; the limit stops them at 5.
  for (int k = 0; k < 10; ++k) story.StoryNextPage();
  EXPECT_EQ(story.CurrentStory, 5);  // the limit
  EXPECT_EQ(d.StoryPage, "5/5");
  EXPECT_FALSE(d.NextPageOn);
  EXPECT_TRUE(d.PrevPageOn);
  EXPECT_TRUE(d.StoryRightText.empty());  // page 5 fills its left half only
  // A chapter jump does not look at the limit, so the counter can read 19 of 5. Turning forward
  // does look at it, which is why the next call stays on page 19.
  story.StoryChapterIX();
  EXPECT_EQ(story.CurrentStory, 19);
  EXPECT_EQ(d.StoryPage, "19/5");
  EXPECT_TRUE(d.NextPageOn);  // shown, and does nothing
  story.StoryNextPage();
  EXPECT_EQ(story.CurrentStory, 19);
  EXPECT_TRUE(d.ChapterOn[8]);
  EXPECT_EQ(std::count(d.ChapterOn.begin(), d.ChapterOn.end(), true), 1);
  EXPECT_EQ(
      d.StoryLeftText.rfind("<align=center><b><size=18>Not everyone does it for the babies</align></b></size>", 0), 0u);
}

// Stage 4 lifts the limit from 5 to 7. The marker and the next-page arrow follow at once, the
// counter with the next turn and the chapter button with the next opening.
TEST(StoryBook, AMilestoneRaisesTheLimitAndTheMarkerAtOnce) {
  HubScene s;
  Story& story = s.Get<Story>();
  const StoryDisplay& d = story.Display;
  story.OpenStoryBook();
  // Four turns lead from page 1 to page 5, the limit, where the arrow is hidden; this makes its
  // return visible below.
  for (int k = 0; k < 4; ++k) story.StoryNextPage();
  ASSERT_FALSE(d.NextPageOn);
  s.gm->PetStage = 4;
  story.BestStageReached(4);
  EXPECT_EQ(story.StoryLimit, 7);
  EXPECT_TRUE(d.StoryButtonOn);
  EXPECT_TRUE(d.NextPageOn);
  EXPECT_EQ(d.StoryPage, "5/5");  // the counter waits for the next turn
  story.StoryNextPage();
  EXPECT_EQ(d.StoryPage, "6/7");
  EXPECT_FALSE(d.ChapterButtons[0]);  // chapter II's button comes with the next opening
  story.OpenStoryBook();
  EXPECT_TRUE(d.ChapterButtons[0]);
  // Chapter II begins on page 6, so one turn reaches page 7, which has text on its left half only.
  story.StoryChapterII();
  story.StoryNextPage();
  EXPECT_EQ(story.CurrentStory, 7);
  EXPECT_TRUE(d.StoryRightText.empty());
  story.BestStageReached(6);  // between milestones: nothing
  EXPECT_EQ(story.StoryLimit, 7);
}

// A milestone counts as reached when the reported stage is at or past it, not only when it is
// equal. The limit only rises: 13 gives 11, a later 10 leaves it there, and 1000 gives 46, the
// last page.
TEST(StoryBook, ABestStageThatJumpsPastAMilestoneStillUnlocksItsChapter) {
  HubScene s;
  Story& story = s.Get<Story>();
  story.OpenStoryBook();
  story.BestStageReached(13);  // 12 was never recorded on its own
  EXPECT_EQ(story.StoryLimit, 11);
  EXPECT_EQ(story.StoryEffectOn, 1);
  story.BestStageReached(10);  // never lower
  EXPECT_EQ(story.StoryLimit, 11);
  story.BestStageReached(1000);
  EXPECT_EQ(story.StoryLimit, 46);
}

// Numbers from a save may lie outside the book on either side. Page 0 shows empty text, a limit of
// 500 does not let pages run past 46, and turning back from page 90 lands on 46, not on 89.
TEST(StoryBook, SavedNumbersTheBookDoesNotHaveShowEmptyHalves) {
  HubScene s;
  Story& story = s.Get<Story>();
  story.CurrentStory = 0;
  story.StoryLimit = 500;
  story.StoryRefresh();
  EXPECT_TRUE(story.Display.StoryLeftText.empty());
  story.CurrentStory = 46;
  for (int k = 0; k < 5; ++k) story.StoryNextPage();  // the book ends at page 46
  EXPECT_EQ(story.CurrentStory, 46);
  story.CurrentStory = 90;
  story.StoryPreviousPage();
  EXPECT_EQ(story.CurrentStory, 46);
  EXPECT_FALSE(story.Display.StoryLeftText.empty());
}

// Pages count from 1 in the book but from 0 in the list. A title is expected on the first page of
// each chapter and on page 3, and on no other.
TEST(StoryPages, FortySixPagesLaidOutAsTheBookWants) {
  const auto& pages = Story::Pages();
  ASSERT_EQ(pages.size(), 46u);
  const int leftOnly[] = {5, 7, 16, 20, 26, 34, 37, 42};
  const std::string open = "<align=center><b><size=18>";
  for (int page = 1; page <= 46; ++page) {
    SCOPED_TRACE(page);
    const Story::Page& p = pages[static_cast<std::size_t>(page - 1)];
    const bool onlyLeft = std::find(std::begin(leftOnly), std::end(leftOnly), page) != std::end(leftOnly);
    EXPECT_EQ(p.right.empty(), onlyLeft);
    bool titled = page == 3;
    for (const Story::Chapter& c : Story::Chapters()) titled = titled || c.firstPage == page;
    EXPECT_EQ(p.left.rfind(open, 0) == 0, titled);
    // Paragraphs open with five spaces.
    const std::size_t prose = titled ? p.left.find("\n\n") + 2 : 0;
    EXPECT_EQ(p.left.substr(prose, 5), "     ");
  }
  // The titles are compared byte for byte, so the curly apostrophes here must match those in the
  // pages.
  const std::pair<int, const char*> titles[] = {{6, "Books are good for more than just collecting dust"},
                                                {10, "Every hero needs a sidekick"},
                                                {21, "If you don’t have an elder, you should buy one"},
                                                {27, "Even when the world falls apart, don’t forget to smile"},
                                                {43, "It’s never too late to shed your skin"}};
  for (const auto& [page, title] : titles)
    EXPECT_EQ(pages[static_cast<std::size_t>(page - 1)].left.rfind(open + title + "</align></b></size>\n\n", 0), 0u);
}

// The same path through real clicks: button, display, then the elements on the canvas. Chapter
// II's button stays hidden because a new game's limit of 5 lies before that chapter's first page,
// 6.
TEST(StoryScreen, TheStoryButtonOpensTheBookOnTheScreen) {
  test::ScreenScene s;
  EXPECT_TRUE(s.Active("StoryButtonOn"));
  s.Click("StoryButton");
  EXPECT_TRUE(s.canvas.Find("StoryBook")->GroupIfAny()->IsOpen());
  EXPECT_FALSE(s.Active("StoryButtonOn"));
  EXPECT_EQ(s.Element<ui::Label>("StoryPage").Text(), "1/5");
  s.Click("NextPageOn");
  EXPECT_EQ(s.Element<ui::Label>("StoryPage").Text(), "2/5");
  EXPECT_TRUE(s.Active("PrevPageOn"));
  EXPECT_FALSE(s.Active("ChapterII"));
  s.Click("CloseStoryButton");
  EXPECT_FALSE(s.canvas.Find("StoryBook")->GroupIfAny()->IsOpen());
}

}  // namespace
}  // namespace vork
