// The exit box's contents (the "ExitBox" slot of the game screen, a shade over the whole screen): the
// question, "Save and quit", "Quit" and "Stay", and a note line. ExitGame binds them and owns their handlers.
#pragma once

#include <string>

#include "ui/Element.h"

namespace vork {
namespace ui {
class Binder;
}

namespace ExitBoxPanel {

void Build(ui::Element& content);

class Binding {
 public:
  explicit Binding(const ui::Binder& box);
  void SetShown(bool shown) const;
  bool Shown() const;
  void SetNote(const std::string& text) const;
  void SetSaveOffered(bool offered) const;

  ui::ElementRef shade, saveButton, quitButton, stayButton;

 private:
  ui::ElementRef note_;
};

void Bind(const ui::Binder& box);

}  // namespace ExitBoxPanel
}  // namespace vork
