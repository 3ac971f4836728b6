// A scene: the objects created together by one scene builder, destroyed together when another scene replaces it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace vork::platform {

class Runtime;
class Scene;

// Creates a scene's objects and wires their references. Awake and OnEnable run only after the builder
// returns, in creation order, so every reference is in place before any hook runs.
using SceneBuilder = std::function<void(Scene&)>;

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return *runtime_; }
  bool building() const { return building_; }

  // A new object in this scene (or, with a parent, in the parent's scene under that parent).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  template <class T, class... Args>
  T* CreateObjectWith(std::string name, Args&&... args) {
    return CreateObject(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
  }

  // Every object, roots and children, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Runtime;
  Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

  Runtime* runtime_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  bool building_ = false;
};

// Progress of a scene change spread over frames. Shared between the runtime and whoever asked for it.
class AsyncLoad {
 public:
  float progress() const { return progress_; }  // 0..1; 1 exactly when the new scene is in place
  bool isDone() const { return done_; }
  bool cancelled() const { return cancelled_; }  // replaced by a later scene change request
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class Runtime;
  std::string sceneName_;
  int framesNeeded_ = 1;
  int framesDone_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
};

}  // namespace vork::platform
