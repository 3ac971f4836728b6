// Puts the hub's display values on the game screen: the header labels and bars, the pool strips of the
// tabs, the rating prompt and the game-saved notice. The hub stays free of interface code; this is the one
// place that knows both, and the one that owns the element names. (Which tab the header serves is the tab
// navigation's to say: OpenCloseFeature binds GameManager::TabShown.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Element.h"

namespace vork {

class GameManager;
struct HubDisplay;
namespace ui {
class Binder;
}
namespace screen {
class GameScreen;
}

namespace HubScreen {

// The hub's elements on a screen, bound by name: a name the screen lacks, or holds as another type, throws
// ui::BindError (the screen tests bind it against the whole built screen).
class Binding {
 public:
  explicit Binding(const ui::Binder& screen);

  // Copies the display values into the elements; gold and experience are the header chips' texts.
  void Write(const HubDisplay& d, const std::string& gold, const std::string& exp) const;
  // Draws each stage arrow disabled, its hover saying why, while its click can do nothing; at an end of the
  // stages a live arrow's hover says what its click still does.
  void WriteStageArrows(const GameManager& gm) const;

  // The notices' buttons and the header's stage arrows, for the hub's handlers.
  ui::ElementRef closeRateGame, closeGameSaved, previousStage, nextStage;

  // Display texts this screen gives no element: the binding refuses a screen that has one, so a panel that
  // comes to show one must bind it.
  static constexpr std::string_view kNotShownYet[] = {"Spirit2", "MuteCounterText"};

 private:
  std::vector<ui::ElementRef> labels_;   // in HubDisplay::ForEachText order; empty for those not shown yet
  std::vector<ui::ElementRef> sliders_;  // in HubDisplay::ForEachSlider order
  ui::ElementRef ratePanel_, rateText_, savePanel_, saveText_, gold_, exp_;
};

// Binds `gm` to `screen`: every frame's display values are copied into the screen's elements.
void Bind(GameManager& gm, screen::GameScreen& screen);
// Binds to the screen of the runtime's screen driver, when there is one (headless runs have none).
void TryBind(GameManager& gm);

}  // namespace HubScreen
}  // namespace vork
