// Newthing (game core): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class Newthing : public platform::Component {
 public:
};

}  // namespace vork
