// What the desktop game is started with: the window's size and the scripted steps of a screenshot or guide run.
// Read from the command line by CommandLine.h.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "WindowSizes.h"

namespace vork::desktop {

struct DesktopOptions {
  // The smallest window the screens are laid out for; the command line refuses a smaller --size.
  static constexpr int kMinWidth = kMinWindowWidth, kMinHeight = kMinWindowHeight;
  int width = 1400;
  int height = 720;
  bool sizeGiven = false;           // --size: the window opens at that size, else at StartingWindow's for its display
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

}  // namespace vork::desktop
