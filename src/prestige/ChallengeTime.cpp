/*
 * Holds the seconds of the running challenge and, through a callback set on AcceptChallenge,
 * writes them as clock text into the ChooseChallenge field of the completed challenge.
 * SetSceneReferences has to run before Start, which empties fields through CC.
 */
#include "prestige/ChallengeTime.h"

#include <cmath>

#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChooseChallenge.h"

namespace vork {

void ChallengeTime::SetSceneReferences(const GameSceneManagers& m) {
  AC = m.Get<AcceptChallenge>();
  CC = m.Get<ChooseChallenge>();
  if (AC == nullptr) return;
  // A completed regular challenge's time goes into its text of the selection window.
  AC->Calls.RecordTime = platform::WeakCall(this, &ChallengeTime::ChallengeTimeFor);
}

void ChallengeTime::Start() {
  // Zeroed before the null test, so the clock restarts even without a selection window.
  C1Second = 0;
  if (CC == nullptr) return;
  for (NetString ChooseChallenge::*text :
       {&ChooseChallenge::FirstStepTime, &ChooseChallenge::TrainingFieldTime, &ChooseChallenge::SlavesMasterTime,
        &ChooseChallenge::NoConjuringTime, &ChooseChallenge::GuisarmeTime, &ChooseChallenge::InSpiritusTime,
        &ChooseChallenge::TimeLoopTime, &ChooseChallenge::ShadowlandTime, &ChooseChallenge::FarmerLifeTime,
        &ChooseChallenge::AirElementalTime, &ChooseChallenge::TheFillerTime, &ChooseChallenge::OPMTime,
        &ChooseChallenge::NoReincTime, &ChooseChallenge::LearnToWalkAgainTime}) {
    CC->*text = std::string();
  }
}

// Each larger unit is taken out of the next smaller one: 7384 s gives 123 minutes and 2 hours, so
// mm is 123 - 120 = 3, ss is 7384 - 7380 = 4, and the text is "2:03:04".
std::string ChallengeTime::Format(double s) {
  const double minutes = std::floor(s / 60);
  const double hours = std::floor(s / 60 / 60);
  const double days = std::floor(s / 60 / 60 / 24);
  const std::string mm = FormatDouble(minutes - hours * 60, "0#");
  const std::string ss = FormatDouble(std::floor(s) - minutes * 60, "0#");
  if (s >= 86400)
    return FormatDouble(days, "F0") + " Days " + FormatDouble(hours - days * 24, "F0") + ":" + mm + ":" + ss;
  if (s >= 3600) return FormatDouble(hours, "F0") + ":" + mm + ":" + ss;
  return FormatDouble(minutes, "0#") + ":" + ss;
}

// Reads the clock as it stands, so the caller must run this before C1Second is set back.
void ChallengeTime::ChallengeTimeFor(int id) {
  if (CC == nullptr) return;
  if (NetString* text = CC->TimeText(id)) *text = Format(C1Second);
}

}  // namespace vork
