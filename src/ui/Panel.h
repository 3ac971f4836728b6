// Panel: a framed area of the screen (a window with a title, a card, a bar). Its background takes the
// pointer, so clicks do not fall through to what lies behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/Element.h"

namespace vork::ui {

// Highlight: a glowing frame drawn around what lies under it, taking no pointer.
enum class PanelStyle : std::uint8_t { Window, Card, Bar, Inset, Clear, Highlight };

class Panel final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::Panel;
  Panel(std::string name, Rect rect, PanelStyle style = PanelStyle::Card, std::string title = {});

  PanelStyle style;
  std::string title;          // drawn in the window's title strip ("" for none)
  std::optional<Color> fill;  // overrides the style's background
  // A clear panel's fill reaches this far past its box: a cover hides the smoothed edge of a frame drawn on
  // the covered box's edge, which would otherwise show as a thin line round it. The box itself stays.
  float bleed = 0;
};

}  // namespace vork::ui
