// Writer -> save string -> reader over a scene whose every saved field holds a value of its own.
#include <gtest/gtest.h>

#include "SnapshotTestScene.h"

namespace vork::test {
namespace {

using snapshot::kMemberCount;
using snapshot::MemberId;

TEST(SnapshotRoundTrip, EverySameNameFieldComesBack) {
  TestScene a;
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    SetDistinct(snapshot::OwnerFieldOf(static_cast<MemberId>(k), a.m), k);
  }
  auto record = RecordOf(SaveStringOf(a));
  ASSERT_TRUE(record);

  TestScene b;
  ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*record));
  std::size_t checked = 0;
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    const auto id = static_cast<MemberId>(k);
    if (!snapshot::WrittenByRule(id)) continue;
    ++checked;
    if (id == MemberId::NotificationSpeed) continue;  // set, not read: below
    EXPECT_TRUE(HoldsDistinct(snapshot::OwnerFieldOf(id, b.m), k)) << snapshot::kMemberNames[k];
  }
  EXPECT_EQ(checked, 2975u);
  EXPECT_EQ(b.Get<NotificationManager>().NotificationSpeed, GameDataManager::kLoadedNotificationSpeed);
}

}  // namespace
}  // namespace vork::test
