// SDL key codes to engine keys, and the SDL clipboard.
#include "SdlPlatform.h"

#include <array>
#include <utility>

namespace vork::desktop {

using platform::Key;

// Letters, digits, F1 to F12 and keypad 1 to 9 are mapped by their distance from the first key of
// their run, so those runs must lie in Key without gaps and in SDL's order: SDLK_c is two past
// SDLK_a and gives Key::A + 2. Other keys are looked up in the table, and a key found nowhere
// gives Key::None.
Key KeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
  // SDL numbers keypad 0 after keypad 9, so this run begins at 1 and 0 has a row of its own below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Keypad1) + (key - SDLK_KP_1));
  // Keep the size equal to the number of rows: a missing row would leave an empty pair that
  // matches key code 0.
  static constexpr std::array<std::pair<SDL_Keycode, Key>, 37> kOthers{{
      {SDLK_KP_0, Key::Keypad0},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::KeypadEnter},
      {SDLK_SPACE, Key::Space},
      {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},
      {SDLK_INSERT, Key::Insert},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
      {SDLK_UP, Key::UpArrow},
      {SDLK_DOWN, Key::DownArrow},
      {SDLK_LEFT, Key::LeftArrow},
      {SDLK_RIGHT, Key::RightArrow},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_LCTRL, Key::LeftControl},
      {SDLK_RCTRL, Key::RightControl},
      {SDLK_LALT, Key::LeftAlt},
      {SDLK_RALT, Key::RightAlt},
      {SDLK_LEFTBRACKET, Key::LeftBracket},
      {SDLK_RIGHTBRACKET, Key::RightBracket},
      {SDLK_MINUS, Key::Minus},
      {SDLK_EQUALS, Key::Equals},
      {SDLK_COMMA, Key::Comma},
      {SDLK_PERIOD, Key::Period},
      {SDLK_SLASH, Key::Slash},
      {SDLK_BACKSLASH, Key::Backslash},
      {SDLK_SEMICOLON, Key::Semicolon},
      {SDLK_QUOTE, Key::Quote},
      {SDLK_BACKQUOTE, Key::BackQuote},
      {SDLK_KP_MINUS, Key::Minus},
      {SDLK_KP_PLUS, Key::Equals},
      {SDLK_KP_PERIOD, Key::Period},
  }};
  for (const auto& [sdl, engine] : kOthers) {
    if (sdl == key) return engine;
  }
  return Key::None;
}

std::string SdlClipboard::GetText() const {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string out(text);
  // SDL hands over the buffer, so it is freed here, after the copy is made.
  SDL_free(text);
  return out;
}

void SdlClipboard::SetText(std::string_view text) {
  const std::string copy(text);  // SDL wants a terminated string
  SDL_SetClipboardText(copy.c_str());
}

}  // namespace vork::desktop
