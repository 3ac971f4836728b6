/*
 * Lays out the quit box under fixed element names and finds those elements again by the same
 * names, so a name changed in Build must change in Binding too. A Binding keeps references, not
 * the elements, which is why its writers can be const. No click is wired here: the button
 * references are public so that their user can attach handlers.
 */
#include "save/ExitBoxPanel.h"

#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"

namespace vork::ExitBoxPanel {

void Build(ui::Element& content) {
  auto& box = content.Add<ui::Panel>("ExitBoxWindow", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 520, 220),
                                     ui::PanelStyle::Window, "Quit");
  auto& text = box.Add<ui::Label>("ExitBoxText", ui::Rect::Fill(20, 48, 20, 104), "Do you want to leave the game?", 17);
  text.hAlign = ui::HAlign::Center;
  auto& note = box.Add<ui::Label>("ExitBoxNote", screen::BottomStrip(64, 34, 20), "", 13);
  note.hAlign = ui::HAlign::Center;
  note.color = screen::kDimText;
  note.shrinkToFit = true;  // a save refused says why, a folder's path in it
  // Three 150-wide buttons with two gaps of 12 take 474, just inside the 480 left between the side
  // margins of the 520-wide box.
  auto& row =
      box.Add<ui::LayoutGroup>("ExitBoxButtons", screen::BottomStrip(16, 40, 20), ui::LayoutKind::Horizontal, 12);
  row.childAlign = ui::HAlign::Center;
  row.Add<ui::Button>("ExitSaveButton", ui::Rect::Sized(150, 40), "Save and quit", ui::ButtonStyle::Primary);
  row.Add<ui::Button>("ExitQuitButton", ui::Rect::Sized(150, 40), "Quit", ui::ButtonStyle::Danger);
  row.Add<ui::Button>("ExitStayButton", ui::Rect::Sized(150, 40), "Stay", ui::ButtonStyle::Secondary);
}

Binding::Binding(const ui::Binder& box) {
  shade = box.Bind<ui::Panel>("ExitBox").Ref();
  saveButton = box.Bind<ui::Button>("ExitSaveButton").Ref();
  quitButton = box.Bind<ui::Button>("ExitQuitButton").Ref();
  stayButton = box.Bind<ui::Button>("ExitStayButton").Ref();
  note_ = box.Bind<ui::Label>("ExitBoxNote").Ref();
}

void Binding::SetShown(bool shown) const {
  if (ui::Element* e = shade.get()) e->Group().SetOpen(shown);
}

bool Binding::Shown() const {
  // A box without a group has never been opened or shut through SetShown and counts as hidden, as
  // does one whose element is gone.
  const ui::Element* e = shade.get();
  return e != nullptr && e->GroupIfAny() != nullptr && e->GroupIfAny()->IsOpen();
}

void Binding::SetNote(const std::string& text) const { ui::SetText(note_, text); }

void Binding::SetSaveOffered(bool offered) const { ui::Show(saveButton, offered); }

// The binding is dropped at once, so only its name lookups take place.
void Bind(const ui::Binder& box) { Binding binding(box); }

}  // namespace vork::ExitBoxPanel
