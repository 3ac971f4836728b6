#include "economy/ManaInput.h"

#include <array>
#include <cctype>
#include <limits>

#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Gathering.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/Object.h"
#include "platform/WeakCall.h"
#include "shops/ExpShop.h"
#include "shops/SoulShop.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"

namespace vork {
namespace {

struct PercentMode {
  const char* tip;      // InputPercentText
  const char* caption;  // CurrentPercentText
  bool ofCap;           // else of the current mana
  double divisor;
};
constexpr std::array<PercentMode, 8> kPercentModes{{
    {"Set Input to 10%\nCurrent Mana\n(Right click to switch)", "10%", false, 10},
    {"Set Input to 25%\nCurrent Mana\n(Right click to switch)", "25%", false, 4},
    {"Set Input to 50%\nCurrent Mana\n(Right click to switch)", "50%", false, 2},
    {"Set Input to 100%\nCurrent Mana\n(Right click to switch)", "100%", false, 1},
    {"Set Input to 10%\nMana Cap\n(Right click to switch)", "10%", true, 10},
    {"Set Input to 25%\nMana Cap\n(Right click to switch)", "25%", true, 4},
    {"Set Input to 50%\nMana Cap\n(Right click to switch)", "50%", true, 2},
    {"Set Input to 100%\nMana Cap\n(Right click to switch)", "100%", true, 1},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A comma groups thousands: after a digit, before exactly three digits and then the end, a point, an
// exponent or a suffix letter; never after the point or the exponent.
bool CommasAreGroups(std::string_view text) {
  bool pastPoint = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' || c == 'e' || c == 'E') pastPoint = true;
    if (c != ',') continue;
    if (pastPoint || i == 0 || !IsDigit(text[i - 1])) return false;
    std::size_t digits = 0;
    while (i + 1 + digits < text.size() && IsDigit(text[i + 1 + digits])) ++digits;
    if (digits != 3) return false;
  }
  return true;
}

std::string Short(const BigValue& v, std::int32_t format) { return StringUtils::ToShortString(v, 9, 3, format); }

}  // namespace

void ManaInput::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  ES = m.Get<ExpShop>();
  SS = m.Get<SoulShop>();
  wired_ = true;
}

void ManaInput::Start() {
  if (!wired_) return;
  InputPercentText = kPercentModes[0].tip;
  CurrentPercentText = kPercentModes[0].caption;
  GM->ManaInputChanged.Add(platform::WeakCall(this, &ManaInput::ManaInputUpdated));
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime())) BindStrips(*s);
  ShowAmountEverywhere("1000");
}

void ManaInput::BindStrips(screen::GameScreen& s) {
  screen_ = &s;
  for (const screen::TabInfo& tab : screen::Tabs()) {
    const ui::Binder binder = s.TabBinder(tab.feature);
    if (!ManaInputPanel::Binding::Present(binder, tab.feature)) continue;
    auto strip = std::make_unique<Strip>(Strip{std::string(tab.feature), ManaInputPanel::Binding(binder, tab.feature)});
    const ManaInputPanel::Binding& b = strip->binding;
    auto* field = ui::As<ui::InputField>(b.field);
    if (field == nullptr) continue;
    field->onValidateInput = [](const std::string& text, int at, char c) { return ValidateInput(text, at, c); };
    field->onValueChanged = platform::WeakCall(
        this, [field](ManaInput& mi, const std::string& text) { mi.ChangeInput(text, field->IsFocused()); });
    // A text that did not read gives way to the amount when the edit ends; the message stays to say why.
    field->onEndEdit = platform::WeakCall(this, [field](ManaInput& mi, const std::string& text) {
      if (!ReadAmount(text)) field->SetTextWithoutNotify(mi.AmountText());
    });
    for (int n = 1; n <= 4; ++n) {
      const ui::ElementRef& preset = b.presets[static_cast<std::size_t>(n - 1)];
      ui::OnClick(preset, platform::WeakCall(this, &ManaInput::RecallPreset, n));
      if (ui::Element* e = preset.get())
        e->On(ui::PointerEventType::Click,
              platform::WeakCall(this, [n, amount = b.field](ManaInput& mi, const ui::PointerEvent& ev) {
                if (auto* f = ui::As<ui::InputField>(amount); f != nullptr && ev.button == ui::PointerButton::Right)
                  mi.RightSoulInput(n, f->Text());
              }));
    }
    ui::OnClick(b.percent, platform::WeakCall(this, &ManaInput::ManaInput10C));
    if (ui::Element* e = b.percent.get())
      e->On(ui::PointerEventType::Click, platform::WeakCall(this, [](ManaInput& mi, const ui::PointerEvent& ev) {
              if (ev.button == ui::PointerButton::Right) mi.IncreasePercent();
            }));
    constexpr std::array<void (ManaInput::*)(), 4> kShares{&ManaInput::Mana10, &ManaInput::Mana25, &ManaInput::Mana50,
                                                           &ManaInput::Mana100};
    for (std::size_t k = 0; k < kShares.size(); ++k) {
      ui::OnClick(b.capButtons[k], platform::WeakCall(this, kShares[k]));
    }
    if (auto* autoField = ui::As<ui::InputField>(b.autoSpirit)) {
      autoField->onValidateInput = [](const std::string& text, int at, char c) { return ValidateInput(text, at, c); };
      // Committed when the edit ends; a text that does not read leaves the amount and shows it again.
      autoField->onEndEdit = platform::WeakCall(this, [autoField](ManaInput& mi, const std::string& text) {
        autoField->SetTextWithoutNotify(ReadAmount(text) ? mi.ChangeAutoSpiritInput(text) : mi.AutoSpiritText);
      });
      b.ShowAutoSpirit(AutoSpiritText);
    }
    strips_.push_back(std::move(strip));
  }
}

