// BabySlavesBoost (mana, spirit generator and demons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class BabySlavesBoost : public platform::Component {
 public:
  // Saved.
  double HellSpiritCurrentBaby = 0;
  double DemonicEssenceCurrentBaby = 0;
  double PlazaPerkCurrentBaby = 0;
  double FishingEnduranceCurrentBaby = 0;
  double FishingEnduranceMaxBaby = 0;
  double GenealogyExpCurrentBaby = 0;
  double GenealogyExpMaxBaby = 0;
  double ArenaTokenCurrentBaby = 0;
  double ArenaTokenMaxBaby = 0;
  double SynergyEssenceCurrentBaby = 0;
  double SynergyEssenceMaxBaby = 0;
  double DumpTokenCurrentBaby = 0;
  double DumpTokenMaxBaby = 0;
  double HellSpiritBoostTime = 0;
  double HellSpiritBoostCurrentTime = 0;
  double DemonicEssenceTime = 0;
  double DemonicEssenceCurrentTime = 0;
  double PlazaPerkTime = 0;
  double PlazaPerkCurrentTime = 0;
  double FishingEnduranceTime = 0;
  double FishingEnduranceCurrentTime = 0;
  double GenealogyExpTime = 0;
  double GenealogyExpCurrentTime = 0;
  double ArenaTokenTime = 0;
  double ArenaTokenCurrentTime = 0;
  double SynergyEssenceTime = 0;
  double SynergyEssenceCurrentTime = 0;
  double DumpTokenTime = 0;
  double DumpTokenCurrentTime = 0;
};

}  // namespace vork
