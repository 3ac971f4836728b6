// The scene of the arena tests: the shared headless game scene with the minion at stage 700 (pits and nuke
// open), the critical and freeze rolls drawn from a scripted source, and a way through the save string.
#pragma once

#include <memory>

#include "../support/HeadlessScene.h"
#include "../support/SaveString.h"
#include "platform/UniformDraw.h"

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
    const std::shared_ptr<GameData> record =
        ThroughASaveString(*this, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0));
    if (!record) return false;
    if (lightSpeed) record->ArenaLightSpeed = 1;
    return LoadRecordInto(into, *record);
  }

  platform::ScriptedRandom rolls;
  ArenaMain* am = nullptr;
};

}  // namespace vork::test
