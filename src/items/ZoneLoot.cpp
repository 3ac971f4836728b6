/*
 * Decides what a kill drops: Roll picks the zone's row from a constant table and hands it to the
 * roll for its shape, which draws a number, tests it against a chance and passes each won tier to
 * Give. Found items then go to the achievement counter for regular and special rolls, and log
 * lines follow last unless the roll is silent. SetSceneReferences has to run before Start, since
 * Start hangs Roll on the PetFighting it finds there. The checks in Roll cover the random source,
 * PetFighting and MinionMain for the private methods, which use them unchecked; the other managers
 * are tested where they are used.
 */
#include "items/ZoneLoot.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "adventure/MinionMain.h"
#include "adventure/PetFighting.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "platform/CsNumeric.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/UniformDraw.h"
#include "platform/WeakCall.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

using Tier = ZoneLoot::Tier;
using ZoneRow = ZoneLoot::ZoneRow;
using Q = Quality;

// A stretch of catalogue positions with both ends included. The default of -1 becomes a tier whose
// Present() is false, which is how a row leaves out a rank.
struct Run {
  std::int32_t first = -1, last = -1;
};
constexpr Run kNone{};
constexpr Run At(std::int32_t position) { return {position, position}; }
constexpr Run Span(std::int32_t first, std::int32_t last) { return {first, last}; }

// The quality of each rank (top, second, third, lowest) shifts by zone band.
using Band = std::array<Q, 4>;
constexpr Band kBandLow{Q::Legendary, Q::Epic, Q::Rare, Q::Common};        // zones 0 to 9
constexpr Band kBandAni{Q::Heroic, Q::Legendary, Q::Epic, Q::Rare};        // 10 to 18
constexpr Band kBandHistory{Q::Mythic, Q::Heroic, Q::Legendary, Q::Epic};  // 20 to 29
constexpr Band kBandFuture{Q::Chaos, Q::Mythic, Q::Heroic, Q::Legendary};  // 30 to 39
constexpr Band kBandLast{Q::Exotic, Q::Chaos, Q::Mythic, Q::Heroic};       // 40 to 47

// Builds a four-rank row. The runs must be passed in the band's order, top to lowest, because
// quality and positions are paired by index alone.
constexpr ZoneRow Regular(std::string_view roll, float range, double factor, const Band& band, Run top, Run second,
                          Run third, Run lowest) {
  ZoneRow row;
  row.roll = roll;
  row.shape = ZoneLoot::Shape::Regular;
  row.range = range;
  row.factor = factor;
  const Run runs[4] = {top, second, third, lowest};
  // An absent rank still receives its band's quality, so Present() has to be asked before a tier
  // is given or logged.
  for (int k = 0; k < 4; ++k) row.tiers[k] = Tier{band[k], runs[k].first, runs[k].last};
  return row;
}
// The first three zones count one found item a winning roll, whatever it gave.
constexpr ZoneRow CountingOnce(ZoneRow row) {
  // A top win in zone 0 gives two items, position 9 and one of 1 to 8, yet raises the counter by
  // 1.
  row.countsItems = false;
  return row;
}
constexpr ZoneRow InclusiveLowest(ZoneRow row) {
  // This matters when the draw equals the bound: with a drop chance of 0, a draw of exactly 0
  // still wins the lowest tier, which a strict test would refuse.
  row.inclusiveLowest = true;
  return row;
}
constexpr ZoneRow Special(std::string_view roll, float range, double factor, Q quality, Run run) {
  ZoneRow row;
  row.roll = roll;
  row.shape = ZoneLoot::Shape::Special;
  row.range = range;
  row.factor = factor;
  // Tiers 1 to 3 keep their absent default, as a special roll reads only the first.
  row.tiers[0] = Tier{quality, run.first, run.last};
  row.countsItems = false;
  return row;
}
constexpr ZoneRow Endavers(std::string_view roll, Run run) {
  ZoneRow row;
  row.roll = roll;
  row.shape = ZoneLoot::Shape::Endavers;
  // The draw runs to 100 so that it can be compared directly with EndaversChance, which is a
  // percentage.
  row.range = 100;
  row.tiers[0] = Tier{Q::Endavers, run.first, run.last};
  row.countsItems = false;
  return row;
}

