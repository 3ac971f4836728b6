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

// Each fixture test builds the game scene in a fresh runtime, then takes its table of manager
// pointers with Find. The tests compare that table with three other views of the scene: the raw
// object list, the reference fields set on the managers, and the static accessors. They compare
// addresses, so a second instance of the right class would still fail.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<platform::Runtime>();
    platform::Runtime::SetCurrent(runtime.get());
    // LoadScene finds a scene by its name, so the scenes have to be registered first.
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(*runtime);
  }
  // The scene goes with its runtime, so the pointers in m must not be followed after this.
  void TearDown() override { runtime.reset(); }

  std::unique_ptr<platform::Runtime> runtime;
  GameSceneManagers m;
};

struct ClassName {
  const char* name;
  platform::Component* manager;
};

// The list file is expanded with macros that turn each entry into a row: the entry for WaifuMain
// gives {"WaifuMain", m.Get<WaifuMain>()}. Child entries drop their parent and become the same
// kind of row, so the vector keeps the list's order.
std::vector<ClassName> EveryManager(const GameSceneManagers& m) {
  return {
#define VORK_MANAGER(Class, Folder) {#Class, m.Get<Class>()},
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  };
}

TEST_F(GameSceneTest, MakesEveryManagerOnceOnAnObjectNamedAfterItsClassInListOrder) {
  const std::vector<ClassName> all = EveryManager(m);
  std::vector<platform::Component*> made;
  for (const auto& object : runtime->ActiveScene().objects())
    for (const auto& component : object->components()) made.push_back(component.get());
  // Fatal, because the loop below indexes made by the size of all. It also catches a manager made
  // twice or a component missing from the list.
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
    // The base type lets pointers to different manager classes share one table.
    const platform::Component* wired;
    const platform::Component* expected;
  };
  const Ref refs[] = {
#define VORK_HUB_REF(Class, Field) {#Field, gm.Field, m.Get<Class>()},
#include "core/HubReferences.inc"
#undef VORK_HUB_REF
  };
  for (const Ref& ref : refs) {
    SCOPED_TRACE(ref.field);
    // Checked before the comparison, since two null pointers would compare equal.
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
  // Counted before the accessors run, so one that made its own manager would raise the number
  // compared at the end.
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
  // The second load builds new managers, so they are looked up afresh instead of through m. The
  // accessor must then follow the new scene, not keep the earlier pointer.
  const GameSceneManagers again = GameScene::Find(*runtime);
  ASSERT_NE(again.Get<GameManager>(), nullptr);
  EXPECT_EQ(GameManager::i(), again.Get<GameManager>());
  EXPECT_NE(again.Get<GameManager>()->FT, nullptr);
}

// No fixture here, because its SetUp would load the game scene.
TEST(PreLoaderSceneTest, HoldsTheStartUpAndNoGame) {
  platform::Runtime runtime;
  platform::Runtime::SetCurrent(&runtime);
  GameScene::Register(runtime);
  runtime.LoadScene(GameScene::kPreLoaderSceneName);
  std::vector<std::string> names;
  for (const auto& object : runtime.ActiveScene().objects()) names.push_back(object->name());
  // Comparing whole vectors makes an extra, missing or reordered object fail. The outer
  // parentheses keep the macro from splitting its argument at the commas in the braces.
  EXPECT_EQ(names, (std::vector<std::string>{"DebugWindowManager", "SaveManager", "PreLoaderControls", "ExitGame"}));
  EXPECT_EQ(GameScene::Find(runtime).Get<GameManager>(), nullptr);
}

}  // namespace
}  // namespace vork
