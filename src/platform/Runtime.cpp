// Frame dispatch, object lifecycle, scene changes and flows of the scene runtime.
#include "platform/Runtime.h"

#include <algorithm>
#include <unordered_set>

namespace vork::platform {
namespace {
// Shared by the whole process: the first runtime built claims it, Step swaps it for the length of
// a frame, and a runtime being destroyed clears it only if it is the current one.
Runtime* gCurrent = nullptr;
}

// Held by unique_ptr, so a reference to an entry survives growth of flows_. Stopping a flow only
// sets dead; its coroutine frame is destroyed later by CollectFlows, and not while running is set.
struct Runtime::FlowEntry {
  Component* owner;
  FlowId id;
  Flow::Handle handle;
  bool dead = false;
  bool running = false;
};

// Hooks run inside a scope; destructions asked for meanwhile are applied when the outermost scope ends,
// so no list is changed while the runtime walks it.
class Runtime::DispatchScope {
 public:
  explicit DispatchScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.dispatchDepth_; }
  ~DispatchScope() {
    // Nested scopes only count down; the pending hooks and frees wait for the outermost one.
    if (--runtime_.dispatchDepth_ == 0) runtime_.ApplyDestroys();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  Runtime& runtime_;
};

namespace {

template <class T>
T* Either(const std::unique_ptr<T>& given, const std::unique_ptr<T>& fallback) {
  // Returns a borrowed pointer, so both bundles have to live as long as the services_ table built
  // from them.
  return given ? given.get() : fallback.get();
}

}  // namespace

Runtime::Runtime(ServiceBundle services) : owned_(std::move(services)), fallback_(MakeHeadlessServices()) {
  services_ = {Either(owned_.clock, fallback_.clock), Either(owned_.random, fallback_.random),
               Either(owned_.input, fallback_.input), Either(owned_.prefs, fallback_.prefs),
               Either(owned_.files, fallback_.files), Either(owned_.clipboard, fallback_.clipboard),
               Either(owned_.urls, fallback_.urls),   Either(owned_.share, fallback_.share),
               Either(owned_.log, fallback_.log),     Either(owned_.display, fallback_.display)};
  // Index 0 is the persistent scene for good: SwitchScene clears from index 1 on, and
  // DontDestroyOnLoad moves objects to the front scene.
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, kPersistentSceneName)));
  NewScene("Untitled");
  startMonotonic_ = lastMonotonic_ = services_.clock ? services_.clock->MonotonicSeconds() : 0.0;
  if (gCurrent == nullptr) gCurrent = this;
}

// OnDestroy hooks may create objects (a lookup that finds its manager gone makes a new one): destroy again
// until the scenes stay empty, a few rounds at most; whatever is left is freed without hooks.
Runtime::~Runtime() {
  constexpr int kTeardownRounds = 8;
  for (int round = 0; round < kTeardownRounds; ++round) {
    bool anyObject = false;
    {
      // With the scope open, Destroy only queues, so objects_ keeps its shape during the walk. The
      // hooks and frees happen when this block closes, before the next round looks again.
      DispatchScope scope(*this);
      for (auto& scene : scenes_) {
        for (auto& object : scene->objects_) {
          anyObject = true;
          if (object->parent_ == nullptr) Destroy(*object);
        }
      }
    }
    if (!anyObject) break;
  }
  // Flow frames go while the components and services they may refer to still exist; the members
  // are freed only after this body.
  for (auto& flow : flows_) flow->dead = true;
  CollectFlows();
  if (services_.prefs) services_.prefs->Save();
  if (gCurrent == this) gCurrent = nullptr;
}

Runtime* Runtime::Current() { return gCurrent; }
void Runtime::SetCurrent(Runtime* runtime) { gCurrent = runtime; }

// ---- scenes ----

void Runtime::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Runtime::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

Scene& Runtime::NewScene(std::string name) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name))));
  return *scenes_.back();
}

std::vector<Scene*> Runtime::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) loaded.push_back(scene.get());
  return loaded;
}

void Runtime::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    log().Error("Cannot load scene \"" + std::string(name) + "\": no such scene is registered.");
    return;
  }
  // A hook or flow may be running on an object of the old scene, so the change is put off to
  // AdvanceLoad in a later Step.
  if (dispatchDepth_ > 0) {
    LoadSceneAsync(name, 1);
    return;
  }
  if (pendingLoad_) {
    pendingLoad_->cancelled_ = true;
    pendingLoad_.reset();
  }
  // SwitchScene needs an open scope: without one, each Destroy in its loops would free objects
  // from the list being walked.
  DispatchScope scope(*this);
  SwitchScene(std::string(name));
}

