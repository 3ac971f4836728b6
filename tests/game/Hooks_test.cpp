// Every hook of a started game scene is set: an unset one is a control or a pass that silently does nothing. The
// few that stay empty are listed with their reasons.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hook.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "online/AuthIAPStorage.h"
#include "platform/Runtime.h"
#include "save/PreLoaderControls.h"
#include "ui/Canvas.h"
#include "ui/Label.h"

namespace vork {
namespace {

// The game scene as the desktop starts it: the server client installed (with no address: it never
// connects), the scene on the headless screen, its start frame and a second run.
struct StartedGame {
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  std::unique_ptr<platform::Runtime> runtime = std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(5));
  online::AuthIAPStorage* server = nullptr;
  GameSceneManagers m;

  StartedGame() {
    platform::Runtime::SetCurrent(runtime.get());
    auto* driver = runtime->CreateObjectWith<screen::GameScreenDriver>("GameScreen", screen);
    runtime->DontDestroyOnLoad(driver->gameObject());
    server = &online::AuthIAPStorage::Install(*runtime, online::ServerSettings{});
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
    for (int k = 0; k < 30; ++k) runtime->Step(1.0f / 30);
  }
  ~StartedGame() { runtime.reset(); }
};

// An object that holds hooks: its name and its bytes.
struct Holder {
  std::string name;
  const void* at;
  std::size_t size;
};

std::vector<Holder> Holders(const StartedGame& g) {
  std::vector<Holder> all = {
#define VORK_MANAGER(Class, Folder) {#Class, g.m.Get<Class>(), sizeof(Class)},
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  };
  all.push_back({"AuthIAPStorage", g.server, sizeof(online::AuthIAPStorage)});
  return all;
}

// The hooks a started game scene leaves empty on purpose.
struct Empty {
  const HookBase* hook;
  const char* reason;
};

std::vector<Empty> EmptyOnPurpose(const StartedGame& g) {
  return {
      {&g.server->Calls.LegacyImport, "the legacy import: this build has no legacy backend to fetch old saves from"},
  };
}

TEST(Hooks, EveryHookOfAStartedGameSceneIsSetOrSaysWhyNot) {
  StartedGame g;
  const std::vector<Holder> holders = Holders(g);
  const std::vector<Empty> empty = EmptyOnPurpose(g);
  for (const Empty& e : empty) EXPECT_FALSE(e.hook->IsSet()) << e.reason << ": set now, so no longer empty";
  int seen = 0;
  HookBase::ForEach([&](const HookBase& hook) {
    const auto* at = reinterpret_cast<const std::byte*>(&hook);
    const Holder* holder = nullptr;
    for (const Holder& h : holders) {
      const auto* from = static_cast<const std::byte*>(h.at);
      if (from != nullptr && at >= from && at < from + h.size) holder = &h;
    }
    if (holder == nullptr) return;  // not the scene's: a hook of something else alive
    ++seen;
    if (hook.IsSet()) return;
    for (const Empty& e : empty)
      if (e.hook == &hook) return;
    ADD_FAILURE() << holder->name << ": the hook at byte " << (at - static_cast<const std::byte*>(holder->at))
                  << " is not set (set it where its feature starts, or list it here with its reason)";
  });
  EXPECT_GT(seen, 100);  // the walk found the managers' hooks
}

// A hook handed an empty callable stays unset (and calls give the neutral value): the started scene's check
// reads "set" as "something answers". An unset hook handed over as the callable is empty too.
TEST(Hooks, AnEmptyCallableLeavesAHookUnset) {
  Hook<int(int)> unsetInt(-1);
  Hook<void()> unsetVoid;
  const std::vector<std::pair<const char*, std::function<void(Hook<int(int)>&)>>> empties = {
      {"nullptr", [](Hook<int(int)>& h) { h = nullptr; }},
      {"a null function pointer", [](Hook<int(int)>& h) { h = static_cast<int (*)(int)>(nullptr); }},
      {"an empty std::function", [](Hook<int(int)>& h) { h = std::function<int(int)>(); }},
      {"an empty std::function of another shape", [](Hook<int(int)>& h) { h = std::function<long(long)>(); }},
      {"an unset hook of the same kind", [&](Hook<int(int)>& h) { h = unsetInt; }},
      {"an unset hook of another kind", [&](Hook<int(int)>& h) { h = Hook<long(long)>(); }},
  };
  for (const auto& [what, assign] : empties) {
    SCOPED_TRACE(what);
    Hook<int(int)> fresh(-1);
    assign(fresh);
    EXPECT_FALSE(fresh.IsSet());
    EXPECT_EQ(fresh(3), -1);
    Hook<int(int)> wasSet(-1);
    wasSet = [](int x) { return x * 2; };
    ASSERT_TRUE(wasSet.IsSet());
    assign(wasSet);
    EXPECT_FALSE(wasSet.IsSet()) << "an empty one replaces the call";
    EXPECT_EQ(wasSet(3), -1);
  }
  Hook<void()> v;
  v = unsetVoid;
  EXPECT_FALSE(v.IsSet());

  // A set hook handed over sets the other, and its call answers.
  Hook<int(int)> source(-1);
  source = [](int x) { return x + 1; };
  Hook<int(int)> copy(-1);
  copy = source;
  EXPECT_TRUE(copy.IsSet());
  EXPECT_EQ(copy(3), 4);
}

// The masked account string follows every change wherever it shows: the pre-loader's string for linking another
// device, then the game scene's account field.
TEST(Hooks, TheAccountStringFollowsEveryChangeWhereverItShows) {
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  platform::Runtime runtime(platform::MakeHeadlessServices(5));
  platform::Runtime::SetCurrent(&runtime);
  auto* driver = runtime.CreateObjectWith<screen::GameScreenDriver>("GameScreen", screen);
  runtime.DontDestroyOnLoad(driver->gameObject());
  online::AuthIAPStorage& server = online::AuthIAPStorage::Install(runtime, online::ServerSettings{});
  server.SetCredentials("steam|0123456789abcdef");
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
  runtime.Step(0.0f);
  const auto& controls = *runtime.FindFirst<PreLoaderControls>();
  EXPECT_EQ(controls.Display.ExportCredentials, "steam|...cdef");
  server.SetCredentials("android|code-9876");
  EXPECT_EQ(controls.Display.ExportCredentials, "android|...9876") << "at once, not at the next frame";

  runtime.LoadScene(GameScene::kGameSceneName);
  for (int k = 0; k < 3; ++k) runtime.Step(1.0f / 30);
  const auto* field = canvas.FindAs<ui::Label>("ChatCredentials");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Text(), "android|...9876");
  server.SetCredentials("steam|fedcba9876543210");
  EXPECT_EQ(field->Text(), "steam|...3210");
  platform::Runtime::SetCurrent(nullptr);
}

}  // namespace
}  // namespace vork
