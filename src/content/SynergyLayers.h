// The twenty-one synergy layers, three pages of seven: each layer's experience per level k, its level divisor
// d, the base b of its bonus curve, the bonus scale s, the energy factor of a cycle (the triangle of its
// position), the name of its bonus and its experience target at start. Layer 18 starts at 280 experience, not
// its k of 275, and its progress target in the time-away refresh is figured with 280 as well.
#pragma once

#include <array>
#include <string_view>

namespace vork::content::synergy {

inline constexpr int kLayerCount = 21;
inline constexpr int kPageCount = 3;
inline constexpr int kLayersPerPage = 7;

struct Layer {
  double k;               // experience per level
  double d;               // divisor of the level past 999 in the experience target's power
  double b;               // the bonus doubles each time pow grows by this factor past 1000
  double s;               // the bonus at 1000 pow
  double energy;          // energy per cycle, times the cycle's energy gain
  std::string_view name;  // the bonus as the window names it
  double startExpTarget;  // experience target at level 1
  double refreshK;        // k of the time-away refresh's progress target
};

constexpr Layer Row(double k, double d, double b, double s, double energy, std::string_view name) {
  return {k, d, b, s, energy, name, k, k};
}

// clang-format off
//                                        k     d      b    s     energy name
inline constexpr std::array<Layer, kLayerCount> kLayers{{
    Row( 10, 11000, 6,   1,    1,  "Off/Def"),
    Row( 20,  9500, 5.6, 1,    3,  "Meditation"),
    Row( 35,  8000, 5.2, 1,    6,  "Demonic Essence"),
    Row( 55,  6500, 4.8, 1,    10, "Perk Bonus"),
    Row( 80,  5000, 4.4, 1,    15, "Demons Bonuses"),
    Row(110,  3500, 4,   0.5,  21, "Essence"),
    Row(150,  2000, 3.5, 0.5,  28, "Conjuring Bonuses"),
    Row( 20, 11000, 6,   1,    1,  "Gold"),
    Row( 40,  9500, 5.6, 1,    3,  "Mana Power"),
    Row( 70,  8000, 5.2, 1,    6,  "Mana Refill"),
    Row(110,  6500, 4.8, 0.5,  10, "Reincarnation Bonus"),
    Row(160,  5000, 4.4, 0.5,  15, "Slime Attack"),
    Row(220,  3500, 4,   0.5,  21, "Dungeon Bonuses"),
    Row(300,  2000, 3.5, 0.5,  28, "Generator Bonuses"),
    Row( 50, 11000, 6,   1,    1,  "Exp"),
    Row(100,  9500, 5.6, 0.5,  3,  "Dungeon Damage"),
    Row(175,  8000, 5.2, 0.5,  6,  "MCR"),
    {275,     6500, 4.8, 0.5,  10, "Classes Exp", 280, 280},
    Row(400,  5000, 4.4, 0.5,  15, "Slime Exp"),
    Row(550,  3500, 4,   0.25, 21, "Slime Bonuses"),
    Row(750,  2000, 3.5, 0.25, 28, "Alchemy Bonuses"),
}};
// clang-format on

static_assert(kLayers.size() == kPageCount * kLayersPerPage);
static_assert(kLayers[0].k == 10 && kLayers[7].k == 20 && kLayers[14].k == 50, "k is page 1's series times 1, 2, 5");
static_assert(kLayers[17].startExpTarget == 280 && kLayers[17].k == 275);
static_assert(kLayers[20].name == "Alchemy Bonuses");

// Layer n (1 to 21).
constexpr const Layer& LayerOf(int n) { return kLayers[static_cast<std::size_t>(n - 1)]; }
constexpr int PageOf(int n) { return (n - 1) / kLayersPerPage + 1; }
constexpr int PositionOf(int n) { return (n - 1) % kLayersPerPage + 1; }
// The first layer of a page takes no pow from the layer before it and has no lock.
constexpr bool FirstOfPage(int n) { return PositionOf(n) == 1; }

}  // namespace vork::content::synergy
