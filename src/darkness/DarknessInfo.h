// DarknessInfo (darkness): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class DarknessInfo : public platform::Component {
 public:
};

}  // namespace vork
