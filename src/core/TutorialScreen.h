// Puts the tutorial's display on the game screen: the message boxes, the highlights, the opening banner, the
// skip box, the lock covers on the menu buttons and the settings' last-save line, and routes the skip
// buttons to the tutorial. Elements the tutorial layer does not place (the quest labels of the spells panel, the
// demon choice markers, the covers without a spot on the layer) are listed and refused if they appear unbound.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/screen/TutorialLayer.h"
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

  // Display elements this screen gives no place: the binding refuses a screen that has one.
  static constexpr std::string_view kNotShownYet[] = {"SlavesSelect1", "SlavesSelect2", "SlavesSelect3",
                                                      "SlavesSelect4", "SlavesSelect5", "SlavesSelect6"};

 private:
  ui::ElementRef root_;  // the screen the highlights' targets lie on
  ui::ElementRef box_, text_, prompt_, box2_, text2_, prompt2_, opening_, skipBox_, autoSave_, quest_, autoQuest_;
  std::vector<ui::ElementRef> overlays_;  // in kTutoNames order
  // What each highlight frames, found when it first shows (the fight builds its fighters at its start); a
  // shown highlight is laid on it every frame, since a menu's button may go out of sight.
  mutable std::vector<screen::HighlightTargets> framed_;
  std::vector<ui::ElementRef> covers_;  // in kCoverNames order; empty for covers not on the screen
};

// Binds `tutorial` to the runtime's game screen, when there is one; nullptr otherwise.
std::shared_ptr<const Binding> TryBind(Tutorial& tutorial);
// Copies the display into the bound elements (nothing without a binding).
void Write(const std::shared_ptr<const Binding>& binding, const TutorialDisplay& d);

}  // namespace TutorialScreen
}  // namespace vork
