/*
 * Looks the tutorial's elements up once by name, keeps references to them, and copies a
 * TutorialDisplay into them on each Write. TryBind makes the Binding from the runtime's game
 * screen and connects its four skip buttons to the tutorial; the free Write passes a display on to
 * it. Highlights and covers are matched to the display by index alone, so kTutoNames and
 * kCoverNames must stay in the order of the display's overlays and covers.
 */
#include "core/TutorialScreen.h"

#include <algorithm>

#include "core/Tutorial.h"
#include "core/TutorialDisplay.h"
#include "core/base/KeyedTexts.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "core/screen/LockReason.h"
#include "core/screen/ScreenStyle.h"
#include "core/screen/TutorialLayer.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::TutorialScreen {
namespace {

bool Placed(std::span<const screen::LayerSpot> spots, std::string_view name) {
  return std::any_of(spots.begin(), spots.end(), [&](const screen::LayerSpot& s) { return s.element == name; });
}

// A box moved to where its step wants it (only when that changed).
void Place(const ui::ElementRef& ref, const screen::BoxPlace& p) {
  ui::Element* box = ref.get();
  if (box == nullptr) return;
  const ui::Rect at = ui::Rect::At(p.x, p.y, p.w, p.h);
  if (box->rect.position != at.position || box->rect.size != at.size) box->rect = at;
}

}  // namespace

Binding::Binding(const ui::Binder& screen) : root_(screen.Root().Ref()) {
  box_ = screen.Bind<ui::Panel>("TutorialBox").Ref();
  text_ = screen.Bind<ui::Label>("TutorialText").Ref();
  prompt_ = screen.Bind<ui::Label>("ButtonText").Ref();
  box2_ = screen.Bind<ui::Panel>("TutorialBox2").Ref();
  text2_ = screen.Bind<ui::Label>("TutorialText2").Ref();
  prompt2_ = screen.Bind<ui::Label>("ButtonText2").Ref();
  opening_ = screen.Bind<ui::Panel>("OpeningScreen").Ref();
  skipBox_ = screen.Bind<ui::Panel>("TutorialSkipBox").Ref();
  autoSave_ = screen.Bind<ui::Label>("SettingsAutoSaveText").Ref();
  quest_ = screen.Bind<ui::Label>("QuestText").Ref();
  autoQuest_ = screen.Bind<ui::Label>("AutoQuestText").Ref();
  skip = screen.Bind<ui::Button>("TutorialSkipButton").Ref();
  skip2 = screen.Bind<ui::Button>("TutorialSkipButton2").Ref();
  confirmSkip = screen.Bind<ui::Button>("SkipConfirmButton").Ref();
  cancelSkip = screen.Bind<ui::Button>("SkipCancelButton").Ref();
  for (std::string_view name : kTutoNames) overlays_.push_back(screen.Bind<ui::Element>(name).Ref());
  // One empty slot for each highlight, so that Write can index framed_ and overlays_ with the same
  // i.
  framed_.resize(overlays_.size());
  // Each pass adds exactly one entry, empty or not, so covers_.size() is the index of the name at
  // hand: at the third name it is 2, which gives the Cover to ask the reason for and later picks
  // d.covers[2]. A pass that added nothing would shift every cover after it.
  for (std::string_view name : kCoverNames) {
    const bool onPresets = name.starts_with("SoulInput");  // only where the spells panel is built
    // A name in ShownSpots is bound at once. One in CoverSpots is bound too, except that a
    // SoulInput name must first be found under the root.
    if (Placed(screen::ShownSpots(), name) ||
        (Placed(screen::CoverSpots(), name) && (!onPresets || screen.Root().Find(name) != nullptr))) {
      ui::Panel& cover = screen.Bind<ui::Panel>(name);
      // The cover's hover says what lifts it (shown only while the cover is up).
      if (const std::string why = Tutorial::CoverReason(static_cast<Cover>(covers_.size())); !why.empty())
        screen::LockReason(cover, why);
      covers_.push_back(cover.Ref());
    } else if (onPresets) {
      // A SoulInput cover that was not bound leaves an empty reference and, unlike the other
      // covers, is not reported through ExpectAbsent.
      covers_.emplace_back();
    } else {
      screen.ExpectAbsent(name, "a cover without a spot on the tutorial layer (screen::CoverSpots)");
      covers_.emplace_back();
    }
  }
  for (std::string_view name : kNotShownYet) screen.ExpectAbsent(name, "listed in TutorialScreen::kNotShownYet");

  // The banner's and the skip box's texts are content.
  const auto texts = content::LoadKeyedTexts("tutorial/messages.txt");
  // A missing key gives an empty text here, where KeyedTextFile would throw.
  auto text = [&texts](std::string_view key) {
    const auto it = texts.find(key);
    return it != texts.end() ? it->second : std::string();
  };
  screen.Bind<ui::Label>("OpeningTitle").SetText(text("opening.title"));
  screen.Bind<ui::Label>("OpeningText").SetText(text("opening.text"));
  screen.Bind<ui::Label>("TutorialSkipText").SetText(text("skip.text"));
}

