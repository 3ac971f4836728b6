// DailyReward (shops, trophies, daily reset and events): the game's one daily clock and the daily reward track.
// A whole-second countdown runs while the game runs; each time it falls below 0 the daily reset restores every
// feature's daily limit (DailyReset.cpp), unlocks the next day of the fourteen-day track and pays trophy
// points. A claim pays its day's reward (DailyRewardTable.h), most of it permanent bonuses that grow with the
// reward level; at most one claim is ever pending. The daily tab is DailyRewardPanel.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hook.h"
#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class GameEvent;
class SoulShop;
class FoodProd;
class TrainingAchievement;
class AchievementBattle;
class OpenCloseFeature;
namespace DailyRewardPanel {
class Binding;
}

// What the daily tab shows; the clock step and the claim write it (texts under the labels' names).
struct DailyRewardDisplay {
  std::string NextClaimCounter, NextPowerCounter, ClaimPowerText, LastRewardText;
  bool ClaimedButtonShown = true;  // nothing to claim
  bool DailyReady3 = false, DailyReadyMain = false;
  std::array<bool, 13> DayClaimed{};  // Day1Claimed ... Day13Claimed
  bool DailyBoxShown = false;
};

class DailyReward : public platform::Component {
 public:
  // A call into the arena shop, set by ArenaShop at its start: its daily counters after the daily reset.
  struct CallsTable {
    Hook<void()> SoulItemsStates;  // ArenaShop.SoulItemsStates: the arena shop's daily counters (arena)
  };
  CallsTable Calls;

  static constexpr std::int32_t kNewGameTimer = 3600;
  static constexpr std::int32_t kPeriod = 82799;          // added by each reset
  static constexpr std::int32_t kMostAwayTaken = 828000;  // the most the time away takes off the countdown
  static constexpr std::int32_t kCycleDays = 14;
  static constexpr std::int32_t kAutoQuestPerClaim = 500;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new game and the panel
  void Update(float deltaTime) override;                // the clock's pacing: at most one step a frame

  void DailyTime();    // one clock step: the countdown, the status texts, and the reset when it fell below 0
  void DailyReset();   // the sixteen daily effects, in their order (DailyReset.cpp)
  void DailyClaim();   // the claim button
  void ClaimStatus();  // the claimed markers from the two counters
  void OpenDailyBox() { Display.DailyBoxShown = true; }
  void CloseDailyBox() { Display.DailyBoxShown = false; }

  // The offline pass: the time away off the countdown, once a reward has been claimed (at most 828,000 s,
  // truncated); the missed resets then follow in play, one every 0.05 s.
  void TakeTimeAway(double seconds);

  void AddManaBonus(double share) { DailyManaBonus += share; }  // the event's snowmen share the mana bonus
  bool ClaimPending() const { return DailyCount < DailyCountPlusOne; }
  double RewardFactor() const;  // F: 1 + the two daily-reward trophies (1, 1.3, 1.7 or 2)
  // The countdown as the daily tab and the class window write it ("6:15:09", "05:00", "59", "-2").
  static std::string CountdownText(std::int32_t t);

  DailyRewardDisplay Display;
  float DeltaTrack = 0;  // frame time towards the next clock step; not saved

  GameManager* GM = nullptr;
  GameEvent* EV = nullptr;
  SoulShop* SS = nullptr;
  FoodProd* FP = nullptr;
  TrainingAchievement* TA = nullptr;
  AchievementBattle* AB = nullptr;
  OpenCloseFeature* OCF = nullptr;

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

 private:
  void PayDay(std::int32_t day);
  void StatusTexts();
  void TryBind();
  bool PanelShown() const;
  bool wired_ = false;
  bool wasShown_ = false;
  std::shared_ptr<DailyRewardPanel::Binding> binding_;
};

}  // namespace vork
