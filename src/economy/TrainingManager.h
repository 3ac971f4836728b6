// TrainingManager (mana, spirit generator and demons): one manager object of the game scene.
#pragma once

#include "platform/Component.h"

namespace vork {

class TrainingManager : public platform::Component {
 public:
  static TrainingManager* i();  // the scene's TrainingManager, made on first use when there is none
};

}  // namespace vork
