#include "towns/PlazaTable.h"

#include <iterator>

namespace vork {
namespace {

using Id = PlazaId;
using C = PlazaCurve;
constexpr int kNoPair = -1;
constexpr bool kStage = true;

// Each row: id, screen name, prefix, curve, stock, pet-stage rule, the pair before, prestiges needed, perk
// weight, cycle offset, the window's bonus step.
// clang-format off
constexpr PlazaInfo kTable[] = {
    {Id::HellWell,          "Hell Well",          "HellWell",          C::HellWell, 1, false,  kNoPair, 0, 1,  0,  0},
    {Id::Aqueduct,          "Aqueduct",           "Aqueduct",          C::Aqueduct, 1, false,  kNoPair, 0, 1,  0,  5},
    {Id::Arena,             "Arena",              "Arena",             C::T2,       1, kStage, 0,       0, 2,  4,  10},
    {Id::CommandoPost,      "Commando Post",      "CommandoPost",      C::T2,       1, kStage, 0,       0, 2,  4,  10},
    {Id::MagicCircle,       "Magic Circle",       "MagicCircle",       C::T3,       2, kStage, 2,       0, 4,  8,  5},
    {Id::GeneticLaboratory, "Genetic Laboratory", "GeneticLaboratory", C::T3,       2, kStage, 2,       0, 4,  8,  5},
    {Id::DwarvenWorkshop,   "Dwarven Workshop",   "DwarvenWorkshop",   C::T4,       2, kStage, 4,       0, 6,  12, 5},
    {Id::AdventuresGuild,   "Adventures Guild",   "AdventuresGuild",   C::T4,       2, kStage, 4,       0, 6,  12, 5},
    {Id::BlazingFields,     "Blazing Fields",     "TrainingsDummy",    C::T5,       3, kStage, 6,       0, 10, 16, 10},
    {Id::UnderworldAcademy, "Underworld Academy", "ScoutCamp",         C::T5,       3, kStage, 6,       0, 10, 16, 10},
    {Id::AncientLibrary,    "Ancient Library",    "AncientLibrary",    C::Library,  3, kStage, kNoPair, 2, 0,  0,  5},
    {Id::DemonMarket,       "Demon Market",       "DemonMarket",       C::Market,   3, kStage, kNoPair, 5, 0,  0,  0},
};

// In PlazaCurve order (the Demon Market's row is unused): a, b, first, second, shift, divisor, outer shift.
constexpr PriceCurve kManaCurves[] = {
    {20.5, 100, 2.5e6, 5e7,     20, 100, 100},
    {20.5, 75,  5e6,   1.1e8,   20, 100, 75},
    {20.5, 50,  7.5e6, 1.75e8,  20, 100, 50},
    {4.5,  35,  1e7,   1.8e7,   4,  50,  35},
    {4.5,  30,  2.5e7, 5e7,     4,  50,  30},
    {4.5,  25,  7.5e7, 1.6e8,   4,  50,  25},
    {9.5,  40,  2.5e8, 1.175e10, 9, 100, 35},
    {0, 0, 0, 0, 0, 1, 0},
};
// The resource twins: tiers 3 to 5 take L / 50 + 1 in their middle range (no shift), and the first three end
// their middle range sooner than their mana curves.
constexpr PriceCurve kResCurves[] = {
    {20.5, 50, 2500,  12000,  20, 100, 50},
    {20.5, 50, 5000,  30000,  20, 100, 50},
    {20.5, 35, 15000, 115000, 20, 100, 35},
    {4.5,  35, 5000,  6000,   0,  50,  35},
    {4.5,  30, 15000, 18000,  0,  50,  30},
    {4.5,  25, 5000,  6500,   0,  50,  25},
    {9.5,  40, 15000, 110000, 9,  100, 35},
    {0, 0, 0, 0, 0, 1, 0},
};
// clang-format on

constexpr bool InIdOrder() {
  for (std::size_t k = 0; k < std::size(kTable); ++k)
    if (static_cast<std::size_t>(kTable[k].id) != k) return false;
  return true;
}
static_assert(std::size(kTable) == kPlazaCount, "one row per plaza building");
static_assert(InIdOrder(), "rows in PlazaId order");
static_assert(std::size(kManaCurves) == std::size(kResCurves) && std::size(kManaCurves) == 8, "one per family");

}  // namespace

const PlazaInfo& InfoOf(PlazaId id) { return kTable[static_cast<std::size_t>(id)]; }

std::span<const PlazaInfo, kPlazaCount> PlazaTable() { return std::span<const PlazaInfo, kPlazaCount>(kTable); }

const PriceCurve& ManaCurveOf(PlazaCurve c) { return kManaCurves[static_cast<std::size_t>(c)]; }
const PriceCurve& ResCurveOf(PlazaCurve c) { return kResCurves[static_cast<std::size_t>(c)]; }

}  // namespace vork
