// The desktop game's window, input and frame loop.
#include "DesktopGame.h"

#include <dlfcn.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <future>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "DesktopStartUp.h"
#include "ImGuiSdlRenderer.h"
#include "PngWriter.h"
#include "RetainedFrame.h"
#include "UiPainter.h"
#include "core/DebugWindowManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/GuideWalker.h"
#include "game/TabPanels.h"
#include "online/AndroidManager.h"
#include "online/AuthIAPStorage.h"
#include "platform/BuildInfo.h"
#include "platform/Clock.h"
#include "platform/FolderLock.h"
#include "platform/FramePacing.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/ExitGame.h"
#include "save/FileDialog.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Label.h"

namespace vork::desktop {
namespace {

// True when OpenGL on this X display could only be Mesa's software rasteriser: the server offers neither DRI3
// nor DRI2 nor NVIDIA's NV-GLX (Xvfb, a remote or GPU-less server). There SDL's GL renderer buys nothing over its own
// software renderer but loads libLLVM and llvmpipe's threads, some 60 MB. Asked through the libX11 SDL has loaded
// already; anything unknown answers false, which keeps the accelerated renderer.
bool XDisplayWithoutDirectRendering() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return false;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return false;
  using Open = void* (*)(const char*);
  using Query = int (*)(void*, const char*, int*, int*, int*);
  using Close = int (*)(void*);
  const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  const auto query = reinterpret_cast<Query>(dlsym(x11, "XQueryExtension"));
  const auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
  bool without = false;
  if (open != nullptr && query != nullptr && close != nullptr) {
    if (void* display = open(nullptr)) {
      int opcode = 0, event = 0, error = 0;
      // NVIDIA's own driver renders directly through NV-GLX, whichever DRI extensions it lists.
      without = query(display, "DRI3", &opcode, &event, &error) == 0 &&
                query(display, "DRI2", &opcode, &event, &error) == 0 &&
                query(display, "NV-GLX", &opcode, &event, &error) == 0;
      close(display);
    }
  }
  dlclose(x11);
  return without;
}

// The kernel's own figures for this process: what it holds now (VmRSS) and at most (VmHWM).
void PrintResidentMemory(double gameSeconds) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return;
  char line[256];
  long rss = -1, peak = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    std::sscanf(line, "VmRSS: %ld kB", &rss);
    std::sscanf(line, "VmHWM: %ld kB", &peak);
  }
  std::fclose(status);
  std::fprintf(stderr, "vork: resident memory %.1f MB (at most %.1f MB) after %.0f s of game time\n", rss / 1024.0,
               peak / 1024.0, gameSeconds);
}

const char* RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

}  // namespace

DesktopGame::DesktopGame(DesktopOptions options) : options_(std::move(options)) {}

void DesktopGame::Mark(const char* phase) {
  if (!options_.timing || phasesTold_) return;
  phases_.emplace_back(
      phase, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options_.started).count());
}

