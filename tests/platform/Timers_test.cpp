#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Runtime.h"

namespace vork::platform {
namespace {

class Host : public Component {};

struct TimerFixture : ::testing::Test {
  Runtime rt;
  Host* host = rt.CreateObjectWith<Host>("Host");
  void Frames(int count, float delta) {
    for (int i = 0; i < count; ++i) rt.Step(delta);
  }
};

TEST_F(TimerFixture, FastTimerCatchesUpToFiftyCallsASecondAtThirtyFrames) {
  int calls = 0;
  int mostInOneFrame = 0;
  host->InvokeRepeating("FightTime", 0.02f, 0.02f, [&] { ++calls; });
  Frames(30, 1.0f / 30.0f);
  EXPECT_EQ(calls, 50);
  for (int frame = 0; frame < 270; ++frame) {
    const int before = calls;
    rt.Step(1.0f / 30.0f);
    mostInOneFrame = std::max(mostInOneFrame, calls - before);
  }
  EXPECT_EQ(calls, 500);
  EXPECT_EQ(mostInOneFrame, 2);
}

TEST_F(TimerFixture, ALongFrameCatchesUpOnlyTheCappedThirdOfASecond) {
  int calls = 0;
  host->InvokeRepeating("FightTime", 0.02f, 0.02f, [&] { ++calls; });
  rt.Step(5.0f);
  EXPECT_EQ(calls, 16);  // 16 × 0.02 ≤ 1/3 < 17 × 0.02
  rt.Step(0.01f);
  EXPECT_EQ(calls, 17);
}

TEST_F(TimerFixture, TimersOfAllComponentsFireInTimeOrder) {
  auto* other = rt.CreateObjectWith<Host>("Other");
  std::string order;
  host->InvokeRepeating("A", 0.03f, 0.03f, [&] { order += 'A'; });
  other->InvokeRepeating("B", 0.05f, 0.05f, [&] { order += 'B'; });
  rt.Step(0.3f);
  // A at 0.03, 0.06 … 0.30 and B at 0.05 … 0.30; where both fall on one multiple, single precision puts A first.
  EXPECT_EQ(order, "ABAABAABABAABAAB");

  std::string ties;
  host->InvokeRepeating("X", 0.1f, 0.1f, [&] { ties += 'X'; });
  other->InvokeRepeating("Y", 0.1f, 0.1f, [&] { ties += 'Y'; });
  rt.Step(0.25f);
  EXPECT_EQ(ties, "XYXY") << "equal due times fire in start order";
}

TEST_F(TimerFixture, StartingARunningNameDoesNothing) {
  std::string calls;
  host->InvokeRepeating("AutoSave", 0.5f, 0.5f, [&] { calls += '1'; });
  host->InvokeRepeating("AutoSave", 0.1f, 0.1f, [&] { calls += '2'; });
  host->Invoke("AutoSave", 0.0f, [&] { calls += '3'; });
  Frames(3, 0.1f);
  EXPECT_EQ(calls, "");
  Frames(2, 0.1f);
  EXPECT_EQ(calls, "1");
  rt.CreateObjectWith<Host>("Second")->InvokeRepeating("AutoSave", 0.1f, 0.1f, [&] { calls += 'S'; });
  rt.Step(0.1f);
  EXPECT_EQ(calls, "1S") << "names are per component";
}

TEST_F(TimerFixture, CancelStopsByNameAlsoFromInsideTheHandler) {
  int ticks = 0;
  int other = 0;
  host->InvokeRepeating("AbracaTick", 0.02f, 0.02f, [&] {
    if (++ticks == 3) host->CancelInvoke("AbracaTick");
  });
  host->InvokeRepeating("Other", 1.0f, 1.0f, [&] { ++other; });
  EXPECT_TRUE(host->IsInvoking("AbracaTick"));
  rt.Step(0.3f);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(host->IsInvoking("AbracaTick"));
  EXPECT_TRUE(host->IsInvoking());
  host->CancelInvoke("Other");
  host->CancelInvoke("NeverStarted");
  EXPECT_FALSE(host->IsInvoking());
  Frames(10, 0.3f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(other, 0);

  int restarted = 0;
  host->InvokeRepeating("AbracaTick", 0.1f, 0.1f, [&] { ++restarted; });
  rt.Step(0.1f);
  EXPECT_EQ(restarted, 1) << "a cancelled name can start again";
}

TEST_F(TimerFixture, OneShotFiresOnceAfterItsDelay) {
  int closes = 0;
  host->Invoke("CloseLoadoutSaved", 3.0f, [&] {
    ++closes;
    EXPECT_FALSE(host->IsInvoking("CloseLoadoutSaved")) << "a one-shot is over once it fires";
  });
  Frames(9, 0.3f);  // 2.7 s
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(host->IsInvoking("CloseLoadoutSaved"));
  Frames(2, 0.3f);
  EXPECT_EQ(closes, 1);
  Frames(20, 0.3f);
  EXPECT_EQ(closes, 1);
}

TEST_F(TimerFixture, TimersStartedWhileFiringWaitForALaterFrame) {
  int chained = 0;
  std::function<void()> again = [&] {
    ++chained;
    host->Invoke("Chain", 0.0f, again);
  };
  host->Invoke("Chain", 0.0f, again);
  rt.Step(0.1f);
  EXPECT_EQ(chained, 1);
  rt.Step(0.1f);
  EXPECT_EQ(chained, 2);

  int perFrame = 0;
  host->InvokeRepeating("EveryFrame", 0.0f, 0.0f, [&] { ++perFrame; });
  Frames(4, 0.3f);
  EXPECT_EQ(perFrame, 4) << "a repeating timer without a period fires once per frame";
}

TEST_F(TimerFixture, TimersRunWhileInactiveAndEndWithTheComponent) {
  int calls = 0;
  host->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++calls; });
  host->gameObject().SetActive(false);
  rt.Step(0.1f);
  host->gameObject().SetActive(true);
  host->SetEnabled(false);
  rt.Step(0.1f);
  EXPECT_EQ(calls, 2);
  rt.Destroy(*host);
  rt.Step(0.1f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(rt.timers().size(), 0u);
}

TEST_F(TimerFixture, AComponentDestroyedByATimerGetsNoMoreCalls) {
  auto* victim = rt.CreateObjectWith<Host>("Victim");
  int victimCalls = 0;
  host->InvokeRepeating("Kill", 0.05f, 1.0f, [&] { rt.Destroy(victim->gameObject()); });
  victim->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++victimCalls; });
  rt.Step(0.2f);
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(rt.FindAll<Host>().size(), 1u);
}

