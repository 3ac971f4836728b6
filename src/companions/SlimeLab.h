// SlimeLab (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class SlimeLab : public platform::Component {
 public:
  // Saved.
  double CurrentSlimeFood = 0;
  double SliAttackCurrentFood = 0;
  double SliAttackLevel = 0;
  double SliAttackBonus = 0;
  double SliExpCurrentFood = 0;
  double SliExpLevel = 0;
  double SliExpBonus = 0;
  double SliJuiceCurrentFood = 0;
  double SliJuiceLevel = 0;
  double SliJuiceBonus = 0;
  double SliEssenceCurrentFood = 0;
  double SliEssenceLevel = 0;
  double SliEssenceBonus = 0;
  double SliSlimeBonusCurrentFood = 0;
  double SliSlimeBonusLevel = 0;
  double SliSlimeBonus = 0;
  double SliAlchemyBonusCurrentFood = 0;
  double SliAlchemyBonusLevel = 0;
  double SliAlchemyBonus = 0;

  // Not saved (the record has members of these names that the game never writes).
  double SliAttackTime = 0;
  double SliExpTime = 0;
  double SliJuiceTime = 0;
  double SliEssenceTime = 0;
  double SliSlimeBonusTime = 0;
  double SliAlchemyTime = 0;
};

}  // namespace vork
