/*
 * Builds the statistics sheet and the clock card beside it, with empty labels that other code
 * fills by name. Bind looks up the same four names, so a renamed label has to change in both
 * functions.
 */
#include "core/StatsPanel.h"

#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::StatsPanel {

void Build(ui::Element& content) {
  // The sheet takes the content's height: fourteen lines an empty line apart.
  ui::Rect column;
  // Anchored from top to bottom with a height of 0, the column stretches with its parent and keeps
  // its width of 620.
  column.anchorMax = {0, 1};
  column.size = {620, 0};
  auto& sheet = content.Add<ui::Panel>("StatsSheet", column, ui::PanelStyle::Inset);
  auto& labels = sheet.Add<ui::Label>("StatsLabels", ui::Rect::Fill(24, 12, 300, 8), "", 12);
  labels.vAlign = ui::VAlign::Top;
  labels.color = screen::kDimText;
  // Same font size and top inset as the label column, so line n here stands beside line n there.
  auto& values = sheet.Add<ui::Label>("AllStat", ui::Rect::Fill(330, 12, 20, 8), "", 12);
  values.vAlign = ui::VAlign::Top;
  values.hAlign = ui::HAlign::Right;
  values.bold = true;

  auto& clock = content.Add<ui::Panel>("StatsClock", ui::Rect::At(644, 0, 360, 200), ui::PanelStyle::Card);
  auto& time = clock.Add<ui::Label>("TimeDisplayText", ui::Rect::At(18, 12, 324, 60), "", 17);
  time.vAlign = ui::VAlign::Top;
  time.color = screen::kGoldText;
  auto& challenge = clock.Add<ui::Label>("CurrentChallenge", ui::Rect::At(18, 80, 324, 110), "", 14);
  challenge.vAlign = ui::VAlign::Top;
}

void Bind(const ui::Binder& tab) {
  for (const char* name : {"StatsLabels", "AllStat", "TimeDisplayText", "CurrentChallenge"}) tab.Bind<ui::Label>(name);
}

}  // namespace vork::StatsPanel
