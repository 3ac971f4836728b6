// The army: start values, the 0.1 s recomputation of the five types' stats, hiring with hell mana, the
// unlock covers and the page display.
#include <cmath>

#include "achievements/BattlefieldAchievements.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldTexts.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "battlefield/OpenUpgrade.h"
#include "battlefield/TroopTable.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/JaduMantar.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

namespace cb = content::battlefield;
using battlefield::TroopOf;
using battlefield::Troops;

constexpr int kBattlefieldDamage = 22;  // the companions' and the alchemy lab's troop-attack bonus id

// Which of the three skill perks of a skill apply to a type: perk II spreads the skill to the lower types.
bool SkillApplies(int troop, int skillTroop, std::int32_t perkI, std::int32_t perkII) {
  if (perkII >= 1) return troop == skillTroop || troop < 3;
  return perkI >= 1 && troop == skillTroop;
}

}  // namespace

// Walks the troop table through member pointers, so one loop fills every type. The attack, death
// and attack time written here are base figures that UnitStats later replaces, and the price is
// the starting point that BuyUnit raises. Quantities are left as they are.
void BattlefieldMain::SetStartValues() {
  for (const battlefield::TroopFields& t : Troops()) {
    this->*t.attack = BigValue(t.troop.attack);
    this->*t.death = t.troop.death;
    this->*t.price = t.troop.price;
    this->*t.attackTime = t.troop.attackTime;
  }
  BattlefieldCurrentHPBD = BattlefieldMaxHPBD = BigValue(cb::kFirstWaveHP);
  DailyUnitResetTimer = cb::kUnitResetPeriod;
  WeeklyBattlefieldResetTimer = cb::kWaveResetPeriod;
  BattlefieldAttackTimer = cb::kCounterPeriod;
  BattlefieldTimeWarpLimit = cb::kTimeWarpLimit;
}

// The thresholds read purchase counters and the highest wave, never the number of troops held, so
// losing troops does not close a type. BuyUnit feeds both purchase counters, which means hiring
// can open further types.
bool BattlefieldMain::TroopUnlocked(int troop) const {
  const BattlefieldAchievements& a = *GM->BFA;
  switch (TroopOf(troop).troop.unlock) {
    case cb::Unlock::Always: return true;
    case cb::Unlock::UnitsBought500: return a.BattlefieldUnitBoughtCurrent >= 500;
    case cb::Unlock::GoblinsBought1000: return Unit2Bought >= 1000;
    case cb::Unlock::Wave50: return a.BattlefieldHighestWaveCurrent >= 50;
    case cb::Unlock::Wave150: return a.BattlefieldHighestWaveCurrent >= 150;
  }
  return false;
}

