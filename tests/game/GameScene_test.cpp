// The game scene: every manager made once, in the listed order, and every reference the scene sets in place.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/AllManagers.h"
#include "game/GameScene.h"

namespace vork {
namespace {

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<platform::Runtime>();
    platform::Runtime::SetCurrent(runtime.get());
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
  }
  void TearDown() override { runtime.reset(); }

  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;
};

struct ClassName {
  const char* name;
  platform::Component* manager;
};

std::vector<ClassName> EveryManager(const GameSceneManagers& m) {
  return {
#define VORK_MANAGER(Class, Folder) {#Class, m.Get<Class>()},
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  };
}

TEST_F(GameSceneTest, MakesEveryManagerOnceOnAnObjectNamedAfterItsClassInListOrder) {
  const std::vector<ClassName> all = EveryManager(m);
  std::vector<platform::Component*> made;
  for (const auto& object : runtime->ActiveScene().objects())
    for (const auto& component : object->components()) made.push_back(component.get());
  ASSERT_EQ(made.size(), all.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(all[k].name);
    ASSERT_NE(all[k].manager, nullptr);
    EXPECT_EQ(made[k], all[k].manager);  // one object per manager, in the listed order
    EXPECT_EQ(all[k].manager->name(), all[k].name);
  }
}

TEST_F(GameSceneTest, WiresEveryHubReferenceToTheScenesManager) {
  const GameManager& gm = *m.Get<GameManager>();
  struct Ref {
    const char* field;
    const platform::Component* wired;
    const platform::Component* expected;
  };
  const Ref refs[] = {
      {"TT", gm.TT, m.Get<Tutorial>()},
      {"OCF", gm.OCF, m.Get<OpenCloseFeature>()},
      {"MI", gm.MI, m.Get<ManaInput>()},
      {"PU", gm.PU, m.Get<PowerUse>()},
      {"RPD", gm.RPD, m.Get<Reproduction>()},
      {"BM", gm.BM, m.Get<BoostMana>()},
      {"BST", gm.BST, m.Get<BoostStats>()},
      {"BI", gm.BI, m.Get<BoostIncome>()},
      {"BA", gm.BA, m.Get<BoostAll>()},
      {"POM", gm.POM, m.Get<PowerMana>()},
      {"RM", gm.RM, m.Get<ReclaimMana>()},
      {"PT", gm.PT, m.Get<PowerTimer>()},
      {"MD", gm.MD, m.Get<Meditation>()},
      {"BS", gm.BS, m.Get<BibbidiSpell>()},
      {"BIS", gm.BIS, m.Get<BibbidiSpell>()},
      {"WS", gm.WS, m.Get<WizzySpell>()},
      {"AZS", gm.AZS, m.Get<AzamSpell>()},
      {"ABS", gm.ABS, m.Get<AbracaSpell>()},
      {"HOS", gm.HOS, m.Get<HocusSpell>()},
      {"OPS", gm.OPS, m.Get<OpenSpell>()},
      {"IZS", gm.IZS, m.Get<IzzySpell>()},
      {"SIS", gm.SIS, m.Get<SimsaSpell>()},
      {"ALS", gm.ALS, m.Get<AlakSpell>()},
      {"HAS", gm.HAS, m.Get<HappisSpell>()},
      {"JMS", gm.JMS, m.Get<JantarMantarSpell>()},
      {"SHS", gm.SHS, m.Get<ShabaSpell>()},
      {"DS", gm.DS, m.Get<DabraSpell>()},
      {"PS", gm.PS, m.Get<PocusSpell>()},
      {"SES", gm.SES, m.Get<SesameSpell>()},
      {"LBS", gm.LBS, m.Get<LabimSpell>()},
      {"CS", gm.CS, m.Get<CrappisSpell>()},
      {"BOS", gm.BOS, m.Get<BobbidiSpell>()},
      {"JAS", gm.JAS, m.Get<JaduMantar>()},
      {"LAS", gm.LAS, m.Get<LabalaSpell>()},
      {"OFC", gm.OFC, m.Get<OfflineConjuring>()},
      {"ATC", gm.ATC, m.Get<AutoConjuring>()},
      {"FT", gm.FT, m.Get<Fighting>()},
      {"DG", gm.DG, m.Get<Dungeon>()},
      {"LL", gm.LL, m.Get<LoadoutUnlocked>()},
      {"MM", gm.MM, m.Get<MonsterMain>()},
      {"PM", gm.PM, m.Get<MinionMain>()},
      {"WB", gm.WB, m.Get<WorldBoss>()},
      {"WRR", gm.WRR, m.Get<WorldRaidReward>()},
      {"FP", gm.FP, m.Get<FoodProd>()},
      {"PTF", gm.PTF, m.Get<PetFighting>()},
      {"SMA", gm.SMA, m.Get<StageMap>()},
      {"TLT", gm.TLT, m.Get<Tooltip>()},
      {"SOO", gm.SOO, m.Get<SettingOnOff>()},
      {"AC", gm.AC, m.Get<AcceptChallenge>()},
      {"SSC", gm.SSC, m.Get<StatsSaveChallenge>()},
      {"GT", gm.GT, m.Get<Gathering>()},
      {"CR", gm.CR, m.Get<Crafting>()},
      {"CM", gm.CM, m.Get<CookingMain>()},
      {"FM", gm.FM, m.Get<FishingMain>()},
      {"MBQ", gm.MBQ, m.Get<MasterBaitQuest>()},
      {"WM", gm.WM, m.Get<WaifuMain>()},
      {"AL", gm.AL, m.Get<AlchemyLab>()},
      {"SA", gm.SA, m.Get<SlimeAdventures>()},
      {"SL", gm.SL, m.Get<SlimeLab>()},
      {"MCT", gm.MCT, m.Get<MobileClickTown>()},
      {"T2T", gm.T2T, m.Get<Town2Tooltip>()},
      {"HT", gm.HT, m.Get<HouseTown>()},
      {"CT", gm.CT, m.Get<CottageTown>()},
      {"ST", gm.ST, m.Get<SchoolTown>()},
      {"TET", gm.TET, m.Get<TempleTown>()},
      {"SAT", gm.SAT, m.Get<SanctuaryTown>()},
      {"BT", gm.BT, m.Get<BrothelTown>()},
      {"SQT", gm.SQT, m.Get<SlaveQuartersTown>()},
      {"SPT", gm.SPT, m.Get<SlavePensTown>()},
      {"SMT", gm.SMT, m.Get<SmithyTown>()},
      {"ART", gm.ART, m.Get<ArmorerTown>()},
      {"PAT", gm.PAT, m.Get<PagodaTown>()},
      {"EAT", gm.EAT, m.Get<EssenceAltarTown>()},
      {"BAT", gm.BAT, m.Get<BarnTown>()},
      {"FAT", gm.FAT, m.Get<FarmTown>()},
      {"PTO", gm.PTO, m.Get<PlazaTown>()},
      {"PP", gm.PP, m.Get<PlazaPrestige>()},
      {"AT", gm.AT, m.Get<AutoTown>()},
      {"AUP", gm.AUP, m.Get<AutoPrestige>()},
      {"CLM", gm.CLM, m.Get<ClassesMain>()},
      {"CTT", gm.CTT, m.Get<ClassesTooltip>()},
      {"TTM", gm.TTM, m.Get<TalentTreeMain>()},
      {"DRM", gm.DRM, m.Get<DumpResMain>()},
      {"SSP", gm.SSP, m.Get<SoulShopSwitchPage>()},
      {"TM", gm.TM, m.Get<TrophyMain>()},
      {"EVS", gm.EVS, m.Get<EventShop>()},
      {"ES", gm.ES, m.Get<ExpShop>()},
      {"ESS", gm.ESS, m.Get<ExpShopSpecial>()},
      {"SS", gm.SS, m.Get<SoulShop>()},
      {"DR", gm.DR, m.Get<DailyReward>()},
      {"GE", gm.GE, m.Get<GameEvent>()},
      {"BFM", gm.BFM, m.Get<BattlefieldMain>()},
      {"BFU", gm.BFU, m.Get<BattlefieldUpgrade>()},
      {"BFHS", gm.BFHS, m.Get<BattlefieldHellSpiritShop>()},
      {"BFT", gm.BFT, m.Get<BattlefieldTooltip>()},
      {"BFB", gm.BFB, m.Get<BattlefieldBuilding>()},
      {"OU", gm.OU, m.Get<OpenUpgrade>()},
      {"DAM", gm.DAM, m.Get<DarknessMain>()},
      {"DAI", gm.DAI, m.Get<DarknessInfo>()},
      {"DAS", gm.DAS, m.Get<DarknessShop>()},
      {"AM", gm.AM, m.Get<ArenaMain>()},
      {"SM", gm.SM, m.Get<SkillsMain>()},
      {"AB", gm.AB, m.Get<ArenaBonus>()},
      {"AS", gm.AS, m.Get<ArenaShop>()},
      {"SYM", gm.SYM, m.Get<SynergyMain>()},
      {"TRM", gm.TRM, m.Get<TributeMain>()},
      {"TRS", gm.TRS, m.Get<TributeShop>()},
      {"OA", gm.OA, m.Get<OtherAchievements>()},
      {"BFA", gm.BFA, m.Get<BattlefieldAchievements>()},
      {"CSTA", gm.CSTA, m.Get<CSTAchievements>()},
      {"ACB", gm.ACB, m.Get<AchievementBattle>()},
      {"TA", gm.TA, m.Get<TrainingAchievement>()},
      {"TSC", gm.TSC, m.Get<TimeSpanComponent>()},
  };
  for (const Ref& ref : refs) {
    SCOPED_TRACE(ref.field);
    ASSERT_NE(ref.wired, nullptr);
    EXPECT_EQ(ref.wired, ref.expected);
  }
  EXPECT_EQ(gm.BS, gm.BIS);  // two names of one spell
}

