#include "ui/Covers.h"

#include <cmath>

#include "ui/Canvas.h"
#include "ui/Panel.h"

namespace vork::ui {

bool CoversCanvas(const Element& e, Vec2 size) {
  if (e.Kind() != ElementKind::Panel || e.Hidden()) return false;
  const auto& panel = static_cast<const Panel&>(e);
  // Written so that a colour or an alpha that is not a number covers nothing: drawn, such a fill lets the
  // screen show through, and a clear to it would have no colour to take.
  if (panel.style != PanelStyle::Clear || !panel.fill) return false;
  const Color& fill = *panel.fill;
  if (!(fill.a >= 1) || !std::isfinite(fill.r) || !std::isfinite(fill.g) || !std::isfinite(fill.b)) return false;
  // Exactly unfaded: what lies on the cover is then drawn at full strength, as under no group.
  if (const VisibilityGroup* g = e.GroupIfAny(); g != nullptr && g->alpha != 1) return false;
  const Box& b = e.WorldBox();
  return b.x <= 0 && b.y <= 0 && b.Right() >= size.x && b.Bottom() >= size.y;
}

std::size_t FirstUncoveredChild(const Canvas& canvas) {
  const auto& children = canvas.Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    if (CoversCanvas(*children[i], canvas.Size())) return i;
  }
  return 0;
}

}  // namespace vork::ui