// Works in a fixed order: compare the key, refresh the skill factors, write death and attack time,
// build the common attack factor, write the attacks, then keep the new key. The attacks need
// AtkBonusBD finished, hence the second loop over the types.
void BattlefieldMain::UnitStats() {
  if (!wired_) return;
  const GameManager& g = *GM;
  const PlazaPrestige& pp = *g.PP;
  const BattlefieldUpgrade& u = *g.BFU;
  const TrophyMain& tm = *g.TM;

  // Every input of the stats, and the stats as they stand: when both are as this left them, the same
  // inputs would write the same stats again (the army moves with a purchase or an upgrade, not with time).
  UnitStatsKey key;
  // Any new value read by the formulas below must be added here too, or a change in it alone would
  // leave the old stats standing.
  key << Unit2Quantity << Unit3Quantity << Unit4Quantity << pp.BFCoDPerkI << pp.GobPerkI << pp.GobPerkII
      << pp.BFSpdPerkI << pp.SucPerkI << pp.SucPerkII << pp.GolPerkI << pp.GolPerkII << pp.BFDmgPerk << pp.BFAtkPerkI
      << u.DemonicUpgradeUnitsAtkLevel << g.DG->BattlefieldBonus << g.PTO->AdventureSaveLevel
      << g.POM->PowerV2DungeonBonusesPermanent << g.SYM->Layer13Bonus << g.AB->ABDungeonBonuses
      << g.DAM->DungeonBonusAGLevel << g.CM->SRow3Buff << g.CM->SRow3Perma << g.CLM->CultistDungeonBonusBonus
      << g.TRM->RomosDungeonBonusesLevel << g.PTO->ArenaSaveLevel << g.PM->PullBattlefieldDmg
      << g.WM->GetBonusMultiMood(kBattlefieldDamage, false) << g.AL->GetBonusValue(kBattlefieldDamage, false)
      << g.CM->Line9Buff << g.CM->Row3Perma << g.JAS->JaduMantarLevel << g.POM->BattlefieldBonus
      << g.CLM->NecromancerDamageBonus << RB->ReincBFBonusBD << tm.BFDmg25Bonus << tm.BFDmg100Bonus
      << g.TRM->RomosBFDmgLevel << tm.IFChallenge15Bonus << tm.IFChallenge35Bonus << g.AC->IFChallenge6Completion;
  for (const battlefield::TroopFields& t : Troops()) key << u.*t.attackLevel << u.*t.deathLevel << u.*t.speedLevel;
  // Adds the results to the inputs, so stats overwritten from elsewhere, for instance by
  // SetStartValues, no longer match and are worked out again. The key is taken by value, which
  // leaves the input part reusable for the second call at the end.
  const auto withStats = [this](UnitStatsKey k) {
    k << CoDBonusGobSkill << SpdBonusSucSkill << AtkBonusGolSkill << AtkBonusBD;
    for (const battlefield::TroopFields& t : Troops()) k << this->*t.death << this->*t.attackTime << this->*t.attack;
    return k;
  };
  if (keptUnitStats_.Find(withStats(key)) != nullptr) return;

  // With 10 or fewer of the type the skill is off: its factor keeps the last value but is not
  // applied.
  const bool gobSkill = Unit2Quantity > 10;
  if (gobSkill) CoDBonusGobSkill = PlazaPrestige::UnitSkillReduction(Unit2Quantity);
  const bool sucSkill = Unit3Quantity > 10;
  if (sucSkill) SpdBonusSucSkill = PlazaPrestige::UnitSkillReduction(Unit3Quantity);
  for (int n = 1; n <= kTroopCount; ++n) {
    const battlefield::TroopFields& t = TroopOf(n);
    // Upgrade levels divide the table value and the perk then takes its percentage off. At level
    // 100 the divisor is 2, so the base is halved.
    double death = t.troop.death / (u.*t.deathLevel / 100 + 1) * (1 - pp.BFCoDPerkI / 100);
    if (gobSkill && SkillApplies(n, 2, pp.GobPerkI, pp.GobPerkII)) death *= CoDBonusGobSkill;
    // The floor comes after every factor, so no mix of bonuses brings the value below 2.
    this->*t.death = death < 2 ? 2 : death;
    // Speed levels count double compared with death levels: level 50 already halves the base time.
    double time = t.troop.attackTime / (u.*t.speedLevel / 50 + 1) * (1 - pp.BFSpdPerkI / 100);
    // Succubus perk II reaches the three lowest types.
    if (sucSkill && (pp.SucPerkII >= 1 ? n <= 3 : pp.SucPerkI >= 1 && n == 3)) time *= SpdBonusSucSkill;
    // A floor of 10 also keeps the time clear of zero, whatever the levels and perks come to.
    this->*t.attackTime = time < 10 ? 10 : time;
  }

  // The dungeon bonus is a share, not a factor. A BattlefieldBonus of 100 with every other term
  // neutral gives 1, which the product below turns into a doubling; a BattlefieldBonus of 0
  // cancels all the terms multiplied onto it.
  const double dungeon = g.DG->BattlefieldBonus / 100 * (g.PTO->AdventureSaveLevel / 20 + 1) *
                         (g.POM->PowerV2DungeonBonusesPermanent / 100 + 1) * (g.SYM->Layer13Bonus + 1) *
                         (g.AB->ABDungeonBonuses + 1) * (g.DAM->DungeonBonusAGLevel / 20 + 1) * (g.CM->SRow3Buff + 1) *
                         (g.CM->SRow3Perma + 1) * (g.CLM->CultistDungeonBonusBonus + 1) *
                         std::pow(1.0025, g.TRM->RomosDungeonBonusesLevel);
  // Most terms are written as bonus + 1, so zero is neutral. The companion, alchemy and PowerMana
  // BattlefieldBonus values enter bare and must already be factors, with 1 as neutral; a 0 there
  // would wipe out the army's attack.
  const double p = (g.PTO->ArenaSaveLevel / 10 + 1) * (u.DemonicUpgradeUnitsAtkLevel / 100 + 1) *
                   (g.PM->PullBattlefieldDmg / 100 + 1) * g.WM->GetBonusMultiMood(kBattlefieldDamage, false) *
                   g.AL->GetBonusValue(kBattlefieldDamage, false) * (g.CM->Line9Buff + 1) *
                   (g.CM->Row3Perma / 100 + 1) * (g.JAS->JaduMantarLevel / 10 + 1) * (dungeon + 1) *
                   (0.05 * Utils::Triangle(pp.BFDmgPerk) + 1) * g.POM->BattlefieldBonus * (pp.BFAtkPerkI / 40 + 1) *
                   (g.CLM->NecromancerDamageBonus + 1);
  // Continues in big values because the powers can outgrow a double. The last base is 1.1 when
  // both challenge bonuses are 0, so 2 completions give 1.21. With 0 completions the power is 1
  // and those two bonuses have no effect.
  AtkBonusBD = BigValue(p) * RB->ReincBFBonusBD * BigValue(tm.BFDmg25Bonus + 1) * BigValue(tm.BFDmg100Bonus + 1) *
               Pow(BigValue(1.01), g.TRM->RomosBFDmgLevel) *
               Pow(BigValue(1.1 + 0.015 * tm.IFChallenge15Bonus + 0.035 * tm.IFChallenge35Bonus),
                   static_cast<double>(g.AC->IFChallenge6Completion));

  const bool golSkill = Unit4Quantity > 10;
  if (golSkill) AtkBonusGolSkill = PlazaPrestige::UnitSkillGain(Unit4Quantity);
  for (int n = 1; n <= kTroopCount; ++n) {
    const battlefield::TroopFields& t = TroopOf(n);
    // The flat gain per level joins the base before the common factor, so each level is multiplied
    // as well.
    BigValue atk = BigValue(t.troop.attack + t.troop.attackStep * u.*t.attackLevel) * AtkBonusBD;
    if (golSkill && (pp.GolPerkII >= 1 ? n <= 2 || n == 4 : pp.GolPerkI >= 1 && n == 4))
      atk *= BigValue(AtkBonusGolSkill);
    this->*t.attack = Round(atk);
  }
  // The key is built afresh because the stats have just changed. Keeping the one tested at the top
  // would store the old results, and the next call would miss.
  keptUnitStats_.Keep(withStats(key), true);
}

