// ManaInput: the transfer amount that every add and lower button moves (GameManager::ManaInputBD), typed
// into the amount field, recalled from four presets or set from the current mana or the mana cap; its frame
// step keeps the amount and the presets at 1 or more. The auto-spirit amount of the gathering's spirit bank
// is kept here too. The amount, the presets and the percent mode live on the hub.
//
// Typed amounts: a decimal number ("1500", "1.5", "1E5", "3e50") or one with a trailing suffix letter
// ("2.5k" is 2,500). A comma groups thousands and must be followed by exactly three digits: "1,500k" is
// 1,500,000 while "1,5k" is not read as 15k or 1.5k but refused as not a number. A text that is not a
// number leaves the amount as it was, and the strip says so under the field.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/ManaInputPanel.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class ExpShop;
class SoulShop;
namespace screen {
class GameScreen;
}

class ManaInput : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // Subscribes to the amount's change notice and binds every amount strip of the screen.
  void Start() override;
  // The repairs (amount and presets at least 1, auto-spirit at least 0) and the strips' texts.
  void Update(float deltaTime) override;

  // A typed amount, or nothing when the text is not a number (see the top of this file).
  static std::optional<BigValue> ReadAmount(std::string_view text);
  static char ValidateInput(std::string_view text, int charIndex, char addedChar);

  // A change of the amount field's text: only while the player is editing it the amount follows the text.
  void ChangeInput(std::string_view text, bool editing);
  // The listener of GameManager::ManaInputChanged: every field not being edited shows the amount.
  void ManaInputUpdated();
  // The field's text of the amount: the amount in the player's number format, as every other figure.
  std::string AmountText() const;

  // Recall presets 1 to 4 (nothing while the preset is not usable): the amount becomes the preset taken to
  // the nearest whole number.
  void ManaInput1() { RecallPreset(1); }
  void ManaInput10() { RecallPreset(2); }
  void ManaInput100() { RecallPreset(3); }
  void ManaInput1k() { RecallPreset(4); }
  // Right click on a preset: saves the field's text (plain number form, no suffix) into preset n, usable or
  // not, and shows the confirmation for 3 s after the last save. A text that does not read saves nothing.
  void RightSoulInput(int n, std::string_view fieldText);
  void CloseInputSavedBox();
  // The tooltip of preset n (1..4): its value and how to save; none while it is not usable (neither its hover
  // nor its left click does anything then, though a right click still saves into it, so it stays live). The
  // strips' tooltips are rewritten every frame their tab is open, so one under the pointer stays current.
  std::string PresetTooltip(int n) const;

  // The percent button: right click switches the mode (0..7), left click sets the amount from it.
  void IncreasePercent();
  void ManaInput10C();
  // A share of the mana cap, whatever the mode.
  void Mana10();
  void Mana25();
  void Mana50();
  void Mana100();

  // Commits the auto-spirit field and returns its new text.
  std::string ChangeAutoSpiritInput(std::string_view text);
  // After a load: every field shows the loaded amount, the auto-spirit text the loaded auto-spirit amount.
  void ShowLoadedFields();

  // Set in the scene.
  GameManager* GM = nullptr;
  ExpShop* ES = nullptr;
  SoulShop* SS = nullptr;

  // Not saved: the percent button's tooltip and caption (set each frame from the mode; a mode outside 0..7
  // leaves them), the confirmation and the message of the strips, and the auto-spirit field's text.
  std::string InputPercentText;
  std::string CurrentPercentText;
  bool InputSavedShown = false;
  std::string InputSavedText;
  std::string ManaFieldMessage;
  std::string AutoSpiritText = "0";

  // Saved.
  double AutoSpiritInput = 0;

 private:
  struct Strip {
    std::string feature;
    ManaInputPanel::Binding binding;
  };
  void RecallPreset(int n);
  bool PresetUsable(int n) const;
  const BigValue& Preset(int n) const;
  void SetPreset(int n, const BigValue& value);
  void SetAmountFromShare(const BigValue& pool, double divisor);
  void BindStrips(screen::GameScreen& s);
  void WriteStrips();
  void ShowAmountEverywhere(const std::string& text);

  std::vector<std::unique_ptr<Strip>> strips_;
  screen::GameScreen* screen_ = nullptr;
  bool wired_ = false;
  std::int32_t shownFormat_ = 0;  // the number format the fields' texts were written in
};

}  // namespace vork
