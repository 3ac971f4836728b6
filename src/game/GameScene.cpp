#include "game/GameScene.h"

#include "game/AllManagers.h"

namespace vork {

void GameScene::Register(platform::Runtime& runtime) {
  runtime.RegisterScene(kPreLoaderSceneName, [](platform::Scene& scene) { BuildPreLoader(scene); });
  runtime.RegisterScene(kGameSceneName, [](platform::Scene& scene) { Build(scene); });
}

void GameScene::BuildPreLoader(platform::Scene& /*scene*/) {}

GameSceneManagers GameScene::Build(platform::Scene& scene) {
  GameSceneManagers m;
#define VORK_MANAGER(Class, Folder) m.Set(scene.CreateObjectWith<Class>(#Class));
#define VORK_CHILD_MANAGER(Class, Folder, Parent) \
  m.Set(scene.CreateObject(#Class, &m.Get<Parent>()->gameObject()).AddComponent<Class>());
#include "game/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  Wire(m);
  return m;
}

GameSceneManagers GameScene::Find(const platform::Runtime& runtime) {
  GameSceneManagers m;
#define VORK_MANAGER(Class, Folder) m.Set(runtime.FindFirst<Class>());
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  return m;
}

void GameScene::Wire(const GameSceneManagers& m) {
  // The hub's feature references.
  GameManager& gm = *m.Get<GameManager>();
  gm.TT = m.Get<Tutorial>();
  gm.OCF = m.Get<OpenCloseFeature>();
  gm.MI = m.Get<ManaInput>();
  gm.PU = m.Get<PowerUse>();
  gm.RPD = m.Get<Reproduction>();
  gm.BM = m.Get<BoostMana>();
  gm.BST = m.Get<BoostStats>();
  gm.BI = m.Get<BoostIncome>();
  gm.BA = m.Get<BoostAll>();
  gm.POM = m.Get<PowerMana>();
  gm.RM = m.Get<ReclaimMana>();
  gm.PT = m.Get<PowerTimer>();
  gm.MD = m.Get<Meditation>();
  gm.BS = m.Get<BibbidiSpell>();
  gm.BIS = m.Get<BibbidiSpell>();
  gm.WS = m.Get<WizzySpell>();
  gm.AZS = m.Get<AzamSpell>();
  gm.ABS = m.Get<AbracaSpell>();
  gm.HOS = m.Get<HocusSpell>();
  gm.OPS = m.Get<OpenSpell>();
  gm.IZS = m.Get<IzzySpell>();
  gm.SIS = m.Get<SimsaSpell>();
  gm.ALS = m.Get<AlakSpell>();
  gm.HAS = m.Get<HappisSpell>();
  gm.JMS = m.Get<JantarMantarSpell>();
  gm.SHS = m.Get<ShabaSpell>();
  gm.DS = m.Get<DabraSpell>();
  gm.PS = m.Get<PocusSpell>();
  gm.SES = m.Get<SesameSpell>();
  gm.LBS = m.Get<LabimSpell>();
  gm.CS = m.Get<CrappisSpell>();
  gm.BOS = m.Get<BobbidiSpell>();
  gm.JAS = m.Get<JaduMantar>();
  gm.LAS = m.Get<LabalaSpell>();
  gm.OFC = m.Get<OfflineConjuring>();
  gm.ATC = m.Get<AutoConjuring>();
  gm.FT = m.Get<Fighting>();
  gm.DG = m.Get<Dungeon>();
  gm.LL = m.Get<LoadoutUnlocked>();
  gm.MM = m.Get<MonsterMain>();
  gm.PM = m.Get<MinionMain>();
  gm.WB = m.Get<WorldBoss>();
  gm.WRR = m.Get<WorldRaidReward>();
  gm.FP = m.Get<FoodProd>();
  gm.PTF = m.Get<PetFighting>();
  gm.SMA = m.Get<StageMap>();
  gm.TLT = m.Get<Tooltip>();
  gm.SOO = m.Get<SettingOnOff>();
  gm.AC = m.Get<AcceptChallenge>();
  gm.SSC = m.Get<StatsSaveChallenge>();
  gm.GT = m.Get<Gathering>();
  gm.CR = m.Get<Crafting>();
  gm.CM = m.Get<CookingMain>();
  gm.FM = m.Get<FishingMain>();
  gm.MBQ = m.Get<MasterBaitQuest>();
  gm.WM = m.Get<WaifuMain>();
  gm.AL = m.Get<AlchemyLab>();
  gm.SA = m.Get<SlimeAdventures>();
  gm.SL = m.Get<SlimeLab>();
  gm.MCT = m.Get<MobileClickTown>();
  gm.T2T = m.Get<Town2Tooltip>();
  gm.HT = m.Get<HouseTown>();
  gm.CT = m.Get<CottageTown>();
  gm.ST = m.Get<SchoolTown>();
  gm.TET = m.Get<TempleTown>();
  gm.SAT = m.Get<SanctuaryTown>();
  gm.BT = m.Get<BrothelTown>();
  gm.SQT = m.Get<SlaveQuartersTown>();
  gm.SPT = m.Get<SlavePensTown>();
  gm.SMT = m.Get<SmithyTown>();
  gm.ART = m.Get<ArmorerTown>();
  gm.PAT = m.Get<PagodaTown>();
  gm.EAT = m.Get<EssenceAltarTown>();
  gm.BAT = m.Get<BarnTown>();
  gm.FAT = m.Get<FarmTown>();
  gm.PTO = m.Get<PlazaTown>();
  gm.PP = m.Get<PlazaPrestige>();
  gm.AT = m.Get<AutoTown>();
  gm.AUP = m.Get<AutoPrestige>();
  gm.CLM = m.Get<ClassesMain>();
  gm.CTT = m.Get<ClassesTooltip>();
  gm.TTM = m.Get<TalentTreeMain>();
  gm.DRM = m.Get<DumpResMain>();
  gm.SSP = m.Get<SoulShopSwitchPage>();
  gm.TM = m.Get<TrophyMain>();
  gm.EVS = m.Get<EventShop>();
  gm.ES = m.Get<ExpShop>();
  gm.ESS = m.Get<ExpShopSpecial>();
  gm.SS = m.Get<SoulShop>();
  gm.DR = m.Get<DailyReward>();
  gm.GE = m.Get<GameEvent>();
  gm.BFM = m.Get<BattlefieldMain>();
  gm.BFU = m.Get<BattlefieldUpgrade>();
  gm.BFHS = m.Get<BattlefieldHellSpiritShop>();
  gm.BFT = m.Get<BattlefieldTooltip>();
  gm.BFB = m.Get<BattlefieldBuilding>();
  gm.OU = m.Get<OpenUpgrade>();
  gm.DAM = m.Get<DarknessMain>();
  gm.DAI = m.Get<DarknessInfo>();
  gm.DAS = m.Get<DarknessShop>();
  gm.AM = m.Get<ArenaMain>();
  gm.SM = m.Get<SkillsMain>();
  gm.AB = m.Get<ArenaBonus>();
  gm.AS = m.Get<ArenaShop>();
  gm.SYM = m.Get<SynergyMain>();
  gm.TRM = m.Get<TributeMain>();
  gm.TRS = m.Get<TributeShop>();
  gm.OA = m.Get<OtherAchievements>();
  gm.BFA = m.Get<BattlefieldAchievements>();
  gm.CSTA = m.Get<CSTAchievements>();
  gm.ACB = m.Get<AchievementBattle>();
  gm.TA = m.Get<TrainingAchievement>();
  gm.TSC = m.Get<TimeSpanComponent>();

  // Managers that hang off another one.
  m.Get<WaifuMain>()->AutofeederGO = m.Get<AutoFeeder>();
  m.Get<AlchemyLab>()->KnownRecipes = m.Get<RecipeList>();
  m.Get<PetFighting>()->MM = m.Get<MonsterMain>();
  m.Get<MinionMain>()->FA = m.Get<FightAction>();

  // The settings panel and the achievement pages.
  SettingOnOff& settings = *m.Get<SettingOnOff>();
  settings.SLS = m.Get<SoulShop>();
  settings.FSOO = m.Get<FancySlidersOnOff>();
  settings.ATC = m.Get<AutoConjuring>();
  settings.ESS = m.Get<ExpShopSpecial>();
  AchievementManager& achievements = *m.Get<AchievementManager>();
  achievements.AB = m.Get<AchievementBattle>();
  achievements.BA = m.Get<BattlefieldAchievements>();
  achievements.CST = m.Get<CSTAchievements>();
  achievements.GCA = m.Get<GathCraftAchievement>();
  achievements.OA = m.Get<OtherAchievements>();
  achievements.RC = m.Get<RCAchievements>();
  achievements.TA = m.Get<TrainingAchievement>();
  achievements.AW = m.Get<AchievementsWaifu>();
}

}  // namespace vork
