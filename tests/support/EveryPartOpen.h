// A loaded game taken on to where every feature is open: the minion stage 760 (class talents, arena, the second
// set of baby-demon boosts, Dump Bump, darkness) and challenges 13 once and 14 twice (synergy, Synergy V2), for
// the tests and benchmarks of screens and parts that the fixtures do not reach yet. The stages are won the way
// the fight wins them, so every record, milestone and lock overlay is what a player there would have; the
// tabs' own openings run when they are opened. Quests done there pay the quest tokens of one monster-pit entry
// (a champion pit's fee is more than that: its entries stay shut).
#pragma once

#include <algorithm>
#include <cstdint>

#include "battle/StageReward.h"
#include "content/ArenaTables.h"
#include "core/GameManager.h"
#include "darkness/DarknessTables.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "prestige/AcceptChallenge.h"
#include "synergy/TributeMain.h"

namespace vork::test {

inline constexpr double kEveryPartStage = darkness::kUnlockStage;  // the last feature to open

inline void OpenEveryPart(const GameSceneManagers& m) {
  GameManager& gm = *m.Get<GameManager>();
  AcceptChallenge& ac = *m.Get<AcceptChallenge>();
  // The completions first, so the stage wins' lock refreshes see them.
  ac.Challenge13Completion = std::max(ac.Challenge13Completion, std::int32_t{1});
  ac.Challenge14Completion = std::max(ac.Challenge14Completion, TributeMain::kOpenCompletions);
  const std::int32_t stage = gm.Stage;
  for (auto s = static_cast<std::int32_t>(gm.PetStage) + 1; s <= static_cast<std::int32_t>(kEveryPartStage); ++s) {
    gm.Stage = s;
    m.Get<StageReward>()->MonsterReward();
  }
  gm.Stage = stage;  // the fight stays where the player was; the stages above are open to go to
  for (int quest = 0; quest < content::arena::kMonsterPitFeeStep && gm.QuestToken < content::arena::kMonsterPitFeeStep;
       ++quest)
    m.Get<StageReward>()->QuestReward();
  m.Get<Tooltip>()->RunUnlockGates();
}

}  // namespace vork::test
