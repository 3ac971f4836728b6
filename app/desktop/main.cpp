// vork: the desktop game. Options: --screenshot FILE.bmp --frames N (render N frames, save, quit),
// --tab NAME (open a tab at start, as its button does), --click NAME (click an element at start; repeatable, one
// a frame), --size WxH (window size, at least 1400x720), --load FILE (a save file loaded before the clicks),
// --guide DIR (a scripted player follows the guide of a new game and saves a PNG of each step's box in DIR),
// --shots DIR (F12 saves the window as a numbered PNG in DIR), --server URL (the game server, ws:// or wss://;
// without it the game is offline), --server-ca FILE (the CAs trusted for wss), --timing (on stderr: the
// milliseconds from the start to the first drawn frame with the start-up's phases, and the resident memory when
// the game ends), --draw-every N (with --screenshot: draw one frame in N, so a long unpaced run measures the game
// rather than the drawing).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "DesktopGame.h"
#include "platform/SocketIoClient.h"

namespace {

bool ParseInt(const char* text, int lo, int hi, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

int Usage(const char* problem) {
  std::fprintf(
      stderr,
      "vork: %s\nusage: vork [--screenshot FILE.bmp] [--frames N] [--tab NAME] [--click NAME]... [--size WxH] "
      "[--type TEXT]... [--preloader] [--load FILE] [--guide DIR] [--shots DIR] [--server URL] [--server-ca FILE] "
      "[--timing] [--draw-every N]\n",
      problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vork::desktop::DesktopOptions options;  // its start time is the start-up's
  bool drawEveryGiven = false;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--screenshot" && hasValue) {
      options.screenshotPath = argv[++i];
    } else if (arg == "--frames" && hasValue) {
      if (!ParseInt(argv[++i], 1, 1000000, options.frames)) return Usage("--frames wants a whole number from 1");
    } else if (arg == "--click" && hasValue) {
      options.clicks.emplace_back(argv[++i]);
    } else if (arg == "--type" && hasValue) {
      options.clicks.push_back(std::string(vork::desktop::DesktopOptions::kTypeStep) + argv[++i]);
    } else if (arg == "--preloader") {
      options.stayInPreLoader = true;
    } else if (arg == "--load" && hasValue) {
      options.load = argv[++i];
    } else if (arg == "--hover" && hasValue) {
      options.hover = argv[++i];
    } else if (arg == "--server" && hasValue) {
      options.server = argv[++i];
    } else if (arg == "--server-ca" && hasValue) {
      options.serverCa = argv[++i];
    } else if (arg == "--shots" && hasValue) {
      options.shots = argv[++i];
    } else if (arg == "--guide" && hasValue) {
      options.guide = argv[++i];
    } else if (arg == "--timing") {
      options.timing = true;
    } else if (arg == "--draw-every" && hasValue) {
      if (!ParseInt(argv[++i], 1, 1000000, options.drawEvery))
        return Usage("--draw-every wants a whole number from 1 to 1000000");
      drawEveryGiven = true;
    } else if (arg == "--tab" && hasValue) {
      options.tab = argv[++i];
    } else if (arg == "--size" && hasValue) {
      const std::string size = argv[++i];
      const std::size_t x = size.find('x');
      if (x == std::string::npos || !ParseInt(size.substr(0, x).c_str(), 320, 16384, options.width) ||
          !ParseInt(size.substr(x + 1).c_str(), 240, 16384, options.height)) {
        return Usage("--size wants WIDTHxHEIGHT, e.g. 1400x720");
      }
      options.width = std::max(options.width, vork::desktop::DesktopOptions::kMinWidth);
      options.height = std::max(options.height, vork::desktop::DesktopOptions::kMinHeight);
    } else {
      return Usage(("unknown option " + std::string(arg)).c_str());
    }
  }
  // A game server the client could never reach is refused now, with the reason, not after a silent offline start.
  if (!options.server.empty() && !vork::platform::ServerUrl::Parse(options.server))
    return Usage("--server wants a game server address (ws://host:port or wss://host:port)");
  if (!options.serverCa.empty()) {
    if (options.server.empty()) return Usage("--server-ca needs the game server (--server URL)");
    if (const auto problem = vork::platform::CaFileProblem(options.serverCa))
      return Usage(("--server-ca: " + *problem).c_str());
  }
  // Only an unpaced run skips drawing; a paced game silently ignoring the option would mislead.
  if (drawEveryGiven && options.screenshotPath.empty()) return Usage("--draw-every works only with --screenshot");
  // Six seconds: past the loading cover of the first five.
  if (!options.screenshotPath.empty() && options.frames == 0) options.frames = 180;
  try {
    vork::desktop::DesktopGame game(std::move(options));
    return game.Run();
  } catch (const std::logic_error& fault) {
    // A fault of the program (a screen element its code binds is missing): say which, instead of aborting.
    std::fprintf(stderr, "vork: %s\n", fault.what());
    return 1;
  }
}
