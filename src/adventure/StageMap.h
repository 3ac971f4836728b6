// StageMap (adventure zones and spawns): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class StageMap : public platform::Component {
 public:
  // Saved.
  std::int32_t CurrentMap = 0;
  std::int32_t OldPlayerSZ7 = 0;
  std::int32_t SZ10Unlock = 0;
  std::int32_t SZ11Unlock = 0;
  std::int32_t SZ12Unlock = 0;
  std::int32_t SZ13Unlock = 0;
  std::int32_t SZ14Unlock = 0;
  std::int32_t SZ15Unlock = 0;
};

}  // namespace vork
