// Reproduction (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class Reproduction : public platform::Component {
 public:
  // Saved.
  double ReproductionCurrentSlaves = 0;
  double ReproductionMaxSlaves = 0;
  double ReproductionTime = 0;
  double ReproductionCurrentTime = 0;
  double ReproductionV2CurrentSlaves = 0;
  double ReproductionV2Time = 0;
  double ReproductionV2CurrentTime = 0;
  double ReproductionMaxBabySlaves = 0;
  std::int32_t NextBabyIn = 0;
};

}  // namespace vork
