/*
 * Holds the fixed numbers of fishing: the experience table, the rods, the baits with the fish they
 * list, and the levels that open each fish kind. A rod or bait does not store whether it is
 * unlocked; it carries an UnlockFlag, which names a manager and a member of it, and Of reads the
 * current value from the GameManager on each call. The tables stay constant once built and live
 * until the program ends, so the references and spans handed out can be kept. Compile-time checks
 * tie the cover rows to the level table that OpenLevel and KindOpen also read.
 */
#include "fishing/FishingTables.h"

#include <vector>

#include "adventure/PetFighting.h"
#include "core/GameManager.h"
#include "fishing/MasterBaitQuest.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "shops/ExpShopSpecial.h"
#include "towns/PlazaPrestige.h"

namespace vork::fishing {
namespace {

using Owner = UnlockFlag::Owner;
using ESS = ExpShopSpecial;
using PTF = PetFighting;
using PP = PlazaPrestige;

constexpr UnlockFlag Free() { return {}; }
// The helpers pair each owner with the one member pointer that Of applies for it and leave the
// others null. Building a flag by hand with the wrong pair would make Of apply a null member
// pointer, which is undefined behaviour.
constexpr UnlockFlag Exp(std::int32_t ESS::*f) { return {Owner::ExpShop, f, nullptr, nullptr, nullptr}; }
constexpr UnlockFlag Found(std::int32_t PTF::*f) { return {Owner::Adventure, nullptr, f, nullptr, nullptr}; }
constexpr UnlockFlag Plaza(std::int32_t PP::*f) { return {Owner::Plaza, nullptr, nullptr, f, nullptr}; }
constexpr UnlockFlag Challenge(std::int32_t AcceptChallenge::*f) {
  return {Owner::Challenge, nullptr, nullptr, nullptr, f};
}
constexpr UnlockFlag FirstQuestDone() { return {Owner::FirstQuestDone, nullptr, nullptr, nullptr, nullptr}; }

// The band factors f(i) of the experience table: from level index `from` on, until the next band.
struct Band {
  int from;
  double f;
};
// Must start at 0 and rise by `from`, because ExperienceTable only moves forward through it. The
// last band has no upper end and serves all remaining levels.
constexpr Band kBands[] = {
    {0, 1'000},    {12, 5'000},   {20, 20'000},  {40, 150'000}, {60, 3'000'000}, {80, 5'000'000},
    {100, 1e7},    {120, 2.5e7},  {140, 5e7},    {160, 2.5e8},  {180, 2.5e9},    {200, 2.5e10},
    {220, 2.5e11}, {240, 2.5e12}, {260, 2.5e13}, {280, 2.5e14}, {300, 2.5e15},   {320, 2.5e16},
    {340, 2.5e17}, {360, 2.5e18}, {380, 2.5e19}, {400, 2.5e20}, {420, 2.5e21},   {440, 2.5e22},
    {460, 2.5e23}, {480, 2.5e24}, {500, 2.5e25}, {525, 2.5e26}, {550, 2.5e27},   {575, 2.5e28},
    {600, 2.5e30}, {650, 2.5e32}, {700, 2.5e34}, {750, 2.5e36}, {800, 2.5e40},   {900, 2.5e44},
};

// The bait lists in draw order; bait 1 draws from 1 to 50, of which only the first 32 are ever reached.
constexpr std::array<std::int32_t, 50> kAllFish = [] {
  std::array<std::int32_t, 50> all{};
  for (int k = 0; k < 50; ++k) all[static_cast<std::size_t>(k)] = k + 1;
  return all;
}();
constexpr std::int32_t kBait2[] = {3, 4, 6};
constexpr std::int32_t kBait3[] = {1, 5, 7};
constexpr std::int32_t kBait4[] = {2, 6, 8};
constexpr std::int32_t kBait5[] = {3, 7, 9};
constexpr std::int32_t kBait6[] = {4, 5, 10};
constexpr std::int32_t kBait7[] = {5, 6, 7, 8};
constexpr std::int32_t kBait8[] = {7, 8, 9, 10};
constexpr std::int32_t kBait9[] = {1, 2, 11, 13};
constexpr std::int32_t kBait10[] = {3, 4, 12, 14};
constexpr std::int32_t kBait11[] = {9, 11, 14, 15};
constexpr std::int32_t kBait12[] = {4, 12, 13, 16};
constexpr std::int32_t kBait13[] = {17, 19, 22};
constexpr std::int32_t kBait14[] = {18, 21, 23};
constexpr std::int32_t kBait15[] = {13, 20, 22, 24};
constexpr std::int32_t kBait16[] = {11, 21, 23, 25};
constexpr std::int32_t kBait17[] = {4, 18, 24, 26};
constexpr std::int32_t kBait18[] = {21, 22, 23, 24};
constexpr std::int32_t kBait19[] = {19, 24, 25, 26};
constexpr std::int32_t kBait20[] = {2, 18, 27, 29};
constexpr std::int32_t kBait21[] = {17, 27, 28, 30};
constexpr std::int32_t kBait22[] = {25, 27, 30, 31};
constexpr std::int32_t kBait23[] = {28, 29, 31, 32};

// Plain rows leave the special line at 0, and Special rows leave the lines and row at 0. Plain(15,
// 8, {8, 9}) becomes {15, false, 8, {8, 9}, 0, 0}.
constexpr CoverRow Plain(double level, std::int32_t fish, std::array<std::int32_t, 2> lines, std::int32_t row = 0) {
  return {level, false, fish, lines, row, 0};
}
constexpr CoverRow Special(double level, std::int32_t fish, std::int32_t specialLine) {
  return {level, true, fish, {0, 0}, 0, specialLine};
}
constexpr std::array<std::int32_t, 2> kNoLine = {0, 0};

constexpr CoverRow kCoverRows[] = {
    Plain(3, 2, {2, 0}),     Plain(5, 3, {3, 0}),         Plain(7, 4, kNoLine, 2),    Plain(9, 5, {5, 0}),
    Plain(11, 6, {6, 0}),    Plain(13, 7, kNoLine, 3),    Plain(15, 8, {8, 9}),       Plain(17, 9, kNoLine, 4),
    Plain(19, 10, {11, 12}), Plain(22, 11, kNoLine),      Plain(25, 12, kNoLine, 5),  Plain(28, 13, {14, 15}),
    Plain(31, 14, kNoLine),  Plain(34, 15, kNoLine, 6),   Plain(37, 16, {17, 18}),    Plain(40, 17, kNoLine, 7),
    Plain(43, 18, {20, 0}),  Plain(46, 19, {21, 0}),      Plain(50, 20, kNoLine, 8),  Plain(54, 21, {23, 0}),
    Plain(58, 22, {24, 0}),  Plain(62, 23, kNoLine, 9),   Plain(66, 24, {26, 27}),    Plain(70, 25, kNoLine, 10),
    Plain(75, 26, {29, 30}), Plain(80, 27, kNoLine),      Plain(85, 28, kNoLine, 11), Plain(90, 29, {32, 33}),
    Plain(95, 30, kNoLine),  Plain(100, 31, kNoLine, 12), Plain(110, 32, {35, 36}),   Special(120, 33, 1),
    Special(135, 34, 2),     Special(150, 35, 3),         Special(165, 36, 4),        Special(180, 37, 5),
    Special(200, 38, 6),     Special(220, 39, 7),         Special(240, 40, 8),
};
static_assert(std::size(kCoverRows) == kKinds - 1, "one cover row per kind 2 to 40");
// Row k describes kind k + 2, since kind 1 has no row: row 0 is fish 2 at level 3, compared with
// kMasteryMaxFish[1]. The special rows are not compared with kSpecialLevels here, so a change to a
// special level has to be made in both places.
static_assert(
    [] {
      for (int k = 0; k + 1 < kPlainKinds; ++k) {
        const CoverRow& r = kCoverRows[k];
        if (r.fish != k + 2 || r.level != kMasteryMaxFish[static_cast<std::size_t>(k + 1)]) return false;
      }
      return true;
    }(),
    "the plain rows open each kind at its level in the draw");

}  // namespace

// Kinds count from 1 while both level arrays count from 0, and the special array starts over after
// the last plain kind. A kind outside 1 to kKinds gives 0, which KindOpen treats as open for any
// skill of 0 or more, so callers should check the range first.
double OpenLevel(int kind) {
  if (kind >= 1 && kind <= kPlainKinds) return kMasteryMaxFish[static_cast<std::size_t>(kind - 1)];
  if (kind > kPlainKinds && kind <= kKinds) return kSpecialLevels[static_cast<std::size_t>(kind - kPlainKinds - 1)];
  return 0;
}

bool KindOpen(int kind, double skill) {
  // Special kinds compare the rounded skill, plain kinds the exact one: 119.6 reaches a special
  // level of 120, but 10.6 does not reach a plain level of 11.
  return kind > kPlainKinds ? cs::Round(skill) >= OpenLevel(kind) : skill >= OpenLevel(kind);
}

std::span<const double> ExperienceTable() {
  static const std::vector<double> table = [] {
    std::vector<double> t(kMaxLevel);
    double a = 1000;
    std::size_t band = 0;
    for (int i = 0; i < kMaxLevel; ++i) {
      while (band + 1 < std::size(kBands) && i >= kBands[band + 1].from) ++band;
      // Each entry is the running total so far plus i times the band's factor. Index 0 adds
      // nothing and stays at 1000, then come 2000, 4000 and 7000; index 11 holds 67,000, and index
      // 12, the first with factor 5,000, adds 60,000 to give 127,000. Changing one factor
      // therefore shifts every later entry.
      a += static_cast<double>(i) * kBands[band].f;
      t[static_cast<std::size_t>(i)] = a;
    }
    return t;
  }();
  return table;
}

// Only the manager named by the owner is dereferenced, so that pointer in gm must be set before
// the call. The stored integer is returned as it is, not reduced to 0 or 1.
std::int32_t UnlockFlag::Of(const GameManager& gm) const {
  switch (owner) {
    case Owner::None: return 1;
    case Owner::ExpShop: return gm.ESS->*exp;
    case Owner::Adventure: return gm.PTF->*adventure;
    case Owner::Plaza: return gm.PP->*plaza;
    case Owner::Challenge: return gm.AC->*challenge;
    case Owner::FirstQuestDone: return gm.MBQ->Quest1Done;
  }
  // Reached only by an owner value outside the enumeration, which then reads as 0, where a free
  // item reads as 1.
  return 0;
}

// Rod n is at index n - 1. The order is what identifies a rod, so inserting or moving a row
// renumbers those after it.
const std::array<Rod, kRods>& Rods() {
  static const std::array<Rod, kRods> kRodTable = {{
      {Free(), 1, 1, 1},
      {Exp(&ESS::ExpSpecialFishingRod1), 1.15, 1.3, 1.35},
      {Found(&PTF::UnlockAdvRod1), 1.25, 0.75, 1.1},
      {Challenge(&AcceptChallenge::UnlockFishingRod4), 0.75, 1.5, 1.05},
      {Plaza(&PP::RodPerkI), 0.75, 0.75, 1.2},
      {Plaza(&PP::RodPerk2), 1.5, 1.15, 1.5},
      {Found(&PTF::UnlockAdvRod7), 1.2, 1.7, 1.5},
      {Plaza(&PP::RodPerk3), 1.4, 1.8, 2},
      {Exp(&ESS::ExpSpecialFishingRod9), 1.4, 2, 1.8},
      {Found(&PTF::UnlockAdvRod10), 1.8, 2, 2},
  }};
  return kRodTable;
}

// The number beside each flag is the opening level of the highest kind in the bait's list: bait 2
// lists 3, 4 and 6, kind 6 opens at 11, and the row holds 11. The first and last rows hold 0
// instead. No check enforces this, so edit a list and its level together. A bait's number comes
// from its position, not from the digits in its flag's name: bait 2 reads ExpSpecialFishingBait1.
// The last bait's list is empty, so code that draws from a list must handle that case.
const std::array<Bait, kBaits>& Baits() {
  static const std::array<Bait, kBaits> kBaitTable = {{
      {Free(), 0, kAllFish},
      {Exp(&ESS::ExpSpecialFishingBait1), 11, kBait2},
      {Found(&PTF::UnlockAdvBait3), 13, kBait3},
      {Found(&PTF::UnlockAdvBait4), 15, kBait4},
      {Plaza(&PP::BaitPerkI), 17, kBait5},
      {Plaza(&PP::BaitPerkII), 19, kBait6},
      {Exp(&ESS::ExpSpecialFishingBait7), 15, kBait7},
      {Plaza(&PP::BaitPerk3), 19, kBait8},
      {Found(&PTF::UnlockAdvBait9), 28, kBait9},
      {Exp(&ESS::ExpSpecialFishingBait10), 31, kBait10},
      {Found(&PTF::UnlockAdvBait11), 34, kBait11},
      {Exp(&ESS::ExpSpecialFishingBait12), 37, kBait12},
      {Found(&PTF::UnlockAdvBait13), 58, kBait13},
      {Plaza(&PP::BaitPerk15), 62, kBait14},
      {Found(&PTF::UnlockAdvBait14), 66, kBait15},
      {Plaza(&PP::BaitPerk16), 70, kBait16},
      {Exp(&ESS::ExpSpecialFishingBait17), 75, kBait17},
      {Plaza(&PP::BaitPerk18), 66, kBait18},
      {Found(&PTF::UnlockAdvBait19), 75, kBait19},
      {Exp(&ESS::ExpSpecialFishingBait20), 90, kBait20},
      {Found(&PTF::UnlockAdvBait21), 95, kBait21},
      {Plaza(&PP::BaitPerk22), 100, kBait22},
      {Found(&PTF::UnlockAdvBait23), 110, kBait23},
      {FirstQuestDone(), 0, {}},
  }};
  return kBaitTable;
}

std::span<const CoverRow> CoverRows() { return kCoverRows; }

}  // namespace vork::fishing
