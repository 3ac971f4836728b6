// Input: per-frame key and button transitions.
#include "platform/Input.h"

namespace vork::platform {
namespace {

// Indexed by the numeric value of Key, so a new key needs its name at the same position here as in
// the enum.
constexpr std::string_view kKeyNames[kKeyCount] = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Digit0",
    "Digit1",
    "Digit2",
    "Digit3",
    "Digit4",
    "Digit5",
    "Digit6",
    "Digit7",
    "Digit8",
    "Digit9",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Escape",
    "Return",
    "KeypadEnter",
    "Space",
    "Tab",
    "Backspace",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "LeftBracket",
    "RightBracket",
    "Minus",
    "Equals",
    "Comma",
    "Period",
    "Slash",
    "Backslash",
    "Semicolon",
    "Quote",
    "BackQuote",
};
// A name left out leaves the last entry empty and fails this check.
static_assert(kKeyNames[kKeyCount - 1] == "BackQuote", "key names must follow the Key enum");

}  // namespace

// The modulo keeps an out-of-range value inside the table: kKeyCount itself wraps to "None".
std::string_view KeyName(Key key) { return kKeyNames[static_cast<std::size_t>(key) % kKeyCount]; }

void Input::PressKey(Key key) {
  const std::size_t i = Index(key);
  // A repeated press of a held key is ignored, so down_ marks only the change from up to held.
  if (key == Key::None || held_[i]) return;
  held_[i] = true;
  down_[i] = true;
}

void Input::ReleaseKey(Key key) {
  const std::size_t i = Index(key);
  // A release without a recorded press leaves no up_ mark. A key pressed and released within one
  // frame has both marks set and is no longer held.
  if (!held_[i]) return;
  held_[i] = false;
  up_[i] = true;
}

void Input::PressButton(PointerButton button) {
  const std::size_t i = Index(button);
  if (buttonHeld_[i]) return;
  buttonHeld_[i] = true;
  buttonDown_[i] = true;
}

void Input::ReleaseButton(PointerButton button) {
  const std::size_t i = Index(button);
  if (!buttonHeld_[i]) return;
  buttonHeld_[i] = false;
  buttonUp_[i] = true;
}

// Clears only the transitions; held keys and buttons carry over. It has to run after the frame's
// readers, or they would miss the marks.
void Input::EndFrame() {
  down_.reset();
  up_.reset();
  buttonDown_.reset();
  buttonUp_.reset();
}

void Input::ReleaseAll() {
  // Marks must be taken before held_ is cleared. OR-ing keeps the releases already recorded in
  // this frame.
  up_ |= held_;
  held_.reset();
  buttonUp_ |= buttonHeld_;
  buttonHeld_.reset();
}

}  // namespace vork::platform