// A batched timer gets, in one call a frame, the count of the calls a plain timer of the same delay and period
// gets in that frame, at any frame rate: the same due times, summed by the queue.
TEST_F(TimerFixture, ABatchedTimerTakesAFramesDueTicksInOneCall) {
  struct Case {
    float delay, period, frame;
    int frames;
    std::int64_t most;  // the largest count one frame hands over
  } const cases[] = {
      {0.02f, 0.02f, 0.2f, 50, 10},      // five frames a second: ten 0.02 s ticks a frame
      {0.05f, 0.02f, 1.0f / 30, 90, 2},  // thirty: one or two
      {0.05f, 0.05f, 1.0f / 3, 12, 7},   // the capped third of a second
      {1.0f, 0.02f, 0.25f, 12, 13},      // nothing before the first delay, then up to 13
      {0.0f, 0.0f, 0.1f, 5, 1},          // no period: once a frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delay << " / " << c.period << " at " << c.frame);
    Runtime runtime;
    auto* owner = runtime.CreateObjectWith<Host>("Owner");
    int plain = 0, calls = 0;
    std::int64_t ticks = 0, most = 0;
    owner->InvokeRepeating("Plain", c.delay, c.period, [&] { ++plain; });
    owner->InvokeRepeatingBatched("Batched", c.delay, c.period, [&](std::int64_t n) {
      ++calls;
      ticks += n;
      most = std::max(most, n);
    });
    for (int f = 0; f < c.frames; ++f) {
      const int callsBefore = calls;
      runtime.Step(c.frame);
      EXPECT_LE(calls - callsBefore, 1) << "frame " << f;
      EXPECT_EQ(ticks, plain) << "frame " << f;
    }
    EXPECT_EQ(most, c.most);
  }
}

