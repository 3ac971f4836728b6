// The scene of the battlefield tests: the shared headless game scene with shorthands for the battlefield's
// managers, the death rolls drawn from a scripted source, and a way through the save string.
#pragma once

#include <memory>

#include "../support/HeadlessScene.h"
#include "../support/SaveString.h"
#include "platform/UniformDraw.h"

namespace vork::test {

struct BattlefieldScene : HeadlessScene {
  explicit BattlefieldScene(bool withScreen = false) : HeadlessScene(withScreen) {
    bfm = m.Get<BattlefieldMain>();
    bfu = m.Get<BattlefieldUpgrade>();
    bfa = m.Get<BattlefieldAchievements>();
    bfb = m.Get<BattlefieldBuilding>();
    bfhs = m.Get<BattlefieldHellSpiritShop>();
    bft = m.Get<BattlefieldTooltip>();
    ou = m.Get<OpenUpgrade>();
    bfm->Rand = &rolls;
    bfb->Rand = &summonRolls;
  }
  void Hire(int troop, double n, double hellMana) {
    gm->SetManaInputBD(BigValue(n));
    gm->HellMana = hellMana;
    bfm->BuyUnit(troop);
  }
  // The battlefield's clocks run once the plaza has been prestiged.
  void RunClocks() { Get<PlazaPrestige>().PlazaPrestigeCount = 1; }

  // A copy of the game through the save string, loaded into a new scene.
  std::unique_ptr<BattlefieldScene> SavedAndLoaded() {
    const std::shared_ptr<GameData> record =
        ThroughASaveString(*this, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0));
    auto b = std::make_unique<BattlefieldScene>();
    if (!record || !LoadRecordInto(*b, *record)) return nullptr;
    return b;
  }

  // The second portal broken and wave 100 reached: the buildings page and the hell spirit shop open.
  void OpenLatePages(double wave = 100) {
    Get<MonsterPop>().DimensionalDead2 = 1;
    bfa->BattlefieldHighestWaveCurrent = wave;
  }

  platform::ScriptedRandom rolls;
  platform::ScriptedRandom summonRolls;  // the buildings' triple rolls: an empty queue draws 0
  BattlefieldBuilding* bfb = nullptr;
  BattlefieldHellSpiritShop* bfhs = nullptr;
  BattlefieldTooltip* bft = nullptr;
  OpenUpgrade* ou = nullptr;
  BattlefieldMain* bfm = nullptr;
  BattlefieldUpgrade* bfu = nullptr;
  BattlefieldAchievements* bfa = nullptr;
};

}  // namespace vork::test
