// What the adventure spawners differ in, by map: the spawn roll, the kind of spawn, and for each kind its
// numbers and words. MonsterPop runs one shape over these rows, live and silent; the drop-chance panel reads
// the same words.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vork::Spawns {

inline constexpr int kMaps = 50;

// Draw ranges, lower end then upper end of each.
struct Stats {
  float healthLo, healthHi, defenseLo, defenseHi, attackLo, attackHi;
};
struct Chances {
  float critLo, critHi, critDamageLo, critDamageHi, evadeLo, evadeHi;
};

enum class Profile : std::uint8_t { A, B, C, D };
enum class Kind : std::uint8_t { Zone, Single, Portal };

// A normal zone (a portal map's zone included). The health, defense and attack draws of tier t are the
// zone's own rows, or Zone19's times the factor (formed in single precision when singleProduct).
struct ZoneRow {
  int map;
  std::string_view spawner;
  int band;  // word band 1..5
  Profile profile;
  double factor;
  bool singleProduct;
  double baseExp;  // tier 1's; tier t pays t times it
};

// A single foe: a special zone or map 49.
struct SingleRow {
  int map;
  std::string_view spawner;
  Stats stats;
  double factor;
  bool singleProduct;
  Chances chances;
  double exp;
  std::string_view label, log;
};

struct PortalRow {
  int map;
  std::string_view spawner;
  double defense;
  double fullPool;  // the pool a new game starts with
  std::string_view label, log;
};

// The spawn roll: a draw in [0, upper]; with a factor, the draw times it (before widening when singleProduct).
struct Roll {
  float upper;
  double factor;  // 0: no product
  bool singleProduct;
};

struct MapRow {
  Kind kind;
  int index;  // into Zones() / Singles(); portal maps: the zone row, and the portal is portal (1..4)
  int portal;
  Roll roll;  // zones only (portal maps: once broken)
};

// The word of a tier in a band: its label text, the label colour set first (when hasColour), the log line.
struct Word {
  std::string_view label;
  bool hasColour;
  std::uint32_t colour;  // 0xRRGGBB
  std::string_view log;
};

const MapRow& Map(int map);  // map 0..49
const std::array<ZoneRow, 34>& Zones();
const std::array<SingleRow, 16>& Singles();
const std::array<PortalRow, 4>& Portals();
// The 88 rows of the zones with their own ranges, four tiers each, in table order.
const std::array<Stats, 88>& OwnRanges();

Stats TierStats(const ZoneRow& zone, int tier);      // tier 1..4, before the factor
const Chances& ProfileChances(Profile p, int tier);  // tier 1..4
const Word& TierWord(int band, int tier);            // band 1..5, tier 1..4

}  // namespace vork::Spawns
