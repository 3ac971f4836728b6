// XDG base directories of the desktop game.
#include "platform/DesktopPaths.h"

#include <cstdlib>

namespace vork::platform {
namespace {

// Both directory functions below come through here, and the first usable value wins. With
// XDG_CONFIG_HOME=/cfg the result is /cfg/vork; with it unset, empty or relative and HOME=/home/u
// it is /home/u/.config/vork.
std::string Resolve(const EnvLookup& env, const char* xdgName, const char* homeSuffix, const char* fallback) {
  const std::optional<std::string> xdg = env(xdgName);
  if (xdg && !xdg->empty() && xdg->front() == '/') return *xdg + "/vork";
  const std::optional<std::string> home = env("HOME");
  if (home && !home->empty()) return *home + homeSuffix;
  return fallback;
}

}  // namespace

EnvLookup ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // An unset variable must leave here, since a std::string cannot be built from a null pointer.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::string ConfigDirectory(const EnvLookup& env) {
  return Resolve(env, "XDG_CONFIG_HOME", "/.config/vork", "vork-config");
}

std::string DataDirectory(const EnvLookup& env) {
  return Resolve(env, "XDG_DATA_HOME", "/.local/share/vork", "vork-data");
}

}  // namespace vork::platform