void ManaInput::Update(float /*deltaTime*/) {
  if (!wired_) return;
  // Also a NaN amount (only a damaged save holds one): compared with a pool it would move the whole pool.
  if (!(GM->ManaInputBD() > BigValue(0))) {
    GM->SetManaInputBD(BigValue(1));
    for (const auto& strip : strips_) strip->binding.SetAmount("1");
  }
  for (int n = 1; n <= 4; ++n) {
    if (!(Preset(n) > BigValue(0))) SetPreset(n, BigValue(1));
  }
  if (AutoSpiritInput < 0) {
    AutoSpiritInput = 0;
    AutoSpiritText = "0";
  }
  const std::int32_t mode = GM->InputPercent;
  if (mode >= 0 && mode < static_cast<std::int32_t>(kPercentModes.size())) {
    InputPercentText = kPercentModes[static_cast<std::size_t>(mode)].tip;
    CurrentPercentText = kPercentModes[static_cast<std::size_t>(mode)].caption;
  }
  if (GM->NumberFormat != shownFormat_) ShowAmountEverywhere(AmountText());  // a new number format
  WriteStrips();
}

void ManaInput::WriteStrips() {
  if (screen_ == nullptr) return;
  for (const auto& strip : strips_) {
    if (screen_->OpenTabName() != strip->feature) continue;
    ManaInputPanel::Display d;
    for (int n = 1; n <= 4; ++n) d.presetTips[static_cast<std::size_t>(n - 1)] = PresetTooltip(n);
    d.percentCaption = CurrentPercentText;
    d.percentTip = InputPercentText;
    d.savedShown = InputSavedShown;
    d.savedText = InputSavedText;
    d.message = ManaFieldMessage;
    strip->binding.Write(d);
    strip->binding.ShowAutoSpirit(AutoSpiritText);
  }
}

std::optional<BigValue> ManaInput::ReadAmount(std::string_view text) {
  if (!CommasAreGroups(text)) return std::nullopt;
  return StringUtils::TryCustomParse(text);
}

char ManaInput::ValidateInput(std::string_view text, int charIndex, char addedChar) {
  return StringUtils::ValidateInput(text, charIndex, addedChar);
}

void ManaInput::ChangeInput(std::string_view text, bool editing) {
  if (!editing) return;  // the program's own writes into the field
  if (std::optional<BigValue> amount = ReadAmount(text)) {
    ManaFieldMessage.clear();
    GM->SetManaInputBD(*amount);
  } else {
    ManaFieldMessage = "Not a number: the amount stays " + Short(GM->ManaInputBD(), GM->NumberFormat);
  }
}

void ManaInput::ManaInputUpdated() {
  ShowAmountEverywhere(AmountText());
  // A field the player is typing in keeps its text, and with it the message about that text.
  bool typing = false;
  for (const auto& strip : strips_) typing = typing || strip->binding.Typing();
  if (!typing) ManaFieldMessage.clear();
}

