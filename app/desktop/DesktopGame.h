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

#include "DesktopOptions.h"
#include "SdlPlatform.h"
#include "WindowSizes.h"
#include "platform/FileSystem.h"
#include "ui/Canvas.h"

struct ImFontAtlas;

namespace vork::platform {
class FolderLock;
class Runtime;
}  // namespace vork::platform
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
  WindowSize SmallestWindow() const;  // on the display the window is on
  void SetWindowSize(int size);
  // The settings mark the window-size choice the window has now, or none.
  void MarkWindowSize();
  ui::Vec2 ToCanvas(int x, int y) const;
  void Render(bool keepForScreenshot);
  platform::FileStatus SaveScreenshot() const;  // the window as a PNG, to options_.screenshotPath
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
  float scale_ = 1;         // window points per canvas pixel
  WindowSize minimumSize_;  // the smallest window last given to SDL, for the display the window was on
  int askedSize_ = -1;      // the window-size choice pressed last: marked where another gives the same size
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
  std::unique_ptr<RetainedFrame> retained_;           // the drawn frame, kept so that only what changed is drawn again
  bool showAgain_ = false;                            // the window's pixels may be gone: show the kept frame again
  std::unique_ptr<platform::FolderLock> folderLock_;  // the data folder is this game's while it runs
  std::unique_ptr<platform::Runtime> runtime_;        // declared last: its objects go before the screen
};

}  // namespace vork::desktop
