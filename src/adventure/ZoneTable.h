// The fifty adventure locations: one row per location number (StageMap.CurrentMap) with its code, names, map
// group, join index, join and hover rule, and the names of its hover, join operation and spawner; the hover
// texts are content (adventure/zones.txt), filled here with the player's figures.
// The four numberings of one place differ: the join index (what a hover records) differs from the location
// number at eight places, the hovers count MouseOverZone1..34 and the spawners Zone1..Zone31 in their own ways
// (Zone31 is map 49). MapOfJoinIndex / JoinIndexOfMap and the name columns are the only translation between them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vork::Zones {

inline constexpr int kLocations = 50;

// The one extra condition a location's rule may carry besides the best stage and a portal.
enum class Extra : std::uint8_t {
  None,
  LegendKills,    // AchievementBattle.BattleLegendMobCurrent >= threshold
  TotalKills,     // AchievementBattle.BattleTotalKillCurrent >= threshold
  PetLevel,       // MinionMain.PetLevel >= threshold
  Special4,       // PetFighting.UnlockSpecial4 > threshold
  PlazaPrestige,  // PlazaPrestigeCount, to single precision and rounded half to even, >= threshold
  Challenge9,     // AcceptChallenge.Challenge9Completion > threshold
  Beastmaster,    // ClassesMain.BeastmasterLevel >= threshold, or StageMap.OldPlayerSZ7 > 0
  Animist,
  Machinist,
  SinEnergy,  // SynergyMain.SinEnergyCurrent >= threshold, or the location's unlock flag > 0
  CosEnergy,
  TanEnergy,
  PureRomos,  // TributeMain.PureRomosTotal >= threshold, or the location's unlock flag > 0
  PureAtomos,
  PurePomos,
};

// The join's and the hover's rule: the best stage, the portals that must be broken and the extra condition.
struct Gate {
  double stage = 0;     // the best stage the rule needs (S >= stage)
  int portal = 0;       // the portal the join needs broken, 1..4, or 0
  int hoverPortal = 0;  // the portal the hover needs broken (differs from the join's on fourteen locations)
  Extra extra = Extra::None;
  double threshold = 0;
  int unlockFlag = 0;  // 10..15: the location sets and reads StageMap.SZ10Unlock..SZ15Unlock; else 0
};

// One location. Its hover texts are content (adventure/zones.txt, by the location's TextKey).
struct Location {
  std::string_view code;  // "Z1", "SZ4", "T2"; empty for Endavers
  std::string_view name;  // what CurrentLocation writes; on a portal map the broken zone's name
  int group;              // map group 1..3
  int joinIndex;
  Gate gate;
  std::string_view hover;    // the hover operation's name ("MouseOverZone7" on map 9)
  std::string_view joinOp;   // the join operation's name ("SelectDim1" on map 10)
  std::string_view spawner;  // the live spawner's name (on portal maps the zone's; "Zone31" on map 49)
  // The four portal maps (9, 18, 29, 39): the portal 1..4, the name while it stands and the broken name the
  // per-frame step writes (no size tag).
  int ownPortal = 0;
  std::string_view standingName = {}, frameName = {};
  // From Z26 on, the foes' figures the open description shows in the player's number format.
  double attack = 0, defense = 0;
};

// The key of a location's texts in adventure/zones.txt: its code, or its name where it has none.
std::string_view TextKey(const Location& l);

const Location& At(int map);  // map 0..49
const std::array<Location, kLocations>& All();

int MapOfJoinIndex(int joinIndex);       // -1 outside 0..49
int JoinIndexOfMap(int map);             // -1 outside 0..49
int MapOfHover(std::string_view hover);  // the location whose hover has that name; -1 for none

// Everything the rules and texts read of other features, gathered by StageMap once per call.
struct Inputs {
  double petStage = 0;
  std::array<std::int32_t, 4> portalDead{};  // MonsterPop.DimensionalDead .. DimensionalDead4
  double legendKills = 0, totalKills = 0, petLevel = 0;
  std::int32_t unlockSpecial4 = 0;
  double plazaPrestigeCount = 0;
  std::int32_t challenge9Completion = 0;
  double beastmaster = 0, animist = 0, machinist = 0;
  double sinEnergy = 0, cosEnergy = 0, tanEnergy = 0;
  double pureRomos = 0, pureAtomos = 0, purePomos = 0;
  std::int32_t oldPlayerSZ7 = 0;
  std::array<std::int32_t, 6> szUnlock{};  // SZ10Unlock .. SZ15Unlock
  std::int32_t numberFormat = 0;
};

bool JoinOpen(const Location& l, const Inputs& in);   // the join operation's rule
bool HoverOpen(const Location& l, const Inputs& in);  // the hover's test

// The hover's texts. OpenText reads the location's own portal flag on the four portal maps.
std::string OpenText(const Location& l, const Inputs& in);
std::string LockedText(const Location& l, const Inputs& in);

// The name CurrentLocation writes (portal maps: by the flag at the call; any value but 0 is broken).
std::string_view LocationName(const Location& l, const Inputs& in);

}  // namespace vork::Zones
