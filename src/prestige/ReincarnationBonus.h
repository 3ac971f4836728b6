// ReincarnationBonus (reincarnation and challenges): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class ReincarnationBonus : public platform::Component {
 public:
  // Saved.
  BigValue LifeConjuringBonusBD;
  BigValue LifeMeditationBonusBD;
  BigValue LifeStageBonusBD;
  BigValue LifeDEBonusBD;
  BigValue ReincarnateBonusBD = BigValue(100);
  BigValue ReincBFBonusBD;
  std::int32_t TimeLoopCondition = 0;
};

}  // namespace vork
