#include "platform/FramePacing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Runtime.h"

namespace vork::platform {
namespace {

struct PacedRun {
  double gameSeconds = 0;
  double wallSeconds = 0;  // from the first step to the last
  int frames = 0;
  double slept = 0;
};

// The desktop's loop on a fake clock: step, draw (the painter takes `drawSeconds`), wait; for `seconds` of clock.
PacedRun PlayFor(bool paced, double drawSeconds, double seconds) {
  Runtime runtime;
  auto& clock = dynamic_cast<FakeClock&>(*runtime.services().clock);
  clock.Advance(2.5);  // a start-up before the first frame is not play
  PacedRun run;
  FramePacing pacing(runtime, 30, paced, [&](double s) {
    run.slept += s;
    clock.Advance(s);
  });
  const double start = clock.MonotonicSeconds();
  double lastStep = start;
  while (clock.MonotonicSeconds() - start < seconds) {
    lastStep = clock.MonotonicSeconds();
    pacing.StepGame();
    clock.Advance(drawSeconds);
    pacing.WaitForNextFrame();
    ++run.frames;
  }
  run.gameSeconds = runtime.Time();
  run.wallSeconds = lastStep - start;
  return run;
}

TEST(FramePacing, GameTimeKeepsToTheClockHoweverLongTheDrawingTakes) {
  constexpr double kFrame = 1.0 / 30;
  // Painter time per frame: quick, a third of a frame, three frames, just under the runtime's cap.
  for (const double draw : {0.001, kFrame / 3, 0.1, 0.3}) {
    SCOPED_TRACE(draw);
    const PacedRun run = PlayFor(true, draw, 20);
    // The first frame's step is one frame; each later one the clock's gap since the step before.
    EXPECT_NEAR(run.gameSeconds, run.wallSeconds + kFrame, 1e-3);
    EXPECT_NEAR(run.gameSeconds, 20, std::max(draw, kFrame) + kFrame);
    // As many frames as fit: 30 a second, or one per drawing when that is slower.
    EXPECT_NEAR(run.frames, 20 / std::max(draw, kFrame), 1.5);
  }
}

TEST(FramePacing, AFrameLongerThanTheRuntimesCapAdvancesTheGameByTheCap) {
  const PacedRun run = PlayFor(true, 0.5, 20);
  EXPECT_EQ(run.frames, 40);
  EXPECT_NEAR(run.gameSeconds, 1.0 / 30 + 39 * Runtime::kMaxDeltaTime, 1e-4);
  EXPECT_EQ(run.slept, 0);  // late frames start the schedule afresh: no wait, no hurry
}

TEST(FramePacing, AnUnpacedRunStepsOneFrameEachFrameAndNeverWaits) {
  const PacedRun slow = PlayFor(false, 0.1, 10);
  EXPECT_NEAR(slow.frames, 100, 1);
  EXPECT_NEAR(slow.gameSeconds, slow.frames / 30.0, 1e-4);
  EXPECT_EQ(slow.slept, 0);
}

}  // namespace
}  // namespace vork::platform
