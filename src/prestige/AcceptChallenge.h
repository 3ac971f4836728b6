// AcceptChallenge (reincarnation and challenges): the running challenge. CurrentChallenge is the one value by
// which every feature knows which challenge runs (0 none, 1 to 14 regular, 15 to 20 infinite). Entering
// reincarnates and sets the challenge's groups of stats aside (StatsSaveChallenge); each frame the running
// challenge's goal is tested, and a met goal pays the rewards, gives the stats back and counts the
// completion; a quit gives them back without reward; a bought perk starts a completed challenge again. What
// differs between the twenty is the table in ChallengeCatalogue.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <string>

#include "core/Hook.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class AcceptReincarnation;
class StatsSaveChallenge;
class ReincarnationBonus;
class ChallengeTime;
class SaveManager;
class RCAchievements;
class OtherAchievements;
class TrainingAchievement;
class AchievementBattle;
class ExpShopSpecial;
class BattlefieldMain;

class AcceptChallenge : public platform::Component {
 public:
  // The challenges tab opens from pet stage 60: its opening and the tutorial's cover (lifted once) ask this.
  static constexpr double kUnlockPetStage = 60;
  static bool TabUnlocked(double petStage) { return petStage >= kUnlockPetStage; }
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // start goals and maxima, the ChallengeNeed timer
  void Update(float deltaTime) override;                // the goal test and the retry

  // Enters challenge ChallengeNumber. Refused while a challenge runs (a second press of the start button
  // must not set the stats aside twice); the selection window and the retry check gate and maximum.
  void GoInChallenge();
  void QuitChallenge();         // opens the quit box while a challenge runs
  void ConfirmQuitChallenge();  // gives the stats back without reward
  void CancelQuitChallenge() { QuitDialogShown = false; }
  void CloseChallengeBox() { ChallengeBoxShown = false; }
  void TurnIFRetryOnOff();
  void ChallengeNeed();  // every regular challenge's goal from its completion count
  void Achievement();    // counts a regular completion by its time; the challenge clock back to 0

  // Whether challenge `id`'s goal is met now.
  bool GoalMet(int id) const;
  // The completion count of challenge `id` (1 to 20; 0 for any other id), and a regular one's saved goal and
  // maximum (0 for any other id): the catalogue's columns of this manager's fields.
  double Completions(int id) const;
  std::int32_t Goal(int id) const;
  std::int32_t Maximum(int id) const;
  // The goal of infinite challenge `id` (15 to 20) for its completion count.
  double InfiniteGoal(int id) const;
  // The rewards the next completion of regular challenge `id` pays (the selection window shows the same).
  struct RewardAmounts {
    double refill = 0;
    BigValue cap;
    BigValue exp;
    double expBase = 0;  // the experience base times the experience factor, before the battle total's share
    double souls = 0;
  };
  RewardAmounts NextReward(int id) const;
  // The minion's adventure bonus (percent): 2 per regular completion, from the counts, so it survives a
  // restart and a load.
  double AdventureBonus() const;

  // The banked challenge refill, taken away for a run and given back (StatsSaveChallenge).
  BigValue TakeFirstStepManaRefill() {
    BigValue v = FirstStepManaRefillBD;
    FirstStepManaRefillBD = BigValue(0);
    return v;
  }
  void ReturnFirstStepManaRefill(const BigValue& v) { FirstStepManaRefillBD += v; }

  // Calls set by their owners at their start: the selection window's details refresh of a challenge
  // (ChooseChallenge), the writer of a completed regular challenge's time (ChallengeTime), the classes' bonuses
  // (ClassesMain).
  struct CallSet {
    Hook<void(int)> DetailsRefresh;
    Hook<void(int)> RecordTime;
    Hook<void()> ClassesBonuses;
  } Calls;

