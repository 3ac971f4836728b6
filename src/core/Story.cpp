// The story book: the chapters' table, the page file's reader, the page turning and the milestone rule.
#include "core/Story.h"

#include <algorithm>

#include "content/Content.h"
#include "core/GameManager.h"
#include "core/StoryPanel.h"
#include "core/base/ContentLines.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

// Each row holds the first page, the last page, the stage above which the chapter's button
// appears, the milestone stage and the page limit it brings. In the second row, pages 6 and 7 get
// their button above stage 3 and are opened at stage 4. Milestones have to rise from row to row,
// since BestStageReached keeps the last one that fits.
constexpr std::array<Story::Chapter, 16> kChapters{{
    {1, 5, -1, 0, 5},
    {6, 7, 3, 4, 7},
    {8, 9, 7, 8, 9},
    {10, 11, 11, 12, 11},
    {12, 13, 19, 20, 13},
    {14, 14, 24, 25, 14},
    {15, 16, 29, 30, 16},
    {17, 18, 39, 40, 18},
    {19, 20, 49, 50, 20},
    {21, 23, 59, 60, 23},
    {24, 26, 69, 70, 26},
    {27, 31, 74, 75, 31},
    {32, 34, 89, 90, 34},
    {35, 37, 99, 100, 37},
    {38, 42, 119, 120, 42},
    {43, 46, 139, 140, 46},
}};

constexpr std::string_view kTitleOpen = "<align=center><b><size=18>";
constexpr std::string_view kTitleClose = "</align></b></size>";

// story/pages.txt: each half page starts with a line "@page N left" or "@page N right"; a left half may
// begin with "@title ..." (the chapter's or page's title, set centred and bold). The lines up to the next
// header are the half's text; trailing empty lines are dropped.
std::vector<Story::Page> ReadPages() {
  constexpr std::string_view kName = "story/pages.txt";
  const std::optional<std::string_view> file = content::File(kName);
  if (!file) throw content::ContentError("story/pages.txt: no such content file");
  // Sized once and not grown afterwards, so `half` can point into it while the lines are read.
  std::vector<Story::Page> pages(Story::kPages);
  std::vector<bool> seen(2 * Story::kPages, false);
  std::string* half = nullptr;
  bool expectTitle = false;
  content::Lines lines(kName, *file);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.rfind("@page ", 0) == 0) {
      const std::string_view rest = line.substr(6);
      const std::size_t space = rest.find(' ');
      const std::string number(rest.substr(0, space));
      // A header without a second word gives an empty side, which the left-or-right test below
      // turns down.
      const std::string_view side = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
      int page = 0;
      try {
        page = std::stoi(number);
      } catch (const std::exception&) {
        lines.Fail("a page header without a number");
      }
      if (page < 1 || page > Story::kPages) lines.Fail("no page " + number);
      if (side != "left" && side != "right") lines.Fail("a half is left or right");
      // Two slots a page, left before right: page 3 has slots 4 and 5.
      const std::size_t slot = static_cast<std::size_t>(2 * (page - 1) + (side == "right" ? 1 : 0));
      if (seen[slot]) lines.Fail("page " + number + " " + std::string(side) + " is given twice");
      seen[slot] = true;
      Story::Page& p = pages[static_cast<std::size_t>(page - 1)];
      half = side == "left" ? &p.left : &p.right;
      // A title counts only on the line directly after a left header. Later in the half, or in a
      // right half, "@title" is ordinary text.
      expectTitle = side == "left";
      continue;
    }
    if (half == nullptr) {
      // Empty lines and lines starting with # are skipped up to the first header; after it they
      // belong to the page's text.
      if (!line.empty() && line.front() != '#') lines.Fail("text before the first page header");
      continue;
    }
    if (expectTitle && line.rfind("@title ", 0) == 0) {
      half->append(kTitleOpen).append(line.substr(7)).append(kTitleClose).append("\n\n");
      expectTitle = false;
      continue;
    }
    expectTitle = false;
    half->append(line).push_back('\n');
  }
  for (Story::Page& p : pages) {
    for (std::string* s : {&p.left, &p.right})
      while (!s->empty() && s->back() == '\n') s->pop_back();
  }
  // A right half may be missing and stays empty, but each page needs its left one.
  for (int page = 1; page <= Story::kPages; ++page)
    if (!seen[static_cast<std::size_t>(2 * (page - 1))])
      throw content::ContentError("story/pages.txt: page " + std::to_string(page) + " has no left half");
  return pages;
}

}  // namespace

