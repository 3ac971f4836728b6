// Which of the canvas's children can be seen: one that paints the whole canvas in an opaque plain colour (the
// loading cover of a scene's first seconds, the pre-loader) hides everything drawn before it, and a painter
// skips that. Drawing it with a software renderer would cost most of the frame for nothing seen.
#pragma once

#include <cstddef>

#include "ui/Geometry.h"

namespace vork::ui {

class Canvas;
class Element;

// True when `e` is shown, unfaded (a group's alpha exactly 1), a plain panel (PanelStyle::Clear) with an opaque
// fill of finite colour, and its last laid-out box holds the whole of a canvas of `size`.
bool CoversCanvas(const Element& e, Vec2 size);

// The index of the first of the canvas's children a painter draws: the last one that covers the canvas
// (everything before it, the background included, lies under it), else 0 (all, over the background).
std::size_t FirstUncoveredChild(const Canvas& canvas);

}  // namespace vork::ui
