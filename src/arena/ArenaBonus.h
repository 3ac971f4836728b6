// ArenaBonus (arena): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class ArenaBonus : public platform::Component {
 public:
  // Saved.
  double ABRefillBonus = 0;
  double ABPowerBonus = 0;
  double ABEssenceBonus = 0;
  double ABPerksBonus = 0;
  double ABTrainingExpBonus = 0;
  double ABClassesExpBonus = 0;
  double ABReincBonus = 0;
  double ABDEBonus = 0;
  double ABGatherResBonus = 0;
  double ABSynergyExpBonus = 0;
  double ABArenaDmgBonus = 0;
  double ABSlimesEssenceBonus = 0;
  double ABDemonsBonuses = 0;
  double ABConjuringBonuses = 0;
  double ABDungeonBonuses = 0;
  double ABGeneratorBonuses = 0;
  double ABSlimesBonuses = 0;
  double ABAlchemyBonuses = 0;
};

}  // namespace vork
