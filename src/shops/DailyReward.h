// DailyReward (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

class DailyReward : public platform::Component {
 public:
  // Saved.
  std::int32_t DailyTotalClaim = 0;
  std::int32_t DailyCount = 0;
  std::int32_t DailyCountPlusOne = 0;
  std::int32_t DailyRewardPower = 0;
  std::int32_t DailyTimer = 0;
  std::int32_t DailyPower = 0;
  std::int32_t DailyPowerIncrease = 0;
  double DailyBaseMana = 0;
  double DailyManaBonus = 0;
  double DailyPermaSlaves = 0;
  double DailySpiritRefill = 0;
  NetString LastRewardLog;
};

}  // namespace vork