  // Set in the scene.
  GameManager* GM = nullptr;
  AcceptReincarnation* AR = nullptr;
  StatsSaveChallenge* SSC = nullptr;
  ReincarnationBonus* RB = nullptr;
  ChallengeTime* CT = nullptr;
  SaveManager* SM = nullptr;
  RCAchievements* RC = nullptr;
  OtherAchievements* OA = nullptr;
  TrainingAchievement* TA = nullptr;
  AchievementBattle* AB = nullptr;
  ExpShopSpecial* ESS = nullptr;
  BattlefieldMain* BFM = nullptr;

  // The reward box, the quit box and the retry switch (shown, its "on" mark).
  bool ChallengeBoxShown = false;
  std::string ChallengeRewardText;
  bool QuitDialogShown = false;
  bool IFRetryGoShown = false;
  bool IFRetryOnShown = false;

  // Not saved.
  double ChallengeAdvBonus = 0;     // AdventureBonus(), kept by each frame step
  std::int32_t CurrentIFRetry = 0;  // the challenge that ran when this frame's step began

  // Saved.
  std::int32_t ChallengeNumber = 0;
  std::int32_t CurrentChallenge = 0;
  std::int32_t FirstStepGoal = 0;
  std::int32_t FirstStepCompletion = 0;
  std::int32_t FirstStepMax = 0;
  BigValue FirstStepManaRefillBD;
  std::int32_t SecondChallengeGoal = 0;
  double SecondChallengeCompletion = 0;
  std::int32_t SecondChallengeMax = 0;
  std::int32_t Challenge3Goal = 0;
  std::int32_t Challenge3Completion = 0;
  std::int32_t Challenge3Max = 0;
  std::int32_t Challenge3Slaves = 0;
  std::int32_t Challenge4Goal = 0;
  std::int32_t Challenge4Completion = 0;
  std::int32_t Challenge4Max = 0;
  std::int32_t UnlockFishingRod4 = 0;
  std::int32_t Challenge5Goal = 0;
  std::int32_t Challenge5Completion = 0;
  std::int32_t Challenge5Max = 0;
  std::int32_t Challenge6Goal = 0;
  std::int32_t Challenge7Current = 0;
  std::int32_t Challenge6Completion = 0;
  std::int32_t Challenge6Max = 0;
  std::int32_t Challenge7Goal = 0;
  std::int32_t Challenge7Completion = 0;
  std::int32_t Challenge7Max = 0;
  std::int32_t Challenge7Bonus = 0;
  std::int32_t Challenge8Goal = 0;
  std::int32_t Challenge8Completion = 0;
  std::int32_t Challenge8Max = 0;
  std::int32_t Challenge9Goal = 0;
  std::int32_t Challenge9Completion = 0;
  std::int32_t Challenge9Max = 0;
  std::int32_t Challenge10Goal = 0;
  std::int32_t Challenge10Completion = 0;
  std::int32_t Challenge10Max = 0;
  std::int32_t Challenge11Goal = 0;
  std::int32_t Challenge11Completion = 0;
  std::int32_t Challenge11Max = 0;
  std::int32_t Challenge12Goal = 0;
  std::int32_t Challenge12Completion = 0;
  std::int32_t Challenge12Max = 0;
  std::int32_t Challenge13Goal = 0;
  std::int32_t Challenge13Completion = 0;
  std::int32_t Challenge13Max = 0;
  std::int32_t Challenge14Goal = 0;
  std::int32_t Challenge14Completion = 0;
  std::int32_t Challenge14Max = 0;
  std::int32_t IFChallenge1Completion = 0;
  std::int32_t IFChallenge2Completion = 0;
  std::int32_t IFChallenge3Completion = 0;
  std::int32_t IFChallenge4Completion = 0;
  std::int32_t IFChallenge5Completion = 0;
  std::int32_t IFChallenge6Completion = 0;
  std::int32_t IFRetryOnOff = 0;

 private:
  void CompleteRegular(int id);
  void CompleteInfinite(int id);
  void CountCompletion(int id);  // the count and what follows it at once (Katana's and Farmer Life's goals, ...)
  void OwnSteps(int id);         // a regular completion's count, restores and rewards
  void GiveBack(int id);         // the give-back steps of challenge id's groups
  double TrainingLevel(const char* module) const;
};

}  // namespace vork
