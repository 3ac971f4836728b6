// Scene: object creation goes through the runtime so every object gets its place in the call order.
#include "platform/Scene.h"

#include "platform/Runtime.h"

namespace vork::platform {

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  return runtime_->CreateObjectIn(*this, std::move(name), parent);
}

}  // namespace vork::platform
