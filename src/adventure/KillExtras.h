// What each adventure zone pays besides the kill reward: its companion roll, its one-time fishing finds, and
// the level cap and Beastmaster base that price its foes. One row per zone number (StageMap.CurrentMap); the
// finds are a list of their own, in the order they are tried. The bait master's quest finds are the quest
// record's (MasterBaitQuest::OnAdventureKill).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vork {

class PetFighting;

namespace KillExtras {

inline constexpr int kZones = 50;

enum class Companion : std::uint8_t { None, Generated, Fixed };

struct ZoneRow {
  Companion companion;
  std::int32_t companionArg;  // the zone number drawn for (Generated) or the template (Fixed)
  double weight;              // k: the companion roll's base weight out of 100,000
  bool arenaFactor;           // the roll grows with the arena shop's companion upgrade
  double cap;                 // the level cap of full experience; < 0: no experience (or Endavers' stage rule)
  double beastBase;
};

// The row of zone z (0 to 49).
const ZoneRow& Row(std::int32_t z);
inline constexpr std::int32_t kEndavers = 49;

// The portal zones and their flags' notification titles.
struct Portal {
  std::int32_t zone;
  std::string_view title;
};
std::span<const Portal> Portals();
const Portal* PortalIn(std::int32_t z);  // zone z's portal, or none

struct Find {
  std::int32_t zone;
  std::int32_t PetFighting::*flag;
  double chance;  // out of 100,000
  bool rod;       // a rod, else a bait
  bool fishingPicture;
  std::string_view title, text;
};
std::span<const Find> Finds();
std::span<const Find> FindsIn(std::int32_t z);  // zone z's finds (0 to 49), in the order they are tried

}  // namespace KillExtras
}  // namespace vork
