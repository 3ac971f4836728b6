// Meditation (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class Meditation : public platform::Component {
 public:
  // Saved.
  double ManaLevel = 0;
  double ManaSlaves = 0;
  double StatsLevel = 0;
  double StatsSlaves = 0;
  double IncomeLevel = 0;
  double IncomeSlaves = 0;
  BigValue ManaTotalExpBD;
  BigValue StatsTotalExpBD;
  BigValue IncomeTotalExpBD;
  BigValue ManaExpToLevelBD;
  BigValue ManaCurrentExpBD;
  BigValue StatsExpToLevelBD;
  BigValue StatsCurrentExpBD;
  BigValue IncomeExpToLevelBD;
  BigValue IncomeCurrentExpBD;
  double ManaMeditationBonus = 0;
  double StatsMeditationBonus = 0;
  double IncomeMeditationBonus = 0;
};

}  // namespace vork
