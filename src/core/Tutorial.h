// Tutorial (game core): the numbered script that walks a new player from the first spell to the gathering
// skill (steps 0 to 62), and the gate timer that keeps the lock covers of the menus up to date. Each frame it
// shows the message of the current step and advances on a tap or when the step's condition is met; tab
// openings, the gate timer and a few features move it on too (MoveOn). The script runs only in a game whose
// StartingPlatform is 1, outside challenges, and below step 100.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Hook.h"
#include "core/TutorialDisplay.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
class AbracaSpell;
class AcceptChallenge;
class SoulShop;
class PlazaPrestige;
class AlchemyLab;
class AchievementManager;
namespace TutorialScreen {
class Binding;
}

class Tutorial : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The box hidden, the six start covers shown, step -1, and the gate timer GameUnlock (after 0.5 s, then
  // every 0.25 s). With a game screen present the display is bound to it.
  void Start() override;
  void Update(float deltaTime) override;  // the step of the frame

  // Hides both message boxes and every highlight; the save loader calls it after setting a loaded step.
  void CloseAllTutorial();
  // The skip box. A confirmed skip ends the script for good (step kSkippedStep) and grants nothing: the
  // rewards belong to the steps that are walked.
  void OpenSkip();
  void CancelSkip();
  void ConfirmSkip();
  static constexpr double kSkippedStep = 100;

  // Shows the marker of the automatic demon assignment choice (GameManager.AutoSlavesSelect 1 to 6), none
  // for 0; any other value changes nothing.
  void AutoDemonStates();
  bool AutoDemonStatesChange() const;  // whether AutoDemonStates would change a marker now
  // The gate timer: the lock covers, the quest buttons, the first companion, the tutorial catch-up and the
  // covers of the transfer-amount presets.
  void GameUnlock();
  // What lifts a main-bar cover, from the rule GameUnlock asks; empty for the covers that say nothing on hover.
  static std::string CoverReason(Cover c);

  // "Tutorial from→to": with StartingPlatform 1, no challenge and the step at `from`, the step becomes `to`
  // and the delay `next` (a negative `next` leaves the delay as it is). True when it moved.
  bool MoveOn(double from, double to, double next = 0.5);

  // The tutorial's rewards: added to current and total gold and experience alike.
  static void GrantGoldAndExp(GameManager& gm, const BigValue& amount);

  struct StepRow;  // one step of the script (Tutorial.cpp)

  // Saved.
  double TutorialCount = 0;

  double TutorialNext = 0;  // seconds before the current step accepts a tap
  TutorialDisplay Display;

  // Calls into the training manager, the inventory and the companions, set by them at their start.
  struct {
    Hook<double(std::string_view)> TrainingModuleLevel;  // TrainingManager.GetModule(name).currentLevel
    Hook<void()> TutorialFinish;                         // InventoryScript.TutorialFinish: the tutorial's item
    // WaifuMain.CreateWaifu(0, 1, 2, 4.5), AddWaifu, then ShowHarem with HaremDisplay's shown state.
    Hook<void()> GiveFirstCompanion;
  } Calls;

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  AbracaSpell* AS = nullptr;
  AcceptChallenge* AC = nullptr;
  SoulShop* SS = nullptr;
  PlazaPrestige* PP = nullptr;
  AlchemyLab* AL = nullptr;
  AchievementManager* AM = nullptr;

 private:
  void RunStep(const StepRow& row);
  bool ConditionMet(int step) const;
  void AfterTap(int step);
  bool ShownWhile(const StepRow& row) const;
  int Challenge() const;
  void WriteQuestTexts();

  std::shared_ptr<const TutorialScreen::Binding> screen_;  // when there is a game screen
};

}  // namespace vork
