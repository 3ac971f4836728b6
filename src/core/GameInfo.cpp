/*
 * Folds the features' bonuses into one product per rate and overwrites the hub's fields with the
 * results. ManaRefresh is the single entry: it reads the trophy count and dungeon factor once and
 * hands them to the helpers, or takes the shorter challenge branch and returns. The two longest
 * products are kept with a key of their inputs, so a formula and its key must change together. The
 * two static formulas read everything through the hub, which lets the offline pass share them.
 */
#include "core/GameInfo.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/BibbidiSpell.h"
#include "conjuring/DabraSpell.h"
#include "conjuring/WizzySpell.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostMana.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DailyReward.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/ExpShop.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

// A spell's percentage bonus amplified by a second spell: the amplifier multiplies the bonus part only, so
// a spell at 100 % stays neutral whatever the amplifier.
double Amplified(double percent, double amplifier) { return percent / 100 * amplifier - (amplifier - 1); }

// The spell factor of the mana tick and mana power: the spell amplified by the Dabra spell, times the
// life's conjuring bonus.
double SpellFactor(double percent, double dabra, double conjuring) { return Amplified(percent, dabra) * conjuring; }

}  // namespace

// The flag is set last, after every pointer is fetched, and ManaRefresh does nothing until then.
// Further inputs are reached through the hub's own pointers, so those must be set as well before
// the first refresh.
void GameInfo::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  BM = m.Get<BoostMana>();
  BA = m.Get<BoostAll>();
  BS = m.Get<BibbidiSpell>();
  WS = m.Get<WizzySpell>();
  DS = m.Get<DabraSpell>();
  ES = m.Get<ExpShop>();
  ESS = m.Get<ExpShopSpecial>();
  SOS = m.Get<SoulShop>();
  EVS = m.Get<EventShop>();
  POM = m.Get<PowerMana>();
  DG = m.Get<Dungeon>();
  RB = m.Get<ReincarnationBonus>();
  AC = m.Get<AcceptChallenge>();
  ACB = m.Get<AchievementBattle>();
  BFU = m.Get<BattlefieldUpgrade>();
  BFM = m.Get<BattlefieldMain>();
  PP = m.Get<PlazaPrestige>();
  PTO = m.Get<PlazaTown>();
  DLR = m.Get<DailyReward>();
  CM = m.Get<CookingMain>();
  wired_ = true;
}

// Gives the hub its rates before the first 0.05 s have passed. The references must be set by now,
// or this call has no effect.
void GameInfo::Start() { ManaRefresh(); }

// The surplus is kept: a 0.2 s frame refreshes once and leaves 0.15, so the next frames refresh
// too until less than 0.05 remains. Skipped refreshes lose nothing, because the rates are
// overwritten and not accumulated.
void GameInfo::Update(float deltaTime) {
  ManaDelta += deltaTime;
  if (ManaDelta < 0.05f) return;
  ManaDelta -= 0.05f;  // once per frame, no catch-up
  ManaRefresh();
}

void GameInfo::ManaRefresh() {
  if (!wired_) return;  // made by lookup outside a scene: nothing to derive from
  // The kept products are left alone here. When the challenge ends, their keys decide whether they
  // still hold.
  if (AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    ChallengeFourteenRates();
    return;
  }
  double T = Trophies();
  double dungeon = DungeonProduct();
  GM->ManaTickTime = ManaTickTimeOf(*GM);
  ManaPerTick(T, dungeon);
  ManaPower(T, dungeon);
  SpiritTickLength(T);
  HellRates();
}