// The batched call comes at the timer's first due time of the frame, among the other timers in their order;
// with batching off the queue calls it once per due time, each with 1, as a plain timer.
TEST_F(TimerFixture, ABatchedTimerFiresAtItsFirstDueTimeOrTickByTickWhenBatchingIsOff) {
  std::string order;
  host->InvokeRepeating("A", 0.03f, 0.03f, [&] { order += 'A'; });
  host->InvokeRepeatingBatched("B", 0.05f, 0.05f, [&](std::int64_t n) { order += 'B' + std::to_string(n); });
  rt.Step(0.3f);
  EXPECT_EQ(order, "AB6AAAAAAAAA");  // B at 0.05 for its six ticks, after A at 0.03

  // Batching off: the calls and their order are a plain timer's.
  const auto play = [](bool batched) {
    Runtime runtime;
    runtime.timers().SetBatching(false);
    auto* owner = runtime.CreateObjectWith<Host>("Owner");
    std::string calls;
    owner->InvokeRepeating("A", 0.03f, 0.03f, [&] { calls += 'A'; });
    if (batched)
      owner->InvokeRepeatingBatched("B", 0.05f, 0.05f, [&](std::int64_t n) { calls += 'B' + std::to_string(n); });
    else
      owner->InvokeRepeating("B", 0.05f, 0.05f, [&] { calls += "B1"; });
    for (int f = 0; f < 6; ++f) runtime.Step(0.2f);
    return calls;
  };
  EXPECT_EQ(play(true), play(false));
}

TEST_F(TimerFixture, ABatchedTimerCanCancelAndRestartItself) {
  std::int64_t ticks = 0;
  host->InvokeRepeatingBatched("Tick", 0.02f, 0.02f, [&](std::int64_t n) {
    ticks += n;
    host->CancelInvoke("Tick");
    host->InvokeRepeatingBatched("Tick", 0.1f, 0.1f, [&](std::int64_t m) { ticks += 100 * m; });
  });
  rt.Step(0.2f);
  EXPECT_EQ(ticks, 10) << "cancelled in its handler, the rest of the frame's ticks came in the one call";
  rt.Step(0.2f);
  EXPECT_EQ(ticks, 210) << "restarted with the new period from the frame after";
  EXPECT_EQ(rt.timers().size(), 1u);
}

