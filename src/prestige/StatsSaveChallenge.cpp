/*
 * Moves progress out of the game when a challenge starts and puts it back when the challenge ends.
 * Each ChallengeReset method fills Temp fields, and the Finish method of the same suffix writes
 * them back, so a Finish is only meaningful after its Reset. Shared member-pointer tables keep the
 * two directions in the same order. Meanwhile the set-aside mana and spirit caps can still grow,
 * at a price that two timers derive from the caps themselves. A slower timer keeps a last good
 * copy of both caps and repairs them from it.
 */
#include "prestige/StatsSaveChallenge.h"

#include <array>
#include <cmath>

#include "battle/Dungeon.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/NextLifeNeeds.h"
#include "economy/PowerMana.h"
#include "game/registry/GameSceneManagers.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/AcceptReincarnation.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/ExpShop.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {

namespace {

using S = StatsSaveChallenge;

// The generator's nine essences, in PowerMana::TakeChallengeEssences' order.
constexpr std::array<BigValue S::*, 9> kEssences{
    &S::TempManaRefillEssenceBD,      &S::TempManaPowerEssenceBD,        &S::TempPowerStrengthEssenceBD,
    &S::TempPowerDefenseEssenceBD,    &S::TempPowerGoldEssenceBD,        &S::TempPowerExpEssenceBD,
    &S::TempPowerMeditationEssenceBD, &S::TempPowerReincarnateEssenceBD, &S::TempPowerDungeonEssenceBD};

// The eight dungeons a challenge sets aside (by Dungeon position) and their four fields here.
struct DungeonTemps {
  // The dungeon this row belongs to. The member pointers beside it let one loop serve each row in
  // both directions.
  int position;
  BigValue S::*current;
  BigValue S::*max;
  double S::*floor;
  double S::*bonus;
};
// The attack row must stay first: in the Deep and Dark challenge the loops stop after one row.
constexpr std::array<DungeonTemps, 8> kDungeons{{
    {Dungeon::ATTACKDG, &S::TempAttackCurrentHPBD, &S::TempAttackMaxHPBD, &S::TempAttackFloor, &S::TempAttackBonus},
    {Dungeon::MANADG, &S::TempManaCurrentHPBD, &S::TempManaMaxHPBD, &S::TempManaFloor, &S::TempManaBonus},
    {Dungeon::CONJURINGDG, &S::TempConjuringCurrentHPBD, &S::TempConjuringMaxHPBD, &S::TempConjuringFloor,
     &S::TempDGConjuringBonus},
    {Dungeon::GOLDEXPDG, &S::TempGoldExpCurrentHPBD, &S::TempGoldExpMaxHPBD, &S::TempGoldExpFloor,
     &S::TempGoldExpBonus},
    {Dungeon::SLAVESDG, &S::TempSlaveCurrentHPBD, &S::TempSlaveMaxHPBD, &S::TempSlaveFloor, &S::TempSlaveBonus},
    {Dungeon::ESSENCEDG, &S::TempEssenceCurrentHPBD, &S::TempEssenceMaxHPBD, &S::TempEssenceFloor,
     &S::TempEssenceBonus},
    {Dungeon::REINCARNATIONDG, &S::TempReincarnationCurrentHPBD, &S::TempReincarnationMaxHPBD,
     &S::TempReincarnationFloor, &S::TempReincarnationBonus},
    {Dungeon::SPIRITDG, &S::TempSpiritusCurrentHPBD, &S::TempSpiritusMaxHPBD, &S::TempSpiritusFloor,
     &S::TempSpiritusBonus},
}};

// PlazaTown::ChallengeLevels' order.
constexpr std::array<double S::*, 12> kPlaza{
    &S::TempAqueductLevel,  &S::TempMagicCircleLevel,    &S::TempGeneticLaboratoryLevel, &S::TempTrainingsDummyLevel,
    &S::TempScoutCampLevel, &S::TempAncientLibraryLevel, &S::TempDemonMarketLevel,       &S::TempAqueductSaveLevel,
    &S::TempMagicSaveLevel, &S::TempGeneticSaveLevel,    &S::TempTrainingSaveLevel,      &S::TempScoutSaveLevel};

// PlazaPrestige::ChallengePerks' order.
constexpr std::array<double S::*, 12> kPerks{
    &S::TempGoldx10PerkI,      &S::TempGoldx10PerkII,     &S::TempGoldx10PerkIII,     &S::TempExpx5PerkI,
    &S::TempExpx5PerkII,       &S::TempExpx5PerkIII,      &S::TempManaRefx10PerkI,    &S::TempManaRefx10PerkII,
    &S::TempManaRefx10PerkIII, &S::TempSpiritRefx10PerkI, &S::TempSpiritRefx10PerkII, &S::TempSpiritRefx10PerkIII};

// The saved mana cap's ladder: the first row whose bound the cap does not pass. The first two rates are
// fixed; the others are the cap-rate bonus times the row's factor, at most 7,500.
struct ManaRow {
  // Inclusive: a cap of exactly 1e6 still uses the first row.
  double upTo;
  // The rate itself in a fixed row, otherwise what the cap-rate bonus is multiplied by.
  double factor;
  bool fixed;
};
// Bounds must ascend, because the search stops at the first row that fits.
constexpr std::array<ManaRow, 24> kManaLadder{{
    {1e6, 10000, true},  {1e7, 7500, true},   {5e7, 5000, false},   {1e8, 2500, false},   {2.5e8, 1000, false},
    {5e8, 500, false},   {1e9, 250, false},   {2.5e9, 120, false},  {5e9, 60, false},     {1e10, 30, false},
    {2.5e10, 15, false}, {5e10, 7.5, false},  {1e11, 3, false},     {2.5e11, 1, false},   {5e11, 0.5, false},
    {5e14, 0.25, false}, {5e23, 0.1, false},  {5e29, 0.05, false},  {5e35, 0.025, false}, {5e41, 0.0002, false},
    {5e47, 2e-6, false}, {5e53, 1e-8, false}, {5e60, 2e-11, false}, {5e80, 2e-14, false},
}};
constexpr double kManaLastFactor = 2e-17;  // above 5e80

// A factor of 5000 with a bonus of 2 would be 10,000 and is held at 7,500. A comparison with NaN
// is false, which is why it lands on the limit.
double LimitedRate(double product) { return product <= 7500 ? product : 7500; }  // NaN gives 7,500 too

// Zero and negative values do not count as broken. The overload below applies the same test to the
// spirit cap, which is a double.
bool Broken(const BigValue& v) { return v.IsNaN() || v.IsPositiveInfinity(); }
bool Broken(double v) { return std::isnan(v) || v == INFINITY; }

}  // namespace

