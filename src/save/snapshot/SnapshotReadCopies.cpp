// The reader's copies, one per rule member, generated from the member table: the record's value into the
// owner's field that the table names (detail::Take says how each kind is taken).
#include "save/snapshot/SnapshotCopiesDetail.h"

namespace vork::snapshot {
namespace {

using namespace detail;

constexpr std::array<ReadCopy, kMemberCount> kReadCopies = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...)                                     \
  MakeRead<ReadByRule(MemberId::Name), owners::Owner>([](const GameData& d, auto& o) { \
    VORK_SNAPSHOT_SAME_TYPE(Owner, Name, VORK_MEMBER_FIELD(Name, __VA_ARGS__));        \
    Take(o.VORK_MEMBER_FIELD(Name, __VA_ARGS__), d.Name, #Name);                       \
  }),
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

}  // namespace

std::span<const ReadCopy> ReadCopies() { return kReadCopies; }

void ReadRange(const GameData& record, const GameSceneManagers& managers, MemberId first, MemberId last) {
  for (std::size_t k = Index(first); k <= Index(last) && k < kMemberCount; ++k) {
    if (ReadCopy copy = kReadCopies[k]) copy(record, managers);
  }
}

}  // namespace vork::snapshot
