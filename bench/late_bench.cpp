// The late-game save (bench/fixtures/late.txt, the playthrough's months past mid) against the game's goals:
// one 1/30 s frame with the screen on every tab (the heaviest is the goal's, at most 50 us) and headless;
// the save split into snapshot, record stream and codec (gzip, MD5, Base64; at most 5 ms together, the string
// at most 40 KB), the load split the same way (at most 10 ms); the 30-day offline pass (at most 100 ms), the
// second of frames right after it, and the whole catch-up after it, part by part, until nothing is owed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/EveryPartOpen.h"
#include "../tests/support/Fixture.h"
#include "SaveRounds.h"
#include "adventure/PetFighting.h"
#include "companions/AlchemyLab.h"
#include "conjuring/OfflineConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "core/screen/Tabs.h"
#include "crafting/Crafting.h"
#include "darkness/DarknessMain.h"
#include "game/GameScene.h"
#include "game/StartUpRun.h"
#include "game/TabPanels.h"
#include "game/registry/GameSceneManagers.h"
#include "offline/TimeSpanComponent.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/GameDataManager.h"
#include "save/LoadRefusal.h"
#include "save/SaveManager.h"
#include "save/format/Base64.h"
#include "save/format/Compression.h"
#include "save/format/LoadedGame.h"
#include "save/format/Md5.h"
#include "save/format/SaveSerializer.h"
#include "shops/DailyReward.h"
#include "synergy/TributeMain.h"
#include "ui/Canvas.h"

