// SoulShop (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class SoulShop : public platform::Component {
 public:
  // Reincarnation: the stage auto mode starts the new life on experience per second.
  void StageAutoExpForNewLife() { StageAutoOnOff = 1; }

  // Saved.
  std::int32_t OfflinePots = 0;
  std::int32_t SoulManaTimeQuantity1h = 0;
  std::int32_t SoulManaTimeQuantity6h = 0;
  std::int32_t SoulManaTimeQuantity24h = 0;
  std::int32_t SoulManaTimeQuantity72h = 0;
  std::int32_t SoulRewardTimeQuantity1h = 0;
  std::int32_t SoulRewardTimeQuantity6h = 0;
  std::int32_t SoulRewardTimeQuantity24h = 0;
  std::int32_t SoulRewardTimeQuantity72h = 0;
  std::int32_t SoulYogaTimeQuantity1h = 0;
  std::int32_t SoulYogaTimeQuantity6h = 0;
  std::int32_t SoulYogaTimeQuantity24h = 0;
  std::int32_t SoulYogaTimeQuantity72h = 0;
  std::int32_t SoulGatheringTimeQuantity6h = 0;
  std::int32_t SoulGatheringTimeQuantity24h = 0;
  std::int32_t SoulSlimesTimeQuantity6h = 0;
  std::int32_t SoulSlimesTimeQuantity24h = 0;
  std::int32_t SoulPerksTimeQuantity6h = 0;
  std::int32_t SoulPerksTimeQuantity24h = 0;
  std::int32_t SoulClassesTimeQuantity6h = 0;
  std::int32_t SoulClassesTimeQuantity24h = 0;
  std::int32_t SoulSynergyTimeQuantity6h = 0;
  std::int32_t SoulSynergyTimeQuantity24h = 0;
  std::int32_t SoulArenaTimeQuantity6h = 0;
  std::int32_t SoulArenaTimeQuantity24h = 0;
  std::int32_t SoulLovePotion = 0;
  double SoulManaTimeBonus = 1;  // the nine Soul...TimeBonus fields are always saved as 1
  double SoulManaSpeedBonus = 1;
  double SoulManaPowerBonus = 1;
  double SoulPowerSpeedBonus = 1;
  double SoulAdvBoostBonus = 1;  // a factor on the minion's attack and defense: 1 until bought
  double SoulRewardTimeBonus = 1;
  double SoulYogaTimeBonus = 1;
  double SoulGatheringTimeBonus = 1;
  double SoulSlimesTimeBonus = 0;
  double SoulPerksTimeBonus = 1;
  double SoulClassesTimeBonus = 1;
  double SoulSynergyTimeBonus = 0;
  double SoulArenaTimeBonus = 0;
  double SoulGatheringExpBonus = 1;  // a factor of the gathering speed: 1 until bought
  double SoulDemonicEssenceBonus = 0;
  double SoulFishingSpeedBonus = 0;
  double SoulLovePillBonus = 0;
  std::int32_t SoulManaTime = 0;
  std::int32_t SoulRewardTime = 0;
  std::int32_t SoulYogaTime = 0;
  std::int32_t SoulGatheringTime = 0;
  std::int32_t SoulSlimesTime = 0;
  std::int32_t SoulPerksTime = 0;
  std::int32_t SoulClassesTime = 0;
  std::int32_t SoulSynergyTime = 0;
  std::int32_t SoulArenaTime = 0;
  std::int32_t SoulFoodSlot = 0;
  std::int32_t SoulPointSlot = 0;
  std::int32_t SoulGenCharge = 0;
  std::int32_t SoulGenSpeed = 0;
  std::int32_t StageAutoOnOff = 5;
  std::int32_t StageAutoKill = 10;
  std::int32_t StageAutoBought = 0;
  std::int32_t AutoConj = 1;  // a new game owns auto-conjuring
  std::int32_t AutoConjTimer = 0;
  std::int32_t DullahanAuto = 0;
  std::int32_t GatheringGem = 0;
  std::int32_t SoulCustomInput = 1;
  std::int32_t SoulAutoTown = 0;
  std::int32_t SoulAutoTownQty = 0;
  std::int32_t SoulAutoSlaves = 0;
  std::int32_t BattlefieldReset = 0;
  std::int32_t BABlockAuto = 0;
  std::int32_t AutoMinionLab = 0;
  std::int32_t ExpAuto = 0;
  std::int32_t DungeonAuto = 0;
  std::int32_t WaifuSlot = 0;
  std::int32_t PlazaAuto = 0;
  std::int32_t SoulTrophyStage = 0;
  std::int32_t SynergyAuto = 0;
  double DropRarity = 0;
  std::int32_t SoulQuestTimer = 0;
  std::int32_t SoulPartyLimit = 0;
  std::int32_t SoulAutoAdvance = 0;
  std::int32_t SoulVats = 0;
  std::int32_t SoulAutoExperiment = 0;
  std::int32_t SoulImprovedConversion = 0;
  double SoulMainClassExp = 0;
  std::int32_t SoulSubClassExp = 0;
  std::int32_t SoulFishingBulk = 0;
  std::int32_t AutoSlimeFeeder = 0;
  double SoulSynergyExp = 0;
  double SoulSynergyPow = 0;
  std::int32_t SoulMuseumSlot = 0;
  std::int32_t SoulMuseumPow = 0;
  std::int32_t SoulAutoFeederMin = 0;  // saved as SoulMuseumMin
  std::int32_t SoulIFChallengeRetry = 0;

  // Not saved: the pots' factors averaged over the last time away (the offline pass sets them).
  double SoulManaTimeBonusb = 0, SoulRewardTimeBonusb = 0, SoulYogaTimeBonusb = 0, SoulGatheringTimeBonusb = 0;
  double SoulSlimesTimeBonusb = 0, SoulPerksTimeBonusb = 0, SoulClassesTimeBonusb = 0, SoulSynergyTimeBonusb = 0;
};

}  // namespace vork
