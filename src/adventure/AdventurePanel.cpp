#include "adventure/AdventurePanel.h"

#include "adventure/AdventureMapPanel.h"
#include "adventure/SkillBarPanel.h"
#include "ui/Binder.h"
#include "ui/Panel.h"

namespace vork::AdventurePanel {

void Build(ui::Element& content) {
  content.Add<ui::Panel>("AdventureFightArea", ui::Rect::At(0, 0, 660, 292), ui::PanelStyle::Clear);
  auto& skills = content.Add<ui::Panel>("AdventureSkillBarArea", ui::Rect::At(0, 298, 660, 82), ui::PanelStyle::Clear);
  auto& map = content.Add<ui::Panel>("AdventureMapArea", ui::Rect::At(670, 0, 682, 380), ui::PanelStyle::Clear);
  SkillBarPanel::Build(skills);
  AdventureMapPanel::Build(map);
}

void Bind(const ui::Binder& tab) {
  SkillBarPanel::Bind(tab);
  AdventureMapPanel::Bind(tab);
}

}  // namespace vork::AdventurePanel
