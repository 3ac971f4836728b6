// DailyRewardPanel: the daily tab (DailyRewardFeature): the fourteen days of the cycle with their claimed
// markers (day 14 has none), the claim button with its cover while nothing can be claimed, the countdown to the
// next reward, the reward level and the claims until it rises, the last reward's text, and the box that lists
// the rewards. The two ready markers: DailyReady3 on the claim button, DailyReadyMain on the main bar's daily
// button, seen from every tab. DailyReward fills DailyRewardDisplay and handles the buttons.
#pragma once

#include <array>
#include <functional>

#include "ui/Element.h"

namespace vork {
struct DailyRewardDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::screen {
class GameScreen;
}

namespace vork::DailyRewardPanel {

void Build(ui::Element& content);

struct Handlers {
  std::function<void()> claim, openBox, closeBox;
};

class Binding {
 public:
  // The tab's elements, and the main bar's marker, built on its button the first time.
  Binding(const ui::Binder& tab, screen::GameScreen& screen);
  void SetHandlers(const Handlers& h) const;
  void Write(const DailyRewardDisplay& d) const;         // the tab, while it shows
  void WriteMarkers(const DailyRewardDisplay& d) const;  // the two ready markers, on every tab

  static constexpr const char* kMainButton = "MainDailyButton";

 private:
  std::array<ui::ElementRef, 13> claimed_;
  ui::ElementRef claim_, claimedCover_, next_, power_, increase_, last_, box_, openBox_, closeBox_, ready3_, readyMain_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::DailyRewardPanel
