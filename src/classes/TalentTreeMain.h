// TalentTreeMain (hero classes and talents): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class TalentTreeMain : public platform::Component {
 public:
  // Saved.
  std::int32_t CurrentTalentPoint = 0;
  std::int32_t TotalTalentPoint = 0;
  std::int32_t SpentTalentPoint = 0;
  double TalentTreeResetTime = 0;
  std::int32_t NextTalentPoint = 0;
  std::int32_t BattleMageActiveLevel = 0;
  std::int32_t BattleMagePermaLevel = 0;
  std::int32_t DruidActiveLevel = 0;
  std::int32_t DruidPermaLevel = 0;
  std::int32_t ConjurerActiveLevel = 0;
  std::int32_t ConjurerPermaLevel = 0;
  std::int32_t DemonistActiveLevel = 0;
  std::int32_t DemonistPermaLevel = 0;
  std::int32_t BeastmasterActiveLevel = 0;
  std::int32_t BeastmasterPermaLevel = 0;
  std::int32_t AnimistActiveLevel = 0;
  std::int32_t AnimistPermaLevel = 0;
  std::int32_t MachinistActiveLevel = 0;
  std::int32_t MachinistPermaLevel = 0;
  std::int32_t CultistActiveLevel = 0;
  std::int32_t CultistPermaLevel = 0;
  std::int32_t NecromancerActiveLevel = 0;
  std::int32_t NecromancerPermaLevel = 0;
  double BattleMageQuestBonus = 0;
  double BattleMageSpellBonus = 0;
  double DruidSpiritTimerBonus = 0;
  double DruidManaRefBonus = 0;
  double DruidSpiritRefBonus = 0;
  double ConjurerBDBonus = 0;
  double ConjurerRightBonus = 0;
  double DemonistMedExpBonus = 0;
  double DemonistBDExpBonus = 0;
  double BeastmasterBuffStatsBonus = 0;
  double BeastmasterDoubleAutoBonus = 0;
  double BeastmasterExtraItemBonus = 0;
  double AnimistBuffBonus = 0;
  double AnimistTrainingExpBonus = 0;
  double MachinistGenV2Bonus = 0;
  double MachinistGenV2TimeBonus = 0;
  double CultistDungeonBeatBonus = 0;
  double CultistPermaBonus = 0;
  double NecromancerLowSumBonus = 0;
  double NecromancerPriceBonus = 0;
  double TotalClassesLevel = 0;
};

}  // namespace vork
