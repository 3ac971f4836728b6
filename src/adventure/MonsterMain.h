// MonsterMain (adventure minion and world bosses): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class MonsterMain : public platform::Component {
 public:
  // Saved.
  double ExpReward = 0;
};

}  // namespace vork
