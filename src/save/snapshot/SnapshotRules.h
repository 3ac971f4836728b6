// Which members of the save record the snapshot copies by the rule (the owner's field that the member table
// names, as it is) and which the writer and the reader of GameDataManager compute by hand or leave alone.
// Everything here is computed from the member table at compile time: a member not named below follows the
// rule, so a new row whose owner lacks the field fails to build until it is decided here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "save/format/GameData.h"

namespace vork::snapshot {

// One id per member, in stream order: MemberId::Stage1 is that member's index in the table.
enum class MemberId : std::uint16_t {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) Name,
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

inline constexpr std::size_t kMemberCount = 0
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) +1
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
    ;

inline constexpr std::array<std::string_view, kMemberCount> kMemberNames = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) #Name,
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

inline constexpr std::array<MemberKind, kMemberCount> kMemberKinds = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) MemberKind::Kind,
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

// The owner's field behind each member: the table's field column, else the member's own name.
inline constexpr std::array<std::string_view, kMemberCount> kMemberFields = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) VORK_MEMBER_TEXT(VORK_MEMBER_FIELD(Name, __VA_ARGS__)),
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

// Whether a member's row has the field column.
inline constexpr std::array<bool, kMemberCount> kHasFieldColumn = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) false __VA_OPT__(|| true),
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

constexpr std::size_t Index(MemberId id) { return static_cast<std::size_t>(id); }

// How one side of the snapshot treats a member.
enum class Way : std::uint8_t {
  Rule,     // the owner's field (the member table's field column, else the same name), copied as it is
  ByHand,   // GameDataManager: an accessor or setter, a conversion, a clamp, a condition, a collection, a fixed value
  Skipped,  // not written (the record keeps its new-record value) or not read
};

struct SpecialMember {
  MemberId id;
  Way write;
  Way read;
};

