// NotificationManager (game core): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class NotificationManager : public platform::Component {
 public:
  static NotificationManager* i();  // the scene's NotificationManager, made on first use when there is none

  // Saved.
  std::int32_t NotificationSpeed = 0;
};

}  // namespace vork
