// BattlefieldTooltip (battlefield): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class BattlefieldTooltip : public platform::Component {
 public:
};

}  // namespace vork
