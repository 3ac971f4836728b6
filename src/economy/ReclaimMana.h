// ReclaimMana (mana, spirit generator and demons): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class ReclaimMana : public platform::Component {
 public:
};

}  // namespace vork
