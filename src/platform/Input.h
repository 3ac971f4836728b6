// Keyboard and pointer state of the current frame. The front-end reports events before the frame; the
// runtime clears the pressed / released marks after it.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

namespace vork::platform {

enum class Key : std::uint8_t {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Escape,
  Return,
  KeypadEnter,
  Space,
  Tab,
  Backspace,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  LeftBracket,
  RightBracket,
  Minus,
  Equals,
  Comma,
  Period,
  Slash,
  Backslash,
  Semicolon,
  Quote,
  BackQuote,
  Count
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

std::string_view KeyName(Key key);  // "A", "Digit1", "F12", "LeftBracket", ...

enum class PointerButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

struct PointerPosition {
  float x = 0;  // pixels from the window's left edge
  float y = 0;  // pixels from the window's top edge
};

class Input {
 public:
  // Front-end side. A press of a key already held (key repeat) is ignored.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void PressButton(PointerButton button);
  void ReleaseButton(PointerButton button);
  void SetPointer(PointerPosition position) { pointer_ = position; }
  void SetTextFieldFocused(bool focused) { textFieldFocused_ = focused; }
  // Called by the runtime after each frame: this frame's presses and releases are over.
  void EndFrame();
  // Lets go of everything, e.g. when the window loses focus; the releases show in the next frame.
  void ReleaseAll();

  // Game side.
  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return down_[Index(key)]; }
  bool GetKeyUp(Key key) const { return up_[Index(key)]; }
  bool AnyKeyDown() const { return down_.any(); }
  bool GetButton(PointerButton b) const { return buttonHeld_[Index(b)]; }
  bool GetButtonDown(PointerButton b) const { return buttonDown_[Index(b)]; }
  bool GetButtonUp(PointerButton b) const { return buttonUp_[Index(b)]; }
  PointerPosition pointer() const { return pointer_; }
  // True while a text input field has the keyboard focus: shortcut keys must not act then.
  bool textFieldFocused() const { return textFieldFocused_; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key) % kKeyCount; }
  static std::size_t Index(PointerButton b) { return static_cast<std::size_t>(b) % 3; }

  std::bitset<kKeyCount> held_, down_, up_;
  std::bitset<3> buttonHeld_, buttonDown_, buttonUp_;
  PointerPosition pointer_;
  bool textFieldFocused_ = false;
};

}  // namespace vork::platform
