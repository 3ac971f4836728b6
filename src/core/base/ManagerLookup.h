// The lookup behind every manager's static accessor i() and MyInstance(), on top of the current runtime.
//
// A cache is a weak handle, so it reads as empty once its object is destroyed (a scene change, or the
// runtime going away at the end of a test). A cache that points into a runtime other than the current one
// also counts as empty: each runtime sees only its own managers, and nothing leaks from one to the next.
// With no current runtime both lookups return nullptr.
#pragma once

#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Runtime.h"

namespace vork {

class ManagerLookup {
 public:
  // The cached manager, else the first T on an active object of the loaded scenes, else a new T on a new
  // object named `typeName` in the active scene (the new component has its constructor values only).
  template <class T>
  static T* GetManager(platform::Ref<T>& manager, std::string_view typeName);

  // The cached instance, else the first T found in the loaded scenes; never creates one, so an empty
  // result is looked up again on the next call.
  template <class T>
  static T* MyInstance(platform::Ref<T>& instance);

  // The object GetManager made last (empty once destroyed).
  static platform::GameObject* tmpObject() { return tmpObject_.get(); }

 private:
  template <class T>
  static T* Cached(platform::Ref<T>& cache, const platform::Runtime* runtime);

  inline static platform::Ref<platform::GameObject> tmpObject_;
};

template <class T>
T* ManagerLookup::Cached(platform::Ref<T>& cache, const platform::Runtime* runtime) {
  T* cached = cache.get();
  if (cached && &cached->runtime() == runtime) return cached;
  if (cached) cache.reset();
  return nullptr;
}

template <class T>
T* ManagerLookup::GetManager(platform::Ref<T>& manager, std::string_view typeName) {
  platform::Runtime* runtime = platform::Runtime::Current();
  if (T* cached = Cached(manager, runtime)) return cached;
  if (!runtime) return nullptr;
  manager = runtime->FindFirst<T>();
  if (T* found = manager.get()) return found;
  platform::GameObject& object = runtime->CreateObject(std::string(typeName));
  tmpObject_ = &object;
  T* created = object.AddComponent<T>();
  manager = created;
  return created;
}

template <class T>
T* ManagerLookup::MyInstance(platform::Ref<T>& instance) {
  platform::Runtime* runtime = platform::Runtime::Current();
  if (T* cached = Cached(instance, runtime)) return cached;
  if (!runtime) return nullptr;
  instance = runtime->FindFirst<T>();
  return instance.get();
}

}  // namespace vork
