// GameObject: activity through the parent chain; lifecycle changes go through the runtime.
#include "platform/GameObject.h"

#include "platform/Runtime.h"

namespace vork::platform {

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) { runtime_->SetActive(*this, active); }

Component& GameObject::Attach(std::unique_ptr<Component> component, bool hasUpdate) {
  return runtime_->Attach(*this, std::move(component), hasUpdate);
}

}  // namespace vork::platform
