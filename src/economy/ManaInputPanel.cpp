/*
 * Builds the transfer-amount strip of one tab and later finds its elements again by name to show
 * texts in them. Build and Binding are tied together by those names alone: both derive them from
 * PrefixOf(feature) and the two name tables, so Build has to run on a tab before a Binding is made
 * for it. From then on the binding holds element references, and its writing methods push the
 * caller's texts through them.
 */
#include "economy/ManaInputPanel.h"

#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::ManaInputPanel {
namespace {

// The position in this table is the preset's number less one: Build captions button k with k + 1
// and Binding stores it in presets[k], so reordering the names would swap presets.
constexpr std::array<const char*, 4> kPresetNames{"SoulInput1Button", "SoulInput2Button", "SoulInput3Button",
                                                  "SoulInput4Button"};
constexpr std::array<const char*, 4> kCapNames{"Mana10Button", "Mana25Button", "Mana50Button", "Mana100Button"};
constexpr std::array<const char*, 4> kCapCaptions{"10%", "25%", "50%", "100%"};

ui::Label& Caption(ui::Element& parent, const std::string& name, float x, float y, const char* text) {
  auto& label = parent.Add<ui::Label>(name, ui::Rect::At(x, y, 70, 30), text, 13);
  label.color = screen::kDimText;
  label.wrap = false;
  return label;
}

// A field's text, unless the player is typing in it.
void ShowUnlessTyping(const ui::ElementRef& ref, std::string_view text) {
  // An unfocused field is written only when the text differs, and without a notification, so a
  // refresh on each frame neither repeats the same write nor comes back as a change made by the
  // player.
  if (auto* f = ui::As<ui::InputField>(ref); f != nullptr && !f->IsFocused() && f->Text() != text)
    f->SetTextWithoutNotify(text);
}

}  // namespace

std::string PrefixOf(std::string_view feature) {
  constexpr std::string_view kSuffix = "Feature";
  // The strict comparison leaves a bare "Feature" whole, since cutting it would give an empty
  // prefix; a name without the suffix also comes back as it is.
  if (feature.size() > kSuffix.size() && feature.substr(feature.size() - kSuffix.size()) == kSuffix)
    feature.remove_suffix(kSuffix.size());
  return std::string(feature);
}

