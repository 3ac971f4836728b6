// The scene runtime: owns the loaded scenes and the services, steps frames and dispatches the lifecycle,
// timers and flows in one fixed order. See docs/ENGINE.md for the frame's phases.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Flow.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TimerQueue.h"

namespace vork::platform {

class Runtime {
 public:
  // Longest frame the game sees: a longer gap between frames is cut to this (seconds).
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  // Services missing from the bundle are taken from MakeHeadlessServices().
  explicit Runtime(ServiceBundle services = MakeHeadlessServices());
  ~Runtime();  // destroys every object (OnDisable, OnDestroy), then saves the preferences
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that static lookups use. A new runtime becomes current when none is; a destroyed one
  // stops being current; Step makes its runtime current for the frame.
  static Runtime* Current();
  static void SetCurrent(Runtime* runtime);

  Services& services() { return services_; }
  ILog& log() { return *services_.log; }

  // Scenes. The runtime starts with one empty scene, "Untitled".
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Replaces every loaded scene but the persistent one. Outside engine calls it happens at once; asked
  // from a hook, timer or flow it happens at the start of the next frame. Unknown names are logged, ignored.
  void LoadScene(std::string_view name);
  // Replaces the scenes after `frames` frames (at least 1), reporting progress k / frames after k frames;
  // a later request cancels an earlier one still pending.
  std::shared_ptr<const AsyncLoad> LoadSceneAsync(std::string_view name, int frames = 10);
  Scene& ActiveScene() { return *scenes_.back(); }  // the most recently loaded scene
  std::vector<Scene*> LoadedScenes() const;
  // Moves an object (with its whole hierarchy, from the root) into the scene that survives scene changes.
  void DontDestroyOnLoad(GameObject& object);

  // Objects. CreateObject adds to the active scene.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  template <class T, class... Args>
  T* CreateObjectWith(std::string name, Args&&... args) {
    return CreateObject(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
  }
  // Destruction: the object stops receiving hooks, timers and flows at once; OnDisable / OnDestroy run and
  // handles turn empty when it is applied: at the end of the frame, or at once outside engine calls.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // First component of type T on an active object in the loaded scenes, in creation order; objects being
  // destroyed are skipped. The component's own enabled flag does not matter.
  template <class T>
  T* FindFirst() const;
  template <class T>
  std::vector<T*> FindAll() const;

  // Frames. Step reads the clock; Step(rawDelta) takes the gap since the last frame from the caller.
  void Step();
  void Step(float rawDeltaSeconds);
  float DeltaTime() const { return deltaTime_; }       // this frame's delta, capped
  double Time() const { return time_; }                // game time: the sum of the capped deltas
  double RealtimeSinceStartup() const;                 // monotonic clock since the runtime was made
  std::uint64_t FrameCount() const { return frame_; }  // frames stepped so far

  void NotifyApplicationPause(bool paused);  // OnApplicationPause on every live component, in order
  void RequestQuit();                        // OnApplicationQuit on every component, then QuitRequested()
  bool QuitRequested() const { return quitRequested_; }

  TimerQueue& timers() { return timers_; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Scene;

  FlowId StartFlow(Component& owner, Flow flow);
  void StopFlow(const Component& owner, FlowId id);
  void StopAllFlows(const Component& owner);
  void SetActive(GameObject& object, bool active);
  void SetEnabled(Component& component, bool enabled);
  Component& Attach(GameObject& object, std::unique_ptr<Component> component, bool hasUpdate);
  GameObject& CreateObjectIn(Scene& scene, std::string name, GameObject* parent);
  struct FlowEntry;
  class DispatchScope;

  Scene& NewScene(std::string name);
  void SwitchScene(const std::string& name);
  void AdvanceLoad();
  void WakeUp(Component& c);  // deferred Awake, then OnEnable when enabled
  void DispatchDisable(Component& c);
  void MarkDestroyed(Component& c);
  void ApplyDestroys();
  void FinalizeObject(GameObject& object);
  void RunStarts();
  void RunUpdates();
  void RunFlows();
  void Resume(FlowEntry& entry);
  void CollectFlows();
  bool FlowReady(FlowEntry& entry);
  static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
  static bool Findable(const Component& c);
  const std::vector<Component*>& InOrder() const { return order_; }

  ServiceBundle owned_;
  ServiceBundle fallback_;  // in-memory stand-ins for what the caller's bundle left out
  Services services_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // [0] the persistent scene, then the loaded ones
  std::vector<Component*> order_;               // every live component in creation order
  std::vector<Component*> updaters_;            // those of order_ whose class has an Update, in the same order
  bool startsPending_ = false;  // a component was enabled since the last start pass, so it may be due its Start
  TimerQueue timers_;
  std::vector<std::unique_ptr<FlowEntry>> flows_;
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::shared_ptr<AsyncLoad> pendingLoad_;
  double time_ = 0;
  double startMonotonic_ = 0;
  double lastMonotonic_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t nextOrder_ = 0;
  FlowId nextFlowId_ = 1;
  int dispatchDepth_ = 0;
  int resumeDepth_ = 0;
  bool applying_ = false;
  bool building_ = false;  // a scene builder is running: hooks of new components wait for its end
  bool quitRequested_ = false;
};

template <class T>
T* Runtime::FindFirst() const {
  for (Component* c : InOrder()) {
    if (!Findable(*c)) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindAll() const {
  std::vector<T*> found;
  for (Component* c : InOrder()) {
    if (!Findable(*c)) continue;
    if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
  }
  return found;
}

}  // namespace vork::platform
