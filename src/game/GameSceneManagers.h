// One pointer to every manager of a game scene, by type: what the scene builder made, for code that reaches
// managers without the hub (the snapshot of the save record, tests). Get<T>() is nullptr when not found.
#pragma once

#include <tuple>

namespace vork {

#define VORK_MANAGER(Class, Folder) class Class;
#define VORK_CHILD_MANAGER(Class, Folder, Parent) class Class;
#include "game/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER

struct GameSceneManagers {
  template <class T>
  T* Get() const {
    return std::get<T*>(all);
  }
  template <class T>
  void Set(T* manager) {
    std::get<T*>(all) = manager;
  }

#define VORK_MANAGER(Class, Folder) Class*,
#define VORK_CHILD_MANAGER(Class, Folder, Parent) Class*,
  std::tuple<
#include "game/ManagerList.inc"
      std::nullptr_t>
      all{};
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
};

}  // namespace vork