void Build(ui::Element& parent, std::string_view feature, float x, float y, bool autoSpirit) {
  const std::string p = PrefixOf(feature);
  const float height = kHeight + (autoSpirit ? kAutoSpiritHeight : 0);
  auto& strip = parent.Add<ui::Panel>(p + "ManaInput", ui::Rect::At(x, y, kWidth, height), ui::PanelStyle::Inset);
  // The mana-cap buttons stand right above the amount field, where the guide points the player to them.
  Caption(strip, p + "CapCaption", 10, 8, "Mana cap");
  for (std::size_t k = 0; k < kCapNames.size(); ++k) {
    // Four buttons 39 wide at a pitch of 43 start at 70, 113, 156 and 199, so the last ends at
    // 238, inside kWidth.
    auto& b = strip.Add<ui::Button>(p + kCapNames[k], ui::Rect::At(70 + 43.0f * static_cast<float>(k), 8, 39, 30),
                                    kCapCaptions[k], ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(12);
    b.Caption().rect = ui::Rect::Fill(2, 2, 2, 2);  // "100%" wants all but the rim of its narrow button
  }
  auto& title = strip.Add<ui::Label>(p + "ManaInputCaption", ui::Rect::At(10, 44, 230, 18), "Transfer amount", 13);
  title.color = screen::kDimText;
  auto& field = strip.Add<ui::InputField>(p + "ManaField", ui::Rect::At(10, 64, 230, 32), "amount");
  field.characterLimit = 40;
  auto& message = strip.Add<ui::Label>(p + "ManaFieldMessage", ui::Rect::At(10, 98, 230, 18), "", 12);
  message.color = screen::kDemonRed;
  message.wrap = false;

  Caption(strip, p + "PresetsCaption", 10, 120, "Presets");
  for (std::size_t k = 0; k < kPresetNames.size(); ++k) {
    strip.Add<ui::Button>(p + kPresetNames[k], ui::Rect::At(70 + 43.0f * static_cast<float>(k), 120, 39, 30),
                          std::to_string(k + 1), ui::ButtonStyle::Secondary);
  }
  Caption(strip, p + "PercentCaption", 10, 156, "Mana");
  strip.Add<ui::Button>(p + "InputPercentButton", ui::Rect::At(70, 156, 82, 30), "10%", ui::ButtonStyle::Secondary)
      .Caption()
      .Rename(p + "CurrentPercentText");

  // The confirmation of a saved preset, below the buttons while it shows.
  auto& saved = strip.Add<ui::Panel>(p + "InputSavedBox", ui::Rect::At(10, 190, 230, 52), ui::PanelStyle::Card);
  auto& savedText = saved.Add<ui::Label>(p + "InputSavedText", ui::Rect::Fill(6, 2, 6, 2), "", 12);
  savedText.hAlign = ui::HAlign::Center;
  // Starts hidden, and shows once Write gets savedShown.
  saved.active = false;

  if (!autoSpirit) return;
  // Caption makes a label 70 wide; this one has a row to itself and is widened to match its field.
  Caption(strip, p + "AutoSpiritCaption", 10, kHeight - 4, "Auto spirit").rect.size.x = 230;
  auto& autoField = strip.Add<ui::InputField>(p + "AutoSpiritField", ui::Rect::At(10, kHeight + 16, 230, 32), "amount");
  autoField.characterLimit = 40;
}

Binding::Binding(const ui::Binder& tab, std::string_view feature) {
  const std::string p = PrefixOf(feature);
  field = tab.Bind<ui::InputField>(p + "ManaField").Ref();
  percent = tab.Bind<ui::Button>(p + "InputPercentButton").Ref();
  savedBox_ = tab.Bind<ui::Panel>(p + "InputSavedBox").Ref();
  savedText_ = tab.Bind<ui::Label>(p + "InputSavedText").Ref();
  message_ = tab.Bind<ui::Label>(p + "ManaFieldMessage").Ref();
  for (std::size_t k = 0; k < presets.size(); ++k) presets[k] = tab.Bind<ui::Button>(p + kPresetNames[k]).Ref();
  for (std::size_t k = 0; k < capButtons.size(); ++k) capButtons[k] = tab.Bind<ui::Button>(p + kCapNames[k]).Ref();
  // The result is dropped: texts reach this label through its button, and the call only makes a
  // missing label fail here like the other elements.
  tab.Bind<ui::Label>(p + "CurrentPercentText");
  // Find comes first because Bind throws on a missing element, and the auto-spirit row is
  // optional; without it the reference stays empty.
  if (tab.Root().Find(p + "AutoSpiritField") != nullptr)
    autoSpirit = tab.Bind<ui::InputField>(p + "AutoSpiritField").Ref();
}

bool Binding::Present(const ui::Binder& tab, std::string_view feature) {
  return tab.Root().Find(PrefixOf(feature) + "ManaField") != nullptr;
}

void Binding::Write(const Display& d) const {
  for (std::size_t k = 0; k < presets.size(); ++k) ui::SetTooltip(presets[k], d.presetTips[k]);
  ui::SetCaption(percent, d.percentCaption);
  ui::SetTooltip(percent, d.percentTip);
  ui::Show(savedBox_, d.savedShown);
  ui::SetText(savedText_, d.savedText);
  ui::SetText(message_, d.message);
}

void Binding::ShowAmount(std::string_view text) const { ShowUnlessTyping(field, text); }

void Binding::ShowAutoSpirit(std::string_view text) const { ShowUnlessTyping(autoSpirit, text); }

void Binding::SetAmount(std::string_view text) const {
  if (auto* f = ui::As<ui::InputField>(field)) f->SetTextWithoutNotify(text);
}

bool Binding::Typing() const {
  const auto* f = ui::As<ui::InputField>(field);
  return f != nullptr && f->IsFocused();
}

// The binding is discarded at once, so the call is a check that the strip is complete: it throws
// ui::BindError if an element is missing.
void Bind(const ui::Binder& tab, std::string_view feature) { Binding binding(tab, feature); }

}  // namespace vork::ManaInputPanel
