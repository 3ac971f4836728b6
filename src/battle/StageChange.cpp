// The hub's stage moves. The hub owns the stage; the fight owns the monster it rebuilds.
#include "battle/Fighting.h"
#include "core/GameManager.h"
#include "platform/CsNumeric.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

// The clamp: at most one stage past the run's best, at least stage 1. The upper test comes first.
std::int32_t Clamped(std::int32_t sum, double maxStage) {
  if (maxStage + 1 < static_cast<double>(sum)) return cs::WrapAdd(cs::ToInt32Truncate(maxStage), 1);
  if (sum < 2) return 1;
  return sum;
}

}  // namespace

void GameManager::ClickNextStage() {
  if (!NextStageCanAct()) return;
  if (SS->StageAutoOnOff == 4) {
    SS->StageAutoOnOff = 5;
    FT->StageAutoStates();
  }
  FT->CurrentKill = 0;
  ChangeStage(1);
}

void GameManager::ClickPreviousStage() {
  if (!PreviousStageCanAct()) return;
  if (SS->StageAutoOnOff == 4) {
    SS->StageAutoOnOff = 5;
    FT->StageAutoStates();
  }
  FT->CurrentKill = 0;
  ChangeStage(-1);
}

void GameManager::NextStage() {
  FT->CurrentKill = 0;
  ChangeStage(1);
}

void GameManager::PreviousStage() {
  FT->CurrentKill = 0;
  ChangeStage(-1);
}

void GameManager::Next10Stages() {
  FT->CurrentKill = 0;
  ChangeStage(10);
}

void GameManager::Previous10Stages() {
  FT->CurrentKill = 0;
  ChangeStage(-10);
}

std::int32_t GameManager::ClampedStage(std::int32_t stage, std::int32_t changeAmount) const {
  return Clamped(cs::WrapAdd(stage, changeAmount), MaxStage);
}

bool GameManager::PreviousStageCanAct() const {
  return ClampedStage(Stage, -1) != Stage || FT->CurrentKill != 0 || SS->StageAutoOnOff == 4;
}

bool GameManager::NextStageCanAct() const {
  return ClampedStage(Stage, 1) != Stage || FT->CurrentKill != 0 || SS->StageAutoOnOff == 4;
}

void GameManager::ChangeStage(std::int32_t changeAmount) {
  const std::int32_t target = ClampedStage(Stage, changeAmount);
  if (target == Stage) return;
  Stage = target;
  FT->SetStageMonster(Stage);
}

// A load used to move one up and back down, which left a saved stage of MaxStage + 1 one lower and did not
// rebuild stage 1 at all; the saved stage is the one the player was on.
void GameManager::RefreshStage() {
  FT->CurrentKill = 0;
  Stage = Clamped(Stage, MaxStage);
  FT->SetStageMonster(Stage);
}

}  // namespace vork
