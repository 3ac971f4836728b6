// The desktop's bridges from SDL to the engine: key codes, the system clipboard.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/Clipboard.h"
#include "platform/Input.h"

namespace vork::desktop {

// The engine key of an SDL key (by the symbol on the key, so "[" follows the keyboard layout).
platform::Key KeyFromSdl(SDL_Keycode key);

class SdlClipboard final : public platform::IClipboard {
 public:
  std::string GetText() const override;
  void SetText(std::string_view text) override;
};

}  // namespace vork::desktop