TEST_F(GameSceneTest, WiresManagersThatHangOffAnother) {
  EXPECT_EQ(m.Get<WaifuMain>()->AutofeederGO, m.Get<AutoFeeder>());
  EXPECT_EQ(m.Get<AlchemyLab>()->KnownRecipes, m.Get<RecipeList>());
  EXPECT_EQ(m.Get<PetFighting>()->MM, m.Get<MonsterMain>());
  EXPECT_EQ(m.Get<MinionMain>()->FA, m.Get<FightAction>());
  EXPECT_EQ(m.Get<GameManager>()->SOO->FSOO, m.Get<FancySlidersOnOff>());
  EXPECT_EQ(m.Get<SettingOnOff>()->SLS, m.Get<SoulShop>());
  const AchievementManager& am = *m.Get<AchievementManager>();
  EXPECT_EQ(am.AB, m.Get<AchievementBattle>());
  EXPECT_EQ(am.BA, m.Get<BattlefieldAchievements>());
  EXPECT_EQ(am.CST, m.Get<CSTAchievements>());
  EXPECT_EQ(am.GCA, m.Get<GathCraftAchievement>());
  EXPECT_EQ(am.OA, m.Get<OtherAchievements>());
  EXPECT_EQ(am.RC, m.Get<RCAchievements>());
  EXPECT_EQ(am.TA, m.Get<TrainingAchievement>());
  EXPECT_EQ(am.AW, m.Get<AchievementsWaifu>());
  // The hanging objects sit under their owner's object.
  EXPECT_EQ(m.Get<AutoFeeder>()->gameObject().parent(), &m.Get<WaifuMain>()->gameObject());
}