// Every member that is not a copy by the rule on both sides, apart from the legacy twins (computed below).
// A member held under another name is no exception: the member table's field column names its field.
inline constexpr SpecialMember kSpecialMembers[] = {
    // Held by the owner with a fixed offset, negated or behind a setter with a change notice; the record holds
    // the plain value through the owner's accessors.
    {MemberId::CurrentSoul, Way::ByHand, Way::ByHand},
    {MemberId::ManaInputBD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput1BD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput2BD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput3BD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput4BD, Way::ByHand, Way::ByHand},
    {MemberId::SAPrestigePoints, Way::ByHand, Way::ByHand},
    {MemberId::SANextPrestigePoints, Way::ByHand, Way::ByHand},
    {MemberId::SABestPrestigePoints, Way::ByHand, Way::ByHand},
    {MemberId::PetDamage, Way::ByHand, Way::ByHand},
    {MemberId::PetDefense, Way::ByHand, Way::ByHand},
    {MemberId::PetLevel, Way::ByHand, Way::ByHand},
    // A flag saved as the int 1 or 0.
    {MemberId::WaifuMode, Way::ByHand, Way::ByHand},
    // Saved as they are, restored with a condition or a clamp: the trigger through its percentage setter, the
    // lab's juices and finished mixes cleared when missing, the recipe book and its count cleared together,
    // the inventory's sort only with the inventory strings.
    {MemberId::soulfeedtriggerpercent, Way::Rule, Way::ByHand},
    {MemberId::ALabSlimeJuices, Way::Rule, Way::ByHand},
    {MemberId::ALabCompletedMixes, Way::Rule, Way::ByHand},
    {MemberId::ALabrecipes, Way::Rule, Way::ByHand},
    {MemberId::TestedRecipes, Way::Rule, Way::ByHand},
    {MemberId::SortFilter, Way::Rule, Way::ByHand},
    // Collections built by the writer and rebuilt by the reader.
    {MemberId::Training, Way::ByHand, Way::ByHand},
    {MemberId::HaremWaifu, Way::ByHand, Way::ByHand},
    {MemberId::MuseumWaifu, Way::ByHand, Way::ByHand},
    {MemberId::SAdvSlimePartyData, Way::ByHand, Way::ByHand},
    {MemberId::OffenseGoalBD, Way::ByHand, Way::ByHand},
    {MemberId::DefenseGoalBD, Way::ByHand, Way::ByHand},
    {MemberId::WarriorSkills, Way::ByHand, Way::ByHand},
    {MemberId::ShadowSkills, Way::ByHand, Way::ByHand},
    {MemberId::invEquippedItemIDs, Way::ByHand, Way::ByHand},
    {MemberId::invEquippedItemLevels, Way::ByHand, Way::ByHand},
    {MemberId::invInventoryItemIDs, Way::ByHand, Way::ByHand},
    {MemberId::invInventoryItemLevels, Way::ByHand, Way::ByHand},
    {MemberId::loadouts, Way::ByHand, Way::ByHand},
    // Written as constants. Platform is read back as saved; the legacy inventory only when a record has one.
    {MemberId::Platform, Way::ByHand, Way::Rule},
    {MemberId::Inventory, Way::ByHand, Way::ByHand},
    {MemberId::InventoryWidth, Way::ByHand, Way::Skipped},
    {MemberId::SoulManaTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulRewardTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulYogaTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulGatheringTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulSlimesTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulPerksTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulClassesTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulSynergyTimeBonus, Way::ByHand, Way::Skipped},
    {MemberId::SoulArenaTimeBonus, Way::ByHand, Way::Skipped},
    // The player's number format and notification speed, restored within their ranges. The number format is
    // the hub's setting (the table names its original static owner), so the writer takes it by hand.
    {MemberId::NumberFormat, Way::ByHand, Way::ByHand},
    {MemberId::NotificationSpeed, Way::Rule, Way::ByHand},
    // Saved as it is, restored negated so that the owner's toggle turns it back and redraws.
    {MemberId::ReverseColor, Way::Rule, Way::ByHand},
    // Retired members: never written, never read. SaveTime is stamped by the caller and read by the loader.
    {MemberId::SAPrestigeUpgrades, Way::Skipped, Way::Skipped},
    {MemberId::Dulalaboo, Way::Skipped, Way::Skipped},
    {MemberId::MasteryTarget, Way::Skipped, Way::Skipped},
    {MemberId::SliAttackTime, Way::Skipped, Way::Skipped},
    {MemberId::SliExpTime, Way::Skipped, Way::Skipped},
    {MemberId::SliJuiceTime, Way::Skipped, Way::Skipped},
    {MemberId::SliEssenceTime, Way::Skipped, Way::Skipped},
    {MemberId::SliSlimeBonusTime, Way::Skipped, Way::Skipped},
    {MemberId::SliAlchemyTime, Way::Skipped, Way::Skipped},
    {MemberId::SaveTime, Way::Skipped, Way::Skipped},
};

namespace detail {

// Whether name == stem + "BD", checking the cheap parts first (the look-ahead below compares many names).
constexpr bool IsBigTwinName(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + 2 || name[stem.size()] != 'B' || name[stem.size() + 1] != 'D') return false;
  return name.substr(0, stem.size()) == stem;
}

// A legacy twin is a double (or double array) whose name with "BD" appended is also a member: the older form
// of a value now held as a big value. Only the migrations read them. The big-value twin always follows within
// a few members (the count check below catches one that would not), so a short look ahead finds it.
inline constexpr std::size_t kTwinLookAhead = 32;

consteval std::array<bool, kMemberCount> LegacyTwins() {
  std::array<bool, kMemberCount> twins{};
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    if (kMemberKinds[k] != MemberKind::Double && kMemberKinds[k] != MemberKind::DoubleArray) continue;
    for (std::size_t j = k + 1; j < kMemberCount && j <= k + kTwinLookAhead; ++j) {
      if (IsBigTwinName(kMemberNames[j], kMemberNames[k])) {
        twins[k] = true;
        break;
      }
    }
  }
  return twins;
}

