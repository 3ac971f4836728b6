/*
 * Turns essence into percentage bonuses, in two families. A V1 release moves a share of the held
 * essence into one stat's pool, and each stat has a permanent part computed from its pool and a
 * current part from the essence still held; a V2 release spends whole bases of essence for points
 * that add up. GeneratorStates recomputes the derived values and texts once a second and after
 * each release, so pools, held essence, charges and V2 points are the real state. Update only
 * copies the stored texts to the rows while their tab is shown. The tables below hold what differs
 * between stats, and their row index is the stat or bonus number used throughout.
 */
#include "economy/PowerMana.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/SoulProgress.h"
#include "core/Tutorial.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "core/screen/LockReason.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerTimer.h"
#include "economy/PowerUse.h"
#include "fishing/CookingMain.h"
#include "fishing/MasterBaitQuest.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

// ---- the tables ------------------------------------------------------------------------------------------

enum class Gate { Always, MaxStageLife, PetStage, ExpSpecialGenerator1, GenPerkI };
// What else a release of the stat sets off, handled in ReleaseExtraStep.
enum class Extra { None, Tutorial, BaitMaster };

// Above its cap a percentage of rows 12 to 15 follows G × (k × log10(x) − m + cap) instead of the power law;
// the cap is compared with the weighted power term (row 12's current with R / 100).
struct SoftCap {
  // Example for row 12, permanent: a pool of 1e60 gives 1000 × 60 − 57000 + 5000 = 8,000 times G,
  // where the power law would give about 8,563. Beyond the cap each further factor of ten in
  // essence adds a fixed k × G.
  double permanentCap, permanentK, permanentM;
  double currentCap, currentK, currentM;
  // For row 12 the two forms agree except for rounding, as its wC is 0.01.
  bool currentByHundred;
};
constexpr std::array<SoftCap, 4> kSoftCaps{{
    {5000, 1000, 57000, 2500, 500, 28500, true},
    {1000, 200, 11600, 500, 100, 5800, false},
    {100, 20, 1330, 50, 10, 665, false},
    {50, 10, 665, 25, 5, 332, false},
}};

// A V1 stat: R(x) = 3 ^ (s × log_b(x) + c); Permanent = base + wP × G × R(pool), Current = base + wC × G ×
// R(essence held).
struct Stat {
  // Each time x grows by a factor of b^(1/s), R triples: for b = 15 and s = 0.2 that is 15^5 =
  // 759,375 times the essence. cP and cC shift the exponent for the permanent and the current
  // part. A base of 100 marks a percentage whose neutral value is 100; base-0 stats are neutral at
  // 0.
  double b, s, cP, wP, cC, wC, base;
  Gate gate;
  double gateAt;
  BigValue PowerMana::*pool;
  double PowerMana::*permanent;
  double PowerMana::*current;
  // GeneratorStates tests this pointer for null before it writes a preview.
  double PowerMana::*nextCharge;  // none for rows 13 to 15
  double PowerMana::*gain;
  int softCap;                  // into kSoftCaps, -1 for none
  double PowerMana::*combined;  // the base-0 stats' factor
  Extra extra;
};

