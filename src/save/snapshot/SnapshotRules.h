// Which members of the save record the snapshot copies by the same-name rule (the owner's field of the same
// name, as it is) and which the writer and the reader of GameDataManager handle by hand or leave alone.
// Everything here is computed from the member table at compile time: a member not named below follows the
// rule, so a new row whose owner lacks the field of that name fails to build until it is decided here.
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
#define VORK_MEMBER(Name, Kind, Owner, Block) Name,
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

inline constexpr std::size_t kMemberCount = 0
#define VORK_MEMBER(Name, Kind, Owner, Block) +1
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
    ;

inline constexpr std::array<std::string_view, kMemberCount> kMemberNames = {
#define VORK_MEMBER(Name, Kind, Owner, Block) #Name,
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

inline constexpr std::array<MemberKind, kMemberCount> kMemberKinds = {
#define VORK_MEMBER(Name, Kind, Owner, Block) MemberKind::Kind,
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

constexpr std::size_t Index(MemberId id) { return static_cast<std::size_t>(id); }

// How one side of the snapshot treats a member.
enum class Way : std::uint8_t {
  Rule,     // the owner's field of the same name, copied as it is
  ByHand,   // GameDataManager: another field name, an accessor or setter, a collection, a fixed value
  Skipped,  // not written (the record keeps its new-record value) or not read
};

struct SpecialMember {
  MemberId id;
  Way write;
  Way read;
};

// Every member that is not a same-name copy on both sides, apart from the legacy twins (computed below).
inline constexpr SpecialMember kSpecialMembers[] = {
    // Held by the owner under another name (both sides; a few pass through setters on reading).
    {MemberId::Stage1, Way::ByHand, Way::ByHand},
    {MemberId::SoulMax, Way::ByHand, Way::ByHand},
    {MemberId::ManaInputBD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput1BD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput2BD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput3BD, Way::ByHand, Way::ByHand},
    {MemberId::SoulManaInput4BD, Way::ByHand, Way::ByHand},
    {MemberId::CurrentWaifu, Way::ByHand, Way::ByHand},
    {MemberId::TotalAncestryTime, Way::ByHand, Way::ByHand},
    {MemberId::WaifuMode, Way::ByHand, Way::ByHand},
    {MemberId::WaifuOffline, Way::ByHand, Way::ByHand},
    {MemberId::frankenbonus, Way::ByHand, Way::ByHand},
    {MemberId::goldfeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::logfeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::orefeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::gemfeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::sardinefeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::greediefeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::slimejuicefeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::soulfeedlimit, Way::ByHand, Way::ByHand},
    {MemberId::soulfeedtriggerpercent, Way::ByHand, Way::ByHand},
    {MemberId::SAdvCurrentStage, Way::ByHand, Way::ByHand},
    {MemberId::SAdvMaxStage, Way::ByHand, Way::ByHand},
    {MemberId::SAPrestigeUpgradesD, Way::ByHand, Way::ByHand},
    {MemberId::SAChargesLeft, Way::ByHand, Way::ByHand},
    {MemberId::SAPauseAnimation, Way::ByHand, Way::ByHand},
    {MemberId::SAHighestJPS, Way::ByHand, Way::ByHand},
    {MemberId::SAHighestStage, Way::ByHand, Way::ByHand},
    {MemberId::SATotalSlimeEssence, Way::ByHand, Way::ByHand},
    {MemberId::SlimeUpgradeBuyMulti, Way::ByHand, Way::ByHand},
    {MemberId::ALabSlimeJuices, Way::ByHand, Way::ByHand},
    {MemberId::ALabpotionMix, Way::ByHand, Way::ByHand},
    {MemberId::ALabCompletedMixes, Way::ByHand, Way::ByHand},
    {MemberId::ALabMixQueueLength, Way::ByHand, Way::ByHand},
    {MemberId::ALabmixProgress, Way::ByHand, Way::ByHand},
    {MemberId::ALabmixComplete, Way::ByHand, Way::ByHand},
    {MemberId::ALabmaking, Way::ByHand, Way::ByHand},
    {MemberId::ALabTimeWarp, Way::ByHand, Way::ByHand},
    {MemberId::ALabMixing, Way::ByHand, Way::ByHand},
    {MemberId::MinorPrestiges, Way::ByHand, Way::ByHand},
    {MemberId::ShowColorMixes, Way::ByHand, Way::ByHand},
    {MemberId::AlchSortFilter, Way::ByHand, Way::ByHand},
    {MemberId::ALabrecipes, Way::ByHand, Way::ByHand},
    {MemberId::TestedRecipes, Way::ByHand, Way::ByHand},
    {MemberId::ALabRandSeed, Way::ByHand, Way::ByHand},
    {MemberId::WaifuHighestLevel, Way::ByHand, Way::ByHand},
    {MemberId::_TotalSlimeEssenceCurrent, Way::ByHand, Way::ByHand},
    {MemberId::SortFilter, Way::ByHand, Way::ByHand},
    {MemberId::RarityFoodLevel, Way::ByHand, Way::ByHand},
    {MemberId::PortraitSelected, Way::ByHand, Way::ByHand},
    {MemberId::SpeedLabLevel, Way::ByHand, Way::ByHand},
    {MemberId::DungeonAutoToggles, Way::ByHand, Way::ByHand},
    {MemberId::PowerFishingEssencesBD, Way::ByHand, Way::ByHand},
    {MemberId::GeneratorSecond, Way::ByHand, Way::ByHand},
    {MemberId::GeneratorV2Second, Way::ByHand, Way::ByHand},
    {MemberId::SoulMuseumMin, Way::ByHand, Way::ByHand},
    {MemberId::RebirthConjuringBonusBD, Way::ByHand, Way::ByHand},
    {MemberId::RebirthMeditationBonusBD, Way::ByHand, Way::ByHand},
    {MemberId::RebirthDemEssBonusBD, Way::ByHand, Way::ByHand},
    {MemberId::TempPowerReincarnationEssenceBD, Way::ByHand, Way::ByHand},
    {MemberId::FancyOnOff, Way::ByHand, Way::ByHand},
    {MemberId::ArenaTokenb, Way::ByHand, Way::ByHand},
    {MemberId::MasterBaitDropdown1, Way::ByHand, Way::ByHand},
    {MemberId::MasterBaitDropdown2, Way::ByHand, Way::ByHand},
    {MemberId::MasterBaitDropdown3, Way::ByHand, Way::ByHand},
    // Held with a fixed offset or negated; the record holds the plain value through the owner's accessors.
    {MemberId::CurrentSoul, Way::ByHand, Way::ByHand},
    {MemberId::SAPrestigePoints, Way::ByHand, Way::ByHand},
    {MemberId::SANextPrestigePoints, Way::ByHand, Way::ByHand},
    {MemberId::SABestPrestigePoints, Way::ByHand, Way::ByHand},
    {MemberId::PetDamage, Way::ByHand, Way::ByHand},
    {MemberId::PetDefense, Way::ByHand, Way::ByHand},
    {MemberId::PetLevel, Way::ByHand, Way::ByHand},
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
    // Saved but not restored: every load sets a fixed number format and notification speed. The number
    // format is the hub's setting (the table names its original static owner), so the writer takes it by hand.
    {MemberId::NumberFormat, Way::ByHand, Way::Skipped},
    {MemberId::NotificationSpeed, Way::Rule, Way::Skipped},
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
}  // namespace detail

static_assert(kMemberCount == 3362, "the save record has 3,362 members");
static_assert(std::count(kLegacyTwin.begin(), kLegacyTwin.end(), true) == 279,
              "277 legacy doubles and the two legacy goal arrays");
static_assert(detail::SpecialsAreDistinctAndNoTwins(), "a special member is listed twice or is a legacy twin");
// 2,976 members take the owner's field of the same name; NumberFormat is one of them, taken by hand.
static_assert(CountWays(kWriteWay, Way::Rule) == 2975, "same-name members of the writer");
static_assert(CountWays(kReadWay, Way::Rule) + CountWays(kReadWay, Way::ByHand) == 3061, "members the reader reads");

}  // namespace vork::snapshot
