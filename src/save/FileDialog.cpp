/*
 * Runs one file dialog at a time on the canvas and hands the chosen path, or nullopt, to the
 * caller's callback. SaveFile and OpenFile set the mode and go through Show, which builds the
 * window and lets List fill it. Rows lead to Enter or Pick, and the two buttons to Confirm or
 * Cancel, which close through Finish. The current folder outlives a dialog, so the next one opens
 * where the last was left. The chosen file itself is neither read nor written here.
 */
#include "save/FileDialog.h"

#include <utility>
#include <vector>

#include "core/screen/ScreenStyle.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork {
namespace {

// A name starting with "/" is taken as a full path and replaces the folder. The root is handled
// apart so that "/" and "a.txt" give "/a.txt", not "//a.txt".
std::string Join(const std::string& folder, const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// "/home/saves" gives "/home"; "/home" and "/" both give "/", so going up stops at the root.
std::string ParentOf(const std::string& folder) {
  const std::size_t slash = folder.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return folder.substr(0, slash);
}

}  // namespace

CanvasFileDialogs::CanvasFileDialogs(ui::Canvas& canvas, platform::IFileSystem& files, std::string startFolder)
    : canvas_(&canvas), files_(&files), folder_(std::move(startFolder)) {}

// The window's buttons call back into this object, so the window must not outlive it. A callback
// still pending is dropped without being called.
CanvasFileDialogs::~CanvasFileDialogs() {
  if (ui::Element* w = window_.get()) canvas_->Destroy(*w);
}

void CanvasFileDialogs::SaveFile(std::string_view title, std::string_view fileName, std::string_view extension,
                                 std::function<void(std::optional<std::string>)> done) {
  saving_ = true;
  Show(title, "Save", fileName, extension, std::move(done));
}

void CanvasFileDialogs::OpenFile(std::string_view title, std::string_view extension,
                                 std::function<void(std::optional<std::string>)> done) {
  saving_ = false;
  Show(title, "Open", "", extension, std::move(done));
}

void CanvasFileDialogs::Show(std::string_view title, std::string_view confirm, std::string_view fileName,
                             std::string_view extension, std::function<void(std::optional<std::string>)> done) {
  if (Open()) Finish(std::nullopt);  // one dialog at a time: an older one counts as cancelled
  done_ = std::move(done);
  extension_ = std::string(extension);
  // A shade over everything, the window on it; built last, so it lies over the whole screen.
  auto& shade = canvas_->Add<ui::Panel>(kWindowName, ui::Rect::Fill(), ui::PanelStyle::Clear);
  shade.fill = ui::Color{0, 0, 0, 0.6f};
  shade.pointerTarget = true;
  auto& window =
      shade.Add<ui::Panel>("FileDialogWindow", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 720, 500),
                           ui::PanelStyle::Window, std::string(title));
  auto& folder = window.Add<ui::Label>("FileDialogFolder", screen::TopStrip(46, 26, 20), "", 14);
  folder.color = screen::kDimText;
  folder.wrap = false;
  auto& view = window.Add<ui::ScrollView>("FileDialogList", ui::Rect::Fill(20, 78, 20, 118));
  auto& name = window.Add<ui::InputField>("FileDialogName", screen::BottomStrip(68, 36, 20), "file name");
  name.SetTextWithoutNotify(fileName);
  auto& error = window.Add<ui::Label>("FileDialogError", screen::BottomStrip(104, 14, 20), "", 13);
  error.color = screen::kDemonRed;
  auto& row =
      window.Add<ui::LayoutGroup>("FileDialogButtons", screen::BottomStrip(16, 40, 20), ui::LayoutKind::Horizontal, 12);
  row.childAlign = ui::HAlign::Right;
  row.Add<ui::Button>("FileDialogCancel", ui::Rect::Sized(140, 40), "Cancel", ui::ButtonStyle::Secondary)
      .SetOnClick([this] { Cancel(); });
  row.Add<ui::Button>("FileDialogConfirm", ui::Rect::Sized(140, 40), std::string(confirm)).SetOnClick([this] {
    Confirm();
  });
  // These references must be set before List runs, since it finds the list, the folder line and
  // the error line through them.
  window_ = shade.Ref();
  list_ = view.Content().Ref();
  folderText_ = folder.Ref();
  nameField_ = name.Ref();
  error_ = error.Ref();
  List();
}

