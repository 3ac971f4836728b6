// StatsSaveChallenge (reincarnation and challenges): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class StatsSaveChallenge : public platform::Component {
 public:
  // Saved.
  BigValue TempManaLimitBD;
  BigValue TempManaRefillBD;
  double TempPowerLimit = 0;
  double TempPowerRefill = 0;
  double TempMaxStageEver = 0;
  double TempMaxStageLife = 0;
  BigValue TempManaRefillEssenceBD;
  BigValue TempManaPowerEssenceBD;
  BigValue TempPowerStrengthEssenceBD;
  BigValue TempPowerDefenseEssenceBD;
  BigValue TempPowerGoldEssenceBD;
  BigValue TempPowerExpEssenceBD;
  BigValue TempPowerMeditationEssenceBD;
  BigValue TempPowerReincarnateEssenceBD;  // saved as TempPowerReincarnationEssenceBD
  BigValue TempPowerDungeonEssenceBD;
  BigValue TempMeditationBonusBD;
  BigValue TempMeditationAmountBD;
  BigValue TempConjuringBonusBD;
  BigValue TempConjuringAmountBD;
  BigValue TempStageBonusBD;
  BigValue TempDEBonusBD;
  BigValue TempDEAmountBD;
  BigValue TempManaCapSaveBD;
  double TempSpiritCapSave = 0;
  BigValue TempAttackCurrentHPBD;
  BigValue TempAttackMaxHPBD;
  double TempAttackFloor = 0;
  double TempAttackBonus = 0;
  BigValue TempManaCurrentHPBD;
  BigValue TempManaMaxHPBD;
  double TempManaFloor = 0;
  double TempManaBonus = 0;
  BigValue TempConjuringCurrentHPBD;
  BigValue TempConjuringMaxHPBD;
  double TempConjuringFloor = 0;
  double TempDGConjuringBonus = 0;
  BigValue TempGoldExpCurrentHPBD;
  BigValue TempGoldExpMaxHPBD;
  double TempGoldExpFloor = 0;
  double TempGoldExpBonus = 0;
  BigValue TempSlaveCurrentHPBD;
  BigValue TempSlaveMaxHPBD;
  double TempSlaveFloor = 0;
  double TempSlaveBonus = 0;
  BigValue TempEssenceCurrentHPBD;
  BigValue TempEssenceMaxHPBD;
  double TempEssenceFloor = 0;
  double TempEssenceBonus = 0;
  BigValue TempReincarnationCurrentHPBD;
  BigValue TempReincarnationMaxHPBD;
  double TempReincarnationFloor = 0;
  double TempReincarnationBonus = 0;
  BigValue TempSpiritusCurrentHPBD;
  BigValue TempSpiritusMaxHPBD;
  double TempSpiritusFloor = 0;
  double TempSpiritusBonus = 0;
  BigValue TempFirstStepManaRefillBD;
  BigValue TempBuyLimitPriceBD;
  BigValue TempBuyRefillPriceBD;
  BigValue TempBuyPowerPriceBD;
  BigValue TempBuyUniquePriceBD;
  BigValue TempExpManaLimitBD;
  BigValue TempExpRefillBonusBD;
  BigValue TempExpPowerBonusBD;
  BigValue TempExpUniqueBonusBD;
  std::int32_t TempUniqueBought = 0;
  BigValue TempCurrentExpBD;
  double TempHellWellLevel = 0;
  double TempAqueductLevel = 0;
  double TempArenaLevel = 0;
  double TempCommandoPostLevel = 0;
  double TempMagicCircleLevel = 0;
  double TempGeneticLaboratoryLevel = 0;
  double TempDwarvenWorkshopLevel = 0;
  double TempAdventuresGuildLevel = 0;
  double TempTrainingsDummyLevel = 0;
  double TempScoutCampLevel = 0;
  double TempAncientLibraryLevel = 0;
  double TempDemonMarketLevel = 0;
  double TempHellWellSaveLevel = 0;
  double TempHellWellSaveBonus = 0;
  double TempAqueductSaveLevel = 0;
  double TempArenaSaveLevel = 0;
  double TempCommandoSaveLevel = 0;
  double TempMagicSaveLevel = 0;
  double TempGeneticSaveLevel = 0;
  double TempDwarvenSaveLevel = 0;
  double TempAdventureSaveLevel = 0;
  double TempTrainingSaveLevel = 0;
  double TempScoutSaveLevel = 0;
  double TempPowerV2DemonsBonusesPermanent = 0;
  double TempPowerV2ConjuringBonusesPermanent = 0;
  double TempPowerV2GeneratorBonusesPermanent = 0;
  double TempPowerV2DungeonBonusesPermanent = 0;
  double TempGoldx10PerkI = 0;
  double TempGoldx10PerkII = 0;
  double TempGoldx10PerkIII = 0;
  double TempExpx5PerkI = 0;
  double TempExpx5PerkII = 0;
  double TempExpx5PerkIII = 0;
  double TempManaRefx10PerkI = 0;
  double TempManaRefx10PerkII = 0;
  double TempManaRefx10PerkIII = 0;
  double TempSpiritRefx10PerkI = 0;
  double TempSpiritRefx10PerkII = 0;
  double TempSpiritRefx10PerkIII = 0;
  double TempSReincBonus = 0;
  double TempReincarnationPerk = 0;
};

}  // namespace vork