// A reduced formula, worked out anew at each refresh: the dungeon, the mana boosts, the companions
// and the perks do not enter.
void GameInfo::ChallengeFourteenRates() {
  GameManager& gm = *GM;
  gm.ManaTickTime = 100;
  // The event and daily base mana enter divided by 100 here, whole in the other branch.
  BigValue mana =
      BigValue(50) + ES->ExpRefillBonusBD + BigValue(EVS->EventBaseMana / 100) + BigValue(DLR->DailyBaseMana / 100);
  mana =
      ChallengeFourteenProduct(mana, gm.AbracaManaRefillPower, gm.POM->ManaRefillCurrent, gm.POM->ManaRefillPermanent);
  mana *= BigValue(SOS->SoulManaTimeBonus);
  gm.ManaPerTickBD = mana;

  BigValue power =
      BigValue(15) + ES->ExpPowerBonusBD + BigValue(EVS->EventBaseMana / 100) + BigValue(DLR->DailyBaseMana / 100);
  power = ChallengeFourteenProduct(power, gm.HocusManaPower, gm.POM->ManaPowerCurrent, gm.POM->ManaPowerPermanent);
  power *= BigValue(SOS->SoulManaPowerBonus);
  // Mana power takes the time bonus as well as its own, as in the other branch.
  power *= BigValue(SOS->SoulManaTimeBonus);
  gm.ManaPowerBD = power;

  gm.PowerTickTime = 250;
}

// Inputs divided by 100 are percentages, neutral at 100; those with 1 added are neutral at 0. As
// everything multiplies, a single zero factor makes the whole rate zero.
BigValue GameInfo::ChallengeFourteenProduct(BigValue v, double spellPercent, double current, double permanent) const {
  // A spell at 150 % with an amplifier of 2 gives 1.5 * 2 - 1 = 2, then times the conjuring bonus.
  v *= BigValue(SpellFactor(spellPercent, DS->DabraPower, GM->ATC->ConjuringBonusTotal));
  v *= BigValue(current / 100);
  v *= BigValue(permanent / 100);
  v *= RB->ReincarnateBonusBD / BigValue(100);
  // Trophies weigh far less here: 5000 give 1.1, against 3.5 in the other branch, which divides by
  // 2000.
  v *= BigValue(Trophies() / 50000 + 1);
  v *= ES->ExpUniqueBonusBD / BigValue(100);
  v *= BigValue(static_cast<double>(EVS->EventPointBonus) / 100 + 1);
  v *= BigValue(DLR->DailyManaBonus + 1);
  return v;
}

double GameInfo::Trophies() const { return static_cast<double>(ACB->AchievementTrophy); }

// The mana dungeon's bonus through the dungeon bonus multiplier. The bonus is a percentage taken as it is:
// without it there is no mana income at all.
double GameInfo::DungeonProduct() const { return DG->ScaledBonus(DG->ManaBonus / 100); }

// The soul bonus multiplies the length, so a smaller value means faster ticks; the other bonuses
// divide it. With a soul bonus of 1, both percentages at 100, 2500 trophies and a druid speed of
// 1, the result is 1000 / 2 = 500, or 5 s.
double GameInfo::ManaTickTimeOf(const GameManager& gm) {
  const double T = static_cast<double>(gm.ACB->AchievementTrophy);
  double x = gm.SS->SoulManaSpeedBonus * 1000 / (gm.CottageManaTimerBonus / 100) / (T / 2500 + 1) /
             (static_cast<double>(gm.ESS->ExpSpeedBonus) / 100) / gm.CLM->DruidSpeed();
  return x < 10 ? 10 : x;  // never shorter than 0.1 s
}

