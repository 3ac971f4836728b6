// The scene of the class tests: the shared headless game scene, with shorthands for the class manager, the
// talent tree and the class window.
#pragma once

#include <cstdint>

#include "../support/HeadlessScene.h"
#include "classes/ClassTable.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "core/OpenCloseFeature.h"

namespace vork::test {

struct ClassesScene : HeadlessScene {
  explicit ClassesScene(bool withScreen = false) : HeadlessScene(withScreen) {}
  ClassesMain& c() { return Get<ClassesMain>(); }
  TalentTreeMain& t() { return Get<TalentTreeMain>(); }
  // Every class at `level` (so every class is unlocked from level 325 on).
  void AllAt(double level) {
    for (const classes::Row& r : classes::Rows()) c().LevelOf(r.id) = level;
  }
  // The classes tab open, as its opening opens it (the tab wants pet stage 225, the talent page 475).
  void OpenWindow() {
    gm->PetStage = 800;
    Get<OpenCloseFeature>().ClassesOpening();
  }
};

}  // namespace vork::test
