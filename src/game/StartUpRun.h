// StartUpRun: the start-up as a player meets it, for front-ends that have no player at the screen (the
// headless runner, tests): the pre-loader reads and shows the local save, the preselected save is chosen (a
// new game when there is none), the scene changes and the game scene loads the save one second later.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vork::platform {
class Runtime;
}

namespace vork {

class SaveManager;

struct StartUpShown {
  bool hadSave = false;  // a save was preselected and loaded
  bool loaded = false;   // the game scene copied it in
  std::string offline;   // the local save's summary as the pre-loader showed it (tags removed)
  std::string online;    // the online one's
  std::string current;   // which one was preselected ("<= Online", "Offline =>", "No saves found")
  std::string message;   // the pre-loader's message to the player, if any (tags removed)
  double seconds = 0;    // game time the start-up took
};

// Registers the scenes, loads the pre-loader and steps `runtime` by `delta` until the game scene's start-up
// has ended (at most `maxSeconds` of game time). `onFrame` runs after every frame (the caller's clock). With
// a game server, the choice waits for the online save too, at most `onlineWaitSeconds` of real time.
StartUpShown RunStartUp(platform::Runtime& runtime, float delta, const std::function<void()>& onFrame,
                        double maxSeconds = 60, double onlineWaitSeconds = 20);

// The game scene's save manager (nullptr before the game scene runs).
SaveManager* GameSceneSaves(platform::Runtime& runtime);

// A label's rich text as plain text: the <...> tags removed, what a <noparse> holds kept as written.
std::string PlainText(std::string_view rich);

}  // namespace vork
