// StatsSaveChallenge (reincarnation and challenges): what a challenge takes away and gives back. Each
// ChallengeReset step takes one group of values from their owners into the Temp fields (named after the live
// field) and leaves the owners at the run's start values; each FinishChallenge step gives its group back,
// some by copying, some by adding, some only when better. While a challenge runs the saved mana and spirit
// caps keep growing at the rate they had before, divided by needs of their own (ManaNeedChallenge,
// PowerNeedChallenge); AntiBreak keeps both saved caps finite. AcceptChallenge decides which steps run.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class AcceptChallenge;
class AcceptReincarnation;
class ReincarnationBonus;
class PowerMana;
class ExpShop;
class Dungeon;
class PlazaTown;
class PlazaPrestige;
class AutoConjuring;

class StatsSaveChallenge : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the needs' timers and the repair's

  // Set-aside steps, in the order a challenge runs them (ChallengeCatalogue's groups).
  void ChallengeResetMain();
  void ChallengeResetGenerator();
  void ChallengeResetDungeon();
  void ChallengeResetExpShop();
  void ChallengeResetPlaza();
  void ChallengeResetGenv2();
  void ChallengeResetPerkv2();
  void ChallengeResetPerkv3();
  void ChallengeResetReincarnationBonuses();
  // Give-back steps. Only FinishChallengeMain clears its fields; the others keep theirs until the next entry.
  void FinishChallengeMain();
  void FinishChallengeGenerator();
  void FinishChallengeDungeon();
  void FinishChallengeExpShop();
  void FinishChallengePlaza();
  void FinishChallengeGenv2();
  void FinishChallengePerkv2();
  void FinishChallengePerkv3();

  // The saved caps' needs, from their own ladders; each keeps its value when its cap is not a number.
  void ManaNeedChallenge();
  void PowerNeedChallenge();
  // The hub's payouts while a challenge runs: the saved cap grows by the gain over its need, at most by a
  // quarter of itself. A need that is not a positive finite number (not yet computed, or a cap too small to
  // have one) grows nothing, so no tick can turn the cap into NaN or add a quarter unasked.
  void GrowSavedManaCap(const BigValue& gain);
  void GrowSavedPowerCap(double gain);
  // The hub's 15-second repair of the needs: a non-finite mana need becomes 10,000 and a non-finite spirit
  // need 1,000, each then recomputed. Gives the names repaired ("" when none), for the hub's log line.
  const char* RepairNeeds();
  // Every 5 s: a NaN or +infinite saved cap goes back to its last good copy (or 50,000,000 / 500,000).
  void AntiBreak();

  // Set in the scene.
  GameManager* GM = nullptr;
  AcceptChallenge* AC = nullptr;
  AcceptReincarnation* AR = nullptr;
  ReincarnationBonus* RB = nullptr;
  PowerMana* POM = nullptr;
  ExpShop* ES = nullptr;
  Dungeon* DG = nullptr;
  PlazaTown* PTO = nullptr;
  PlazaPrestige* PP = nullptr;
  AutoConjuring* ATC = nullptr;

  // The saved caps' needs (not kept in the save record: recomputed within 0.1 s of the start).
  BigValue TempNextLifeManaBD;
  double TempNextLifePower = 0;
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
