/*
 * Expands the member table into constant rows, exposed as a span that stays valid for the whole
 * run, and sets the defaults of a new record; the NoDefaults constructor in the header bypasses
 * them.
 */
#include "save/format/GameData.h"

#include <array>

namespace vork {
namespace {

constexpr MemberInfo kMembers[] = {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) \
  {#Name, MemberKind::Kind, #Owner, Block, VORK_MEMBER_TEXT(VORK_MEMBER_FIELD(Name, __VA_ARGS__))},
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

}  // namespace

GameData::GameData() {
  Training = std::make_shared<NetList<TrainingData>>();
  AncestryLevel = 1;
  // Eight zeros, an allocated array rather than the null that a NetArray member starts as.
  ALabSlimeJuices = MakeNetArray<double>(std::vector<double>(8, 0.0));
  ALabpotionMix = MakeNetArray<std::int32_t>({-1, -1, -1});
  ALabmixComplete = 10;
  ALabmaking = 1;
  loadouts = std::make_shared<LoadoutWrapper>();
  GatheringExp = 1;
  GatheringOreChance = 10;
}

std::span<const MemberInfo> GameDataMembers() { return kMembers; }

}  // namespace vork
