/*
 * Looks the hand-over up in the runtime at each call, creating it only when none is found.
 */
#include "save/SaveHandOver.h"

#include "platform/Runtime.h"
#include "save/format/LoadedGame.h"

namespace vork {

SaveHandOver& SaveHandOver::Of(platform::Runtime& runtime) {
  if (auto* found = runtime.FindFirst<SaveHandOver>()) return *found;
  auto* made = runtime.CreateObjectWith<SaveHandOver>("SaveHandOver");
  // Otherwise the chosen save would be lost with the pre-loader's scene.
  runtime.DontDestroyOnLoad(made->gameObject());
  return *made;
}

}  // namespace vork
