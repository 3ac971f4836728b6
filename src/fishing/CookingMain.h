// CookingMain (fishing and cooking): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <algorithm>

#include "platform/Component.h"

namespace vork {

class GameManager;
struct GameSceneManagers;

class CookingMain : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;  // the buff countdown: CheckCookingBuff after 10 s, then every second

  // One second of the buffs' countdown, lines 1 to 36 then special rows 1 to 8: a timer at 0 or below is set
  // to 0 with its buff 0; a running one loses a second (50 for the battlefield's five lines while its time
  // warp runs) and its buff is set from the current levels, also when this takes it to 0 or below.
  void CheckCookingBuff();
  // The offline pass, `away` seconds after the cap: each buff an offline rate uses, still running with more
  // than 10 s left, gets the share of the time away it covered (the Buffb fields), and every handled timer
  // loses the time away (it may go below 0; the next countdown clears it).
  void OfflineAvgBonus(double away);
  // The alchemy lab's time warp spends line 33's buff time at the warped rate, never below 0.
  void SpendLine33Timer(double seconds) {
    if (Line33Timer > 0) Line33Timer = std::max(0.0, Line33Timer - seconds);
  }

  // Saved.
  double CookingLevel = 0;
  double CookingExpCurrent = 0;
  double CookingExpMax = 0;
  double Row1Level = 0;
  double Row1ExpCurrent = 0;
  double Row1ExpMax = 0;
  double Row2Level = 0;
  double Row2ExpCurrent = 0;
  double Row2ExpMax = 0;
  double Row3Level = 0;
  double Row3ExpCurrent = 0;
  double Row3ExpMax = 0;
  double Row4Level = 0;
  double Row4ExpCurrent = 0;
  double Row4ExpMax = 0;
  double Row5Level = 0;
  double Row5ExpCurrent = 0;
  double Row5ExpMax = 0;
  double Row6Level = 0;
  double Row6ExpCurrent = 0;
  double Row6ExpMax = 0;
  double Row7Level = 0;
  double Row7ExpCurrent = 0;
  double Row7ExpMax = 0;
  double Row8Level = 0;
  double Row8ExpCurrent = 0;
  double Row8ExpMax = 0;
  double Row9Level = 0;
  double Row9ExpCurrent = 0;
  double Row9ExpMax = 0;
  double Row10Level = 0;
  double Row10ExpCurrent = 0;
  double Row10ExpMax = 0;
  double Row11Level = 0;
  double Row11ExpCurrent = 0;
  double Row11ExpMax = 0;
  double Row12Level = 0;
  double Row12ExpCurrent = 0;
  double Row12ExpMax = 0;
  double Line1Timer = 0;
  double Line2Timer = 0;
  double Line3Timer = 0;
  double Line4Timer = 0;
  double Line5Timer = 0;
  double Line6Timer = 0;
  double Line7Timer = 0;
  double Line8Timer = 0;
  double Line9Timer = 0;
  double Line10Timer = 0;
  double Line11Timer = 0;
  double Line12Timer = 0;
  double Line13Timer = 0;
  double Line14Timer = 0;
  double Line15Timer = 0;
  double Line16Timer = 0;
  double Line17Timer = 0;
  double Line18Timer = 0;
  double Line19Timer = 0;
  double Line20Timer = 0;
  double Line21Timer = 0;
  double Line22Timer = 0;
  double Line23Timer = 0;
  double Line24Timer = 0;
  double Line25Timer = 0;
  double Line26Timer = 0;
  double Line27Timer = 0;
  double Line28Timer = 0;
  double Line29Timer = 0;
  double Line30Timer = 0;
  double Line31Timer = 0;
  double Line32Timer = 0;
  double Line33Timer = 0;
  double Line34Timer = 0;
  double Line35Timer = 0;
  double Line36Timer = 0;
  double Row1Perma = 0;
  double Row2Perma = 0;
  double Row3Perma = 0;
  double Row4Perma = 0;
  double Row5Perma = 0;
  double Row6Perma = 0;
  double Row7Perma = 0;
  double Row8Perma = 0;
  double Row9Perma = 0;
  double Row10Perma = 0;
  double Row11Perma = 0;
  double Row12Perma = 0;
  double SRow1Level = 0;
  double SRow1ExpCurrent = 0;
  double SRow1ExpMax = 0;
  double SRow2Level = 0;
  double SRow2ExpCurrent = 0;
  double SRow2ExpMax = 0;
  double SRow3Level = 0;
  double SRow3ExpCurrent = 0;
  double SRow3ExpMax = 0;
  double SRow4Level = 0;
  double SRow4ExpCurrent = 0;
  double SRow4ExpMax = 0;
  double SRow5Level = 0;
  double SRow5ExpCurrent = 0;
  double SRow5ExpMax = 0;
  double SRow6Level = 0;
  double SRow6ExpCurrent = 0;
  double SRow6ExpMax = 0;
  double SRow7Level = 0;
  double SRow7ExpCurrent = 0;
  double SRow7ExpMax = 0;
  double SRow8Level = 0;
  double SRow8ExpCurrent = 0;
  double SRow8ExpMax = 0;
  double SRow1Buff = 0;
  double SRow2Buff = 0;
  double SRow3Buff = 0;
  double SRow4Buff = 0;
  double SRow5Buff = 0;
  double SRow6Buff = 0;
  double SRow7Buff = 0;
  double SRow8Buff = 0;
  double SRow1Timer = 0;
  double SRow2Timer = 0;
  double SRow3Timer = 0;
  double SRow4Timer = 0;
  double SRow5Timer = 0;
  double SRow6Timer = 0;
  double SRow7Timer = 0;
  double SRow8Timer = 0;
  double SRow1Perma = 0;
  double SRow2Perma = 0;
  double SRow3Perma = 0;
  double SRow4Perma = 0;
  double SRow5Perma = 0;
  double SRow6Perma = 0;
  double SRow7Perma = 0;
  double SRow8Perma = 0;

  // Not saved: the timed buffs of cooking lines 1, 3, 6 and 8 as fractions (0 while no buff runs).
  double Line1Buff = 0;
  double Line3Buff = 0;
  double Line6Buff = 0;
  double Line8Buff = 0;
  // ... and those of lines 10 to 12 (gathering experience, speed, resources) and 22 (crafting time).
  double Line10Buff = 0;
  double Line11Buff = 0;
  double Line12Buff = 0;
  double Line22Buff = 0;

  // Not saved: the buffs averaged over the last time away (fractions, 0 until a pass sets them).
  double Line2Buffb = 0, Line3Buffb = 0, Line4Buffb = 0, Line5Buffb = 0, Line6Buffb = 0, Line7Buffb = 0;
  double Line8Buffb = 0, Line10Buffb = 0, Line11Buffb = 0, Line12Buffb = 0, Line13Buffb = 0, Line20Buffb = 0;
  double Line23Buffb = 0, Line24Buffb = 0, Line28Buffb = 0, Line29Buffb = 0, Line32Buffb = 0, Line34Buffb = 0;
  double Line35Buffb = 0;
  double SRow1Buffb = 0, SRow2Buffb = 0, SRow3Buffb = 0, SRow4Buffb = 0, SRow6Buffb = 0;

 private:
  double SpecialBuff(double level) const;  // a special row's buff at `level`, with the two shop factors
  GameManager* GM = nullptr;
};

}  // namespace vork
