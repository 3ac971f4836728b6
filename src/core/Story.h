// Story (game core): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class Story : public platform::Component {
 public:
  // Saved.
  std::int32_t CurrentStory = 0;
  std::int32_t StoryLimit = 0;
  std::int32_t StoryEffectOn = 0;
};

}  // namespace vork
