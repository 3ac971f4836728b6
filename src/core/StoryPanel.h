// The story book's window contents (the "StoryBook" slot of the game screen): the two halves of the open
// page, the page counter, the page turns, the sixteen chapter buttons with their highlights and the close
// button; and the story button's marker on the main bar. Story binds them and owns their handlers.
#pragma once

#include <memory>
#include <vector>

#include "ui/Element.h"

namespace vork {

class Story;
struct StoryDisplay;
namespace ui {
class Binder;
}

namespace StoryPanel {

void Build(ui::Element& content);

class Binding {
 public:
  Binding(const ui::Binder& book, const ui::Binder& frame);
  void Write(const StoryDisplay& d) const;

  ui::ElementRef open, close, previous, next;
  std::vector<ui::ElementRef> chapters;  // I .. XVI

 private:
  ui::ElementRef window_, left_, right_, counter_, marker_;
  std::vector<ui::ElementRef> highlights_;  // I .. XVI
};

void Bind(const ui::Binder& book);
std::shared_ptr<const Binding> TryBind(Story& story);
void Write(const std::shared_ptr<const Binding>& binding, const StoryDisplay& d);

}  // namespace StoryPanel
}  // namespace vork
