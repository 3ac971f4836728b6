// The month away on the late fixture through the whole start-up: what the pass leaves to play (the kills
// owed, the conjuring allowance, the crafting's seconds), and play working it off and ending.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../save/StartUpTestGame.h"
#include "../support/Fixture.h"
#include "adventure/PetFighting.h"
#include "conjuring/OfflineConjuring.h"
#include "crafting/Crafting.h"
#include "save/LoadRefusal.h"

namespace vork {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

TEST(OfflineCatchUp, AMonthAwayOnTheLateSaveLeavesItsKillsToPlayWhichWorksThemOffInWholeBatchesAndEnds) {
  test::StartUpGame game;
  const std::string text = test::FixtureText("late.txt");
  LoadedGame slot;
  ASSERT_EQ(SaveManager::ReadSaveString(slot, text), LoadRefusal::None);
  // A day past the cap: the pass covers 30 days.
  game.clock.SetLocalNow(DateTime{slot.mainData->SaveTime.ticks, DateTimeKind::Local}.AddSeconds(31 * 86400.0), 0);
  game.files.WriteText("VORKSave.txt", text);
  ASSERT_TRUE(game.Start().loaded);
  for (int f = 0; f < 300 && game.Offline().Passes == 0; ++f) game.Frame();
  ASSERT_EQ(game.Offline().Passes, 1);
  EXPECT_EQ(game.Offline().LastSeconds, TimeSpanComponent::kMaxSeconds);

  const GameSceneManagers m = game.Managers();
  PetFighting& fights = *m.Get<PetFighting>();
  const double owed = fights.OfflineMobKilled;
  ASSERT_GT(owed, 500.0 * 100);  // the late save's automatic fights make far more than a few steps' worth
  EXPECT_EQ(m.Get<Crafting>()->OfflineCraft, TimeSpanComponent::kMaxSeconds);

  // 500 kills a fight step, a step every 0.02 s: one or two steps in a 1/30 s frame, the rest in the last.
  int frames = 0;
  double before = owed;
  while (fights.OfflineMobKilled > 0 && frames < 30 * 60) {
    game.Frame();
    ++frames;
    const double done = before - fights.OfflineMobKilled;
    before = fights.OfflineMobKilled;
    if (fights.OfflineMobKilled > 0) {
      EXPECT_TRUE(done == 500 || done == 1000) << "frame " << frames << ": " << done;
    }
  }
  // The pass's count has a fraction: the last kill takes it below 0, by less than a kill.
  EXPECT_LE(fights.OfflineMobKilled, 0);
  EXPECT_GT(fights.OfflineMobKilled, -1);
  EXPECT_NEAR(frames / 30.0, std::ceil(owed / 500) * 0.02, 0.05);
  // The conjuring allowance was spent within the first frames and its loop has stopped.
  const OfflineConjuring& conjuring = *m.Get<OfflineConjuring>();
  EXPECT_EQ(conjuring.SomethingDone, 2);
  EXPECT_FALSE(conjuring.ManaOffline > BigValue(0));
}

}  // namespace
}  // namespace vork