// The ranges are single precision: 1.25e10, 1.75e10, 1e11 and 2e11 are held as the nearest floats below or above.
constexpr ZoneRow kRows[ZoneLoot::kZones] = {
    InclusiveLowest(CountingOnce(Regular("ItemDrop", 1000, 1, kBandLow, At(9), kNone, kNone, Span(1, 8)))),
    CountingOnce(Regular("ItemDrop2", 1500, 1, kBandLow, At(18), kNone, Span(16, 17), Span(10, 15))),
    CountingOnce(Regular("ItemDrop3", 2000, 1, kBandLow, At(27), kNone, Span(23, 26), Span(19, 22))),
    Regular("ItemDrop4", 3000, 1, kBandLow, At(36), At(35), Span(30, 34), Span(28, 29)),
    Regular("ItemDrop5", 8000, 1, kBandLow, At(45), Span(43, 44), Span(39, 42), Span(37, 38)),
    Regular("ItemDrop6", 12000, 1, kBandLow, At(54), Span(51, 53), Span(48, 50), Span(46, 47)),
    Special("GingerBreadDrop", 10000, 1, Q::Crunchy, Span(60, 62)),
    Special("GiganticNestDrop", 75000, 1, Q::Crunchy, Span(63, 65)),
    Special("PhantomFarmDrop", 150000, 1, Q::Crunchy, Span(66, 68)),
    Regular("FuturisticZoneDrop", 60000, 1, kBandLow, At(107), Span(103, 106), Span(100, 102), At(99)),
    Regular("ItemDrop7", 120000, 1, kBandAni, At(116), Span(114, 115), Span(111, 113), Span(108, 110)),  // 10
    Regular("ItemDrop8", 240000, 1, kBandAni, At(125), Span(123, 124), Span(119, 122), Span(117, 118)),
    Special("CampCGIDrop", 600000, 1, Q::Unreal, Span(126, 128)),
    Regular("ItemDrop9", 500000, 1, kBandAni, At(143), Span(140, 142), Span(137, 139), Span(135, 136)),
    Regular("ItemDrop10", 750000, 1, kBandAni, At(176), Span(172, 175), Span(170, 171), Span(168, 169)),
    Special("ExcavationSiteDrop", 1500000, 1, Q::Unreal, Span(177, 179)),
    Regular("ItemDrop11", 1250000, 1, kBandAni, At(188), Span(184, 187), Span(181, 183), At(180)),
    Regular("ItemDrop12", 2000000, 1, kBandAni, At(197), Span(192, 196), Span(190, 191), At(189)),
    Regular("PrehistoricZoneDrop", 4500000, 1, kBandAni, At(209), Span(204, 208), Span(202, 203), At(201)),
    Special("DeadValleyDrop", 5000000, 1, Q::Unreal, Span(198, 200)),
    Regular("ItemDrop13", 25000000, 1, kBandHistory, At(239), Span(237, 238), Span(235, 236), Span(231, 234)),  // 20
    Regular("ItemDrop14", 100000000, 1, kBandHistory, At(250), Span(248, 249), Span(245, 247), Span(242, 244)),
    Special("RaqmuDrop", 500000000, 1, Q::History, Span(251, 253)),
    Regular("ItemDrop15", 450000000, 1, kBandHistory, At(263), Span(260, 262), Span(258, 259), Span(255, 257)),
    Regular("ItemDrop16", 2.5e9f, 1, kBandHistory, At(273), Span(270, 272), Span(267, 269), Span(265, 266)),
    Special("TikalDrop", 1.75e10f, 1, Q::History, Span(274, 276)),
    Regular("ItemDrop17", 5e9f, 1, kBandHistory, At(285), Span(281, 284), Span(279, 280), Span(277, 278)),
    Regular("ItemDrop18", 1.25e10f, 1, kBandHistory, At(295), Span(291, 294), Span(288, 290), At(287)),
    Special("BirnatDrop", 1e11f, 1, Q::History, Span(297, 299)),
    Regular("LandOfGiantsDrop", 2e11f, 1, kBandHistory, At(322), Span(317, 321), Span(315, 316), At(314)),
    Regular("ItemDrop19", 100000, 1e7, kBandFuture, At(331), Span(329, 330), Span(327, 328), Span(323, 326)),  // 30
    Regular("ItemDrop20", 300000, 1e7, kBandFuture, At(341), Span(339, 340), Span(336, 338), Span(333, 335)),
    Special("SZ10Drop", 500000, 1e7, Q::Cybernetic, Span(343, 345)),
    Regular("ItemDrop21", 1000000, 1e7, kBandFuture, At(354), Span(351, 353), Span(349, 350), Span(346, 348)),
    Regular("ItemDrop22", 1000000, 2.5e7, kBandFuture, At(364), Span(361, 363), Span(358, 360), Span(356, 357)),
    Special("SZ11Drop", 1000000, 1.25e8, Q::Cybernetic, Span(365, 367)),
    Regular("ItemDrop23", 1000000, 1e8, kBandFuture, At(377), Span(373, 376), Span(371, 372), Span(369, 370)),
    Regular("ItemDrop24", 1000000, 2.5e8, kBandFuture, At(387), Span(383, 386), Span(380, 382), At(379)),
    Special("SZ12Drop", 1000000, 7.5e8, Q::Cybernetic, Span(388, 390)),
    Regular("SyrkatopDrop", 1000000, 2e9, kBandFuture, At(400), Span(395, 399), Span(393, 394), At(392)),
    Regular("ItemDrop25", 1000000, 1e10, kBandLast, At(409), Span(407, 408), Span(405, 406), Span(401, 404)),  // 40
    Regular("ItemDrop26", 1000000, 2.5e10, kBandLast, At(419), Span(417, 418), Span(414, 416), Span(411, 413)),
    Special("SZ13Drop", 1000000, 5e10, Q::Exa, Span(441, 443)),
    Regular("ItemDrop27", 1000000, 1e11, kBandLast, At(429), Span(426, 428), Span(424, 425), Span(421, 423)),
    Regular("ItemDrop28", 1000000, 5e11, kBandLast, At(439), Span(436, 438), Span(433, 435), Span(431, 432)),
    Special("SZ14Drop", 1000000, 2e12, Q::Exa, Span(444, 446)),
    Regular("ItemDrop29", 1000000, 2.5e12, kBandLast, At(455), Span(451, 454), Span(449, 450), Span(447, 448)),
    Regular("ItemDrop30", 1000000, 5e12, kBandLast, At(465), Span(461, 464), Span(458, 460), At(457)),
    Special("SZ15Drop", 1000000, 1e13, Q::Exa, Span(466, 468)),
    Endavers("ItemDrop31", Span(470, 487)),
};