using PM = PowerMana;
// Position is identity: the index selects the release button, the entry of StatTexts and the stat
// argument of the methods, so a row cannot be moved alone. Worked through for the first row: a
// pool of 759,375 has log15 = 5, R = 3^(0.2 × 5 + 1.2), about 11.21, and a permanent value of 100
// + 11.21 × G.
constexpr std::array<Stat, GeneratorPanel::kStats> kStatTable{{
    {15, 0.2, 1.2, 1, 1.2, 0.5, 100, Gate::Always, 0, &PM::ManaRefillEssenceBD, &PM::ManaRefillPermanent,
     &PM::ManaRefillCurrent, &PM::ManaRefillNextCharge, &PM::ManaRefillGain, -1, nullptr, Extra::Tutorial},
    {15, 0.2, 1.2, 1, 1.2, 0.5, 100, Gate::Always, 0, &PM::ManaPowerEssenceBD, &PM::ManaPowerPermanent,
     &PM::ManaPowerCurrent, &PM::ManaPowerNextCharge, &PM::ManaPowerGain, -1, nullptr, Extra::Tutorial},
    {10, 0.334, 1.5, 0.5, 1.7, 0.5, 100, Gate::Always, 0, &PM::PowerStrengthEssenceBD, &PM::PowerStrengthPermanent,
     &PM::PowerStrengthCurrent, &PM::PowerStrengthNextCharge, &PM::PowerStrengthGain, -1, nullptr, Extra::Tutorial},
    {10, 0.334, 1.5, 0.5, 1.7, 0.5, 100, Gate::Always, 0, &PM::PowerDefenseEssenceBD, &PM::PowerDefensePermanent,
     &PM::PowerDefenseCurrent, &PM::PowerDefenseNextCharge, &PM::PowerDefenseGain, -1, nullptr, Extra::Tutorial},
    {15, 0.2, 1.2, 1.2, 1.2, 0.667, 100, Gate::Always, 0, &PM::PowerGoldEssenceBD, &PM::PowerGoldPermanent,
     &PM::PowerGoldCurrent, &PM::PowerGoldNextCharge, &PM::PowerGoldGain, -1, nullptr, Extra::Tutorial},
    {15, 0.2, 1.2, 0.667, 1.2, 0.334, 100, Gate::Always, 0, &PM::PowerExpEssenceBD, &PM::PowerExpPermanent,
     &PM::PowerExpCurrent, &PM::PowerExpNextCharge, &PM::PowerExpGain, -1, nullptr, Extra::Tutorial},
    {10, 0.167, 1.5, 1, 1.5, 0.5, 100, Gate::MaxStageLife, 100, &PM::PowerMeditationEssenceBD,
     &PM::PowerMeditationPermanent, &PM::PowerMeditationCurrent, &PM::PowerMeditationNextCharge,
     &PM::PowerMeditationGain, -1, nullptr, Extra::None},
    {10, 0.167, 1.5, 1, 1.5, 0.5, 100, Gate::MaxStageLife, 125, &PM::PowerDungeonEssenceBD, &PM::PowerDungeonPermanent,
     &PM::PowerDungeonCurrent, &PM::PowerDungeonNextCharge, &PM::PowerDungeonGain, -1, nullptr, Extra::None},
    {15, 0.2, 1.6, 0.667, 1.6, 0.334, 100, Gate::ExpSpecialGenerator1, 1, &PM::PowerReincarnateEssenceBD,
     &PM::PowerReincarnatePermanent, &PM::PowerReincarnateCurrent, &PM::PowerReincarnateNextCharge,
     &PM::PowerReincarnateGain, -1, nullptr, Extra::None},
    {15, 0.2, 1.6, 0.134, 1.6, 0.067, 0, Gate::GenPerkI, 1, &PM::PowerGatheringEssenceBD, &PM::PowerGatheringPermanent,
     &PM::PowerGatheringCurrent, &PM::PowerGatheringNextCharge, &PM::PowerGatheringGain, -1, &PM::GatheringBonus,
     Extra::None},
    {15, 0.2, 1.6, 0.2, 1.6, 0.1, 0, Gate::PetStage, 225, &PM::PowerBattlefieldEssenceBD,
     &PM::PowerBattlefieldPermanent, &PM::PowerBattlefieldCurrent, &PM::PowerBattlefieldNextCharge,
     &PM::PowerBattlefieldGain, -1, &PM::BattlefieldBonus, Extra::None},
    {15, 0.2, 1.6, 0.02, 1.6, 0.01, 0, Gate::PetStage, 350, &PM::PowerSlimesExpEssenceBD, &PM::PowerSlimesExpPermanent,
     &PM::PowerSlimesExpCurrent, &PM::PowerSlimesExpNextCharge, &PM::PowerSlimesExpGain, 0, &PM::SlimesExpBonus,
     Extra::None},
    {15, 0.2, 1.6, 0.00334, 1.6, 0.00167, 0, Gate::PetStage, 375, &PM::PowerFishingEssenceBD,
     &PM::PowerFishingPermanent, &PM::PowerFishingCurrent, nullptr, &PM::PowerFishingGain, 1, &PM::FishingMastBonus,
     Extra::BaitMaster},
    {15, 0.2, 1.6, 1.0 / 15000, 1.6, 1.0 / 30000, 0, Gate::PetStage, 425, &PM::PowerClassesEssenceBD,
     &PM::PowerClassesPermanent, &PM::PowerClassesCurrent, nullptr, &PM::PowerClassesGain, 2, &PM::ClassesBonus,
     Extra::None},
    {15, 0.2, 1.6, 1.0 / 30000, 1.6, 1.0 / 60000, 0, Gate::PetStage, 475, &PM::PowerSynergyEssenceBD,
     &PM::PowerSynergyPermanent, &PM::PowerSynergyCurrent, nullptr, &PM::PowerSynergyGain, 3, &PM::SynergyBonus,
     Extra::None},
}};

