#include "adventure/AdventureMapPanel.h"

#include "ui/Binder.h"

namespace vork::AdventureMapPanel {

void Build(ui::Element& /*area*/) {}

void Bind(const ui::Binder& /*tab*/) {}

}  // namespace vork::AdventureMapPanel
