// A full scene (every field set, companions with their generators and bonus arrays, a slime party) saves and
// loads repeatedly: the shape the benchmark measures.
#include <gtest/gtest.h>

#include "SnapshotTestScene.h"

namespace vork::test {
namespace {

TEST(SnapshotFullScene, SavesAndLoadsRepeatedly) {
  TestScene scene;
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
    SetDistinct(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), scene.m), k);
  }
  WaifuMain& wm = scene.Get<WaifuMain>();
  for (int i = 0; i < 40; ++i) {
    auto w = std::make_shared<WaifuData>();
    w->randWant = std::make_shared<platform::SeededRandom>(i);
    w->randLevel = std::make_shared<platform::SeededRandom>(i + 1);
    w->BonusIDs = MakeNetArray<std::int32_t>({1, 2, 3});
    w->BonusValue = MakeNetArray<double>({1.5, 2.5, 3.5});
    (i < 30 ? wm.harem : wm.museum).push_back(w);
  }
  for (int i = 0; i < 6; ++i) scene.Get<SlimeAdventures>().SlimeParty.push_back(std::make_shared<SlimeData>());
  std::string text;
  for (int round = 0; round < 3; ++round) {
    text = SaveStringOf(scene);
    auto record = RecordOf(text);
    ASSERT_TRUE(record) << round;
    ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(*record));
  }
  EXPECT_EQ(SaveStringOf(scene), text);
  EXPECT_EQ(wm.harem.size(), 30u);
  EXPECT_EQ(wm.museum.size(), 10u);
}

}  // namespace
}  // namespace vork::test
