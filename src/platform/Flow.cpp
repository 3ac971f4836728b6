// Flow ownership and the waits' bookkeeping against the runtime's frame count and game time.
#include "platform/Flow.h"

#include <cmath>

#include "platform/Runtime.h"

namespace vork::platform {

Flow& Flow::operator=(Flow&& other) noexcept {
  if (this == &other) return *this;
  // The coroutine held so far is destroyed first, or its frame would leak once the handle is
  // overwritten.
  if (handle_) handle_.destroy();
  handle_ = other.handle_;
  other.handle_ = {};
  return *this;
}

Flow::~Flow() {
  if (handle_) handle_.destroy();  // never started
}

void WaitSeconds::await_suspend(Flow::Handle flow) const {
  FlowWait& wait = flow.promise().wait;
  const Runtime& runtime = *flow.promise().runtime;
  wait.kind = FlowWait::Kind::Seconds;
  wait.sinceFrame = runtime.FrameCount();
  wait.untilTime = runtime.Time() + (seconds > 0.0f ? static_cast<double>(seconds) : 0.0);
}

void WaitFrames::await_suspend(Flow::Handle flow) const {
  FlowWait& wait = flow.promise().wait;
  const Runtime& runtime = *flow.promise().runtime;
  wait.kind = FlowWait::Kind::Frames;
  wait.sinceFrame = runtime.FrameCount();
  // The cast never sees a negative count, since await_ready skips the suspension for 0 or less.
  // WaitFrames(5) begun in frame 10 gives untilFrame 15.
  wait.untilFrame = wait.sinceFrame + static_cast<std::uint64_t>(frames);
}

void WaitUntil::await_suspend(Flow::Handle h) {
  // Kept for await_resume, which reads timedOut from the promise this handle leads to.
  flow = h;
  FlowWait& wait = h.promise().wait;
  const Runtime& runtime = *h.promise().runtime;
  wait.kind = FlowWait::Kind::Until;
  wait.sinceFrame = runtime.FrameCount();
  wait.predicate = std::move(predicate);
  wait.timedOut = false;
  // NaN and infinity both mean no deadline; a negative timeout is clamped to 0, which puts the
  // deadline at the current game time.
  const bool hasTimeout = !std::isnan(timeoutSeconds) && timeoutSeconds < INFINITY;
  wait.untilTime = hasTimeout ? runtime.Time() + std::max(0.0, static_cast<double>(timeoutSeconds)) : INFINITY;
}

}  // namespace vork::platform
