// The scene of the arena tests: the shared headless game scene with the minion at stage 700 (pits and nuke
// open), the critical and freeze rolls drawn from a scripted source, and a way through the save string.
#pragma once

#include <memory>

#include "../support/HeadlessScene.h"
#include "platform/UniformDraw.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"

namespace vork::test {

struct ArenaScene : HeadlessScene {
  explicit ArenaScene(bool withScreen = false, double stage = 700) : HeadlessScene(withScreen) {
    am = m.Get<ArenaMain>();
    am->Rand = &rolls;
    gm->PetStage = stage;
  }
  void LightSpeed() const { Get<ExpShopSpecial>().ArenaLightSpeed = 1; }
  // Game time in 0.05 s frames, so each frame is one fight step.
  void Seconds(double s) { Frames(static_cast<int>(s / 0.05 + 0.5), 0.05f); }
  // Frames until no fight runs (at most `limit` seconds); the seconds they took.
  double UntilFightEnds(double limit = 1000) {
    double t = 0;
    while (am->ArenaCurrentFight != 0 && t < limit) {
      runtime->Step(0.05f);
      t += 0.05;
    }
    return t;
  }

  std::unique_ptr<ArenaScene> SavedAndLoaded(bool lightSpeed = false) {
    auto b = std::make_unique<ArenaScene>();
    if (!LoadedInto(*b, lightSpeed)) return nullptr;
    return b;
  }
  // This scene's save, through the save string, loaded into `into` (which may be running a game of its own).
  bool LoadedInto(ArenaScene& into, bool lightSpeed = false) {
    auto* gdm = m.Get<GameDataManager>();
    gdm->SetManagers(m);
    auto record = gdm->GetDataSnapshot();
    SaveManager saves;
    LoadedGame loaded;
    loaded.LoadCombinedSave(saves.BuildSaveString(*record, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0)));
    if (!loaded.ValidSave()) return false;
    if (lightSpeed) loaded.mainData->ArenaLightSpeed = 1;
    into.m.Get<GameDataManager>()->SetManagers(into.m);
    return into.m.Get<GameDataManager>()->LoadDataFromSnapshot(*loaded.mainData);
  }

  platform::ScriptedRandom rolls;
  ArenaMain* am = nullptr;
};

}  // namespace vork::test
