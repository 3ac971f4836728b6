// The benchmark fixtures (bench/fixtures/): saves of the runner's scripted play-through, loaded into a
// headless scene the way the game's loader copies a save in, for tests that need a game well under way.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "HeadlessScene.h"
#include "SaveString.h"

namespace vork::test {

inline std::string FixtureText(std::string_view name = "mid.txt") {
  std::ifstream in(std::string(VORK_FIXTURES_DIR) + "/" + std::string(name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixture's save string as a game server sends it: without the file's line end.
inline std::string FixtureSaveString(std::string_view name) {
  std::string text = FixtureText(name);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Copies the fixture's record into the scene and runs one frame without time (the load's follow-ups). False
// when the fixture is missing or does not load.
inline bool LoadFixture(HeadlessScene& s, std::string_view name = "mid.txt") {
  const std::shared_ptr<GameData> record = RecordOf(FixtureText(name));
  if (!record || !LoadRecordInto(s, *record)) return false;
  s.runtime->Step(0.0f);
  return true;
}

}  // namespace vork::test
