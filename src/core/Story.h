// Story (game core): the story book, the narrator's chronicle in 46 pages and sixteen chapters. Pages unlock as
// the best stage passes the chapters' milestones; each unlock puts a marker on the story button until the
// book is next opened. The book only shows text. The page texts are content (story/pages.txt).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
namespace StoryPanel {
class Binding;
}

// What the book window and the story button show.
struct StoryDisplay {
  std::string StoryLeftText, StoryRightText, StoryPage;
  bool StoryButtonOn = false;  // the marker of new pages
  bool StoryBook = false;      // the window
  bool PrevPageOn = false, NextPageOn = false;
  std::array<bool, 15> ChapterButtons{};  // chapters II .. XVI (chapter I's button is always there)
  std::array<bool, 16> ChapterOn{};       // the highlight of the chapter of the page shown, I .. XVI
};

class Story : public platform::Component {
 public:
  struct Chapter {
    std::int32_t firstPage, lastPage;
    double shownAbove;   // the chapter's button shows once the best stage is above this
    double milestone;    // the best stage that unlocks its pages (0: from the start)
    std::int32_t limit;  // the page limit that milestone sets
  };
  static std::span<const Chapter> Chapters();  // I .. XVI
  static constexpr std::int32_t kPages = 46;
  struct Page {
    std::string left, right;  // right is empty for the pages that fill the left half only
  };
  static const std::vector<Page>& Pages();  // pages 1 .. 46 at 0 .. 45

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new-game values, then StoryEffect

  void StoryEffect();
  void OpenStoryBook();
  void CloseStoryBook();
  void StoryRefresh();
  void StoryNextPage();
  void StoryPreviousPage();
  void StoryChapter(int chapter);  // 1 .. 16: its first page, whatever the limit
  void StoryChapterI() { StoryChapter(1); }
  void StoryChapterII() { StoryChapter(2); }
  void StoryChapterIII() { StoryChapter(3); }
  void StoryChapterIV() { StoryChapter(4); }
  void StoryChapterV() { StoryChapter(5); }
  void StoryChapterVI() { StoryChapter(6); }
  void StoryChapterVII() { StoryChapter(7); }
  void StoryChapterVIII() { StoryChapter(8); }
  void StoryChapterIX() { StoryChapter(9); }
  void StoryChapterX() { StoryChapter(10); }
  void StoryChapterXI() { StoryChapter(11); }
  void StoryChapterXII() { StoryChapter(12); }
  void StoryChapterXIII() { StoryChapter(13); }
  void StoryChapterXIV() { StoryChapter(14); }
  void StoryChapterXV() { StoryChapter(15); }
  void StoryChapterXVI() { StoryChapter(16); }

  // The stage battle's call when it records a new best stage: the limit becomes that of the largest
  // milestone at or below it, never lower, and a raised limit puts the marker on.
  void BestStageReached(double bestStage);

  // Saved.
  std::int32_t CurrentStory = 0;
  std::int32_t StoryLimit = 0;
  std::int32_t StoryEffectOn = 0;

  StoryDisplay Display;
  GameManager* GM = nullptr;

 private:
  void Show();  // puts the display on the screen, when there is one
  std::shared_ptr<const StoryPanel::Binding> screen_;
};

}  // namespace vork
