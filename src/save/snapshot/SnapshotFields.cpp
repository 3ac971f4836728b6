// The owner fields behind the rule members, and the scene's completeness check.
#include "save/snapshot/SnapshotCopiesDetail.h"

namespace vork::snapshot {
namespace {

using namespace detail;

constexpr std::array<FieldOf, kMemberCount> kFields = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...)         \
  MakeField<WrittenByRule(MemberId::Name), owners::Owner>( \
      [](auto& o) { return FieldPointer(&o.VORK_MEMBER_FIELD(Name, __VA_ARGS__)); }),
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

// Every field column names a field its owner has, also where both sides compute the member by hand.
template <class FieldPointerType>
constexpr bool kFieldExists = true;
#define VORK_MEMBER(Name, Kind, Owner, Block, ...)                              \
  __VA_OPT__(static_assert(kFieldExists<decltype(&owners::Owner::__VA_ARGS__)>, \
                           #Owner " holds member " #Name " in field " #__VA_ARGS__);)
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER

}  // namespace

OwnerField OwnerFieldOf(MemberId id, const GameSceneManagers& managers) {
  const std::size_t k = Index(id);
  if (k >= kMemberCount || !kFields[k]) return {};
  return kFields[k](managers);
}

std::string_view MissingOwner(const GameSceneManagers& managers) {
#define VORK_MANAGER(Class, Folder) \
  if (!managers.Get<Class>()) return #Class;
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/registry/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
  return {};
}

}  // namespace vork::snapshot