// A V2 bonus: its release adds floor(log_base(essence + 1) × the V2 multiplier) points.
struct Bonus {
  // The base is used twice: as the base of the logarithm and as the price of each whole step of
  // it. ReleaseV2 shows this with numbers.
  double base, stage;
  double PowerMana::*permanent;
  double PowerMana::*gain;
};
constexpr std::array<Bonus, GeneratorPanel::kBonuses> kBonusTable{{
    {1e10, PM::kV2PetStage, &PM::PowerV2DemonsBonusesPermanent, &PM::PowerV2DemonsBonusesGain},
    {1e15, 400, &PM::PowerV2ConjuringBonusesPermanent, &PM::PowerV2ConjuringBonusesGain},
    {1e20, 415, &PM::PowerV2DungeonBonusesPermanent, &PM::PowerV2DungeonBonusesGain},
    {1e25, 430, &PM::PowerV2GeneratorBonusesPermanent, &PM::PowerV2GeneratorBonusesGain},
    {1e30, 450, &PM::PowerV2SlimeBonusesPermanent, &PM::PowerV2SlimeBonusesGain},
    {1e35, 475, &PM::PowerV2AlchemyBonusesPermanent, &PM::PowerV2AlchemyBonusesGain},
}};

constexpr double kReleaseSoulProgress = 5000;

// ---- the formulas ------------------------------------------------------------------------------------

// log_b(x) = log10(x) × ln 10 / ln b. For a power of ten as base (10, 1e10 ... 1e35) it is log10(x) divided by
// the base's exponent: exact at the base's own powers whatever the C library's logarithms round to, where
// the releases floor it (a hair below a whole number would cost a point and a whole base).
double LogBase(const BigValue& x, double base) {
  // A base such as 15, whose mantissa is not 1, takes the general logarithm; the releases floor
  // only the logarithms of the V2 bases, which are all powers of ten.
  const BigValue b(base);
  if (b.mantissa == 1 && b.exponent >= 1) return Log10(x) / static_cast<double>(b.exponent);
  return Log(x, base);
}

// w × G × R, worked out in big values and converted at the end.
double Term(double w, double G, const BigValue& R) { return (BigValue(w) * BigValue(G) * R).ToDouble(); }

// There is no range check here, so callers pass an index from 0 to kStats − 1; ReleaseV1 and
// StatLockReason test theirs first.
const Stat& StatAt(int stat) { return kStatTable[static_cast<std::size_t>(stat)]; }

// A NaN falls back to the stat's neutral value, which is its base. Infinities pass through
// unchanged.
double Guard(const Stat& st, double v) {
  return st.base == 100 ? PowerMana::OneHundredIfNaN(v) : PowerMana::ZeroIfNaN(v);
}

}  // namespace

