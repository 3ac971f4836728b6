#include "battle/KillRewards.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

// base × rows[first] × … × rows[last], each row made a big value and multiplied in.
template <std::size_t N>
BigValue Times(BigValue v, const std::array<double, N>& rows, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k <= last; ++k) v *= BigValue(rows[k]);
  return v;
}
BigValue Times(BigValue v, std::initializer_list<double> factors) {
  for (double f : factors) v *= BigValue(f);
  return v;
}
// Row G1: × the house's percentage, then ÷ 100.
BigValue House(const BigValue& base, const Rows& r) { return base * BigValue(r.G[1]) / BigValue(100); }

// The quest's own rows: q (the kills), st (the stage, single precision) and tq (the Battle Mage talent).
double StageFactor(const GameManager& gm) { return static_cast<double>(static_cast<float>(gm.Stage) / 500.0f + 2.0f); }

// Challenge 16 takes the gold down to a power below 1.
BigValue ChallengeSixteen(const GameManager& gm, const BigValue& gold) {
  if (gm.AC->CurrentChallenge != challenges::kTheHangover) return gold;
  return Pow(gold, std::pow(0.99, static_cast<double>(gm.AC->IFChallenge2Completion)));
}

}  // namespace

Rows Read(const GameManager& gm, bool perSecondBox) {
  Rows r;
  const TrophyMain& tm = *gm.TM;
  const double sesame = gm.SES->SesamePower;
  const double conj = gm.ATC->ConjuringBonusTotal;
  const BoostIncome& bi = *gm.BI;
  const BoostAll& ba = *gm.BA;
  const ClassesMain& clm = *gm.CLM;
  const DumpResMain& drm = *gm.DRM;
  const PlazaPrestige& pp = *gm.PP;
  r.trophies = static_cast<double>(gm.ACB->AchievementTrophy);
  r.eventPoints = static_cast<double>(gm.EVS->EventPointBonus);
  r.dungeon = gm.DG->ScaledBonus(gm.DG->GoldExpBonus / 100);
  const double trophyRow =
      perSecondBox ? static_cast<double>(static_cast<float>(r.trophies) / 2000.0f + 1.0f) : r.trophies / 2000 + 1;
  const double eventRow =
      perSecondBox ? static_cast<double>(static_cast<float>(r.eventPoints) / 200.0f + 1.0f) : r.eventPoints / 200 + 1;
  const double ifBase = tm.IFChallenge15Bonus * 0.015 + 1.1 + tm.IFChallenge35Bonus * 0.035;

  auto& G = r.G;
  G[1] = gm.HouseGoldBonus;
  G[2] = tm.Gold25Bonus + 1;
  G[3] = tm.Gold100Bonus + 1;
  G[4] = tm.SpellGoldExpDung50Bonus * 0.5 + 1;
  G[5] = tm.SpellGoldExpDung150Bonus * 1.5 + 1;
  G[6] = (gm.AlakGoldBonus / 100 * sesame - (sesame - 1)) * conj;
  G[7] = (gm.PM->PullGoldDrop + 100) / 100;
  G[8] = bi.BoostGoldPower / 100 + ba.BoostIncomePower / 100 - 1;
  G[9] = gm.POM->PowerGoldCurrent / 100;
  G[10] = gm.POM->PowerGoldPermanent / 100;
  G[11] = r.dungeon;
  G[12] = trophyRow;
  G[13] = eventRow;
  G[14] = gm.WM->GetBonusMultiMood(WaifuMain::GOLDDROP, false);
  G[15] = gm.AL->GetBonusValue(WaifuMain::GOLDDROP, false);
  G[16] = gm.BFU->DemonicUpgradeGoldLevel / 20 + 1;
  G[17] = gm.CM->Line3Buff + 1;
  G[18] = gm.CM->Row1Perma / 100 + 1;
  G[19] = clm.BattleMageGoldBonus + 1;
  G[20] = drm.GoldDumpBonus;
  G[21] = drm.GoldDumpBonusAscend;
  G[22] = gm.SYM->Layer8Bonus + 1;
  G[23] = Utils::Triangle(pp.GoldPerk) * 0.05 + 1;
  G[24] = std::pow(1.05, gm.AS->ATGoldLevel);
  G[25] = std::pow(1.005, gm.TRM->ComosGoldLevel);
  G[26] = gm.DAM->GoldAGLevel / 1000 + 1;
  G[27] = std::pow(ifBase, static_cast<double>(gm.AC->IFChallenge2Completion));
  G[28] = gm.SS->SoulRewardTimeBonus;

  auto& E = r.E;
  E[1] = (gm.SimsaExpBonus / 100 * sesame - (sesame - 1)) * conj;
  E[2] = (gm.PM->PullExpGain + 100) / 100;
  E[3] = bi.BoostExpPower / 100 + ba.BoostIncomePower / 100 - 1;
  E[4] = gm.BT->BrothelBonus / 100;
  E[5] = tm.Exp10Bonus + 1;
  E[6] = tm.Exp50Bonus + 1;
  E[7] = G[4];
  E[8] = G[5];
  E[9] = gm.POM->PowerExpCurrent / 100;
  E[10] = gm.POM->PowerExpPermanent / 100;
  E[11] = r.dungeon;
  E[12] = trophyRow;
  E[13] = eventRow;
  E[14] = gm.WM->GetBonusMultiMood(WaifuMain::EXPGAIN, false);
  E[15] = gm.AL->GetBonusValue(WaifuMain::EXPGAIN, false);
  E[16] = gm.BFU->DemonicUpgradeExpLevel / 20 + 1;
  E[17] = gm.CM->Line6Buff + 1;
  E[18] = gm.CM->Row2Perma / 100 + 1;
  E[19] = clm.BattleMageExpBonus + 1;
  E[20] = drm.ExpDumpBonus;
  E[21] = drm.ExpDumpBonusAscend;
  E[22] = gm.SYM->Layer15Bonus + 1;
  E[23] = Utils::Triangle(pp.ExpPerk) * 0.01 + 1;
  E[24] = std::pow(1.025, gm.AS->ATExpLevel);
  E[25] = std::pow(1.0025, gm.TRM->ComosExpLevel);
  E[26] = gm.DAM->ExpAGLevel / 1000 + 1;
  E[27] = gm.SS->SoulRewardTimeBonus;
  return r;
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

BigValue KillGold(const GameManager& gm, const Rows& r, const BigValue& base, bool goldHit, const Chances& c) {
  const auto& G = r.G;
  if (gm.AC->CurrentChallenge == challenges::kHardestChallengeEver)
    return Times(House(base, r), {G[2], G[9], G[10], gm.DG->GoldExpBonus / 100, r.trophies / 50000 + 1, G[13], G[28]});
  BigValue v = Times(House(base, r), G, 2, 28);
  if (goldHit) v *= BigValue(c.xg);
  return ChallengeSixteen(gm, v);
}

BigValue KillExp(const GameManager& gm, const Rows& r, const BigValue& base, bool expHit, const Chances& c) {
  const auto& E = r.E;
  if (gm.AC->CurrentChallenge == challenges::kHardestChallengeEver)
    return Times(base, {E[4], E[5], E[9], E[10], gm.DG->GoldExpBonus / 100, r.trophies / 50000 + 1, E[13], E[27]});
  BigValue v = Times(base, E, 1, 27);
  if (expHit) v *= BigValue(c.xe);
  return v;
}

BigValue QuestGold(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c) {
  const auto& G = r.G;
  const BigValue q = BigValue(static_cast<double>(gm.QuestTargetKill));
  const double st = StageFactor(gm);
  if (gm.AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    BigValue v =
        Times(House(base, r), {G[2], G[9], G[10], gm.DG->GoldExpBonus / 100, r.trophies / 50000 + 1, G[13], G[28]});
    return Times(v * q, {st});
  }
  BigValue v = Times(House(base, r), G, 2, 23);
  v = Times(v, {G[28], c.ag});
  v *= q;
  v = Times(v, {st, gm.TTM->BattleMageQuestBonus + 1, G[24], G[25], G[26], G[27]});
  return ChallengeSixteen(gm, v);
}

BigValue QuestExp(const GameManager& gm, const Rows& r, const BigValue& base, const Chances& c) {
  const auto& E = r.E;
  const BigValue q = BigValue(static_cast<double>(gm.QuestTargetKill));
  const double st = StageFactor(gm);
  if (gm.AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    BigValue v =
        Times(base, {E[4], E[5], E[9], E[10], gm.DG->GoldExpBonus / 100, r.trophies / 50000 + 1, E[13], E[27]});
    return Times(v * q, {st});
  }
  BigValue v = Times(base, E, 1, 23);
  v = Times(v, {E[27], c.ae});
  v *= q;
  return Times(v, {st, gm.TTM->BattleMageQuestBonus + 1, E[24], E[25], E[26]});
}

BigValue BoxGold(const Rows& r, const BigValue& base) { return Times(House(base, r), r.G, 2, 28); }

BigValue BoxExp(const Rows& r, const BigValue& base) { return Times(base, r.E, 1, 27); }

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

GoalRange QuestTargetRange(std::int32_t goal) { return {std::min(20, goal / 50 + 10), std::min(40, goal / 25 + 20)}; }

}  // namespace vork::KillRewards
