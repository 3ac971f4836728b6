// EventShop (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class EventShop : public platform::Component {
 public:
  // Saved.
  double EventPointCurrent = 0;
  double EventPointTotal = 0;
  double EventPointSpecial = 0;
  double EventBaseMana = 0;
  double EventPermaSlaves = 0;
  double EventPowerRefill = 0;
  std::int32_t EventPointBonus = 0;
};

}  // namespace vork
