// DarknessShop (darkness): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class DarknessShop : public platform::Component {
 public:
  // Saved.
  double OffDefDAUpgrade = 0;
  double MeditationDAUpgrade = 0;
  double GoldDAUpgrade = 0;
  double ExpDAUpgrade = 0;
  double DungeonDAUpgrade = 0;
  double ManaPowDAUpgrade = 0;
  double ManaRefDAUpgrade = 0;
  double ClassesExpDAUpgrade = 0;
  double SynergyV2DAUpgrade = 0;
  double EssenceDAUpgrade = 0;
  double ShadowResetDAUpgrade = 0;
  double DarkMatterResetDAUpgrade = 0;
  double ShadowDABoost = 0;
  double BabyShadowDABoost = 0;
  double AntigravityDABoost = 0;
};

}  // namespace vork
