/*
 * Answers time requests through a single callback slot: each setter updates the stored time or its
 * validity first, then Answer passes CurrentTime to the waiting callback.
 */
#include "save/TimeManager.h"

#include <utility>

namespace vork {

using platform::DateTime;

TimeManager::TimeManager(const platform::IClock& clock) : clock_(&clock) {
  serverClientDifference = clock.LocalNow().ticks - clock.UtcNow().ticks;
}

DateTime TimeManager::CurrentTime() const {
  // The stored time is returned exactly as set and does not advance between calls.
  if (validServerTime) return currentTimestamp;
  return clock_->UtcNow().AddTicks(serverClientDifference);
}

void TimeManager::RequestServerTime(Callback callback) {
  callback_ = std::move(callback);
  currentTimestamp = clock_->LocalNow();
  validServerTime = true;
  serverClientDifference = currentTimestamp.ticks - clock_->UtcNow().ticks;
  Answer();
}

void TimeManager::SetServerTime(DateTime newTime) {
  currentTimestamp = newTime;
  serverClientDifference = newTime.ticks - clock_->UtcNow().ticks;
  validServerTime = true;
  Answer();
}

void TimeManager::FailedServerTime() {
  validServerTime = false;
  Answer();
}

void TimeManager::Answer() {
  if (!callback_) return;
  // The slot is emptied before the call, so a request made inside the callback is not wiped
  // afterwards.
  Callback pending = std::exchange(callback_, nullptr);
  pending(CurrentTime());
}

}  // namespace vork