std::shared_ptr<const AsyncLoad> Runtime::LoadSceneAsync(std::string_view name, int frames) {
  auto load = std::make_shared<AsyncLoad>();
  load->sceneName_ = std::string(name);
  if (!HasScene(name)) {
    log().Error("Cannot load scene \"" + std::string(name) + "\": no such scene is registered.");
    load->cancelled_ = true;
    return load;
  }
  // At most one load is pending, and a newer request cancels the older handle. An unknown name has
  // returned above, so it leaves the pending load alone.
  if (pendingLoad_) pendingLoad_->cancelled_ = true;
  load->framesNeeded_ = std::max(1, frames);
  pendingLoad_ = load;
  return load;
}

void Runtime::AdvanceLoad() {
  if (!pendingLoad_) return;
  std::shared_ptr<AsyncLoad> load = pendingLoad_;
  ++load->framesDone_;
  if (load->framesDone_ < load->framesNeeded_) {
    // With 4 frames needed, progress reads 0.25, 0.5 and 0.75; the fourth call switches the scene
    // and sets 1.
    load->progress_ = static_cast<float>(load->framesDone_) / static_cast<float>(load->framesNeeded_);
    return;
  }
  // Cleared before the switch, so a load requested by a hook during it becomes the new pending
  // load and is not wiped afterwards. The local shared_ptr keeps this one alive.
  pendingLoad_.reset();
  SwitchScene(load->sceneName_);
  load->progress_ = 1.0f;
  load->done_ = true;
}

// Old scenes go first (their OnDisable / OnDestroy run before anything of the new scene), then the new scene
// is built and woken in creation order.
void Runtime::SwitchScene(const std::string& name) {
  while (scenes_.size() > 1) {
    bool anyObject = false;
    for (std::size_t s = 1; s < scenes_.size(); ++s) {
      for (auto& object : scenes_[s]->objects_) {
        anyObject = true;
        if (object->parent_ == nullptr) Destroy(*object);
      }
    }
    // Called directly because the caller's open scope would otherwise hold the destructions back
    // until after the new scene was built.
    ApplyDestroys();
    if (!anyObject) scenes_.resize(1);  // objects made by OnDestroy go round again
  }
  Scene& scene = NewScene(name);
  // Components of persistent objects already sit in order_ before this index and must not be woken
  // again as part of the new scene.
  const std::size_t first = order_.size();
  scene.building_ = true;
  building_ = true;
  const SceneBuilder builder = builders_.find(name)->second;  // a copy: the builder may register scenes
  builder(scene);
  building_ = false;
  scene.building_ = false;
  // The end is fixed here because building_ is now false: components that an Awake hook attaches
  // are woken by Attach itself.
  const std::size_t end = order_.size();
  for (std::size_t i = first; i < end; ++i) WakeUp(*order_[i]);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, not just the object passed in, since a parent and its children have to
  // share one scene.
  GameObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  Scene& persistent = *scenes_.front();
  if (root->scene_ == &persistent) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(*root, subtree);
  const std::unordered_set<GameObject*> moving(subtree.begin(), subtree.end());
  auto& from = root->scene_->objects_;
  for (auto& slot : from) {
    // Moved slots stay behind as null until the erase below, so both lists keep creation order and
    // the loop never erases under itself.
    if (!moving.contains(slot.get())) continue;
    slot->scene_ = &persistent;
    persistent.objects_.push_back(std::move(slot));
  }
  std::erase_if(from, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
}

// ---- objects ----

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
  return CreateObjectIn(ActiveScene(), std::move(name), parent);
}

GameObject& Runtime::CreateObjectIn(Scene& scene, std::string name, GameObject* parent) {
  // A parent's scene wins over the scene argument.
  Scene& target = parent ? *parent->scene_ : scene;
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, target, std::move(name)));
  GameObject& created = *object;
  if (parent != nullptr) {
    created.parent_ = parent;
    parent->children_.push_back(&created);
    // A child made under a dying parent is born dying; ApplyDestroys collects the subtree afresh
    // and so frees it with the parent.
    created.destroyRequested_ = parent->destroyRequested_;
  }
  target.objects_.push_back(std::move(object));
  return created;
}

