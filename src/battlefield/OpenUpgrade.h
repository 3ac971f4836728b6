// OpenUpgrade (battlefield): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

class OpenUpgrade : public platform::Component {
 public:
};

}  // namespace vork