TEST_F(GameSceneTest, StaticAccessorsReachTheScenesManagersWithoutMakingNewOnes) {
  const std::size_t objects = runtime->ActiveScene().objects().size();
  EXPECT_EQ(GameManager::i(), m.Get<GameManager>());
  EXPECT_EQ(GameManager::MyInstance(), m.Get<GameManager>());
  EXPECT_EQ(TrainingManager::i(), m.Get<TrainingManager>());
  EXPECT_EQ(WaifuMain::i(), m.Get<WaifuMain>());
  EXPECT_EQ(AlchemyLab::i(), m.Get<AlchemyLab>());
  EXPECT_EQ(SlimeAdventures::i(), m.Get<SlimeAdventures>());
  EXPECT_EQ(MinionMain::i(), m.Get<MinionMain>());
  EXPECT_EQ(AchievementManager::i(), m.Get<AchievementManager>());
  EXPECT_EQ(NotificationManager::i(), m.Get<NotificationManager>());
  EXPECT_EQ(InventoryScript::MyInstance(), m.Get<InventoryScript>());
  EXPECT_EQ(runtime->ActiveScene().objects().size(), objects);
}

TEST_F(GameSceneTest, RunsFramesAndCanBeBuiltAgain) {
  for (int frame = 0; frame < 5; ++frame) runtime->Step(0.02f);
  runtime->LoadScene(GameScene::kGameSceneName);
  const GameSceneManagers again = GameScene::Find(*runtime);
  ASSERT_NE(again.Get<GameManager>(), nullptr);
  EXPECT_EQ(GameManager::i(), again.Get<GameManager>());
  EXPECT_NE(again.Get<GameManager>()->FT, nullptr);
}

TEST(PreLoaderSceneTest, IsEmpty) {
  platform::Runtime runtime;
  platform::Runtime::SetCurrent(&runtime);
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
  EXPECT_TRUE(runtime.ActiveScene().objects().empty());
  EXPECT_EQ(GameScene::Find(runtime).Get<GameManager>(), nullptr);
}

}  // namespace
}  // namespace vork