double PowerMana::OneHundredIfNaN(double v) { return std::isnan(v) ? 100 : v; }
double PowerMana::ZeroIfNaN(double v) { return std::isnan(v) ? 0 : v; }

BigValue PowerMana::Raised(int stat, const BigValue& x, bool permanent) {
  const Stat& st = StatAt(stat);
  // The flag picks only the constant; the caller has to pass the matching essence, the pool for
  // the permanent part or the held essence for the current one. For the third row, 1,000 in the
  // pool gives 3^(0.334 × 3 + 1.5), about 15.6.
  return Pow(BigValue(3), st.s * LogBase(x, st.b) + (permanent ? st.cP : st.cC));
}

bool PowerMana::PastSoftCap(int stat, bool permanent, const BigValue& R) {
  const Stat& st = StatAt(stat);
  if (st.softCap < 0) return false;
  const SoftCap& cap = kSoftCaps[static_cast<std::size_t>(st.softCap)];
  // G is left out of the comparison, so a better multiplier does not bring the cap nearer.
  // Reaching the cap exactly counts as past it: row 13, with a wP of 0.00334 and a cap of 1,000,
  // changes law from an R of about 299,401.
  if (permanent) return !(BigValue(st.wP) * R < BigValue(cap.permanentCap));
  return !((cap.currentByHundred ? R / BigValue(100) : BigValue(st.wC) * R) < BigValue(cap.currentCap));
}

// R has to be Raised(stat, x, permanent) for the same x and flag; it is passed in because
// GeneratorStates needs it again for its own cap tests.
double PowerMana::StatLaw(int stat, bool permanent, const BigValue& x, const BigValue& R, double G) {
  const Stat& st = StatAt(stat);
  double v;
  if (PastSoftCap(stat, permanent, R)) {
    const SoftCap& cap = kSoftCaps[static_cast<std::size_t>(st.softCap)];
    // No base is added on this branch: the rows with a soft cap all have base 0.
    v = permanent ? G * (cap.permanentK * Log10(x) - cap.permanentM + cap.permanentCap)
                  : G * (cap.currentK * Log10(x) - cap.currentM + cap.currentCap);
  } else {
    v = st.base + Term(permanent ? st.wP : st.wC, G, R);
  }
  return st.base == 100 ? OneHundredIfNaN(v) : ZeroIfNaN(v);
}

std::string PowerMana::PercentText(double shown, std::int32_t nf) {
  return (shown < 1000 ? FormatDouble(shown, "F2") : StringUtils::ToShortString(shown, 9, 3, nf)) + "%";
}

std::string PowerMana::StatText(int stat, double value, std::int32_t nf) {
  // The base is taken off so that the text shows the gain alone: a stat of base 100 at 142.5 reads
  // "42.50%".
  return PercentText(value - StatAt(stat).base, nf);
}

void PowerMana::SetSceneReferences(const GameSceneManagers& m) {
  PT = m.Get<PowerTimer>();
  PU = m.Get<PowerUse>();
  TA = m.Get<TrainingAchievement>();
  AB = m.Get<AchievementBattle>();
  ESS = m.Get<ExpShopSpecial>();
  PP = m.Get<PlazaPrestige>();
  PTO = m.Get<PlazaTown>();
  GM = m.Get<GameManager>();
  // Start, GeneratorStates and both releases return at once while this is false, which keeps them
  // from following unset pointers.
  wired_ = true;
}

void PowerMana::Start() {
  if (!wired_) return;
  InvokeRepeating("GeneratorStates", 1, 1, [this] { GeneratorStates(false); });
  if (GM->OCF != nullptr)
    GM->OCF->Calls.PowerMana.GeneratorStates =
        platform::WeakCall(this, [](PowerMana& pm) { pm.GeneratorStates(false); });
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen the repeating calculation above still runs; only the rows and their buttons
  // are left unbound.
  if (s == nullptr) return;
  stats_ = std::make_shared<GeneratorPanel::StatsPart>(s->TabBinder(GeneratorPanel::kFeature));
  bonuses_ = std::make_shared<GeneratorPanel::BonusesPart>(s->TabBinder(GeneratorPanel::kV2Feature));
  // The screen outlives the scene; the manager may not.
  for (int k = 0; k < GeneratorPanel::kStats; ++k)
    ui::OnClick(stats_->release[static_cast<std::size_t>(k)], platform::WeakCall(this, &PowerMana::ReleaseV1, k));
  for (int k = 0; k < GeneratorPanel::kBonuses; ++k)
    ui::OnClick(bonuses_->release[static_cast<std::size_t>(k)], platform::WeakCall(this, &PowerMana::ReleaseV2, k));
}

