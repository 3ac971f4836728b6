/*
 * Holds the constant tables that say which foe a map spawns and how strong it is, with small
 * lookups over them. A map number picks a MapRow, whose kind and index lead to a zone row or a
 * single-foe row, and on portal maps also to a portal row. For a zone, the tier from 1 to 4 then
 * selects the stat ranges, the chances of the zone's profile and the rank word of its band. The
 * tables refer to each other by position, so inserting or moving a row shifts the meaning of the
 * indices elsewhere. Nothing here draws random numbers or changes state.
 */
#include "adventure/SpawnTable.h"

namespace vork::Spawns {
namespace {

// map, spawner, word band, combat profile, factor on Zone19's ranges (1: own ranges), product in single
// precision, base experience.
constexpr std::array<ZoneRow, 34> kZones = {{
    {0, "Zone1", 1, Profile::A, 1, true, 5},
    {1, "Zone2", 1, Profile::A, 1, true, 10},
    {2, "Zone3", 1, Profile::A, 1, true, 15},
    {3, "Zone4", 1, Profile::B, 1, true, 20},
    {4, "Zone5", 1, Profile::C, 1, true, 30},
    {5, "Zone6", 1, Profile::D, 1, true, 45},
    {9, "FuturisticZone", 1, Profile::D, 1, true, 60},
    {10, "Zone7", 2, Profile::D, 1, true, 80},
    {11, "Zone8", 2, Profile::D, 1, true, 100},
    {13, "Zone9", 2, Profile::D, 1, true, 125},
    {14, "Zone10", 2, Profile::D, 1, true, 150},
    {16, "Zone11", 2, Profile::D, 1, true, 200},
    {17, "Zone12", 2, Profile::D, 1, true, 300},
    {18, "PrehistoricZone", 2, Profile::D, 1, true, 400},
    {20, "Zone13", 3, Profile::D, 1, true, 500},
    {21, "Zone14", 3, Profile::D, 1, true, 600},
    {23, "Zone15", 3, Profile::D, 1, true, 800},
    {24, "Zone16", 3, Profile::D, 1, true, 1000},
    {26, "Zone17", 3, Profile::D, 1, true, 1500},
    {27, "Zone18", 3, Profile::D, 1, true, 2000},
    {29, "LandOfGiants", 3, Profile::D, 1, true, 2000},
    {30, "Zone19", 4, Profile::D, 1, true, 3000},
    {31, "Zone20", 4, Profile::D, 1.5, false, 4000},
    {33, "Zone21", 4, Profile::D, 3, true, 5000},
    {34, "Zone22", 4, Profile::D, 6, true, 6000},
    {36, "Zone23", 4, Profile::D, 18, true, 6000},
    {37, "Zone24", 4, Profile::D, 27, true, 8000},
    {39, "Syrkatop", 4, Profile::D, 50, false, 10000},
    {40, "Zone25", 5, Profile::D, 75, false, 15000},
    {41, "Zone26", 5, Profile::D, 150, false, 20000},
    {43, "Zone27", 5, Profile::D, 300, false, 20000},
    {44, "Zone28", 5, Profile::D, 450, false, 20000},
    {46, "Zone29", 5, Profile::D, 750, false, 30000},
    {47, "Zone30", 5, Profile::D, 1000, false, 30000},
}};

// health, defense, attack ranges; the 22 zones with their own ranges, tiers 1 to 4.
constexpr std::array<Stats, 88> kOwn = {{
    {60, 90, 5, 10, 25, 35},                                       // Zone1 1
    {70, 100, 10, 15, 35, 45},                                     // Zone1 2
    {100, 130, 15, 20, 45, 55},                                    // Zone1 3
    {130, 170, 20, 25, 55, 75},                                    // Zone1 4
    {900, 950, 90, 95, 180, 190},                                  // Zone2 1
    {950, 1000, 95, 100, 190, 200},                                // Zone2 2
    {1000, 1050, 100, 105, 200, 210},                              // Zone2 3
    {1050, 1150, 105, 115, 210, 230},                              // Zone2 4
    {2250, 2350, 225, 235, 450, 470},                              // Zone3 1
    {2350, 2450, 235, 245, 470, 490},                              // Zone3 2
    {2450, 2550, 245, 255, 490, 510},                              // Zone3 3
    {2550, 2750, 255, 275, 510, 550},                              // Zone3 4
    {4750, 4900, 475, 490, 950, 980},                              // Zone4 1
    {4900, 5050, 490, 505, 980, 1010},                             // Zone4 2
    {5050, 5200, 505, 520, 1010, 1040},                            // Zone4 3
    {5200, 5500, 520, 550, 1040, 1100},                            // Zone4 4
    {7500, 7750, 750, 775, 1500, 1550},                            // Zone5 1
    {7750, 8000, 775, 800, 1550, 1600},                            // Zone5 2
    {8000, 8750, 800, 875, 1600, 1650},                            // Zone5 3
    {8750, 9250, 875, 925, 1650, 1750},                            // Zone5 4
    {21000, 21500, 2100, 2150, 4200, 4300},                        // Zone6 1
    {21500, 22000, 2150, 2200, 4300, 4400},                        // Zone6 2
    {22000, 22500, 2200, 2250, 4400, 4500},                        // Zone6 3
    {22500, 23750, 2250, 2375, 4500, 4750},                        // Zone6 4
    {40000, 41000, 4000, 4100, 8000, 8200},                        // FuturisticZone 1
    {41000, 42000, 4100, 4200, 8200, 8400},                        // FuturisticZone 2
    {42000, 43000, 4200, 4300, 8400, 8600},                        // FuturisticZone 3
    {43000, 45000, 4300, 4500, 8600, 9000},                        // FuturisticZone 4
    {60000, 62500, 6000, 6250, 12000, 12500},                      // Zone7 1
    {62500, 65000, 6250, 6500, 12500, 13000},                      // Zone7 2
    {65000, 67500, 6500, 6750, 13000, 13500},                      // Zone7 3
    {67500, 75000, 6750, 7500, 13500, 15000},                      // Zone7 4
    {90000, 95000, 9000, 9500, 18000, 19000},                      // Zone8 1
    {95000, 100000, 9500, 10000, 19000, 20000},                    // Zone8 2
    {100000, 105000, 10000, 10500, 20000, 21000},                  // Zone8 3
    {105000, 115000, 10500, 11500, 21000, 23000},                  // Zone8 4
    {180000, 185000, 18000, 18500, 36000, 37000},                  // Zone9 1
    {185000, 190000, 18500, 19000, 37000, 38000},                  // Zone9 2
    {190000, 195000, 19000, 19500, 38000, 39000},                  // Zone9 3
    {195000, 205000, 19500, 20500, 39000, 41000},                  // Zone9 4
    {260000, 270000, 26000, 27000, 52000, 54000},                  // Zone10 1
    {270000, 280000, 27000, 28000, 54000, 56000},                  // Zone10 2
    {280000, 290000, 28000, 29000, 56000, 58000},                  // Zone10 3
    {290000, 325000, 29000, 32500, 58000, 65000},                  // Zone10 4
    {400000, 425000, 40000, 42500, 80000, 85000},                  // Zone11 1
    {425000, 450000, 42500, 45000, 85000, 90000},                  // Zone11 2
    {450000, 475000, 45000, 47500, 90000, 95000},                  // Zone11 3
    {475000, 550000, 47500, 55000, 95000, 110000},                 // Zone11 4
    {700000, 725000, 70000, 72500, 140000, 145000},                // Zone12 1
    {725000, 750000, 72500, 75000, 145000, 150000},                // Zone12 2
    {700000, 775000, 75000, 77500, 150000, 155000},                // Zone12 3
    {775000, 850000, 77500, 85000, 155000, 170000},                // Zone12 4
    {875000, 925000, 87500, 92500, 175000, 185000},                // PrehistoricZone 1
    {925000, 975000, 92500, 97500, 185000, 195000},                // PrehistoricZone 2
    {975000, 1025000, 97500, 102500, 195000, 205000},              // PrehistoricZone 3
    {1025000, 1100000, 102500, 110000, 205000, 220000},            // PrehistoricZone 4
    {4125000, 4500000, 200000, 220000, 275000, 300000},            // Zone13 1
    {4500000, 4875000, 220000, 240000, 300000, 325000},            // Zone13 2
    {4875000, 5250000, 240000, 260000, 325000, 350000},            // Zone13 3
    {5250000, 6000000, 260000, 300000, 350000, 400000},            // Zone13 4
    {6300000, 6750000, 325000, 350000, 420000, 450000},            // Zone14 1
    {6750000, 7200000, 350000, 375000, 450000, 480000},            // Zone14 2
    {7200000, 7650000, 375000, 400000, 480000, 510000},            // Zone14 3
    {7650000, 8550000, 400000, 440000, 510000, 570000},            // Zone14 4
    {12750000, 13500000, 680000, 720000, 850000, 900000},          // Zone15 1
    {13500000, 14250000, 720000, 760000, 900000, 950000},          // Zone15 2
    {14250000, 15000000, 760000, 800000, 950000, 1000000},         // Zone15 3
    {15000000, 16500000, 800000, 880000, 1000000, 1100000},        // Zone15 4
    {18000000, 19500000, 900000, 975000, 1200000, 1300000},        // Zone16 1
    {19500000, 21000000, 975000, 1050000, 1300000, 1400000},       // Zone16 2
    {21000000, 22500000, 1050000, 1125000, 1400000, 1500000},      // Zone16 3
    {22500000, 25500000, 1125000, 1300000, 1500000, 1700000},      // Zone16 4
    {32000000, 36000000, 1600000, 1800000, 2200000, 2400000},      // Zone17 1
    {36000000, 40000000, 1800000, 2000000, 2400000, 2600000},      // Zone17 2
    {40000000, 44000000, 2000000, 2200000, 2600000, 2800000},      // Zone17 3
    {44000000, 50000000, 2200000, 2600000, 2800000, 3200000},      // Zone17 4
    {44000000, 48000000, 2200000, 2400000, 2900000, 3200000},      // Zone18 1
    {48000000, 52000000, 2400000, 2600000, 3200000, 3500000},      // Zone18 2
    {52000000, 56000000, 2600000, 2800000, 3500000, 3800000},      // Zone18 3
    {56000000, 63000000, 2800000, 3100000, 3800000, 4200000},      // Zone18 4
    {77500000, 85000000, 3500000, 3900000, 5000000, 5500000},      // LandOfGiants 1
    {85000000, 92500000, 3900000, 4300000, 5500000, 6000000},      // LandOfGiants 2
    {92500000, 100000000, 4300000, 4700000, 6000000, 6500000},     // LandOfGiants 3
    {100000000, 107500000, 4700000, 5100000, 6500000, 7000000},    // LandOfGiants 4
    {130000000, 140000000, 6000000, 6500000, 8500000, 9000000},    // Zone19 1
    {140000000, 150000000, 6500000, 7000000, 9000000, 9500000},    // Zone19 2
    {150000000, 160000000, 7000000, 7500000, 9500000, 10000000},   // Zone19 3
    {160000000, 180000000, 7500000, 8250000, 10000000, 11000000},  // Zone19 4
}};

// Names for the precision flag in kSingles, with the same meaning as the bare true and false in
// kZones. The flag matters only where the factor is not 1, since multiplying by 1 gives the same
// value in either precision. CampCGI's 0.9 turns its health range of 140,000 to 160,000 into
// 126,000 to 144,000.
constexpr bool kSingleProduct = true, kWidened = false;
// Each row: map, spawner, health / defense / attack ranges, factor, the product's precision; critical chance /
// critical damage / evade ranges, experience, label; the log line.
// clang-format off
constexpr std::array<SingleRow, 16> kSingles = {{
    {6, "GingerBreadHouse", {2750, 3250, 275, 325, 550, 650}, 1, kWidened,
     {7, 9, 80, 120, 1, 6}, 0, "<color=#8C4B01>Strange Old Woman</color>",
     "\n<color=#8C4B01>Not again ! She must be using Auto Revive...</color>"},
    {7, "GiganticNest", {6000, 7000, 600, 700, 1200, 1400}, 1, kWidened,
     {7, 9, 80, 120, 1, 6}, 0, "<color=#8C4B01>Colossal Hummingbird</color>",
     "\n<color=#8C4B01>What's going on ! This is an invasion !!</color>"},
    {8, "PhantomFarm", {31000, 32000, 3100, 3200, 6200, 6400}, 1, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#8C4B01>Spectral Farmer</color>",
     "\n<color=#8C4B01>This dude again ?! Let me take you back to the grave</color>"},
    {12, "CampCGI", {140000, 160000, 14000, 16000, 28000, 32000}, 0.9, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#FFA0E5>Polygon Golem</color>",
     "\n<color=#FF2FC4>ALERT! CGI incoming!</color>"},
    {15, "ExcavationSite", {375000, 425000, 37500, 42500, 75000, 85000}, 1, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#FFA0E5>Crazy Miner</color>",
     "\n<color=#FF2FC4>You hear someone screaming and running at you!!</color>"},
    {19, "DeadValley", {875000, 975000, 87500, 97500, 175000, 195000}, 1, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#FFA0E5>Lonely Cow</color>",
     "\n<color=#FF2FC4>A innocent and lonely... CAREFUL!!! He is charging!!!</color>"},
    {22, "Raqmu", {9000000, 10500000, 450000, 525000, 600000, 700000}, 1, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#FFA0E5>Old Perceval</color>",
     "\n<color=#FF2FC4>There is an old man....</color>"},
    {25, "Tikal", {30000000, 34500000, 1600000, 1800000, 2000000, 2300000}, 1, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#FFA0E5>Stone Statue</color>",
     "\n<color=#FF2FC4>I think the statue just moved...</color>"},
    {28, "Birnat", {72000000, 76000000, 3900000, 4200000, 4800000, 5200000}, 1, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#FFA0E5>Exo-RD3945</color>",
     "\n<color=#FF2FC4>Warning!!! Warning!!!! Security Required!!!!</color>"},
    {32, "SZ10", {236000000, 268000000, 12700000, 13600000, 16400000, 17600000}, 1, kWidened,
     {8, 10, 85, 130, 2, 6}, 0, "<color=#FFA0E5>Robotic Spider</color>",
     "\n<color=#FF2FC4>Click click whir...</color>"},
    {35, "SZ11", {160000000, 180000000, 7500000, 8250000, 10000000, 11000000}, 10, kSingleProduct,
     {7, 8, 70, 100, 6, 8}, 0, "<color=#FFA0E5>Exo Skel</color>",
     "\n<color=#FF2FC4>I will be back...</color>"},
    {38, "SZ12", {160000000, 180000000, 7500000, 8250000, 10000000, 11000000}, 35, kSingleProduct,
     {7, 8, 70, 100, 6, 8}, 0, "<color=#FFA0E5>IT-DR-C4</color>",
     "\n<color=#FF2FC4>Alart! Alart! Intruder!</color>"},
    {42, "SZ13", {160000000, 180000000, 7500000, 8250000, 10000000, 11000000}, 200, kWidened,
     {7, 8, 70, 100, 6, 8}, 0, "<color=#FFA0E5>Exo Skel</color>",
     "\n<color=#FF2FC4>Warning! Intruder incoming</color>"},
    {45, "SZ14", {160000000, 180000000, 7500000, 8250000, 10000000, 11000000}, 500, kWidened,
     {7, 8, 70, 100, 6, 8}, 0, "<color=#FFA0E5>Exo Radiated</color>",
     "\n<color=#FF2FC4>Slurp! Slurp! Fooddddd!!!</color>"},
    {48, "SZ15", {160000000, 180000000, 7500000, 8250000, 10000000, 11000000}, 1250, kWidened,
     {7, 8, 70, 100, 6, 8}, 0, "<color=#FFA0E5>Exo Radiated</color>",
     "\n<color=#FF2FC4>Slurp! Slurp! Fooddddd!!!</color>"},
    {49, "Zone31", {160000000, 180000000, 7500000, 8250000, 10000000, 11000000}, 2000, kWidened,
     {15, 25, 100, 130, 15, 25}, 100000, "<color=#FF00C8>ENDAVERS</color>",
     "\n<color=#FF00C8>An Endavers monster appear on the horizon.</color>"},
}};
// clang-format on

constexpr std::array<PortalRow, 4> kPortals = {{
    {9, "DimensionalPortal", 6000, 5000000, "<color=#8C4B01>Dimensional Machine</color>",
     "\n<color=#8C4B01>What would it do if we break it ?</color>"},
    {18, "DimensionalPortal2", 110000, 500000000, "<color=#8C4B01>Dimensional Machine 2</color>",
     "\n<color=#8C4B01>Last one we broke wasn't too bad let's try again!!</color>"},
    {29, "DimensionalPortal3", 6500000, 100000000000.0, "<color=#8C4B01>Dimensional Machine 3</color>",
     "\n<color=#8C4B01>I wonder where all this is going...</color>"},
    {39, "DimensionalPortal4", 0, 80000000000000.0, "<color=#8C4B01>Dimensional Machine 4</color>",
     "\n<color=#8C4B01>I already seen this...</color>"},
}};

// Critical chance, critical damage and evade by profile and tier.
constexpr std::array<std::array<Chances, 4>, 4> kProfiles = {{
    {{{2, 4, 25, 50, 3, 8}, {3, 5, 30, 60, 5, 10}, {3, 5, 35, 70, 7, 12}, {4, 6, 40, 80, 10, 15}}},
    {{{3, 4, 30, 60, 4, 8}, {3, 6, 35, 70, 6, 10}, {3, 6, 40, 80, 8, 12}, {5, 7, 50, 100, 10, 15}}},
    {{{4, 5, 40, 65, 3, 6}, {5, 6, 50, 75, 4, 7}, {6, 7, 60, 85, 5, 8}, {7, 8, 60, 95, 6, 9}}},
    {{{4, 6, 45, 70, 3, 5}, {5, 7, 55, 80, 4, 6}, {6, 7, 65, 90, 5, 7}, {7, 8, 70, 100, 6, 8}}},
}};

// A plain word carries its label colour as a number, with true before it. That colour is separate
// from the one in the log line: RARE has 0x0000FF for the label and #00F7FF in the log, so
// changing one leaves the other as it was.
constexpr Word kCommon{"COMMON", true, 0xFFFFFF, "\n<color=#FFFFFF>A Common monster appear on the horizon.</color>"};
constexpr Word kRare{"RARE", true, 0x0000FF, "\n<color=#00F7FF>A Rare monster appear on the horizon.</color>"};
constexpr Word kEpic{"EPIC", true, 0xFF0000, "\n<color=#FF0000>An Epic monster appear on the horizon.</color>"};
constexpr Word kLegendary{"LEGENDARY", true, 0xFFEB04,
                          "\n<color=#FFFF00>A Legendary monster appear on the horizon.</color>"};
// Band 4 names its commonest foe with another article.
constexpr Word kLegendaryBand4{"LEGENDARY", true, 0xFFEB04,
                               "\n<color=#FFFF00>An Legendary monster appear on the horizon.</color>"};
constexpr Word kHeroic{"HEROIC", true, 0x00FF00, "\n<color=#06D200>A Heroic monster appear on the horizon.</color>"};
// From here up the ranks, the label brings its own colour tag, and the colour slots hold false and
// 0. That 0 stands for no colour given, not for black.
constexpr Word kMythic{"<color=#8A09FF>MYTHIC</color>", false, 0,
                       "\n<color=#8A09FF>A Mythic monster appear on the horizon.</color>"};
constexpr Word kChaos{"<color=#5970d9>CHAOS</color>", false, 0,
                      "\n<color=#5970d9>A Chaos monster appear on the horizon.</color>"};
constexpr Word kExotic{"<color=#FF00C8>EXOTIC</color>", false, 0,
                       "\n<color=#FF00C8>An Exotic monster appear on the horizon.</color>"};

// Rows are bands 1 to 5, columns tiers 1 to 4. Each band starts one rank higher than the band
// before, so a word does not tell the tier: LEGENDARY is tier 4 in band 1, tier 3 in band 2, tier
// 2 in band 3 and tier 1 in band 4. The entries point at the constants above, which must therefore
// stay at namespace scope, where their addresses are compile-time constants and remain valid for
// the whole run.
constexpr std::array<std::array<const Word*, 4>, 5> kBands = {{
    {&kCommon, &kRare, &kEpic, &kLegendary},
    {&kRare, &kEpic, &kLegendary, &kHeroic},
    {&kEpic, &kLegendary, &kHeroic, &kMythic},
    {&kLegendaryBand4, &kHeroic, &kMythic, &kChaos},
    {&kHeroic, &kMythic, &kChaos, &kExotic},
}};

// A plain upper bound. Its factor stays 0, so code that multiplies has to tell this form from the
// other two first, or the roll would collapse to 0.
constexpr Roll R(float upper) { return {upper, 0, false}; }
// For bounds above the plain ones: map 31 has 1,000,000,000 times 10, which is 10,000,000,000. A
// float keeps 24 significant bits, so large results are coarse: near the 30,000,000,000,000 of map
// 40, neighbouring values lie 2,097,152 apart.
constexpr Roll RS(double factor) { return {1000000000.0f, factor, true}; }   // product in single precision
// A float draw has 24 significant bits and the largest factor, 5,000,000, needs 23, so the product
// fits a double exactly. Switching a map between RS and RD therefore changes which values its roll
// can take, even with the same factor.
constexpr Roll RD(double factor) { return {1000000000.0f, factor, false}; }  // product after widening
// The index is a row of kZones, not the number in the zone's name: Z(14, ...) is Zone13, because
// FuturisticZone and PrehistoricZone take rows of their own. Portal 0 means the map has none.
constexpr MapRow Z(int index, Roll roll) { return {Kind::Zone, index, 0, roll}; }
// A single-foe map has no tiers to choose between, so its roll is left with a bound of 0. The
// index is a row of kSingles.
constexpr MapRow S(int index) { return {Kind::Single, index, 0, R(0)}; }
// A portal map is also a normal zone: index is its kZones row, counted from 0, while portal counts
// from 1 so that 0 can mean none.
constexpr MapRow P(int index, int portal, Roll roll) { return {Kind::Portal, index, portal, roll}; }

// The position in this list is the map number, so the order must match the map numbers stored in
// the other tables. Position 39 holds P(27, 4): row 27 of kZones is Syrkatop with map 39, and the
// fourth portal row names map 39 too. Zones, singles and portal maps together use every zone row
// and every single row exactly once. A new map in the middle would shift all maps after it.
constexpr std::array<MapRow, kMaps> kMapRows = {{
    Z(0, R(100)),
    Z(1, R(150)),
    Z(2, R(200)),
    Z(3, R(300)),
    Z(4, R(400)),
    Z(5, R(600)),
    S(0),
    S(1),
    S(2),
    P(6, 1, R(1500)),
    Z(7, R(2500)),
    Z(8, R(5000)),
    S(3),
    Z(9, R(8500)),
    Z(10, R(13000)),
    S(4),
    Z(11, R(20000)),
    Z(12, R(30000)),
    P(13, 2, R(55000)),
    S(5),
    Z(14, R(250000)),
    Z(15, R(1000000)),
    S(6),
    Z(16, R(3000000)),
    Z(17, R(9000000)),
    S(7),
    Z(18, R(45000000)),
    Z(19, R(120000000)),
    S(8),
    P(20, 3, R(300000000)),
    Z(21, R(1500000000)),
    Z(22, RS(10)),
    S(9),
    Z(23, RS(30)),
    Z(24, RS(100)),
    S(10),
    Z(25, RS(250)),
    Z(26, RS(700)),
    S(11),
    P(27, 4, RS(4000)),
    Z(28, RS(30000)),
    Z(29, RD(100000)),
    S(12),
    Z(30, RD(300000)),
    Z(31, RD(1000000)),
    S(13),
    Z(32, RD(2500000)),
    Z(33, RD(5000000)),
    S(14),
    S(15),
}};

// The index of each own-range zone in kOwn (in fours); -1 for the zones scaled from Zone19.
constexpr int kZone19 = 21;

}  // namespace

// The map number is used as the index without a check, so the caller must pass one from 0 up to
// the last row. Map(12) gives a single with index 3, which is CampCGI.
const MapRow& Map(int map) { return kMapRows[static_cast<std::size_t>(map)]; }
// Keep the result as a reference: TierStats works out a row's number from its address, so rows of
// a copied array will not do.
const std::array<ZoneRow, 34>& Zones() { return kZones; }
// Indexed by the MapRow of a single-foe map. The ranges are stored before the factor is applied:
// SZ11 holds Zone19's tier 4 ranges with a factor of 10.
const std::array<SingleRow, 16>& Singles() { return kSingles; }
// Counted from 0, while MapRow counts portals from 1, so portal 1 is the entry at index 0.
const std::array<PortalRow, 4>& Portals() { return kPortals; }
// A flat list of 22 zones with four tiers each, in kZones order: row r and tier t sit at r * 4 + t
// - 1, so LandOfGiants (row 20) starts at 80.
const std::array<Stats, 88>& OwnRanges() { return kOwn; }

// Returns the ranges without the zone's factor; the caller applies it, in the precision the row
// asks for. Zone22 at tier 2 gives Zone19's health of 140,000,000 to 150,000,000, and its factor
// of 6 makes that 840,000,000 to 900,000,000.
Stats TierStats(const ZoneRow& zone, int tier) {
  // The first 22 zone rows carry their own ranges in table order; the rest scale Zone19's.
  const auto index = static_cast<std::size_t>(&zone - kZones.data());
  // Rows past Zone19 are capped to its index, so Zone30 at row 33 reads from row 21. This relies
  // on the own-range zones being the first rows of kZones without a gap.
  const std::size_t own = index <= static_cast<std::size_t>(kZone19) ? index : static_cast<std::size_t>(kZone19);
  // The tier must be 1 to 4. A tier of 5 would land in the next zone without any sign: for Zone1
  // it gives index 4, which is Zone2's tier 1.
  return kOwn[own * 4 + static_cast<std::size_t>(tier - 1)];
}

// The enum value is the row number, so the enumerators of Profile must stay in the order of
// kProfiles. Profile B at tier 3 gives {3, 6, 40, 80, 8, 12}. The reference points into the
// constant table and stays valid.
const Chances& ProfileChances(Profile p, int tier) {
  return kProfiles[static_cast<std::size_t>(p)][static_cast<std::size_t>(tier - 1)];
}

// Band and tier both count from 1. Zone13 is in band 3, so its tier 1 foe reads kBands[2][0] and
// is called EPIC, although it is the lowest tier of that zone.
const Word& TierWord(int band, int tier) {
  return *kBands[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(tier - 1)];
}

}  // namespace vork::Spawns
