// RCAchievements (achievements): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;

class RCAchievements : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void RefreshRCA();         // the page's refresh, every 5 s from 1 s after the start
  void Display(int number);  // shows one of the page's statistics in the description area
  double LevelOf(int number) const;

  // The display operations, one per statistic.
  void RCRebirthCount() { Display(61); }
  void RCRebirthTime1h() { Display(62); }
  void RCRebirthTime24h() { Display(63); }
  void RCRebirthTimeDays() { Display(64); }
  void RCChallengeCount() { Display(65); }
  void RCChallengeTime1h() { Display(66); }
  void RCChallengeTime2h() { Display(67); }
  void RCChallengeTimeDays() { Display(68); }

  AchievementBattle* AB = nullptr;  // the description area and the trophy count

  // A reincarnation: one more, and one more in the band of the life's length (up to an hour, under a day,
  // longer).
  void CountRebirth(double lifeSeconds) {
    RCRebirthCountCurrent += 1;
    if (lifeSeconds <= 3600) {
      RCRebirthTime1hCurrent += 1;
    } else if (lifeSeconds < 86400) {
      RCRebirthTime24hCurrent += 1;
    } else {
      RCRebirthTimeDaysCurrent += 1;
    }
  }

  // A completed challenge: one more, and one more in the band of its time (up to an hour, up to two, longer).
  void CountChallenge(double challengeSeconds) {
    RCChallengeCountCurrent += 1;
    if (challengeSeconds <= 3600) {
      RCChallengeTime1hCurrent += 1;
    } else if (challengeSeconds <= 7200) {
      RCChallengeTime2hCurrent += 1;
    } else {
      RCChallengeTimeDaysCurrent += 1;
    }
  }

  // Saved.
  std::int32_t RCRebirthCountLevel = 0;
  std::int32_t RCRebirthTime1hLevel = 0;
  std::int32_t RCRebirthTime24hLevel = 0;
  std::int32_t RCRebirthTimeDaysLevel = 0;
  std::int32_t RCChallengeCountLevel = 0;
  std::int32_t RCChallengeTime1hLevel = 0;
  std::int32_t RCChallengeTime2hLevel = 0;
  std::int32_t RCChallengeTimeDaysLevel = 0;
  double RCRebirthCountCurrent = 0;
  double RCRebirthCountTarget = 0;
  double RCRebirthTime1hCurrent = 0;
  double RCRebirthTime1hTarget = 0;
  double RCRebirthTime24hCurrent = 0;
  double RCRebirthTime24hTarget = 0;
  double RCRebirthTimeDaysCurrent = 0;
  double RCRebirthTimeDaysTarget = 0;
  double RCChallengeCountCurrent = 0;
  double RCChallengeCountTarget = 0;
  double RCChallengeTime1hCurrent = 0;
  double RCChallengeTime1hTarget = 0;
  double RCChallengeTime2hCurrent = 0;
  double RCChallengeTime2hTarget = 0;
  double RCChallengeTimeDaysCurrent = 0;
  double RCChallengeTimeDaysTarget = 0;

 private:
  bool wired_ = false;
};

}  // namespace vork
