// StageReward (stage battle and dungeons): books what a stage kill and a completed quest pay into the hub,
// keeps the three best-stage records and fires the one-time effects tied to them (lock overlays, story
// chapters, new-feature messages, alchemy recipe unlocks). It also owns the new-stuff box, a small message
// panel that the adventure uses to announce a found rod or bait.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/registry/GameSceneManagers.h"
#include "platform/Component.h"

namespace vork {

class GameManager;

class StageReward : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  void MonsterReward();  // pays the kill, Battle Mage experience, records and their milestones
  void QuestReward();    // pays the quest, counts it, and quest tokens from stage 550
  void RodDrop1();
  void BaitDrop1();
  void CloseNewStuffBox() { NewStuffBox = false; }

  // The refreshes the milestones run, owned by features that set them when they land; an unset call is
  // skipped. Every one runs after the records of the kill are raised, so each sees the new records (the story
  // book too, which is called directly).
  struct MilestoneCalls {
    std::function<void()> BottomMenuMainUnlock;  // Tooltip: every bottom-menu tab's lock
    std::function<void()> TownLockUI;            // MobileClickTown
    std::function<void()> DemonsUnlockUI;        // Reproduction
    std::function<void()> ConjuringLockUI;       // Tooltip
    std::function<void()> GeneratorV1Unlock;     // Tooltip
    std::function<void()> GeneratorV2Unlock;     // Tooltip
    std::function<void()> RebuildRecipeList;     // AlchemyLab.RebuildRecipeList(false)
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
