// ScriptedPlayer: a player with a fixed script, for long headless runs (the runner's --play, the benchmark
// fixtures). Once a game second it acts through the same handlers the buttons call: it skips the tutorial,
// shares mana among the spells and the mage tower, places demons, feeds the generator and releases its
// charges, sends shadows into the dungeons and the minion to the adventure map, and reincarnates now and then.
// It reads only what a player sees and draws no random number, so a seeded run with a fixed clock plays the
// same game every time.
#pragma once

#include <cstdint>

#include "game/registry/GameSceneManagers.h"

namespace vork {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(const GameSceneManagers& managers) : m_(managers) {}

  // The player's actions at the end of game second `second` (1, 2, ...).
  void EverySecond(std::int64_t second);

  int reincarnations() const { return reincarnations_; }

 private:
  void Begin();
  void Conjure();
  void Train();
  void PlaceDemons();
  void Release();
  void Adventure();
  void MaybeReincarnate(std::int64_t second);
  void PushStage(std::int64_t second);

  GameSceneManagers m_;
  bool begun_ = false;
  bool joinedAdventure_ = false;
  int reincarnations_ = 0;
  std::int64_t lifeStart_ = 0;
  double lastKills_ = 0;
  std::int64_t lastKill_ = 0;
};

}  // namespace vork