void CanvasFileDialogs::List() {
  auto* list = ui::As<ui::LayoutGroup>(list_);
  if (list == nullptr) return;
  // The rows are rebuilt from nothing on each listing, so entries of the folder just left do not
  // stay.
  for (const auto& child : list->Children()) canvas_->Destroy(*child);
  ui::SetText(folderText_, folder_);
  std::vector<platform::DirectoryEntry> entries;
  const platform::FileStatus listed = files_->List(folder_, entries);
  // A listing that succeeds also clears an earlier message, such as the one for a missing file.
  ui::SetText(error_, listed ? "" : listed.error);
  const auto addRow = [&](const std::string& caption, std::function<void()> action) {
    auto& b = list->Add<ui::Button>("FileDialogEntry", ui::Rect::Sized(640, 30), caption, ui::ButtonStyle::Flat);
    b.Caption().hAlign = ui::HAlign::Left;
    b.SetOnClick(std::move(action));
  };
  // Added whether or not the listing worked, so the player can still leave a folder that cannot be
  // read.
  if (folder_ != "/") addRow("..", [this] { Enter(".."); });
  for (const platform::DirectoryEntry& e : entries) {
    // Names with a leading dot are skipped, which covers hidden folders as well as "." and "..".
    if (!e.directory || e.name.starts_with(".")) continue;
    addRow(e.name + "/", [this, name = e.name] { Enter(name); });
  }
  // The extension is held without its dot: "txt" lists "save.txt" but not "save.txt.bak". The
  // match is case-sensitive.
  const std::string suffix = "." + extension_;
  for (const platform::DirectoryEntry& e : entries) {
    if (e.directory || !e.name.ends_with(suffix)) continue;
    addRow(e.name, [this, name = e.name] { Pick(name); });
  }
}

void CanvasFileDialogs::Enter(const std::string& name) {
  // The name can belong to the clicked row's own handler, so it is used up here before List
  // removes that row.
  folder_ = name == ".." ? ParentOf(folder_) : Join(folder_, name);
  List();
}

// Only fills the name field; the dialog stays open until Confirm.
void CanvasFileDialogs::Pick(const std::string& name) { SetFileName(name); }

void CanvasFileDialogs::SetFileName(const std::string& name) {
  if (auto* field = ui::As<ui::InputField>(nameField_)) field->SetTextWithoutNotify(name);
}

std::string CanvasFileDialogs::FileName() const {
  const auto* field = static_cast<const ui::InputField*>(nameField_.get());
  return field != nullptr ? field->Text() : std::string();
}

void CanvasFileDialogs::Confirm() {
  const std::string name = FileName();
  if (name.empty()) {
    ui::SetText(error_, "Choose a file first.");
    return;
  }
  const std::string path = Join(folder_, name);
  // Only opening needs the file to exist; a save may name a new one. Either message leaves the
  // dialog open for another try.
  if (!saving_ && !files_->Exists(path)) {
    ui::SetText(error_, "There is no file " + path + ".");
    return;
  }
  Finish(path);
}

void CanvasFileDialogs::Cancel() { Finish(std::nullopt); }

void CanvasFileDialogs::Finish(std::optional<std::string> path) {
  if (ui::Element* w = window_.get()) canvas_->Destroy(*w);
  window_ = {};
  // The callback is taken out and the window reference cleared before the call, so the callback
  // can open another dialog without this one counting as open or its callback running twice.
  auto done = std::exchange(done_, nullptr);
  if (done) done(std::move(path));
}

}  // namespace vork