void StatsSaveChallenge::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AC = m.Get<AcceptChallenge>();
  AR = m.Get<AcceptReincarnation>();
  RB = m.Get<ReincarnationBonus>();
  POM = m.Get<PowerMana>();
  ES = m.Get<ExpShop>();
  DG = m.Get<Dungeon>();
  PTO = m.Get<PlazaTown>();
  PP = m.Get<PlazaPrestige>();
  ATC = m.Get<AutoConjuring>();
}

void StatsSaveChallenge::Start() {
  if (GM == nullptr) return;  // a lone object made by lookup has nothing to keep
  // Twenty runs a second keep the price in step with a cap that grows during the challenge.
  InvokeRepeating("ManaNeedChallenge", 0.1f, 0.05f, [this] { ManaNeedChallenge(); });
  InvokeRepeating("PowerNeedChallenge", 0.1f, 0.05f, [this] { PowerNeedChallenge(); });
  InvokeRepeating("AntiBreak", 15, 5, [this] { AntiBreak(); });
}

// ---- set aside ----------------------------------------------------------------------------------------

void StatsSaveChallenge::ChallengeResetMain() {
  // The caps handed over here become the set-aside ones that GrowSavedManaCap and
  // GrowSavedPowerCap raise.
  const GameManager::ChallengeCaps caps = GM->TakeCapsForChallenge(ES->ExpManaLimitBD);
  TempManaLimitBD = caps.manaLimit;
  // Before the third First Step completion the refill won from challenges is out of force in challenges.
  if (AC->FirstStepCompletion <= 2) TempManaRefillBD = AC->TakeFirstStepManaRefill();
  TempPowerLimit = caps.powerLimit;
  TempPowerRefill = caps.powerPerTick;
  // FinishChallengeMain uses the same threshold. The life bonuses are only copied here;
  // ChallengeResetReincarnationBonuses sets them to 100, so it has to run afterwards or the copies
  // would hold 100 as well.
  if (AC->Challenge6Completion >= 3) {
    TempMeditationBonusBD = RB->LifeMeditationBonusBD;
    TempMeditationAmountBD = AR->MeditationBonusBD;
    TempConjuringBonusBD = RB->LifeConjuringBonusBD;
    TempConjuringAmountBD = AR->ConjuringBonusBD;
    TempStageBonusBD = RB->LifeStageBonusBD;
    TempDEBonusBD = RB->LifeDEBonusBD;
    TempDEAmountBD = AR->DEBonusBD;
    TempMaxStageEver = GM->TakeBestStageEver();
  }
  // The needs follow the saved caps at once, before the first payout of the run can read them.
  ManaNeedChallenge();
  // Depends on TempPowerLimit having been set above.
  PowerNeedChallenge();
}