Component& Runtime::Attach(GameObject& object, std::unique_ptr<Component> component, bool hasUpdate) {
  Component& c = *component;
  c.object_ = &object;
  c.runtime_ = this;
  c.order_ = nextOrder_++;
  c.hasUpdate_ = hasUpdate;
  object.components_.push_back(std::move(component));
  order_.push_back(&c);
  if (hasUpdate) updaters_.push_back(&c);
  if (object.destroyRequested_) {
    // Marking it here also keeps WakeUp, StartFlow and the frame passes away from it.
    MarkDestroyed(c);  // goes with its object; never woken
    return c;
  }
  if (building_) return c;  // woken when the builder returns, wherever the object went meanwhile
  DispatchScope scope(*this);
  WakeUp(c);
  return c;
}

void Runtime::WakeUp(Component& c) {
  if (c.destroyRequested_ || !c.object_->activeInHierarchy()) return;
  if (!c.awoken_) {
    // Set before the hook, so a WakeUp reached from inside Awake does not run Awake a second time.
    c.awoken_ = true;
    c.Awake();
  }
  // Everything is tested again because Awake may have disabled, destroyed or deactivated the
  // component, or already had it enabled through a nested call.
  if (!c.enabled_ || c.enableDispatched_ || c.destroyRequested_ || !c.object_->activeInHierarchy()) return;
  c.enableDispatched_ = true;
  startsPending_ = true;
  c.OnEnable();
}

void Runtime::DispatchDisable(Component& c) {
  // OnDisable runs only to match an earlier OnEnable, so a component that was never enabled hears
  // nothing.
  if (!c.enableDispatched_) return;
  c.enableDispatched_ = false;
  c.OnDisable();
}

void Runtime::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  DispatchScope scope(*this);
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  object.activeSelf_ = active;
  std::vector<Component*> components;
  for (GameObject* o : subtree) {
    if (o->destroyRequested_) continue;
    // Asked per object after the flag changed: a child switched off by itself stays inactive under
    // an active parent, and an earlier hook may have toggled something above it.
    const bool nowActive = o->activeInHierarchy();
    components.clear();
    // A copy, since a hook may attach components to this object and reallocate its list. The
    // pointers stay valid because the open scope delays frees.
    for (auto& c : o->components_) components.push_back(c.get());
    for (Component* c : components) {
      if (nowActive) {
        WakeUp(*c);
      } else {
        DispatchDisable(*c);
      }
    }
  }
}

void Runtime::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (c.destroyRequested_) return;
  DispatchScope scope(*this);
  if (enabled) {
    WakeUp(c);
  } else {
    DispatchDisable(c);
  }
}

void Runtime::MarkDestroyed(Component& c) {
  if (c.destroyRequested_) return;
  c.destroyRequested_ = true;
  // Timers and flows stop at once, while OnDisable and OnDestroy wait for ApplyDestroys. Flows are
  // only flagged, as the caller may be one of them.
  timers_.CancelAll(c);
  for (auto& flow : flows_) {
    if (flow->owner == &c) flow->dead = true;
  }
}

void Runtime::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    o->destroyRequested_ = true;
    for (auto& c : o->components_) MarkDestroyed(*c);
  }
  // Only the root is queued; its subtree is marked now and gathered again when the destruction is
  // applied.
  pendingObjects_.push_back(&object);
  if (dispatchDepth_ == 0) ApplyDestroys();
}

void Runtime::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  MarkDestroyed(component);
  pendingComponents_.push_back(&component);
  if (dispatchDepth_ == 0) ApplyDestroys();
}

