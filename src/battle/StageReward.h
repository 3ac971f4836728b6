// StageReward (stage battle and dungeons): books what a stage kill and a completed quest pay into the hub,
// keeps the three best-stage records and fires the one-time effects tied to them (lock overlays, story
// chapters, new-feature messages, alchemy recipe unlocks). It also owns the new-stuff box, a small message
// panel that the adventure uses to announce a found rod or bait.
#pragma once

#include <cstdint>
#include <string>

#include "core/Hook.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class GameManager;

class StageReward : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  void MonsterReward();  // pays the kill, Battle Mage experience, records and their milestones
  void QuestReward();    // pays the quest, counts it, and quest tokens from stage 550
  // Gold and experience earned by the fight, with their totals and achievement counters: a kill's, a quest's,
  // or the time away's kills and quests at once.
  static void PayGoldAndExp(GameManager& gm, const BigValue& gold, const BigValue& exp);
  void RodDrop1();
  void BaitDrop1();
  void CloseNewStuffBox() { NewStuffBox = false; }

  // The refreshes the milestones run, set by the features that own them at their start. Every one runs after
  // the records of the kill are raised, so each sees the new records (the story book too, which is called
  // directly).
  struct MilestoneCalls {
    Hook<void()> BottomMenuMainUnlock;  // Tooltip: every bottom-menu tab's lock
    Hook<void()> TownLockUI;            // MobileClickTown
    Hook<void()> DemonsUnlockUI;        // Reproduction
    Hook<void()> ConjuringLockUI;       // Tooltip
    Hook<void()> GeneratorV1Unlock;     // Tooltip
    Hook<void()> GeneratorV2Unlock;     // Tooltip
    Hook<void()> RebuildRecipeList;     // AlchemyLab.RebuildRecipeList(false)
  };
  MilestoneCalls Calls;

  // The new-stuff box (hidden at start; not saved): one message at a time, a new one replaces the text.
  bool NewStuffBox = false;
  std::string NewStuffText;

 private:
  void ShowBox(std::string text);
  void MaxStageReached(double stage);  // Table A
  void PetStageReached(double stage);  // Table B

  GameSceneManagers m_;
  GameManager* GM = nullptr;
};

}  // namespace vork
