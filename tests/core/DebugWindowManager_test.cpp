// The log window: the platform-log mirror, its line texts and colours, the 2,000-character cut (which never
// leaves a tag cut open), visibility and the "[" key, the screen's panel and the save system's log.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DebugWindowManager.h"
#include "core/screen/GameScreen.h"
#include "platform/Runtime.h"
#include "save/format/SaveLog.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RichText.h"
#include "ui/ScrollView.h"

namespace vork {
namespace {

struct LogWindow : ::testing::Test {
  platform::Runtime runtime;
  platform::MemoryLog& platformLog = static_cast<platform::MemoryLog&>(runtime.log());
  platform::Input& input = *runtime.services().input;
  DebugWindowManager* window = nullptr;

  void SetUp() override {
    platform::Runtime::SetCurrent(&runtime);
    window = DebugWindowManager::i();
  }
  void Tap(platform::Key key) {
    input.PressKey(key);
    runtime.Step(1.0f / 30);
    input.ReleaseKey(key);
    runtime.Step(1.0f / 30);
  }
};

TEST_F(LogWindow, EachLevelWritesThePlatformLogAndItsOwnLine) {
  window->Log("plain");
  window->LogWarning("careful");
  window->LogError("broken");
  EXPECT_EQ(window->LogText(),
            "plain      \n"
            "<color=#0000ff>careful</color>      \n"
            "<color=#ff0000>broken</color>      \n");
  // Without a log label (headless) a warning also says so at information level; the lines are still kept.
  const std::pair<platform::LogLevel, const char*> expected[] = {{platform::LogLevel::Info, "plain"},
                                                                 {platform::LogLevel::Warning, "careful"},
                                                                 {platform::LogLevel::Info, "TextLog is null"},
                                                                 {platform::LogLevel::Error, "broken"}};
  ASSERT_EQ(platformLog.entries().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(platformLog.entries()[i].level, expected[i].first) << i;
    EXPECT_EQ(platformLog.entries()[i].message, expected[i].second) << i;
  }
}

TEST(LogWindowLabel, WithItsLabelBoundAWarningLeavesNoNullNotice) {
  platform::Runtime runtime;
  platform::Runtime::SetCurrent(&runtime);
  ui::Canvas canvas;
  screen::GameScreen screen(canvas);
  DebugWindowManager* window = DebugWindowManager::i();
  window->BindPanel(canvas);
  window->LogWarning("careful");
  const auto& entries = static_cast<platform::MemoryLog&>(runtime.log()).entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, platform::LogLevel::Warning);
}

TEST_F(LogWindow, KeepsTheLastTwoThousandCharacters) {
  window->Log(std::string(1950 - 7, 'a'));  // 1,950 with its ending
  ASSERT_EQ(window->LogText().size(), 1950u);
  const std::string message(100 - 7, 'b');
  window->Log(message);
  const std::string text = window->LogText();
  EXPECT_EQ(text.size(), 2000u);
  EXPECT_EQ(text, std::string(1950 - 7 - 50, 'a') + "      \n" + message + "      \n");

  window->Log(std::string(3000, 'c'));  // longer than the window: only its own last part
  EXPECT_EQ(window->LogText(), std::string(2000 - 7, 'c') + "      \n");

  window->Clear();
  EXPECT_EQ(window->LogText(), "");
  window->Log("fresh");
  EXPECT_EQ(window->LogText(), "fresh      \n");
}

TEST(LogWindowCut, ACutInsideATagDropsItsRestAndReopensTheTagsStillOpen) {
  // "<color=#0000ff>" is 15 characters: cut 4 of them away and the rest "or=#0000ff>" must not show.
  const std::string line = "<color=#0000ff>" + std::string(1985, 'w') + "</color>";
  std::string text = "abcd" + line;
  DebugWindowManager::CutToLast(text, 2000);
  EXPECT_LE(text.size(), 2000u);
  EXPECT_EQ(text.substr(0, 15), "<color=#0000ff>");
  EXPECT_EQ(text.substr(text.size() - 8), "</color>");
  const ui::RichText parsed = ui::ParseRichText(text, 14);
  EXPECT_EQ(parsed.PlainText().find_first_of("<>="), std::string::npos);
  ASSERT_FALSE(parsed.runs.empty());
  EXPECT_EQ(parsed.runs.front().color, ui::ParseColor("#0000ff"));

  // Cut inside a closing tag: no "lor>" is left behind, and the bold still open at the cut stays bold.
  std::string closing = "<b>x</color>" + std::string(1995, 'y');
  DebugWindowManager::CutToLast(closing, 2000);
  EXPECT_EQ(closing, "<b>" + std::string(1995, 'y'));
}

TEST(LogWindowCut, NoCutPositionLeavesATagFragmentOrChangesTheColourOfWhatIsKept) {
  // A log of warnings, errors and plain lines cut at every length around a few lines' worth: what is kept is
  // the original's tail (bar reopened tags), within the limit, with no tag text showing.
  std::string log;
  for (int k = 0; log.size() < 400; ++k) {
    const std::string body = "message " + std::to_string(k);
    if (k % 3 == 0)
      log += "<color=#0000ff>" + body + "</color>      \n";
    else if (k % 3 == 1)
      log += "<color=#ff0000>" + body + "</color>      \n";
    else
      log += body + "      \n";
  }
  for (std::size_t limit = 20; limit < 200; ++limit) {
    SCOPED_TRACE(limit);
    std::string cut = log;
    DebugWindowManager::CutToLast(cut, limit);
    EXPECT_LE(cut.size(), limit);
    const std::string plain = ui::ParseRichText(cut, 14).PlainText();
    EXPECT_EQ(plain.find_first_of("<>=#"), std::string::npos) << cut;
    const std::string fullPlain = ui::ParseRichText(log, 14).PlainText();
    EXPECT_EQ(fullPlain.substr(fullPlain.size() - plain.size()), plain);
  }
}

TEST(LogWindowCut, CountsCharactersAsTheGamesStringsDoAndNeverSplitsOne) {
  // "é" is two bytes of UTF-8 but one character: 2,000 characters stay whole.
  std::string text = "\xC3\xA9" + std::string(1999, 'e');
  DebugWindowManager::CutToLast(text, 2000);
  EXPECT_EQ(text, "\xC3\xA9" + std::string(1999, 'e'));
  EXPECT_EQ(DebugWindowManager::Utf16Length(text), 2000u);
  // A character beyond the basic plane (four bytes) counts two, and is kept or cut whole.
  const std::string face = "\xF0\x9F\x98\x80";
  EXPECT_EQ(DebugWindowManager::Utf16Length(face), 2u);
  std::string faces = face + std::string(1999, 'e');  // 2,001 units
  DebugWindowManager::CutToLast(faces, 2000);
  EXPECT_EQ(faces, std::string(1999, 'e'));          // the face would need two units; only one was left
  std::string fits = face + std::string(1998, 'e');  // exactly 2,000
  DebugWindowManager::CutToLast(fits, 2000);
  EXPECT_EQ(fits, face + std::string(1998, 'e'));
  // Three-byte characters count one each: 2,000 of them are 6,000 bytes and stay.
  std::string wide;
  for (int k = 0; k < 2001; ++k) wide += "\xE2\x82\xAC";  // "€"
  DebugWindowManager::CutToLast(wide, 2000);
  EXPECT_EQ(wide.size(), 6000u);
  EXPECT_EQ(DebugWindowManager::Utf16Length(wide), 2000u);
}

TEST(LogWindowCut, ATagIsNeverCutOpenWhenWideCharactersSurroundIt) {
  std::string text;
  for (int k = 0; k < 400; ++k) text += "<color=#ff0000>\xE2\x82\xAC\xF0\x9F\x98\x80</color>      \n";
  for (std::size_t limit = 30; limit < 120; ++limit) {
    SCOPED_TRACE(limit);
    std::string cut = text;
    DebugWindowManager::CutToLast(cut, limit);
    EXPECT_LE(DebugWindowManager::Utf16Length(cut), limit);
    const std::string plain = ui::ParseRichText(cut, 14).PlainText();
    EXPECT_EQ(plain.find_first_of("<>=#"), std::string::npos) << cut;
    // Every character kept is whole UTF-8.
    for (std::size_t i = 0; i < cut.size(); ++i) {
      const auto c = static_cast<unsigned char>(cut[i]);
      if (c < 0x80) continue;
      const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      ASSERT_GE(c, 0xC0u) << i;
      ASSERT_LE(i + len, cut.size());
      i += len - 1;
    }
  }
}

TEST_F(LogWindow, StartsHiddenAndOnlyErrorsOpenIt) {
  EXPECT_FALSE(window->IsVisible());
  window->Log("a");
  window->LogWarning("b");
  EXPECT_FALSE(window->IsVisible());
  window->LogError("c");
  EXPECT_TRUE(window->IsVisible());
  window->Log("d");
  EXPECT_TRUE(window->IsVisible());
  window->ToggleVisible();
  EXPECT_FALSE(window->IsVisible());
}

TEST_F(LogWindow, TheBracketKeyTogglesItButNotWhileTyping) {
  Tap(platform::Key::LeftBracket);
  EXPECT_TRUE(window->IsVisible());
  Tap(platform::Key::LeftBracket);
  EXPECT_FALSE(window->IsVisible());
  input.SetTextFieldFocused(true);
  Tap(platform::Key::LeftBracket);
  EXPECT_FALSE(window->IsVisible());
  input.SetTextFieldFocused(false);
  // On release, not on press.
  input.PressKey(platform::Key::LeftBracket);
  runtime.Step(1.0f / 30);
  EXPECT_FALSE(window->IsVisible());
  input.ReleaseKey(platform::Key::LeftBracket);
  runtime.Step(1.0f / 30);
  EXPECT_TRUE(window->IsVisible());
}

TEST_F(LogWindow, WhileShownItWritesTheDeviceLine) {
  runtime.services().display->SetGraphicsDevice("Test GPU", 512);
  runtime.Step(1.0f / 30);
  EXPECT_EQ(window->MemoryInfoText(), "");  // hidden: not rebuilt
  window->SetVisible(true);
  runtime.Step(1.0f / 30);
  EXPECT_EQ(window->MemoryInfoText().rfind("GPU: Test GPU GPU Mem: 512 System Mem: ", 0), 0u)
      << window->MemoryInfoText();
  EXPECT_NE(window->MemoryInfoText().find(" TMem: "), std::string::npos);
}

TEST_F(LogWindow, CopyPutsTheWholeTextWithItsTagsOnTheClipboard) {
  window->LogWarning("w");
  window->CopyButton();
  EXPECT_EQ(runtime.services().clipboard->GetText(), "<color=#0000ff>w</color>      \n");
}

// On the game screen: the window is the screen's panel, its label holds the text, its buttons and the
// header's log button call the manager, and lines written before the panel was bound stay in front.
TEST_F(LogWindow, OnTheScreenItWritesThePanelAndAnswersItsButtons) {
  ui::Canvas canvas;
  screen::GameScreen screen(canvas);
  auto shown = [&] { return canvas.Find("DebugWindow")->GroupIfAny()->IsOpen(); };
  window->Log("before");
  window->BindPanel(canvas);
  ASSERT_TRUE(window->PanelBound());
  auto* label = canvas.FindAs<ui::Label>("textLog");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "before      \n");
  window->LogError("bad");
  EXPECT_EQ(label->Text(), "before      \n<color=#ff0000>bad</color>      \n");
  EXPECT_TRUE(shown());
  // Many lines: the view follows the newest one at the bottom.
  for (int k = 0; k < 60; ++k) window->Log("line " + std::to_string(k));
  canvas.Layout();
  EXPECT_EQ(canvas.FindAs<ui::ScrollView>("DebugScroll")->Scroll().VerticalNormalized(), 0);

