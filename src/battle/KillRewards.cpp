/*
 * Prices kills and quests in two stages: the bonuses are first read into a table of plain doubles,
 * then a base reward is multiplied through that table. Callers take Rows from Read or ReadTimeAway
 * and Chances from ReadChances, and pass both to the pricing functions, which keep no state of
 * their own. A table is a snapshot, so a bonus that changes later counts only after a new read.
 * Challenge 14 swaps the long product for a short one, and challenge 16 bends the gold of kills
 * and quests at the very end. The last two functions give the ranges for the next quest's goal and
 * kill count.
 */
#include "battle/KillRewards.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "achievements/AchievementBattle.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/SesameSpell.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostIncome.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/BrothelTown.h"
#include "towns/PlazaPrestige.h"

namespace vork::KillRewards {
namespace {

// base × the rows first … last, each row made a big value and multiplied in.
template <typename Row>
BigValue Times(BigValue v, const RowValues<Row>& rows, Row first, Row last) {
  // Both ends are included, and the enum's order is the order of multiplication. Moving an
  // enumerator can therefore change the last digits of a result, or drop a row out of a range used
  // below.
  for (auto k = static_cast<std::size_t>(first); k <= static_cast<std::size_t>(last); ++k)
    v *= BigValue(rows.values[k]);
  return v;
}
BigValue Times(BigValue v, std::initializer_list<double> factors) {
  for (double f : factors) v *= BigValue(f);
  return v;
}
template <std::size_t N>
BigValue Times(BigValue v, const std::array<double, N>& factors) {
  for (double f : factors) v *= BigValue(f);
  return v;
}
// Play's house row: × the house's percentage, then ÷ 100.
BigValue WithHouse(const BigValue& base, const Rows& r) { return base * BigValue(r.G[GoldRow::House]) / BigValue(100); }

// Each of play's rows once, in the time away's order or left out by name.
template <typename Row, std::size_t N, std::size_t L>
constexpr bool EachRowOnce(const std::array<Row, N>& order, const Row (&leftOut)[L]) {
  // Counting over both lists catches a row that is missing and one that is taken twice, such as
  // Mood named in leftOut while TimeAwayOrder still inserts it after Perk. The length check then
  // rules out entries that are not rows: for gold, 27 + 1 = 28.
  for (std::size_t k = 0; k < static_cast<std::size_t>(Row::kCount); ++k) {
    int seen = 0;
    for (const Row r : order) seen += r == static_cast<Row>(k);
    for (const Row r : leftOut) seen += r == static_cast<Row>(k);
    if (seen != 1) return false;
  }
  return N + L == static_cast<std::size_t>(Row::kCount);
}
static_assert(EachRowOnce(kTimeAwayGold, kTimeAwayGoldLeftOut), "every gold row taken once or left out by name");
static_assert(EachRowOnce(kTimeAwayExp, kTimeAwayExpLeftOut), "every experience row taken once or left out by name");

// The quest's own rows: q (the kills), st (the stage, single precision) and tq (the Battle Mage talent).
double StageFactor(const GameManager& gm) { return static_cast<double>(static_cast<float>(gm.Stage) / 500.0f + 2.0f); }

// Challenge 16 takes the gold down to a power below 1.
BigValue ChallengeSixteen(const GameManager& gm, const BigValue& gold) {
  // Zero completions give the exponent 1 and leave the gold as it is; five give about 0.951, so
  // 1e50 becomes about 1e47.5.
  if (gm.AC->CurrentChallenge != challenges::kTheHangover) return gold;
  return Pow(gold, std::pow(0.99, static_cast<double>(gm.AC->IFChallenge2Completion)));
}

bool InHardest(const GameManager& gm) { return gm.AC->CurrentChallenge == challenges::kHardestChallengeEver; }

// Challenge 14's short products, after the house (gold) or from the base (experience).
std::array<double, 7> HardestGold(const GameManager& gm, const Rows& r) {
  // The dungeon bonus is taken raw here, so the dungeon factor stored in the table plays no part
  // in challenge 14. Trophies are divided by 50000 instead of 2000: 10,000 of them give 1.2, not
  // 6.
  return {r.G[GoldRow::Gold25],   r.G[GoldRow::PowerCurrent], r.G[GoldRow::PowerPermanent], gm.DG->GoldExpBonus / 100,
          r.trophies / 50000 + 1, r.eventPoints / 200 + 1,    r.G[GoldRow::RewardPot]};
}
std::array<double, 8> HardestExp(const GameManager& gm, const Rows& r) {
  return {r.E[ExpRow::Brothel],      r.E[ExpRow::Exp10],     r.E[ExpRow::PowerCurrent], r.E[ExpRow::PowerPermanent],
          gm.DG->GoldExpBonus / 100, r.trophies / 50000 + 1, r.eventPoints / 200 + 1,   r.E[ExpRow::RewardPot]};
}

// What the forms read differently: the conjuring product and the dungeon factor (the time away brings its own),
// the single-precision rows, the offline bonus queries and the averaged cooking line and reward pot.
struct FormInputs {
  // Both callers fill these by position, and two neighbouring bools swapped by mistake would still
  // compile.
  double conj, dungeon;
  bool singleRows, offline;
};

Rows ReadRows(const GameManager& gm, const FormInputs& in) {
  // The values start at 0, so a row added to the enum but not assigned below would turn every
  // product that includes it into 0.
  Rows r;
  const TrophyMain& tm = *gm.TM;
  const double sesame = gm.SES->SesamePower;
  const BoostIncome& bi = *gm.BI;
  const BoostAll& ba = *gm.BA;
  const ClassesMain& clm = *gm.CLM;
  const DumpResMain& drm = *gm.DRM;
  const PlazaPrestige& pp = *gm.PP;
  const CookingMain& cm = *gm.CM;
  r.trophies = static_cast<double>(gm.ACB->AchievementTrophy);
  r.eventPoints = static_cast<double>(gm.EVS->EventPointBonus);
  const double trophyRow =
      in.singleRows ? static_cast<double>(static_cast<float>(r.trophies) / 2000.0f + 1.0f) : r.trophies / 2000 + 1;
  const double eventRow =
      in.singleRows ? static_cast<double>(static_cast<float>(r.eventPoints) / 200.0f + 1.0f) : r.eventPoints / 200 + 1;
  const double pot = in.offline ? gm.SS->SoulRewardTimeBonusb : gm.SS->SoulRewardTimeBonus;
  const double ifBase = tm.IFChallenge15Bonus * 0.015 + 1.1 + tm.IFChallenge35Bonus * 0.035;
  const double dung50 = tm.SpellGoldExpDung50Bonus * 0.5 + 1, dung150 = tm.SpellGoldExpDung150Bonus * 1.5 + 1;
  {
    using enum GoldRow;
    auto& G = r.G;
    G[House] = gm.HouseGoldBonus;
    G[Gold25] = tm.Gold25Bonus + 1;
    G[Gold100] = tm.Gold100Bonus + 1;
    G[SpellDung50] = dung50;
    G[SpellDung150] = dung150;
    // Sesame amplifies only the part above 100 percent: a bonus of 150 at sesame 3 gives 4.5 − 2 =
    // 2.5, and a bonus of 100 stays at 1. The conjuring product then scales the whole.
    G[Alak] = (gm.AlakGoldBonus / 100 * sesame - (sesame - 1)) * in.conj;
    G[PullGold] = (gm.PM->PullGoldDrop + 100) / 100;
    G[Boosts] = bi.BoostGoldPower / 100 + ba.BoostIncomePower / 100 - 1;
    G[PowerCurrent] = gm.POM->PowerGoldCurrent / 100;
    G[PowerPermanent] = gm.POM->PowerGoldPermanent / 100;
    G[Dungeon] = in.dungeon;
    G[Trophies] = trophyRow;
    G[Events] = eventRow;
    G[Mood] = gm.WM->GetBonusMultiMood(WaifuMain::GOLDDROP, in.offline);
    G[Alchemy] = gm.AL->GetBonusValue(WaifuMain::GOLDDROP, in.offline);
    G[DemonicUpgrade] = gm.BFU->DemonicUpgradeGoldLevel / 20 + 1;
    G[CookingLine] = (in.offline ? cm.Line3Buffb : cm.Line3Buff) + 1;
    G[CookingPerma] = cm.Row1Perma / 100 + 1;
    G[BattleMage] = clm.BattleMageGoldBonus + 1;
    G[Dump] = drm.GoldDumpBonus;
    G[DumpAscend] = drm.GoldDumpBonusAscend;
    G[Synergy] = gm.SYM->Layer8Bonus + 1;
    G[Perk] = Utils::Triangle(pp.GoldPerk) * 0.05 + 1;
    G[ArenaShop] = std::pow(1.05, gm.AS->ATGoldLevel);
    G[Tribute] = std::pow(1.005, gm.TRM->ComosGoldLevel);
    G[Darkness] = gm.DAM->GoldAGLevel / 1000 + 1;
    // The exponent is the count of the second infinite challenge, the same count that lowers the
    // gold in ChallengeSixteen. Two completions with neither trophy bonus give 1.1² = 1.21.
    G[InfiniteChallenge] = std::pow(ifBase, static_cast<double>(gm.AC->IFChallenge2Completion));
    G[RewardPot] = pot;
  }
  {
    using enum ExpRow;
    auto& E = r.E;
    E[Simsa] = (gm.SimsaExpBonus / 100 * sesame - (sesame - 1)) * in.conj;
    E[PullExp] = (gm.PM->PullExpGain + 100) / 100;
    E[Boosts] = bi.BoostExpPower / 100 + ba.BoostIncomePower / 100 - 1;
    E[Brothel] = gm.BT->BrothelBonus / 100;
    E[Exp10] = tm.Exp10Bonus + 1;
    E[Exp50] = tm.Exp50Bonus + 1;
    E[SpellDung50] = dung50;
    E[SpellDung150] = dung150;
    E[PowerCurrent] = gm.POM->PowerExpCurrent / 100;
    E[PowerPermanent] = gm.POM->PowerExpPermanent / 100;
    E[Dungeon] = in.dungeon;
    E[Trophies] = trophyRow;
    E[Events] = eventRow;
    E[Mood] = gm.WM->GetBonusMultiMood(WaifuMain::EXPGAIN, in.offline);
    E[Alchemy] = gm.AL->GetBonusValue(WaifuMain::EXPGAIN, in.offline);
    E[DemonicUpgrade] = gm.BFU->DemonicUpgradeExpLevel / 20 + 1;
    E[CookingLine] = (in.offline ? cm.Line6Buffb : cm.Line6Buff) + 1;
    E[CookingPerma] = cm.Row2Perma / 100 + 1;
    E[BattleMage] = clm.BattleMageExpBonus + 1;
    E[Dump] = drm.ExpDumpBonus;
    E[DumpAscend] = drm.ExpDumpBonusAscend;
    E[Synergy] = gm.SYM->Layer15Bonus + 1;
    E[Perk] = Utils::Triangle(pp.ExpPerk) * 0.01 + 1;
    E[ArenaShop] = std::pow(1.025, gm.AS->ATExpLevel);
    E[Tribute] = std::pow(1.0025, gm.TRM->ComosExpLevel);
    E[Darkness] = gm.DAM->ExpAGLevel / 1000 + 1;
    E[RewardPot] = pot;
  }
  return r;
}

// The time away's product: its order of play's rows, the house's percentage as one factor.
template <typename Row, std::size_t N>
BigValue TimeAwayProduct(BigValue v, const RowValues<Row>& rows, const std::array<Row, N>& order) {
  for (const Row row : order) {
    // The constexpr test keeps the comparison with GoldRow::House out of the experience version,
    // where the two enum types would not compare. Dividing the percentage before the
    // multiplication can round differently from WithHouse, which divides afterwards.
    if constexpr (std::is_same_v<Row, GoldRow>) {
      if (row == GoldRow::House) {
        v *= BigValue(rows[row] / 100);
        continue;
      }
    }
    v *= BigValue(rows[row]);
  }
  return v;
}

}  // namespace

Rows Read(const GameManager& gm, bool perSecondBox) {
  return ReadRows(gm,
                  {gm.ATC->ConjuringBonusTotal, gm.DG->ScaledBonus(gm.DG->GoldExpBonus / 100), perSecondBox, false});
}

Rows ReadTimeAway(const GameManager& gm, double conjuringProduct, double dungeonFactor) {
  return ReadRows(gm, {conjuringProduct, dungeonFactor, true, true});
}

Chances ReadChances(const GameManager& gm) {
  const PlazaPrestige& pp = *gm.PP;
  Chances c{};
  const PerkChance gold = pp.ChanceOf(ChanceSkill::Goldx10), exp = pp.ChanceOf(ChanceSkill::Expx5);
  c.cg = gold.chance;
  c.xg = gold.multiplier;
  c.ag = gold.Average();
  c.ce = exp.chance;
  c.xe = exp.multiplier;
  c.ae = exp.Average();
  return c;
}

// The house is already in the start value, so the range begins at Gold25. The roll comes before
// challenge 16's power and is weakened by it: at an exponent of 0.951 a tenfold hit is worth about
// 8.9 times. In challenge 14 a hit changes nothing.
BigValue KillGold(const GameManager& gm, const Rows& r, const BigValue& base, bool goldHit, const Chances& c) {
  if (InHardest(gm)) return Times(WithHouse(base, r), HardestGold(gm, r));
  BigValue v = Times(WithHouse(base, r), r.G, GoldRow::Gold25, GoldRow::RewardPot);
  if (goldHit) v *= BigValue(c.xg);
  return ChallengeSixteen(gm, v);
}

BigValue KillExp(const GameManager& gm, const Rows& r, const BigValue& base, bool expHit, const Chances& c) {
  if (InHardest(gm)) return Times(base, HardestExp(gm, r));
  BigValue v = Times(base, r.E, ExpRow::Simsa, ExpRow::RewardPot);
  if (expHit) v *= BigValue(c.xe);
  return v;
}

// A quest pays like QuestTargetKill kills at the average roll, times a stage factor (stage 250
// gives 2.5) and the talent's bonus; challenge 14 leaves out the average and the talent. Target
// and stage are read from the game at the time of the call, so the price must be taken before they
// move on to the next quest. Rows after Perk are listed by hand, so a new one there has to be
// added here as well.
BigValue QuestGold(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c) {
  using enum GoldRow;
  const auto& G = r.G;
  const BigValue q = BigValue(static_cast<double>(gm.QuestTargetKill));
  const double st = StageFactor(gm);
  if (InHardest(gm)) return Times(Times(WithHouse(base, r), HardestGold(gm, r)) * q, {st});
  BigValue v = Times(WithHouse(base, r), G, Gold25, Perk);
  v = Times(v, {G[RewardPot], c.ag});
  v *= q;
  v = Times(v, {st, gm.TTM->BattleMageQuestBonus + 1, G[ArenaShop], G[Tribute], G[Darkness], G[InfiniteChallenge]});
  return ChallengeSixteen(gm, v);
}

BigValue QuestExp(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c) {
  using enum ExpRow;
  const auto& E = r.E;
  const BigValue q = BigValue(static_cast<double>(gm.QuestTargetKill));
  const double st = StageFactor(gm);
  if (InHardest(gm)) return Times(Times(base, HardestExp(gm, r)) * q, {st});
  BigValue v = Times(base, E, Simsa, Perk);
  v = Times(v, {E[RewardPot], c.ae});
  v *= q;
  // Experience has no counterpart to challenge 16's power, so the product is returned as it
  // stands.
  return Times(v, {st, gm.TTM->BattleMageQuestBonus + 1, E[ArenaShop], E[Tribute], E[Darkness]});
}

BigValue BoxGold(const Rows& r, const BigValue& base) {
  return Times(WithHouse(base, r), r.G, GoldRow::Gold25, GoldRow::RewardPot);
}

BigValue BoxExp(const Rows& r, const BigValue& base) { return Times(base, r.E, ExpRow::Simsa, ExpRow::RewardPot); }

BigValue TimeAwayGold(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c) {
  // The short product returns before the average factor is applied, just as a kill in challenge 14
  // ignores its roll.
  if (InHardest(gm)) return Times(base * BigValue(r.G[GoldRow::House] / 100), HardestGold(gm, r));
  return TimeAwayProduct(base, r.G, kTimeAwayGold) * BigValue(c.ag);
}

BigValue TimeAwayExp(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c) {
  if (InHardest(gm)) return Times(base, HardestExp(gm, r));
  return TimeAwayProduct(base, r.E, kTimeAwayExp) * BigValue(c.ae);
}

// Bands are tried in rising order with a strict comparison, so stage 50 already falls in the
// second one and gives [25, 40). Stage 40 gives [30, 35); at stage 12 the floor lifts the lower
// end from 2 to 5, for [5, 7). The last band accepts whatever reaches it, so the return after the
// loop is not reached.
GoalRange QuestGoalRange(double maxStage) {
  struct Band {
    double below, floorOfLo, loGap, hiGap;
  };
  static constexpr Band kBands[] = {{50, 5, 10, 5},   {100, 8, 25, 10},   {300, 8, 50, 15},
                                    {500, 8, 75, 20}, {1000, 8, 100, 25}, {INFINITY, 8, 150, 30}};
  for (const Band& b : kBands) {
    if (maxStage < b.below || b.below == INFINITY)
      return {std::max(static_cast<std::int32_t>(b.floorOfLo), cs::ToInt32Truncate(maxStage - b.loGap)),
              cs::ToInt32Truncate(maxStage - b.hiGap)};
  }
  return {5, 5};
}

// The divisions drop the fraction: goal 100 gives [12, 24) and goal 49 gives [10, 21). Both caps
// take hold at goal 500, with [20, 40).
GoalRange QuestTargetRange(std::int32_t goal) { return {std::min(20, goal / 50 + 10), std::min(40, goal / 25 + 20)}; }

}  // namespace vork::KillRewards
