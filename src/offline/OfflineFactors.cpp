/*
 * Holds the factors and closed forms that the sections of the time away share, so that each
 * section multiplies the same bonuses in the same way. The small queries feed the larger products,
 * and the callers decide where a result is stored. Only NeutralManaBoosts writes to the game's
 * fields itself; HardestManaPerTick returns its value and does not read those boosts.
 */
#include "offline/OfflineFactors.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "arena/ArenaBonus.h"
#include "battle/Fighting.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/DabraSpell.h"
#include "core/base/StringUtils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostMana.h"
#include "economy/PowerMana.h"
#include "economy/Reproduction.h"
#include "fishing/CookingMain.h"
#include "offline/TimeSpanComponent.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DailyReward.h"
#include "shops/EventShop.h"
#include "shops/ExpShop.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaTown.h"
#include "towns/SlavePensTown.h"

namespace vork::offline {

// The double keeps the callers' divisions fractional: 500 trophies / 2000 is 0.25.
double Trophies(const GameManager& gm) { return static_cast<double>(gm.ACB->AchievementTrophy); }

double Mood(const GameManager& gm, int bonusId) { return gm.WM->GetBonusMultiMood(bonusId, true); }
double Alchemy(const GameManager& gm, int bonusId) { return gm.AL->GetBonusValue(bonusId, true); }

// Takes b as a percentage: with all other bonuses neutral, 150 gives 1.5. A b of 0 makes the whole
// factor 0.
double DungeonFactor(const GameManager& gm, double b) {
  return b / 100 * (gm.PTO->AdventureSaveLevel / 20 + 1) * (gm.POM->PowerV2DungeonBonusesPermanent / 100 + 1) *
         (gm.SYM->Layer13Bonus + 1) * (gm.AB->ABDungeonBonuses + 1) * (gm.DAM->DungeonBonusAGLevel / 20 + 1) *
         (gm.CM->SRow3Buffb + 1) * (gm.CM->SRow3Perma + 1) * (gm.CLM->CultistDungeonBonusBonus + 1) *
         std::pow(1.0025, gm.TRM->RomosDungeonBonusesLevel);
}

// Neutral means 0 for the flat powers and 100 for the percentages. The old values are overwritten,
// not kept.
void NeutralManaBoosts(GameManager& gm) {
  BoostMana& bm = *gm.BM;
  bm.BoostManaBonus = 1;
  bm.BoostManaRefillPower = 0;
  bm.BoostManaRefillPower100 = 100;
  bm.BoostManaPowerPower = 0;
  bm.BoostManaPowerPower100 = 100;
}

BigValue HardestManaPerTick(const OfflinePass& pass, HardestSpell spell) {
  const GameManager& gm = pass.gm;
  BigValue v = BigValue(50) + gm.ES->ExpRefillBonusBD + BigValue(gm.EVS->EventBaseMana / 100) +
               BigValue(gm.DR->DailyBaseMana / 100);
  const double refill = Amplified(gm.AbracaManaRefillPower, gm.DS->DabraPower);
  // Both forms multiply by the same two numbers; only the grouping differs, which can change the
  // last digits.
  if (spell == HardestSpell::Split) {
    v *= BigValue(gm.ATC->ConjuringBonusTotal);
    v *= BigValue(refill);
  } else {
    v *= BigValue(refill * gm.ATC->ConjuringBonusTotal);
  }
  v *= BigValue(gm.POM->ManaRefillCurrent / 100);
  v *= BigValue(gm.POM->ManaRefillPermanent / 100);
  v *= pass.tsc.RB->ReincarnateBonusBD / BigValue(100);
  v *= BigValue(Trophies(gm) / 50000 + 1);
  v *= gm.ES->ExpUniqueBonusBD / BigValue(100);
  for (const double f :
       {static_cast<double>(gm.EVS->EventPointBonus) / 100 + 1, gm.DR->DailyManaBonus + 1, gm.SS->SoulManaTimeBonusb})
    v *= BigValue(f);
  return v;
}

StageKillCount StageKills(const GameManager& gm, double span, double pause) {
  constexpr double kGuardPause = 2;  // seconds: the guard judges the kill time with the slowest pause
  const Fighting& ft = *gm.FT;
  // With 1000 hit points, damage 150 and defence 50 this is 1000 / 1 * 0.02 = 20 seconds. A pause
  // of 1 then gives floor(3600 / 21) = 171 kills in an hour.
  const BigValue F = ft.MonsterMaxHPBD / ((ft.PlayerDamageBD - ft.MonsterDefenseBD) / BigValue(100)) * BigValue(0.02);
  const BigValue s(span);
  const BigValue K0 = Floor(s / (F + BigValue(kGuardPause)));
  StageKillCount c;
  c.killTime = F + BigValue(pause);
  c.kills = Floor(s / c.killTime);
  // Test ok before using the other fields: they are computed even when damage does not exceed
  // defence. The guard can also refuse a kill that fits, as with F at 20, a pause of 1 and a span
  // of 21.5.
  c.ok = ft.PlayerDamageBD > ft.MonsterDefenseBD && K0 > BigValue(0) && c.kills > BigValue(0) && c.kills.IsFinite();
  return c;
}

double Reproductions(const GameManager& gm, double span) {
  const Reproduction& rp = *gm.RPD;
  const double dp = static_cast<double>(gm.CLM->DemonistPerma) / 50 + 1;
  // The pens' bonus divides the time: at 200 percent, a time of 100000 becomes 50000, so 50 demons
  // over 60 seconds with dp at 1 reproduce 6 times.
  return std::floor(span * 100 * rp.ReproductionCurrentSlaves * dp /
                    (rp.ReproductionTime / (gm.SPT->SlavePensBonus / 100)));
}

// Both overloads pass the same settings, so BigValue and double amounts follow one format in the
// report.
std::string Short(const GameManager& gm, const BigValue& v) {
  return StringUtils::ToShortString(v, 9, 3, gm.NumberFormat);
}
std::string Short(const GameManager& gm, double v) { return StringUtils::ToShortString(v, 9, 3, gm.NumberFormat); }

}  // namespace vork::offline