bool PowerMana::TabShown(bool v2) const {
  return GM != nullptr && GM->TabShown && GM->TabShown(v2 ? HubTab::GeneratorV2Feature : HubTab::GeneratorFeature);
}

// The second argument is the stage that PetStage gates are compared with; the other gates ignore
// it. StatUnlocked passes GM->PetStage and StatOverlayOpen passes GM->MaxStageLife, so a stat
// gated at 225 with a PetStage of 200 and a MaxStageLife of 300 is locked while its overlay counts
// as open.
bool PowerMana::StatGateHolds(int stat, double petStageGateReads) const {
  const Stat& st = kStatTable[static_cast<std::size_t>(stat)];
  switch (st.gate) {
    case Gate::Always: return true;
    case Gate::MaxStageLife: return GM->MaxStageLife >= st.gateAt;
    case Gate::PetStage: return petStageGateReads >= st.gateAt;
    case Gate::ExpSpecialGenerator1: return ESS->ExpSpecialGenerator1 >= 1;
    case Gate::GenPerkI: return PP->GenPerkI >= 1;
  }
  return false;
}

bool PowerMana::StatUnlocked(int stat) const { return StatGateHolds(stat, GM->PetStage); }
bool PowerMana::StatOverlayOpen(int stat) const { return StatGateHolds(stat, GM->MaxStageLife); }

double PowerMana::StatUnlockStage(int stat) {
  const Stat& st = kStatTable[static_cast<std::size_t>(stat)];
  // 0 stands for "not opened by a stage"; StatOpensAt has to exclude it, or stage 0 would match
  // those stats.
  return st.gate == Gate::MaxStageLife || st.gate == Gate::PetStage ? st.gateAt : 0;
}

double PowerMana::BonusUnlockStage(int bonus) { return kBonusTable[static_cast<std::size_t>(bonus)].stage; }

// Gives the condition whether or not it is already met, so the caller decides when to show it. An
// index out of range gives an empty text.
std::string PowerMana::StatLockReason(int stat) {
  if (stat < 0 || stat >= GeneratorPanel::kStats) return {};
  switch (kStatTable[static_cast<std::size_t>(stat)].gate) {
    case Gate::Always: return {};
    case Gate::MaxStageLife:
    case Gate::PetStage: return screen::BeatStageToUnlock(StatUnlockStage(stat));
    case Gate::ExpSpecialGenerator1: return "Buy it in the Exp Shop's specials to unlock";
    case Gate::GenPerkI: return "Buy its perk in the Plaza to unlock";
  }
  return {};
}

std::string PowerMana::BonusLockReason(int bonus) {
  if (bonus < 0 || bonus >= GeneratorPanel::kBonuses) return {};
  return screen::BeatStageToUnlock(BonusUnlockStage(bonus));
}

bool PowerMana::StatOpensAt(double stage) {
  for (int stat = 0; stat < GeneratorPanel::kStats; ++stat)
    if (StatUnlockStage(stat) > 0 && StatUnlockStage(stat) == stage) return true;
  return false;
}

bool PowerMana::BonusOpensAt(double stage) {
  // Starts at 1 because bonus 0 opens at kV2PetStage, the stage at which V2TabUnlocked lets the
  // whole tab open.
  for (int bonus = 1; bonus < GeneratorPanel::kBonuses; ++bonus)
    if (BonusUnlockStage(bonus) == stage) return true;
  return false;
}

