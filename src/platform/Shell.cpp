// Links in the browser through xdg-open (spawned directly, never through a shell) and the share stand-in.
#include "platform/Shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/Clipboard.h"
#include "platform/Log.h"

// Hands web addresses to xdg-open and shared text to the clipboard. Both URL openers pass an
// address through IsOpenableUrl first, so the recording one accepts and refuses the same addresses
// as the desktop one. posix_spawnp needs this variable to give the child the game's own
// environment.
extern char** environ;

namespace vork::platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  std::size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://")) {
    schemeLength = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  if (url.size() == schemeLength) return false;
  for (const char c : url) {
    // Unsigned, so that UTF-8 bytes above 0x7F do not turn negative and fall under the 0x20 test.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool DesktopUrlOpener::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    log_->Error("Not opening \"" + std::string(url) + "\": only http and https addresses are opened.");
    return false;
  }
  // argv takes pointers to mutable characters, hence the local copies.
  std::string program = "xdg-open";
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (error != 0) {
    log_->Error("Cannot open " + argument + ": xdg-open could not be started: " + std::strerror(error));
    return false;
  }
  // Reap the child so it never lingers as a zombie; xdg-open hands off to the browser and exits.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  // True means that xdg-open started, not that a page was shown.
  return true;
}

bool RecordingUrlOpener::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  opened_.emplace_back(url);
  return true;
}

void ClipboardShareSheet::ShareText(std::string_view subject, std::string_view text) {
  clipboard_->SetText(text);
  log_->Info("No share sheet on this platform: \"" + std::string(subject) + "\" was copied to the clipboard instead.");
}

}  // namespace vork::platform
