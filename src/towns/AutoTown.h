// AutoTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class AutoTown : public platform::Component {
 public:
  // Saved.
  std::int32_t HouseOnOff = 0;
  std::int32_t CottageOnOff = 0;
  std::int32_t SchoolOnOff = 0;
  std::int32_t TempleOnOff = 0;
  std::int32_t SanctuaryOnOff = 0;
  std::int32_t BrothelOnOff = 0;
  std::int32_t SlavesQuartersOnOff = 0;
  std::int32_t SlavesPensOnOff = 0;
  std::int32_t SmithyOnOff = 0;
  std::int32_t ArmorerOnOff = 0;
  std::int32_t PagodaOnOff = 0;
  std::int32_t EssenceAltarOnOff = 0;
  std::int32_t BarnOnOff = 0;
  std::int32_t FarmOnOff = 0;
};

}  // namespace vork
