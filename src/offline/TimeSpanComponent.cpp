#include "offline/TimeSpanComponent.h"

#include <algorithm>

#include "game/registry/GameSceneManagers.h"
#include "platform/WeakCall.h"
#include "save/SaveManager.h"

namespace vork {

void TimeSpanComponent::SetSceneReferences(const GameSceneManagers& m) { saves_ = m.Get<SaveManager>(); }

void TimeSpanComponent::Start() {
  if (saves_ == nullptr) return;
  saves_->timeSpan = platform::WeakCall(this, &TimeSpanComponent::TimeAway);
}

void TimeSpanComponent::TimeAway(double seconds) {
  LastSeconds = std::min(seconds, kMaxSeconds);
  ++Passes;
  if (Advance) Advance(LastSeconds);
  if (saves_ == nullptr) return;
  saves_->OfflinePassEnded();
  if (saves_->SkipShowingOffline) HideReport();
}

void TimeSpanComponent::ShowReport() { offlineGainShown_ = true; }

void TimeSpanComponent::HideReport() { offlineGainShown_ = false; }

}  // namespace vork
