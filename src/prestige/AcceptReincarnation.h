// AcceptReincarnation (reincarnation and challenges): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class AcceptReincarnation : public platform::Component {
 public:
  // Saved.
  BigValue ConjuringBonusBD;   // saved as RebirthConjuringBonusBD
  BigValue MeditationBonusBD;  // saved as RebirthMeditationBonusBD
  BigValue DEBonusBD;          // saved as RebirthDemEssBonusBD
};

}  // namespace vork
