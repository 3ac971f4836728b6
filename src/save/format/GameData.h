// GameData: the save record, one member for every persisted value of every feature, declared from the member
// table in stream order. ForEachMember is the one seam through which the stream, the JSON copy and the
// snapshot code see the members.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/BigValue.h"
#include "platform/DateTime.h"
#include "save/format/NetTypes.h"
#include "save/format/SaveRecords.h"

namespace vork {

// The kind of a member as the member table names it.
enum class MemberKind : std::uint8_t {
  Double,
  Int,
  Big,
  String,
  Float,
  Bool,
  DoubleArray,
  IntArray,
  BigArray,
  ByteArray,
  Waifu,
  WaifuArray,
  SlimeArray,
  TrainingList,
  Loadouts,
  DateTime,
};

template <MemberKind K>
struct MemberKindType;
template <>
struct MemberKindType<MemberKind::Double> {
  using Type = double;
};
template <>
struct MemberKindType<MemberKind::Int> {
  using Type = std::int32_t;
};
template <>
struct MemberKindType<MemberKind::Big> {
  using Type = BigValue;
};
template <>
struct MemberKindType<MemberKind::String> {
  using Type = NetString;
};
template <>
struct MemberKindType<MemberKind::Float> {
  using Type = float;
};
template <>
struct MemberKindType<MemberKind::Bool> {
  using Type = bool;
};
template <>
struct MemberKindType<MemberKind::DoubleArray> {
  using Type = NetArray<double>;
};
template <>
struct MemberKindType<MemberKind::IntArray> {
  using Type = NetArray<std::int32_t>;
};
template <>
struct MemberKindType<MemberKind::BigArray> {
  using Type = NetArray<BigValue>;
};
template <>
struct MemberKindType<MemberKind::ByteArray> {
  using Type = NetArray<std::uint8_t>;
};
template <>
struct MemberKindType<MemberKind::Waifu> {
  using Type = std::shared_ptr<WaifuData>;
};
template <>
struct MemberKindType<MemberKind::WaifuArray> {
  using Type = NetArray<std::shared_ptr<WaifuData>>;
};
template <>
struct MemberKindType<MemberKind::SlimeArray> {
  using Type = NetArray<std::shared_ptr<SlimeData>>;
};
template <>
struct MemberKindType<MemberKind::TrainingList> {
  using Type = NetListRef<TrainingData>;
};
template <>
struct MemberKindType<MemberKind::Loadouts> {
  using Type = std::shared_ptr<LoadoutWrapper>;
};
template <>
struct MemberKindType<MemberKind::DateTime> {
  using Type = platform::DateTime;
};

// The owner's field behind a member table row: the row's fifth column where the member holds a field of
// another name, else the member's own name. Use inside VORK_MEMBER(Name, Kind, Owner, Block, ...).
#define VORK_MEMBER_FIELD(Name, ...) VORK_MEMBER_FIELD_I(__VA_ARGS__ __VA_OPT__(, ) Name)
#define VORK_MEMBER_FIELD_I(Field, ...) Field
#define VORK_MEMBER_TEXT(...) VORK_MEMBER_TEXT_I(__VA_ARGS__)
#define VORK_MEMBER_TEXT_I(...) #__VA_ARGS__

// One row of the member table, for code that needs the list without a record (counts, lookups, tools).
struct MemberInfo {
  std::string_view name;
  MemberKind kind;
  std::string_view owner;
  int block;
  std::string_view field;  // the owner's field that the member holds: its own name unless the table names another
};

class GameData {
 public:
  static constexpr std::string_view kWireName = "GameData";

  // A new record: every member zero, false or null except the few defaults the record's constructor sets
  // (an empty training list, the alchemy arrays, an empty loadout wrapper, four numbers).
  GameData();
  explicit GameData(NoDefaults) {}

  // Members are plain public fields in stream order. _TotalSlimeEssenceCurrent keeps its stream name; the
  // accessors below are its public face.
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) MemberKindType<MemberKind::Kind>::Type Name{};
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER

  double TotalSlimeEssenceCurrent() const { return _TotalSlimeEssenceCurrent; }
  void SetTotalSlimeEssenceCurrent(double value) { _TotalSlimeEssenceCurrent = value; }

  // Calls f(name, field) for every member in stream order; Self is GameData or const GameData.
  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) f(#Name, s.Name);
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
  }

  // As ForEachMember, with the member's whole table row: f(const MemberInfo&, field).
  template <class Self, class F>
  static void ForEachMemberInfo(Self& s, F&& f) {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) \
  f(MemberInfo{#Name, MemberKind::Kind, #Owner, Block, VORK_MEMBER_TEXT(VORK_MEMBER_FIELD(Name, __VA_ARGS__))}, s.Name);
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
  }
};

// Every member in stream order (3,362 rows).
std::span<const MemberInfo> GameDataMembers();

}  // namespace vork
