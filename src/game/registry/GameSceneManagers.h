// One pointer to every manager of a game scene, by type: what the scene builder made, for code that reaches
// managers without the hub (the snapshot of the save record, tests). Get<T>() is nullptr when not found.
// One plain field per manager with one explicit specialisation each, so the set costs the compiler next to
// nothing however many managers there are.
#pragma once

namespace vork {

#define VORK_MANAGER(Class, Folder) class Class;
#define VORK_CHILD_MANAGER(Class, Folder, Parent) class Class;
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER

struct GameSceneManagers {
  template <class T>
  T* Get() const;

#define VORK_MANAGER(Class, Folder) \
  void Set(Class* manager) { the##Class = manager; }
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER

 private:
#define VORK_MANAGER(Class, Folder) Class* the##Class = nullptr;
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
};

#define VORK_MANAGER(Class, Folder)                     \
  template <>                                           \
  inline Class* GameSceneManagers::Get<Class>() const { \
    return the##Class;                                  \
  }
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER

}  // namespace vork
