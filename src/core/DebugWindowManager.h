// DebugWindowManager (game core): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class DebugWindowManager : public platform::Component {
 public:
  static DebugWindowManager* i();  // the scene's DebugWindowManager, made on first use when there is none

};

}  // namespace vork
