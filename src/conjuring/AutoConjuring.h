// AutoConjuring (conjuring spells): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class AutoConjuring : public platform::Component {
 public:
  // Saved.
  std::int32_t AbracaOnOff = 0;
  std::int32_t HocusOnOff = 0;
  std::int32_t OpenOnOff = 0;
  std::int32_t IzzyOnOff = 0;
  std::int32_t SimsaOnOff = 0;
  std::int32_t AlakOnOff = 0;
  std::int32_t HappisOnOff = 0;
  std::int32_t BibbidiOnOff = 0;
  std::int32_t JantarMantarOnOff = 0;
  std::int32_t ShabaOnOff = 0;
  std::int32_t DabraOnOff = 0;
  std::int32_t PocusOnOff = 0;
  std::int32_t SesameOnOff = 0;
  std::int32_t WizzyOnOff = 0;
  std::int32_t LabimOnOff = 0;
  std::int32_t AzamOnOff = 0;
  std::int32_t CrappisOnOff = 0;
  std::int32_t BobbidiOnOff = 0;
  std::int32_t JaduMantarOnOff = 0;
  std::int32_t LabalaOnOff = 0;
  double ConjTotalLvl = 0;
  double ConjuringBonusTotal = 1;
  std::int32_t AutoRight = 0;
  std::int32_t AutoLeft = 0;
};

}  // namespace vork
