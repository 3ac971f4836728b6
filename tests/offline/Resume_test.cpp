// The resume hook: a return from the background hands the time away to the offline pass.
#include <gtest/gtest.h>

#include "OfflineScene.h"
#include "game/registry/SceneNames.h"
#include "online/AndroidManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace vork::test {
namespace {

// The base class is built first, so runtime exists when these members are initialised. The casts
// hold only while the scene runs on the fake clock and the in-memory log.
struct ResumeScene : OfflineScene {
  platform::FakeClock& clock = static_cast<platform::FakeClock&>(*runtime->services().clock);
  platform::MemoryLog& log = static_cast<platform::MemoryLog&>(*runtime->services().log);
  online::AndroidManager& android = online::AndroidManager::Of(*runtime);

  // Plays a trip to the background: the clock moves between the two calls, and their difference is
  // the time away.
  void AwayFor(double seconds) {
    android.Paused(clock.LocalNow());
    clock.Advance(seconds);
    android.Resumed(clock.LocalNow());
  }
};

TEST(Resume, AShortPauseRunsThePassWithANoticeAndClosesTheReport) {
  ResumeScene s;
  s.tsc->ShowReport();
  s.tsc->TimeAway(3600);  // the load's report, open
  ASSERT_TRUE(s.tsc->ReportShown());
  s.AwayFor(299);
  // One pass from the direct TimeAway call and one from the resume.
  EXPECT_EQ(s.tsc->Passes, 2);
  EXPECT_NEAR(s.tsc->LastSeconds, 299, 1e-6);
  EXPECT_TRUE(s.log.Contains("Notification: Offline Time Offline for 00:04:59\nClick for details"));
  EXPECT_FALSE(s.tsc->ReportShown());
  EXPECT_FALSE(s.Get<SaveManager>().SkipShowingOffline);
}

TEST(Resume, FiveMinutesOrMoreRunThePassAndLeaveTheWindowAsItWas) {
  ResumeScene s;
  s.tsc->ShowReport();
  s.tsc->TimeAway(3600);
  // Exactly 300 s already counts as long: no notice, and the open report stays open, where 299 s
  // closes it.
  s.AwayFor(300);
  EXPECT_EQ(s.tsc->Passes, 2);
  EXPECT_FALSE(s.log.Contains("Offline Time"));
  EXPECT_TRUE(s.tsc->ReportShown());
  EXPECT_TRUE(s.tsc->CloseButtonShown());
}

TEST(Resume, AResumeWithoutAPauseOrInThePreLoaderChangesNothing) {
  ResumeScene s;
  s.android.Resumed(s.clock.LocalNow());
  EXPECT_EQ(s.tsc->Passes, 0);

  platform::Runtime runtime(platform::MakeHeadlessServices());
  // The pre-loader gets a runtime of its own, made current while its scene loads and steps.
  platform::Runtime::SetCurrent(&runtime);
  GameScene::Register(runtime);
  runtime.LoadScene(SceneNames::kPreLoader);
  runtime.Step(0.0f);
  auto& clock = static_cast<platform::FakeClock&>(*runtime.services().clock);
  online::AndroidManager& android = online::AndroidManager::Of(runtime);
  android.Paused(clock.LocalNow());
  clock.Advance(3600);
  android.Resumed(clock.LocalNow());
  // The scene has no component to take the time, so even a full hour away goes nowhere.
  EXPECT_EQ(runtime.FindFirst<TimeSpanComponent>(), nullptr);
  EXPECT_FALSE(static_cast<platform::MemoryLog&>(*runtime.services().log).Contains("Offline Time"));
  // Must come before the end of the test: the local runtime is destroyed ahead of s, and the
  // current pointer would otherwise be left on a dead object.
  platform::Runtime::SetCurrent(s.runtime.get());
}

TEST(Resume, AGapOfTheUniversalClockBetweenFramesIsAPauseAndALocalClockStepIsNot) {
  ResumeScene s;
  // Stands in for one frame, passing both clocks as they are at that moment.
  const auto frame = [&s] { s.android.FrameClock(s.clock.UtcNow(), s.clock.LocalNow()); };
  frame();
  s.clock.Advance(5);
  frame();
  EXPECT_EQ(s.tsc->Passes, 0);  // 5 s: a slow frame
  // Daylight saving: the local clock an hour on, the same instant.
  const double offset = platform::SecondsBetween(s.clock.LocalNow(), s.clock.UtcNow());
  // The offset grows by the same 3,600 s as the local time, so the universal time is unchanged and
  // the next frame sees no gap.
  s.clock.SetLocalNow(s.clock.LocalNow().AddSeconds(3600), offset + 3600);
  frame();
  EXPECT_EQ(s.tsc->Passes, 0);
  s.clock.Advance(600);
  frame();
  // An assertion that stops the test, since LastSeconds says nothing unless a pass has run.
  ASSERT_EQ(s.tsc->Passes, 1);
  EXPECT_NEAR(s.tsc->LastSeconds, 600, 1e-6);
}

}  // namespace
}  // namespace vork::test
