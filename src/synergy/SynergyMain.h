// SynergyMain (synergy): the chain of twenty-one layers that baby demons work, three pages of seven. A full bar
// (a cycle) pays the layer experience, pow and its page's energy and takes pow from the layer before it on the
// page; each layer's pow sets the bonus another feature multiplies by. Three timers and nothing every frame:
// the chain tick while baby demons work, the window refresh while the window shows, the unlock check.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "content/SynergyLayers.h"
#include "platform/Component.h"
#include "synergy/SynergyDisplay.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
namespace SynergyPanel {
class Binding;
enum class Action : std::uint8_t;
}  // namespace SynergyPanel

class SynergyMain;

// The eight numbers of one layer, its unlock flag (none on a page's first layer) and its stored layout count.
struct SynergyLayerFields {
  double SynergyMain::*level;
  double SynergyMain::*expCurrent;
  double SynergyMain::*expTarget;
  double SynergyMain::*babyCurrent;
  double SynergyMain::*progressCurrent;
  double SynergyMain::*progressTarget;
  double SynergyMain::*powCurrent;
  double SynergyMain::*bonus;
  std::int32_t SynergyMain::*unlock;  // nullptr on layers 1, 8 and 15
  double SynergyMain::*savedBaby;
};

// The numbered handlers of the layers, one line each through the shape below.
#define VORK_SYNERGY_LAYERS(X) \
  X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21)

class SynergyMain : public platform::Component {
 public:
  static constexpr int kLayerCount = content::synergy::kLayerCount;
  static constexpr int kPageCount = content::synergy::kPageCount;
  static constexpr double kUnlockPow = 1000;  // pow of a layer that unlocks the next on its page
  // The synergy tab opens with the first completion of challenge 13: its opening and the tutorial's covers.
  static bool TabUnlocked(std::int32_t challenge13Completion) { return challenge13Completion >= 1; }
  static constexpr std::int32_t kUnlockPairs = 18;
  static constexpr float kTickPeriod = 0.1f, kDisplayDelay = 0.5f, kDisplayPeriod = 0.05f, kUnlockPeriod = 1;

  SynergyMain();
  ~SynergyMain() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The new-game values, the window refresh and unlock timers, the tab's binding and the opening's calls.
  void Start() override;

  // ---- the layers (n is 1 to 21) ----
  static const SynergyLayerFields& FieldsOf(int n);
  bool Unlocked(int n) const;  // a page's first layer always is
  // One level more: experience back to 0, the new targets. Cheap: the time-away replay calls it by millions.
  void LevelUp(int n);
  // The bonus again from the layer's pow.
  void UpBon(int n);
  // Every bonus and progress target again, as the time-away replay ends.
  void CurrentSynergyBonus();
#define VORK_SYNERGY_LAYER_CALLS(n)        \
  void LevelUp##n() { LevelUp(n); }        \
  void UpBon##n() { UpBon(n); }            \
  void Layer##n##AddBaby() { AddBaby(n); } \
  void Layer##n##LowerBaby() { LowerBaby(n); }
  VORK_SYNERGY_LAYERS(VORK_SYNERGY_LAYER_CALLS)
#undef VORK_SYNERGY_LAYER_CALLS

  // ---- the chain tick ----
  // The three gain products of the fields as they stand now, each multiplied left to right as written.
  double ExpGainNow() const;
  double PowGainNow() const;
  // The experience and pow gains without the soul shop's purchase and potion, which play and the time-away
  // replay each multiply in last, in their own order, the replay with the potion averaged over the span.
  double ExpGainBeforeSoul() const;
  double PowGainBeforeSoul() const;
  double EssenceGainNow() const;
  void SynergyBabyProgress();  // one run of the 0.1 s chain tick

  // ---- baby demons ----
  void AddBaby(int n);    // the layer's add button
  void LowerBaby(int n);  // the layer's lower button
  // Whether each changes anything: baby demons that move, or the chain tick's switch to set (a press ends
  // with BabySynergyOnOff even when nothing moves). The buttons' look asks the same, and shows why not.
  bool CanAdd(int n) const;
  bool CanLower(int n) const;
  std::string_view WhyNot(int n, bool add) const;
  void BabySynergyOnOff();  // the chain tick on while baby demons work, off once none do
  bool SwitchDue() const;   // whether BabySynergyOnOff would switch the tick now
  void SaveBaby();
  void AssignBaby();
  void ReclaimBaby();
  bool TickRunning() const { return BabyWorkingOnOff == 1; }

  // ---- pages, unlocks and the window ----
  void PageOpen(int page);
  void Page1Open() { PageOpen(1); }
  void Page2Open() { PageOpen(2); }
  void Page3Open() { PageOpen(3); }
  static std::int32_t PageCompletions(int page) { return page; }  // completions of challenge 13 that open a page
  void UnlockCondition();
  void UnlockUI();
  // What a load calls: the chain tick from the loaded count, and the unlock check again while unlocks remain.
  void Loaded();
  bool WindowShown() const;  // the synergy tab shows
  void DisplayUI();
  void Act(SynergyPanel::Action action, int n);  // a control of the tab
  const SynergyDisplay& Display() const { return display_; }

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Not saved.
  std::int32_t BabyWorkingOnOff = 0;
  std::int32_t CurrentPage = 1;
  // What the window shows: the three pages' panels, the page and layout button locks, the layer locks.
  std::array<bool, kPageCount> PageShown{true, false, false};
  bool Page2Lock = true, Page3Lock = true, SaveBabyLock = true, AssignBabyLock = true;
  std::array<bool, kLayerCount> LayerLock{};  // by layer - 1; the pages' first layers have none