// ---- hiring ----

double BattlefieldMain::HireCost(int troop, double price, double n) {
  const double s = TroopOf(troop).troop.priceStep;
  // Sum of n prices that rise by s each time. With price 100, step 10 and n = 3 it is 300 + 45 -
  // 15 = 330, the same as 100 + 110 + 120.
  return price * n + s * n * n / 2 - s * n / 2;
}

// Hires the whole entered amount or nothing: every refusal returns before the first write, so
// pool, quantity, price and counters move together.
void BattlefieldMain::BuyUnit(int troop) {
  if (!wired_ || !TroopUnlocked(troop)) return;
  const double n = GM->ManaInputBD().ToDouble();
  const battlefield::TroopFields& t = TroopOf(troop);
  const double p = this->*t.price;
  double cost = 0;
  // For p = 5 and n = 3 the sum is (7 × 8 - 5 × 4) / 2 = 18, which is 5 + 6 + 7.
  if (troop == 1) {
    // The skeletons' sum, tested in big values: ((p − 1 + n)(p + n) − p(p − 1)) / 2.
    const BigValue big = (BigValue(p - 1 + n) * BigValue(p + n) - BigValue(p) * BigValue(p - 1)) / BigValue(2);
    if (BigValue(GM->HellMana) < big) return;
    cost = big.ToDouble();
  } else {
    cost = HireCost(troop, p, n);
    // A NaN cost makes this comparison false and slips past it; the finite test below is what
    // stops it.
    if (GM->HellMana < cost) return;
  }
  // An amount beyond the double range makes a cost that is no number: it would write NaN into the pool.
  if (!std::isfinite(cost) || !std::isfinite(n)) return;
  GM->HellMana -= cost;
  this->*t.quantity += n;
  // Leaves the price of the next unit: after three at 100, 110 and 120 it stands at 130.
  this->*t.price += t.troop.priceStep * n;
  if (troop == 2) Unit2Bought += n;
  GM->BFA->BattlefieldUnitBoughtCurrent += n;
}