// Runs OnDisable and OnDestroy of everything pending, then frees it; repeats while those hooks destroy more.
void Runtime::ApplyDestroys() {
  // A nested call returns at once, and the raised depth makes Destroy calls from hooks queue only.
  // The loop below picks those up in its next round.
  if (applying_) return;
  applying_ = true;
  ++dispatchDepth_;
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // Taking the lists out leaves the members empty for whatever the hooks add during this round.
    const std::vector<GameObject*> objects = std::move(pendingObjects_);
    const std::vector<Component*> loose = std::move(pendingComponents_);
    pendingObjects_.clear();
    pendingComponents_.clear();

    std::unordered_set<GameObject*> dyingObjects;
    std::vector<GameObject*> subtree;
    for (GameObject* root : objects) {
      subtree.clear();
      CollectSubtree(*root, subtree);
      dyingObjects.insert(subtree.begin(), subtree.end());
      // Parents come before their children, since CollectSubtree lists the root first. Nothing is
      // freed yet, so hooks can still reach the other dying objects.
      for (GameObject* o : subtree) FinalizeObject(*o);
    }
    std::unordered_set<Component*> dyingComponents;
    for (Component* c : loose) {
      // FinalizeObject has already run this component's hooks along with those of its object.
      if (dyingObjects.contains(c->object_)) continue;
      dyingComponents.insert(c);
      DispatchDisable(*c);
      if (c->awoken_) c->OnDestroy();
    }

    // Flow frames are destroyed before the components that own them are freed below.
    CollectFlows();
    // The test reads c->object_, so order_ and updaters_ must be pruned while components and
    // objects are still alive.
    const auto dying = [&](Component* c) { return dyingObjects.contains(c->object_) || dyingComponents.contains(c); };
    std::erase_if(order_, dying);
    std::erase_if(updaters_, dying);
    for (Component* c : dyingComponents) {
      std::erase_if(c->object_->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* root : objects) {
      // Only a surviving parent needs the link removed; a dying one is freed in the same round.
      if (root->parent_ != nullptr && !dyingObjects.contains(root->parent_)) {
        std::erase(root->parent_->children_, root);
      }
    }
    for (auto& scene : scenes_) {
      std::erase_if(scene->objects_,
                    [&](const std::unique_ptr<GameObject>& o) { return dyingObjects.contains(o.get()); });
    }
  }
  --dispatchDepth_;
  applying_ = false;
}

void Runtime::FinalizeObject(GameObject& object) {
  std::vector<Component*> components;
  for (auto& c : object.components_) components.push_back(c.get());
  for (Component* c : components) {
    DispatchDisable(*c);
    // A component that never got Awake, for instance on an object that was never active, is freed
    // without OnDestroy.
    if (c->awoken_) c->OnDestroy();
  }
}

void Runtime::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (GameObject* child : root.children_) CollectSubtree(*child, out);
}

bool Runtime::Findable(const Component& c) { return !c.destroyRequested_ && c.object_->activeInHierarchy(); }

// ---- frames ----

void Runtime::Step() {
  const double now = services_.clock->MonotonicSeconds();
  Step(static_cast<float>(now - lastMonotonic_));
}

void Runtime::Step(float rawDeltaSeconds) {
  // Restores the previous runtime even when a hook or flow throws out of the frame.
  struct CurrentScope {
    Runtime* previous;
    explicit CurrentScope(Runtime* self) : previous(gCurrent) { gCurrent = self; }
    ~CurrentScope() { gCurrent = previous; }
  } current(this);

  float delta = rawDeltaSeconds > 0.0f ? rawDeltaSeconds : 0.0f;  // also turns NaN into 0
  // Game time advances by the clamped value, so after a long stall time_ falls behind
  // RealtimeSinceStartup, which is not clamped.
  if (delta > kMaxDeltaTime) delta = kMaxDeltaTime;
  deltaTime_ = delta;
  time_ += static_cast<double>(delta);
  ++frame_;
  // Updated for a caller-supplied delta too, so a later Step() without arguments measures from
  // this frame.
  lastMonotonic_ = services_.clock->MonotonicSeconds();
  {
    DispatchScope scope(*this);
    AdvanceLoad();  // a due scene change comes first, so the new scene starts and updates in this frame
    RunStarts();
    RunUpdates();
    timers_.Fire(time_);
    RunFlows();
  }  // destructions of this frame are applied here
  CollectFlows();
  services_.input->EndFrame();
}

double Runtime::RealtimeSinceStartup() const { return services_.clock->MonotonicSeconds() - startMonotonic_; }

// Walks by index: components started here may add components, which start in the same pass.
// Only an enable makes a component due its Start, so frames with none since the last pass skip the walk. One
// enabled during the pass, behind the walk, is started next frame, as before.
void Runtime::RunStarts() {
  if (!startsPending_) return;
  // Cleared before the walk, so that an enable during it sets the flag again and the next frame
  // looks once more.
  startsPending_ = false;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Component* c = order_[i];
    if (c->started_ || !c->enableDispatched_ || c->destroyRequested_) continue;
    // Never reset, so disabling and enabling again brings OnEnable back but not Start.
    c->started_ = true;
    c->Start();
  }
}