// The talent's extra items join the level count from this zone on.
constexpr std::int32_t kExtraItemZone = 30;

}  // namespace

// Indexes the table without a check, so the caller must keep the zone within 0 to 49. Roll makes
// its own range check and does not go through here.
const ZoneLoot::ZoneRow& ZoneLoot::Row(std::int32_t zone) { return kRows[zone]; }

// The views point at string literals and so never expire. Each line brings its own leading line
// break, which keeps the tiers of one kill on separate lines.
std::string_view ZoneLoot::LogLine(Quality quality) {
  switch (quality) {
    case Q::Common: return "\n<color=#FFFFFF>You found a Common item.</color>";
    case Q::Rare: return "\n<color=#00F7FF>You found a Rare item.</color>";
    case Q::Epic: return "\n<color=#FF0000>You found a Epic item.</color>";
    case Q::Legendary: return "\n<color=#FFFF00>You found a Legendary item.</color>";
    case Q::Heroic: return "\n<color=#06D200>You found a Heroic item.</color>";
    case Q::Mythic: return "\n<color=#8A09FF>You found a Mythic item.</color>";
    case Q::Chaos: return "\n<color=#5970d9>You found a Chaos item.</color>";
    case Q::Exotic: return "\n<color=#FF00C8>You found an Exotic item.</color>";
    case Q::Crunchy: return "\n<color=#8C4B01>You found a Crunchy item.</color>";
    case Q::Unreal: return "\n<color=#FF2FC4>You found a Unreal item.</color>";
    case Q::History: return "\n<color=#00D6FF>You found a History item.</color>";
    case Q::Cybernetic: return "\n<color=#FFFFFF>You found a Cybernetic item.</color>";
    case Q::Exa: return "\n<color=#FFFFFF>You found a Exa item.</color>";
    case Q::Endavers: return "\n<color=#FF00C8>You found an Endavers item.</color>";
    // Leaves the switch for the empty view below, as no row in the table uses this quality.
    case Q::Unique: break;
  }
  return {};
}

