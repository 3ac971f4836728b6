// The tutorial's layer of the game screen: the lock covers laid on the menu buttons, the highlights that frame
// the control a step talks about, the opening banner, the two message boxes and the skip box. The tables say
// where each cover and highlight sits; the tutorial binds them by name (TutorialScreen).
#pragma once

#include <span>
#include <string_view>

namespace vork::ui {
class Canvas;
}

namespace vork::screen {

// An element of the layer and the element it lies on ("" for the layer's own place).
struct LayerSpot {
  std::string_view element;
  std::string_view target;
};
std::span<const LayerSpot> CoverSpots();
std::span<const LayerSpot> HighlightSpots();
// The gate timer's objects that show what is available (shown means available), each holding one label.
std::span<const LayerSpot> ShownSpots();

// Builds the layer on `canvas`, after the header, the tabs and the menus (the targets). Throws
// std::logic_error when a target is missing.
void BuildTutorialLayer(ui::Canvas& canvas);

}  // namespace vork::screen