// ---- locks and pages ----

void BattlefieldMain::TroopUnlock() {
  if (!wired_) return;
  // Type n uses slot n - 1. The loop starts at type 2, so slot 0 is not written here.
  for (int n = 2; n <= kTroopCount; ++n) {
    const bool locked = !TroopUnlocked(n);
    Display.troopLocks[static_cast<std::size_t>(n - 1)] = locked;
    Display.upgradeLocks[static_cast<std::size_t>(n - 1)] = locked;
  }
  Display.resetPanelShown = GM->SS->BattlefieldReset != 0;
  Display.unitResetOff = UnitResetOn == 0;
  Display.waveResetOff = WaveResetOn == 0;
  Display.warpOff = TimeWarpOnOff == 0;
}

bool BattlefieldMain::PageShown(Page page) const {
  // The wired flag is tested first because the two tests after it follow pointers.
  return wired_ && OCF->Shown(TabObject::BattlefieldFeature) && GM->OU->Shows(page);
}

BigValue BattlefieldMain::ArmyAttack() const {
  BigValue sum;
  // Multiplied as big values, so a large attack times a large count does not overflow a double.
  for (const battlefield::TroopFields& t : Troops()) sum += this->*t.attack * BigValue(this->*t.quantity);
  return sum;
}

void BattlefieldMain::PageDisplay() {
  // The counts, bars and wave panel stand in one top row and one side panel seen over every page, so they
  // are written whichever page shows; only the attack bars belong to the units page alone.
  if (!wired_ || !OCF->Shown(TabObject::BattlefieldFeature) || !GM->OU->Showing) return;
  const int f = GM->NumberFormat;
  BattlefieldTexts::WavePanel(*this, Display);
  Display.reward = DEReward;
  Display.hellMana = StringUtils::ToShortString(GM->HellMana, 9, 3, f);
  Display.hellManaBar = static_cast<float>(GM->HellManaTickCurrent / GM->HellManaTickTime);
  Display.hellSpirit = StringUtils::ToShortString(GM->HellPower, 9, 3, f);
  Display.hellSpiritBar = static_cast<float>(GM->HellPowerTickCurrent / GM->HellPowerTickTime);
  Display.demonicEssence = StringUtils::ToShortString(DemonicEssence, 9, 3, f);
  if (!PageShown(Page::Units)) return;
  for (int n = 1; n <= kTroopCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    // UnitSpeed is indexed from 0 while AttackTime takes the type number from 1.
    Display.attackBars[i] = static_cast<float>(UnitSpeed[i] / AttackTime(n));
  }
}

}  // namespace vork
