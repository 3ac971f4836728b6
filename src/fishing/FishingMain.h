// FishingMain (fishing and cooking): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class FishingMain : public platform::Component {
 public:
  void AddBulkTier() { ++FishingBulkTier; }  // the soul shop's and the experience shop's Fishing Bulk Tier

  // Saved.
  double MasteryCurrent = 0;
  double FishingSkill = 0;
  double FatigueCurrent = 0;
  double FatigueMax = 0;
  double WeightTotal = 0;
  double FishTotalQty = 0;
  double Fish1 = 0;
  double Fish2 = 0;
  double Fish3 = 0;
  double Fish4 = 0;
  double Fish5 = 0;
  double Fish6 = 0;
  double Fish7 = 0;
  double Fish8 = 0;
  double Fish9 = 0;
  double Fish10 = 0;
  double Fish11 = 0;
  double Fish12 = 0;
  double Fish13 = 0;
  double Fish14 = 0;
  double Fish15 = 0;
  double Fish16 = 0;
  double Fish17 = 0;
  double Fish18 = 0;
  double Fish19 = 0;
  double Fish20 = 0;
  double Fish21 = 0;
  double Fish22 = 0;
  double Fish23 = 0;
  double Fish24 = 0;
  double Fish25 = 0;
  double Fish26 = 0;
  double Fish27 = 0;
  double Fish28 = 0;
  double Fish29 = 0;
  double Fish30 = 0;
  double Fish31 = 0;
  double Fish32 = 0;
  double Fish33 = 0;
  double Fish34 = 0;
  double Fish35 = 0;
  double Fish36 = 0;
  double Fish37 = 0;
  double Fish38 = 0;
  double Fish39 = 0;
  double Fish40 = 0;
  double FishEatCurrent = 0;
  double FishEatTimer = 0;
  std::int32_t FatigueRecoveryTimer = 0;
  double IdleFishSpeed = 0;
  double ActiveFishSpeed = 0;
  double RodMasteryGain = 0;
  std::int32_t FishingRod = 0;
  std::int32_t CurrentBait = 0;
  std::int32_t FishingBulkTier = 0;
  double FishBulk = 0;
  double EnduranceCost = 0;
  double BulkAmount = 0;
  double FishingOffDefBonuses = 0;
  std::int32_t MasterBaitDropdown1 = 0;  // selected index of the bait dropdown
  std::int32_t MasterBaitDropdown2 = 0;  // selected index of the bait dropdown
  std::int32_t MasterBaitDropdown3 = 0;  // selected index of the bait dropdown

  // Not saved (the record has members of these names that the game never writes).
  double MasteryTarget = 0;
};

}  // namespace vork
