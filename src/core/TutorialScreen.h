// Puts the tutorial's display on the game screen: the message boxes, the highlights, the opening banner, the
// skip box, the lock covers on the menu buttons and the settings' last-save line, and routes the skip
// buttons to the tutorial. Elements the screen does not have yet (the quest labels of the spells panel, the
// demon choice markers, the covers of panels not built) are listed and refused if they appear unbound.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/Element.h"

namespace vork {

class Tutorial;
struct TutorialDisplay;
namespace ui {
class Binder;
}

namespace TutorialScreen {

class Binding {
 public:
  explicit Binding(const ui::Binder& screen);
  void Write(const TutorialDisplay& d) const;

  ui::ElementRef skip, skip2, confirmSkip, cancelSkip;

  // Display elements with no place on the screen yet: their panels come with later features.
  static constexpr std::string_view kNotShownYet[] = {"SlavesSelect1", "SlavesSelect2", "SlavesSelect3",
                                                      "SlavesSelect4", "SlavesSelect5", "SlavesSelect6"};

 private:
  ui::ElementRef box_, text_, prompt_, box2_, text2_, prompt2_, opening_, skipBox_, autoSave_, quest_, autoQuest_;
  std::vector<ui::ElementRef> overlays_;  // in kTutoNames order
  std::vector<ui::ElementRef> covers_;    // in kCoverNames order; empty for covers not on the screen
};

// Binds `tutorial` to the runtime's game screen, when there is one; nullptr otherwise.
std::shared_ptr<const Binding> TryBind(Tutorial& tutorial);
// Copies the display into the bound elements (nothing without a binding).
void Write(const std::shared_ptr<const Binding>& binding, const TutorialDisplay& d);

}  // namespace TutorialScreen
}  // namespace vork
