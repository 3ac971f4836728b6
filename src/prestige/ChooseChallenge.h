// ChooseChallenge (reincarnation and challenges): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

class ChooseChallenge : public platform::Component {
 public:
  // Saved.
  NetString FirstStepTime;
  NetString TrainingFieldTime;
  NetString SlavesMasterTime;
  NetString NoConjuringTime;
  NetString GuisarmeTime;
  NetString InSpiritusTime;
  NetString TimeLoopTime;
  NetString ShadowlandTime;
  NetString FarmerLifeTime;
  NetString AirElementalTime;
  NetString TheFillerTime;
  NetString OPMTime;
  NetString NoReincTime;
  NetString RealEstateTime;
  NetString LearnToWalkAgainTime;
  NetString HardestChallengeEverTime;
  std::int32_t SlavesMasterCondition = 0;
  std::int32_t InSpiritusCondition = 0;
  std::int32_t OPMCondition = 0;
  std::int32_t NoReincCondition = 0;
  std::int32_t RealEstateCondition = 0;
};

}  // namespace vork