std::span<const Story::Chapter> Story::Chapters() { return kChapters; }

const std::vector<Story::Page>& Story::Pages() {
  // The file is read and checked when a page is first asked for, then kept.
  static const std::vector<Page> pages = ReadPages();
  return pages;
}

void Story::SetSceneReferences(const GameSceneManagers& m) { GM = m.Get<GameManager>(); }

void Story::Start() {
  StoryEffectOn = 1;
  CurrentStory = 1;
  StoryLimit = 5;
  // Bound before StoryEffect, so that its write reaches the new window.
  screen_ = StoryPanel::TryBind(*this);
  StoryEffect();
}

// Derives the button's highlight, the page arrows and the marked chapter from the three story
// fields. It has to run after a change to any of them; the page text is left to StoryRefresh.
void Story::StoryEffect() {
  Display.StoryButtonOn = StoryEffectOn == 1;
  Display.PrevPageOn = CurrentStory != 1;
  Display.NextPageOn = CurrentStory != StoryLimit;
  for (std::size_t i = 0; i < kChapters.size(); ++i)
    Display.ChapterOn[i] = CurrentStory >= kChapters[i].firstPage && CurrentStory <= kChapters[i].lastPage;
  Show();
}

void Story::OpenStoryBook() {
  // Opening the book counts as having seen the news, so the highlight is cleared before
  // StoryEffect reads it.
  StoryEffectOn = 0;
  const double best = GM != nullptr ? GM->PetStage : 0;
  // The first chapter has no flag of its own, so the flags are shifted by one: ChapterButtons[0]
  // belongs to chapter 2.
  for (std::size_t i = 1; i < kChapters.size(); ++i)
    if (best > kChapters[i].shownAbove) Display.ChapterButtons[i - 1] = true;  // never hidden again
  Display.StoryBook = true;
  StoryRefresh();
  StoryEffect();
}

void Story::CloseStoryBook() {
  Display.StoryBook = false;
  Show();
}

void Story::StoryRefresh() {
  Display.StoryPage = std::to_string(CurrentStory) + "/" + std::to_string(StoryLimit);
  // A page number from a save that the book does not have shows empty halves.
  if (CurrentStory >= 1 && CurrentStory <= kPages) {
    const Page& page = Pages()[static_cast<std::size_t>(CurrentStory - 1)];
    Display.StoryLeftText = page.left;
    Display.StoryRightText = page.right;
  } else {
    Display.StoryLeftText.clear();
    Display.StoryRightText.clear();
  }
  Show();
}

void Story::StoryNextPage() {
  // The book has 46 pages, whatever limit a save holds.
  if (!(CurrentStory < StoryLimit) || CurrentStory >= kPages) return;
  CurrentStory += 1;
  StoryRefresh();
  StoryEffect();
}

void Story::StoryPreviousPage() {
  if (!(CurrentStory > 1)) return;
  // A saved page beyond the book returns to its end: from 60 the step leads to 46, not 59.
  CurrentStory = std::min(CurrentStory - 1, kPages);
  StoryRefresh();
  StoryEffect();
}

void Story::StoryChapter(int chapter) {
  // Chapters are counted from 1, as on the buttons; a number outside the table leaves the page as
  // it is.
  if (chapter < 1 || chapter > static_cast<int>(kChapters.size())) return;
  CurrentStory = kChapters[static_cast<std::size_t>(chapter - 1)].firstPage;
  StoryRefresh();
  StoryEffect();
}

void Story::BestStageReached(double bestStage) {
  std::int32_t limit = 0;
  for (const Chapter& c : kChapters)
    if (c.milestone > 0 && bestStage >= c.milestone) limit = c.limit;
  // The limit does not shrink here, and reaching the same milestone again does not light the
  // button a second time.
  if (limit <= StoryLimit) return;
  StoryEffectOn = 1;
  StoryLimit = limit;
  StoryEffect();
}

void Story::Show() { StoryPanel::Write(screen_, Display); }

}  // namespace vork
