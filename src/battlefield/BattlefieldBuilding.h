// BattlefieldBuilding (battlefield): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BattlefieldBuilding : public platform::Component {
 public:
  // Saved.
  double Building1Quantity = 0;
  double Building2Quantity = 0;
  double Building3Quantity = 0;
  double Building4Quantity = 0;
  double Building5Quantity = 0;
  double Building1Price = 0;
  double Building1SummonCurrentTime = 0;
  double Building1SummonTime = 0;
  double Building2Price = 0;
  double Building2SummonCurrentTime = 0;
  double Building2SummonTime = 0;
  double Building3Price = 0;
  double Building3SummonCurrentTime = 0;
  double Building3SummonTime = 0;
  double Building4Price = 0;
  double Building4SummonCurrentTime = 0;
  double Building4SummonTime = 0;
  double Building5Price = 0;
  double Building5SummonCurrentTime = 0;
  double Building5SummonTime = 0;
};

}  // namespace vork
