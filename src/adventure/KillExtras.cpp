#include "adventure/KillExtras.h"

#include "adventure/PetFighting.h"

namespace vork::KillExtras {
namespace {

constexpr Companion N = Companion::None, G = Companion::Generated, C = Companion::Fixed;
constexpr double kNoCap = -1;

// z: companion, its argument, k, arena factor, level cap, Beastmaster base.
constexpr ZoneRow kRows[kZones] = {
    {G, 1, 30, false, 15, 1},    {G, 2, 30, false, 30, 2},      {G, 3, 30, false, 45, 3},
    {G, 4, 30, false, 60, 4},    {G, 5, 30, false, 75, 5},      {G, 6, 30, false, 90, 6},
    {N, 0, 0, false, kNoCap, 0}, {N, 0, 0, false, kNoCap, 0},   {C, 7, 10, false, kNoCap, 0},
    {G, 6, 30, false, 100, 7},   {G, 7, 30, false, 115, 8},     {G, 8, 30, false, 130, 9},
    {N, 0, 0, false, kNoCap, 0}, {G, 9, 30, false, 145, 10},    {G, 10, 30, false, 160, 11},
    {N, 0, 0, false, kNoCap, 0}, {G, 11, 30, false, 175, 12},   {G, 12, 30, false, 190, 13},
    {G, 12, 30, false, 200, 14}, {C, 9, 10, false, kNoCap, 0},  {G, 13, 30, false, 215, 15},
    {G, 14, 30, false, 230, 16}, {N, 0, 0, false, kNoCap, 0},   {G, 15, 30, false, 245, 17},
    {G, 16, 30, false, 260, 18}, {N, 0, 0, false, kNoCap, 0},   {G, 17, 30, false, 275, 20},
    {G, 18, 30, false, 290, 22}, {C, 22, 10, false, kNoCap, 0}, {G, 18, 30, false, 300, 24},
    {G, 19, 30, true, 315, 26},  {G, 20, 30, true, 330, 28},    {N, 0, 0, false, kNoCap, 0},
    {G, 21, 30, true, 345, 30},  {G, 22, 30, true, 360, 32},    {N, 0, 0, false, kNoCap, 0},
    {G, 23, 30, true, 375, 34},  {G, 24, 30, true, 390, 36},    {N, 0, 0, false, kNoCap, 0},
    {G, 24, 30, false, 400, 40}, {G, 25, 30, true, 415, 45},    {G, 26, 30, true, 430, 50},
    {N, 0, 0, false, kNoCap, 0}, {G, 27, 30, true, 445, 55},    {G, 27, 30, true, 460, 60},
    {N, 0, 0, false, kNoCap, 0}, {G, 27, 30, true, 475, 65},    {G, 27, 30, true, 490, 70},
    {N, 0, 0, false, kNoCap, 0}, {G, 27, 30, true, kNoCap, 0},
};

constexpr Portal kPortals[] = {
    {9, "Dimensional Portal"},
    {18, "Dimensional Portal 2"},
    {29, "Dimensional Portal 3"},
    {39, "Dimensional Portal 4"},
};

using P = PetFighting;
constexpr Find kFinds[] = {
    {10, &P::UnlockAdvBait3, 20, false, true, "Found a Bait", "You found the Zone 7 bait!"},
    {11, &P::UnlockAdvRod1, 5, true, true, "Found a Rod", "You found the Zone 8 fishing rod!"},
    {11, &P::UnlockAdvBait4, 10, false, true, "Found a Bait", "You found the Zone 8 bait!"},
    {14, &P::UnlockAdvRod7, 5, true, false, "Found a Rod", "You found the Zone 10 fishing rod!"},
    {16, &P::UnlockAdvBait9, 5, false, false, "Found a bait", "You found the Zone 11 bait!"},
    {17, &P::UnlockAdvBait11, 5, false, false, "Found a bait", "You found the Zone 12 bait!"},
    {17, &P::UnlockAdvRod10, 2.5, true, false, "Found a Rod", "You found the Zone 12 fishing rod!"},
    {20, &P::UnlockAdvBait13, 2.5, false, false, "Found a bait", "You found the Zone 13 bait!"},
    {21, &P::UnlockAdvBait14, 2.5, false, false, "Found a bait", "You found the Zone 14 bait!"},
    {23, &P::UnlockAdvBait19, 2.5, false, false, "Found a bait", "You found the Zone 15 bait!"},
    {26, &P::UnlockAdvBait21, 2.5, false, false, "Found a bait", "You found the Zone 17 bait!"},
    {28, &P::UnlockAdvBait23, 10, false, false, "Found a bait", "You found the SZ9 bait!"},
};

}  // namespace

const ZoneRow& Row(std::int32_t z) { return kRows[z]; }
std::span<const Portal> Portals() { return kPortals; }
std::span<const Find> Finds() { return kFinds; }

}  // namespace vork::KillExtras
