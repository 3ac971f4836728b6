// ManaInput (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class ManaInput : public platform::Component {
 public:
  // Saved.
  double AutoSpiritInput = 0;
};

}  // namespace vork