void StatsSaveChallenge::ChallengeResetGenerator() {
  const std::array<BigValue, 9> kept = POM->TakeChallengeEssences();
  // Values pair up by index alone, so the table must match the order in which PowerMana hands them
  // over.
  for (std::size_t i = 0; i < kept.size(); ++i) this->*kEssences[i] = kept[i];
}

// The life bonuses and the banked amounts belong to the reincarnation; it keeps no reset of its own for a
// challenge, so they are written here.
void StatsSaveChallenge::ChallengeResetReincarnationBonuses() {
  // A bonus rests at 100 and a banked amount at 0. The total in ReincarnateBonusBD follows at the
  // next RBRefresh.
  RB->LifeStageBonusBD = BigValue(100);
  AR->ConjuringBonusBD = BigValue(0);
  RB->LifeConjuringBonusBD = BigValue(100);
  AR->MeditationBonusBD = BigValue(0);
  RB->LifeMeditationBonusBD = BigValue(100);
  AR->DEBonusBD = BigValue(0);
  RB->LifeDEBonusBD = BigValue(100);
}

void StatsSaveChallenge::ChallengeResetDungeon() {
  const bool attackOnly = AC->CurrentChallenge == challenges::kDeepAndDark;
  for (const DungeonTemps& d : kDungeons) {
    // The state must be read before RestartForChallenge, which starts this dungeon over.
    const Dungeon::ChallengeKept k = DG->KeptForChallenge(d.position);
    this->*d.current = k.currentHP;
    this->*d.max = k.maxHP;
    this->*d.floor = k.floor;
    this->*d.bonus = k.bonus;
    DG->RestartForChallenge(d.position);
    // Leaves the other rows' Temp fields untouched; FinishChallengeDungeon stops at the same
    // point.
    if (attackOnly) break;
  }
}

