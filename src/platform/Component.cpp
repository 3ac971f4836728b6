// Component: the hooks' owner-side helpers forward to the runtime the component lives in.
#include "platform/Component.h"

#include "platform/Runtime.h"

namespace vork::platform {

Services& Component::services() const { return runtime_->services(); }
const std::string& Component::name() const { return object_->name(); }

// enabled_ is not written here: the change goes through the runtime, which also calls OnEnable and
// OnDisable.
void Component::SetEnabled(bool enabled) { runtime_->SetEnabled(*this, enabled); }

// Turns false as soon as destruction is requested, before OnDestroy has run.
bool Component::isActiveAndEnabled() const { return enabled_ && !destroyRequested_ && object_->activeInHierarchy(); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> handler) {
  // Once destruction is requested, new timers are silently dropped and their handler is never
  // called.
  if (destroyRequested_) return;
  // Shares Start with InvokeRepeating; the zero period and false mark a timer that fires once.
  runtime_->timers().Start(*this, name, runtime_->Time(), delay, 0.0f, false, std::move(handler));
}

void Component::InvokeRepeating(std::string_view name, float firstDelay, float period, std::function<void()> handler) {
  if (destroyRequested_) return;
  // The first delay is independent of the period: 5 and 1 make it due 5, 6, 7 seconds from now.
  runtime_->timers().Start(*this, name, runtime_->Time(), firstDelay, period, true, std::move(handler));
}

void Component::InvokeRepeatingBatched(std::string_view name, float firstDelay, float period,
                                       std::function<void(std::int64_t ticks)> handler) {
  if (destroyRequested_) return;
  // If three periods are due by the frame's time, the handler gets one call with 3.
  runtime_->timers().StartBatched(*this, name, runtime_->Time(), firstDelay, period, std::move(handler));
}

void Component::CancelInvoke(std::string_view name) { runtime_->timers().Cancel(*this, name); }
void Component::CancelInvoke() { runtime_->timers().CancelAll(*this); }
// Names are looked up per component, so the same name on another component does not count.
bool Component::IsInvoking(std::string_view name) const { return runtime_->timers().IsRunning(*this, name); }
bool Component::IsInvoking() const { return runtime_->timers().HasAny(*this); }

FlowId Component::StartFlow(Flow flow) { return runtime_->StartFlow(*this, std::move(flow)); }
void Component::StopFlow(FlowId id) { runtime_->StopFlow(*this, id); }
void Component::StopAllFlows() { runtime_->StopAllFlows(*this); }

}  // namespace vork::platform
