// GameEvent (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

class GameEvent : public platform::Component {
 public:
  // Saved.
  std::int32_t SpookyMonsterLevel = 0;
  double SpookyMonsterMaxHP = 0;
  double SpookyMonsterHP = 0;
  std::int32_t ActionBarCurrent = 0;
  std::int32_t ActionBarTotal = 0;
  std::int32_t ActionRefillTimer = 0;
  std::int32_t Bravery = 0;
  std::int32_t CandyBarOneIncome = 0;
  std::int32_t CandyBarOneCost = 0;
  std::int32_t CandyBarTwoIncome = 0;
  std::int32_t CandyBarTwoCost = 0;
  std::int32_t CandyBarThreeIncome = 0;
  std::int32_t CandyBarThreeCost = 0;
  std::int32_t CandyBarFourIncome = 0;
  std::int32_t CandyBarFourCost = 0;
  std::int32_t CandyBarOneTimer = 0;
  std::int32_t CandyBarTwoTimer = 0;
  std::int32_t CandyBarThreeTimer = 0;
  std::int32_t CandyBarFourTimer = 0;
  std::int32_t CurrentEasterEggs = 0;
  std::int32_t DailyEggsLimit = 0;
  double DailyEventTimer = 0;
  double MinionCoinCurrent = 0;
  std::int32_t DayOffLevel = 0;
  double DayOffCost = 0;
  double StandLevel = 0;
  double StandCost = 0;
  double BlueFuzeLevel = 0;
  double BlueFuzeCost = 0;
  double RedFuzeLevel = 0;
  double RedFuzeCost = 0;
  double YellowFuzeLevel = 0;
  double YellowFuzeCost = 0;
  double GreenFuzeLevel = 0;
  double GreenFuzeCost = 0;
  NetString LastEventReward;
};

}  // namespace vork
