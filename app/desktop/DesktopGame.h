// DesktopGame: the SDL2 window of VORK. It feeds SDL input to the interface model and the engine,
// paces the engine at 30 frames per second on the clock and draws the model with Dear ImGui.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SdlPlatform.h"
#include "WindowSizes.h"
#include "ui/Canvas.h"

struct ImFontAtlas;

namespace vork::platform {
class Runtime;
}
namespace vork::screen {
class GameScreen;
}
namespace vork {
class CanvasFileDialogs;
}

namespace vork::desktop {

class ImGuiSdlRenderer;
class RetainedFrame;
class UiPainter;
struct FontSet;

struct DesktopOptions {
  // The smallest window the screens are laid out for; a smaller --size is raised to it.
  static constexpr int kMinWidth = kMinWindowWidth, kMinHeight = kMinWindowHeight;
  int width = 1400;
  int height = 720;
  std::string screenshotPath;       // when set: save the screen after `frames` frames and quit
  int frames = 0;                   // 0: run until closed
  std::string tab;                  // tab to show (a feature panel name, e.g. "SpellFeature")
  std::vector<std::string> clicks;  // elements clicked by name at start (screenshots of overlays)
  // A step of `clicks` that types its text and Enter as key events instead (--type TEXT), into the field
  // that has the keyboard.
  static constexpr std::string_view kTypeStep = "\x1ftype:";
  bool stayInPreLoader = false;  // the clicks act on the pre-loader: the run does not go through it at once
  std::string hover;             // element the pointer rests on afterwards (its tooltip shows)
  std::string load;              // a save file loaded before the clicks (screenshots of a later game)
  std::string guide;             // a folder: a scripted player follows the guide, a PNG of each step's box
  std::string shots;             // a folder: F12 saves the window as shot-N.png there
  std::string server;            // the game server (ws://host:port or wss://host:port); none: offline
  std::string serverCa;          // a PEM file of the CAs trusted for wss (else the system's)
  bool timing = false;           // on stderr: when the first frame was drawn, resident memory at the end
  int drawEvery = 1;             // unpaced (--screenshot) runs draw one frame in this many, and the last
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();  // main's start
};

class DesktopGame {
 public:
  explicit DesktopGame(DesktopOptions options);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  int Run();  // process exit code

  static constexpr int kFramesPerSecond = 30;  // the hub's target frame rate

 private:
  bool Init();
  void HandleEvent(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key, bool down);
  void CloseRequested();  // the window's close button: the exit box
  void UpdateCanvasSize();
  void SetWindowSize(int size);
  // The settings mark the window-size choice the window has now, or none.
  void MarkWindowSize();
  ui::Vec2 ToCanvas(int x, int y) const;
  void Render(bool keepForScreenshot);
  bool SaveScreenshot() const;
  // The start options (tab, clicks, hover), applied once the game's managers have started: after the
  // first frame, or shortly before a screenshot so that it shows their result.
  void ApplyStartOptions(std::size_t step);
  int RunGuide();  // --guide: the scripted player's walk, rendered as it goes
  // --timing: the start-up's phases, each the milliseconds since main's start when it ended.
  void Mark(const char* phase);
  void PrintStartUpPhases();

  DesktopOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool imguiReady_ = false;
  float scale_ = 1;     // window points per canvas pixel
  int askedSize_ = -1;  // the window-size choice pressed last: marked where another gives the same size
  bool typedThisFrame_ = false;
  bool quit_ = false;
  bool screenshotFailed_ = false;
  bool shotRequested_ = false;  // F12 with --shots: the next frame is saved
  int shotsTaken_ = 0;
  std::vector<std::pair<const char*, double>> phases_;  // --timing: (phase, ms since the start at its end)
  bool phasesTold_ = false;                             // printed with the first drawn frame: no more marks

  SdlClipboard clipboard_;
  ui::Canvas canvas_;
  std::unique_ptr<screen::GameScreen> screen_;
  std::unique_ptr<CanvasFileDialogs> fileDialogs_;  // "Import File" and "Export File", drawn on the canvas
  std::unique_ptr<ImFontAtlas> fontAtlas_;  // the context's fonts: outlives it (destroyed after the destructor's body)
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<ImGuiSdlRenderer> imguiRenderer_;
  std::unique_ptr<RetainedFrame> retained_;     // the drawn frame, kept so that only what changed is drawn again
  bool showAgain_ = false;                      // the window's pixels may be gone: show the kept frame again
  std::unique_ptr<platform::Runtime> runtime_;  // declared last: its objects go before the screen
};

}  // namespace vork::desktop
