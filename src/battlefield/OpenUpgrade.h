// OpenUpgrade (battlefield): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class OpenUpgrade : public platform::Component {
 public:
};

}  // namespace vork