void StatsSaveChallenge::ChallengeResetExpShop() {
  TempFirstStepManaRefillBD = AC->TakeFirstStepManaRefill();
  TempCurrentExpBD = GM->TakeExperience();
  // Each kept value gets its own field, and FinishChallengeExpShop passes them back by position,
  // so the two lists must stay aligned.
  const ExpShop::ChallengeKept k = ES->TakeForChallenge();
  TempBuyLimitPriceBD = k.buyLimitPrice;
  TempBuyRefillPriceBD = k.buyRefillPrice;
  TempBuyPowerPriceBD = k.buyPowerPrice;
  TempBuyUniquePriceBD = k.buyUniquePrice;
  TempExpManaLimitBD = k.manaLimit;
  TempExpRefillBonusBD = k.refillBonus;
  TempExpPowerBonusBD = k.powerBonus;
  TempExpUniqueBonusBD = k.uniqueBonus;
  TempUniqueBought = k.uniqueBought;
  GM->StartChallengeMana();
}

void StatsSaveChallenge::ChallengeResetPlaza() {
  const std::array<double, 12> kept = PTO->TakeChallengeLevels();
  // FinishChallengePlaza walks the same table, so each level returns to the slot it came from.
  for (std::size_t i = 0; i < kept.size(); ++i) this->*kPlaza[i] = kept[i];
}

void StatsSaveChallenge::ChallengeResetGenv2() {
  const std::array<double, 4> kept = POM->TakeV2Permanents();
  // The order is demons, conjuring, generator, dungeon, and FinishChallengeGenv2 returns them in
  // that order.
  TempPowerV2DemonsBonusesPermanent = kept[0];
  TempPowerV2ConjuringBonusesPermanent = kept[1];
  TempPowerV2GeneratorBonusesPermanent = kept[2];
  TempPowerV2DungeonBonusesPermanent = kept[3];
}

void StatsSaveChallenge::ChallengeResetPerkv2() {
  const std::array<double, 12> kept = PP->TakeChallengePerks();
  // The indices tie the twelve values to kPerks in both directions.
  for (std::size_t i = 0; i < kept.size(); ++i) this->*kPerks[i] = kept[i];
}

void StatsSaveChallenge::ChallengeResetPerkv3() {
  const std::array<double, 2> kept = PP->TakeReincarnationPerks();
  // Both feed the terms in ReincarnationBonus::CurrentTerms, so the preview changes once they are
  // taken.
  TempSReincBonus = kept[0];
  TempReincarnationPerk = kept[1];
}

// ---- give back ----------------------------------------------------------------------------------------

void StatsSaveChallenge::FinishChallengeMain() {
  // Gives back the caps including any growth during the challenge, so it must come before the
  // fields are cleared.
  GM->RestoreCapsAfterChallenge({TempManaLimitBD, TempPowerLimit, TempPowerRefill});
  // Zero also ends the growth: the next ManaNeedChallenge computes a need of 0, and
  // GrowSavedManaCap returns on that.
  TempManaLimitBD = BigValue(0);
  // First Step's completion raises its count before this runs: a refill set aside at two completions comes
  // back with the third.
  if (AC->FirstStepCompletion <= 3) {
    AC->ReturnFirstStepManaRefill(TempManaRefillBD);
    TempManaRefillBD = BigValue(0);
  }
  TempPowerLimit = 0;
  TempPowerRefill = 0;
  // Below three completions the comparisons and the clearing that follow are both skipped.
  if (AC->Challenge6Completion < 3) return;
  // After three Time Loop completions a life bonus held before the challenge comes back when it is better.
  if (TempConjuringBonusBD > RB->LifeConjuringBonusBD) {
    // The amount travels with its bonus so that the tab shows a matching pair. A set-aside 180
    // replaces 150; on a tie the bonus earned in the challenge stays.
    RB->LifeConjuringBonusBD = TempConjuringBonusBD;
    AR->ConjuringBonusBD = TempConjuringAmountBD;
  }
  if (TempMeditationBonusBD > RB->LifeMeditationBonusBD) {
    RB->LifeMeditationBonusBD = TempMeditationBonusBD;
    AR->MeditationBonusBD = TempMeditationAmountBD;
  }
  if (TempDEBonusBD > RB->LifeDEBonusBD) {
    RB->LifeDEBonusBD = TempDEBonusBD;
    AR->DEBonusBD = TempDEAmountBD;
  }
  // The amount behind this bonus is the best stage ever, which GameManager holds, so it goes back
  // through GM and not AR.
  if (TempStageBonusBD > RB->LifeStageBonusBD) {
    RB->LifeStageBonusBD = TempStageBonusBD;
    GM->RestoreBestStageEver(TempMaxStageEver);
  }
  // Once cleared, these cannot win a later comparison against a life bonus of 100 or more.
  TempConjuringBonusBD = TempConjuringAmountBD = TempMeditationBonusBD = TempMeditationAmountBD = BigValue(0);
  TempDEBonusBD = TempDEAmountBD = TempStageBonusBD = BigValue(0);
  TempMaxStageEver = 0;
}

