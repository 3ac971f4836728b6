// The tutorial's layer of the game screen: the lock covers laid on the menu buttons, the highlights that frame
// the control a step talks about, the opening banner, the two message boxes and the skip box. The tables say
// where each cover and highlight sits and where a step's box stands; the tutorial binds them by name
// (TutorialScreen).
#pragma once

#include <span>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {
class Canvas;
}

namespace vork::screen {

// An element of the layer and the element it lies on ("" for the layer's own place). A highlight with a
// `through` frames a row: the target and its siblings up to `through`, placed at fixed points of their parent.
struct LayerSpot {
  std::string_view element;
  std::string_view target;
  std::string_view through = {};
};
std::span<const LayerSpot> CoverSpots();
std::span<const LayerSpot> HighlightSpots();
// The gate timer's objects that show what is available (shown means available), each holding one label.
std::span<const LayerSpot> ShownSpots();

// Builds the layer on `canvas`, after the header, the tabs and the menus (the targets). Throws
// std::logic_error when a cover's target is missing. A highlight whose target is built later (the stage
// fight's fighters, by the fight at its start) waits on the layer, unseen, until it is laid there.
void BuildTutorialLayer(ui::Canvas& canvas);

// What a highlight frames: its target and, for a bottom menu's button, the main-bar button that shows that
// menu, which it frames instead while the menu is out of sight. Empty while the target is not built.
struct HighlightTargets {
  ui::ElementRef target, standIn;
};
HighlightTargets FindHighlightTargets(ui::Element& root, std::string_view name);
// Lays the highlight on its target, or on the stand-in while the target is out of sight. Throws
// std::logic_error for a row whose members are not at fixed points of one parent.
void LayHighlight(ui::Element& highlight, const HighlightTargets& targets);

// Where a message box stands while step `step` shows it, from the top-left corner of the screen: the tabs'
// contents lie at fixed points from there at every window size, so the box keeps clear of what the step
// names.
struct BoxPlace {
  float x, y, w, h;
};
BoxPlace BoxPlaceOf(int step, int box);  // box 1 (TutorialBox) or 2 (TutorialBox2)
// Whether the boxes of step `step` offer the skip.
bool SkipOffered(int step);

}  // namespace vork::screen