// Builds the amount in three stages: a base of 50 plus flat additions, the mana boosts on that
// sum, then a long chain of independent factors.
void GameInfo::ManaPerTick(double T, double dungeon) {
  GameManager& gm = *GM;
  const ClassesMain& clm = *gm.CLM;
  const DumpResMain& drm = *gm.DRM;
  const TrophyMain& tm = *gm.TM;
  // Most refreshes find every input as it was: the product again would give the same bits.
  InputKey<kManaInputs> key;
  // Every value read by the product below must appear here. One left out could change without
  // changing the key, and the hub would go on receiving the old amount. The companion and lab
  // bonuses are asked for even when the kept result is then used.
  key << T << dungeon << ES->ExpRefillBonusBD << AC->FirstStepManaRefillBD << EVS->EventBaseMana << DLR->DailyBaseMana
      << BM->BoostManaRefillPower100 << BA->BoostManaPower100 << BM->BoostManaRefillPower << BA->BoostManaPower
      << gm.AbracaManaRefillPower << DS->DabraPower << gm.ATC->ConjuringBonusTotal << gm.PM->PullManaRefill
      << gm.POM->ManaRefillCurrent << gm.POM->ManaRefillPermanent << RB->ReincarnateBonusBD << ES->ExpUniqueBonusBD
      << EVS->EventPointBonus << gm.WM->GetBonusMultiMood(WaifuMain::MANAREFILL, false)
      << gm.AL->GetBonusValue(WaifuMain::MANAREFILL, false) << CM->Line4Buff << CM->Row2Perma << clm.DruidManaRef
      << gm.SYM->Layer10Bonus << gm.AB->ABRefillBonus << PP->ManaRefPerk << gm.TTM->DruidManaRefBonus
      << drm.ManaRefillDumpBonus << drm.ManaRefillDumpBonusAscend << DLR->DailyManaBonus << gm.AS->ATManaRefLevel
      << gm.TRM->ComosManaRefLevel << gm.DAM->ManaRefAGLevel << tm.IFChallenge15Bonus << tm.IFChallenge35Bonus
      << AC->IFChallenge3Completion << SOS->SoulManaTimeBonus;
  if (const BigValue* kept = keptManaPerTick_.Find(key)) {
    gm.ManaPerTickBD = *kept;
    return;
  }
  BigValue S = BigValue(50) + ES->ExpRefillBonusBD + AC->FirstStepManaRefillBD + BigValue(EVS->EventBaseMana) +
               BigValue(DLR->DailyBaseMana);
  // The two percentage boosts add up instead of multiplying: 200 and 300 give 2 + 3 - 1 = 4. The
  // flat boosts join after that, so they are not raised by the percentages but are by every factor
  // below.
  BigValue v = S * BigValue(BM->BoostManaRefillPower100 / 100 + BA->BoostManaPower100 / 100 - 1) +
               BigValue(BM->BoostManaRefillPower) + BigValue(BA->BoostManaPower);
  v *= BigValue(SpellFactor(gm.AbracaManaRefillPower, DS->DabraPower, gm.ATC->ConjuringBonusTotal));
  // This one is stored as the gain above 100 %, so 0 is neutral and 100 doubles.
  v *= BigValue((gm.PM->PullManaRefill + 100) / 100);
  v *= BigValue(gm.POM->ManaRefillCurrent / 100);
  v *= BigValue(gm.POM->ManaRefillPermanent / 100);
  v *= BigValue(dungeon);
  v *= RB->ReincarnateBonusBD / BigValue(100);
  v *= BigValue(T / 2000 + 1);
  v *= ES->ExpUniqueBonusBD / BigValue(100);
  v *= BigValue(static_cast<double>(EVS->EventPointBonus) / 100 + 1);
  v *= BigValue(gm.WM->GetBonusMultiMood(WaifuMain::MANAREFILL, false));
  v *= BigValue(gm.AL->GetBonusValue(WaifuMain::MANAREFILL, false));
  v *= BigValue(CM->Line4Buff + 1);
  v *= BigValue(CM->Row2Perma / 100 + 1);
  v *= BigValue(clm.DruidManaRef + 1);
  v *= BigValue(gm.SYM->Layer10Bonus + 1);
  v *= BigValue(gm.AB->ABRefillBonus + 1);
  v *= BigValue(Utils::Triangle(PP->ManaRefPerk) * 0.01 + 1);
  v *= BigValue(gm.TTM->DruidManaRefBonus + 1);
  v *= BigValue(drm.ManaRefillDumpBonus);
  v *= BigValue(drm.ManaRefillDumpBonusAscend);
  v *= BigValue(DLR->DailyManaBonus + 1);
  // These two levels compound: ten levels at 1.025 give about 1.28. The next one is linear, with
  // 2000 levels doubling the amount.
  v *= BigValue(std::pow(1.025, gm.AS->ATManaRefLevel));
  v *= BigValue(std::pow(1.0025, gm.TRM->ComosManaRefLevel));
  v *= BigValue(gm.DAM->ManaRefAGLevel / 2000 + 1);
  // Completions are the exponent, so with none the factor is 1 whatever the two bonuses are. With
  // both bonuses at 1 the base is 1.1 + 0.015 + 0.035 = 1.15, and three completions give about
  // 1.52.
  v *= BigValue(std::pow(tm.IFChallenge15Bonus * 0.015 + 1.1 + tm.IFChallenge35Bonus * 0.035,
                         static_cast<double>(AC->IFChallenge3Completion)));
  v *= BigValue(SOS->SoulManaTimeBonus);
  gm.ManaPerTickBD = keptManaPerTick_.Keep(key, v);
}

