// A named scene object: an active flag, an optional parent and the components attached to it.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace vork::platform {

class Component;
class Runtime;
class Scene;

class GameObject : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;  // active itself and every parent active
  // Calls OnEnable / OnDisable (and a deferred Awake) on the components of this object and its children
  // whose state changes.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  Scene& scene() const { return *scene_; }
  Runtime& runtime() const { return *runtime_; }
  bool destroyRequested() const { return destroyRequested_; }

  // Constructs T, attaches it, and (unless the scene is still being built) calls its Awake and OnEnable at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  // First component of type T (or derived) on this object that is not being destroyed.
  template <class T>
  T* GetComponent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  friend class Scene;
  GameObject(Runtime& runtime, Scene& scene, std::string name)
      : name_(std::move(name)), runtime_(&runtime), scene_(&scene) {}

  Component& Attach(std::unique_ptr<Component> component, bool hasUpdate);

  std::string name_;
  Runtime* runtime_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
};

}  // namespace vork::platform

#include "platform/Component.h"

template <class T, class... Args>
T* vork::platform::GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a class derived from Component");
  // A class that does not override Update is skipped by the frame loop.
  constexpr bool kHasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
  auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
  T* raw = component.get();
  Attach(std::move(component), kHasUpdate);
  return raw;
}

template <class T>
T* vork::platform::GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyRequested()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}
