// The drawn "Import File" and "Export File" dialogs: the folder's sub-folders and .txt files, moving between
// folders, the proposed and the picked name, and what confirming and cancelling hand back.
#include "save/FileDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {
namespace {

// Drives the dialogs on a real canvas over an in-memory file system. A test opens a dialog, moves
// or picks, then confirms or cancels; the callback from Done stores the answer in result, while
// Entries reads the names back from the drawn list. The canvas and files must be declared before
// dialogs, which is constructed from them.
struct DialogFixture : ::testing::Test {
  ui::Canvas canvas;
  platform::MemoryFileSystem files{"/home/me/.local/share/vork"};
  CanvasFileDialogs dialogs{canvas, files, "/home/me"};
  // An empty inner value means the dialog was cancelled.
  std::optional<std::optional<std::string>> result;  // outer: answered at all

  void SetUp() override {
    // notes.md and .hidden are there to be left out of the listing.
    for (const char* path : {"/home/me/old.txt", "/home/me/notes.md", "/home/me/saves/a.txt", "/home/me/.hidden/x.txt"})
      files.WriteText(path, "text");
  }
  std::vector<std::string> Entries() {
    canvas.Layout();
    std::vector<std::string> names;
    ui::Element* list = canvas.Find("FileDialogList");
    std::vector<ui::Element*> stack{list};
    while (!stack.empty()) {
      ui::Element* e = stack.back();
      stack.pop_back();
      if (e->Name() == "FileDialogEntry") names.push_back(static_cast<ui::Button*>(e)->Caption().Text());
      // Children are pushed last to first so that the first is popped next. The names then come
      // out in tree order, which the tests compare exactly.
      for (auto it = e->Children().rbegin(); it != e->Children().rend(); ++it) stack.push_back(it->get());
    }
    return names;
  }
  auto Done() {
    // Assigning an empty path still fills the outer optional, so a cancel counts as an answer.
    return [this](std::optional<std::string> path) { result = path; };
  }
};

TEST_F(DialogFixture, TheExportDialogProposesTheNameAndListsFoldersThenTextFiles) {
  dialogs.SaveFile("Export File", "VORKSave-2026-03-05.txt", "txt", Done());
  ASSERT_TRUE(dialogs.Open());
  EXPECT_EQ(static_cast<ui::Panel*>(canvas.Find("FileDialogWindow"))->title, "Export File");
  EXPECT_EQ(dialogs.FileName(), "VORKSave-2026-03-05.txt");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"..", "saves/", "old.txt"}));
  dialogs.Enter("saves");
  EXPECT_EQ(dialogs.Folder(), "/home/me/saves");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"..", "a.txt"}));
  // The proposed name survives the change of folder and is joined to the new one.
  dialogs.Confirm();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, "/home/me/saves/VORKSave-2026-03-05.txt");
  canvas.Layout();
  EXPECT_FALSE(dialogs.Open());
  EXPECT_EQ(canvas.Find(CanvasFileDialogs::kWindowName), nullptr);
}

TEST_F(DialogFixture, TheImportDialogOpensOnlyAFileThatExistsAndCancelHandsBackNothing) {
  dialogs.OpenFile("Import File", "txt", Done());
  EXPECT_EQ(dialogs.FileName(), "");
  dialogs.Confirm();  // nothing chosen yet
  EXPECT_FALSE(result.has_value());
  dialogs.SetFileName("missing.txt");
  dialogs.Confirm();
  // A refused confirm must not call back.
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(static_cast<ui::Label*>(canvas.Find("FileDialogError"))->Text(), "There is no file /home/me/missing.txt.");
  dialogs.Pick("old.txt");
  dialogs.Confirm();
  EXPECT_EQ(*result, "/home/me/old.txt");

  // Clears the first answer; otherwise the check after Cancel would pass on the old one.
  result.reset();
  dialogs.OpenFile("Import File", "txt", Done());
  dialogs.Enter("..");
  EXPECT_EQ(dialogs.Folder(), "/home");
  dialogs.Cancel();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, std::nullopt);
}

}  // namespace
}  // namespace vork