// Reads the same table that ChallengeResetGenerator filled. The Temp fields keep their values
// afterwards.
void StatsSaveChallenge::FinishChallengeGenerator() {
  std::array<BigValue, 9> kept;
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = this->*kEssences[i];
  POM->ReturnChallengeEssences(kept);
}

void StatsSaveChallenge::FinishChallengeDungeon() {
  // CurrentChallenge must still name the challenge being finished. If it were cleared first, all
  // eight rows would be written back, including ones that were not set aside for this run.
  const bool attackOnly = AC->CurrentChallenge == challenges::kDeepAndDark;
  for (const DungeonTemps& d : kDungeons) {
    DG->RestoreFromChallenge(d.position, {this->*d.current, this->*d.max, this->*d.floor, this->*d.bonus});
    if (attackOnly) break;
  }
}

void StatsSaveChallenge::FinishChallengeExpShop() {
  AC->ReturnFirstStepManaRefill(TempFirstStepManaRefillBD);
  GM->ReturnExperience(TempCurrentExpBD);
  // Filled by position: four prices, then the limit and three bonuses, then the bought count.
  ES->RestoreFromChallenge({TempBuyLimitPriceBD, TempBuyRefillPriceBD, TempBuyPowerPriceBD, TempBuyUniquePriceBD,
                            TempExpManaLimitBD, TempExpRefillBonusBD, TempExpPowerBonusBD, TempExpUniqueBonusBD,
                            TempUniqueBought});
}

void StatsSaveChallenge::FinishChallengePlaza() {
  std::array<double, 12> kept;
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = this->*kPlaza[i];
  PTO->RestoreChallengeLevels(kept);
  // Must follow the restore, because it reads the market level that the restore puts back. A
  // conjuring total of 200 at level 3 adds 600 demons.
  GM->AddDemons(ATC->ConjTotalLvl * PTO->DemonMarketLevel);
}

void StatsSaveChallenge::FinishChallengeGenv2() {
  POM->RestoreV2Permanents({TempPowerV2DemonsBonusesPermanent, TempPowerV2ConjuringBonusesPermanent,
                            TempPowerV2GeneratorBonusesPermanent, TempPowerV2DungeonBonusesPermanent});
}

void StatsSaveChallenge::FinishChallengePerkv2() {
  std::array<double, 12> kept;
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = this->*kPerks[i];
  PP->RestoreChallengePerks(kept);
}

void StatsSaveChallenge::FinishChallengePerkv3() {
  PP->RestoreReincarnationPerks({TempSReincBonus, TempReincarnationPerk});
}

// ---- the saved caps' needs and growth -------------------------------------------------------------------

