// Writer -> save string -> reader over a scene whose every saved field holds a value of its own.
#include <gtest/gtest.h>

#include <map>

#include "SnapshotTestScene.h"

namespace vork::test {
namespace {

using snapshot::kMemberCount;
using snapshot::MemberId;

bool IsScalar(MemberKind kind) {
  switch (kind) {
    case MemberKind::Double:
    case MemberKind::Int:
    case MemberKind::Big:
    case MemberKind::String:
    case MemberKind::Float:
    case MemberKind::Bool: return true;
    default: return false;
  }
}

// Same-name members and members held under another name alike: the member table's field column decides
// which field each one reaches, so a wrong column loses the value or collides with another member's field.
TEST(SnapshotRoundTrip, EveryRuleFieldComesBack) {
  TestScene a;
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    SetDistinct(snapshot::OwnerFieldOf(static_cast<MemberId>(k), a.m), k);
  }
  // A stage out of reach of the best would be clamped by the load's stage refresh; one past the best is kept
  // and no other int field holds it.
  const std::int32_t stage = static_cast<std::int32_t>(a.Get<GameManager>().MaxStage) + 1;
  a.Get<GameManager>().Stage = stage;
  auto record = RecordOf(SaveStringOf(a));
  ASSERT_TRUE(record);

  TestScene b;
  ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*record));
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    const auto id = static_cast<MemberId>(k);
    if (!snapshot::WrittenByRule(id)) continue;
    const auto field = snapshot::OwnerFieldOf(id, b.m);
    // Tools reach every scalar rule member through OwnerFieldOf; arrays and objects are SnapshotRecord's.
    ASSERT_EQ(std::holds_alternative<std::monostate>(field), !IsScalar(snapshot::kMemberKinds[k]))
        << snapshot::kMemberNames[k];
    if (!IsScalar(snapshot::kMemberKinds[k]) || !snapshot::ReadByRule(id)) continue;  // the others: SnapshotByHand
    if (id == MemberId::GeneratorBonusBonus) continue;  // the generator's pass after the load replaces it
    if (id == MemberId::PetCurrentHealth) continue;     // the load refills the minion to its maximum
    if (id == MemberId::ArenaCurrentFight) continue;    // a number of none of the four pits is read as none
    // A running mix without three colours in its slots is stopped by the load.
    if (id == MemberId::ALabmixProgress || id == MemberId::ALabMixing) continue;
    if (id == MemberId::Stage1 || id == MemberId::FancyOnOff) continue;  // not distinct values: checked below
    // The fishing level and the dropdowns are held to their ranges, the recovery count starts afresh.
    if (id == MemberId::FishingSkill || id == MemberId::FishingOffDefBonuses || id == MemberId::FatigueRecoveryTimer ||
        id == MemberId::MasterBaitDropdown1 || id == MemberId::MasterBaitDropdown2 ||
        id == MemberId::MasterBaitDropdown3)
      continue;
    EXPECT_TRUE(HoldsDistinct(field, k)) << snapshot::kMemberNames[k] << " in " << snapshot::kMemberFields[k];
  }
  EXPECT_EQ(b.Get<GameManager>().Stage, stage);
  EXPECT_EQ(b.Get<FancySlidersOnOff>().Setting, 1);  // any saved setting but 0 turns the look off
  const FishingMain& fishing = b.Get<FishingMain>();
  EXPECT_EQ(fishing.FishingSkill, 1000);  // a distinct value past the top level
  EXPECT_EQ(fishing.FatigueRecoveryTimer, 0);
  EXPECT_EQ(fishing.MasterBaitDropdown1, 31);
}

TEST(SnapshotRoundTrip, NoTwoMembersShareAnOwnerField) {
  TestScene scene;
  std::map<const void*, std::size_t> owners;
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    const void* address = std::visit(
        [](auto p) -> const void* {
          if constexpr (std::is_pointer_v<decltype(p)>) return p;
          return nullptr;
        },
        snapshot::OwnerFieldOf(static_cast<MemberId>(k), scene.m));
    if (!address) continue;
    const auto [it, fresh] = owners.emplace(address, k);
    EXPECT_TRUE(fresh) << snapshot::kMemberNames[k] << " and " << snapshot::kMemberNames[it->second]
                       << " reach the same field " << snapshot::kMemberFields[k];
  }
}

}  // namespace
}  // namespace vork::test
