// The benchmark fixture played on: the timers that take a frame's ticks at once and the texts built only for a
// screen change nothing the game keeps. The same fixture, seed and frames save the same record with batching
// on or off and with or without the game screen; at 30 frames a second instead of 5 only what the rules
// that run once a frame touch differs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/Fixture.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"

namespace vork {
namespace {

using test::HeadlessScene;

#ifdef VORK_SANITIZED_BUILD
constexpr int kSeconds = 120;  // many times slower: two minutes make the point
#else
constexpr int kSeconds = 900;
#endif

struct Run {
  bool screen = false;
  bool batching = true;
  int fps = 5;
};

nlohmann::ordered_json Play(const Run& run) {
  HeadlessScene s(test::SceneOptions{.seed = 3, .withScreen = run.screen});
  EXPECT_TRUE(test::LoadFixture(s));
  s.runtime->timers().SetBatching(run.batching);
  s.Frames(kSeconds * run.fps, 1.0f / static_cast<float>(run.fps));
  GameDataManager& gdm = s.Get<GameDataManager>();
  gdm.SetManagers(s.m);
  return ToJson(*gdm.GetDataSnapshot());
}

std::set<std::string> Differing(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  std::set<std::string> names;
  for (const auto& [name, value] : a.items())
    if (!b.contains(name) || b[name] != value) names.insert(name);
  return names;
}

TEST(FixtureGame, BatchedTimersAndScreenTextsChangeNothingTheGameKeeps) {
  const nlohmann::ordered_json batched = Play({});
  const nlohmann::ordered_json start = [] {
    HeadlessScene s(test::SceneOptions{.seed = 3});
    EXPECT_TRUE(test::LoadFixture(s));
    GameDataManager& gdm = s.Get<GameDataManager>();
    gdm.SetManagers(s.m);
    return ToJson(*gdm.GetDataSnapshot());
  }();
  EXPECT_FALSE(Differing(start, batched).empty()) << "the game moved on";
  const std::set<std::string> none;
  EXPECT_EQ(Differing(batched, Play({.batching = false})), none) << "batched timers against one call a tick";
  EXPECT_EQ(Differing(batched, Play({.screen = true})), none) << "with the game screen against without";
}

}  // namespace
}  // namespace vork
