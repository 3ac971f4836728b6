// Where the desktop game keeps its files, after the XDG base-directory rules.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vork::platform {

// Reads one environment variable; nullopt when unset. Injected so tests need not touch the real environment.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup ProcessEnvironment();

// $XDG_CONFIG_HOME/vork, else $HOME/.config/vork, else ./vork-config. Relative XDG values are ignored,
// as the rules require.
std::string ConfigDirectory(const EnvLookup& env);
// $XDG_DATA_HOME/vork, else $HOME/.local/share/vork, else ./vork-data.
std::string DataDirectory(const EnvLookup& env);

}  // namespace vork::platform