void DesktopGame::PrintStartUpPhases() {
  phasesTold_ = true;
  std::string line = "vork: start-up phases (ms):";
  double before = 0;
  char part[96];
  for (const auto& [phase, at] : phases_) {
    std::snprintf(part, sizeof part, " %s %.1f", phase, at - before);
    line += part;
    before = at;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

DesktopGame::~DesktopGame() {
  runtime_.reset();
  retained_.reset();
  imguiRenderer_.reset();
  if (imguiReady_) ImGui::DestroyContext();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool DesktopGame::Init() {
  // The fonts' atlas (some 3,000 glyphs rasterised) needs neither SDL nor the game: it is built beside the
  // window and the game's start-up. The same atlas whichever finishes first; no ImGui context exists until it
  // is joined, since ImGui's allocator counts into the current context.
  fontAtlas_ = std::make_unique<ImFontAtlas>();
  const auto buildFonts = [atlas = fontAtlas_.get()] {
    FontSet set = LoadFonts(*atlas);
    BuildAtlas(*atlas);  // a failure shows when the font texture is made
    return set;
  };
  std::future<FontSet> fontsBuilt;
  try {
    fontsBuilt = std::async(std::launch::async, buildFonts);
  } catch (const std::system_error&) {
    // No thread to be had (a process at its limit): the atlas is built at the join instead, on this thread.
    fontsBuilt = std::async(std::launch::deferred, buildFonts);
  }
  // The window's close button asks, as Escape does (CloseRequested); only a signal quits SDL at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "vork: cannot start SDL: %s\n", SDL_GetError());
    return false;
  }
  Mark("sdl");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Without direct rendering, GL would be software too: take SDL's own software renderer, and keep its window
  // surface off GL as well (SDL would otherwise put it on a GL texture). A renderer the player names wins.
  const bool softwareOnly = SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && XDisplayWithoutDirectRendering();
  if (softwareOnly) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Unless told a size, the window opens no larger than the display it opens on (the first, where it is centred).
  if (SDL_DisplayMode mode; !options_.sizeGiven && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
    const WindowSize start = StartingWindow({mode.w, mode.h});
    options_.width = start.w;
    options_.height = start.h;
  }
  window_ = SDL_CreateWindow("VORK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    std::fprintf(stderr, "vork: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  Mark("window");
  if (!softwareOnly) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    std::fprintf(stderr, "vork: cannot create a renderer: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Mark("renderer");

  UpdateCanvasSize();
  screen_ = std::make_unique<screen::GameScreen>(canvas_, TabPanels());
  Mark("screen");

  platform::ServiceBundle services = platform::MakeDesktopServices();
  if (!options_.load.empty() && !UseSaveFile(services, options_.load)) return false;
  // The guide's walk is a new game kept in memory: the player's own save is neither loaded nor written.
  if (!options_.guide.empty()) KeepFilesInMemory(services);
  // The player's own folder: one game at a time writes there.
  if (options_.load.empty() && options_.guide.empty()) TakeDataFolder(services, folderLock_);
  runtime_ = std::make_unique<platform::Runtime>(std::move(services));
  runtime_->services().clipboard = &clipboard_;
  // The screen's frame in the engine; the game scene's managers find the screen through it.
  auto* driver = runtime_->CreateObjectWith<screen::GameScreenDriver>("GameScreen", *screen_);
  runtime_->DontDestroyOnLoad(driver->gameObject());  // the screen outlives scene changes
  // The pre-loader, where the player chooses a save; a scripted run goes through it to the game at once
  // (with --load, the file given is the save it finds and loads).
  const bool scripted = !options_.stayInPreLoader && (!options_.load.empty() || !options_.tab.empty() ||
                                                      !options_.clicks.empty() || !options_.guide.empty());
  if (!options_.server.empty()) {
    online::ServerSettings server;
    server.socket.url = options_.server;
    server.socket.caFile = options_.serverCa;
    online::AuthIAPStorage::Install(*runtime_, server);
  }
  StartGame(*runtime_, canvas_, scripted, fileDialogs_);
  Mark("game");

  // The fonts' atlas, built on its own thread meanwhile, joins here; only now is there an ImGui context.
  fonts_ = std::make_unique<FontSet>(fontsBuilt.get());
  Mark("fonts-wait");
  IMGUI_CHECKVERSION();
  ImGui::CreateContext(fontAtlas_.get());
  imguiReady_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own is saved
  io.LogFilename = nullptr;
  imguiRenderer_ = std::make_unique<ImGuiSdlRenderer>(renderer_);
  if (!imguiRenderer_->CreateFontTexture()) {
    std::fprintf(stderr, "vork: cannot create the font texture: %s\n", SDL_GetError());
    return false;
  }
  painter_ = std::make_unique<UiPainter>(*fonts_);
  const bool software = std::strcmp(RendererName(renderer_), "software") == 0;
  retained_ = std::make_unique<RetainedFrame>(renderer_, software);
  Mark("font-texture");

  screen_->onWindowSize = [this](int size) { SetWindowSize(size); };
  MarkWindowSize();
  if (auto* log = runtime_->FindFirst<DebugWindowManager>()) log->Log(std::string(BuildName()) + " started");
  SDL_StartTextInput();
  return true;
}

// The start options, one step a frame: the tab first, then each click in its own frame (the game sees what the
// one before did, as it would between a player's clicks), then the hover.
void DesktopGame::ApplyStartOptions(std::size_t step) {
  if (step == 0 && !options_.tab.empty() && !screen_->ClickTab(options_.tab))
    std::fprintf(stderr, "vork: there is no tab named \"%s\"\n", options_.tab.c_str());
  auto centre = [this](const std::string& name, ui::Vec2& at) {
    canvas_.Layout();
    const ui::Element* e = canvas_.Find(name);
    if (e == nullptr || !e->ActiveInHierarchy()) {
      std::fprintf(stderr, "vork: no shown element named \"%s\"\n", name.c_str());
      return false;
    }
    const ui::Box b = e->WorldBox();
    at = {b.x + b.w / 2, b.y + b.h / 2};
    return true;
  };
  platform::Input& input = *runtime_->services().input;
  if (step < options_.clicks.size() && options_.clicks[step].starts_with(DesktopOptions::kTypeStep)) {
    // Through the event queue, as the keyboard's own events come: each character, then Enter.
    const std::string text = options_.clicks[step].substr(DesktopOptions::kTypeStep.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
      SDL_Event typed{};
      typed.type = SDL_TEXTINPUT;
      typed.text.text[0] = text[k];
      SDL_PushEvent(&typed);
    }
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&enter);
    enter.type = SDL_KEYUP;
    SDL_PushEvent(&enter);
    return;
  }
  if (step < options_.clicks.size()) {
    ui::Vec2 at;
    if (!centre(options_.clicks[step], at)) return;
    // As a real click reaches both: the interface's button and the engine's pointer of this frame.
    canvas_.ClickAt(at);
    input.PressButton(platform::PointerButton::Left);
    input.ReleaseButton(platform::PointerButton::Left);
  }
  if (ui::Vec2 at; step == options_.clicks.size() && !options_.hover.empty() && centre(options_.hover, at))
    canvas_.PointerMove(at);
}

void DesktopGame::UpdateCanvasSize() {
  int w = options_.width, h = options_.height;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return;
  // The smallest window follows the display the window is on. Without a window manager nothing holds it but the
  // program itself.
  const WindowSize smallest = SmallestWindow();
  if (smallest != minimumSize_) {
    minimumSize_ = smallest;
    SDL_SetWindowMinimumSize(window_, smallest.w, smallest.h);
  }
  if (w < smallest.w || h < smallest.h) {
    w = std::max(w, smallest.w);
    h = std::max(h, smallest.h);
    SDL_SetWindowSize(window_, w, h);
  }
  // The canvas is at least 1400 x 720 reference pixels; a wider or taller window gets more room.
  scale_ =
      std::min(static_cast<float>(w) / ui::kReferenceResolution.x, static_cast<float>(h) / ui::kReferenceResolution.y);
  canvas_.Resize({static_cast<float>(w) / scale_, static_cast<float>(h) / scale_});
  MarkWindowSize();
}

WindowSize DesktopGame::SmallestWindow() const {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0)
    return {DesktopOptions::kMinWidth, DesktopOptions::kMinHeight};
  return desktop::SmallestWindow({mode.w, mode.h});
}

void DesktopGame::MarkWindowSize() {
  if (!screen_) return;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  screen_->MarkWindowSize(ChoiceOfSize({w, h}, {mode.w, mode.h}, askedSize_));
}

void DesktopGame::SetWindowSize(int size) {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return;
  const std::optional<WindowSize> wanted = SizeOfChoice(size, {mode.w, mode.h});
  if (!wanted) return;
  askedSize_ = size;
  SDL_SetWindowSize(window_, wanted->w, wanted->h);
  UpdateCanvasSize();  // marks the size the window took
}

ui::Vec2 DesktopGame::ToCanvas(int x, int y) const {
  return {static_cast<float>(x) / scale_, static_cast<float>(y) / scale_};
}

void DesktopGame::HandleKey(const SDL_KeyboardEvent& key, bool down) {
  platform::Input& input = *runtime_->services().input;
  const platform::Key k = KeyFromSdl(key.keysym.sym);
  if (!down) {
    if (k != platform::Key::None) input.ReleaseKey(k);
    return;
  }
  if (canvas_.TextFieldFocused()) {
    typedThisFrame_ = true;
    using EK = ui::Canvas::EditKey;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    switch (key.keysym.sym) {
      case SDLK_BACKSPACE: canvas_.EditKeyPressed(EK::Backspace); break;
      case SDLK_DELETE: canvas_.EditKeyPressed(EK::Delete); break;
      case SDLK_LEFT: canvas_.EditKeyPressed(EK::Left); break;
      case SDLK_RIGHT: canvas_.EditKeyPressed(EK::Right); break;
      case SDLK_HOME: canvas_.EditKeyPressed(EK::Home); break;
      case SDLK_END: canvas_.EditKeyPressed(EK::End); break;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: canvas_.EditKeyPressed(EK::Submit); break;
      case SDLK_ESCAPE: canvas_.EditKeyPressed(EK::Cancel); break;
      case SDLK_v:
        if (ctrl) canvas_.TextInput(clipboard_.GetText());
        break;
      case SDLK_c:
        if (ctrl && canvas_.FocusedField() != nullptr) clipboard_.SetText(canvas_.FocusedField()->Text());
        break;
      default: break;
    }
  }
  if (key.keysym.sym == SDLK_F12 && !options_.shots.empty()) shotRequested_ = true;
  // Every key reaches the game; the focus flag tells its shortcuts to stay quiet.
  if (k != platform::Key::None && key.repeat == 0) input.PressKey(k);
}

void DesktopGame::HandleEvent(const SDL_Event& event) {
  platform::Input& input = *runtime_->services().input;
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The kept frame's texture lost its pixels.
      if (retained_) retained_->Invalidate();
      showAgain_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND: runtime_->NotifyApplicationPause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: runtime_->NotifyApplicationPause(false); break;
    case SDL_WINDOWEVENT:
      // Moved to another display, the window may have another smallest size there.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        UpdateCanvasSize();
      // The window's pixels may be gone (uncovered, shown again): the kept frame is shown again.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        showAgain_ = true;
        // Drawn in the window's own surface, the frame may have gone with it: it is drawn whole.
        if (retained_ && retained_->InPlace()) retained_->Invalidate();
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll(), canvas_.CancelPointer();
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) CloseRequested();
      break;
    case SDL_KEYDOWN: HandleKey(event.key, true); break;
    case SDL_KEYUP: HandleKey(event.key, false); break;
    case SDL_TEXTINPUT:
      if (canvas_.TextFieldFocused()) typedThisFrame_ = true;
      canvas_.TextInput(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      input.SetPointer({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      canvas_.PointerMove(ToCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT && b.button != SDL_BUTTON_MIDDLE) break;
      const auto button = b.button == SDL_BUTTON_LEFT    ? ui::PointerButton::Left
                          : b.button == SDL_BUTTON_RIGHT ? ui::PointerButton::Right
                                                         : ui::PointerButton::Middle;
      const auto engineButton = static_cast<platform::PointerButton>(static_cast<int>(button));
      input.SetPointer({static_cast<float>(b.x), static_cast<float>(b.y)});
      canvas_.PointerMove(ToCanvas(b.x, b.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        canvas_.PointerDown(button);
        input.PressButton(engineButton);
      } else {
        canvas_.PointerUp(button);
        input.ReleaseButton(engineButton);
      }
      break;
    }
    case SDL_MOUSEWHEEL: canvas_.Wheel(static_cast<float>(event.wheel.y)); break;
    default: break;
  }
}

void DesktopGame::CloseRequested() {
  // Nothing is saved on quit: the exit box is where the player chooses. Asked again while it shows, the
  // window closes.
  ExitGame* exit = runtime_->FindFirst<ExitGame>();
  if (exit == nullptr || exit->ExitBoxShown()) {
    quit_ = true;
    return;
  }
  exit->ShowExitBox();
}

void DesktopGame::Render(bool keepForScreenshot) {
  ImGuiIO& io = ImGui::GetIO();
  const ui::Vec2 size = canvas_.Size();
  io.DisplaySize = ImVec2(size.x, size.y);
  io.DeltaTime = 1.0f / kFramesPerSecond;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  ImGui::NewFrame();
  painter_->SetWindowScale(static_cast<float>(outW) / size.x);  // output pixels, on a high-density display too
  painter_->Paint(canvas_, *ImGui::GetBackgroundDrawList(), runtime_->Time());
  ImGui::Render();
  Mark("paint");

  SDL_RenderSetScale(renderer_, static_cast<float>(outW) / size.x, static_cast<float>(outH) / size.y);
  if (const std::optional<ui::Color>& cover = painter_->CoverColor()) {
    // As ImGui turns a colour into bytes, so that the frame is what the cover's fill would have drawn.
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, byte(cover->r), byte(cover->g), byte(cover->b), 255);
  } else {
    SDL_SetRenderDrawColor(renderer_, 8, 6, 11, 255);
  }
  if (retained_->Available()) {
    // Only the tiles that changed are drawn again, into the kept frame; an unchanged frame is not shown again.
    SDL_Color clear{8, 6, 11, 255};
    SDL_GetRenderDrawColor(renderer_, &clear.r, &clear.g, &clear.b, &clear.a);
    if (keepForScreenshot) retained_->Invalidate();  // the picture is the whole frame, whatever was kept
    const bool changed = retained_->Draw(*ImGui::GetDrawData(), clear);
    Mark("rasterise");
    if (!changed && !showAgain_ && !keepForScreenshot) return;
    showAgain_ = false;
    retained_->Show();
  } else {
    SDL_RenderClear(renderer_);
    imguiRenderer_->Render(*ImGui::GetDrawData());
    Mark("rasterise");
  }
  if (keepForScreenshot) {
    if (const platform::FileStatus saved = SaveScreenshot(); !saved) {
      std::fprintf(stderr, "vork: cannot save the screenshot to %s: %s\n", options_.screenshotPath.c_str(),
                   saved.error.c_str());
      screenshotFailed_ = true;
    }
  }
  SDL_RenderPresent(renderer_);
  Mark("present");
}

platform::FileStatus DesktopGame::SaveScreenshot() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr)
    return platform::FileStatus::Fail(std::string("no memory for the picture: ") + SDL_GetError());
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    SDL_FreeSurface(surface);
    return platform::FileStatus::Fail(std::string("the window's pixels could not be read: ") + SDL_GetError());
  }
  // The pixels as RGB rows, written as PNG here: no converter is needed.
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t argb = row[x];
      rgb.insert(rgb.end(), {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                             static_cast<std::uint8_t>(argb)});
    }
  }
  SDL_FreeSurface(surface);
  return WritePng(options_.screenshotPath, w, h, rgb);
}

