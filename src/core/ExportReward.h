// ExportReward (save system): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class ExportReward : public platform::Component {
 public:
  // Saved.
  std::int32_t SecToNextReward = 0;
};

}  // namespace vork