// The order rule of a timer phase: every due time up to the frame's time of every timer armed before the
// phase, in (due time, start order); a repeating timer's due times one period apart, several in one phase; a
// timer started during the phase (a re-arm under its own name too) waits for a later frame and comes after
// every timer started before it; a timer cancelled during the phase fires none of its remaining due times.
// Periods and frames are powers of two (frames under the cap of a third of a second), so every sum is exact
// and the expected strings can be worked out by hand.
TEST_F(TimerFixture, ThePhaseFiresInDueTimeThenStartOrder) {
  struct Case {
    const char* what;
    std::function<void(Host&, std::string&)> arm;
    std::vector<float> frames;
    const char* want;  // each frame's calls, frames joined by '|'
  };
  const auto repeat = [](Host& h, std::string& out, const char* name, float delay, float period) {
    h.InvokeRepeating(name, delay, period, [&out, name] { out += name; });
  };
  const Case cases[] = {
      {"several periods, equal due times in start order",
       [&](Host& h, std::string& out) {
         repeat(h, out, "A", 0.125f, 0.125f);
         repeat(h, out, "B", 0.25f, 0.25f);
         h.Invoke("C", 0.5f, [&out] { out += 'C'; });
       },
       {0.25f, 0.25f, 0.25f},
       "AAB|AABC|AAB"},
      {"start order, not name order",
       [&](Host& h, std::string& out) {
         repeat(h, out, "B", 0.25f, 0.25f);
         repeat(h, out, "A", 0.125f, 0.125f);
       },
       {0.25f, 0.25f},
       "ABA|ABA"},
      {"cancelled by another's handler: its remaining due times are passed over",
       [&](Host& h, std::string& out) {
         h.InvokeRepeating("A", 0.125f, 0.125f, [&out, &h] {
           out += 'A';
           if (out.size() == 3) h.CancelInvoke("B");
         });
         repeat(h, out, "B", 0.125f, 0.125f);
       },
       {0.25f, 0.25f},
       "ABA|AA"},
      {"started during the phase: due at once, fired from the next frame after the older ones",
       [&](Host& h, std::string& out) {
         h.InvokeRepeating("A", 0.125f, 0.125f, [&out, &h] {
           out += 'A';
           h.InvokeRepeating("C", 0.0f, 0.125f, [&out] { out += 'C'; });  // a no-op once it runs
         });
       },
       {0.25f, 0.25f},
       "AA|CACAC"},
      {"a one-shot re-armed from its own handler goes behind the timers started before the re-arm",
       [&](Host& h, std::string& out) {
         struct Again {
           Host* host;
           std::string* out;
           void operator()() const {
             *out += 'A';
             host->Invoke("A", 0.25f, *this);
           }
         };
         h.Invoke("A", 0.25f, Again{&h, &out});
         repeat(h, out, "B", 0.25f, 0.25f);
       },
       {0.25f, 0.25f, 0.25f},
       "AB|BA|BA"},
      {"a repeating timer restarted with a new period from its own handler",
       [&](Host& h, std::string& out) {
         h.InvokeRepeating("A", 0.125f, 0.125f, [&out, &h] {
           out += 'A';
           if (out == "AA") {
             h.CancelInvoke("A");
             h.InvokeRepeating("A", 0.25f, 0.25f, [&out] { out += 'a'; });
           }
         });
         repeat(h, out, "B", 0.25f, 0.25f);
       },
       {0.25f, 0.25f, 0.25f},
       "AAB|Ba|Ba"},
  };
  for (const Case& c : cases) {
    Runtime runtime;
    Host& h = *runtime.CreateObjectWith<Host>("Host");
    std::string out;
    std::string all;
    c.arm(h, out);
    for (float delta : c.frames) {
      const std::size_t before = out.size();
      runtime.Step(delta);
      if (!all.empty()) all += '|';
      all += out.substr(before);
    }
    EXPECT_EQ(all, c.want) << c.what;
  }
}

// The headless runner's long frame: forty timers at 0.02 s in different phases beside a few of other periods
// (each due up to seventeen times a frame), against a model that lists every due time and sorts it. Timers
// started later with a first delay of several periods fall due out of turn with the others of their period
// in their first frame.
TEST_F(TimerFixture, ManyFastTimersInLongFramesFireInTheSortedOrder) {
  struct Plan {
    float period;
    double due;
  };
  std::vector<Plan> plans;
  std::vector<int> fired;
  const auto start = [&](float delay, float period) {
    const int id = static_cast<int>(plans.size());
    host->InvokeRepeating("T" + std::to_string(id), delay, period, [&fired, id] { fired.push_back(id); });
    plans.push_back({period, rt.Time() + static_cast<double>(delay)});
  };
  for (int k = 0; k < 40; ++k) start(0.001f * static_cast<float>(k % 20), 0.02f);
  for (float period : {0.05f, 0.1f, 0.1f, 0.25f, 1.0f, 0.03f}) start(period, period);
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 10 || frame == 30) {
      for (float delay : {0.05f, 0.13f, 0.25f}) start(delay, 0.02f);
      start(0.2f, 0.05f);
    }
    fired.clear();
    rt.Step(frame % 7 == 3 ? 0.07f : 1.0f / 3.0f);
    std::vector<std::pair<double, int>> expected;
    for (std::size_t k = 0; k < plans.size(); ++k) {
      for (; plans[k].due <= rt.Time(); plans[k].due += static_cast<double>(plans[k].period))
        expected.emplace_back(plans[k].due, static_cast<int>(k));
    }
    std::sort(expected.begin(), expected.end());
    std::vector<int> want;
    for (const auto& e : expected) want.push_back(e.second);
    ASSERT_EQ(fired, want) << "frame " << frame;
  }
}

