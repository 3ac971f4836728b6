/*
 * Builds the report's scroll view, label and close button, and later drives them through
 * references looked up by element name. The names are the only link between the two halves, so a
 * name changed in Build must change in Binding and Bind too. Build does not make the "OfflineGain"
 * panel, which has to come from elsewhere.
 */
#include "offline/OfflinePanel.h"

#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork::OfflinePanel {

void Build(ui::Element& content) {
  auto& view = content.Add<ui::ScrollView>("OfflineScroll", ui::Rect::Fill(4, 0, 4, 56));
  auto& text = view.Content().Add<ui::Label>("OfflineText", ui::Rect::Sized(0, 20), "", 16);
  // The label starts empty at height 20 and takes its height from the text, so a long report can
  // outgrow the view and scroll.
  text.autoHeight = true;
  text.vAlign = ui::VAlign::Top;
  content.Add<ui::Button>("OfflineCloseButton", screen::BottomStrip(6, 40, 240), "Close");
}

Binding::Binding(const ui::Binder& window, const ui::Binder& frame) {
  window_ = window.Bind<ui::Panel>("OfflineGain").Ref();
  scroll_ = window.Bind<ui::ScrollView>("OfflineScroll").Ref();
  text_ = window.Bind<ui::Label>("OfflineText").Ref();
  closeButton = window.Bind<ui::Button>("OfflineCloseButton").Ref();
  openButton = frame.Bind<ui::Button>("OfflineGainButton").Ref();
}

void Binding::SetOpen(bool open) const {
  if (ui::Element* e = window_.get()) e->Group().SetOpen(open);
}

// A window whose reference is empty, or that has no group, counts as closed.
bool Binding::Open() const {
  const ui::Element* e = window_.get();
  return e != nullptr && e->GroupIfAny() != nullptr && e->GroupIfAny()->IsOpen();
}

void Binding::SetCloseShown(bool shown) const { ui::Show(closeButton, shown); }

void Binding::SetOpenable(bool openable, const std::string& why) const { ui::SetLive(openButton, openable, why); }

void Binding::SetText(std::string_view text) const {
  // Writing the same text again stops here, which keeps the reader's scroll position.
  if (!ui::SetText(text_, text)) return;
  if (auto* view = ui::As<ui::ScrollView>(scroll_)) view->Scroll().SetVerticalNormalized(1);
}

void Bind(const ui::Binder& window) {
  // The binder test has no frame binder to hand: the slot's own elements are what it checks.
  window.Bind<ui::Panel>("OfflineGain");
  window.Bind<ui::ScrollView>("OfflineScroll");
  window.Bind<ui::Label>("OfflineText");
  window.Bind<ui::Button>("OfflineCloseButton");
}

}  // namespace vork::OfflinePanel
