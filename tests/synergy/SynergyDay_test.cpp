// A scripted day of three working layers on the fake clock, and a save and load after the first hour that
// restarts the chain tick: the loaded game's second hour is the one of the game that kept running.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "../support/SaveString.h"
#include "SynergyScene.h"
#include "platform/DateTime.h"

namespace vork::test {
namespace {

constexpr float kStep = 1.0f / 3;  // the runtime's longest frame
constexpr int kHour = 3'600 * 3;   // frames

// The rest of the game stands still: every other manager's frame step and timers are off, so a day of 1/3 s
// frames stays quick.
void OnlySynergyRuns(const SynergyScene& s) {
#define VORK_MANAGER(T, folder)                    \
  if constexpr (!std::is_same_v<T, SynergyMain>) { \
    s.m.Get<T>()->SetEnabled(false);               \
    s.m.Get<T>()->CancelInvoke();                  \
  }
#define VORK_CHILD_MANAGER(T, folder, parent) VORK_MANAGER(T, folder)
#include "game/registry/ManagerList.inc"
#undef VORK_CHILD_MANAGER
#undef VORK_MANAGER
}

std::vector<double> StateOf(const SynergyScene& s) {
  std::vector<double> v{s.sym->SinEnergyCurrent, s.sym->SinEnergyTotal, s.sym->BabyWorking};
  for (int n = 1; n <= 3; ++n)
    for (double x : {s.Level(n), s.Exp(n), s.ExpTarget(n), s.Progress(n), s.ProgressTarget(n), s.Pow(n), s.Bonus(n)})
      v.push_back(x);
  return v;
}

TEST(SynergyDay, ThreeLayersWorkADayAndASaveGoesOnAlike) {
  std::string saveString;
  std::vector<double> kept;
  {
    SynergyScene s;
    OnlySynergyRuns(s);
    s.Unlock(2) = s.Unlock(3) = 1;
    s.gm->CurrentBabySlaves = 3'000;
    s.Amount(1'000);
    s.sym->Layer1AddBaby();
    s.sym->Layer2AddBaby();
    s.sym->Layer3AddBaby();
    s.Frames(kHour, kStep);
    EXPECT_EQ(s.sym->BabyWorkingOnOff, 1);
    saveString = SaveStringOf(s, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0));
    s.Frames(kHour, kStep);
    kept = StateOf(s);
    s.Frames(22 * kHour, kStep);
    // 1000 babies fill layer 1's bar of 10,000 in 10 runs: a cycle a second, 86,400 a day.
    EXPECT_EQ(s.sym->SinEnergyTotal, s.sym->SinEnergyCurrent);
    EXPECT_GT(s.Level(1), 100);  // a level L takes 10 L cycles
    EXPECT_GT(s.Level(2), 1) << "layer 1's pow reached layer 2";
    EXPECT_GT(s.Pow(3), 0) << "and layer 3";
    EXPECT_GT(s.sym->SinEnergyTotal, 86'400);
    EXPECT_GT(s.Bonus(1) + s.Bonus(2) + s.Bonus(3), 0);
  }
  SynergyScene s;
  OnlySynergyRuns(s);
  const auto record = RecordOf(saveString);
  ASSERT_TRUE(record);
  ASSERT_TRUE(LoadRecordInto(s, *record));
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 1) << "the load restarts the tick";
  EXPECT_TRUE(s.sym->IsInvoking("SynergyBabyProgress"));
  OnlySynergyRuns(s);  // the load started the other features' ticks again
  s.Frames(kHour, kStep);
  const std::vector<double> resumed = StateOf(s);
  ASSERT_EQ(resumed.size(), kept.size());
  for (std::size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(resumed[k], kept[k]) << "value " << k;
}

}  // namespace
}  // namespace vork::test
