// OfflineConjuring (conjuring spells): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class OfflineConjuring : public platform::Component {
 public:
};

}  // namespace vork
