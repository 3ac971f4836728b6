// PowerMana (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class PowerMana : public platform::Component {
 public:
  // Saved.
  BigValue ManaRefillEssenceBD;
  BigValue ManaPowerEssenceBD;
  BigValue PowerStrengthEssenceBD;
  BigValue PowerDefenseEssenceBD;
  BigValue PowerGoldEssenceBD;
  BigValue PowerExpEssenceBD;
  BigValue PowerMeditationEssenceBD;
  BigValue PowerDungeonEssenceBD;
  BigValue PowerReincarnateEssenceBD;
  BigValue PowerGatheringEssenceBD;
  BigValue PowerBattlefieldEssenceBD;
  BigValue PowerSlimesExpEssenceBD;
  BigValue PowerFishingEssenceBD;  // saved as PowerFishingEssencesBD
  BigValue PowerClassesEssenceBD;
  BigValue PowerSynergyEssenceBD;
  double PowerV2DemonsBonusesPermanent = 0;
  double PowerV2ConjuringBonusesPermanent = 0;
  double PowerV2GeneratorBonusesPermanent = 0;
  double PowerV2DungeonBonusesPermanent = 0;
  double PowerV2SlimeBonusesPermanent = 0;
  double PowerV2AlchemyBonusesPermanent = 0;
  double GeneratorBonusBonus = 0;
};

}  // namespace vork
