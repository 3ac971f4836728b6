// The twelve plaza buildings as one table of what differs between them: screen name, price curves, the
// gathering stock they are paid from, what opens their buy, their weight in a prestige's perks and their
// place in the automatic plaza's cycle. PlazaTown, the plaza window, the prestige and the automatic plaza all
// walk it in its order, which is the game's (the window's entry numbers 1 to 12 follow it).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vork {

enum class PlazaId : std::uint8_t {
  HellWell,
  Aqueduct,
  Arena,
  CommandoPost,
  MagicCircle,
  GeneticLaboratory,
  DwarvenWorkshop,
  AdventuresGuild,
  BlazingFields,      // fields prefixed TrainingsDummy
  UnderworldAcademy,  // fields prefixed ScoutCamp
  AncientLibrary,
  DemonMarket,
};
inline constexpr int kPlazaCount = 12;
inline constexpr int kPlazaSaveCount = 10;  // the first ten have a save level and are reset by the prestige

// A price curve in three ranges of the level L, bounded by a and b:
//   L < a:       first^(L / 100 + 1)
//   a ≤ L ≤ b:   second^((L − shift) / divisor + 1)
//   L > b:       that raised again to (L − outerShift) / 100 + 1
// The first two in doubles and floored; the third, for mana, in big values and not floored.
struct PriceCurve {
  double a, b;
  double first;
  double second, shift, divisor;
  double outerShift;
};

enum class PlazaCurve : std::uint8_t { HellWell, Aqueduct, T2, T3, T4, T5, Library, Market };

struct PlazaInfo {
  PlazaId id;
  std::string_view name;    // on screen
  std::string_view prefix;  // the screen's element names and the texts' keys
  PlazaCurve curve;
  int stock;  // the gathering stocks it is paid from: 1 logs, 2 ore, 3 gems
  // The buy opens from pet stage 165 (none for the first two) once both buildings of the pair before are at
  // level 5 (pairFirst: the first of them; −1 for none), or after prestigesNeeded plaza prestiges.
  bool petStageRule;
  int pairFirst;
  double prestigesNeeded;
  double perkWeight;  // its level's weight in the perks of a prestige
  int cycleOffset;    // actions into the automatic plaza's cycle before its first level
  double step;        // the window's bonus per level, in percent
};

const PlazaInfo& InfoOf(PlazaId id);
std::span<const PlazaInfo, kPlazaCount> PlazaTable();
// The mana-cap and resource curves of a building's curve family (not the Demon Market's, which is geometric).
const PriceCurve& ManaCurveOf(PlazaCurve c);
const PriceCurve& ResCurveOf(PlazaCurve c);

// The pet stage the plaza and its buys need, and the level that opens the next pair.
inline constexpr double kPlazaPetStage = 165;
inline constexpr double kPairLevel = 5;
// Mana cap a buy must leave (counting the next life's): the plaza never takes the cap below it.
inline constexpr double kManaCapFloor = 5000000;

}  // namespace vork