// Components added during the pass are left for the next frame (they have not started yet). Only the
// components with an Update are walked: most of the game's have none.
void Runtime::RunUpdates() {
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (!c->started_ || !c->enableDispatched_ || c->destroyRequested_) continue;
    c->Update(deltaTime_);
  }
}

void Runtime::NotifyApplicationPause(bool paused) {
  DispatchScope scope(*this);
  // The count is fixed first, so components attached by a hook are not told. Disabled components
  // are told, as only awoken_ is asked for.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c->awoken_ && !c->destroyRequested_) c->OnApplicationPause(paused);
  }
}

void Runtime::RequestQuit() {
  if (quitRequested_) return;
  // Set before the hooks, so a hook that asks to quit again returns at once.
  quitRequested_ = true;
  DispatchScope scope(*this);
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c->awoken_ && !c->destroyRequested_) c->OnApplicationQuit();
  }
}

// ---- flows ----

FlowId Runtime::StartFlow(Component& owner, Flow flow) {
  // Release hands over the coroutine frame, so from here on each path must either destroy it or
  // store it in flows_.
  Flow::Handle handle = flow.Release();
  if (!handle) return 0;
  if (owner.destroyRequested_) {
    handle.destroy();
    return 0;
  }
  handle.promise().runtime = this;
  const FlowId id = nextFlowId_++;
  flows_.push_back(std::make_unique<FlowEntry>(FlowEntry{&owner, id, handle}));
  FlowEntry& entry = *flows_.back();
  DispatchScope scope(*this);
  // The flow runs to its first wait before the caller gets the id, so the id may belong to a flow
  // that has already finished.
  Resume(entry);
  return id;
}

void Runtime::StopFlow(const Component& owner, FlowId id) {
  for (auto& flow : flows_) {
    if (flow->owner == &owner && flow->id == id) flow->dead = true;
  }
}

void Runtime::StopAllFlows(const Component& owner) {
  for (auto& flow : flows_) {
    if (flow->owner == &owner) flow->dead = true;
  }
}

void Runtime::Resume(FlowEntry& entry) {
  entry.running = true;
  ++resumeDepth_;
  entry.handle.resume();
  --resumeDepth_;
  // The bookkeeping is restored before any rethrow below, so a fault does not leave the entry
  // looking busy and beyond collection.
  entry.running = false;
  if (!entry.handle.done()) return;
  entry.dead = true;
  if (std::exception_ptr error = entry.handle.promise().error) {
    entry.handle.promise().error = nullptr;
    std::rethrow_exception(error);  // a fault in a flow is a fault in the game, as in a hook
  }
}

bool Runtime::FlowReady(FlowEntry& entry) {
  FlowWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case FlowWait::Kind::None: return true;
    // The frame test makes even a wait of zero seconds last until a later frame.
    case FlowWait::Kind::Seconds: return frame_ > wait.sinceFrame && time_ >= wait.untilTime;
    case FlowWait::Kind::Frames: return frame_ >= wait.untilFrame;
    case FlowWait::Kind::Until:
      if (frame_ <= wait.sinceFrame) return false;
      // The predicate is asked before the deadline, so a condition that comes true in the very
      // frame the time runs out does not count as a timeout.
      if (wait.predicate && wait.predicate()) return true;
      if (time_ < wait.untilTime) return false;
      wait.timedOut = true;
      return true;
  }
  return false;
}

// Flows started during the pass ran up to their first wait already; they are tested from the next frame.
void Runtime::RunFlows() {
  const std::size_t count = flows_.size();
  for (std::size_t i = 0; i < count; ++i) {
    FlowEntry& entry = *flows_[i];
    // dead is tested twice because a predicate called by FlowReady may stop this very flow.
    if (entry.dead || entry.running || !FlowReady(entry) || entry.dead) continue;
    FlowWait& wait = entry.handle.promise().wait;
    // Cleared before resuming, because the flow may store its next wait in the same place.
    // timedOut is left alone.
    wait.kind = FlowWait::Kind::None;
    wait.predicate = nullptr;
    Resume(entry);
  }
}

void Runtime::CollectFlows() {
  // Some flow is on the call stack, and destroying a coroutine that is not suspended is undefined;
  // dead entries wait for a later call.
  if (resumeDepth_ > 0) return;
  std::erase_if(flows_, [](const std::unique_ptr<FlowEntry>& flow) {
    if (!flow->dead || flow->running) return false;
    flow->handle.destroy();
    return true;
  });
}

}  // namespace vork::platform
