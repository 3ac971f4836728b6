#include "core/GameManager.h"

#include <vector>

#include "core/ManagerLookup.h"
#include "game/GameSceneManagers.h"

namespace vork {

GameManager* GameManager::i() {
  static platform::Ref<GameManager> cache;
  return ManagerLookup::GetManager(cache, "GameManager");
}

GameManager* GameManager::MyInstance() {
  static platform::Ref<GameManager> instance;
  return ManagerLookup::MyInstance(instance);
}

GameManager::GameManager()
    : OffenseGoalBD(MakeNetArray<BigValue>(std::vector<BigValue>(11))),
      DefenseGoalBD(MakeNetArray<BigValue>(std::vector<BigValue>(11))),
      WarriorSkills(MakeNetArray<BigValue>(std::vector<BigValue>(5))),
      ShadowSkills(MakeNetArray<BigValue>(std::vector<BigValue>(5))),
      HeightRatio(1),
      currentSoul(kSoulOffset) {}

void GameManager::SetSceneReferences(const GameSceneManagers& m) {
  TT = m.Get<Tutorial>();
  OCF = m.Get<OpenCloseFeature>();
  MI = m.Get<ManaInput>();
  PU = m.Get<PowerUse>();
  RPD = m.Get<Reproduction>();
  BM = m.Get<BoostMana>();
  BST = m.Get<BoostStats>();
  BI = m.Get<BoostIncome>();
  BA = m.Get<BoostAll>();
  POM = m.Get<PowerMana>();
  RM = m.Get<ReclaimMana>();
  PT = m.Get<PowerTimer>();
  MD = m.Get<Meditation>();
  BS = m.Get<BibbidiSpell>();
  BIS = m.Get<BibbidiSpell>();
  WS = m.Get<WizzySpell>();
  AZS = m.Get<AzamSpell>();
  ABS = m.Get<AbracaSpell>();
  HOS = m.Get<HocusSpell>();
  OPS = m.Get<OpenSpell>();
  IZS = m.Get<IzzySpell>();
  SIS = m.Get<SimsaSpell>();
  ALS = m.Get<AlakSpell>();
  HAS = m.Get<HappisSpell>();
  JMS = m.Get<JantarMantarSpell>();
  SHS = m.Get<ShabaSpell>();
  DS = m.Get<DabraSpell>();
  PS = m.Get<PocusSpell>();
  SES = m.Get<SesameSpell>();
  LBS = m.Get<LabimSpell>();
  CS = m.Get<CrappisSpell>();
  BOS = m.Get<BobbidiSpell>();
  JAS = m.Get<JaduMantar>();
  LAS = m.Get<LabalaSpell>();
  OFC = m.Get<OfflineConjuring>();
  ATC = m.Get<AutoConjuring>();
  FT = m.Get<Fighting>();
  DG = m.Get<Dungeon>();
  LL = m.Get<LoadoutUnlocked>();
  MM = m.Get<MonsterMain>();
  PM = m.Get<MinionMain>();
  WB = m.Get<WorldBoss>();
  WRR = m.Get<WorldRaidReward>();
  FP = m.Get<FoodProd>();
  PTF = m.Get<PetFighting>();
  SMA = m.Get<StageMap>();
  TLT = m.Get<Tooltip>();
  SOO = m.Get<SettingOnOff>();
  AC = m.Get<AcceptChallenge>();
  SSC = m.Get<StatsSaveChallenge>();
  GT = m.Get<Gathering>();
  CR = m.Get<Crafting>();
  CM = m.Get<CookingMain>();
  FM = m.Get<FishingMain>();
  MBQ = m.Get<MasterBaitQuest>();
  WM = m.Get<WaifuMain>();
  AL = m.Get<AlchemyLab>();
  SA = m.Get<SlimeAdventures>();
  SL = m.Get<SlimeLab>();
  MCT = m.Get<MobileClickTown>();
  T2T = m.Get<Town2Tooltip>();
  HT = m.Get<HouseTown>();
  CT = m.Get<CottageTown>();
  ST = m.Get<SchoolTown>();
  TET = m.Get<TempleTown>();
  SAT = m.Get<SanctuaryTown>();
  BT = m.Get<BrothelTown>();
  SQT = m.Get<SlaveQuartersTown>();
  SPT = m.Get<SlavePensTown>();
  SMT = m.Get<SmithyTown>();
  ART = m.Get<ArmorerTown>();
  PAT = m.Get<PagodaTown>();
  EAT = m.Get<EssenceAltarTown>();
  BAT = m.Get<BarnTown>();
  FAT = m.Get<FarmTown>();
  PTO = m.Get<PlazaTown>();
  PP = m.Get<PlazaPrestige>();
  AT = m.Get<AutoTown>();
  AUP = m.Get<AutoPrestige>();
  CLM = m.Get<ClassesMain>();
  CTT = m.Get<ClassesTooltip>();
  TTM = m.Get<TalentTreeMain>();
  DRM = m.Get<DumpResMain>();
  SSP = m.Get<SoulShopSwitchPage>();
  TM = m.Get<TrophyMain>();
  EVS = m.Get<EventShop>();
  ES = m.Get<ExpShop>();
  ESS = m.Get<ExpShopSpecial>();
  SS = m.Get<SoulShop>();
  DR = m.Get<DailyReward>();
  GE = m.Get<GameEvent>();
  BFM = m.Get<BattlefieldMain>();
  BFU = m.Get<BattlefieldUpgrade>();
  BFHS = m.Get<BattlefieldHellSpiritShop>();
  BFT = m.Get<BattlefieldTooltip>();
  BFB = m.Get<BattlefieldBuilding>();
  OU = m.Get<OpenUpgrade>();
  DAM = m.Get<DarknessMain>();
  DAI = m.Get<DarknessInfo>();
  DAS = m.Get<DarknessShop>();
  AM = m.Get<ArenaMain>();
  SM = m.Get<SkillsMain>();
  AB = m.Get<ArenaBonus>();
  AS = m.Get<ArenaShop>();
  SYM = m.Get<SynergyMain>();
  TRM = m.Get<TributeMain>();
  TRS = m.Get<TributeShop>();
  OA = m.Get<OtherAchievements>();
  BFA = m.Get<BattlefieldAchievements>();
  CSTA = m.Get<CSTAchievements>();
  ACB = m.Get<AchievementBattle>();
  TA = m.Get<TrainingAchievement>();
  TSC = m.Get<TimeSpanComponent>();
}

void GameManager::SetManaInputBD(const BigValue& value) {
  if (!(manaInputBD_ != value)) return;
  manaInputBD_ = value;
  ManaInputChanged.Raise();
}

void GameManager::SetPreset(int index, const BigValue& value) {
  BigValue& preset = soulManaInputBD_[index];
  if (preset != value) preset = value;
}

}  // namespace vork
