// Newthing (game core): a repair of two hub values that a damaged save can bring in negative: a mana cap below
// 0 becomes 500, a next-life mana below 0 becomes 0. It runs once, two seconds after the scene starts — after
// the automatic load, which waits one second — and whenever the load sequence calls it.
#pragma once

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;

class Newthing : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;

  void LoadUpdate();

  GameManager* GM = nullptr;
};

}  // namespace vork
