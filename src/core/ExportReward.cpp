#include "core/ExportReward.h"

#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

void ExportReward::SetSceneReferences(const GameSceneManagers& m) { gm_ = m.Get<GameManager>(); }

void ExportReward::SecToExport() { SecToNextReward = SecToNextReward > 0 ? SecToNextReward - 1 : 0; }

bool ExportReward::ClaimExportReward() {
  if (SecToNextReward > 0 || gm_ == nullptr) return false;
  gm_->TotalSoul += kRewardSouls;
  gm_->SetCurrentSoul(gm_->CurrentSoul() + kRewardSouls);
  SecToNextReward += kCooldownSeconds;
  return true;
}

}  // namespace vork
