// GameEvent (shops, trophies, daily reset and events): the seasonal event, a snowman-building game. Adventure
// kills drop event flakes; flakes buy levels of three snowball bars that pay every 15, 30 and 60 s; each
// payout builds the current snowman when the snowballs cover its need, and a built snowman pays souls, base
// mana, a share of the daily mana bonus and event points (EventShop). 200 snowmen can be built. The window is
// EventPanel (EventFeature). No button of the window builds: only a bar's payout does, so an upgrade never
// spends snowballs the player did not see arrive.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class EventShop;
class DailyReward;
class OpenCloseFeature;
class PetFighting;
namespace EventPanel {
class Binding;
}

// The three snowball bars, in order.
inline constexpr int kCandyBarCount = 3;
inline constexpr std::int32_t kSnowmenCount = 200;
inline constexpr int kSnowmenFigures = 21;

// What the event window shows (texts under the labels' names).
struct GameEventDisplay {
  std::string SpookyMonsterLevelText, SpookyMonsterHPText, TotalCandyText, RewardText;
  std::array<std::string, kCandyBarCount> IncomeText, CostText;
  float HPSlider = 0;
  std::array<float, kCandyBarCount> BarSlider{};
  std::array<bool, kSnowmenFigures> SnowmenShown{};
  bool RewardBoxShown = false;
  std::array<bool, kCandyBarCount> CanUpgrade{};          // the candy pays the bar's price: its button acts
  std::array<std::string, kCandyBarCount> UpgradeWhyNot;  // and when it does not, why
};

class GameEvent : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new game, the two timers, the window
  void Update(float deltaTime) override;                // the window's flakes and reward text, while shown

  void CandyBar();     // every second: the three bars advance, and each payout may build
  void ClickAction();  // builds the current snowman when the snowballs suffice: one a call at most
  void UpgradeCandyOne() { UpgradeCandy(0); }
  void UpgradeCandyTwo() { UpgradeCandy(1); }
  void UpgradeCandyThree() { UpgradeCandy(2); }
  void UpgradeCandy(int bar);
  bool CanUpgrade(int bar) const;  // the event runs and the candy held pays the bar's price
  void OpenRewardBox() { Display.RewardBoxShown = true; }
  void CloseRewardBox() { Display.RewardBoxShown = false; }
  void RefreshText();       // the sliders and labels
  void SnowmenUnlock();     // the figures from the level
  void RewardBoxDisplay();  // one running count step of the reward box

  bool Finished() const { return SpookyMonsterLevel > kSnowmenCount; }
  // The snowballs the bars pay over `seconds` away, in one amount: the offline pass credits it.
  double SnowballsFor(double seconds) const;
  // The need of the snowman numbered `level` - 1 (the one built when the level becomes `level`).
  static double NeedAt(std::int32_t level);
  std::int32_t RewardBoxInstances() const { return static_cast<std::int32_t>(rewardBoxTimers_.size()); }
  std::int32_t RewardTimer = 0;  // hundredths of a second the reward box has shown; not saved

  GameEventDisplay Display;
  GameManager* GM = nullptr;
  EventShop* EVS = nullptr;
  DailyReward* DR = nullptr;
  PetFighting* PTF = nullptr;
  OpenCloseFeature* OCF = nullptr;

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

 private:
  void PayReward(std::int32_t level);
  void TryBind();
  bool WindowShown() const;
  bool wired_ = false;
  bool wasShown_ = false;
  // Each build while the box shows starts one more count beside the running ones; the box's end cancels all.
  std::vector<std::string> rewardBoxTimers_;
  std::uint32_t rewardBoxSerial_ = 0;
  std::shared_ptr<EventPanel::Binding> binding_;
};

}  // namespace vork