  // Saved.
  double SinEnergyCurrent = 0;
  double SinEnergyTotal = 0;
  double CosEnergyCurrent = 0;
  double CosEnergyTotal = 0;
  double TanEnergyCurrent = 0;
  double TanEnergyTotal = 0;
  double BabyWorking = 0;
  double Layer1Level = 0;
  double Layer1ExpCurrent = 0;
  double Layer1ExpTarget = 0;
  double Layer1BabyCurrent = 0;
  double Layer1ProgressCurrent = 0;
  double Layer1ProgressTarget = 0;
  double Layer1PowCurrent = 0;
  double Layer1Bonus = 0;
  double Layer2Level = 0;
  double Layer2ExpCurrent = 0;
  double Layer2ExpTarget = 0;
  double Layer2BabyCurrent = 0;
  double Layer2ProgressCurrent = 0;
  double Layer2ProgressTarget = 0;
  double Layer2PowCurrent = 0;
  double Layer2Bonus = 0;
  double Layer3Level = 0;
  double Layer3ExpCurrent = 0;
  double Layer3ExpTarget = 0;
  double Layer3BabyCurrent = 0;
  double Layer3ProgressCurrent = 0;
  double Layer3ProgressTarget = 0;
  double Layer3PowCurrent = 0;
  double Layer3Bonus = 0;
  double Layer4Level = 0;
  double Layer4ExpCurrent = 0;
  double Layer4ExpTarget = 0;
  double Layer4BabyCurrent = 0;
  double Layer4ProgressCurrent = 0;
  double Layer4ProgressTarget = 0;
  double Layer4PowCurrent = 0;
  double Layer4Bonus = 0;
  double Layer5Level = 0;
  double Layer5ExpCurrent = 0;
  double Layer5ExpTarget = 0;
  double Layer5BabyCurrent = 0;
  double Layer5ProgressCurrent = 0;
  double Layer5ProgressTarget = 0;
  double Layer5PowCurrent = 0;
  double Layer5Bonus = 0;
  double Layer6Level = 0;
  double Layer6ExpCurrent = 0;
  double Layer6ExpTarget = 0;
  double Layer6BabyCurrent = 0;
  double Layer6ProgressCurrent = 0;
  double Layer6ProgressTarget = 0;
  double Layer6PowCurrent = 0;
  double Layer6Bonus = 0;
  double Layer7Level = 0;
  double Layer7ExpCurrent = 0;
  double Layer7ExpTarget = 0;
  double Layer7BabyCurrent = 0;
  double Layer7ProgressCurrent = 0;
  double Layer7ProgressTarget = 0;
  double Layer7PowCurrent = 0;
  double Layer7Bonus = 0;
  double Layer8Level = 0;
  double Layer8ExpCurrent = 0;
  double Layer8ExpTarget = 0;
  double Layer8BabyCurrent = 0;
  double Layer8ProgressCurrent = 0;
  double Layer8ProgressTarget = 0;
  double Layer8PowCurrent = 0;
  double Layer8Bonus = 0;
  double Layer9Level = 0;
  double Layer9ExpCurrent = 0;
  double Layer9ExpTarget = 0;
  double Layer9BabyCurrent = 0;
  double Layer9ProgressCurrent = 0;
  double Layer9ProgressTarget = 0;
  double Layer9PowCurrent = 0;
  double Layer9Bonus = 0;
  double Layer10Level = 0;
  double Layer10ExpCurrent = 0;
  double Layer10ExpTarget = 0;
  double Layer10BabyCurrent = 0;
  double Layer10ProgressCurrent = 0;
  double Layer10ProgressTarget = 0;
  double Layer10PowCurrent = 0;
  double Layer10Bonus = 0;
  double Layer11Level = 0;
  double Layer11ExpCurrent = 0;
  double Layer11ExpTarget = 0;
  double Layer11BabyCurrent = 0;
  double Layer11ProgressCurrent = 0;
  double Layer11ProgressTarget = 0;
  double Layer11PowCurrent = 0;
  double Layer11Bonus = 0;
  double Layer12Level = 0;
  double Layer12ExpCurrent = 0;
  double Layer12ExpTarget = 0;
  double Layer12BabyCurrent = 0;
  double Layer12ProgressCurrent = 0;
  double Layer12ProgressTarget = 0;
  double Layer12PowCurrent = 0;
  double Layer12Bonus = 0;
  double Layer13Level = 0;
  double Layer13ExpCurrent = 0;
  double Layer13ExpTarget = 0;
  double Layer13BabyCurrent = 0;
  double Layer13ProgressCurrent = 0;
  double Layer13ProgressTarget = 0;
  double Layer13PowCurrent = 0;
  double Layer13Bonus = 0;
  double Layer14Level = 0;
  double Layer14ExpCurrent = 0;
  double Layer14ExpTarget = 0;
  double Layer14BabyCurrent = 0;
  double Layer14ProgressCurrent = 0;
  double Layer14ProgressTarget = 0;
  double Layer14PowCurrent = 0;
  double Layer14Bonus = 0;
  double Layer15Level = 0;
  double Layer15ExpCurrent = 0;
  double Layer15ExpTarget = 0;
  double Layer15BabyCurrent = 0;
  double Layer15ProgressCurrent = 0;
  double Layer15ProgressTarget = 0;
  double Layer15PowCurrent = 0;
  double Layer15Bonus = 0;
  double Layer16Level = 0;
  double Layer16ExpCurrent = 0;
  double Layer16ExpTarget = 0;
  double Layer16BabyCurrent = 0;
  double Layer16ProgressCurrent = 0;
  double Layer16ProgressTarget = 0;
  double Layer16PowCurrent = 0;
  double Layer16Bonus = 0;
  double Layer17Level = 0;
  double Layer17ExpCurrent = 0;
  double Layer17ExpTarget = 0;
  double Layer17BabyCurrent = 0;
  double Layer17ProgressCurrent = 0;
  double Layer17ProgressTarget = 0;
  double Layer17PowCurrent = 0;
  double Layer17Bonus = 0;
  double Layer18Level = 0;
  double Layer18ExpCurrent = 0;
  double Layer18ExpTarget = 0;
  double Layer18BabyCurrent = 0;
  double Layer18ProgressCurrent = 0;
  double Layer18ProgressTarget = 0;
  double Layer18PowCurrent = 0;
  double Layer18Bonus = 0;
  double Layer19Level = 0;
  double Layer19ExpCurrent = 0;
  double Layer19ExpTarget = 0;
  double Layer19BabyCurrent = 0;
  double Layer19ProgressCurrent = 0;
  double Layer19ProgressTarget = 0;
  double Layer19PowCurrent = 0;
  double Layer19Bonus = 0;
  double Layer20Level = 0;
  double Layer20ExpCurrent = 0;
  double Layer20ExpTarget = 0;
  double Layer20BabyCurrent = 0;
  double Layer20ProgressCurrent = 0;
  double Layer20ProgressTarget = 0;
  double Layer20PowCurrent = 0;
  double Layer20Bonus = 0;
  double Layer21Level = 0;
  double Layer21ExpCurrent = 0;
  double Layer21ExpTarget = 0;
  double Layer21BabyCurrent = 0;
  double Layer21ProgressCurrent = 0;
  double Layer21ProgressTarget = 0;
  double Layer21PowCurrent = 0;
  double Layer21Bonus = 0;
  double SynergyExpGain = 0;
  double SynergyPowGain = 0;
  double SynergyEssenceGain = 0;
  std::int32_t Layer2Unlock = 0;
  std::int32_t Layer3Unlock = 0;
  std::int32_t Layer4Unlock = 0;
  std::int32_t Layer5Unlock = 0;
  std::int32_t Layer6Unlock = 0;
  std::int32_t Layer7Unlock = 0;
  std::int32_t Layer9Unlock = 0;
  std::int32_t Layer10Unlock = 0;
  std::int32_t Layer11Unlock = 0;
  std::int32_t Layer12Unlock = 0;
  std::int32_t Layer13Unlock = 0;
  std::int32_t Layer14Unlock = 0;
  std::int32_t Layer16Unlock = 0;
  std::int32_t Layer17Unlock = 0;
  std::int32_t Layer18Unlock = 0;
  std::int32_t Layer19Unlock = 0;
  std::int32_t Layer20Unlock = 0;
  std::int32_t Layer21Unlock = 0;
  std::int32_t TotalLayerUnlocked = 0;
  double Layer1SavedBaby = 0;
  double Layer2SavedBaby = 0;
  double Layer3SavedBaby = 0;
  double Layer4SavedBaby = 0;
  double Layer5SavedBaby = 0;
  double Layer6SavedBaby = 0;
  double Layer7SavedBaby = 0;
  double Layer8SavedBaby = 0;
  double Layer9SavedBaby = 0;
  double Layer10SavedBaby = 0;
  double Layer11SavedBaby = 0;
  double Layer12SavedBaby = 0;
  double Layer13SavedBaby = 0;
  double Layer14SavedBaby = 0;
  double Layer15SavedBaby = 0;
  double Layer16SavedBaby = 0;
  double Layer17SavedBaby = 0;
  double Layer18SavedBaby = 0;
  double Layer19SavedBaby = 0;
  double Layer20SavedBaby = 0;
  double Layer21SavedBaby = 0;

 private:
  void SetStartValues();
  void Cycle(int n, double level);  // a full bar's pay, at the level before it
  void BindTab();
  void WriteTab();

  bool wired_ = false;
  std::unique_ptr<SynergyPanel::Binding> binding_;
  SynergyDisplay display_;
};

}  // namespace vork
