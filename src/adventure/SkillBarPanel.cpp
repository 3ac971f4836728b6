#include "adventure/SkillBarPanel.h"

#include "ui/Binder.h"

namespace vork::SkillBarPanel {

void Build(ui::Element& /*area*/) {}

void Bind(const ui::Binder& /*tab*/) {}

}  // namespace vork::SkillBarPanel
