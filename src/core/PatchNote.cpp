/*
 * Reads the notes from content once and shows them in a box bound from the game screen. Opening
 * and closing change PatchBox and PatchNoteText first, and Show then copies both to the elements,
 * so the two share one write path. Start does the binding; without a screen the fields still
 * change but no box is there to follow them.
 */
#include "core/PatchNote.h"

#include "content/Content.h"
#include "core/InfosPanel.h"
#include "core/base/KeyedTexts.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {

const std::string& PatchNote::Text() {
  // The file is read on the first call and kept for the rest of the run. A throw leaves the static
  // uninitialised, so the next call tries the file again.
  static const std::string text = [] {
    const std::optional<std::string_view> file = content::File("patchnotes.txt");
    if (!file) throw content::ContentError("patchnotes.txt: no such content file");
    std::string s(*file);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }();
  return text;
}

void PatchNote::Start() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  const ui::Binder frame = s->FrameBinder("PatchNote");
  box_ = frame.Bind<ui::Panel>("PatchBox").Ref();
  text_ = frame.Bind<ui::Label>("PatchNoteText").Ref();
  // The buttons outlive a scene change; this component may not.
  auto on = [this, &frame](std::string_view name, void (PatchNote::*fn)()) {
    frame.Bind<ui::Button>(name).SetOnClick(platform::WeakCall(this, fn));
  };
  on("PatchDiscordButton", &PatchNote::DiscordLink);
  on("PatchWikiButton", &PatchNote::WikiLink);
  on("ClosePatchNoteButton", &PatchNote::ClosePatchNote);
}

void PatchNote::CheckPatchNote() {
  PatchBox = true;
  PatchNoteText = Text();
  Show();
}

void PatchNote::ClosePatchNote() {
  PatchBox = false;
  Show();
}

void PatchNote::DiscordLink() {
  // Without a URL opener the click does nothing.
  if (platform::IUrlOpener* urls = services().urls) urls->OpenUrl(Links::Get().chatInvite);
}

void PatchNote::WikiLink() {
  if (platform::IUrlOpener* urls = services().urls) urls->OpenUrl(Links::Get().wiki);
}

void PatchNote::Show() {
  if (ui::Element* box = box_.get()) box->Group().SetOpen(PatchBox);
  ui::SetText(text_, PatchNoteText);
}

}  // namespace vork
