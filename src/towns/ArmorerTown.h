// ArmorerTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class ArmorerTown : public platform::Component {
 public:
  // Saved.
  BigValue ArmorerCostToLevelBD;
  double ArmorerCurrentLevel = 0;
  double ArmorerBonus = 100;
};

}  // namespace vork
