// The mana rates of the time away and the first section: mana and spirit credited in slices that grow by a
// factor 1.2 (the cap, the next-life needs and the next-life share are judged again after each slice, with
// the pools as they stand), the shadows the spirit bought, hell mana and hell spirit.
#include <algorithm>
#include <cmath>

#include "achievements/BattlefieldAchievements.h"
#include "achievements/OtherAchievements.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/BibbidiSpell.h"
#include "conjuring/DabraSpell.h"
#include "conjuring/WizzySpell.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostMana.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/OfflineTexts.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "prestige/StatsSaveChallenge.h"
#include "shops/DailyReward.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/ExpShop.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork::offline {
namespace {

// The shortest mana tick, as in play; a tick of exactly this length still pays.
constexpr double kShortestManaTick = 10;
// Each slice is this much longer than the one before, and so is the next-life share it may add.
constexpr double kSliceGrowth = 1.2;

bool InChallenge(const GameManager& gm) { return gm.AC->CurrentChallenge != challenges::kNone; }
bool InHardest(const GameManager& gm) { return gm.AC->CurrentChallenge == challenges::kHardestChallengeEver; }

// The Dabra spell's amplification of the mana-refill spell.
double RefillSpell(const GameManager& gm) { return Amplified(gm.AbracaManaRefillPower, gm.DS->DabraPower); }

void HardestRates(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  BoostAll& ba = *gm.BA;
  NeutralManaBoosts(gm);
  ba.BoostPermaBonus = 1;
  ba.BoostManaPower = 0;
  ba.BoostManaPower100 = 100;
  ba.BoostIncomePower = 100;
  pass.tsc.ConjBonus = 1;
  gm.ManaPerTickBD = HardestManaPerTick(pass, HardestSpell::Split);
  gm.ManaTickTime = 100;
}

// Play's mana and all boosts in the time away's form: the special cooking row enters the multiplier at its
// average over the span; the all-boost keeps the permanent demons its last frame counted and leaves the stats
// boost as it is.
void ManaAndAllBoosts(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  BoostMana& bm = *gm.BM;
  BoostAll& ba = *gm.BA;
  const double B = DemonBoosts::Multiplier(gm, true);
  bm.BoostManaBonus = B;
  ba.BoostPermaBonus = B;
  const double M = gm.MD->ManaMeditationBonus / 100;
  const double T = DemonBoosts::TradeFactor(gm);
  const DemonBoosts::ManaBoostPowers refill = DemonBoosts::ManaBoost(bm.BoostManaRefillCurrentSlaves, B, T, M);
  const DemonBoosts::ManaBoostPowers power = DemonBoosts::ManaBoost(bm.BoostManaPowerCurrentSlaves, B, T, M);
  bm.BoostManaRefillPower = refill.flat;
  bm.BoostManaRefillPower100 = refill.percent;
  bm.BoostManaPowerPower = power.flat;
  bm.BoostManaPowerPower100 = power.percent;
  const DemonBoosts::AllBoostPowers all =
      DemonBoosts::AllBoost(ba.BoostPermaSlave, B, M, /*stats, not taken*/ 0, gm.MD->IncomeMeditationBonus / 100);
  ba.BoostManaPower = all.mana;
  ba.BoostManaPower100 = all.mana100;
  ba.BoostIncomePower = all.income;
}

// The time away's conjuring product (ConjBonus): play multiplies the same bonuses into each spell's total;
// the pass takes them once, with the averaged special cooking row.
double ConjuringProduct(const GameManager& gm) {
  return (1 + gm.PTO->MagicSaveLevel / 20) * (1 + gm.CLM->ConjurerConjuringBonus) * (1 + gm.SYM->Layer7Bonus) *
         std::pow(1.0025, gm.TRM->AtomosConjBonusesLevel) * (1 + gm.AB->ABConjuringBonuses) *
         (1 + gm.DAM->ConjuringBonusAGLevel / 20) * (1 + gm.CM->SRow2Buffb) * (1 + gm.CM->SRow2Perma) *
         (1 + gm.POM->PowerV2ConjuringBonusesPermanent / 100) * (1 + gm.TTM->ConjurerRightBonus * gm.ATC->ConjTotalLvl);
}

// Not GameInfo's product: the time away takes the cooking buff and the soul pot at their averages over the span,
// asks the companions and the lab in their offline forms, the refill perk at its average and ConjBonus.
BigValue ManaPerTick(const OfflinePass& pass) {
  const GameManager& gm = pass.gm;
  const BoostMana& bm = *gm.BM;
  const PlazaPrestige& pp = *gm.PP;
  const TrophyMain& tm = *gm.TM;
  const double T = Trophies(gm);
  BigValue v =
      (BigValue(50) + gm.ES->ExpRefillBonusBD + gm.AC->FirstStepManaRefillBD + BigValue(gm.EVS->EventBaseMana)) *
          BigValue(bm.BoostManaRefillPower100 / 100 + gm.BA->BoostManaPower100 / 100 - 1) +
      BigValue(bm.BoostManaRefillPower) + BigValue(gm.BA->BoostManaPower);
  v *= BigValue(pass.tsc.ConjBonus * RefillSpell(gm));
  v *= BigValue((100 + gm.PM->PullManaRefill) / 100);
  v *= BigValue(gm.POM->ManaRefillCurrent / 100 * gm.POM->ManaRefillPermanent / 100);
  v *= BigValue(DungeonFactor(gm, gm.DG->ManaBonus));
  v *= pass.tsc.RB->ReincarnateBonusBD / BigValue(100);
  v *= BigValue(1 + T / 2000);
  v *= gm.ES->ExpUniqueBonusBD / BigValue(100);
  const double rows[] = {
      1 + static_cast<double>(gm.EVS->EventPointBonus) / 100,
      Mood(gm, 1),
      (1 + gm.CM->Line4Buffb) * (1 + gm.CM->Row2Perma / 100),
      (1 + gm.CLM->DruidManaRef) * (1 + gm.SYM->Layer10Bonus) * (1 + gm.AB->ABRefillBonus),
      1 + Utils::Triangle(pp.ManaRefPerk) * 0.01,
      Alchemy(gm, 1),
      pp.ChanceOf(ChanceSkill::ManaRefx10).Average(),
      1 + gm.TTM->DruidManaRefBonus,
      gm.DRM->ManaRefillDumpBonus * gm.DRM->ManaRefillDumpBonusAscend,
      1 + gm.DR->DailyManaBonus,
      std::pow(1.025, gm.AS->ATManaRefLevel) * std::pow(1.0025, gm.TRM->ComosManaRefLevel),
      1 + gm.DAM->ManaRefAGLevel / 2000,
      std::pow(1.1 + 0.015 * tm.IFChallenge15Bonus + 0.035 * tm.IFChallenge35Bonus,
               static_cast<double>(gm.AC->IFChallenge3Completion)),
      gm.SS->SoulManaTimeBonusb,
  };
  for (const double f : rows) v *= BigValue(f);
  return v;
}

// ---- the mana run ----

struct ManaRun {
  BigValue created, nextLife, challenge;
};

ManaRun RunMana(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  StatsSaveChallenge& ssc = *gm.SSC;
  const double tick = gm.ManaTickTime / 100;  // seconds
  ManaRun run;
  double share = 0.25;
  Slices slices(tick, pass.span);
  for (double L = 0; slices.Next(L); share *= kSliceGrowth) {
    const BigValue g = BigValue(L / tick) * gm.ManaPerTickBD;
    run.created += g;
    const BigValue cap = gm.ManaCapBD();
    if (gm.TotalManaBD + g <= cap) {
      gm.TotalManaBD += g;
      gm.CurrentManaBD += g;
    } else {
      // As in play: a total already past a lowered cap takes the excess off the free mana, never below 0.
      gm.CurrentManaBD = Max(gm.CurrentManaBD + (cap - gm.TotalManaBD), BigValue(0));
      gm.TotalManaBD = cap;
    }
    gm.TotalManaGeneratedBD += g;
    gm.OA->ManaCreatedCurrentBD += g;
    const BigValue n = Min(gm.NextLifeManaLimitBD() * BigValue(share), g / (gm.NextLifeManaNeedBD + BigValue(1)));
    gm.NextLifeManaBD += n;
    run.nextLife += n;
    if (InChallenge(gm)) {
      const BigValue c = Min(gm.NextLifeManaLimitBD() * BigValue(share), g / (ssc.TempNextLifeManaBD + BigValue(1)));
      ssc.TempManaLimitBD += c;
      run.challenge += c;
      ssc.ManaNeedChallenge();
    }
    gm.ManaNeed(true);
  }
  return run;
}

// ---- the spirit run ----

// Not play's SpiritTickLength: the time away takes the trophy factor in single precision and the soul shop's
// speed first, as the offline tick always did; the Druid's speed-up is play's own.
void SpiritTickTime(GameManager& gm) {
  if (InHardest(gm)) {
    gm.PowerTickTime = 250;
    gm.PowerPerTick = 1;
    return;
  }
  const float trophyFactor = 1.0f + static_cast<float>(Trophies(gm)) / 2500.0f;
  const double T = gm.SS->SoulPowerSpeedBonus * 30000 / Amplified(gm.BIS->BibbidiPower, gm.WS->WizzyPower) /
                   static_cast<double>(trophyFactor) / (1 + gm.DG->SpiritusBonus / 100) / gm.CLM->DruidSpeed();
  const double shortest = 50 - gm.TTM->DruidSpiritTimerBonus;
  gm.PowerTickTime = T >= shortest ? T : shortest;
}

struct SpiritRun {
  bool ran = false;
  double created = 0, nextLife = 0, challenge = 0;
};

SpiritRun RunSpirit(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  StatsSaveChallenge& ssc = *gm.SSC;
  const PlazaPrestige& pp = *gm.PP;
  SpiritRun run;
  // A tick of no length would never end the run.
  if (!(gm.PowerPerTick >= 1 && gm.PowerTickTime >= 49 - gm.TTM->DruidSpiritTimerBonus && gm.PowerTickTime > 0))
    return run;
  run.ran = true;
  const double tick = gm.PowerTickTime / 100;
  Slices slices(tick, pass.span);
  for (double L = 0; slices.Next(L);) {
    const double R = pp.ChanceOf(ChanceSkill::SpiritRefx10).Average();
    const double g = std::floor(gm.PowerPerTick * L / tick * R);
    if (gm.TotalPower + g <= gm.PowerLimit) {
      gm.TotalPower += g;
      gm.CurrentPower += g;
      gm.PowerShadow += g;
    } else {
      const double room = gm.PowerLimit - gm.TotalPower;
      gm.CurrentPower = std::max(gm.CurrentPower + room, 0.0);  // as in play: never below 0
      gm.PowerShadow += room;
      gm.TotalPower = gm.PowerLimit;
    }
    gm.OA->PowerCreatedCurrent += g;
    const double n = std::floor(g / (gm.NextLifePowerNeed + 1));
    gm.NextLifePower += n;
    run.nextLife += n;
    if (InChallenge(gm)) {
      const double c = g / (ssc.TempNextLifePower + 1);
      ssc.TempPowerLimit += c;
      run.challenge += c;
      ssc.PowerNeedChallenge();
    }
    run.created += g;
    gm.PowerNeed();
  }
  return run;
}

// ---- hell mana and hell spirit ----

void HellPools(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  const PlazaPrestige& pp = *gm.PP;
  if (gm.HellManaPerTick > 0.5) {
    gm.HellManaPerTick = GameInfo::HellManaPerTickOf(gm, true);
    tsc.PerkHellManaMulti = pp.ChanceOf(ChanceSkill::HellManaRefx5).Average();
    const double h = std::floor(pass.span / (gm.HellManaTickTime / 100) * gm.HellManaPerTick * tsc.PerkHellManaMulti);
    pass.Write(texts::HellManaCreated(Short(gm, h)));
    gm.HellMana += h;
    gm.BFA->BattlefieldHellManaCurrent += h;
  }
  if (gm.HellPowerPerTick > 0.5) {
    tsc.PerkHellSpiritMulti = pp.ChanceOf(ChanceSkill::HellSpiritRefx5).Average();
    const double y =
        std::floor(pass.span / (gm.HellPowerTickTime / 100) * gm.HellPowerPerTick * tsc.PerkHellSpiritMulti);
    pass.Write(texts::HellSpiritCreated(Short(gm, y)));
    gm.HellPower += y;
  }
}

}  // namespace