// Follows the same stages as ManaPerTick from a base of 15, with its own spell, perk, dump and
// level inputs. The druid and challenge factors of the mana tick have no counterpart here, while a
// soul bonus for power is added.
void GameInfo::ManaPower(double T, double dungeon) {
  GameManager& gm = *GM;
  const DumpResMain& drm = *gm.DRM;
  InputKey<kManaInputs> key;
  // Bound to the product below in the same way: a factor added there needs its input added here.
  key << T << dungeon << ES->ExpPowerBonusBD << EVS->EventBaseMana << DLR->DailyBaseMana << BM->BoostManaPowerPower100
      << BA->BoostManaPower100 << BM->BoostManaPowerPower << BA->BoostManaPower << gm.HocusManaPower << DS->DabraPower
      << gm.ATC->ConjuringBonusTotal << gm.PM->PullManaPower << gm.POM->ManaPowerCurrent << gm.POM->ManaPowerPermanent
      << RB->ReincarnateBonusBD << ES->ExpUniqueBonusBD << EVS->EventPointBonus
      << gm.WM->GetBonusMultiMood(WaifuMain::MANAPOWER, false) << gm.AL->GetBonusValue(WaifuMain::MANAPOWER, false)
      << CM->Line5Buff << CM->Row2Perma << gm.SYM->Layer9Bonus << gm.AB->ABPowerBonus << PP->ManaPowPerk
      << drm.ManaPowerDumpBonus << drm.ManaPowerDumpBonusAscend << DLR->DailyManaBonus << gm.AS->ATManaPowLevel
      << gm.TRM->ComosManaPowLevel << gm.DAM->ManaPowAGLevel << SOS->SoulManaPowerBonus << SOS->SoulManaTimeBonus;
  if (const BigValue* kept = keptManaPower_.Find(key)) {
    gm.ManaPowerBD = *kept;
    return;
  }
  BigValue S = BigValue(15) + ES->ExpPowerBonusBD + BigValue(EVS->EventBaseMana) + BigValue(DLR->DailyBaseMana);
  BigValue v = S * BigValue(BM->BoostManaPowerPower100 / 100 + BA->BoostManaPower100 / 100 - 1) +
               BigValue(BM->BoostManaPowerPower) + BigValue(BA->BoostManaPower);
  v *= BigValue(SpellFactor(gm.HocusManaPower, DS->DabraPower, gm.ATC->ConjuringBonusTotal));
  v *= BigValue((gm.PM->PullManaPower + 100) / 100);
  v *= BigValue(gm.POM->ManaPowerCurrent / 100);
  v *= BigValue(gm.POM->ManaPowerPermanent / 100);
  v *= BigValue(dungeon);
  v *= RB->ReincarnateBonusBD / BigValue(100);
  v *= BigValue(T / 2000 + 1);
  v *= ES->ExpUniqueBonusBD / BigValue(100);
  v *= BigValue(static_cast<double>(EVS->EventPointBonus) / 100 + 1);
  v *= BigValue(gm.WM->GetBonusMultiMood(WaifuMain::MANAPOWER, false));
  v *= BigValue(gm.AL->GetBonusValue(WaifuMain::MANAPOWER, false));
  v *= BigValue(CM->Line5Buff + 1);
  v *= BigValue(CM->Row2Perma / 100 + 1);
  v *= BigValue(gm.SYM->Layer9Bonus + 1);
  v *= BigValue(gm.AB->ABPowerBonus + 1);
  // The perk and level factors are steeper than the mana tick's: 0.05 against 0.01 here, then 1.05
  // against 1.025, 1.005 against 1.0025, and a divisor of 1000 against 2000.
  v *= BigValue(Utils::Triangle(PP->ManaPowPerk) * 0.05 + 1);
  v *= BigValue(drm.ManaPowerDumpBonus);
  v *= BigValue(drm.ManaPowerDumpBonusAscend);
  v *= BigValue(DLR->DailyManaBonus + 1);
  v *= BigValue(std::pow(1.05, gm.AS->ATManaPowLevel));
  v *= BigValue(std::pow(1.005, gm.TRM->ComosManaPowLevel));
  v *= BigValue(gm.DAM->ManaPowAGLevel / 1000 + 1);
  v *= BigValue(SOS->SoulManaPowerBonus);
  v *= BigValue(SOS->SoulManaTimeBonus);
  gm.ManaPowerBD = keptManaPower_.Keep(key, v);
}