  canvas.FindAs<ui::Button>("DebugCopyButton")->Click();
  EXPECT_EQ(runtime.services().clipboard->GetText(), label->Text());
  canvas.FindAs<ui::Button>("DebugClearButton")->Click();
  EXPECT_EQ(label->Text(), "");
  EXPECT_EQ(window->LogText(), "");
  canvas.FindAs<ui::Button>("DebugCloseButton")->Click();
  EXPECT_FALSE(shown());
  EXPECT_FALSE(window->IsVisible());
  canvas.FindAs<ui::Button>("LogButton")->Click();
  EXPECT_TRUE(window->IsVisible());
  canvas.FindAs<ui::Button>("LogButton")->Click();
  EXPECT_FALSE(shown());

  window->SetVisible(true);
  runtime.Step(1.0f / 30);
  EXPECT_EQ(canvas.FindAs<ui::Label>("memoryInfo")->Text(), window->MemoryInfoText());
  const ui::VisibilityGroup* group = canvas.Find("DebugWindow")->GroupIfAny();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksPointer);
}

// A tree without the panel is a fault of the screen: refused by name, and the manager goes on as before.
TEST_F(LogWindow, ATreeWithoutThePanelIsRefused) {
  ui::Canvas canvas;
  EXPECT_THROW(window->BindPanel(canvas), ui::BindError);
  EXPECT_FALSE(window->PanelBound());
  window->Log("still here");
  EXPECT_EQ(window->LogText(), "still here      \n");
  // A screen that lacks only one of the names is refused whole: its log label takes nothing.
  ui::Canvas other;
  screen::GameScreen screen(other);
  other.Find("LogButton")->Rename("LogButtonOld");
  EXPECT_THROW(window->BindPanel(other), ui::BindError);
  EXPECT_FALSE(window->PanelBound());
  EXPECT_EQ(other.FindAs<ui::Label>("textLog")->Text(), "");
  EXPECT_EQ(window->LogText(), "still here      \n");
}

TEST(LogWindowSaveLog, TheSaveSystemsLinesReachTheWindowAndTheSinkBeforeIt) {
  std::vector<std::string> earlier;
  SaveLog::Sink outer =
      SaveLog::SetSink([&](platform::LogLevel, std::string_view line) { earlier.emplace_back(line); });
  {
    platform::Runtime runtime;
    platform::Runtime::SetCurrent(&runtime);
    DebugWindowManager* window = DebugWindowManager::i();
    SaveLog::LogError("save refused");
    SaveLog::LogWarning("old version");
    EXPECT_EQ(window->LogText(),
              "<color=#ff0000>save refused</color>      \n<color=#0000ff>old version</color>      \n");
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(earlier.size(), 2u);
  }
  // The window is gone: the earlier sink is plugged in again on its own.
  SaveLog::Log("after");
  EXPECT_EQ(earlier.size(), 3u);
  EXPECT_EQ(earlier.back(), "after");
  SaveLog::SetSink(std::move(outer));
}

}  // namespace
}  // namespace vork
