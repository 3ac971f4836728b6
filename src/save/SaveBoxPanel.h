// The save box's contents (the "SaveBox" slot of the game screen, opened from the settings): save now, export
// to a file, copy the save string to the clipboard, import a file or a pasted save string, the export reward,
// where the save file lies, and a line saying what happened. SaveManager binds the save controls and owns their
// handlers; ExportReward binds its own row.
#pragma once

#include <memory>
#include <string>

#include "ui/Element.h"

namespace vork {

class SaveManager;
namespace ui {
class Binder;
}

namespace SaveBoxPanel {

void Build(ui::Element& content);

class Binding {
 public:
  explicit Binding(const ui::Binder& box);
  // The save, copy and export buttons: usable once a load (or a new game's start) has finished; a press
  // before that changes nothing.
  void SetButtonsInteractable(bool on) const;
  void SetText(const std::string& text) const;
  void SetSaveFile(const std::string& path) const;  // the line saying where the save file lies
  std::string Text() const;
  void SetShown(bool shown) const;
  bool Shown() const;

  ui::ElementRef save, exportFile, copy, importFile, importClipboard, close;

 private:
  ui::ElementRef window_, text_, where_;
};

// The export reward's row: the countdown's text and the claim button.
class RewardBinding {
 public:
  explicit RewardBinding(const ui::Binder& box);
  void Write(const std::string& text, bool claimable, const std::string& whyNot) const;
  bool Shown() const;

  ui::ElementRef claim;

 private:
  ui::ElementRef window_, text_;
};

void Bind(const ui::Binder& box);
std::shared_ptr<const Binding> Bind(SaveManager& saves, const ui::Binder& box);

}  // namespace SaveBoxPanel
}  // namespace vork