// The length is in hundredths of a second. Bibbidi at 150 amplified by a Wizzy power of 2 divides
// by 2, and 2500 trophies halve it again: 30000 becomes 7500, or 75 s, with the other bonuses
// neutral. The soul bonus multiplies, so values below 1 shorten the tick.
void GameInfo::SpiritTickLength(double T) {
  GameManager& gm = *GM;
  double y = 30000 / Amplified(BS->BibbidiPower, WS->WizzyPower) / (T / 2500 + 1) / (DG->SpiritusBonus / 100 + 1) /
             gm.CLM->DruidSpeed() * SOS->SoulPowerSpeedBonus;
  // The druid bonus lowers the limit itself: a bonus of 10 allows ticks down to 40.
  double floor = 50 - gm.TTM->DruidSpiritTimerBonus;
  gm.PowerTickTime = y < floor ? floor : y;
}

// Play and time away share this formula, so a change affects both. The flag alters only the
// cooking line and the companion and lab bonuses.
double GameInfo::HellManaPerTickOf(const GameManager& gm, bool timeAway) {
  const PlazaPrestige& pp = *gm.PP;
  const CookingMain& cm = *gm.CM;
  const double line13 = timeAway ? cm.Line13Buffb : cm.Line13Buff;
  // The hell well's bonus is the base: without the well there is no hell mana.
  double h = gm.PTO->HellWellSaveBonus * (gm.BFU->DemonicUpgradeHellManaGainLevel / 50 + 1) *
             (gm.PM->PullHellManaRefill / 100 + 1) * gm.WM->GetBonusMultiMood(WaifuMain::HELLMANAREFILL, timeAway) *
             gm.AL->GetBonusValue(WaifuMain::HELLMANAREFILL, timeAway) * (pp.HellManaPerkI / 100 + 1) * (line13 + 1) *
             (cm.Row5Perma + 1) * (Utils::Triangle(pp.HManaRefPerk) * 0.05 + 1) *
             std::pow(1.05, gm.AS->ATHellManaLevel) * (gm.CLM->DruidHManaRef + 1) *
             std::pow(1.01, gm.TRM->RomosHManaRefLevel);
  const double U = gm.BFM->Unit5Quantity;
  // The unit's gain needs both conditions: its skill active at this quantity and the perk at 1 or
  // more.
  if (PlazaPrestige::UnitSkillActive(U) && pp.AngPerkI >= 1) h *= PlazaPrestige::UnitSkillGain(U);
  // Rounded once at the end, so no precision is lost between the factors.
  return cs::Round(h);
}

void GameInfo::HellRates() {
  GameManager& gm = *GM;
  const double druid = gm.CLM->DruidSpeed();
  gm.HellManaPerTick = HellManaPerTickOf(gm, false);
  // Druid speed shortens both hell ticks, the upgrade only this one: level 100 with a druid speed
  // of 1.25 gives 15000 / 2 / 1.25 = 6000.
  gm.HellManaTickTime = 15000 / (BFU->DemonicUpgradeHellManaSpeedLevel / 100 + 1) / druid;
  gm.HellPowerTickTime = 75000 / druid;
}

}  // namespace vork