// The managers are borrowed, not owned. A missing InventoryScript or AchievementBattle only drops
// the items or the count, while a missing PetFighting or MinionMain stops every roll.
void ZoneLoot::SetSceneReferences(const GameSceneManagers& m) {
  IS = m.Get<InventoryScript>();
  PTF = m.Get<PetFighting>();
  PM = m.Get<MinionMain>();
  CLM = m.Get<ClassesMain>();
  TTM = m.Get<TalentTreeMain>();
  TM = m.Get<TrophyMain>();
  GM = m.Get<GameManager>();
  AB = m.Get<AchievementBattle>();
}

void ZoneLoot::Start() {
  Rand = services().random;
  // Without PetFighting there is nowhere to register the callback, and Roll would return at once
  // anyway.
  if (PTF == nullptr) return;
  PTF->Calls.ZoneLootRoll = platform::WeakCall(this, &ZoneLoot::Roll);
}

void ZoneLoot::Roll(std::int32_t zone, bool silent) {
  // The only guard for the three roll methods below: they dereference Rand, PTF and PM where they
  // need them without asking again.
  if (zone < 0 || zone >= kZones || Rand == nullptr || PTF == nullptr || PM == nullptr) return;
  const ZoneRow& row = kRows[zone];
  switch (row.shape) {
    case Shape::Regular: RegularRoll(zone, row, silent); break;
    case Shape::Special: SpecialRoll(zone, row, silent); break;
    case Shape::Endavers: EndaversRoll(row, silent); break;
  }
}

// True means that the name was recognised, not that something dropped: Roll may still lose, or
// return early for want of a manager.
bool ZoneLoot::RollNamed(std::string_view name) {
  for (std::int32_t zone = 0; zone < kZones; ++zone) {
    const std::string_view roll = kRows[zone].roll;
    if (name == roll) {
      Roll(zone, false);
      return true;
    }
    // The length test keeps names that share a beginning apart. "ItemDrop2b" is two characters
    // longer than "ItemDrop" and so passes zone 0 by, then matches "ItemDrop2" as the silent roll
    // of zone 1.
    if (name.size() == roll.size() + 1 && name.substr(0, roll.size()) == roll && name.back() == 'b') {
      Roll(zone, true);
      return true;
    }
  }
  return false;
}

std::int32_t ZoneLoot::LevelCount(std::int32_t zone) const {
  if (zone == kEndaversZone) {
    const double stage = GM != nullptr ? GM->PetStage : 0;
    // The same arithmetic as WorldBossClaims::EndaversMountLevels, so a change to one alone makes
    // them disagree. At stage 850 there are 6 steps, triangle 21, and 21 x 1.05 = 22.05 gives 22
    // levels.
    return cs::ToInt32Truncate(Utils::Triangle(std::floor((stage - 790) / 10)) * ((stage - 800) / 1000 + 1));
  }
  const double perma = CLM != nullptr ? CLM->BeastmasterPerma : 0;
  if (zone < kExtraItemZone) return cs::ToInt32Truncate(perma);
  const double extra = TTM != nullptr ? TTM->BeastmasterExtraItemBonus : 0;
  // The sum is truncated once, so fractions can add up to a level: 2.6 + 1.5 gives 4, where
  // truncating each part first would give 3.
  return cs::ToInt32Truncate(perma + extra);
}

double ZoneLoot::EndaversChance() const {
  // The upgrades' shares are single-precision constants.
  const double share15 = static_cast<double>(0.3f), share35 = static_cast<double>(0.7f);
  const double bought15 = TM != nullptr ? TM->EndaversDrop15Bonus : 0;
  const double bought35 = TM != nullptr ? TM->EndaversDrop35Bonus : 0;
  // With both bonuses at 10 this is about 3 + 1 + 7 = 11 out of 100. The 1 is the base chance,
  // which remains when TrophyMain is missing.
  return (bought15 * share15 + 1) + bought35 * share35;
}

double ZoneLoot::Draw(const ZoneRow& row) {
  // Drop keeps the draw before the factor is applied, while the caller tests the scaled value. In
  // zone 30 the draw reaches up to 100,000 and the result up to 1e12.
  PTF->Drop = platform::UniformDraw(*Rand, 0.0f, row.range);
  return PTF->Drop * row.factor;
}

