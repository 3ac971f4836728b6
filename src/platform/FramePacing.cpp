#include "platform/FramePacing.h"

#include <utility>

#include "platform/Runtime.h"

namespace vork::platform {

FramePacing::FramePacing(Runtime& runtime, int framesPerSecond, bool paced, Sleep sleep)
    : runtime_(runtime), frameSeconds_(1.0 / framesPerSecond), paced_(paced), sleep_(std::move(sleep)) {}

void FramePacing::StepGame() {
  const double now = runtime_.services().clock->MonotonicSeconds();
  if (!paced_ || !started_) {
    // The first paced frame too: the gap since the runtime was made is the start-up, not play.
    runtime_.Step(static_cast<float>(frameSeconds_));
  } else {
    runtime_.Step();  // the clock's gap since the last step, capped by the runtime
  }
  if (!started_) nextDue_ = now;
  started_ = true;
  nextDue_ += frameSeconds_;
}

void FramePacing::WaitForNextFrame() {
  if (!paced_) return;
  const double now = runtime_.services().clock->MonotonicSeconds();
  if (nextDue_ > now) {
    sleep_(nextDue_ - now);
  } else {
    nextDue_ = now;
  }
}

}  // namespace vork::platform
