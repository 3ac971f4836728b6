/*
 * Fills the save box with rows of buttons and notes and connects them to SaveManager. Build names
 * the elements, and two separate bindings find them again by name: Binding for saving, importing
 * and the message line, RewardBinding for the reward row alone. Bind attaches the SaveManager
 * handlers and returns the Binding, which the caller keeps for changing texts and opening or
 * closing the window. Build creates neither the SaveBox panel nor CloseSaveBoxButton, so the
 * window around the content has to supply both.
 */
#include "save/SaveBoxPanel.h"

#include "core/screen/ScreenStyle.h"
#include "platform/WeakCall.h"
#include "save/SaveManager.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"

namespace vork::SaveBoxPanel {
namespace {

// The name is used three times: "ExportRewardButton" gives the row ExportRewardButtonRow, the
// button itself and the label ExportRewardButtonNote, which RewardBinding looks up.
void AddRow(ui::Element& list, const std::string& name, const char* caption, const char* what) {
  auto& row = list.Add<ui::Element>(name + "Row", ui::Rect::Sized(560, 44));
  row.Add<ui::Button>(name, ui::Rect::At(0, 2, 200, 40), caption, ui::ButtonStyle::Secondary);
  auto& text = row.Add<ui::Label>(name + "Note", ui::Rect::At(216, 0, 344, 44), what, 14);
  text.color = screen::kDimText;
}

}  // namespace

void Build(ui::Element& content) {
  // The list leaves 58 free at the bottom, enough for the 52-high message strip.
  auto& list = content.Add<ui::LayoutGroup>("SaveBoxRows", ui::Rect::Fill(0, 0, 0, 58), ui::LayoutKind::Vertical, 5);
  AddRow(list, "ManualSaveButton", "Save now", "Writes the save file on this computer.");
  AddRow(list, "ExportButton", "Export File", "Saves, then writes the save to a file you choose.");
  AddRow(list, "ManualSaveButton2", "Copy to clipboard", "Puts the save string on the clipboard.");
  AddRow(list, "ImportFileButton", "Import File", "Loads a save file over this game.");
  AddRow(list, "ImportClipboardButton", "Paste save", "Loads a save string from the clipboard over this game.");
  // The note starts empty because RewardBinding::Write supplies it.
  AddRow(list, "ExportRewardButton", "Claim 500 souls", "");
  // Where the save file lies, so a player can keep a copy of it or find it again.
  auto& where = list.Add<ui::Label>("SaveBoxWhere", ui::Rect::Sized(560, 26), "", 12);
  where.color = screen::kDimText;
  where.shrinkToFit = true;
  // Three lines for what happened; a longer message (a long folder's path in it) is drawn smaller.
  auto& line = content.Add<ui::Label>("SaveBoxText", screen::BottomStrip(0, 52, 0), "", 14);
  line.hAlign = ui::HAlign::Center;
  line.shrinkToFit = true;
}

Binding::Binding(const ui::Binder& box) {
  window_ = box.Bind<ui::Panel>("SaveBox").Ref();
  save = box.Bind<ui::Button>("ManualSaveButton").Ref();
  exportFile = box.Bind<ui::Button>("ExportButton").Ref();
  copy = box.Bind<ui::Button>("ManualSaveButton2").Ref();
  importFile = box.Bind<ui::Button>("ImportFileButton").Ref();
  importClipboard = box.Bind<ui::Button>("ImportClipboardButton").Ref();
  close = box.Bind<ui::Button>("CloseSaveBoxButton").Ref();
  text_ = box.Bind<ui::Label>("SaveBoxText").Ref();
  where_ = box.Bind<ui::Label>("SaveBoxWhere").Ref();
}

// Only the three saving buttons are switched; the imports and Close stay usable while the game
// loads. Bind checks the same three again at the press.
void Binding::SetButtonsInteractable(bool on) const {
  for (const ui::ElementRef* ref : {&save, &exportFile, &copy})
    ui::SetLive(*ref, on, "The game is still loading: saving opens once it is done");
}

// The ui:: prefix is needed: inside the class a plain SetText would find this member, not the
// function in ui.
void Binding::SetText(const std::string& text) const { ui::SetText(text_, text); }

void Binding::SetSaveFile(const std::string& path) const {
  ui::SetText(where_, "The save file is " + path + "; the last good save is kept beside it.");
}

// Gives an empty string when the label can't be resolved, so a caller can't tell that from an
// empty message.
std::string Binding::Text() const {
  const auto* label = ui::As<ui::Label>(text_);
  return label != nullptr ? label->Text() : std::string();
}

void Binding::SetShown(bool shown) const {
  if (ui::Element* e = window_.get()) e->Group().SetOpen(shown);
}

// A window that is gone or has no group counts as closed.
bool Binding::Shown() const {
  const ui::Element* e = window_.get();
  return e != nullptr && e->GroupIfAny() != nullptr && e->GroupIfAny()->IsOpen();
}

// Keeps its own reference to the window, so the reward's owner can ask Shown without a Binding.
RewardBinding::RewardBinding(const ui::Binder& box) {
  window_ = box.Bind<ui::Panel>("SaveBox").Ref();
  claim = box.Bind<ui::Button>("ExportRewardButton").Ref();
  text_ = box.Bind<ui::Label>("ExportRewardButtonNote").Ref();
}

void RewardBinding::Write(const std::string& text, bool claimable, const std::string& whyNot) const {
  ui::SetText(text_, text);
  ui::SetLive(claim, claimable, whyNot);
}

bool RewardBinding::Shown() const {
  const ui::Element* e = window_.get();
  return e != nullptr && e->GroupIfAny() != nullptr && e->GroupIfAny()->IsOpen();
}

// Runs the lookups of both bindings and drops them; no handler is attached.
void Bind(const ui::Binder& box) {
  Binding binding(box);
  RewardBinding reward(box);
}

std::shared_ptr<const Binding> Bind(SaveManager& saves, const ui::Binder& box) {
  auto binding = std::make_shared<const Binding>(box);
  const std::weak_ptr<const Binding> weak = binding;
  // Before the load has finished the three buttons are drawn disabled, and a press changes nothing.
  const auto whenLoaded = [&saves](void (SaveManager::*save)()) {
    // SaveButtonsInteractable is read at each press, not when the handler is made, so the buttons
    // start working once loading ends without being bound again.
    return platform::WeakCall(&saves, [save](SaveManager& s) {
      if (s.SaveButtonsInteractable) (s.*save)();
    });
  };
  ui::OnClick(binding->save, whenLoaded(&SaveManager::ManualSave));
  ui::OnClick(binding->exportFile, whenLoaded(&SaveManager::ManualExport));
  ui::OnClick(binding->copy, whenLoaded(&SaveManager::ForceExportToClipBoard));
  // The imports carry no loading check, matching SetButtonsInteractable, which leaves them live.
  ui::OnClick(binding->importFile, platform::WeakCall(&saves, &SaveManager::LocalLoad));
  ui::OnClick(binding->importClipboard, platform::WeakCall(&saves, &SaveManager::ImportFromClipboard));
  // The handler stays on the button, so it holds the binding weakly; a strong pointer would keep
  // the binding alive after its owner had let go.
  ui::OnClick(binding->close, [weak] {
    if (auto b = weak.lock()) b->SetShown(false);
  });
  return binding;
}

}  // namespace vork::SaveBoxPanel
