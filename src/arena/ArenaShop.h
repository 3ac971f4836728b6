// ArenaShop (arena): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class ArenaShop : public platform::Component {
 public:
  // Saved.
  double SoulDamageBoost = 0;
  double SoulSkillsSpeed = 0;
  double SoulArenaReward = 0;
  double SoulDailyQuestToken = 0;
  double SoulDailyAutoQuest = 0;
  double ATDailySoulCap = 0;
  double ATDailyTrophy = 0;
  double ATAdvItems = 0;
  double ATAdvItemsCost = 0;
  double ATAlchemyVats = 0;
  double ATDemonsBoost = 0;
  double ATCheaperShadow = 0;
  double ATDropRarity = 0;
  double ATMinionStats = 0;
  double ATSlimeDrop = 0;
  double ATMuseumBonus = 0;
  double ATAutofeeder = 0;
  double ATTrainingExp = 0;
  double ATAutoQuestTimer = 0;
  double ATQuestToken = 0;
  double ATArenaPoint = 0;
  double ATSanctuaryLevel = 0;
  double ATSpecialCooking = 0;
  double ATWarriorDamage = 0;
  double ATClassesExpReduction = 0;
  double ATSlimeDRReduction = 0;
  double ATBabyDemonsJuice = 0;
  double ATArenaNukeReduction = 0;
  double ATDumpBumpResetBonus = 0;
  double ATWarriorMaxHP = 0;
  double ATDSMaxTimeleft = 0;
  double ATDumpBumpResetTimer = 0;
  double ATOffDefLevel = 0;
  double ATManaRefLevel = 0;
  double ATManaPowLevel = 0;
  double ATMeditationLevel = 0;
  double ATGoldLevel = 0;
  double ATExpLevel = 0;
  double ATEssenceLevel = 0;
  double ATDungeonDmgLevel = 0;
  double ATPetFoodLevel = 0;
  double ATPetPointLevel = 0;
  double ATHellManaLevel = 0;
  double ATHellSpiritLevel = 0;
  double ATFishingBonusesLevel = 0;
  double ATRefinedBonus = 0;
  double ATPureBonus = 0;
  double ATMechExpBonus = 0;
};

}  // namespace vork
