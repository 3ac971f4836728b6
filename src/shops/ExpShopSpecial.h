// ExpShopSpecial (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class ExpShopSpecial : public platform::Component {
 public:
  // Saved.
  std::int32_t ExpSpeedBonus = 100;
  std::int32_t ExpSpecialSpeed1 = 0;
  std::int32_t ExpSpecialTraining1 = 0;
  std::int32_t ExpSpecialConjuring1 = 0;
  std::int32_t ExpSpecialDungeon1 = 0;
  std::int32_t ExpSpecialDungeon2 = 0;
  std::int32_t ExpSpecialChallenge1 = 0;
  std::int32_t ExpSpecialGenerator1 = 0;
  std::int32_t ExpSpecialGathering1 = 0;
  std::int32_t ExpSpecialGathering2 = 0;
  std::int32_t ExpSpecialSpeed2 = 0;
  std::int32_t ExpSpecialFishingRod1 = 0;
  std::int32_t ExpSpecialFishingBait1 = 0;
  std::int32_t FishingBulk1 = 0;
  std::int32_t ExpSpecialFishingRod9 = 0;
  std::int32_t ExpSpecialFishingBait7 = 0;
  std::int32_t ExpSpecialFishingBait10 = 0;
  std::int32_t ExpSpecialFishingBait12 = 0;
  std::int32_t ExpSpecialFishingBait17 = 0;
  std::int32_t ExpSpecialFishingBait20 = 0;
  std::int32_t ExpSpecialAutoPowerInGenerator = 0;
  std::int32_t AdvDropRarityTime = 0;
  std::int32_t ExpMuseumSlot = 0;
  std::int32_t DemoninGathering = 0;
  std::int32_t RemoveSlimeWantFish = 0;
  std::int32_t ChangeMeditation = 0;
  std::int32_t BFWaveBoostOffDef = 0;
  std::int32_t ArenaLightSpeed = 0;
  double AdvDropRarityPrice = 0;
  double AdvDropRarityBonus = 0;
  double AdvTimeWarpPrice = 0;
  double BFWaveOffDefBonus = 0;
  double SlimesBedsSlot = 0;
  double SlimesPartySlot = 0;
  double SlimesVatsSlot = 0;
};

}  // namespace vork
