// CanvasFileDialogs: the "Export File" and "Import File" dialogs, drawn in the game window: a window over the
// screen with the folder, its sub-folders and .txt files, a file-name field and the two buttons. The folder
// listing goes through the platform's file system, so the dialogs work alike on disk and in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "save/SaveManager.h"
#include "ui/Element.h"

namespace vork::ui {
class Canvas;
}

namespace vork {

class CanvasFileDialogs final : public IFileDialogs {
 public:
  // `startFolder`: the folder a dialog opens in (absolute).
  CanvasFileDialogs(ui::Canvas& canvas, platform::IFileSystem& files, std::string startFolder);
  ~CanvasFileDialogs() override;

  void SaveFile(std::string_view title, std::string_view fileName, std::string_view extension,
                std::function<void(std::optional<std::string>)> done) override;
  void OpenFile(std::string_view title, std::string_view extension,
                std::function<void(std::optional<std::string>)> done) override;

  bool Open() const { return static_cast<bool>(window_); }
  const std::string& Folder() const { return folder_; }
  // What the player does, by hand or from a test: enter a folder ("..": up), pick a file, type a name,
  // confirm, cancel.
  void Enter(const std::string& name);
  void Pick(const std::string& name);
  void SetFileName(const std::string& name);
  void Confirm();
  void Cancel();
  std::string FileName() const;

  static constexpr const char* kWindowName = "FileDialog";

 private:
  void Show(std::string_view title, std::string_view confirm, std::string_view fileName, std::string_view extension,
            std::function<void(std::optional<std::string>)> done);
  void List();
  void Finish(std::optional<std::string> path);

  ui::Canvas* canvas_;
  platform::IFileSystem* files_;
  std::string folder_;
  std::string extension_;
  bool saving_ = false;
  std::function<void(std::optional<std::string>)> done_;
  ui::ElementRef window_, list_, folderText_, nameField_, error_;
};

}  // namespace vork
