// What the stage fight's strip shows: the two fighters' bars and texts, the auto-mode markers, the
// per-second box and the new-stuff box. The fight fills it once per frame; FightPanel writes it.
#pragma once

#include <string>

namespace vork {

struct FightDisplay {
  float HeroHPBar = 1, MonsterHPBar = 1;
  std::string HeroHP, MonsterHP;
  // The on-markers of the four auto-mode buttons: Exp/s, Gold/s, Push, Quest.
  bool StageAutoEPSOn = false, StageAutoGPSOn = false, StageAutoPushOn = false, StageAutoQuestOn = false;
  // Why each mode button is not open (its hover while disabled, and while a press only restarts the kills).
  const char* StageAutoLock[4] = {"", "", "", ""};
  const char* StageAutoLiveTip[4] = {"", "", "", ""};
  // Whether a press of each changes anything now (Fighting::ModePressActs).
  bool StageAutoActs[4] = {true, true, true, true};
  bool GPSBox = false;
  std::string GPSEPS;
  bool NewStuffBox = false;
  std::string NewStuffText;
};

}  // namespace vork
