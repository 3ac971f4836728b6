// The static accessors: cached, else found in the loaded scenes, else made on a new object; MyInstance never makes.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "core/base/ManagerLookup.h"
#include "economy/TrainingManager.h"
#include "items/InventoryScript.h"

namespace vork {
namespace {

// The tests check where the static accessors get a manager from: the cached pointer, a search of
// the current runtime's scenes, or, for i() alone, a newly made object. The cache outlives a
// single runtime, so a cached pointer counts only while its object is alive and belongs to the
// current runtime. Every test therefore sets the current runtime before its first lookup.
class ManagerLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Runtime::SetCurrent(&runtime); }
  platform::Runtime runtime;
};

TEST_F(ManagerLookupTest, FindsTheScenesManagerAndNeverMakesOne) {
  GameManager* hub = runtime.CreateObjectWith<GameManager>("Hub");
  // The object count is taken before the lookups; an accessor that made a second manager would
  // raise it.
  const std::size_t objects = runtime.ActiveScene().objects().size();
  EXPECT_EQ(GameManager::i(), hub);
  EXPECT_EQ(GameManager::i(), hub);
  EXPECT_EQ(runtime.ActiveScene().objects().size(), objects);
}

TEST_F(ManagerLookupTest, MakesAMissingManagerOnceOnAnObjectNamedAfterTheClass) {
  TrainingManager* made = TrainingManager::i();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "TrainingManager");
  EXPECT_EQ(ManagerLookup::tmpObject(), &made->gameObject());
  EXPECT_EQ(TrainingManager::i(), made);
  EXPECT_EQ(runtime.FindAll<TrainingManager>().size(), 1u);
}

// The search passes over the hidden hub, so i() makes a new one, recognisable by the class name it
// carries.
TEST_F(ManagerLookupTest, SkipsManagersOnInactiveObjects) {
  GameManager* hidden = runtime.CreateObjectWith<GameManager>("Hidden");
  hidden->gameObject().SetActive(false);
  GameManager* found = GameManager::i();
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found, hidden);
  EXPECT_EQ(found->name(), "GameManager");
}

// Both scenes name their hub alike, so only the pointers tell them apart. Loading the second scene
// must make both accessors drop what they had cached.
TEST_F(ManagerLookupTest, AfterASceneChangeReturnsTheNewScenesManager) {
  GameManager* preLoaderHub = nullptr;
  GameManager* gameHub = nullptr;
  runtime.RegisterScene("Before",
                        [&](platform::Scene& s) { preLoaderHub = s.CreateObjectWith<GameManager>("GameManager"); });
  runtime.RegisterScene("After", [&](platform::Scene& s) { gameHub = s.CreateObjectWith<GameManager>("GameManager"); });
  runtime.LoadScene("Before");
  EXPECT_EQ(GameManager::i(), preLoaderHub);
  EXPECT_EQ(GameManager::MyInstance(), preLoaderHub);
  runtime.LoadScene("After");
  EXPECT_EQ(GameManager::i(), gameHub);
  EXPECT_EQ(GameManager::MyInstance(), gameHub);
}

TEST_F(ManagerLookupTest, MyInstanceReturnsNoneUntilThereIsOneAndKeepsLooking) {
  EXPECT_EQ(GameManager::MyInstance(), nullptr);
  EXPECT_EQ(InventoryScript::MyInstance(), nullptr);
  EXPECT_TRUE(runtime.ActiveScene().objects().empty());  // nothing was made
  // An empty result is not remembered, so a hub created later is found by the next call.
  GameManager* hub = runtime.CreateObjectWith<GameManager>("Hub");
  EXPECT_EQ(GameManager::MyInstance(), hub);
}

TEST_F(ManagerLookupTest, ADestroyedManagerReadsAsEmpty) {
  GameManager* first = GameManager::i();
  runtime.Destroy(first->gameObject());
  GameManager* second = GameManager::i();
  ASSERT_NE(second, nullptr);
  // The two pointers are not compared with each other, since a new object may be given the address
  // of a freed one. Counting the live managers is the sound check.
  EXPECT_EQ(runtime.FindAll<GameManager>(), std::vector<GameManager*>{second});
}

TEST(ManagerLookupRuntimes, EachRuntimeSeesOnlyItsOwnManagers) {
  auto first = std::make_unique<platform::Runtime>();
  platform::Runtime::SetCurrent(first.get());
  GameManager* inFirst = GameManager::i();

  platform::Runtime second;
  platform::Runtime::SetCurrent(&second);
  GameManager* inSecond = GameManager::i();
  EXPECT_NE(inSecond, inFirst);
  EXPECT_EQ(&inSecond->runtime(), &second);

  platform::Runtime::SetCurrent(first.get());
  // Going back to the first runtime must not return the second one's manager, though that was the
  // last one looked up.
  EXPECT_EQ(GameManager::i(), inFirst);
  first.reset();  // the cache now points at a destroyed object

  platform::Runtime::SetCurrent(&second);
  EXPECT_EQ(GameManager::i(), inSecond);
}

// Without a runtime there is nowhere to make an object either, so even i() returns null.
TEST(ManagerLookupRuntimes, WithoutARuntimeThereIsNothingToFind) {
  platform::Runtime::SetCurrent(nullptr);
  EXPECT_EQ(GameManager::i(), nullptr);
  EXPECT_EQ(GameManager::MyInstance(), nullptr);
}

}  // namespace
}  // namespace vork
