// OfflineConjuring (conjuring spells): spends the mana the offline pass reckons was made while the player
// was away (the allowance) on spell levels, without the spells' power: a step every 0.02 s tries each spell
// once in table order and grants it a level when its gate is open, the allowance is above k × its effective
// cost (k = 2 left, 5 right) and the total mana above the cost. A left level takes 2 × the cost from the
// allowance; a right level takes nothing from it. The first step that grants nothing ends the loop. The
// allowance is bookkeeping: the offline pass has already credited the mana itself.
#pragma once

#include <cstdint>

#include "conjuring/SpellSet.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;

class OfflineConjuring : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override { SomethingDone = 2; }

  // The offline pass's spell section (which tests the tutorial step and challenge 4 itself): the allowance
  // joins what an earlier pass left, and the one repeating Offline spends the sum (it starts after 0.05 s,
  // then every 0.02 s, unless it runs).
  void StartOffline(const BigValue& manaOffline);
  void Offline();  // one step (only the repeating timer calls it)

  // Not saved.
  BigValue ManaOffline;            // the allowance left
  std::int32_t SomethingDone = 0;  // 2: no loop runs; 0 at a step's start; 1: the step granted a level

 private:
  GameManager* GM = nullptr;
  SpellSet spells_{};
};

}  // namespace vork
