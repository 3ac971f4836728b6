// SoulShopSwitchPage (shops, trophies, daily reset and events): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class SoulShopSwitchPage : public platform::Component {
 public:
};

}  // namespace vork
