// AdventureMapPanel: the adventure tab's map of locations, with its hover texts and the drop-chance panel.
#pragma once

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::AdventureMapPanel {

void Build(ui::Element& area);
void Bind(const ui::Binder& tab);

}  // namespace vork::AdventureMapPanel
