// The demons over the time away: the meditating demons' experience, both reproduction stages, the baby-demon
// boosts and the spirit generator's essence and charge clocks. Each is a closed form of the span: the counts of
// completions are fractions of the span's ticks, paid at once and rounded once for the whole span.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "achievements/BattlefieldAchievements.h"
#include "achievements/CSTAchievements.h"
#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuBonusTable.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/HappisSpell.h"
#include "conjuring/JantarMantarSpell.h"
#include "conjuring/LabimSpell.h"
#include "conjuring/ShabaSpell.h"
#include "conjuring/WizzySpell.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BabySlavesBoost.h"
#include "economy/Meditation.h"
#include "economy/PowerMana.h"
#include "economy/PowerTimer.h"
#include "economy/PowerUse.h"
#include "economy/Reproduction.h"
#include "fishing/CookingMain.h"
#include "fishing/MasterBaitQuest.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DailyReward.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/EssenceAltarTown.h"
#include "towns/PagodaTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "towns/SlavePensTown.h"

namespace vork::offline {
namespace {

// Each factor goes in as a BigValue, one after another, so a long chain of bonuses is never
// gathered in a plain double first, where a large product could overflow.
BigValue Times(BigValue v, std::initializer_list<double> factors) {
  for (const double f : factors) v *= BigValue(f);
  return v;
}

// The meditation multiplier: how much experience one meditating demon earns per half a second. Meditation's
// own product in the time away's form: the averaged buffs, the offline queries and ConjBonus.
BigValue MeditationMultiplier(const OfflinePass& pass) {
  const GameManager& gm = pass.gm;
  const double q = gm.LBS->LabimPower;
  // The plain double part of the product. Several of these bonuses are percentages, where 100 is
  // neutral: PagodaBonus at 150 gives a factor of 1.5, while PullMeditation counts from 0 and so
  // has 100 added first.
  const double a = pass.tsc.ConjBonus * Amplified(gm.SHS->ShabaPower, q) * DungeonFactor(gm, gm.DG->SlaveBonus) *
                   gm.PAT->PagodaBonus / 100 * gm.POM->PowerMeditationCurrent / 100 * gm.POM->PowerMeditationPermanent /
                   100 * (Trophies(gm) / 2000 + 1) * (gm.PM->PullMeditation + 100) / 100;
  BigValue m = BigValue(a) * (pass.tsc.RB->ReincarnateBonusBD / BigValue(100));
  return Times(m, {static_cast<double>(gm.EVS->EventPointBonus) / 50 + 1,
                   gm.BFU->DemonicUpgradeMeditationLevel / 20 + 1, gm.CM->Line7Buffb + 1, gm.CM->Row3Perma / 100 + 1,
                   Mood(gm, WaifuMain::MEDITATION), Alchemy(gm, WaifuMain::MEDITATION), gm.PP->MeditPerkI / 50 + 1,
                   gm.CLM->DemonistMeditationBonus + 1, gm.SYM->Layer2Bonus + 1,
                   Utils::Triangle(gm.PP->MeditPerk) * 0.05 + 1, std::pow(1.1, gm.AS->ATMeditationLevel),
                   std::pow(1.01, gm.TRM->ComosMeditationLevel), gm.DAM->MeditationAGLevel / 1000 + 1});
}

// The spirit refill one first-stage reproduction adds, with ConjBonus and the companions' offline query.
double RefillPerReproduction(const OfflinePass& pass) {
  const GameManager& gm = pass.gm;
  // The first bracket adds flat amounts around a base of 1, the second and later ones multiply the
  // sum. With every bonus at 0 a reproduction adds 1; with SpiritRefillPerkI at 2 alone it adds 1
  // + 10 = 11.
  return (gm.HAS->HappisPower * gm.WS->WizzyPower * pass.tsc.ConjBonus + 1 + gm.PM->PullPowerRefill +
          gm.EVS->EventPowerRefill + gm.PP->SpiritRefillPerkI * 5 + gm.DR->DailySpiritRefill +
          gm.WM->GetBonusAddMood(WaifuMain::POWERREFILL, true)) *
         (gm.CLM->DruidSpiritRef + 1) * (gm.TTM->DruidSpiritRefBonus + 1) * (gm.PP->SpiritRefillBonus * 0.1 + 1);
}

}  // namespace

// Lowers the countdown without paying anything for passing zero: 5 less a count of 8 leaves -3,
// and the debt stays in the field.
void LowerNextBabyIn(std::int32_t& nextBabyIn, double count) {
  // Passes in a row add up: the count is taken off in 64 bits and the result held in the 32-bit range.
  const double lowered = static_cast<double>(nextBabyIn) - count;
  // A double holds every 32-bit integer exactly, so the subtraction loses nothing for whole counts
  // of the size the caller lets through.
  nextBabyIn = cs::ClampToInt32(lowered);
}

// Pays meditation first, then the two reproduction stages. The experience goes to three separate
// pools and to one achievement total; both stages share the refill r and the class factor dp, but
// have their own times and demon counts.
void MeditationAndReproduction(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  // Leaves before anything is written or paid, so in this challenge the report does not even get
  // the headings.
  if (gm.AC->CurrentChallenge == challenges::kHardestChallengeEver) return;
  const double s = pass.span;
  Meditation& md = *gm.MD;
  const BigValue m = MeditationMultiplier(pass);
  const BigValue span(s);
  // A demon earns half of m per second of the span: 10 demons with m at 4 over 60 seconds make 10
  // * 0.5 * 4 * 60 = 1200. The amounts stay unrounded.
  const BigValue mana = BigValue(md.ManaSlaves * 0.5) * m * span;
  const BigValue stats = BigValue(md.StatsSlaves * 0.5) * m * span;
  const BigValue income = BigValue(md.IncomeSlaves * 0.5) * m * span;
  pass.Write("\nDemons meditation.\n");
  pass.Write("Gained " + Short(gm, mana) + " exp in mana meditation.\n");
  pass.Write("Gained " + Short(gm, stats) + " exp in stats meditation.\n");
  pass.Write("Gained " + Short(gm, income) + " exp in income meditation.\n\n");
  CSTAchievements& cst = *gm.CSTA;
  cst.CSTTotalExpCurrentBD += mana;
  cst.CSTTotalExpCurrentBD += stats;
  cst.CSTTotalExpCurrentBD += income;
  md.ManaCurrentExpBD += mana;
  md.StatsCurrentExpBD += stats;
  md.IncomeCurrentExpBD += income;

  Reproduction& rp = *gm.RPD;
  const double r = RefillPerReproduction(pass);
  const double dp = static_cast<double>(gm.CLM->DemonistPerma) / 50 + 1;
  // Reproductions already contains the DemonistPerma factor, so dp must not be applied to c1
  // again; it is worked out here for the second stage alone.
  const double c1 = Reproductions(gm, s);
  pass.Write("Your Demons reproduced " + Short(gm, c1) + " times.\n");
  if (rp.ReproductionCurrentSlaves > 0) {
    cst.CSTReproCurrent += c1;
    // The floor falls on the span's total, not on each reproduction: r of 1.5 and 3 reproductions
    // add floor(4.5) = 4, where flooring each one would add 3. The report line shows the amount
    // before the floor.
    gm.PowerPerTick += std::floor(r * c1);
    pass.Write("Gained " + Short(gm, r * c1) + " Spirit refill.\n");
  }
  // The second stage does not depend on the first: it runs with no demons in the first stage, and
  // this return must stay below the first stage's payment.
  if (!(rp.ReproductionV2CurrentSlaves > 0)) return;
  const TrophyMain& tm = *gm.TM;
  // The trophies take fixed amounts off the time. With a time of 1000000 and both bonuses at 1 the
  // divisor is 850000, so 100 demons over 3600 seconds with dp at 1 give floor(36000000 / 850000)
  // = 42.
  const double c2 =
      std::floor(s * 100 * rp.ReproductionV2CurrentSlaves * dp /
                 (rp.ReproductionV2Time - 50000 * tm.ReprodV2Timer1Bonus - 100000 * tm.ReprodV2Timer2Bonus));
  pass.Write("\nYour Demons reproduced " + Short(gm, c2) + " times (V2).\n");
  cst.CSTReproCurrent += c2;
  // A second-stage reproduction is worth 100 of the first stage's, again floored once over the
  // whole span.
  gm.PowerPerTick += std::floor(r * c2 * 100);
  pass.Write("Gained " + Short(gm, r * c2 * 100) + " Spirit refill.\n");
  // The countdown moves only while the baby demons are below their maximum. A count above 1e9, or
  // one that is not a number, fails the test and leaves the countdown as it was, though its refill
  // has been paid.
  if (rp.ReproductionMaxBabySlaves > cs::Round(gm.TotalBabySlaves) && c2 <= 1e9) LowerNextBabyIn(rp.NextBabyIn, c2);
}

// Not BabySlavesBoost::Pay: a boost's completions over the span are paid in one amount, rounded once, with
// the averaged cooking buffs.
void BabyDemons(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  // Challenge 14 skips the baby demons with the demons' own section.
  if (gm.AC->CurrentChallenge == challenges::kHardestChallengeEver) return;
  // Counts all baby demons, assigned or not; the blocks below then test the babies on each boost
  // separately.
  if (!(gm.TotalBabySlaves > 0)) return;
  pass.Write("\nBaby Demons.\n");
  BabySlavesBoost& bb = *pass.tsc.BSB;
  const TrophyMain& tm = *gm.TM;
  const CookingMain& cm = *gm.CM;
  // The two trophy bonuses add up rather than multiply: with both at 1, e is 1.15 + 0.35 = 1.5.
  const double e = (0.15 * tm.BabyDemonExp15Bonus + 1) + 0.35 * tm.BabyDemonExp35Bonus;
  // The limit of 10 holds for the speed of the boosts only. The Hell Spirit amount below uses
  // Row8Perma + 1 without it, so at 20 the speed factor is 10 and the amount factor 21.
  const double cooking = std::min(cm.Row8Perma + 1, 10.0);
  // Completions of one boost over the span; 0 for a boost without babies, which then pays nothing.
  auto completions = [&](double babies, double target) {
    // A baby makes 50 progress a second before bonuses. Ten babies over 600 seconds with neutral
    // bonuses and a target of 100000 give 10 * 50 * 600 / 100000 = 3. The result keeps its
    // fraction, so part of a completion still counts towards the payment; the boost's stored
    // progress is neither read nor moved.
    const double x = babies * 50 * (cm.Line24Buffb + 1) * cooking * (gm.TTM->DemonistBDExpBonus + 1) * e;
    return (pass.span * x) / target;
  };
  auto line = [&](double amount, std::string_view label) {
    pass.Write("Gained " + Short(gm, amount) + std::string(label));
  };

  if (bb.HellSpiritCurrentBaby > 0) {
    const double n = completions(bb.HellSpiritCurrentBaby, bb.HellSpiritBoostTime);
    // The amount per completion grows with the maximum of baby demons, not with the babies on this
    // boost; those only raise n.
    const double p = gm.RPD->ReproductionMaxBabySlaves * (gm.PM->PullHellPowerRefill / 100 + 1) * (cm.Line23Buffb + 1) *
                     (cm.Row8Perma + 1) * (Utils::Triangle(gm.PP->HSpiritRefPerk) * 0.01 + 1) *
                     std::pow(1.025, gm.AS->ATHellSpiritLevel) * std::pow(1.01, gm.TRM->AtomosHSpiRefLevel) *
                     (gm.CLM->DruidHSpiritRef + 1) * Mood(gm, WaifuMain::HELLPOWER);
    const double g = cs::Round(p * n);
    gm.HellPowerPerTick += g;
    line(g, " Hell Spirit Refill from babies.\n");
  }
  if (bb.DemonicEssenceCurrentBaby > 0) {
    const double n = completions(bb.DemonicEssenceCurrentBaby, bb.DemonicEssenceTime);
    // A completion pays a thousandth of the battlefield's current essence figure: 5000 and 3
    // completions give 15. The stock and DELife then rise by the same rounded amount.
    const double g = cs::Round((gm.BFA->BattlefieldDemonicEssenceCurrent / 1000) * n);
    gm.BFM->DemonicEssence += g;
    gm.BFM->DELife += g;
    line(g, " Demonic Essences from babies.\n");
  }
  if (bb.PlazaPerkCurrentBaby > 0) {
    const double n = completions(bb.PlazaPerkCurrentBaby, bb.PlazaPerkTime);
    const PlazaPrestige& pp = *gm.PP;
    // The total sets the rate and is only read here; the payment goes to PlazaPrestigePerks alone.
    const double g =
        cs::Round((pp.PlazaPrestigeTotalPerks / 1000 * (pp.PerkBonusI / 100 + 1) * gm.SS->SoulPerksTimeBonusb) * n);
    gm.PP->PlazaPrestigePerks += g;
    line(g, " Plaza Perks from babies.\n");
  }
  if (bb.FishingEnduranceCurrentBaby > 0) {
    const double n = completions(bb.FishingEnduranceCurrentBaby, bb.FishingEnduranceTime);
    // The juice is not rounded, and each kind receives the full j instead of a share: HighestJPS
    // of 2 and 3 completions add 120 to every one.
    const double j = (gm.SA->HighestJPS * 20) * n;
    // With no juice list the loop is skipped, but the quest still gets its cycles and the report
    // its line.
    if (gm.AL->SlimeJuices)
      for (double& juice : *gm.AL->SlimeJuices) juice += j;
    gm.MBQ->OnSlimeJuiceCycles(n);  // the bait master's quest counts them as in play
    line(j, " Slime Juice from babies (each).\n");
  }
  if (bb.GenealogyExpCurrentBaby > 0) {
    const double n = completions(bb.GenealogyExpCurrentBaby, bb.GenealogyExpTime);
    // The cost is read once, so all completions are priced at the present level even if the
    // experience paid would be enough for the next. At a cost of 500, 3 completions give floor(15)
    // = 15.
    const double c = WaifuMain::AncestryLevelCost(gm.WM->AncestryLevel);
    const double g = std::floor(c * 0.01 * n);
    gm.WM->AncestryExp += g;
    line(g, "% Training Exp from babies.\n");
  }
  if (bb.ArenaTokenCurrentBaby > 0) {
    const double n = completions(bb.ArenaTokenCurrentBaby, bb.ArenaTokenTime);
    // Rounded up, so any positive product pays at least one token: totals of 60 and 40 with 0.3
    // completions give (1.2 + 0.8) * 0.3 = 0.6, paid as 1.
    const double g = std::ceil((gm.AM->WarMonsterPitTotalATWarp / 50 + gm.AM->DSMonsterPitTotalATWarp / 50) * n);
    gm.AM->ArenaToken += g;
    line(g, " Arena Token from babies.\n");
  }
  if (bb.DumpTokenCurrentBaby > 0) {
    const double n = completions(bb.DumpTokenCurrentBaby, bb.DumpTokenTime);
    // One token per completion. The clamp comes before the addition so that a huge count is
    // already a valid 32-bit number.
    const std::int32_t g = cs::ClampToInt32(cs::Round(n));
    // An integer stock: it stops at the largest 32-bit count rather than wrapping, as in play.
    gm.DRM->DumpToken = cs::ClampToInt32(static_cast<double>(gm.DRM->DumpToken) + g);
    line(static_cast<double>(g), " Dump Token from babies.\n");
  }
  if (bb.SynergyEssenceCurrentBaby > 0) {
    const double n = completions(bb.SynergyEssenceCurrentBaby, bb.SynergyEssenceTime);
    SynergyMain& sy = *gm.SYM;
    // One count of completions serves all three energies, each paid a thousandth of its own total
    // and rounded on its own.
    const double sin = cs::Round((sy.SinEnergyTotal / 1000) * n);
    sy.SinEnergyCurrent += sin;
    line(sin, " Sin Energy from babies.\n");
    const double cos = cs::Round((sy.CosEnergyTotal / 1000) * n);
    sy.CosEnergyCurrent += cos;
    line(cos, " Cos Energy from babies.\n");
    const double tan = cs::Round((sy.TanEnergyTotal / 1000) * n);
    sy.TanEnergyCurrent += tan;
    line(tan, " Tan Energy from babies.\n");
  }
}

// The generator's essence rate in the time away's form: the averaged buffs and pot and the offline queries.
BigValue GeneratorEssence(const OfflinePass& pass) {
  const GameManager& gm = pass.gm;
  const double s = pass.span;
  const double invested = gm.PU->PowerInvestedCurrent;
  const double labim = gm.LBS->LabimPower;
  // Only the part of the spell above 100 percent is amplified: power 150 with labim 2 gives 1.5 *
  // 2 - 1 = 2, while power 100 gives 1 whatever labim is.
  const double k = (gm.JMS->JantarMantarPower / 100 * labim - (labim - 1)) * gm.ATC->ConjuringBonusTotal;
  const BigValue reinc = pass.tsc.RB->ReincarnateBonusBD / BigValue(100);
  const double events = static_cast<double>(gm.EVS->EventPointBonus);
  const std::int32_t challenge = gm.AC->CurrentChallenge;
  // This challenge has its own short product: the invested spirit is divided by 50 and most
  // bonuses of the normal rate are absent, so a bonus added below does not reach it.
  if (challenge == challenges::kHardestChallengeEver) {
    // The trophy and event factors are worked out in single precision here. Widening them to
    // double would change the last digits of the result.
    const float t = cs::Single(static_cast<float>(Trophies(gm)) / 50000.0f + 1.0f);
    const double a = (s * (invested / 50)) * k * (gm.DG->EssenceBonus / 100) * (gm.EAT->EssenceAltarBonus / 100) * t;
    const float ev = static_cast<float>(events) / 50.0f + 1.0f;
    return BigValue(a) * reinc * BigValue(static_cast<double>(ev)) * BigValue(gm.SS->SoulYogaTimeBonusb);
  }
  const TrophyMain& tm = *gm.TM;
  const double x = invested * k * DungeonFactor(gm, gm.DG->EssenceBonus) * (gm.EAT->EssenceAltarBonus / 100) *
                   (Trophies(gm) / 2000 + 1) * ((gm.PM->PullEssenceGenerated + 100) / 100);
  // The factors after x are neutral at 1. The challenge completions compound: with neither trophy
  // bonus the base is 1.1, so 5 completions multiply the rate by about 1.61.
  const BigValue rate = Times(
      BigValue(x) * reinc, {events / 50 + 1, gm.BFU->DemonicUpgradeEssenceLevel / 20 + 1, gm.CM->Line2Buffb + 1,
                            gm.CM->Row1Perma / 100 + 1, Mood(gm, WaifuMain::ESSENCEGEN),
                            Alchemy(gm, WaifuMain::ESSENCEGEN), gm.PP->EssencePerkI / 50 + 1, gm.SYM->Layer6Bonus + 1,
                            std::pow(0.015 * tm.IFChallenge15Bonus + 1.1 + 0.035 * tm.IFChallenge35Bonus,
                                     static_cast<double>(gm.AC->IFChallenge4Completion)),
                            gm.AB->ABEssenceBonus + 1, Utils::Triangle(gm.PP->EssencePerk) * 0.025 + 1,
                            std::pow(1.025, gm.AS->ATEssenceLevel), std::pow(1.0025, gm.TRM->ComosEssenceLevel),
                            gm.DAM->EssenceAGLevel / 2000 + 1, gm.CLM->MachinistGenEssenceBonus + 1,
                            gm.DRM->EssenceDumpBonus, gm.DRM->EssenceDumpBonusAscend, gm.SS->SoulYogaTimeBonusb});
  const BigValue essence = BigValue(s) * rate;
  // The power falls on the essence of the whole span, after the seconds are multiplied in, so
  // twice the span pays less than twice the essence once there are completions. Ten completions
  // make the exponent about 0.904, which turns 1e10 into about 1.1e9.
  if (challenge == challenges::kUnstableExperience)
    return Pow(essence, std::pow(0.99, static_cast<double>(gm.AC->IFChallenge4Completion)));
  return essence;
}

// Essence needs invested spirit; the two charge countdowns below run without it.
void Generator(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  if (gm.PU->PowerInvestedCurrent > 0) {
    pass.Write("\nGenerator.\n");
    const BigValue a = GeneratorEssence(pass);
    pass.Write("Gained " + Short(gm, a) + " Essences.\n");
    gm.PU->CurrentEssenceBD += a;
    gm.PU->TotalEssenceBD += a;
    gm.TA->TrainingTotalEssenceCurrentBD += a;
  }
  // The play clock turns what the countdowns owe into charges, one a second, up to the caps.
  PowerTimer& pt = *gm.PT;
  const TrophyMain& tm = *gm.TM;
  // The bonuses raise the limit one for one: MaxCharge 3 with SoulGenCharge 1 and one trophy bonus
  // of 1 stops at 5. At the limit the span is dropped for this countdown, while the V2 countdown
  // is judged by its own charges.
  if (pt.CurrentCharge < pt.MaxCharge + gm.SS->SoulGenCharge + tm.GeneratorCharge1Bonus + tm.GeneratorCharge2Bonus)
    pt.ShortenChargeCountdown(pass.span);
  if (pt.CurrentV2Charge < pt.MaxV2Charge + tm.GenV2Charge2Bonus + tm.GenV2Charge4Bonus)
    pt.ShortenV2Countdown(pass.span);
}

}  // namespace vork::offline