bool Slices::Next(double& length) {
  if (!(elapsed_ < span_)) return false;
  length = elapsed_ + step_ > span_ ? span_ - elapsed_ : step_;
  elapsed_ += length;
  step_ = length * kSliceGrowth;
  return true;
}

void ManaRates(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  if (InHardest(gm)) {
    HardestRates(pass);
  } else {
    ManaAndAllBoosts(pass);
    pass.tsc.ConjBonus = ConjuringProduct(gm);
    gm.ManaPerTickBD = ManaPerTick(pass);
    gm.ManaTickTime = GameInfo::ManaTickTimeOf(gm);
  }
  gm.ManaNeed(true);
  gm.PowerNeed();
}

void ManaAndSpirit(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  if (gm.ManaPerTickBD > BigValue(4) && gm.ManaTickTime >= kShortestManaTick) {
    const ManaRun run = RunMana(pass);
    tsc.OfflineManaGenerated = run.created;
    pass.Write(texts::ManaCreated(Short(gm, run.created)));
    pass.Write(texts::ManaLimit(Short(gm, InChallenge(gm) ? run.challenge : run.nextLife)));
  }

  SpiritTickTime(gm);
  const SpiritRun spirit = RunSpirit(pass);
  // The shadows the spirit bought, counted as in play at the price of the first one (each next one costs
  // twice the one before).
  if (spirit.ran && gm.PowerShadow >= gm.ShadowPrice) gm.CountShadows(gm.ShadowBaseCost());
  tsc.OfflinePowerGenerated = spirit.created;
  pass.Write(texts::SpiritCreated(Short(gm, spirit.created)));
  pass.Write(texts::SpiritLimit(Short(gm, InChallenge(gm) ? spirit.challenge : spirit.nextLife)));

  HellPools(pass);
  pass.Write("\n");
}

}  // namespace vork::offline
