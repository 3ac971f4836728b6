// The writer's same-name copies, one per rule member, generated from the member table.
#include "save/snapshot/SnapshotCopiesDetail.h"

namespace vork::snapshot {
namespace {

using namespace detail;

constexpr std::array<WriteCopy, kMemberCount> kWriteCopies = {
#define VORK_MEMBER(Name, Kind, Owner, Block)                                              \
  MakeWrite<WrittenByRule(MemberId::Name), owners::Owner>([](GameData& d, const auto& o) { \
    VORK_SNAPSHOT_SAME_TYPE(Owner, Name);                                                  \
    d.Name = o.Name;                                                                       \
  }),
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

}  // namespace

std::span<const WriteCopy> WriteCopies() { return kWriteCopies; }

}  // namespace vork::snapshot