// Fast timers whose due times slide past each other from frame to frame (periods a little apart) still fire
// in exact (time, start order) beside slow ones and a one-shot: the order of each frame against a model that
// lists every due time and sorts it.
TEST_F(TimerFixture, FastTimersThatDriftApartKeepTheExactTimeOrder) {
  struct Plan {
    char name;
    float delay, period;
    bool repeating;
  } const plans[] = {{'A', 0.011f, 0.02f, true}, {'B', 0.013f, 0.0201f, true}, {'C', 0.05f, 0.05f, true},
                     {'D', 0.3f, 0.0f, false},   {'E', 1.0f, 1.0f, true},      {'F', 0.02f, 0.02f, true}};
  std::string fired;
  std::vector<double> due;
  for (const Plan& plan : plans) {
    const char name = plan.name;
    if (plan.repeating)
      host->InvokeRepeating(std::string(1, name), plan.delay, plan.period, [&fired, name] { fired += name; });
    else
      host->Invoke(std::string(1, name), plan.delay, [&fired, name] { fired += name; });
    due.push_back(rt.Time() + static_cast<double>(plan.delay));
  }
  bool oneShotDone = false;
  int flips = 0;
  std::string lastAB;
  for (int frame = 0; frame < 400; ++frame) {
    fired.clear();
    rt.Step(0.1f);
    const double now = rt.Time();
    std::vector<std::pair<double, std::size_t>> expected;
    for (std::size_t k = 0; k < std::size(plans); ++k) {
      if (!plans[k].repeating) {
        if (!oneShotDone && due[k] <= now) expected.emplace_back(due[k], k), oneShotDone = true;
        continue;
      }
      for (; due[k] <= now; due[k] += static_cast<double>(plans[k].period)) expected.emplace_back(due[k], k);
    }
    std::sort(expected.begin(), expected.end());
    std::string want;
    for (const auto& e : expected) want += plans[e.second].name;
    ASSERT_EQ(fired, want) << "frame " << frame;
    std::string ab;
    for (char c : fired)
      if (c == 'A' || c == 'B') ab += c;
    if (!lastAB.empty() && ab.size() == lastAB.size() && ab != lastAB) ++flips;
    lastAB = ab;
  }
  EXPECT_GT(flips, 5);  // the interleaving did change under an unchanged set of fast timers
}

// A seeded mix of timers against a model of the phase rule that lists every due time of every timer armed
// before the phase and sorts it by (time, start order). The handlers start, cancel and restart timers (also
// their own name) by a decision both sides draw from the call's place in the run, so both sides act alike as
// long as they fire alike. The mix has what the turns cannot order: periods that are multiples of each other,
// delays whose sums round onto another timer's due times, timers started out of turn, one-shots, batched
// timers (batching now on, now off), a period of 0, tiny periods (hundreds of due times in one frame), frames
// from 0 to past the cap, and an owner disabled and enabled again.
class RandomTimers {
 public:
  explicit RandomTimers(std::uint64_t seed) : seed_(seed) {
    for (int h = 0; h < kHosts; ++h) hosts_.push_back(rt_.CreateObjectWith<Host>("Host" + std::to_string(h)));
  }

  // One frame: a few changes from outside the phase, the step, and the model's phase at the same time.
  void Frame(int frame) {
    Rng r(Key(0xF7A3E, static_cast<std::uint64_t>(frame)));
    const int changes = static_cast<int>(r.Below(4));
    for (int i = 0; i < changes; ++i) {
      const Op op = Decide(r.Next(), true);
      Apply(op, -1, true);
      Apply(op, -1, false);
    }
    if (r.Below(16) == 0) {
      batching_ = !batching_;
      rt_.timers().SetBatching(batching_);
    }
    if (r.Below(10) == 0) hosts_[r.Below(kHosts)]->SetEnabled(r.Below(2) == 0);  // timers run regardless
    constexpr float kFrames[] = {1.0f / 30.0f, 0.2f, 1.0f / 3.0f, 5.0f, 0.0f, 0.07f, 0.001f, 0.02f};
    real_.clear();
    model_.clear();
    rt_.Step(kFrames[r.Below(std::size(kFrames))]);
    ModelPhase(rt_.Time());
  }
  const std::vector<std::pair<int, std::int64_t>>& Real() const { return real_; }
  const std::vector<std::pair<int, std::int64_t>>& Model() const { return model_; }
  std::size_t Armed() const { return armed_.size(); }

