/*
 * Compares each released key with the sequence as it arrives, and on the tenth match switches the
 * look and posts a notice. Update hands CheckCodes one key at a time, which keeps `keys` a
 * matching start of `sequence`.
 */
#include "core/SecretCodeInput.h"

#include "core/NotificationManager.h"
#include "platform/Services.h"

namespace vork {

void SecretCodeInput::Start() {
  using platform::Key;
  sequence = {Key::UpArrow,    Key::UpArrow,   Key::DownArrow,  Key::DownArrow, Key::LeftArrow,
              Key::RightArrow, Key::LeftArrow, Key::RightArrow, Key::B,         Key::A};
}

void SecretCodeInput::Update(float /*deltaTime*/) {
  const platform::Input* input = services().input;
  if (input == nullptr || sequence.empty()) return;
  for (platform::Key key : kWatchedKeys) {
    if (!input->GetKeyUp(key)) continue;
    keys.push_back(key);
    CheckCodes();
  }
}

void SecretCodeInput::CheckCodes() {
  const std::size_t n = keys.size();
  // The nine keys before were checked as they came, so the last one decides alone.
  if (n == sequence.size() && keys.back() == sequence.back()) {
    Calls.SetWaifuMode(!Calls.WaifuMode());
    const bool waifu = Calls.WaifuMode();
    if (NotificationManager* nm = NotificationManager::i()) {
      nm->AddNotification(nm->SettingsSprite, NoticeTitle(waifu), "Something changed, but what?", 5, 2, -1, false);
    }
    keys.clear();
  } else if (n < sequence.size() && keys.back() == sequence[n - 1]) {
    return;  // on track: wait for the next key
  } else {
    // After Up, Down the count is 2 but sequence[1] is Up, so both presses are dropped.
    keys.clear();  // the wrong key does not start a new attempt
  }
}

}  // namespace vork
