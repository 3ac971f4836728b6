/*
 * Answers what a kill in a given zone may bring: a companion roll, a portal and a list of finds.
 * The data is constant tables; companion rows are read directly by zone number, while finds and
 * portals go through a small index computed at compile time. Nothing is rolled or unlocked here:
 * callers get references, pointers and spans into the tables, which stay valid for the whole run.
 */
#include "adventure/KillExtras.h"

#include <iterator>

#include "adventure/PetFighting.h"

namespace vork::KillExtras {
namespace {

constexpr Companion N = Companion::None, G = Companion::Generated, C = Companion::Fixed;
constexpr double kNoCap = -1;

// A zone's companion roll: none, a companion drawn for zone `arg` (weight 30; with the arena's companion
// upgrade when DrawnArena) up to level cap `cap` with Beastmaster base `beast`, or the fixed template `arg`
// (weight 10, no experience).
constexpr ZoneRow Drawn(std::int32_t arg, double cap, double beast) { return {G, arg, 30, false, cap, beast}; }
constexpr ZoneRow DrawnArena(std::int32_t arg, double cap, double beast) { return {G, arg, 30, true, cap, beast}; }
constexpr ZoneRow Template(std::int32_t arg) { return {C, arg, 10, false, kNoCap, 0}; }
constexpr ZoneRow kNone{N, 0, 0, false, kNoCap, 0};

// Five zones a line, the first one's number before them.
// clang-format off
constexpr ZoneRow kRows[kZones] = {
    /*  0 */ Drawn(1, 15, 1), Drawn(2, 30, 2), Drawn(3, 45, 3), Drawn(4, 60, 4), Drawn(5, 75, 5),
    /*  5 */ Drawn(6, 90, 6), kNone, kNone, Template(7), Drawn(6, 100, 7),
    /* 10 */ Drawn(7, 115, 8), Drawn(8, 130, 9), kNone, Drawn(9, 145, 10), Drawn(10, 160, 11),
    /* 15 */ kNone, Drawn(11, 175, 12), Drawn(12, 190, 13), Drawn(12, 200, 14), Template(9),
    /* 20 */ Drawn(13, 215, 15), Drawn(14, 230, 16), kNone, Drawn(15, 245, 17), Drawn(16, 260, 18),
    /* 25 */ kNone, Drawn(17, 275, 20), Drawn(18, 290, 22), Template(22), Drawn(18, 300, 24),
    /* 30 */ DrawnArena(19, 315, 26), DrawnArena(20, 330, 28), kNone, DrawnArena(21, 345, 30), DrawnArena(22, 360, 32),
    /* 35 */ kNone, DrawnArena(23, 375, 34), DrawnArena(24, 390, 36), kNone, Drawn(24, 400, 40),
    /* 40 */ DrawnArena(25, 415, 45), DrawnArena(26, 430, 50), kNone, DrawnArena(27, 445, 55), DrawnArena(27, 460, 60),
    /* 45 */ kNone, DrawnArena(27, 475, 65), DrawnArena(27, 490, 70), kNone, DrawnArena(27, kNoCap, 0),
};
// clang-format on

constexpr Portal kPortals[] = {
    {9, "Dimensional Portal"},
    {18, "Dimensional Portal 2"},
    {29, "Dimensional Portal 3"},
    {39, "Dimensional Portal 4"},
};

using P = PetFighting;
// The first column is the zone number used for lookups; the numbers in the messages follow another
// count, as zone 10's entry speaks of Zone 7. A zone may have several entries, but they must stand
// together in ascending zone order. The member pointers name a PetFighting field without needing
// an object.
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

// Every kill asks for its zone's finds and portal: the answers, one entry a zone, made once.
struct ZoneIndex {
  // The extra last entry closes the final zone's range. For zone 11 the bounds are 1 and 3, two
  // finds; for zone 12 they are 3 and 3, none.
  std::int32_t firstFind[kZones + 1]{};  // zone z's finds are kFinds[firstFind[z], firstFind[z + 1])
  std::int32_t portal[kZones]{};         // the index in kPortals, or -1
};
// Walks the finds once for all zones, since `at` never moves back; this works only on a sorted
// list.
constexpr ZoneIndex MakeIndex() {
  ZoneIndex index;
  std::int32_t at = 0;
  // Runs up to and including kZones, so that the last zone also has an end bound.
  for (std::int32_t z = 0; z <= kZones; ++z) {
    while (at < static_cast<std::int32_t>(std::size(kFinds)) && kFinds[at].zone < z) ++at;
    index.firstFind[z] = at;
  }
  for (std::int32_t z = 0; z < kZones; ++z) {
    index.portal[z] = -1;
    // Goes from the last portal to the first, so if two named the same zone the earlier entry
    // would win.
    for (std::int32_t p = static_cast<std::int32_t>(std::size(kPortals)) - 1; p >= 0; --p)
      if (kPortals[p].zone == z) index.portal[z] = p;
  }
  return index;
}
// Equal neighbours pass, as a zone may have several finds. Once the order holds, checking the
// first and last entry bounds all the zones between. The list must not be empty.
constexpr bool FindsInZoneOrder() {
  for (std::size_t k = 1; k < std::size(kFinds); ++k)
    if (kFinds[k].zone < kFinds[k - 1].zone) return false;
  return kFinds[0].zone >= 0 && kFinds[std::size(kFinds) - 1].zone < kZones;
}
static_assert(FindsInZoneOrder(), "a zone's finds are one run of the list, tried in list order");
constexpr ZoneIndex kIndex = MakeIndex();

}  // namespace

// Null means either a zone outside the table or one without a portal. The range test has to come
// first, as it guards the array read after it. Zone 18 leads to index 1, "Dimensional Portal 2".
const Portal* PortalIn(std::int32_t z) {
  if (z < 0 || z >= kZones || kIndex.portal[z] < 0) return nullptr;
  return &kPortals[kIndex.portal[z]];
}

// A zone without finds and a zone out of range both give an empty span, so a caller can loop
// without a special case. Zone 17 has bounds 5 and 7 and yields two entries, the bait before the
// rod.
std::span<const Find> FindsIn(std::int32_t z) {
  if (z < 0 || z >= kZones) return {};
  return std::span<const Find>(kFinds).subspan(static_cast<std::size_t>(kIndex.firstFind[z]),
                                               static_cast<std::size_t>(kIndex.firstFind[z + 1] - kIndex.firstFind[z]));
}

// Takes the zone as a direct index with no range test, unlike the two lookups above: z must be
// from 0 to kZones - 1.
const ZoneRow& Row(std::int32_t z) { return kRows[z]; }
std::span<const Portal> Portals() { return kPortals; }
std::span<const Find> Finds() { return kFinds; }

}  // namespace vork::KillExtras
