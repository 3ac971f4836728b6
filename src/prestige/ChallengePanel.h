// The challenge tab (ChallengeFeature): the selection window's two pages of tiles with their markers and
// locks, the details text with its start button, the confirmation panel of a chosen challenge, and the
// running challenge's card with its quit button and quit confirmation, the automatic retry's switch and the
// reward box of a completion. ChooseChallenge binds and writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::ChallengePanel {

inline constexpr const char* kFeature = "ChallengeFeature";

// What the tab shows, filled by ChooseChallenge.
struct Display {
  bool page1 = true, page2 = false;
  bool page1Lock = true, page2Lock = true;
  std::array<std::uint8_t, 14> markers{};  // 0 not ready, 1 ready, 2 maxed
  std::array<bool, 5> infiniteLocks{};     // challenges 16 to 20
  bool dialogShown = false;
  std::string challengeName;
  std::string details;
  bool running = false;  // the quit button shows
  std::string current;   // the running challenge and its clock
  bool quitDialogShown = false;
  bool rewardBoxShown = false;  // the reward box of a completion
  std::string rewardText;
  bool retryShown = false;  // the automatic retry's switch, once its perk is bought
  bool retryOn = false;
};

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void Write(const Display& d) const;

  std::array<ui::ElementRef, 20> tiles;  // by challenge id - 1
  ui::ElementRef page1, page2, start, confirm, cancel, quit, quitConfirm, quitCancel, rewardClose, retry;
  ui::ElementRef info;  // the "?" in the title strip

 private:
  std::array<std::array<ui::ElementRef, 3>, 14> markers_;  // ready, maxed, not ready
  std::array<ui::ElementRef, 5> locks_;
  ui::ElementRef page1_, page2_, page1Lock_, page2Lock_, dialog_, name_, details_, current_, quitDialog_, rewardBox_,
      rewardText_;
};

}  // namespace vork::ChallengePanel
