// BattlefieldAchievements (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;

class BattlefieldAchievements : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshBattlefield();  // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);   // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void BattlefieldHellMana() { Display(120); }
  void BattlefieldDemonicEssence() { Display(121); }
  void BattlefieldManaCapBurned() { Display(122); }
  void BattlefieldUnitBought() { Display(123); }
  void BattlefieldAtkDone() { Display(124); }
  void BattlefieldWaveKilled() { Display(125); }
  void BattlefieldHighestAtk() { Display(126); }
  void BattlefieldHighestWave() { Display(127); }

  AchievementBattle* AB = nullptr;  // the description area and the trophy count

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

 private:
  bool wired_ = false;
};

}  // namespace vork
