// Internal to the snapshot's generated copies: the member table's owners as types and the makers of the
// per-member copy functions. Included only by the three Snapshot*Copies/Fields .cpp files, which are split so
// that the generated code compiles in parallel.
#pragma once

#include <string_view>
#include <type_traits>

#include "game/AllManagers.h"
#include "game/registry/GameSceneManagers.h"
#include "save/format/GameData.h"
#include "save/snapshot/SnapshotArrays.h"
#include "save/snapshot/SnapshotCopies.h"

namespace vork::snapshot::detail {

// The owners the member table names, as types. Three owners are no scene manager; every member of theirs
// is handled by hand, so these stand-ins are only ever named, never used.
namespace owners {
#define VORK_MANAGER(Class, Folder) using Class = ::vork::Class;
#define VORK_CHILD_MANAGER(Class, Folder, Parent) using Class = ::vork::Class;
#include "game/registry/ManagerList.inc"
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

// A saved value as a manager takes it: big values in normal form (a record from outside may hold any
// mantissa), arrays by the length rule of SnapshotArrays.h, everything else as it is.
template <class T>
void Take(T& live, const T& saved, std::string_view) {
  live = saved;
}
inline void Take(BigValue& live, const BigValue& saved, std::string_view) { live = saved.Normalized(); }
template <class T>
void Take(NetArray<T>& live, const NetArray<T>& saved, std::string_view member) {
  static_assert(!std::is_same_v<T, BigValue>, "an array of big values is copied and normalised by hand");
  TakeArray(live, saved, member);
}

// The owner field behind a member as tools see it: scalars only (arrays and objects give monostate).
template <class T>
OwnerField FieldPointer(T* field) {
  if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, BigValue> ||
                std::is_same_v<T, NetString> || std::is_same_v<T, float> || std::is_same_v<T, bool>) {
    return field;
  } else {
    return {};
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

}  // namespace vork::snapshot::detail

// Inside a copy's body, where `o` is the owner: its field must have the member's type exactly.
#define VORK_SNAPSHOT_SAME_TYPE(Owner, Name, Field) VORK_SNAPSHOT_SAME_TYPE_I(Owner, Name, Field)
#define VORK_SNAPSHOT_SAME_TYPE_I(Owner, Name, Field)                        \
  static_assert(std::is_same_v<decltype(o.Field), decltype(GameData::Name)>, \
                #Owner "::" #Field " must have the save record's type of member " #Name)
