// Town2Tooltip (towns and plaza): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class Town2Tooltip : public platform::Component {
 public:
};

}  // namespace vork