int DesktopGame::RunGuide() {
  phasesTold_ = true;  // the guide prints no start-up phases, so none are gathered frame after frame
  // The new game's loading cover lifts first: the guide's first boxes show on the screen, not under it.
  for (const ui::Element* cover = canvas_.Find("LoadingScreen"); cover != nullptr && cover->ActiveInHierarchy();) {
    runtime_->Step(1.0f / kFramesPerSecond);
    Render(false);
  }
  GuideWalker walker(*runtime_, canvas_, *screen_);
  const auto frame = [this](float dt) { runtime_->Step(dt); };
  std::size_t told = 0;  // the walk's steps printed so far
  for (int turn = 0; !quit_; ++turn) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    const bool more = walker.Turn(frame);
    if (walker.NewStep()) {
      // A turn may pass several steps (one that moves on at once): each is told, the screen shows the last.
      for (; told < walker.Walk().size(); ++told) {
        const GuideWalker::Seen& seen = walker.Walk()[told];
        std::printf("step %d at %.0f s: %s\n", seen.step, seen.gameTime, seen.box.c_str());
      }
      options_.screenshotPath =
          options_.guide + "/guide-" + std::to_string(walker.Walk().back().step + 1000).substr(1) + ".png";
      Render(true);
    } else if (turn % 15 == 0) {
      Render(false);
    }
    if (!more) break;
  }
  std::printf("the walk ends at step %d\n", walker.Step());
  return screenshotFailed_ ? 1 : 0;
}