// One draw settles the whole roll. With a drop chance of 1,000 and rank 4, the bounds are 100 for
// top, 400 for second, 1,500 for third and 4,000 for lowest. They lie inside one another, so the
// tests must run from the rarest down, or the lowest tier would catch every win. At rank 1 only
// the lowest test, here below 1,000, can succeed.
void ZoneLoot::RegularRoll(std::int32_t zone, const ZoneRow& row, bool silent) {
  const double x = Draw(row);
  const double p = PM->PetDropChance;
  const std::int32_t r = PTF->DropRarity;
  enum Rank { kTop, kSecond, kThird, kLowest, kNothing };
  int won = kNothing;
  // Top needs no Present() test because each regular row in the table names one. For an absent
  // second or third rank, the draw falls through to the next wider bound: a 300 in zone 1, which
  // has no second rank, wins the third.
  if (r == 4 && x < p / 10) {
    won = kTop;
  } else if (row.tiers[kSecond].Present() && r >= 3 && x < (p / 5) * (r - 2)) {
    won = kSecond;
  } else if (row.tiers[kThird].Present() && r >= 2 && x < (p * 0.5) * (r - 1)) {
    won = kThird;
  } else if (row.inclusiveLowest ? x <= p * r : x < p * r) {
    won = kLowest;
  }
  // A losing draw leaves the inventory, counter and log alone, but has already replaced
  // PetFighting::Drop.
  if (won == kNothing) return;

  // The tier won and every lower one give one item each, top first.
  const std::int32_t levels = LevelCount(zone);
  int given = 0;
  // Winning the second rank in zone 3 gives position 35, one of 30 to 34 and one of 28 to 29, so
  // given ends at 3. Give may draw for each run, so this order also fixes the order of the random
  // draws.
  for (int k = won; k <= kLowest; ++k) {
    if (!row.tiers[k].Present()) continue;
    Give(row.tiers[k], levels);
    ++given;
  }
  Count(row.countsItems ? given : 1);
  // Leaves only after the items and the count are done, so that a silent roll differs in nothing
  // but the log.
  if (silent) return;
  // A second pass rather than logging inside the first, so every item is placed and counted before
  // the first line is written.
  for (int k = won; k <= kLowest; ++k)
    if (row.tiers[k].Present()) WriteLog(row.tiers[k].quality);
}

// The odds are the drop chance over range times factor: in zone 6, a chance of 2,500 against a
// range of 10,000 wins about one roll in four.
void ZoneLoot::SpecialRoll(std::int32_t zone, const ZoneRow& row, bool silent) {
  const double x = Draw(row);
  if (!(x < PM->PetDropChance)) return;  // the foe's rank plays no part
  Give(row.tiers[0], LevelCount(zone));
  Count(1);
  if (!silent) WriteLog(row.tiers[0].quality);
}

void ZoneLoot::EndaversRoll(const ZoneRow& row, bool silent) {
  // Not stored: the last regular or special draw stays in PetFighting::Drop.
  const double c = platform::UniformDraw(*Rand, 0.0f, row.range);
  // At the base chance of 1 about one roll in a hundred wins, and a chance above 100 wins every
  // time. The minion's drop chance and the foe's rank are not used.
  if (!(EndaversChance() > c)) return;
  Give(row.tiers[0], LevelCount(kEndaversZone));
  if (!silent) WriteLog(row.tiers[0].quality);  // Endavers items are not counted as found
}

void ZoneLoot::Give(const Tier& tier, std::int32_t levels) {
  // A single position takes nothing from the random source, so only real runs advance it. The
  // upper bound of Range is exclusive, hence the + 1: Span(60, 62) asks for 60 to 63 and can yield
  // 62.
  const std::int32_t position = tier.first == tier.last ? tier.first : Rand->Range(tier.first, tier.last + 1);
  // What the placement gives (nothing for a new item without a free cell) does not change the roll.
  if (IS != nullptr) IS->AddItem(IS->ItemAt(static_cast<std::size_t>(position)), levels);
}

void ZoneLoot::Count(double items) {
  // Called once per winning regular or special roll with that roll's total, not once per item.
  if (AB != nullptr) AB->BattleItemDropCurrent += items;
}

// Relies on Roll having checked PTF, so it must not be called from a path that skips Roll.
void ZoneLoot::WriteLog(Quality quality) { PTF->Log(LogLine(quality)); }

}  // namespace vork
