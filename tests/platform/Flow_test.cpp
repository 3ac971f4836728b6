/*
 * Drives coroutine flows by stepping a Runtime by hand. StartFlow runs a flow up to its first
 * wait, and later Step calls resume it once that wait is met. Flows write frame numbers to a log,
 * which the tests compare with the expected order. The timed tests use steps of 0.25 or 0.125 s,
 * which add up exactly in binary, so the expected frames do not hang on rounding.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Runtime.h"

namespace vork::platform {
namespace {

class Host : public Component {};

// As a local of a flow it lives in the coroutine frame, so the flag shows when that frame is
// destroyed. The bool must outlive the flow.
struct Marker {
  bool* destroyed;
  ~Marker() { *destroyed = true; }
};

struct FlowFixture : ::testing::Test {
  // Must stay above host, whose initializer already uses it.
  Runtime rt;
  Host* host = rt.CreateObjectWith<Host>("SaveManager");
  std::vector<std::string> log;
  std::uint64_t Frame() const { return rt.FrameCount(); }
};

TEST_F(FlowFixture, WaitsResumeOnTheFrameTheyAreMet) {
  // The coroutine reaches its captures through the lambda object, so the lambda is a named local
  // that outlives the resumes.
  auto flow = [&]() -> Flow {
    log.push_back("begin@" + std::to_string(Frame()));
    co_await WaitSeconds(1.0f);
    log.push_back("1s@" + std::to_string(Frame()));
    co_await WaitFrames(5);
    log.push_back("5f@" + std::to_string(Frame()));
    // These two zero waits together cost one frame, from 9 to 10.
    co_await WaitFrames(0);
    co_await WaitSeconds(0.0f);
    log.push_back("next@" + std::to_string(Frame()));
  };
  host->StartFlow(flow());
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0"})) << "a flow runs at once up to its first wait";
  // Four steps make the first second, so that wait ends in frame 4, and five more frames lead to
  // 9.
  for (int i = 0; i < 12; ++i) rt.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "1s@4", "5f@9", "next@10"}));
}

TEST_F(FlowFixture, WaitUntilTestsFromTheNextFrameAndCanTimeOut) {
  bool signedIn = false;
  std::vector<bool> results;
  auto flow = [&]() -> Flow {
    // The result is false on a timeout: 28 steps of 0.25 s make the 7 s.
    results.push_back(co_await WaitUntil{[&] { return signedIn; }, 7.0f});
    log.push_back("first@" + std::to_string(Frame()));
    results.push_back(co_await WaitUntil{[&] { return signedIn; }, 7.0f});
    log.push_back("second@" + std::to_string(Frame()));
    results.push_back(co_await WaitUntil{[] { return true; }});
    log.push_back("third@" + std::to_string(Frame()));
  };
  host->StartFlow(flow());
  for (int i = 0; i < 28; ++i) rt.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first@28"})) << "timed out once 7 s had passed";
  signedIn = true;
  rt.Step(0.25f);
  rt.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first@28", "second@29", "third@30"}))
      << "a predicate true at once still waits for the next frame";
  EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
}

TEST_F(FlowFixture, FlowsEndWithTheirComponentAndCanBeStopped) {
  bool destroyed = false;
  int resumed = 0;
  auto forever = [&]() -> Flow {
    Marker marker{&destroyed};
    for (;;) {
      co_await WaitFrames(1);
      ++resumed;
    }
  };
  // The loop has no exit, so only StopFlow or the end of the component can finish this flow.
  const FlowId id = host->StartFlow(forever());
  rt.Step(0.1f);
  rt.Step(0.1f);
  EXPECT_EQ(resumed, 2);
  host->StopFlow(id);
  rt.Step(0.1f);
  EXPECT_EQ(resumed, 2);
  EXPECT_TRUE(destroyed) << "a stopped flow's frame is freed, its locals destroyed";

  destroyed = false;
  host->StartFlow(forever());
  rt.Destroy(host->gameObject());
  rt.Step(0.1f);
  EXPECT_TRUE(destroyed);
}

TEST_F(FlowFixture, AFlowMayDestroyItsOwnComponent) {
  bool destroyed = false;
  auto flow = [&]() -> Flow {
    Marker marker{&destroyed};
    co_await WaitFrames(1);
    // The flow is still running inside its own frame here, so the frame cannot be freed until it
    // next suspends.
    rt.Destroy(host->gameObject());
    log.push_back("after destroy");  // runs on to the next wait
    co_await WaitFrames(1);
    log.push_back("never");
  };
  Ref<Host> ref(host);
  host->StartFlow(flow());
  rt.Step(0.1f);
  // The Ref now tests false, while the raw host pointer still holds its old value and must not be
  // used.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(destroyed);
  rt.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"after destroy"}));
}

TEST_F(FlowFixture, StartUpSequenceAsTheGameUsesIt) {
  // Restore one second after start, hand over at least five frames later.
  class Loader : public Component {
   public:
    std::vector<std::string>* log = nullptr;
    void Start() override { StartFlow(Sequence()); }
    Flow Sequence() {
      co_await WaitSeconds(1.0f);
      log->push_back("restore@" + std::to_string(runtime().FrameCount()));
      co_await WaitFrames(5);
      log->push_back("handover@" + std::to_string(runtime().FrameCount()));
    }
  };
  rt.CreateObjectWith<Loader>("Loader")->log = &log;
  // One second is 8 steps, so a start in frame 1 resumes in frame 9, and five frames later is 14.
  for (int i = 0; i < 20; ++i) rt.Step(0.125f);
  EXPECT_EQ(log, (std::vector<std::string>{"restore@9", "handover@14"}));  // started in frame 1 at 0.125 s
}

TEST_F(FlowFixture, AFaultInAFlowReachesTheCaller) {
  auto flow = [&]() -> Flow {
    // Without this wait the throw would happen inside StartFlow and not in Step.
    co_await WaitFrames(1);
    throw std::runtime_error("broken");
  };
  host->StartFlow(flow());
  EXPECT_THROW(rt.Step(0.1f), std::runtime_error);
  rt.Step(0.1f);  // the runtime stays usable
}

}  // namespace
}  // namespace vork::platform