consteval std::array<Way, kMemberCount> Ways(const std::array<bool, kMemberCount>& twins, bool writer) {
  std::array<Way, kMemberCount> ways{};
  for (std::size_t k = 0; k < kMemberCount; ++k) ways[k] = twins[k] ? Way::Skipped : Way::Rule;
  for (const SpecialMember& s : kSpecialMembers) ways[Index(s.id)] = writer ? s.write : s.read;
  return ways;
}

}  // namespace detail

inline constexpr std::array<bool, kMemberCount> kLegacyTwin = detail::LegacyTwins();
inline constexpr std::array<Way, kMemberCount> kWriteWay = detail::Ways(kLegacyTwin, true);
inline constexpr std::array<Way, kMemberCount> kReadWay = detail::Ways(kLegacyTwin, false);

constexpr bool IsLegacyTwin(MemberId id) { return kLegacyTwin[Index(id)]; }
constexpr bool WrittenByRule(MemberId id) { return kWriteWay[Index(id)] == Way::Rule; }
constexpr bool ReadByRule(MemberId id) { return kReadWay[Index(id)] == Way::Rule; }
// Whether the member table names an owner field of another name for the member.
constexpr bool HeldUnderAnotherName(MemberId id) { return kHasFieldColumn[Index(id)]; }

constexpr std::size_t CountWays(const std::array<Way, kMemberCount>& ways, Way way) {
  return static_cast<std::size_t>(std::count(ways.begin(), ways.end(), way));
}

namespace detail {
consteval bool SpecialsAreDistinctAndNoTwins() {
  std::array<bool, kMemberCount> seen{};
  for (const SpecialMember& s : kSpecialMembers) {
    if (seen[Index(s.id)] || kLegacyTwin[Index(s.id)]) return false;
    seen[Index(s.id)] = true;
  }
  return true;
}

// A field column that repeats the member's name, or one on a member neither side reads, says nothing.
consteval bool FieldColumnsMeanSomething() {
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    if (!kHasFieldColumn[k]) continue;
    if (kMemberFields[k] == kMemberNames[k] || kLegacyTwin[k]) return false;
    if (kWriteWay[k] == Way::Skipped && kReadWay[k] == Way::Skipped) return false;
  }
  return true;
}

consteval std::size_t CountFieldColumns() {
  std::size_t n = 0;
  for (std::size_t k = 0; k < kMemberCount; ++k) n += HeldUnderAnotherName(static_cast<MemberId>(k));
  return n;
}

consteval std::size_t CountRuleWrites(bool underAnotherName) {
  std::size_t n = 0;
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    n += kWriteWay[k] == Way::Rule && HeldUnderAnotherName(static_cast<MemberId>(k)) == underAnotherName;
  }
  return n;
}
}  // namespace detail

// The counts below follow from the game's record: a change of one changes what a save holds or how a member
// travels, so it must be meant.
static_assert(kMemberCount == 3362, "the save record has 3,362 members");
static_assert(std::count(kLegacyTwin.begin(), kLegacyTwin.end(), true) == 279,
              "277 legacy doubles and the two legacy goal arrays");
static_assert(detail::SpecialsAreDistinctAndNoTwins(), "a special member is listed twice or is a legacy twin");
static_assert(detail::FieldColumnsMeanSomething(),
              "a field column repeats its member's name or sits on a legacy twin or a retired member");
// 2,976 members take the owner's field of the same name (NumberFormat among them, taken by hand), and the
// inventory's sort and the three bait dropdowns share their fields' names too.
static_assert(detail::CountRuleWrites(false) == 2975 + 4, "members the writer copies from the field of their name");
// 56 members hold a field of another name; all but WaifuMode (a flag saved as an int) are copied by the rule.
static_assert(detail::CountFieldColumns() == 56, "members the member table gives a field column");
static_assert(detail::CountRuleWrites(true) == 56 - 1, "members the writer copies from a field of another name");
static_assert(CountWays(kReadWay, Way::Rule) + CountWays(kReadWay, Way::ByHand) == 3063, "members the reader reads");

}  // namespace vork::snapshot