void StatsSaveChallenge::ManaNeedChallenge() {
  const BigValue& C = TempManaLimitBD;
  // A NaN cap keeps the previous need until AntiBreak has repaired the cap.
  if (C.IsNaN()) return;
  const double B = GM != nullptr ? GM->ManaCapRateBonus : 1;
  // The rate for a cap above the last bound; a matching row replaces it.
  double r = LimitedRate(kManaLastFactor * B);
  for (const ManaRow& row : kManaLadder) {
    if (C <= BigValue(row.upTo)) {
      // With a bonus of 1, a cap of 2e7 falls in the 5e7 row: the rate is 5000 and the need 4000.
      // A bonus of 2 is held at 7,500 and lowers the need to about 2667. Fixed rows bypass the
      // limit, so the first one can use 10,000.
      r = row.fixed ? row.factor : LimitedRate(row.factor * B);
      break;
    }
  }
  // The need is the gain that buys one point of cap, so a higher rate makes growth cheaper.
  TempNextLifeManaBD = C / BigValue(r);
}

void StatsSaveChallenge::PowerNeedChallenge() {
  // When no divisor comes back, the need stays as it was. Rounding down can give 0, which stops
  // GrowSavedPowerCap.
  if (auto d = NextLifeNeeds::SavedPowerNeedDivisor(TempPowerLimit))
    TempNextLifePower = std::floor(TempPowerLimit / *d);
}

void StatsSaveChallenge::GrowSavedManaCap(const BigValue& gain) {
  // A need that is zero, negative or not finite skips the growth, so the division below always has
  // a usable divisor.
  if (!(TempNextLifeManaBD > BigValue(0)) || !TempNextLifeManaBD.IsFinite()) return;
  const BigValue g = gain / TempNextLifeManaBD;
  const BigValue quarter = TempManaLimitBD / BigValue(4);
  // One call adds at most a quarter of the cap. With cap 1000, need 10 and gain 5000, the share is
  // 500 but only 250 is added.
  TempManaLimitBD += g >= quarter ? quarter : g;
}

// The spirit cap follows the same rule in double: cap 400, need 10 and gain 300 add 30, below the
// quarter of 100, and give 430.
void StatsSaveChallenge::GrowSavedPowerCap(double gain) {
  if (!(TempNextLifePower > 0) || !std::isfinite(TempNextLifePower)) return;
  const double g = gain / TempNextLifePower;
  const double quarter = TempPowerLimit * 0.25;
  TempPowerLimit += g >= quarter ? quarter : g;
}

const char* StatsSaveChallenge::RepairNeeds() {
  // Both tests are taken before anything is repaired, so the returned text names what was broken
  // on entry, or is empty if nothing was.
  const bool mana = !TempNextLifeManaBD.IsFinite();
  const bool power = !std::isfinite(TempNextLifePower);
  if (mana) {
    // A finite fallback that remains if ManaNeedChallenge returns early on a NaN cap; otherwise it
    // is overwritten at once.
    TempNextLifeManaBD = BigValue(10000);
    ManaNeedChallenge();
  }
  if (power) {
    // Stays in place when PowerNeedChallenge gets no divisor.
    TempNextLifePower = 1000;
    PowerNeedChallenge();
  }
  if (mana && power) return "TempNextLifeManaBD, TempNextLifePower";
  if (mana) return "TempNextLifeManaBD";
  return power ? "TempNextLifePower" : "";
}

void StatsSaveChallenge::AntiBreak() {
  if (Broken(TempManaLimitBD)) {
    // Falls back to the copy from the last pass that found the cap whole. A copy of zero counts as
    // none, and the fixed value is used.
    TempManaLimitBD = TempManaCapSaveBD.IsZero() ? BigValue(50000000) : TempManaCapSaveBD;
  } else {
    TempManaCapSaveBD = TempManaLimitBD;
  }
  if (Broken(TempPowerLimit)) {
    // The two caps are handled separately, so a broken spirit cap does not roll back the mana cap.
    TempPowerLimit = TempSpiritCapSave != 0 ? TempSpiritCapSave : 500000;
  } else {
    TempSpiritCapSave = TempPowerLimit;
  }
}

}  // namespace vork
