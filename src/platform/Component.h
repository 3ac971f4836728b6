// A behaviour attached to a scene object: lifecycle hooks, named timers and flows. Game managers derive from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Flow.h"
#include "platform/Object.h"

namespace vork::platform {

class GameObject;
class Runtime;
struct Services;

class Component : public Object {
 public:
  ~Component() override = default;

  // Lifecycle hooks, called by the runtime only (see docs/ENGINE.md for the exact order):
  // Awake once, the first time the object is active; OnEnable / OnDisable on each change of
  // "enabled and object active"; Start once before the first Update; Update once per frame with the frame's
  // delta in seconds; OnDestroy once when the destruction is applied (only if Awake ran).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  GameObject& gameObject() const { return *object_; }
  Runtime& runtime() const { return *runtime_; }
  Services& services() const;
  const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyRequested() const { return destroyRequested_; }

  template <class T>
  T* GetComponent() const;

  // Named timers on game time. Starting a name that already runs on this component does nothing; a timer
  // runs while the component exists (also while it is disabled or its object inactive) and ends when it is
  // cancelled or the component is destroyed. A repeating timer fires once for every period that has passed.
  void Invoke(std::string_view name, float delay, std::function<void()> handler);
  void InvokeRepeating(std::string_view name, float firstDelay, float period, std::function<void()> handler);
  // A repeating timer whose handler has a closed form for many ticks: it is called at most once per frame, at
  // the timer's first due time in the frame's timer phase, with the number of periods due by the frame's time
  // (docs/ENGINE.md, "Batched timers"). Use it only where `ticks` calls with 1, one after the other, give the
  // same result as one call with `ticks`, and where no other timer of the same frame reads what the handler
  // writes or writes what it reads.
  void InvokeRepeatingBatched(std::string_view name, float firstDelay, float period,
                              std::function<void(std::int64_t ticks)> handler);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();  // every timer of this component
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Flows: coroutines stepped by the runtime once per frame after the timers. The flow runs at once up to
  // its first wait. Like timers, flows live as long as the component.
  FlowId StartFlow(Flow flow);
  void StopFlow(FlowId id);
  void StopAllFlows();

 protected:
  // A component is attached after its constructor: gameObject(), runtime(), timers and flows are usable
  // from Awake on.
  Component() = default;

 private:
  friend class Runtime;
  friend class GameObject;

  GameObject* object_ = nullptr;
  Runtime* runtime_ = nullptr;
  std::uint64_t order_ = 0;  // creation sequence: the fixed call order
  bool hasUpdate_ = true;    // false when the class does not override Update: never visited per frame
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDispatched_ = false;  // OnEnable called and not yet matched by OnDisable
  bool started_ = false;
  bool destroyRequested_ = false;
};

}  // namespace vork::platform

#include "platform/GameObject.h"

template <class T>
T* vork::platform::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
