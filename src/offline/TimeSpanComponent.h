// TimeSpanComponent (offline progress): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class TimeSpanComponent : public platform::Component {
 public:
};

}  // namespace vork
