/*
 * Keeps the constant rows behind InfoOf and TownTable and has the compiler check their layout. A
 * row's position is its identity: InfoOf turns a TownId straight into an index, and a walk over
 * the span meets the rows in that same order. The assertions after the table stop the build when a
 * row is missing, out of place or out of step with the unlock pairs.
 */
#include "towns/TownTable.h"

#include <iterator>

namespace vork {
namespace {

using Id = TownId;
using E = TownEffect;

constexpr TownCap kNoCap = TownCap::None;
// UnlockedAt takes a stage of 0 or less as open whatever the best stage is, but InPairs compares
// with this exact value, so an always-open row has to use it.
constexpr double kAlways = 0;

// Each row: id, screen name, element prefix, unlock stage, start price, factor, cap (kind and base), effect
// and its step, R. The Farm grants like the others (R 500).
// clang-format off
constexpr TownInfo kTable[] = {
    {Id::House,          "House",           "House",          kAlways, 100,   1.5,  kNoCap,            0,  E::HouseGold,       2, 100},
    {Id::Cottage,        "Cottage",         "Cottage",        kAlways, 1000,  2,    TownCap::Fixed,     35, E::CottageTimer,    0, 100},
    {Id::School,         "School",          "School",         kAlways, 2500,  1.25, kNoCap,            0,  E::StepBonus,       2, 150},
    {Id::Temple,         "Temple",          "Temple",         kAlways, 5000,  1.2,  TownCap::Temple,    95, E::TempleStats,     0, 150},
    {Id::Sanctuary,      "Sanctuary",       "Sanctuary",      25,      15000, 3,    TownCap::Sanctuary, 25, E::SanctuaryCost,   0, 200},
    {Id::Brothel,        "Brothel",         "Brothel",        25,      15000, 1.5,  kNoCap,            0,  E::StepBonus,       2, 200},
    {Id::DemonsQuarters, "Demons Quarters", "DemonsQuarters", 50,      150000, 2.5, kNoCap,            0,  E::ReproductionCap, 0, 300},
    {Id::DemonsPens,     "Demons Pens",     "DemonsPens",     50,      100000, 2,   TownCap::Fixed,     50, E::PensTime,        0, 300},
    {Id::Enchanter,      "Enchanter",       "Smithy",         75,      150000, 1.2, kNoCap,            0,  E::StepBonus,       5, 400},
    {Id::Tailor,         "Tailor",          "Armorer",        75,      150000, 1.2, kNoCap,            0,  E::StepBonus,       5, 400},
    {Id::Pagoda,         "Pagoda",          "Pagoda",         100,     500000, 1.3, kNoCap,            0,  E::StepBonus,       5, 500},
    {Id::Altar,          "Altar",           "EssenceAltar",   100,     500000, 1.3, kNoCap,            0,  E::StepBonus,       5, 500},
    {Id::Barn,           "Barn",            "Barn",           200,     5e8,    4,   kNoCap,            0,  E::None,            0, 500},
    {Id::Farm,           "Farm",            "Farm",           200,     1e9,    1.5, kNoCap,            0,  E::GatheringCosts,  0, 500},
};
// clang-format on

constexpr bool InIdOrder() {
  // A misplaced or repeated id fails here; InfoOf would otherwise hand back another building's
  // row.
  for (std::size_t k = 0; k < std::size(kTable); ++k)
    if (static_cast<std::size_t>(kTable[k].id) != k) return false;
  return true;
}
// The window's lock covers and the overview's pairs count on the first four open from the start and the
// others opening two by two, at rising stages.
constexpr bool InPairs() {
  for (std::size_t k = 0; k < std::size(kTable); ++k) {
    const bool always = kTable[k].unlockStage == kAlways;
    if (always != (k < kAlwaysOpenTowns)) return false;
    if (always) continue;
    // The first row of k's pair: k = 7 gives 7 - 3 % 2 = 6, and k = 6 gives itself. Rows below
    // kAlwaysOpenTowns don't get this far, so the unsigned subtraction can't wrap.
    const std::size_t first = k - (k - kAlwaysOpenTowns) % 2;
    if (kTable[k].unlockStage != kTable[first].unlockStage) return false;
    // The first pair has no earlier pair to rise above; from row 6 on the stage must be strictly
    // higher, as 50 is after 25.
    if (first > kAlwaysOpenTowns && !(kTable[first].unlockStage > kTable[first - 1].unlockStage)) return false;
  }
  return true;
}
static_assert(std::size(kTable) == kTownCount, "one row per town building");
static_assert(InIdOrder(), "rows in TownId order");
static_assert(InPairs(), "four buildings open from the start, then pairs at rising stages");

}  // namespace

// No range check: the id must be one of the named values. The reference stays valid for the whole
// run.
const TownInfo& InfoOf(TownId id) { return kTable[static_cast<std::size_t>(id)]; }

std::span<const TownInfo, kTownCount> TownTable() { return std::span<const TownInfo, kTownCount>(kTable); }

}  // namespace vork
