// MobileClickTown (towns and plaza): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class MobileClickTown : public platform::Component {
 public:
};

}  // namespace vork
