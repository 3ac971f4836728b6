#include "save/SnapshotCopies.h"

#include <array>
#include <type_traits>

#include "game/AllManagers.h"
#include "game/GameSceneManagers.h"
#include "save/GameData.h"

namespace vork::snapshot {
namespace {

// The owners the member table names, as types. Three owners are no scene manager; every member of theirs
// is handled by hand, so these stand-ins are only ever named, never used.
namespace owners {
#define VORK_MANAGER(Class, Folder) using Class = ::vork::Class;
#define VORK_CHILD_MANAGER(Class, Folder, Parent) using Class = ::vork::Class;
#include "game/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
struct StringUtils;                 // the player's number format
struct BagScript;                   // the first bag's display width
using GameData = ::vork::GameData;  // the save time
}  // namespace owners

// Copy is a captureless generic lambda naming the member on both sides. It is instantiated only for rule
// members, so an exceptional member's missing owner field costs nothing, while a rule member whose owner
// lacks the field, or holds it in another type, fails to compile.
template <bool kRule, class Owner, class Copy>
constexpr WriteCopy MakeWrite(Copy) {
    if constexpr (kRule) {
        return [](GameData& d, const GameSceneManagers& m) { Copy{}(d, *m.Get<Owner>()); };
    } else {
        return nullptr;
    }
}

template <bool kRule, class Owner, class Copy>
constexpr ReadCopy MakeRead(Copy) {
    if constexpr (kRule) {
        return [](const GameData& d, const GameSceneManagers& m) { Copy{}(d, *m.Get<Owner>()); };
    } else {
        return nullptr;
    }
}

using FieldOf = OwnerField (*)(const GameSceneManagers&);

template <bool kRule, class Owner, class Field>
constexpr FieldOf MakeField(Field) {
    if constexpr (kRule) {
        return [](const GameSceneManagers& m) -> OwnerField { return Field{}(*m.Get<Owner>()); };
    } else {
        return nullptr;
    }
}

#define VORK_SAME_TYPE(Owner, Name)                                                     \
    static_assert(std::is_same_v<decltype(o.Name), decltype(GameData::Name)>,           \
                  #Owner "::" #Name " must have the save record's type for this member")

constexpr std::array<WriteCopy, kMemberCount> kWriteCopies = {
#define VORK_MEMBER(Name, Kind, Owner, Block)                                 \
    MakeWrite<WrittenByRule(MemberId::Name), owners::Owner>(                  \
        [](GameData& d, const auto& o) { VORK_SAME_TYPE(Owner, Name); d.Name = o.Name; }),
#include "save/GameDataMembers.inc"
#undef VORK_MEMBER
};

constexpr std::array<ReadCopy, kMemberCount> kReadCopies = {
#define VORK_MEMBER(Name, Kind, Owner, Block)                                 \
    MakeRead<ReadByRule(MemberId::Name), owners::Owner>(                      \
        [](const GameData& d, auto& o) { VORK_SAME_TYPE(Owner, Name); o.Name = d.Name; }),
#include "save/GameDataMembers.inc"
#undef VORK_MEMBER
};

constexpr std::array<FieldOf, kMemberCount> kFields = {
#define VORK_MEMBER(Name, Kind, Owner, Block) \
    MakeField<WrittenByRule(MemberId::Name), owners::Owner>([](auto& o) { return OwnerField(&o.Name); }),
#include "save/GameDataMembers.inc"
#undef VORK_MEMBER
};

#undef VORK_SAME_TYPE

}  // namespace

std::span<const WriteCopy> WriteCopies() { return kWriteCopies; }
std::span<const ReadCopy> ReadCopies() { return kReadCopies; }

void ReadRange(const GameData& record, const GameSceneManagers& managers, MemberId first, MemberId last) {
    for (std::size_t k = Index(first); k <= Index(last) && k < kMemberCount; ++k) {
        if (ReadCopy copy = kReadCopies[k]) copy(record, managers);
    }
}

OwnerField OwnerFieldOf(MemberId id, const GameSceneManagers& managers) {
    const std::size_t k = Index(id);
    if (k >= kMemberCount || !kFields[k]) return {};
    return kFields[k](managers);
}

std::string_view MissingOwner(const GameSceneManagers& managers) {
#define VORK_MANAGER(Class, Folder) \
    if (!managers.Get<Class>()) return #Class;
#define VORK_CHILD_MANAGER(Class, Folder, Parent) VORK_MANAGER(Class, Folder)
#include "game/ManagerList.inc"
#undef VORK_MANAGER
#undef VORK_CHILD_MANAGER
    return {};
}

}  // namespace vork::snapshot
