// WorldBossPanel: the world-boss tab (WorldBossEntryFeature). Its entry view is the schedule of the six bosses
// (a card each: its picture, countdown or state, hit points, the join button, the last reward, the lock
// overlay); its fight view shows one boss (picture, hit points, countdown, alive or dead, its combat log) beside
// the reward panel (the unique items' chances and the levels found) and a back button. WorldBoss fills
// WorldBossDisplay and handles the buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/Element.h"

namespace vork {
struct WorldBossDisplay;
}

namespace vork::ui {
class Binder;
}
namespace vork::screen {
class GameScreen;
}

namespace vork::WorldBossPanel {

void Build(ui::Element& content);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  // join(boss) with the boss's position (BossId order); back, the ending's confirmation and its replay.
  void SetHandlers(const std::function<void(int)>& join, const std::function<void()>& back,
                   const std::function<void()>& confirm, const std::function<void()>& replay) const;
  void Write(const WorldBossDisplay& d);

 private:
  struct Card {
    ui::ElementRef slider, hp, timer, timerCaption, reward, lock, join;
  };
  std::array<Card, 6> cards_;
  std::array<ui::ElementRef, 6> fightPictures_;  // the opened boss's shows
  ui::ElementRef fightTimerCaption_;
  ui::ElementRef entry_, fight_, ready_, title_, alive_, dead_, fightSlider_, fightHP_, fightTimer_, log_, logScroll_,
      chances_, claimed_, lastReward_, back_, replay_, confirm_, confirmButton_, ending_;
  std::uint64_t logVersion_ = ~0ull;
  int opened_ = -1;
};

void Bind(const ui::Binder& tab);

// The markers that a boss waits to be joined, on the frame's buttons that lead to the bosses, so that they are
// seen from every tab: BossReadyMain on the main bar's minion button, BossReady3 on the world-boss button of
// the minion menu. Built on those buttons the first time (a later scene binds the ones already built).
class Markers {
 public:
  explicit Markers(screen::GameScreen& screen);
  void Write(bool readyMain, bool ready3) const;

  static constexpr const char* kMainButton = "MainMinionButton";
  static constexpr const char* kMenuButton = "WorldBossEntryFeatureButton";

 private:
  ui::ElementRef main_, menu_;
};

}  // namespace vork::WorldBossPanel
