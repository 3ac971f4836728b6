// SkillBarPanel: the adventure tab's skill bar: twelve skill buttons with their keys, cooldowns and status icons.
#pragma once

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::SkillBarPanel {

void Build(ui::Element& area);
void Bind(const ui::Binder& tab);

}  // namespace vork::SkillBarPanel
