// BattlefieldAchievements (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class BattlefieldAchievements : public platform::Component {
 public:
  // Saved.
  double BattlefieldHellManaLevel = 0;
  double BattlefieldDemonicEssenceLevel = 0;
  double BattlefieldManaCapBurnedLevel = 0;
  double BattlefieldUnitBoughtLevel = 0;
  double BattlefieldAtkDoneLevel = 0;
  double BattlefieldWaveKilledLevel = 0;
  double BattlefieldHighestAtkLevel = 0;
  double BattlefieldHighestWaveLevel = 0;
  double BattlefieldHellManaCurrent = 0;
  double BattlefieldHellManaTarget = 0;
  double BattlefieldDemonicEssenceCurrent = 0;
  double BattlefieldDemonicEssenceTarget = 0;
  double BattlefieldManaCapBurnedCurrent = 0;
  double BattlefieldManaCapBurnedTarget = 0;
  double BattlefieldUnitBoughtCurrent = 0;
  double BattlefieldUnitBoughtTarget = 0;
  double BattlefieldAtkDoneCurrent = 0;
  double BattlefieldAtkDoneTarget = 0;
  double BattlefieldWaveKilledCurrent = 0;
  double BattlefieldWaveKilledTarget = 0;
  BigValue BattlefieldHighestAtkCurrentBD;
  BigValue BattlefieldHighestAtkTargetBD;
  double BattlefieldHighestWaveCurrent = 0;
  double BattlefieldHighestWaveTarget = 0;
};

}  // namespace vork
