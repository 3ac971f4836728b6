// MasterBaitQuest (fishing and cooking): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class MasterBaitQuest : public platform::Component {
 public:
  // A gather of the void node: while quest 2 stands at step 28 below its goal, one draw of 0 to 100
  // (`draw`, the gathering's own) finds an item at 10 or less.
  template <class Draw>
  void VoidGathered(Draw&& draw) {
    if (Quest2 == 28 && Quest2Item1 <= 999 && draw() <= 10) Quest2Item1 += 1;
  }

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