void Binding::Write(const TutorialDisplay& d) const {
  Place(box_, screen::BoxPlaceOf(d.BoxStep, 1));
  Place(box2_, screen::BoxPlaceOf(d.BoxStep, 2));
  // The step alone decides whether both skip buttons show, whichever of the two boxes is up.
  const bool skipOffered = screen::SkipOffered(d.BoxStep);
  Show(skip, skipOffered);
  Show(skip2, skipOffered);
  Show(box_, d.TutorialBox);
  SetText(text_, d.TutorialText);
  SetText(prompt_, d.ButtonText);
  Show(box2_, d.TutorialBox2);
  SetText(text2_, d.TutorialText2);
  SetText(prompt2_, d.ButtonText2);
  Show(opening_, d.OpeningScreen);
  Show(skipBox_, d.TutorialSkipBox);
  SetText(autoSave_, d.SettingsAutoSaveText);
  SetText(quest_, d.QuestText);
  SetText(autoQuest_, d.AutoQuestText);
  for (std::size_t i = 0; i < overlays_.size(); ++i) {
    ui::Element* highlight = overlays_[i].get();
    ui::Element* root = root_.get();
    if (highlight != nullptr && root != nullptr && d.overlays[i]) {
      // The search runs only while the slot's target is null: on the first showing, and again if
      // the target has since gone. Slots are filled from this const method, hence the mutable
      // framed_.
      if (framed_[i].target.get() == nullptr) framed_[i] = screen::FindHighlightTargets(*root, kTutoNames[i]);
      screen::LayHighlight(*highlight, framed_[i]);
    }
    // Shown after it is laid out, and called for hidden highlights too, so that one whose flag has
    // dropped is taken off.
    Show(overlays_[i], d.overlays[i]);
  }
  for (std::size_t i = 0; i < covers_.size(); ++i) Show(covers_[i], d.covers[i]);
}

std::shared_ptr<const Binding> TryBind(Tutorial& tutorial) {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(tutorial.runtime());
  // Without a game screen nothing is bound and no handler is set; Write accepts the resulting
  // nullptr.
  if (s == nullptr) return nullptr;
  auto binding = std::make_shared<const Binding>(s->FrameBinder("TutorialScreen"));
  // The buttons outlive a scene change; the tutorial may not.
  for (const ui::ElementRef* ref : {&binding->skip, &binding->skip2}) {
    ui::OnClick(*ref, platform::WeakCall(&tutorial, &Tutorial::OpenSkip));
  }
  ui::OnClick(binding->confirmSkip, platform::WeakCall(&tutorial, &Tutorial::ConfirmSkip));
  ui::OnClick(binding->cancelSkip, platform::WeakCall(&tutorial, &Tutorial::CancelSkip));
  return binding;
}

void Write(const std::shared_ptr<const Binding>& binding, const TutorialDisplay& d) {
  if (binding) binding->Write(d);
}

}  // namespace vork::TutorialScreen
