// SecretCodeInput (game core): a hidden key sequence that flips the slime companions between their two looks.
// The sequence is ten presses over six watched keys — the arrows, then B and A: up, up, down, down, left,
// right, left, right, B, A. It is shown nowhere in the game. A wrong key clears what was typed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "platform/Component.h"
#include "platform/Input.h"

namespace vork {

class SecretCodeInput : public platform::Component {
 public:
  static constexpr std::array<platform::Key, 6> kWatchedKeys{platform::Key::UpArrow,   platform::Key::DownArrow,
                                                             platform::Key::LeftArrow, platform::Key::RightArrow,
                                                             platform::Key::B,         platform::Key::A};

  void Start() override;                  // fills the sequence
  void Update(float deltaTime) override;  // each watched key released this frame, in the order above

  void CheckCodes();
  // The notice's title after a switch to `waifuMode`.
  static std::string NoticeTitle(bool waifuMode) {
    return std::string("Secret ") + (waifuMode ? "Unlocked" : "Locked");
  }

  std::vector<platform::Key> keys;      // typed so far, each matching the sequence at its place
  std::vector<platform::Key> sequence;  // ten codes

  // Calls into the companions, set by WaifuMain at its start: their look (true: the waifu look) and its switch.
  struct {
    Hook<bool()> WaifuMode;
    Hook<void(bool)> SetWaifuMode;
  } Calls;
};

}  // namespace vork
