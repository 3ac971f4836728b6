// The services the game reaches through its runtime, and the sets that own them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Shell.h"

namespace vork::platform {

// What the game uses, by pointer: any of them may be replaced (the replacement must outlive the runtime).
struct Services {
  IClock* clock = nullptr;
  IRandom* random = nullptr;
  Input* input = nullptr;
  IPreferences* prefs = nullptr;
  IFileSystem* files = nullptr;
  IClipboard* clipboard = nullptr;
  IUrlOpener* urls = nullptr;
  IShareSheet* share = nullptr;
  ILog* log = nullptr;
  Display* display = nullptr;
};

// Owns one implementation of each service.
struct ServiceBundle {
  std::unique_ptr<IClock> clock;
  std::unique_ptr<IRandom> random;
  std::unique_ptr<Input> input;
  std::unique_ptr<ILog> log;
  std::unique_ptr<IFileSystem> files;
  std::unique_ptr<IPreferences> prefs;
  std::unique_ptr<IClipboard> clipboard;
  std::unique_ptr<IUrlOpener> urls;
  std::unique_ptr<IShareSheet> share;
  std::unique_ptr<Display> display;

  Services View() const;
};

// Everything in memory: FakeClock, XoshiroRandom(seed), MemoryLog, MemoryFileSystem("/data"),
// MemoryPreferences, MemoryClipboard, RecordingUrlOpener, ClipboardShareSheet. Tests and the headless runner.
ServiceBundle MakeHeadlessServices(std::uint64_t seed = 1);

// The desktop game's: DesktopClock, entropy-seeded random, StderrLog, files in the XDG data directory,
// preferences in the XDG config directory, an in-memory clipboard (the front-end plugs its own in),
// xdg-open for links, the clipboard stand-in for the share sheet.
ServiceBundle MakeDesktopServices();

}  // namespace vork::platform