 private:
  static constexpr int kHosts = 2;
  static constexpr int kNames = 12;
  struct Rng {
    std::uint64_t s;
    explicit Rng(std::uint64_t seed) : s(seed) {}
    std::uint64_t Next() {
      std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
  };
  enum class Kind { kNothing, kStart, kCancel, kCancelAll, kRestartSelf };
  struct Op {
    Kind kind = Kind::kNothing;
    int host = 0;
    int name = 0;
    int type = 0;  // 0 one-shot, 1 repeating, 2 batched
    float delay = 0.0f;
    float period = 0.0f;
  };
  struct Timer {
    int host;
    int name;
    double due;
    double period;
    bool repeating;
    bool batched;
    int id;
    bool dead = false;
    std::int64_t ticks = 1;
  };

  std::uint64_t Key(std::uint64_t salt, std::uint64_t n) const { return seed_ * 0x100000001B3ull ^ (salt << 40) ^ n; }

  static Op Decide(std::uint64_t key, bool outside) {
    Rng r(key);
    Op op;
    const std::size_t roll = r.Below(100);
    if (outside) {
      op.kind = roll < 85 ? Kind::kStart : roll < 98 ? Kind::kCancel : Kind::kCancelAll;
    } else {
      const std::size_t fine = roll * 10 + r.Below(10);  // per thousand: a tiny period's hundreds of calls act rarely
      op.kind = fine < 960   ? Kind::kNothing
                : fine < 975 ? Kind::kStart
                : fine < 988 ? Kind::kCancel
                : fine < 990 ? Kind::kCancelAll
                             : Kind::kRestartSelf;
    }
    constexpr float kPeriods[] = {0.02f,       0.02f, 0.02f, 0.04f,  0.01f, 0.06f, 0.1f,    0.05f, 0.03f,
                                  1.0f / 3.0f, 0.2f,  0.25f, 0.125f, 1.0f,  0.0f,  0.0005f, 0.3f,  0.15f};
    constexpr float kDelays[] = {0.0f, 0.02f, 0.04f, 0.06f, 0.013f, 0.1f, 0.3f, 0.01f, -1.0f, 0.5f, 0.12f, 0.0f};
    op.host = static_cast<int>(r.Below(kHosts));
    op.name = static_cast<int>(r.Below(kNames));
    const std::size_t type = r.Below(10);
    op.type = type < 2 ? 0 : type < 8 ? 1 : 2;
    op.period = kPeriods[r.Below(std::size(kPeriods))];
    // Delays of whole periods make due times that meet other timers' sums up to rounding.
    op.delay = r.Below(3) == 0 ? op.period * static_cast<float>(r.Below(4)) : kDelays[r.Below(std::size(kDelays))];
    if (op.period < 0.001f && r.Below(2) != 0) op.period = 0.02f;  // keep the tiny ones few
    return op;
  }

  void Apply(const Op& op, int self, bool real) {
    auto& who = real ? realWho_ : modelWho_;
    switch (op.kind) {
      case Kind::kNothing: return;
      case Kind::kStart: return real ? StartReal(op.host, op.name, op) : StartModel(op.host, op.name, op);
      case Kind::kCancel:
        return real ? hosts_[op.host]->CancelInvoke(Name(op.name)) : CancelModel(op.host, op.name, false);
      case Kind::kCancelAll: return real ? hosts_[op.host]->CancelInvoke() : CancelModel(op.host, -1, true);
      case Kind::kRestartSelf: {
        const auto [host, name] = who[static_cast<std::size_t>(self)];
        if (real) {
          hosts_[host]->CancelInvoke(Name(name));
          StartReal(host, name, op);
        } else {
          CancelModel(host, name, false);
          StartModel(host, name, op);
        }
        return;
      }
    }
  }

  static std::string Name(int name) { return "T" + std::to_string(name); }

  void StartReal(int host, int name, const Op& op) {
    const int id = static_cast<int>(realWho_.size());
    realWho_.emplace_back(host, name);
    Host& h = *hosts_[host];
    if (op.type == 0) {
      h.Invoke(Name(name), op.delay, [this, id] { Called(id, 1); });
    } else if (op.type == 1) {
      h.InvokeRepeating(Name(name), op.delay, op.period, [this, id] { Called(id, 1); });
    } else {
      h.InvokeRepeatingBatched(Name(name), op.delay, op.period, [this, id](std::int64_t ticks) { Called(id, ticks); });
    }
  }
  void Called(int id, std::int64_t ticks) {
    real_.emplace_back(id, ticks);
    Apply(Decide(Key(0xCA11, realCalls_++), false), id, true);
  }