namespace {

using vork::GameData;
using vork::test::HeadlessScene;

constexpr float kFrame = 1.0f / 30;
constexpr const char* kLate = "late.txt";

// The late save loaded and played on for ten seconds, so every timer and cache has settled.
std::unique_ptr<HeadlessScene> Settled(bool screen, std::string_view tab) {
  auto s = std::make_unique<HeadlessScene>(vork::test::SceneOptions{.seed = 3, .withScreen = screen});
  if (!vork::test::LoadFixture(*s, kLate)) return nullptr;
  if (!tab.empty()) s->Get<vork::OpenCloseFeature>().ShowTab(std::string(tab));
  s->Frames(300, kFrame);
  return s;
}

void Frames(benchmark::State& state, bool screen, std::string_view tab) {
  std::unique_ptr<HeadlessScene> s = Settled(screen, tab);
  if (s == nullptr) return state.SkipWithError("bench/fixtures/late.txt does not load");
  for (auto _ : state) s->runtime->Step(kFrame);
}

void BM_LateFrame(benchmark::State& state) { Frames(state, false, ""); }
BENCHMARK(BM_LateFrame)->Unit(benchmark::kMicrosecond);

// One benchmark per tab of the screen's table, named after it: the table grows, the list follows.
const bool kTabBenchmarks = [] {
  for (const vork::screen::TabInfo& tab : vork::screen::Tabs()) {
    const std::string_view name = tab.feature;
    benchmark::RegisterBenchmark(("BM_LateFrameWithScreen/" + std::string(name)).c_str(), [name](
                                                                                              benchmark::State& state) {
      Frames(state, true, name);
    })->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// ---- save: snapshot, record stream, codec -----------------------------------------------------------------

struct Loaded {
  HeadlessScene scene;
  bool ok = vork::test::LoadFixture(scene, kLate);
  vork::GameDataManager& gdm = scene.Get<vork::GameDataManager>();
};

void BM_LateSaveSnapshot(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  for (auto _ : state) benchmark::DoNotOptimize(l.gdm.GetDataSnapshot().get());
}
BENCHMARK(BM_LateSaveSnapshot)->Unit(benchmark::kMillisecond);

void BM_LateSaveRecord(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  const std::shared_ptr<GameData> record = l.gdm.GetDataSnapshot();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> stream = vork::NrbfSerialize(*record);
    bytes = stream.size();
    benchmark::DoNotOptimize(stream.data());
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LateSaveRecord)->Unit(benchmark::kMillisecond);

// The record's share of the codec: gzip, its MD5 and Base64 (the metadata's few bytes are left out).
void BM_LateSaveCodec(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  std::size_t fixedHead = 0;  // compressed once, before the first iteration, as the game's first save does
  const std::vector<std::uint8_t> stream = vork::NrbfSerialize(*l.gdm.GetDataSnapshot(), &fixedHead);
  benchmark::DoNotOptimize(vork::GzipCompress(stream, fixedHead).data());
  for (auto _ : state) {
    const std::vector<std::uint8_t> zipped = vork::GzipCompress(stream, fixedHead);
    benchmark::DoNotOptimize(vork::Md5(zipped));
    const std::string text = vork::Base64Encode(zipped);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_LateSaveCodec)->Unit(benchmark::kMillisecond);

// All of it as the game saves: snapshot and the whole save string, whose size is the goal's.
void BM_LateSave(benchmark::State& state) {
  Loaded l;
  if (!l.ok) return state.SkipWithError("bench/fixtures/late.txt does not load");
  vork::BuildSaveStringEachRound(state, [&] { return l.gdm.GetDataSnapshot(); });
}
BENCHMARK(BM_LateSave)->Unit(benchmark::kMillisecond);

// ---- load: codec, record stream, snapshot -----------------------------------------------------------------

// The record part of the string: Base64 and gunzip (the MD5 check is the reader's, in BM_LateLoad).
void BM_LateLoadCodec(benchmark::State& state) {
  const std::string text = vork::test::FixtureText(kLate);
  const std::string record = text.substr(text.find('_') + 1);
  for (auto _ : state) benchmark::DoNotOptimize(vork::GzipDecompress(vork::Base64Decode(record)).data());
}
BENCHMARK(BM_LateLoadCodec)->Unit(benchmark::kMillisecond);

void BM_LateLoadRecord(benchmark::State& state) {
  const std::string text = vork::test::FixtureText(kLate);
  const std::vector<std::uint8_t> stream = vork::GzipDecompress(vork::Base64Decode(text.substr(text.find('_') + 1)));
  for (auto _ : state) benchmark::DoNotOptimize(vork::NrbfDeserialize<GameData>(stream).get());
}
BENCHMARK(BM_LateLoadRecord)->Unit(benchmark::kMillisecond);

void BM_LateLoadSnapshot(benchmark::State& state) {
  vork::LoadedGame slot;
  slot.LoadCombinedSave(vork::test::FixtureText(kLate));
  HeadlessScene s;
  vork::GameDataManager& gdm = s.Get<vork::GameDataManager>();
  gdm.SetManagers(s.m);
  if (!slot.ValidSave()) return state.SkipWithError("bench/fixtures/late.txt does not load");
  for (auto _ : state) {
    // Each copy-in takes a record of its own: the load shares the record's arrays with the managers.
    state.PauseTiming();
    auto record = std::make_shared<GameData>(*slot.mainData);
    state.ResumeTiming();
    if (!gdm.LoadDataFromSnapshot(*record)) return state.SkipWithError("refused");
  }
}
BENCHMARK(BM_LateLoadSnapshot)->Unit(benchmark::kMillisecond);

// All of it as the game loads: the string read and verified, then copied into every manager.
void BM_LateLoad(benchmark::State& state) { vork::LoadSaveStringEachRound(state, vork::test::FixtureText(kLate)); }
BENCHMARK(BM_LateLoad)->Unit(benchmark::kMillisecond);

// ---- the month away ---------------------------------------------------------------------------------------

// The pass over 30 days on the late save, each time on the save freshly loaded.
void BM_LateOfflinePassThirtyDays(benchmark::State& state) {
  std::unique_ptr<HeadlessScene> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.reset();  // the last one's teardown and the new load stay out of the figure
    s = std::make_unique<HeadlessScene>();
    if (!vork::test::LoadFixture(*s, kLate)) return state.SkipWithError("bench/fixtures/late.txt does not load");
    vork::TimeSpanComponent& tsc = s->Get<vork::TimeSpanComponent>();
    state.ResumeTiming();
    tsc.TimeAway(30 * 86400.0);
  }
}
BENCHMARK(BM_LateOfflinePassThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first second of frames after the pass (30 frames with the screen on the spells tab): owed kills,
// conjuring of the banked mana, resets and catch-ups that the pass leaves to the live game.
void BM_LateSecondAfterMonthAway(benchmark::State& state) {
  std::unique_ptr<HeadlessScene> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.reset();
    s = std::make_unique<HeadlessScene>(vork::test::SceneOptions{.seed = 3, .withScreen = true});
    if (!vork::test::LoadFixture(*s, kLate)) return state.SkipWithError("bench/fixtures/late.txt does not load");
    s->Get<vork::OpenCloseFeature>().ShowTab("SpellFeature");
    s->Get<vork::TimeSpanComponent>().TimeAway(30 * 86400.0);
    state.ResumeTiming();
    s->Frames(30, kFrame);
  }
}
BENCHMARK(BM_LateSecondAfterMonthAway)->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- the catch-up after the month away, as a player meets it ------------------------------------------------
//
// The late save opened 30 days after it was written, the way the game starts (the pre-loader, the game scene,
// its offline pass five frames after the load), then frames at 30 fps with the clock moving. The pass leaves
// parts of the time away to the live game, each worked off a batch a frame; the catch-up lasts until none is
// owed but the banks. The crafting's bank (ten ticks a frame, hours at a few microseconds a frame) is counted
// (frames = seconds / 10), not stepped; the lab's warp is given as the seconds it still holds.

constexpr double kMonth = 30 * 86400.0;
constexpr std::int64_t kMostCatchUpFrames = 30 * 3600;  // an hour of game time
constexpr int kSteadyFrames = 900;                      // the 30 s after it give the steady cost
constexpr int kCraftTicksPerFrame = 10;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct MonthAway {
  std::unique_ptr<vork::ui::Canvas> canvas;  // with a screen only
  std::unique_ptr<vork::screen::GameScreen> screen;
  std::unique_ptr<vork::platform::Runtime> runtime;
  vork::platform::FakeClock* clock = nullptr;
  vork::GameSceneManagers m;
  double passFrameCpu = 0;  // seconds of the frame the pass ran in
  bool ok = false;          // the save loaded and its pass ran over the whole month

  // `beforePass` changes the loaded game before its pass runs.
  MonthAway(bool withScreen, std::string_view tab, void (*beforePass)(const vork::GameSceneManagers&) = nullptr) {
    using namespace vork::platform;
    const std::string text = vork::test::FixtureText(kLate);
    vork::LoadedGame slot;
    if (vork::SaveManager::ReadSaveString(slot, text) != vork::LoadRefusal::None) return;
    runtime = std::make_unique<Runtime>(MakeHeadlessServices(3));
    Runtime::SetCurrent(runtime.get());
    clock = &static_cast<FakeClock&>(*runtime->services().clock);
    clock->SetLocalNow(DateTime{slot.mainData->SaveTime.ticks, DateTimeKind::Local}.AddSeconds(kMonth), 0);
    runtime->services().files->WriteText("VORKSave.txt", text);
    if (withScreen) {
      canvas = std::make_unique<vork::ui::Canvas>();
      screen = std::make_unique<vork::screen::GameScreen>(*canvas, vork::TabPanels());
      auto* driver = runtime->CreateObjectWith<vork::screen::GameScreenDriver>("GameScreen", *screen);
      runtime->DontDestroyOnLoad(driver->gameObject());
    }
    // The clock stands still until the pass has run, so the pass sees exactly the month.
    const vork::StartUpShown shown = vork::RunStartUp(*runtime, kFrame, [this] {
      if (PassRan()) clock->Advance(kFrame);
    });
    if (!shown.loaded) return;
    m = vork::GameScene::Find(*runtime);
    if (canvas != nullptr) {
      if (vork::ui::Element* cover = canvas->Find("LoadingScreen")) cover->active = false;
    }
    if (!tab.empty()) m.Get<vork::OpenCloseFeature>()->ShowTab(tab);
    // A change made after the pass would measure something else: the scene is then not ok.
    const bool changedInTime = beforePass == nullptr || !PassRan();
    if (beforePass != nullptr && changedInTime) beforePass(m);
    for (int f = 0; f < 300 && !PassRan(); ++f) {
      const double t0 = ThreadCpuSeconds();
      runtime->Step(kFrame);
      passFrameCpu = ThreadCpuSeconds() - t0;
    }
    if (PassRan()) clock->Advance(kFrame);
    ok = changedInTime && PassRan() && m.Get<vork::TimeSpanComponent>()->LastSeconds == kMonth;
  }
  ~MonthAway() { runtime.reset(); }  // the scene goes before the screen it draws on
  MonthAway(const MonthAway&) = delete;
  MonthAway& operator=(const MonthAway&) = delete;

  bool PassRan() const {
    const auto* pass = runtime->FindFirst<vork::TimeSpanComponent>();
    return pass != nullptr && pass->Passes > 0;
  }
  void Frame() const {
    runtime->Step(kFrame);
    clock->Advance(kFrame);
  }
};

// A part of the time away that the pass leaves to the frames: how much of it is still owed (0: none; a clock
// counts once above what one frame's step leaves in it), in its own unit. A bank is spent beside play for
// hours at little cost a frame: the catch-up's end does not wait for it.
struct CatchUpPart {
  const char* name;
  bool bank;
  double (*owed)(const vork::GameSceneManagers& m);
};

const std::array<CatchUpPart, 7> kCatchUpParts{{
    {"owed_kills", false,  // the automatic boss fights' kills, 500 a fight step (every 0.02 s)
     [](const vork::GameSceneManagers& m) { return std::max(0.0, m.Get<vork::PetFighting>()->OfflineMobKilled); }},
    {"conjuring", false,  // the banked mana spent on spell levels, a step every 0.02 s (1: its loop runs)
     [](const vork::GameSceneManagers& m) {
       const vork::OfflineConjuring& c = *m.Get<vork::OfflineConjuring>();
       return c.SomethingDone != 2 || c.ManaOffline > vork::BigValue(0) ? 1.0 : 0.0;
     }},
    {"daily_resets", false,  // the missed resets, one every 0.05 s (seconds below the reset)
     [](const vork::GameSceneManagers& m) {
       return static_cast<double>(std::max(0, -m.Get<vork::DailyReward>()->DailyTimer));
     }},
    {"synergy_v2", false,  // the refining and mech clocks, 6,000 s a frame, then 100 s and 20 s steps (seconds)
     [](const vork::GameSceneManagers& m) {
       const vork::TributeMain& t = *m.Get<vork::TributeMain>();
       return t.TributeTime >= 1.5 || t.TributeTime2 >= 0.2 ? std::max(t.TributeTime, t.TributeTime2) : 0.0;
     }},
    {"darkness", false,  // the three clocks, 900 or 90 s steps (seconds)
     [](const vork::GameSceneManagers& m) {
       const vork::DarknessMain& d = *m.Get<vork::DarknessMain>();
       return d.CloningLabTick >= 1.5f || d.AntiGravityTick >= 0.2f || d.BlackHoleTick >= 0.2f
                  ? static_cast<double>(std::max({d.CloningLabTick, d.AntiGravityTick, d.BlackHoleTick}))
                  : 0.0;
     }},
    {"alchemy_warp", true,  // the lab's banked seconds, spent by its ticks while it mixes
     [](const vork::GameSceneManagers& m) { return std::max(0.0, m.Get<vork::AlchemyLab>()->TimeWarp); }},
    {"crafting", true,  // the crafting's seconds away, ten ticks a frame: counted, not stepped
     [](const vork::GameSceneManagers& m) { return std::max(0.0, m.Get<vork::Crafting>()->OfflineCraft); }},
}};
constexpr std::size_t kCrafting = kCatchUpParts.size() - 1;

struct CatchUp {
  std::array<double, kCatchUpParts.size()> owedAtStart{}, owedAtEnd{};  // each in its unit
  std::array<std::int64_t, kCatchUpParts.size()> owedFrames{};          // frames each part was owed before
  std::int64_t frames = 0;                                              // frames until nothing but the banks was owed
  bool ended = false;                                                   // within kMostCatchUpFrames
  double cpu = 0, worstCpu = 0;                                         // seconds of the catch-up, its worst frame
  std::int64_t worstAt = -1;
  std::map<std::uint32_t, std::pair<std::int64_t, double>> phases;  // parts owed (a bit each): frames, seconds
  double steadyCpu = 0;                                             // the median frame of the kSteadyFrames after it
};

// The catch-up's frames. Its own function, so that `callgrind --toggle-collect='*RunCatchUp*'` counts its
// instructions and nothing else (kept out of line for it).
[[gnu::noinline]] CatchUp RunCatchUp(const MonthAway& g) {
  CatchUp c;
  for (std::size_t p = 0; p < kCatchUpParts.size(); ++p) c.owedAtStart[p] = kCatchUpParts[p].owed(g.m);
  for (; c.frames < kMostCatchUpFrames; ++c.frames) {
    std::uint32_t owed = 0;
    for (std::size_t p = 0; p < kCatchUpParts.size(); ++p) {
      if (!(kCatchUpParts[p].owed(g.m) > 0)) continue;
      c.owedFrames[p] = c.frames + 1;
      if (!kCatchUpParts[p].bank) owed |= 1u << p;
    }
    if (owed == 0) {
      c.ended = true;
      break;
    }
    const double t0 = ThreadCpuSeconds();
    g.Frame();
    const double took = ThreadCpuSeconds() - t0;
    c.cpu += took;
    auto& phase = c.phases[owed];
    ++phase.first;
    phase.second += took;
    if (took > c.worstCpu) {
      c.worstCpu = took;
      c.worstAt = c.frames;
    }
  }
  for (std::size_t p = 0; p < kCatchUpParts.size(); ++p) c.owedAtEnd[p] = kCatchUpParts[p].owed(g.m);
  // The crafting's rest at ten ticks a frame, a fractional rest taking one more.
  c.owedFrames[kCrafting] += static_cast<std::int64_t>(std::ceil(c.owedAtEnd[kCrafting] / kCraftTicksPerFrame));
  return c;
}

// The median frame of the kSteadyFrames after the catch-up, in seconds.
double SteadyFrameCpu(const MonthAway& g) {
  std::vector<double> steady(kSteadyFrames);
  for (double& took : steady) {
    const double t0 = ThreadCpuSeconds();
    g.Frame();
    took = ThreadCpuSeconds() - t0;
  }
  std::nth_element(steady.begin(), steady.begin() + kSteadyFrames / 2, steady.end());
  return steady[kSteadyFrames / 2];
}

// The frames from the pass until nothing but the banks is owed, timed (CPU). Counters of the last run:
// the frames and game seconds it lasts, its CPU in all and its worst frame (and where), a steady frame after
// it, the pass's own frame, and for each part what the pass left and the frames it lasts.
void CatchUpAfterMonthAway(benchmark::State& state, bool withScreen,
                           void (*beforePass)(const vork::GameSceneManagers&) = nullptr) {
  CatchUp c;
  double passCpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<MonthAway>(withScreen, withScreen ? "SpellFeature" : "", beforePass);
    if (!g->ok) return state.SkipWithError("bench/fixtures/late.txt does not load with 30 days away");
    passCpu = g->passFrameCpu;
    state.ResumeTiming();
    c = RunCatchUp(*g);
    state.PauseTiming();
    c.steadyCpu = SteadyFrameCpu(*g);
    g.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(c.frames);
  state.counters["game_s"] = static_cast<double>(c.frames) * static_cast<double>(kFrame);
  state.counters["ended"] = c.ended ? 1 : 0;
  state.counters["catchup_ms"] = c.cpu * 1e3;
  state.counters["worst_frame_us"] = c.worstCpu * 1e6;
  state.counters["worst_frame_at"] = static_cast<double>(c.worstAt);
  state.counters["steady_frame_us"] = c.steadyCpu * 1e6;
  state.counters["pass_frame_us"] = passCpu * 1e6;
  for (std::size_t p = 0; p < kCatchUpParts.size(); ++p) {
    const std::string name = kCatchUpParts[p].name;
    state.counters[name + "_left"] = c.owedAtStart[p];
    state.counters[name + "_frames"] = static_cast<double>(c.owedFrames[p]);
    if (kCatchUpParts[p].bank) state.counters[name + "_left_after"] = c.owedAtEnd[p];
  }
  for (const auto& [owed, phase] : c.phases) {
    std::string name = "phase:";
    for (std::size_t p = 0; p < kCatchUpParts.size(); ++p)
      if ((owed >> p) & 1u) name += std::string(name.size() > 6 ? "+" : "") + kCatchUpParts[p].name;
    state.counters[name + "_frames"] = static_cast<double>(phase.first);
    state.counters[name + "_ms"] = phase.second * 1e3;
  }
}
void BM_LateCatchUpAfterMonthAway(benchmark::State& state) { CatchUpAfterMonthAway(state, false); }
BENCHMARK(BM_LateCatchUpAfterMonthAway)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_LateCatchUpAfterMonthAwayWithScreen(benchmark::State& state) { CatchUpAfterMonthAway(state, true); }
BENCHMARK(BM_LateCatchUpAfterMonthAwayWithScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The late save with every feature open before the pass (the minion stage 760 for the darkness and the lab's
// warp, challenge 14 twice for the synergy's second page) and a claimed daily reward for the missed resets: what
// the catch-up costs a game further on, which the fixtures do not reach yet.
void OpenEveryCatchUp(const vork::GameSceneManagers& m) {
  vork::test::OpenEveryPart(m);
  m.Get<vork::DailyReward>()->DailyTotalClaim = std::max(m.Get<vork::DailyReward>()->DailyTotalClaim, 1);
}
void BM_LateCatchUpAfterMonthAwayEveryPartOpen(benchmark::State& state) {
  CatchUpAfterMonthAway(state, false, OpenEveryCatchUp);
}
BENCHMARK(BM_LateCatchUpAfterMonthAwayEveryPartOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
