// AcceptChallenge (reincarnation and challenges): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class AcceptChallenge : public platform::Component {
 public:
  // Saved.
  std::int32_t ChallengeNumber = 0;
  std::int32_t CurrentChallenge = 0;
  std::int32_t FirstStepGoal = 0;
  std::int32_t FirstStepCompletion = 0;
  std::int32_t FirstStepMax = 0;
  BigValue FirstStepManaRefillBD;
  std::int32_t SecondChallengeGoal = 0;
  double SecondChallengeCompletion = 0;
  std::int32_t SecondChallengeMax = 0;
  std::int32_t Challenge3Goal = 0;
  std::int32_t Challenge3Completion = 0;
  std::int32_t Challenge3Max = 0;
  std::int32_t Challenge3Slaves = 0;
  std::int32_t Challenge4Goal = 0;
  std::int32_t Challenge4Completion = 0;
  std::int32_t Challenge4Max = 0;
  std::int32_t UnlockFishingRod4 = 0;
  std::int32_t Challenge5Goal = 0;
  std::int32_t Challenge5Completion = 0;
  std::int32_t Challenge5Max = 0;
  std::int32_t Challenge6Goal = 0;
  std::int32_t Challenge7Current = 0;
  std::int32_t Challenge6Completion = 0;
  std::int32_t Challenge6Max = 0;
  std::int32_t Challenge7Goal = 0;
  std::int32_t Challenge7Completion = 0;
  std::int32_t Challenge7Max = 0;
  std::int32_t Challenge7Bonus = 0;
  std::int32_t Challenge8Goal = 0;
  std::int32_t Challenge8Completion = 0;
  std::int32_t Challenge8Max = 0;
  std::int32_t Challenge9Goal = 0;
  std::int32_t Challenge9Completion = 0;
  std::int32_t Challenge9Max = 0;
  std::int32_t Challenge10Goal = 0;
  std::int32_t Challenge10Completion = 0;
  std::int32_t Challenge10Max = 0;
  std::int32_t Challenge11Goal = 0;
  std::int32_t Challenge11Completion = 0;
  std::int32_t Challenge11Max = 0;
  std::int32_t Challenge12Goal = 0;
  std::int32_t Challenge12Completion = 0;
  std::int32_t Challenge12Max = 0;
  std::int32_t Challenge13Goal = 0;
  std::int32_t Challenge13Completion = 0;
  std::int32_t Challenge13Max = 0;
  std::int32_t Challenge14Goal = 0;
  std::int32_t Challenge14Completion = 0;
  std::int32_t Challenge14Max = 0;
  std::int32_t IFChallenge1Completion = 0;
  std::int32_t IFChallenge2Completion = 0;
  std::int32_t IFChallenge3Completion = 0;
  std::int32_t IFChallenge4Completion = 0;
  std::int32_t IFChallenge5Completion = 0;
  std::int32_t IFChallenge6Completion = 0;
  std::int32_t IFRetryOnOff = 0;
};

}  // namespace vork
