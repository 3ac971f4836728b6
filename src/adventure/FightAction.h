// FightAction (adventure minion and world bosses): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class FightAction : public platform::Component {
 public:
  // Saved.
  std::int32_t SkillTooltipOnOff = 0;

  // Not saved: the stat buff's time left, in hundredths of a second.
  std::int32_t IncreaseStatsOnOff = 0;
};

}  // namespace vork