void ManaInput::ShowAmountEverywhere(const std::string& text) {
  shownFormat_ = GM->NumberFormat;
  for (const auto& strip : strips_) strip->binding.ShowAmount(text);
}

// The amount as every other figure is shown; the amount itself stays exact (RightSoulInput saves it whole).
std::string ManaInput::AmountText() const { return Short(GM->ManaInputBD(), GM->NumberFormat); }

// Preset 1 needs no purchase (a new game owns one preset).
bool ManaInput::PresetUsable(int n) const { return n == 1 || SS->SoulCustomInput >= n; }

const BigValue& ManaInput::Preset(int n) const {
  switch (n) {
    case 1: return GM->SoulManaInput1BD();
    case 2: return GM->SoulManaInput2BD();
    case 3: return GM->SoulManaInput3BD();
    default: return GM->SoulManaInput4BD();
  }
}

void ManaInput::SetPreset(int n, const BigValue& value) {
  switch (n) {
    case 1: GM->SetSoulManaInput1BD(value); break;
    case 2: GM->SetSoulManaInput2BD(value); break;
    case 3: GM->SetSoulManaInput3BD(value); break;
    default: GM->SetSoulManaInput4BD(value); break;
  }
}

void ManaInput::RecallPreset(int n) {
  if (!PresetUsable(n)) return;
  // Through the whole-number text, as the field shows it: the amount is the preset to the nearest whole.
  const std::string text = Preset(n).ToString("F0");
  if (std::optional<BigValue> amount = BigValue::Parse(text)) GM->SetManaInputBD(*amount);
  for (const auto& strip : strips_) strip->binding.SetAmount(AmountText());
}

void ManaInput::RightSoulInput(int n, std::string_view fieldText) {
  // The field's own text of the amount is a rounded form: the amount it stands for is saved exactly.
  const std::optional<BigValue> value = fieldText == AmountText() ? GM->ManaInputBD() : BigValue::Parse(fieldText);
  if (!value) return;
  SetPreset(n, *value);
  InputSavedText = "New value\nsaved into\ninput " + std::to_string(n);
  InputSavedShown = true;
  // The box closes 3 s after the last save.
  CancelInvoke("CloseInputSavedBox");
  Invoke("CloseInputSavedBox", 3, [this] { CloseInputSavedBox(); });
}

void ManaInput::CloseInputSavedBox() { InputSavedShown = false; }

std::string ManaInput::PresetTooltip(int n) const {
  if (!PresetUsable(n)) return {};
  return Short(Preset(n), GM->NumberFormat) + "\n(Right click to save)";
}

void ManaInput::IncreasePercent() {
  GM->InputPercent = cs::WrapAdd(GM->InputPercent, 1);
  if (GM->InputPercent > 7) GM->InputPercent = 0;
}

void ManaInput::ManaInput10C() {
  const std::int32_t mode = GM->InputPercent;
  if (mode < 0 || mode >= static_cast<std::int32_t>(kPercentModes.size())) return;
  const PercentMode& m = kPercentModes[static_cast<std::size_t>(mode)];
  SetAmountFromShare(m.ofCap ? GM->ManaCapBD() : GM->CurrentManaBD, m.divisor);
}

void ManaInput::Mana10() { SetAmountFromShare(GM->ManaCapBD(), 10); }
void ManaInput::Mana25() { SetAmountFromShare(GM->ManaCapBD(), 4); }
void ManaInput::Mana50() { SetAmountFromShare(GM->ManaCapBD(), 2); }
void ManaInput::Mana100() { SetAmountFromShare(GM->ManaCapBD(), 1); }

void ManaInput::SetAmountFromShare(const BigValue& pool, double divisor) {
  GM->SetManaInputBD(Ceiling(pool / BigValue(divisor)));
}

std::string ManaInput::ChangeAutoSpiritInput(std::string_view text) {
  AutoSpiritInput = Min(StringUtils::CustomParse(text), BigValue::MaxDouble()).ToDouble();
  // The gathering's automatic bank takes the new amount at once.
  GM->GT->AutoPowerInputChanged();
  AutoSpiritText = StringUtils::ToShortString(AutoSpiritInput, 9, 3, GM->NumberFormat);
  return AutoSpiritText;
}

void ManaInput::ShowLoadedFields() {
  ShowAmountEverywhere(AmountText());
  ManaFieldMessage.clear();
  AutoSpiritText = StringUtils::ToShortString(AutoSpiritInput, 9, 3, GM->NumberFormat);
}

}  // namespace vork
