/*
 * Builds the reincarnation tab's elements and later finds them again by name. Build creates two
 * text columns, an action card and a hidden confirmation box; a Binding then looks up each element
 * it needs and keeps references for writing and for click handlers. The names are the only link
 * between the two, so a name changed in Build must change in the constructor as well.
 */
#include "prestige/ReincarnationPanel.h"

#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::ReincarnationPanel {
namespace {

// The text argument is the name of the body label, not its content; the label starts empty until
// Write fills it. Bodies are 416 wide, which leaves 12 on each side of the 440 card.
ui::Label& Column(ui::Element& content, const char* card, const char* title, const char* text, float x) {
  auto& panel = content.Add<ui::Panel>(card, ui::Rect::At(x, 0, 440, 380), ui::PanelStyle::Card);
  auto& caption = panel.Add<ui::Label>(std::string(card) + "Title", ui::Rect::At(12, 6, 416, 22), title, 16);
  caption.bold = true;
  caption.color = screen::kGoldText;
  auto& label = panel.Add<ui::Label>(text, ui::Rect::At(12, 32, 416, 340), "", 14);
  label.vAlign = ui::VAlign::Top;
  return label;
}

}  // namespace

void Build(ui::Element& content) {
  Column(content, "ReincarnationCurrent", "Current", "ReincarnationOldBonus", 0);
  Column(content, "ReincarnationNext", "Next", "ReincarnationNewBonus", 452);
  // The cards sit 12 apart: the second ends at 452 + 440 = 892 and this one starts at 904.
  auto& side = content.Add<ui::Panel>("ReincarnationAction", ui::Rect::At(904, 0, 448, 380), ui::PanelStyle::Card);
  side.Add<ui::Button>("ReincarnationButton", ui::Rect::At(124, 20, 200, 40), "Reincarnate");
  auto& description = side.Add<ui::Label>("ReincarnationDescription", ui::Rect::At(12, 76, 424, 200), "", 13);
  description.vAlign = ui::VAlign::Top;
  description.color = screen::kDimText;
  // The confirmation box lies over the middle of the tab while it shows.
  auto& box = content.Add<ui::Panel>("ReincarnationConfirmBox", ui::Rect::At(426, 110, 500, 160),
                                     ui::PanelStyle::Window, "Reincarnation");
  auto& question = box.Add<ui::Label>("ReincarnationConfirmText", ui::Rect::At(16, 36, 468, 50),
                                      "Reincarnate now? This life's bonuses are banked and the run starts over.", 15);
  question.hAlign = ui::HAlign::Center;
  box.Add<ui::Button>("ReincarnationAccept", ui::Rect::At(60, 104, 170, 36), "Accept");
  box.Add<ui::Button>("ReincarnationCancel", ui::Rect::At(270, 104, 170, 36), "Cancel", ui::ButtonStyle::Secondary);
  // Hidden until ShowBox is first called with true.
  box.active = false;
  // Added to the content's parent, which must exist by now.
  screen::InfoButton(*content.Parent(), "ReincarnationInfoButton");
}

// Runs each lookup once and keeps none of the references.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

// Build must have run first, since the names looked up here are created there.
Binding::Binding(const ui::Binder& tab)
    : reincarnate(tab.Bind<ui::Button>("ReincarnationButton").Ref()),
      info(tab.Bind<ui::Button>("ReincarnationInfoButton").Ref()),
      accept(tab.Bind<ui::Button>("ReincarnationAccept").Ref()),
      cancel(tab.Bind<ui::Button>("ReincarnationCancel").Ref()),
      old_(tab.Bind<ui::Label>("ReincarnationOldBonus").Ref()),
      new_(tab.Bind<ui::Label>("ReincarnationNewBonus").Ref()),
      description_(tab.Bind<ui::Label>("ReincarnationDescription").Ref()),
      box_(tab.Bind<ui::Panel>("ReincarnationConfirmBox").Ref()) {}

void Binding::Write(const std::string& oldBonus, const std::string& newBonus, const std::string& description,
                    bool boxShown) const {
  ui::SetText(old_, oldBonus);
  ui::SetText(new_, newBonus);
  ui::SetText(description_, description);
  ShowBox(boxShown);
}

void Binding::ShowBox(bool shown) const { ui::Show(box_, shown); }

}  // namespace vork::ReincarnationPanel
