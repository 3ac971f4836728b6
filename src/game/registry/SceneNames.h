// The names of the game's two scenes: the pre-loader, then the game scene with every manager.
#pragma once

namespace vork::SceneNames {

inline constexpr const char* kPreLoader = "PreLoader";
inline constexpr const char* kGame = "Game";

}  // namespace vork::SceneNames
