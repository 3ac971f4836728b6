// MasterBaitQuest (fishing and cooking): the bait master's two quests, which open the master bait (bait 24)
// and its second fish. A quest is a row of steps, each one text and one button: a talk or done step simply
// continues, a goal step waits until its counter reaches the goal. The counters are raised (or counted down)
// by the features the steps name, through the On... calls below, each testing its own step and goal. The
// quest window sits in the master-bait box of the fishing window (FishingPanel).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
namespace FishingPanel {
class QuestBinding;
}
namespace platform {
class IRandom;
}

// What the quest window shows.
struct MasterBaitQuestDisplay {
  bool LockedWindow = true;  // over the whole window until every ordinary bait is owned
  bool FirstQuest = true, FirstSlot = false;
  bool SecondQuest = true, SecondSlot = false, Locked2ndQuest = true;
  std::string Box1TitleText, Box2TitleText, Box2TitleText2;
  std::string FirstQuestText, FirstQuestButtonText, SecondQuestText, SecondQuestButtonText;
};

class MasterBaitQuest : public platform::Component {
 public:
  static constexpr int kFirstQuestSteps = 26;
  static constexpr int kSecondQuestSteps = 36;
  // The second quest is started and advanced only from this minion stage and mastery level on.
  static constexpr double kSecondQuestStage = 450;
  static constexpr double kSecondQuestSkill = 110;

  MasterBaitQuest();
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the fishing opening's call, the window
  void Update(float deltaTime) override;                // the steps redrawn while the window shows

  void MasterBaitQuestStates();
  void FirstQuestStart();  // the two quests' buttons
  void SecondQuestStart();
  void FirstQuestStates();
  void SecondQuestStates();
  bool AllBaitsOwned() const;    // the unlocks of the 22 ordinary baits 2 to 23
  bool SecondQuestOpen() const;  // stage and mastery of the second quest
  bool WindowShown() const;      // MasterBaitBox: the master-bait box of the open fishing window
  // h:mm:ss of a counter in seconds (7200 -> 2:00:00).
  static std::string TimeText(std::int32_t seconds);

  // ---- the counters' writers ----
  // An adventure kill on `map`: when a quest waits for a find there, one draw of `rand` in 0..100 decides it.
  // Returns the adventure log's line of a find, else nothing.
  std::string OnAdventureKill(std::int32_t map, platform::IRandom& rand);
  void OnFishingRelease();                      // a generator charge spent on fishing mastery
  void OnPlaySecond(std::int32_t currentMap);   // the one-second play clock
  void OnSlimeJuiceCycles(double completions);  // the baby demons' slime-juice boost
  void OnLabalaLevel();                         // a level of the Labala spell, live or offline
  std::string OnDullahanReward();               // a Dullahan reward: the world-boss log's line, else nothing
  std::string OnKaneReward();                   // a Kane reward: the same
  void OnSynergyLayer7Cycle();                  // a cycle of synergy layer 7
  void OnCookLine36();                          // a cook of cooking line 36
  // A gather of the void node: while quest 2 stands at step 28 below its goal, one draw of 0 to 100
  // (`draw`, the gathering's own) finds an item at 10 or less.
  template <class Draw>
  void VoidGathered(Draw&& draw) {
    if (Quest2 == 28 && Quest2Item1 <= 999 && draw() <= 10) Quest2Item1 += 1;
  }
  // The time away, for the offline pass: whole seconds to the first quest's two clocks.
  void OfflineWaitedSeconds(double seconds);
  // The time away's Dullahan rewards: up to the two hearts.
  void OfflineDullahanRewards(std::int32_t rewards);

  GameManager* GM = nullptr;

  // Saved.
  std::int32_t Quest1Ready = 0;
  std::int32_t Quest1 = 0;
  std::int32_t Quest1Item1 = 0;
  std::int32_t Quest1Done = 0;
  std::int32_t Quest2Ready = 0;
  std::int32_t Quest2 = 0;
  std::int32_t Quest2Item1 = 0;
  std::int32_t Quest2Done = 0;
  std::int32_t Quest3Ready = 0;
  std::int32_t Quest3 = 0;
  std::int32_t Quest3Item1 = 0;
  std::int32_t Quest3Done = 0;

  // Not saved: what the window shows.
  MasterBaitQuestDisplay Display;

 private:
  struct QuestOf;
  static const QuestOf& First();
  static const QuestOf& Second();
  void StepStates(const QuestOf& quest);
  void Continue(const QuestOf& quest);
  void TryBind();

  bool wired_ = false;
  std::shared_ptr<FishingPanel::QuestBinding> binding_;
};

}  // namespace vork
