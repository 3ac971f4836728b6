// CSTAchievements (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;

class CSTAchievements : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshCSTA();        // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);  // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void CSTLeftLevel() { Display(41); }
  void CSTRightLevel() { Display(42); }
  void CSTManaBurn() { Display(43); }
  void CSTManaLevel() { Display(44); }
  void CSTStatsLevel() { Display(45); }
  void CSTIncLevel() { Display(46); }
  void CSTTotalExp() { Display(47); }
  void CSTRepro() { Display(48); }
  void CSTTotalLevel() { Display(49); }
  void CSTTotalGold() { Display(50); }

  AchievementBattle* AB = nullptr;  // the description area and the trophy count

  // Saved.
  std::int32_t CSTLeftLevelLevel = 0;
  std::int32_t CSTRightLevelLevel = 0;
  std::int32_t CSTManaBurnLevel = 0;
  std::int32_t CSTManaLevelLevel = 0;
  std::int32_t CSTStatsLevelLevel = 0;
  std::int32_t CSTIncLevelLevel = 0;
  std::int32_t CSTTotalExpLevel = 0;
  std::int32_t CSTReproLevel = 0;
  std::int32_t CSTTotalLevelLevel = 0;
  std::int32_t CSTTotalGoldLevel = 0;
  double CSTLeftLevelCurrent = 0;
  double CSTLeftLevelTarget = 0;
  double CSTRightLevelCurrent = 0;
  double CSTRightLevelTarget = 0;
  BigValue CSTManaBurnCurrentBD;
  BigValue CSTManaBurnTargetBD;
  double CSTManaLevelCurrent = 0;
  double CSTManaLevelTarget = 0;
  double CSTStatsLevelCurrent = 0;
  double CSTStatsLevelTarget = 0;
  double CSTIncLevelCurrent = 0;
  double CSTIncLevelTarget = 0;
  BigValue CSTTotalExpCurrentBD;
  BigValue CSTTotalExpTargetBD;
  double CSTReproCurrent = 0;
  double CSTReproTarget = 0;
  double CSTTotalLevelCurrent = 0;
  double CSTTotalLevelTarget = 0;
  BigValue CSTTotalGoldCurrentBD;
  BigValue CSTTotalGoldTargetBD;

 private:
  bool wired_ = false;
};

}  // namespace vork
