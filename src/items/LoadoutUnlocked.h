// LoadoutUnlocked (items and inventory): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class LoadoutUnlocked : public platform::Component {
 public:
  static LoadoutUnlocked* MyInstance();  // the scene's LoadoutUnlocked, or none; never makes one

  // Saved.
  std::int32_t LoadoutUnlock = 0;
  std::int32_t SoulLoadoutUnlock = 0;
};

}  // namespace vork
