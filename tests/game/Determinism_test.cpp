// The game scene is reproducible: the same seed, clock and input for the same frames give the same save, byte
// for byte; another seed changes only what the random rolls decide.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"
#include "save/format/SaveSerializer.h"

namespace vork {
namespace {

constexpr int kFrames = 3000;  // 100 s at 30 frames a second

struct Saved {
  std::string saveString;
  std::vector<std::uint8_t> recordBytes;  // the record's uncompressed stream
  nlohmann::ordered_json members;         // the record by member name, to tell where two runs differ
};

// One session: the game scene on a runtime whose frames the injected clock times, with criticals at even
// odds, fast ticks of mana and spirit, and a fixed script of key presses and button clicks.
Saved Play(std::uint64_t seed, int frames, bool criticals) {
  platform::ServiceBundle services = platform::MakeHeadlessServices(seed);
  auto owned = std::make_unique<platform::FakeClock>();
  platform::FakeClock& clock = *owned;
  clock.SetLocalNow(platform::DateTime::FromParts(2024, 3, 9, 18, 30, 0, platform::DateTimeKind::Local), 3600);
  services.clock = std::move(owned);
  platform::Runtime runtime(std::move(services));
  platform::Runtime::SetCurrent(&runtime);
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kGameSceneName);
  const GameSceneManagers m = GameScene::Find(runtime);
  runtime.Step(0.0f);  // the start frame: the new-game values

  GameManager& gm = *m.Get<GameManager>();
  m.Get<SoulShop>()->SoulManaSpeedBonus = 0.05;   // a mana tick every 0.5 s
  m.Get<SoulShop>()->SoulPowerSpeedBonus = 0.01;  // a spirit tick every 3 s
  gm.PowerPerTick = 40;
  if (criticals) {
    PlazaPrestige& pp = *m.Get<PlazaPrestige>();
    pp.ManaRefx10PerkI = pp.SpiritRefx10PerkI = 5;  // half the ticks
  }

  platform::Input& input = *runtime.services().input;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % 150 == 10) input.PressKey(platform::Key::LeftBracket);  // the log window's shortcut
    if (frame % 150 == 12) input.ReleaseKey(platform::Key::LeftBracket);
    if (frame % 97 == 0) gm.MutePush();  // the mute control
    if (frame == 1200) gm.CloseRateGame();
    if (frame == 2000) gm.SetManaInputBD(BigValue(25000));  // the transfer amount typed in
    clock.Advance(1.0 / 30);
    runtime.Step();  // the delta comes from the clock
  }

  GameDataManager& gdm = *m.Get<GameDataManager>();
  gdm.SetManagers(m);
  const std::shared_ptr<GameData> record = gdm.GetDataSnapshot();
  EXPECT_NE(record, nullptr);
  if (!record) return {};
  Saved saved;
  saved.saveString = SaveManager().BuildSaveString(*record, clock.LocalNow());  // stamps SaveTime
  saved.recordBytes = NrbfSerialize(*record);
  saved.members = ToJson(*record);
  return saved;
}

std::set<std::string> DifferingMembers(const Saved& a, const Saved& b) {
  std::set<std::string> names;
  for (const auto& [name, value] : a.members.items()) {
    if (!b.members.contains(name) || b.members[name] != value) names.insert(name);
  }
  return names;
}

TEST(GameDeterminism, TheSameSeedClockAndInputGiveTheSameSaveBytes) {
  const Saved first = Play(42, kFrames, true);
  const Saved second = Play(42, kFrames, true);
  ASSERT_FALSE(first.saveString.empty());
  EXPECT_EQ(first.recordBytes, second.recordBytes);
  EXPECT_EQ(first.saveString, second.saveString);
  EXPECT_TRUE(DifferingMembers(first, second).empty());
}

TEST(GameDeterminism, AnotherSeedChangesOnlyWhatTheCriticalRollsDecide) {
  // With no chance of a critical the rolls decide nothing: nothing else may read the random source.
  EXPECT_EQ(Play(1, kFrames, false).saveString, Play(2, kFrames, false).saveString);

  const std::set<std::string> differing = DifferingMembers(Play(1, kFrames, true), Play(2, kFrames, true));
  EXPECT_FALSE(differing.empty());
  // What the mana and spirit ticks pay, and what is counted or derived from it.
  const std::set<std::string> paidByTicks = {
      "CurrentManaBD",        "TotalManaBD",          "NextLifeManaBD",      "NextLifeManaNeedBD",
      "TotalManaGeneratedBD", "CurrentPower",         "TotalPower",          "NextLifePower",
      "NextLifePowerNeed",    "PowerShadow",          "ShadowPrice",         "CurrentShadow",
      "TotalShadow",          "ManaCreatedCurrentBD", "PowerCreatedCurrent", "ShadowCreatedCurrent"};
  // The created totals level their achievements at other refreshes, and the trophies scale the fight's
  // rewards and the spirit tick: what those pay may differ too.
  const std::set<std::string> throughTrophies = {"AchievementTrophy",
                                                 "AchievementTrophyCurrent",
                                                 "ManaCreatedLevel",
                                                 "ManaCreatedTargetBD",
                                                 "PowerCreatedLevel",
                                                 "PowerCreatedTarget",
                                                 "ShadowCreatedLevel",
                                                 "ShadowCreatedTarget",
                                                 "CurrentExpBD",
                                                 "ExpTotalBD",
                                                 "GoldCurrentBD",
                                                 "GoldTotalBD",
                                                 "PowerTickCurrent",
                                                 "TrainingTotalDmgCurrentBD",
                                                 "TrainingTotalExpCurrentBD",
                                                 "TrainingTotalGoldCurrentBD"};
  for (const std::string& name : differing)
    EXPECT_TRUE(paidByTicks.count(name) || throughTrophies.count(name)) << name << " differs by seed";
}

}  // namespace
}  // namespace vork
