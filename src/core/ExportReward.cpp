/*
 * Counts down to the next export reward once a second and pays it on a claim. The save box row is
 * only a view: Update rewrites it from the countdown, and its button leads to ClaimExportReward,
 * which checks Claimable itself.
 */
#include "core/ExportReward.h"

#include <string>

#include "core/GameManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/WeakCall.h"
#include "save/SaveBoxPanel.h"
#include "ui/ElementWrites.h"

namespace vork {

void ExportReward::SetSceneReferences(const GameSceneManagers& m) { gm_ = m.Get<GameManager>(); }

void ExportReward::Start() {
  // Scheduled before the screen check, so the countdown also runs when there is no screen.
  InvokeRepeating("SecToExport", 1, 1, [this] { SecToExport(); });
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  screen_ = std::make_shared<const SaveBoxPanel::RewardBinding>(s->TabBinder("SaveBox"));
  // The screen outlives the scene; this object may not.
  ui::OnClick(screen_->claim, platform::WeakCall(this, [](ExportReward& er) { er.ClaimExportReward(); }));
}

void ExportReward::Update(float /*deltaTime*/) {
  if (!screen_ || !screen_->Shown()) return;
  const bool ready = Claimable();
  screen_->Write(
      ready ? std::string("Export reward: ready") : "Export reward in " + Tooltip::SecondsToTimeLeft(SecToNextReward),
      ready, ready ? std::string() : "The next export reward comes in " + Tooltip::SecondsToTimeLeft(SecToNextReward));
}

void ExportReward::SecToExport() { SecToNextReward = SecToNextReward > 0 ? SecToNextReward - 1 : 0; }

bool ExportReward::ClaimExportReward() {
  if (!Claimable()) return false;
  gm_->TotalSoul += kRewardSouls;
  gm_->SetCurrentSoul(gm_->CurrentSoul() + kRewardSouls);
  // Added, not assigned, so time already below zero counts towards the next claim: -100000 becomes
  // -17200, still claimable, while 0 becomes 82800.
  SecToNextReward += kCooldownSeconds;
  return true;
}

}  // namespace vork
