// Panel: nothing beyond its fields.
#include "ui/Panel.h"

namespace vork::ui {

Panel::Panel(std::string name, Rect r, PanelStyle s, std::string t)
    : Element(std::move(name), r, ElementKind::Panel), style(s), title(std::move(t)) {
  pointerTarget = s != PanelStyle::Clear && s != PanelStyle::Highlight;
}

}  // namespace vork::ui