bool PowerMana::V2TabUnlocked(double petStage, int challenge) {
  return petStage >= kV2PetStage && challenge != challenges::kLearnToWalkAgain;
}

bool PowerMana::BonusUnlocked(int bonus) const {
  return GM->PetStage >= kBonusTable[static_cast<std::size_t>(bonus)].stage;
}

double PowerMana::GeneratorMultiplier(bool offlineTime) const {
  // The hardest challenge ignores every bonus below: 1 leaves the plain formulas.
  if (GM->AC->CurrentChallenge == challenges::kHardestChallengeEver) return 1;
  const CookingMain& cm = *GM->CM;
  // Each factor is 1 when its bonus is 0. Levels divided by 20 are worth 5% apiece, so a
  // DwarvenSaveLevel of 10 gives 1.5. PowerV2GeneratorBonusesPermanent comes from a V2 release, so
  // releasing there raises the V1 stats as well. The offline flag only swaps SRow4Buff for
  // SRow4Buffb.
  return (PTO->DwarvenSaveLevel / 20 + 1) * (GM->POM->PowerV2GeneratorBonusesPermanent / 100 + 1) *
         (GM->SYM->Layer14Bonus + 1) * std::pow(1.0025, GM->TRM->PomosGeneratorBonusesLevel) *
         (GM->AB->ABGeneratorBonuses + 1) * (GM->DAM->GeneratorBonusAGLevel / 20 + 1) *
         ((offlineTime ? cm.SRow4Buffb : cm.SRow4Buff) + 1) * (cm.SRow4Perma + 1) *
         (GM->CLM->MachinistGenBonusBonus + 1);
}

double PowerMana::V2Multiplier() const {
  const TrophyMain& tm = *GM->TM;
  // The two trophy bonuses are added inside one factor: 0.1 and 0.2 give 1.3, not 1.1 × 1.2 =
  // 1.32.
  return (GM->TTM->MachinistGenV2Bonus + 1) * (GM->TRS->TSGeneratorV2Bonus * 0.04 + 1) *
         (tm.GenV2Bonus15Bonus + 1 + tm.GenV2Bonus35Bonus) * (GM->PM->PullGenBonus / 100 + 1);
}

