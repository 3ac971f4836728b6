// The fourteen gold-town buildings as one table of what differs between them: screen name, unlock stage,
// start price, price factor, level cap, what a level does and its soul-progress amount. The shape they share
// (TownBuilding) reads its row; the town window, the auto town and the reset walk the table in its order,
// which is the game's own order (the window's panel numbers 2 to 15 follow it).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vork {

enum class TownId : std::uint8_t {
  House,
  Cottage,
  School,
  Temple,
  Sanctuary,
  Brothel,
  DemonsQuarters,
  DemonsPens,
  Enchanter,
  Tailor,
  Pagoda,
  Altar,
  Barn,
  Farm,
};
inline constexpr int kTownCount = 14;

// The level cap: none, a fixed number, or a base raised by shop items (the temple's two trophies; the
// sanctuary's two trophies and its arena-shop and Synergy V2 shop levels).
enum class TownCap : std::uint8_t { None, Fixed, Temple, Sanctuary };

// What a level does, besides the price, the counters and the soul progress every level pays.
enum class TownEffect : std::uint8_t {
  HouseGold,        // none at the level-up: each frame the hub's gold bonus is 100 + step × (C + 1) × level
  CottageTimer,     // none at the level-up: each frame the hub's mana-timer divisor follows the level
  StepBonus,        // the building's bonus += step × (C + 1), C the Real Estate completions at that moment
  TempleStats,      // the hub's temple bonus from the level, then the stage monster's stats
  SanctuaryCost,    // the bonus −= 1 (1 % off every spell's conjuring cost)
  ReproductionCap,  // one more demon in reproduction
  PensTime,         // the bonus += 2 (the reproduction time's divisor)
  None,             // gathering reads the level itself
  GatheringCosts,   // the three gathering costs from the new level
};

struct TownInfo {
  TownId id;
  std::string_view name;    // on screen
  std::string_view prefix;  // the screen's element names and the texts' keys
  double unlockStage;       // the best stage it opens at; 0 for always
  double startPrice;        // gold, before a challenge's factor
  double factor;            // price factor per level outside challenges 12 and 14
  TownCap cap;
  double capBase;  // the cap's fixed part
  TownEffect effect;
  double step;  // StepBonus and HouseGold: the bonus a level adds per (C + 1)
  double R;     // the soul-progress amount of a level
};

const TownInfo& InfoOf(TownId id);
std::span<const TownInfo, kTownCount> TownTable();

// Whether a building is open at the best stage reached: its upgrade, its lock cover, its unlock text and the
// overview's pairs all ask this. From the fifth on the buildings open in pairs, two to a stage.
constexpr bool UnlockedAt(const TownInfo& info, double maxStage) {
  return info.unlockStage <= 0 || maxStage >= info.unlockStage;
}
inline constexpr int kAlwaysOpenTowns = 4;

}  // namespace vork
