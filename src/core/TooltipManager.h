// TooltipManager (game core): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class TooltipManager : public platform::Component {
 public:
  static TooltipManager* i();  // the scene's TooltipManager, made on first use when there is none
};

}  // namespace vork