void PowerMana::GeneratorStates(bool offlineTime) {
  if (!wired_) return;
  const double G = GeneratorMultiplier(offlineTime);
  GeneratorBonusBonus = G;
  const BigValue CE = PU->CurrentEssenceBD;
  const double CC = PT->CurrentCharge;
  // With 900 essence and 3 charges the share is 300 and 600 stays held. Without charges the
  // previews treat all the essence as the share.
  const BigValue share = CC > 0 ? CE / BigValue(CC) : CE;  // what the next release would move
  const BigValue left = CE - share;                        // and what it would leave held
  const std::int32_t nf = GM->NumberFormat;

  for (int k = 0; k < GeneratorPanel::kStats; ++k) {
    const Stat& st = StatAt(k);
    const BigValue& E = this->*st.pool;
    const BigValue rE = Raised(k, E, true);
    double& permanent = this->*st.permanent;
    double& current = this->*st.current;
    GeneratorPanel::StatRowDisplay& texts = StatTexts[static_cast<std::size_t>(k)];
    texts.locked = !StatUnlocked(k);
    if (texts.locked) {
      // A locked stat keeps the plain power law, without its soft cap, and shows nothing new.
      current = st.base;
      permanent = Guard(st, st.base + Term(st.wP, G, rE));
    } else {
      permanent = StatLaw(k, true, E, rE, G);
      const BigValue rCE = Raised(k, CE, false);
      current = StatLaw(k, false, CE, rCE, G);

      // This preview answers what the current part would drop to after a release, so it is worked
      // out on `left` and not on the essence held now.
      if (st.nextCharge != nullptr) {
        double& next = this->*st.nextCharge;
        if (PastSoftCap(k, false, rCE)) {  // row 12 on its log law, which needs a charge to spare
          const SoftCap& cap = kSoftCaps[static_cast<std::size_t>(st.softCap)];
          next = CC > 1 ? (ZeroIfNaN(cap.currentK * Log10(left) - cap.currentM) + cap.currentCap) * G : 100 * G;
        } else {
          next = CC > 0 ? st.base + ZeroIfNaN(Term(st.wC, G, Raised(k, left, false))) : 100 * G;
        }
      }

      const BigValue after = share + E;
      const BigValue rAfter = Raised(k, after, true);
      double& gain = this->*st.gain;
      // The law is chosen by the pool after the release, and both sides of the difference then use
      // it, so a release that crosses the cap does not subtract a power-law value from a log-law
      // one.
      if (!PastSoftCap(k, true, rAfter)) {
        // The base is the same before and after and would cancel, so only the power terms are
        // compared.
        gain = ZeroIfNaN(Term(st.wP, G, rAfter)) - ZeroIfNaN(Term(st.wP, G, rE));
      } else {
        const SoftCap& cap = kSoftCaps[static_cast<std::size_t>(st.softCap)];
        // With a filled pool the constants of the law cancel and G × k × log10 of the growth
        // remains: in row 12, going from 1e60 to 1e61 gains 1,000 × G. The 100 is lost in rounding
        // at such sizes and keeps the logarithm finite near zero.
        auto law = [&](const BigValue& y) {
          return G * (cap.permanentK * Log10(y + BigValue(100)) - cap.permanentM + cap.permanentCap);
        };
        gain = ZeroIfNaN(E > BigValue(0) ? law(after) - law(E) : law(after));
      }

      if (TabShown(false)) {  // tested again for each stat, as the texts of each are written
        texts.permanent = StatText(k, permanent, nf);
        texts.current = StatText(k, current, nf);
        texts.gain = PercentText(gain, nf);
      }
    }
    // Runs for locked stats too, where a current part of 0 contributes a factor of 1. A current
    // part of 50 and a permanent one of 200 make 1.5 × 3 = 4.5.
    if (st.combined != nullptr) this->*st.combined = (current / 100 + 1) * (permanent / 100 + 1);
  }

  const bool challenge14 = GM->AC->CurrentChallenge == challenges::kHardestChallengeEver;
  // The hardest challenge measures V2 by the training total instead of the held essence, at the
  // power 0.9: 1e20 counts as 1e18. ReleaseV2 uses the same rule and the two have to stay alike.
  const BigValue e = challenge14 ? Pow(TA->TrainingTotalEssenceCurrentBD, 0.9) : CE;
  const double M = V2Multiplier();
  for (std::size_t k = 0; k < kBonusTable.size(); ++k) {
    const Bonus& b = kBonusTable[k];
    GeneratorPanel::BonusRowDisplay& texts = BonusTexts[k];
    texts.locked = !BonusUnlocked(static_cast<int>(k));
    if (texts.locked) continue;  // a bonus below its stage keeps the gain it had
    // Adding 1 makes the logarithm 0 rather than undefined when there is no essence.
    this->*b.gain = std::floor(LogBase(e + BigValue(1), b.base) * M);
    if (TabShown(true)) {
      texts.permanent = StringUtils::ToShortString(this->*b.permanent, 9, 3, nf) + "%";
      texts.gain = StringUtils::ToShortString(this->*b.gain, 9, 3, nf) + "%";
    }
  }
}

