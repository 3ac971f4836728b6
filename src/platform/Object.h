// Identity and lifetime shared by scene objects and components, and the weak handle others keep to them.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace vork::platform {

// Shared between an object and every handle to it; outlives both, so a handle stays safe to test after the
// object, its scene or the whole runtime is gone.
struct LifeToken {
  bool alive = true;
};

// Base of GameObject and Component: carries the life token that handles watch.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 private:
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

// A weak handle to a scene object or component. It reads as empty once the target is destroyed (the
// runtime kills the token when the destruction is applied), like the engine's object equality.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                                               // NOLINT: empty handle
  Ref(T* target) : target_(target), token_(target ? target->lifeToken() : nullptr) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return token_ && token_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace vork::platform
