#include "game/StartUpRun.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/GameScene.h"
#include "game/registry/SceneNames.h"
#include "online/ServerLink.h"
#include "platform/Runtime.h"
#include "save/PreLoaderControls.h"
#include "save/SaveHandOver.h"
#include "save/SaveManager.h"

namespace vork {

std::string PlainText(std::string_view rich) {
  // Outside text reaches a label escaped as "<noparse><</noparse>": shown, that is "<" itself.
  static constexpr std::string_view kOpen = "<noparse>", kClose = "</noparse>";
  std::string out;
  bool inTag = false;
  for (std::size_t i = 0; i < rich.size(); ++i) {
    if (!inTag && rich.substr(i, kOpen.size()) == kOpen) {
      const std::size_t from = i + kOpen.size(), end = std::min(rich.find(kClose, from), rich.size());
      out.append(rich.substr(from, end - from));
      i = end == rich.size() ? end : end + kClose.size() - 1;
      continue;
    }
    const char c = rich[i];
    if (c == '<') inTag = true;
    if (!inTag) out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

SaveManager* GameSceneSaves(platform::Runtime& runtime) {
  for (SaveManager* saves : runtime.FindAll<SaveManager>())
    if (!saves->InPreLoader()) return saves;
  return nullptr;
}

StartUpShown RunStartUp(platform::Runtime& runtime, float delta, const std::function<void()>& onFrame,
                        double maxSeconds, double onlineWaitSeconds) {
  StartUpShown shown;
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
  const double start = runtime.Time();
  const auto step = [&] {
    runtime.Step(delta);
    if (onFrame) onFrame();
    return runtime.Time() - start < maxSeconds;
  };
  // The pre-loader shows the local save a second after it opens.
  PreLoaderControls* controls = runtime.FindFirst<PreLoaderControls>();
  while (controls != nullptr && !controls->SavesShown() && step()) {
  }
  if (controls == nullptr || !controls->SavesShown()) return shown;
  // With a game server the pre-loader goes on to its online save: frames then keep the network's pace, so
  // the sign-in wait and the answers take the real time they take (at most onlineWaitSeconds).
  if (online::ServerLink::Of(runtime).Client().Configured()) {
    SaveManager* preLoader = nullptr;
    for (SaveManager* saves : runtime.FindAll<SaveManager>())
      if (saves->InPreLoader()) preLoader = saves;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(onlineWaitSeconds);
    while (preLoader != nullptr && preLoader->StartUpCyclesEnded() < 2 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::duration<double>(delta));
      if (!step()) break;
    }
  }
  shown.offline = PlainText(controls->Display.OfflineStats);
  shown.online = PlainText(controls->Display.OnlineStats);
  shown.current = controls->Display.CurrentSave;
  shown.message = controls->Display.messageGO ? PlainText(controls->Display.messageText) : std::string();
  shown.hadSave = SaveHandOver::Of(runtime).SaveToLoad != nullptr;
  if (shown.hadSave)
    controls->LoadLatest();
  else
    controls->NewGame();
  // The scene change, then the game scene's load one second into it.
  SaveManager* saves = nullptr;
  while ((saves = GameSceneSaves(runtime)) == nullptr || !saves->StartUpDone()) {
    if (!step()) break;
  }
  shown.loaded = saves != nullptr && saves->StartUpDone() && shown.hadSave && !saves->LocalSavesBlocked();
  shown.seconds = runtime.Time() - start;
  return shown;
}

}  // namespace vork
