// The save box's contents (the "SaveBox" slot of the game screen, opened from the settings): save now, export
// to a file, copy the save string to the clipboard, import a file, and a line saying what happened.
// SaveManager binds it and owns the handlers.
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
  void SetButtonsInteractable(bool on) const;  // the save, copy and export buttons
  void SetText(const std::string& text) const;
  void SetShown(bool shown) const;
  bool Shown() const;

  ui::ElementRef save, exportFile, copy, importFile, close;

 private:
  ui::ElementRef window_, text_;
};

void Bind(const ui::Binder& box);
std::shared_ptr<const Binding> Bind(SaveManager& saves, const ui::Binder& box);

}  // namespace SaveBoxPanel
}  // namespace vork
