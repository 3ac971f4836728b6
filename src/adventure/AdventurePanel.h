// The adventure tab (AdventureFeature): the fight area (the minion against the current foe, the combat log),
// the skill bar below it and the map of locations beside it. Each area is built by its own part.
#pragma once

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::AdventurePanel {

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

}  // namespace vork::AdventurePanel
