// MonsterPop (adventure zones and spawns): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class MonsterPop : public platform::Component {
 public:
  // Saved.
  std::int32_t DimensionalDead = 0;
  std::int32_t DimensionalDead2 = 0;
  std::int32_t DimensionalDead3 = 0;
  std::int32_t DimensionalDead4 = 0;
  double DimensionalHP = 0;
  double DimensionalHP2 = 0;
  double DimensionalHP3 = 0;
  double DimensionalHP4 = 0;
};

}  // namespace vork