  Timer* LiveModel(int host, int name) {
    for (auto* list : {&armed_, &later_}) {
      for (Timer& t : *list) {
        if (!t.dead && t.host == host && t.name == name) return &t;
      }
    }
    return nullptr;
  }
  void StartModel(int host, int name, const Op& op) {
    const int id = static_cast<int>(modelWho_.size());
    modelWho_.emplace_back(host, name);
    if (LiveModel(host, name) != nullptr) return;
    const double delay = std::isnan(op.delay) || op.delay < 0.0f ? 0.0 : static_cast<double>(op.delay);
    const double period = op.type == 0 || !(op.period > 0.0f) ? 0.0 : static_cast<double>(op.period);
    (inPhase_ ? later_ : armed_)
        .push_back(Timer{host, name, rt_.Time() + delay, period, op.type != 0, op.type == 2, id});
  }
  void CancelModel(int host, int name, bool all) {
    for (auto* list : {&armed_, &later_}) {
      for (Timer& t : *list) {
        if (t.host == host && (all || t.name == name)) t.dead = true;
      }
    }
  }

  void ModelPhase(double now) {
    std::erase_if(armed_, [](const Timer& t) { return t.dead; });
    std::vector<std::pair<double, std::size_t>> due;
    for (std::size_t k = 0; k < armed_.size(); ++k) {
      Timer& t = armed_[k];
      if (!(t.due <= now)) continue;
      if (!t.repeating) {
        due.emplace_back(t.due, k);
      } else if (!(t.period > 0.0)) {
        due.emplace_back(t.due, k);
        t.due = now;
      } else if (t.batched && batching_) {
        due.emplace_back(t.due, k);
        for (t.ticks = 0; t.due <= now; ++t.ticks) t.due += t.period;
      } else {
        t.ticks = 1;
        for (; t.due <= now; t.due += t.period) due.emplace_back(t.due, k);
      }
    }
    std::sort(due.begin(), due.end());
    inPhase_ = true;
    for (const auto& [time, k] : due) {
      Timer& t = armed_[k];  // starts go to later_ while the phase runs: the places stay
      if (t.dead) continue;
      if (!t.repeating) t.dead = true;
      model_.emplace_back(t.id, t.ticks);
      Apply(Decide(Key(0xCA11, modelCalls_++), false), t.id, false);
    }
    inPhase_ = false;
    armed_.insert(armed_.end(), later_.begin(), later_.end());
    later_.clear();
  }

  std::uint64_t seed_;
  Runtime rt_;
  std::vector<Host*> hosts_;
  bool batching_ = true;
  std::vector<std::pair<int, std::int64_t>> real_;
  std::vector<std::pair<int, std::int64_t>> model_;
  std::vector<std::pair<int, int>> realWho_;  // by timer id: host and name
  std::vector<std::pair<int, int>> modelWho_;
  std::uint64_t realCalls_ = 0;
  std::uint64_t modelCalls_ = 0;
  std::vector<Timer> armed_;  // the model's timers in start order
  std::vector<Timer> later_;  // started during the model's phase
  bool inPhase_ = false;
};

TEST(TimerModel, RandomTimersFireAsAPlainSortOfEveryDueTime) {
  std::size_t calls = 0;
  std::size_t mostInAFrame = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    RandomTimers run(seed);
    for (int frame = 0; frame < 300; ++frame) {
      run.Frame(frame);
      ASSERT_EQ(run.Real(), run.Model()) << "seed " << seed << ", frame " << frame;
      calls += run.Real().size();
      mostInAFrame = std::max(mostInAFrame, run.Real().size());
    }
  }
  // The mix did reach long frames with many timers (what the turns and their fallback are for).
  EXPECT_GT(mostInAFrame, 300u);
  EXPECT_GT(calls, 100000u);
}

}  // namespace
}  // namespace vork::platform
