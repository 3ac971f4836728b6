// Build identity of this game: the number stamped into saves and the text shown in the window title.
#pragma once

namespace vork {

// The build number the hub stamps into the saved game version after 100 s of play.
inline constexpr int kBuildNumber = 1410;

const char* BuildName();

}  // namespace vork
