// The writer's copies, one per rule member, generated from the member table: the owner's field (the
// table's field column, else the member's name) into the record, arrays and objects by reference.
#include "save/snapshot/SnapshotCopiesDetail.h"

namespace vork::snapshot {
namespace {

using namespace detail;

constexpr std::array<WriteCopy, kMemberCount> kWriteCopies = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...)                                         \
  MakeWrite<WrittenByRule(MemberId::Name), owners::Owner>([](GameData& d, const auto& o) { \
    VORK_SNAPSHOT_SAME_TYPE(Owner, Name, VORK_MEMBER_FIELD(Name, __VA_ARGS__));            \
    d.Name = o.VORK_MEMBER_FIELD(Name, __VA_ARGS__);                                       \
  }),
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

}  // namespace

std::span<const WriteCopy> WriteCopies() { return kWriteCopies; }

}  // namespace vork::snapshot
