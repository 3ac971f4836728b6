// ClassesTooltip (hero classes and talents): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class ClassesTooltip : public platform::Component {
 public:
};

}  // namespace vork
