/*
 * Turns the arguments into either the options to start with or a finished answer: an exit code and
 * the text for stdout or stderr. Each argument is looked up among the flags, then in a table whose
 * entries name the text field that keeps the value or a function that checks it. The first problem
 * found ends the parse, so one refusal is told at a time. Checks that join several options or look
 * at the disk wait until every argument is read, which makes them independent of the order on the
 * command line.
 */
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/BuildInfo.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/SocketIoClient.h"

namespace vork::desktop {
namespace {

constexpr int kMaxCount = 1'000'000;  // --frames and --draw-every

std::string Quote(std::string_view text) { return "\"" + platform::SafeText(text) + "\""; }

std::string SizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
std::string SizeRange() {
  return "from " + SizeText(kMinWindowWidth, kMinWindowHeight) + " to " + SizeText(kMaxWindowWidth, kMaxWindowHeight);
}

// Decimal digits only (no sign, no spaces); a number past a billion reads as a billion, which every limit refuses.
std::optional<int> Digits(std::string_view text) {
  // Without this the loop would not run and an empty text would read as 0; "1400x" is refused as a
  // size because its height is empty.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capped at each digit, the value never passes 10,000,000,009 before the cap, so no length of
    // input overflows 64 bits and the result fits an int. The loop still runs to the end, so a
    // letter after many digits is refused.
    value = std::min<std::int64_t>(value * 10 + (c - '0'), 1'000'000'000);
  }
  return static_cast<int>(value);
}

using Result = std::optional<std::string>;

// A Result holds the text of a refusal; an empty one means the value was taken, and only then is
// `out` written. As 0 is refused, a frame count still 0 after the parse means that --frames was
// not given.
Result ReadCount(std::string_view name, std::string_view value, int& out) {
  const std::optional<int> n = Digits(value);
  if (!n || *n < 1 || *n > kMaxCount)
    return std::string(name) + ": " + Quote(value) + " is not a whole number from 1 to " + std::to_string(kMaxCount);
  out = *n;
  return std::nullopt;
}

Result ReadSize(std::string_view value, DesktopOptions& o) {
  // The first x splits the value: "1400x720x2" leaves "720x2" for the height, which Digits
  // refuses.
  const std::size_t x = value.find('x');
  // Without the test for npos, a value with no x would pass as both numbers: x + 1 wraps to 0, and
  // "1400" would read as 1400x1400.
  const std::optional<int> w = x == std::string_view::npos ? std::nullopt : Digits(value.substr(0, x));
  const std::optional<int> h = x == std::string_view::npos ? std::nullopt : Digits(value.substr(x + 1));
  if (!w || !h) return "--size: " + Quote(value) + " is not WIDTHxHEIGHT (e.g. 1400x720)";
  // Past the check above the value can only be digits, an x and digits, so the messages show it
  // without Quote.
  if (*w < kMinWindowWidth || *h < kMinWindowHeight)
    return "--size: " + std::string(value) + " is smaller than the smallest window, " +
           SizeText(kMinWindowWidth, kMinWindowHeight) +
           " (on a display smaller than that, leave --size out: the window then fits the display)";
  if (*w > kMaxWindowWidth || *h > kMaxWindowHeight)
    return "--size: " + std::string(value) + " is larger than the largest window, " +
           SizeText(kMaxWindowWidth, kMaxWindowHeight);
  o.width = *w;
  o.height = *h;
  // Makes the window open at this size; otherwise Init replaces width and height with a size
  // chosen for the display.
  o.sizeGiven = true;
  return std::nullopt;
}

// Needs at least one character before the ending: "a.png" is taken, a bare ".png" refused.
Result ReadScreenshot(std::string_view value, DesktopOptions& o) {
  // The min keeps the start inside the text: for a value of two characters, size - 4 would wrap
  // round and substr would throw.
  std::string ending(value.substr(value.size() - std::min<std::size_t>(value.size(), 4)));
  // Only this copy is lowered, for the comparison: "Shot.PNG" is accepted and its path kept as
  // typed. The lambda takes unsigned char because tolower is undefined for negative values.
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  // The picture is always a PNG: a name saying otherwise would mislead whatever opens it.
  if (value.size() <= 4 || ending != ".png")
    return "--screenshot: " + Quote(value) + " does not end in .png (the picture is written as PNG)";
  o.screenshotPath = value;
  return std::nullopt;
}

// The options that take a value: kept as given in a text field, or read by a function that may refuse it.
struct ValueOption {
  std::string_view name;
  // When set, the value goes into this field unchecked, even an empty one, and `read` is not
  // called.
  std::string DesktopOptions::*text = nullptr;
  Result (*read)(std::string_view value, DesktopOptions& o) = nullptr;
};
// The table is built through Text and Read so that each entry has exactly one of `text` and `read`
// set; with neither, the parse would call a null function.
constexpr ValueOption Text(std::string_view name, std::string DesktopOptions::*field) { return {name, field}; }
constexpr ValueOption Read(std::string_view name, Result (*read)(std::string_view, DesktopOptions&)) {
  return {name, nullptr, read};
}

// clang-format off
constexpr std::array kValueOptions{
    Read("--load", [](std::string_view v, DesktopOptions& o) -> Result {
      // An empty name stored in o.load would count as no --load at all, and the game would start
      // without the file asked for.
      if (v.empty()) return "--load: the file name is empty";
      o.load = v;
      return std::nullopt;
    }),
    Text("--tab", &DesktopOptions::tab),
    Read("--click", [](std::string_view v, DesktopOptions& o) -> Result { o.clicks.emplace_back(v); return std::nullopt; }),
    Read("--type", [](std::string_view v, DesktopOptions& o) -> Result {
      // Typed texts share the list of clicks, marked by the prefix, which keeps their order:
      // --click A --type hi --click B gives three steps, applied one a frame.
      o.clicks.push_back(std::string(DesktopOptions::kTypeStep).append(v));
      return std::nullopt;
    }),
    Text("--hover", &DesktopOptions::hover),
    Read("--size", &ReadSize),
    Read("--screenshot", &ReadScreenshot),
    Read("--frames", [](std::string_view v, DesktopOptions& o) { return ReadCount("--frames", v, o.frames); }),
    Read("--draw-every", [](std::string_view v, DesktopOptions& o) { return ReadCount("--draw-every", v, o.drawEvery); }),
    Text("--shots", &DesktopOptions::shots),
    Text("--guide", &DesktopOptions::guide),
    Read("--server", [](std::string_view v, DesktopOptions& o) -> Result {
      // A game server the client could never reach is refused now, not after a silent offline start.
      if (!platform::ServerUrl::Parse(v))
        return "--server: " + Quote(v) + " is not a game server address (ws://host:port or wss://host:port)";
      o.server = v;
      return std::nullopt;
    }),
    Text("--server-ca", &DesktopOptions::serverCa),
};
// clang-format on

// The options without a value.
constexpr std::array<std::pair<std::string_view, bool DesktopOptions::*>, 2> kFlags{{
    {"--preloader", &DesktopOptions::stayInPreLoader},
    {"--timing", &DesktopOptions::timing},
}};

// Leaves the options unset, which tells the caller to end the program.
CommandLine Refused(const std::string& problem) {
  return {std::nullopt, kExitUsageOrFile, "", "vork: " + problem + "\n" + Usage() + "(vork -h for help)\n"};
}

// Written by hand, not from the option tables: a new option needs its line here and in Usage. The
// 180 frames repeat the default set in ParseCommandLine, so the two change together.
std::string Help() {
  return std::string(BuildName()) + ", the desktop game\n\n" + Usage() +
         "\n"
         "--load FILE      start from a save file, kept in memory (the game's own save is left alone)\n"
         "--tab NAME       open a tab at the start, as its buttons do\n"
         "--click NAME     click an element at the start, one a frame (given again: more clicks)\n"
         "--type TEXT      type TEXT and Enter into the field that has the keyboard, in turn with the clicks\n"
         "--hover NAME     rest the pointer on an element afterwards (its tooltip shows)\n"
         "--preloader      the clicks act on the pre-loader, which waits for the player\n"
         "--size WxH       the window's size, " +
         SizeRange() +
         " (1400x720;\n"
         "                 on a display too small for that, the largest it holds, as \"Fit screen\")\n"
         "--screenshot FILE.png  save the window as PNG after --frames frames (180) and quit\n"
         "--frames N       quit after N frames\n"
         "--draw-every N   with --screenshot: draw one frame in N (the game runs, not the drawing)\n"
         "--shots DIR      F12 saves the window as DIR/shot-N.png\n"
         "--guide DIR      a scripted player follows a new game's guide, a PNG of each step's box in DIR\n"
         "--server URL     the game server (ws://host:port or wss://host:port); without it, offline\n"
         "--server-ca FILE the CAs trusted for wss (PEM); without it the system's\n"
         "--timing         on stderr: the start-up's phases and the resident memory at the end\n"
         "\n"
         "exit codes:\n"
         "  0  done\n"
         "  1  the game could not start, or a picture could not be written (the reason is printed)\n"
         "  2  usage error, or a file that cannot be read or written\n";
}

// What the options name on disk, looked at before a window opens: the save to start from must be readable
// (read as the game will read it), and the screenshot's folder, the F12 pictures' and the guide's must take
// the pictures (a guide's walk is long, and its first picture comes only after its first step).
std::optional<std::string> FileProblem(const DesktopOptions& o) {
  const platform::DiskFileSystem files(std::filesystem::current_path().string());
  if (!o.load.empty()) {
    if (const platform::FileText text = files.ReadText(o.load); !text.status) return text.status.error;
  }
  if (!o.screenshotPath.empty()) {
    if (const platform::FileStatus target = files.CheckReplaceable(o.screenshotPath); !target) return target.error;
  }
  // An empty folder means the option was not given, or was given an empty value; either way it is
  // not checked.
  for (const auto& [option, folder] : {std::pair{"--shots", &o.shots}, std::pair{"--guide", &o.guide}}) {
    if (folder->empty()) continue;
    // The parentheses make a std::string first: `option` is a plain char pointer, and adding ": "
    // directly to it would not compile.
    if (const platform::FileStatus there = files.CheckFolder(*folder); !there) return option + (": " + there.error);
  }
  return std::nullopt;
}

}  // namespace

// Ends in a newline, since Refused puts its hint about help straight after it.
std::string Usage() {
  return "usage: vork [--load FILE] [--tab NAME] [--click NAME]... [--type TEXT]... [--hover NAME] [--preloader]\n"
         "            [--size WxH, " +
         SizeRange() +
         "] [--screenshot FILE.png] [--frames N] [--draw-every N]\n"
         "            [--shots DIR] [--guide DIR] [--server URL [--server-ca FILE]] [--timing]\n"
         "       vork -h\n";
}

// Given twice, an option keeps its last value, but each --click and --type adds a step.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
  DesktopOptions o;  // its start time is the start-up's
  // The stored number cannot tell this, as a given value may equal the one it starts with.
  bool drawEveryGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help wins over whatever follows it, but a bad option before it is refused first.
    if (arg == "-h" || arg == "--help") return {std::nullopt, 0, Help(), ""};
    if (const auto* flag = std::find_if(kFlags.begin(), kFlags.end(), [&](const auto& f) { return f.first == arg; });
        flag != kFlags.end()) {
      o.*(flag->second) = true;
      continue;
    }
    const auto* option =
        std::find_if(kValueOptions.begin(), kValueOptions.end(), [&](const ValueOption& v) { return v.name == arg; });
    // A bare word that belongs to no option, such as a file name without --load, ends here too.
    if (option == kValueOptions.end()) return Refused("unknown option " + Quote(arg));
    if (i + 1 >= argc) return Refused(std::string(arg) + ": the value is missing");
    // The value is consumed unseen, even if it looks like an option: "--tab --timing" asks for a
    // tab named "--timing".
    const std::string_view value = argv[++i];
    if (option->text != nullptr) {
      o.*(option->text) = value;
    } else if (const Result problem = option->read(value, o)) {
      return Refused(*problem);
    }
    // `arg` is still the option's name here, although i has moved on to its value.
    drawEveryGiven = drawEveryGiven || arg == "--draw-every";
  }
  if (!o.serverCa.empty()) {
    if (o.server.empty()) return Refused("--server-ca needs the game server (--server URL)");
    if (const auto problem = platform::CaFileProblem(o.serverCa)) return Refused("--server-ca: " + *problem);
  }
  // Only an unpaced run skips drawing; a paced game silently ignoring the option would mislead.
  if (drawEveryGiven && o.screenshotPath.empty()) return Refused("--draw-every works only with --screenshot");
  // Looked at last, once the options are known to fit together. The message comes without the
  // usage lines, since the command itself was well formed.
  if (const auto problem = FileProblem(o)) return {std::nullopt, kExitUsageOrFile, "", "vork: " + *problem + "\n"};
  // Six seconds: past the loading cover of the first five.
  if (!o.screenshotPath.empty() && o.frames == 0) o.frames = 180;
  return {std::move(o), 0, "", ""};
}

}  // namespace vork::desktop
