// MasterBaitQuest (fishing and cooking): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class MasterBaitQuest : public platform::Component {
 public:
  // Saved.
  std::int32_t Quest1Ready = 0;
  std::int32_t Quest1 = 0;
  std::int32_t Quest1Item1 = 0;
  std::int32_t Quest1Done = 0;
  std::int32_t Quest2Ready = 0;
  std::int32_t Quest2 = 0;
  std::int32_t Quest2Item1 = 0;
  std::int32_t Quest2Done = 0;
  std::int32_t Quest3Ready = 0;
  std::int32_t Quest3 = 0;
  std::int32_t Quest3Item1 = 0;
  std::int32_t Quest3Done = 0;
};

}  // namespace vork
