// The benchmark fixtures (bench/fixtures/): saves of the runner's scripted play-through, loaded into a
// headless scene the way the game's loader copies a save in, for tests that need a game well under way.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "HeadlessScene.h"
#include "save/GameDataManager.h"
#include "save/format/LoadedGame.h"

namespace vork::test {

inline std::string FixtureText(std::string_view name = "mid.txt") {
  std::ifstream in(std::string(VORK_FIXTURES_DIR) + "/" + std::string(name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies the fixture's record into the scene and runs one frame without time (the load's follow-ups). False
// when the fixture is missing or does not load.
inline bool LoadFixture(HeadlessScene& s, std::string_view name = "mid.txt") {
  LoadedGame loaded;
  loaded.LoadCombinedSave(FixtureText(name));
  if (!loaded.ValidSave()) return false;
  GameDataManager& gdm = s.Get<GameDataManager>();
  gdm.SetManagers(s.m);
  if (!gdm.LoadDataFromSnapshot(*loaded.mainData)) return false;
  s.runtime->Step(0.0f);
  return true;
}

}  // namespace vork::test
