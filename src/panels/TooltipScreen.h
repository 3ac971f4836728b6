// TooltipScreen: the detail-panel object's part of the game screen. It binds the cards of the core tabs
// (DetailPanel), lays the bottom menus' lock overlays on their buttons and the "?" info box over the screen
// the first time a scene binds (the screen outlives a scene; a later scene binds the ones already there),
// routes the picks to the pages and copies Tooltip::Display in once a frame.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "panels/DetailPanel.h"
#include "panels/TooltipDisplay.h"
#include "platform/Object.h"

namespace vork::screen {
class GameScreen;
}

namespace vork {

class Tooltip;

class TooltipScreen : public std::enable_shared_from_this<TooltipScreen> {
 public:
  static std::shared_ptr<TooltipScreen> Bind(screen::GameScreen& screen, Tooltip& tooltip);

  // The button each bottom-menu overlay lies on, by Tooltip::kBottomLockNames ("" where the overlay has no
  // place: the second baby-demon set is on its tab; the talents' switch is inside the classes window, and
  // opens nothing below its stage itself).
  static const std::array<const char*, kBottomLocks> kBottomLockTargets;

  void Write(const Tooltip& tooltip);
  // A pick on a tab: the page handler, then the tab's card shows.
  void Pick(DetailPanel::Tab tab, int page);
  bool CardShown(DetailPanel::Tab tab) const { return shown_[static_cast<std::size_t>(tab)]; }
  void ShowCard(DetailPanel::Tab tab, bool shown) { shown_[static_cast<std::size_t>(tab)] = shown; }

 private:
  void Wire();

  platform::Ref<Tooltip> tooltip_;
  std::vector<std::unique_ptr<DetailPanel::Binding>> tabs_;
  std::unique_ptr<DetailPanel::MonsterInfoBinding> monsterInfo_;  // the adventure tab's box
  std::array<bool, DetailPanel::kTabs> shown_{};                  // the player's choice, kept across tab openings
  std::array<ui::ElementRef, kBottomLocks> bottomLocks_;
  ui::ElementRef infoBox_, infoText_, infoClose_;
};

}  // namespace vork
