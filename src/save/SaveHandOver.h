// SaveHandOver: what crosses from the pre-loader into the game scene. It lives in the persistent scene, so the
// chosen save (already split, decoded and verified) and the player's number format of the preselected save
// reach the game scene's save manager, which takes the save once and empties the slot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"

namespace vork::platform {
class Runtime;
}

namespace vork {

class IFileDialogs;
class LoadedGame;

class SaveHandOver : public platform::Component {
 public:
  std::shared_ptr<LoadedGame> SaveToLoad;  // empty: a new game
  std::optional<std::int32_t> NumberFormat;
  bool TestBuild = false;
  std::int32_t saveBreakLimit = 0;
  std::string startMessage;             // a message for the player from the start-up (a damaged save file)
  IFileDialogs* fileDialogs = nullptr;  // the front-end's file dialogs, for every scene's save manager (not owned)

  // The runtime's hand-over, made in the persistent scene on first use.
  static SaveHandOver& Of(platform::Runtime& runtime);
};

}  // namespace vork