void PowerMana::ReleaseV1(int stat) {
  if (!wired_ || stat < 0 || stat >= GeneratorPanel::kStats) return;
  if (!StatUnlocked(stat) || !(PT->CurrentCharge > 0)) return;
  BigValue& held = PU->CurrentEssenceBD;
  // Checked before anything changes, so a refused release costs no charge.
  if (!(held > BigValue(1))) return;
  // With c charges a release takes the c-th part; a count below one (only a damaged save holds one) takes
  // no more than all there is.
  const BigValue share = Min(held / BigValue(PT->CurrentCharge), held);
  // Pool, held essence and charge count move together; as the count falls with the essence, the
  // shares stay equal if no essence arrives in between: 900 with 3 charges gives 900 / 3, 600 / 2
  // and 300 / 1.
  this->*kStatTable[static_cast<std::size_t>(stat)].pool += share;
  held = held - share;
  PT->CurrentCharge -= 1;
  TA->TrainingChargeUsedCurrent += 1;
  SoulProgress::GrantUncapped(*GM, kReleaseSoulProgress);
  // Recomputed here so that the stats and previews match the new essence at once instead of at the
  // next one-second run.
  GeneratorStates(false);
  ReleaseExtraStep(stat);
}

void PowerMana::ReleaseExtraStep(int stat) {
  switch (kStatTable[static_cast<std::size_t>(stat)].extra) {
    case Extra::None: return;
    case Extra::Tutorial:
      // The tutorial moves on only from exactly step 47 and with StartingPlatform at 1, so later
      // releases leave it alone.
      if (GM->TT != nullptr && GM->TT->TutorialCount == 47 && GM->StartingPlatform == 1) {
        GM->TT->TutorialCount = 48;
        GM->TT->TutorialNext = 0.5;
      }
      return;
    case Extra::BaitMaster:
      if (GM->MBQ != nullptr) GM->MBQ->OnFishingRelease();
      return;
  }
}

void PowerMana::ReleaseV2(int bonus) {
  if (!wired_ || bonus < 0 || bonus >= GeneratorPanel::kBonuses) return;
  const Bonus& b = kBonusTable[static_cast<std::size_t>(bonus)];
  if (!BonusUnlocked(bonus) || !(PT->CurrentV2Charge > 0)) return;
  const bool challenge14 = GM->AC->CurrentChallenge == challenges::kHardestChallengeEver;
  const BigValue e = challenge14 ? Pow(TA->TrainingTotalEssenceCurrentBD, 0.9) : PU->CurrentEssenceBD;
  const double log = LogBase(e + BigValue(1), b.base);
  const double n = std::floor(log);
  // Example with base 1e10 and 3e25 essence: the logarithm is about 2.55, so n is 2 and the price
  // 2e10. With a V2 multiplier of 1.2 the points are floor(2.55 × 1.2) = 3.
  const BigValue taken = BigValue(n) * BigValue(b.base);
  // Too little essence: below one whole base (n = 0) the release would take nothing, so it gives nothing
  // either, and keeps its charge and its soul progress, as every other shortfall does.
  if (!(n >= 1) || !(e >= taken)) return;
  // The multiplier is applied before the floor, so the fraction dropped from the price can still
  // count towards points.
  this->*b.permanent += std::floor(log * V2Multiplier());
  // In the hardest challenge the training total is only measured, not spent, so such a release
  // costs a charge alone.
  if (!challenge14) PU->CurrentEssenceBD -= taken;
  PT->CurrentV2Charge -= 1;
  TA->TrainingChargeUsedCurrent += 1;
  SoulProgress::GrantUncapped(*GM, kReleaseSoulProgress);
  GeneratorStates(false);
  // The family's page shows the new bonus and the next gain at once.
  if (GM->TLT != nullptr) GM->TLT->ClickGeneratorV2(bonus + 1);
}

void PowerMana::Update(float /*deltaTime*/) {
  // Rows are rewritten on each frame, but the texts change only when GeneratorStates runs with the
  // tab shown; the null tests cover a start without a screen.
  if (stats_ != nullptr && TabShown(false))
    for (int k = 0; k < GeneratorPanel::kStats; ++k) stats_->Write(k, StatTexts[static_cast<std::size_t>(k)]);
  if (bonuses_ != nullptr && TabShown(true))
    for (int k = 0; k < GeneratorPanel::kBonuses; ++k) bonuses_->Write(k, BonusTexts[static_cast<std::size_t>(k)]);
}

}  // namespace vork
