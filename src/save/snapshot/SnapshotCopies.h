// The copies of the snapshot, one per member that follows the rule, generated from the member table: the
// writer's copies read the owner's field (the table's field column, else the member's name) into the record,
// the reader's copies write it back. A member outside the rule has no copy here (GameDataManager computes it
// or leaves it alone).
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "platform/BigValue.h"
#include "save/format/NetTypes.h"
#include "save/snapshot/SnapshotRules.h"

namespace vork {

class GameData;
struct GameSceneManagers;

namespace snapshot {

// Every owner must be present in `managers`; GameDataManager checks that before it calls these.
using WriteCopy = void (*)(GameData& record, const GameSceneManagers& managers);
using ReadCopy = void (*)(const GameData& record, const GameSceneManagers& managers);

// Indexed by member; null where the member is not copied by the rule on that side.
std::span<const WriteCopy> WriteCopies();
std::span<const ReadCopy> ReadCopies();

// The reader's copies of members first..last (stream order, both included); members without a copy are
// passed over.
void ReadRange(const GameData& record, const GameSceneManagers& managers, MemberId first, MemberId last);
inline void ReadMember(const GameData& record, const GameSceneManagers& managers, MemberId id) {
  ReadRange(record, managers, id, id);
}

// The owner's field behind a rule member, for tools and tests that walk every saved field.
using OwnerField = std::variant<std::monostate, double*, std::int32_t*, BigValue*, NetString*, float*, bool*>;
// monostate when the member is not written by the rule or is an array or an object.
OwnerField OwnerFieldOf(MemberId id, const GameSceneManagers& managers);

// The first manager of the game scene's list that `managers` lacks, or empty when every one is there.
std::string_view MissingOwner(const GameSceneManagers& managers);

}  // namespace snapshot
}  // namespace vork
