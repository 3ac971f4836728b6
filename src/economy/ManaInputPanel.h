// The transfer amount's strip: the four mana-cap buttons right above the amount field, then the four presets
// and the percent button. Every tab with add and lower buttons builds one at the left of its content; the
// strip's element names start with the tab's name without "Feature" ("DemonManaField" on DemonFeature), so each
// is unique on the screen. ManaInput binds every strip it finds (see ManaInput::Start). The gathering tab's strip
// also holds the auto-spirit amount's field (the spirit bank's automatic top-up), below the buttons.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::ManaInputPanel {

inline constexpr float kWidth = 250;
inline constexpr float kHeight = 248;
inline constexpr float kAutoSpiritHeight = 62;  // the auto-spirit row, on the strips that have one

// The strip's name prefix for a tab ("DemonFeature" -> "Demon").
std::string PrefixOf(std::string_view feature);

// Makes the strip inside `parent` at (x, y), for the tab `feature`; with `autoSpirit` also the auto-spirit
// field ("GatheringAutoSpiritField"), kAutoSpiritHeight more.
void Build(ui::Element& parent, std::string_view feature, float x, float y, bool autoSpirit = false);

// What a strip shows besides the field's text.
struct Display {
  std::array<std::string, 4> presetTips;  // a preset's tooltip (a preset not bought says why)
  std::string percentCaption;             // CurrentPercentText
  std::string percentTip;                 // InputPercentText
  bool savedShown = false;                // the confirmation after a preset is saved
  std::string savedText;
  std::string message;  // why a typed text did not change the amount; "" for none
};

class Binding {
 public:
  // Binds the strip of `feature` in `tab`; throws ui::BindError when the tab has none.
  Binding(const ui::Binder& tab, std::string_view feature);
  // True when the tab holds the strip of `feature`.
  static bool Present(const ui::Binder& tab, std::string_view feature);

  void Write(const Display& d) const;
  // The field's text, unless the player is typing in it; the same for the auto-spirit field.
  void ShowAmount(std::string_view text) const;
  void ShowAutoSpirit(std::string_view text) const;
  // The field's text even while the player types in it (a repaired amount, a recalled preset).
  void SetAmount(std::string_view text) const;
  bool Typing() const;  // the player is typing in the field

  ui::ElementRef field;
  std::array<ui::ElementRef, 4> presets;
  ui::ElementRef percent;
  std::array<ui::ElementRef, 4> capButtons;  // 10 %, 25 %, 50 %, 100 % of the mana cap
  ui::ElementRef autoSpirit;                 // the auto-spirit field, on the strip that has one

 private:
  ui::ElementRef savedBox_, savedText_, message_;
};

void Bind(const ui::Binder& tab, std::string_view feature);

}  // namespace vork::ManaInputPanel
