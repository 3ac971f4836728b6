// TributeShop (synergy V2): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class TributeShop : public platform::Component {
 public:
  // Saved.
  double SoulRefinedBonus = 0;
  double SoulPureBonus = 0;
  double SoulMechExpBonus = 0;
  double TSDailyTrophy = 0;
  double TSAdvItems = 0;
  double TSAlchemyVats = 0;
  double TSDemonsBoost = 0;
  double TSCheaperShadow = 0;
  double TSDropRarity = 0;
  double TSMinionStats = 0;
  double TSTrainingExp = 0;
  double TSQuestToken = 0;
  double TSSanctuaryLevel = 0;
  double TSSpecialCooking = 0;
  double TSClassesExpReduction = 0;
  double TSSlimeDRReduction = 0;
  double TSArenaNuke = 0;
  double TSDumpBumpReset = 0;
  double TSSlimeFeedFishDR = 0;
  double TSBabyDemonRate = 0;
  double TSArenaSkillExp = 0;
  double TSGeneratorV2Bonus = 0;
  double TSClassesTalentReset = 0;
  double TSMuseumBonus = 0;
};

}  // namespace vork