int DesktopGame::Run() {
  if (!Init()) return 1;
  if (!options_.guide.empty()) return RunGuide();
  const bool shooting = !options_.screenshotPath.empty();
  // Shortly before the screenshot, so that the tutorial's delays and the loading cover have passed.
  const int steps = static_cast<int>(options_.clicks.size()) + 1;
  const int applyAt = shooting ? std::max(2, options_.frames - 8 - steps) : 2;
  // Paced, game time keeps to the clock however slow the drawing is; a screenshot run steps 1/30 s a frame.
  platform::FramePacing pacing(*runtime_, kFramesPerSecond, !shooting,
                               [](double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000)); });
  // --timing: what the frames after the first cost (the start-up left out).
  auto steadyWall = std::chrono::steady_clock::now();
  std::clock_t steadyCpu = 0;
  double steadyGame = 0;
  int frames = 0;
  for (int frame = 1; !quit_; ++frame) {
    frames = frame;
    typedThisFrame_ = canvas_.TextFieldFocused();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    // A key that ended an edit (Enter, Escape) was still typing: the game must not act on it.
    runtime_->services().input->SetTextFieldFocused(typedThisFrame_ || canvas_.TextFieldFocused());
    if (frame >= applyAt && frame < applyAt + steps) ApplyStartOptions(static_cast<std::size_t>(frame - applyAt));
    canvas_.PointerMove(canvas_.PointerPosition());  // the tree may have moved under a still pointer
    // A process stopped or a machine asleep between two frames comes back as a resume.
    const platform::IClock& clock = *runtime_->services().clock;
    online::AndroidManager::Of(*runtime_).FrameClock(clock.UtcNow(), clock.LocalNow());
    pacing.StepGame();
    if (frame == 1) Mark("first-step");
    const bool last = options_.frames > 0 && frame >= options_.frames;
    if (shotRequested_) {
      // A picture of this very frame, numbered in the --shots folder.
      const std::string keep =
          std::exchange(options_.screenshotPath, options_.shots + "/shot-" + std::to_string(++shotsTaken_) + ".png");
      const bool failedBefore = std::exchange(screenshotFailed_, false);
      Render(true);
      if (!screenshotFailed_)
        std::printf("saved %s (game time %.1f s)\n", options_.screenshotPath.c_str(), runtime_->Time());
      std::fflush(stdout);
      screenshotFailed_ = screenshotFailed_ || failedBefore;
      options_.screenshotPath = keep;
      shotRequested_ = false;
    } else if (!shooting || last || frame == 1 || frame % options_.drawEvery == 0) {
      Render(shooting && last);
    }
    if (options_.timing && frame == 1) {
      const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options_.started);
      std::fprintf(stderr, "vork: first frame drawn %.1f ms after the start\n", ms.count());
      PrintStartUpPhases();
      steadyWall = std::chrono::steady_clock::now();
      steadyCpu = std::clock();
      steadyGame = runtime_->Time();
    }
    if (last || runtime_->QuitRequested()) break;
    pacing.WaitForNextFrame();
  }
  if (options_.timing && frames > 1) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - steadyWall).count();
    const double cpu = static_cast<double>(std::clock() - steadyCpu) / CLOCKS_PER_SEC;  // every thread's
    std::fprintf(stderr,
                 "vork: %d frames after the first in %.2f s (%.1f a second), %.2f s of CPU (%.1f %% of a core), "
                 "%.2f s of game time, the %s renderer\n",
                 frames - 1, wall, (frames - 1) / wall, cpu, 100 * cpu / wall, runtime_->Time() - steadyGame,
                 RendererName(renderer_));
  }
  if (options_.timing) PrintResidentMemory(runtime_->Time());
  return screenshotFailed_ ? 1 : 0;
}

}  // namespace vork::desktop
