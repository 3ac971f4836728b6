/*
 * Carries one challenge from entry to its end. GoInChallenge stores the id in CurrentChallenge,
 * reincarnates and sets aside the stat groups named by the challenge's table row. Update then
 * tests GoalMet each frame and passes a met goal to CompleteRegular or CompleteInfinite, while
 * ConfirmQuitChallenge ends a run unpaid. Counts, goals and maxima are reached through member
 * pointers in the row, so one piece of code serves many ids. Order matters throughout: rewards are
 * read before the count rises, and most restores and refreshes depend on when CurrentChallenge
 * goes back to 0.
 */
#include "prestige/AcceptChallenge.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "achievements/OtherAchievements.h"
#include "achievements/RCAchievements.h"
#include "achievements/TrainingAchievement.h"
#include "adventure/MinionLab.h"
#include "adventure/MinionMain.h"
#include "adventure/PetFighting.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassesMain.h"
#include "conjuring/AbracaSpell.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "economy/PowerMana.h"
#include "economy/PowerUse.h"
#include "economy/Reproduction.h"
#include "economy/TrainingManager.h"
#include "economy/TrainingObject.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "items/LoadoutUnlocked.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptReincarnation.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ChallengeTexts.h"
#include "prestige/ChallengeTime.h"
#include "prestige/ReincarnationBonus.h"
#include "prestige/StatsSaveChallenge.h"
#include "save/SaveManager.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/HouseTown.h"
#include "towns/PlazaTown.h"

namespace vork {

namespace {

using challenges::Find;
using challenges::IsInfinite;
using challenges::IsRegular;
using challenges::Row;

}  // namespace

// Must run before Start: with GM null, Start sets up neither the timer nor the hook, and Update
// does nothing.
void AcceptChallenge::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AR = m.Get<AcceptReincarnation>();
  SSC = m.Get<StatsSaveChallenge>();
  RB = m.Get<ReincarnationBonus>();
  CT = m.Get<ChallengeTime>();
  SM = m.Get<SaveManager>();
  RC = m.Get<RCAchievements>();
  OA = m.Get<OtherAchievements>();
  TA = m.Get<TrainingAchievement>();
  AB = m.Get<AchievementBattle>();
  ESS = m.Get<ExpShopSpecial>();
  BFM = m.Get<BattlefieldMain>();
}

// Overwrites saved fields such as CurrentChallenge and the goals, so values written to them before
// Start are lost. The completion counts are not touched.
void AcceptChallenge::Start() {
  ChallengeBoxShown = false;
  ChallengeNumber = 0;
  CurrentChallenge = 0;
  FirstStepManaRefillBD = BigValue(0);
  Challenge3Slaves = 0;
  Challenge7Bonus = 0;
  for (const Row& row : challenges::Rows()) {
    if (row.infinite) continue;
    // The row holds pointers to members, so this writes the goal field of this object that belongs
    // to the row's challenge. Infinite rows are skipped because their goals are computed by
    // InfiniteGoal.
    this->*row.fields.goal = row.startGoal;
    this->*row.fields.max = row.maximum;
  }
  if (GM == nullptr) return;
  // Repeating the step lets counts that change outside a completion, as by a load, reach the goals
  // within about three seconds.
  InvokeRepeating("ChallengeNeed", 3, 3, [this] { ChallengeNeed(); });
  // Opening the challenge tab shows the goals of the current counts at once.
  if (GM->OCF != nullptr) {
    GM->OCF->Calls.AcceptChallenge.ChallengeNeed = platform::WeakCall(this, &AcceptChallenge::ChallengeNeed);
  }
}

// ---- fields by id -------------------------------------------------------------------------------------

double AcceptChallenge::Completions(int id) const {
  const Row* row = Find(id);
  if (row == nullptr) return 0;
  const challenges::Fields& f = row->fields;
  // A row keeps its count in either a 32-bit or a double field. A null completion pointer selects
  // the double one, so every row must set one of the two.
  return f.completion != nullptr ? this->*f.completion : this->*f.doubleCompletion;
}

std::int32_t AcceptChallenge::Goal(int id) const {
  const Row* row = Find(id);
  return row != nullptr && !row->infinite ? this->*row->fields.goal : 0;
}

std::int32_t AcceptChallenge::Maximum(int id) const {
  const Row* row = Find(id);
  return row != nullptr && !row->infinite ? this->*row->fields.max : 0;
}

// Sums the regular ids only; infinite completions add nothing. Three completions of one challenge
// and four of another give 2 * 7 = 14.
double AcceptChallenge::AdventureBonus() const {
  double n = 0;
  for (int id = 1; id <= challenges::kRegularCount; ++id) n += Completions(id);
  return 2 * n;
}

// ---- goals --------------------------------------------------------------------------------------------

void AcceptChallenge::ChallengeNeed() {
  // First Step follows a formula instead of a table: 0 completions give 90, 3 give 90 + 30 * 3 =
  // 180. The loop below therefore skips it.
  FirstStepGoal = cs::WrapAdd(90, cs::WrapMul(30, FirstStepCompletion));
  for (const Row& row : challenges::Rows()) {
    // A regular row with an empty table keeps its goal field as it stands; CountCompletion moves
    // some goals on by multiplying them.
    if (row.id == challenges::kFirstStep || !IsRegular(row.id) || row.goals.empty()) continue;
    const double c = Completions(row.id);
    // A count outside the table (negative, too large, or not whole) keeps the goal.
    if (c >= 0 && c < static_cast<double>(row.goals.size()) && c == std::floor(c)) {
      this->*row.fields.goal = row.goals[static_cast<std::size_t>(c)];
    }
  }
}

double AcceptChallenge::InfiniteGoal(int id) const {
  const double c = Completions(id);
  switch (id) {
    case challenges::kInfiniteFirstStep: return 620 + 2 * c;
    case challenges::kTheHangover: return 500 + 2 * c;
    case challenges::kAmIPotter: return 550 + 2 * c;
    case challenges::kUnstableExperience: return cs::Round(std::pow(10.0, c) * 1e150);
    case challenges::kDeepAndDark: return 700 + 2 * c;
    case challenges::kArmyGeneral: return 2500 + 10 * c;
    default: return 0;
  }
}

// A module that is not found counts as level 0, so it cannot meet a positive goal.
double AcceptChallenge::TrainingLevel(const char* module) const {
  TrainingObject* t = TrainingManager::i()->GetModule(module);
  return t != nullptr ? t->currentLevel() : 0;
}

// Reads GM without a test, so callers need the scene references set; Update checks GM first. Id 0
// and unknown ids are never met.
bool AcceptChallenge::GoalMet(int id) const {
  const GameManager& gm = *GM;
  switch (id) {
    case challenges::kFirstStep: return gm.MaxStage >= FirstStepGoal;
    case challenges::kKeepGoing:
      // Either weapon can meet the goal, and a level of the second counts five times: a goal of
      // 500 is met by Partisan at 500 or Partisan2 at 100. Katana below works the same way.
      return TrainingLevel("Partisan") >= SecondChallengeGoal || 5 * TrainingLevel("Partisan2") >= SecondChallengeGoal;
    case challenges::kSlavesMaster: return gm.TotalSlaves >= Challenge3Goal;
    case challenges::kNoConjuring: return gm.MaxStage >= Challenge4Goal;
    case challenges::kKatana:
      return TrainingLevel("Katana") >= Challenge5Goal || 5 * TrainingLevel("Katana2") >= Challenge5Goal;
    // Either the bonus waiting for the next life or the current bonus less 100 may reach the goal:
    // for a goal of 50, that is 50 waiting or 150 current.
    case challenges::kTimeLoop:
      return RB->NextLifeBonusBD >= BigValue(Challenge6Goal) ||
             RB->ReincarnateBonusBD - BigValue(100) >= BigValue(Challenge6Goal);
    case challenges::kFarmerLife: return Challenge7Current >= Challenge7Goal;
    case challenges::kInSpiritus: return gm.PowerLimit + gm.NextLifePower >= Challenge8Goal;
    case challenges::kAirElemental: return TrainingLevel("Guisarme") >= Challenge9Goal;
    case challenges::kOPM: return gm.MaxStage >= Challenge10Goal;
    case challenges::kNoReincarnation: return gm.MaxStage >= Challenge11Goal;
    case challenges::kRealEstate: return gm.TownTotalLevel >= Challenge12Goal;
    case challenges::kLearnToWalkAgain: return gm.MaxStage >= Challenge13Goal;
    case challenges::kHardestChallengeEver: return gm.MaxStage >= Challenge14Goal;
    case challenges::kInfiniteFirstStep: return gm.MaxStage >= InfiniteGoal(challenges::kInfiniteFirstStep);
    case challenges::kTheHangover: return gm.HT->HouseCurrentLevel >= InfiniteGoal(challenges::kTheHangover);
    case challenges::kAmIPotter: return gm.ABS->AbracaCurrentLevel >= InfiniteGoal(challenges::kAmIPotter);
    // Past 158 completions the threshold is beyond the double range: infinite, met by no finite essence.
    case challenges::kUnstableExperience:
      return gm.PU->CurrentEssenceBD >=
             Round(BigValue(std::pow(10.0, Completions(challenges::kUnstableExperience)) * 1e150));
    case challenges::kDeepAndDark: return gm.DG->AttackFloor >= InfiniteGoal(challenges::kDeepAndDark);
    case challenges::kArmyGeneral: return BFM->BattlefieldLevel >= InfiniteGoal(challenges::kArmyGeneral);
    default: return false;
  }
}

// ---- the frame step -----------------------------------------------------------------------------------

void AcceptChallenge::Update(float /*deltaTime*/) {
  if (GM == nullptr) return;
  // Remembered before a completion can clear CurrentChallenge. A difference between the two
  // further down means that the run was completed in this very step; a quit happens outside it and
  // so starts no retry.
  CurrentIFRetry = CurrentChallenge;
  const int id = CurrentChallenge;
  if (id == challenges::kTimeLoop) {
    // Time Loop: not before 10 s of the run; nothing at all while a load is under way; a life of 1,800 s
    // that missed the goal ends in a reincarnation and the run goes on.
    if (CT->C1Second >= 10) {
      // Leaves the whole step, so the adventure bonus and the retry marks also keep their last
      // values for this frame.
      if (SM != nullptr && SM->DisableChallenge()) return;
      if (GoalMet(challenges::kTimeLoop)) {
        CompleteRegular(challenges::kTimeLoop);
      } else if (GM->Second >= 1800) {
        AR->Reincarnate();
      }
    }
  } else if (IsRegular(id) && GoalMet(id)) {
    CompleteRegular(id);
  } else if (IsInfinite(id) && GoalMet(id)) {
    CompleteInfinite(id);
  }
  ChallengeAdvBonus = AdventureBonus();

  const bool owned = GM->SS->SoulIFChallengeRetry >= 1;
  IFRetryGoShown = owned;
  if (!owned) return;
  IFRetryOnShown = IFRetryOnOff == 1;
  if (IFRetryOnOff != 1 || CurrentIFRetry == CurrentChallenge) return;
  // The retry starts the completed challenge again; a regular one only while it has completions left by the
  // maximum the selection window also reads, so the count never passes it.
  const Row* row = Find(CurrentIFRetry);
  if (row == nullptr || (!row->infinite && Completions(row->id) >= Maximum(row->id))) return;
  // Replaces the player's selection, since GoInChallenge reads its id from ChallengeNumber. Its
  // guard lets the call through because the completion has already set CurrentChallenge to 0.
  ChallengeNumber = CurrentIFRetry;
  GoInChallenge();
}

void AcceptChallenge::TurnIFRetryOnOff() {
  // Switches on only from exactly 0 and with the perk owned; every other case gives 0.
  IFRetryOnOff = GM->SS->SoulIFChallengeRetry >= 1 && IFRetryOnOff == 0 ? 1 : 0;
}

// ---- entering and quitting ----------------------------------------------------------------------------

void AcceptChallenge::GoInChallenge() {
  if (CurrentChallenge != challenges::kNone) return;
  const int n = ChallengeNumber;
  if (const Row* row = Find(n)) {
    if (n == challenges::kFarmerLife) Challenge7Current = 0;
    // Set before Reincarnate and the group resets, so code that reads CurrentChallenge during them
    // already sees the new run.
    CurrentChallenge = n;
    // Each run's clock starts at its entry: an infinite run's seconds do not count into the next one.
    CT->C1Second = 0;
    // The reincarnation comes first, while the groups still hold their normal stats; they are set
    // aside only afterwards.
    AR->Reincarnate();
    // A bit mask: each set bit picks one group, so a row with kDungeon and kPlaza runs just those
    // two resets.
    const std::uint32_t g = row->groups;
    using namespace challenges;
    if (IsRegular(n)) {
      if (g & kMain) SSC->ChallengeResetMain();
      if (g & kGenerator) SSC->ChallengeResetGenerator();
    }
    if (g & kDungeon) SSC->ChallengeResetDungeon();
    if (g & kExpShop) SSC->ChallengeResetExpShop();
    if (g & kPlaza) SSC->ChallengeResetPlaza();
    if (g & kGenv2) SSC->ChallengeResetGenv2();
    if (g & kPerkv2) SSC->ChallengeResetPerkv2();
    if (g & kPerkv3) SSC->ChallengeResetPerkv3();
    if (g & kMain) SSC->ChallengeResetReincarnationBonuses();
    if (g & kBattlefield) {
      BFM->IFChallenge20Reset();
    }
    if (n == kLearnToWalkAgain || n == kHardestChallengeEver) Calls.ClassesBonuses();
    if (n == kHardestChallengeEver) GM->PM->UpdateStats();
  }
  GM->ResetQuestForChallenge();
}

// Both callers have set CurrentChallenge to 0 by now. kMain, handled first on entry, comes last
// here. kBattlefield has no step, because Army General's endings call ExitChallenge20Reset
// themselves.
void AcceptChallenge::GiveBack(int id) {
  const Row* row = Find(id);
  if (row == nullptr) return;
  using namespace challenges;
  const std::uint32_t g = row->groups;
  if (g & kGenerator) SSC->FinishChallengeGenerator();
  if (g & kDungeon) SSC->FinishChallengeDungeon();
  if (g & kExpShop) SSC->FinishChallengeExpShop();
  if (g & kPlaza) SSC->FinishChallengePlaza();
  if (g & kGenv2) SSC->FinishChallengeGenv2();
  if (g & kPerkv2) SSC->FinishChallengePerkv2();
  if (g & kPerkv3) SSC->FinishChallengePerkv3();
  if (g & kMain) SSC->FinishChallengeMain();
}

void AcceptChallenge::QuitChallenge() {
  if (CurrentChallenge != challenges::kNone) QuitDialogShown = true;
}

void AcceptChallenge::ConfirmQuitChallenge() {
  QuitDialogShown = false;
  const int id = CurrentChallenge;
  // A box confirmed after the run already ended (completed in the frame between) has nothing to give back:
  // running the give-back again would zero the mana cap and add the essences twice.
  if (id == challenges::kNone) return;
  if (IsRegular(id)) {
    // A quit passes 0 where CompleteRegular passes the cap that was earned.
    GM->SetManaCapForChallengeEnd(BigValue(0));
    CurrentChallenge = 0;
    GiveBack(id);
    if (id == challenges::kLearnToWalkAgain || id == challenges::kHardestChallengeEver) Calls.ClassesBonuses();
    if (id == challenges::kHardestChallengeEver) GM->PM->UpdateStats();
    CT->C1Second = 0;
    if (id == challenges::kRealEstate) {
      AR->TownReset();
      // Placed demons are taken out and handed back before the new limit is set. The limit is 5
      // plus two bonuses: with 10 and 20 it is 35.
      GM->ReturnReproductionDemons(GM->RPD->TakePlacedDemons());
      GM->RPD->SetMaxSlaves(GM->TM->ReproductionCap1Bonus + 5 + GM->TM->ReproductionCap3Bonus);
    }
    return;
  }
  if (id == challenges::kDeepAndDark)
    SSC->FinishChallengeDungeon();  // while CurrentChallenge still reads 19: the attack dungeon only
  if (id == challenges::kArmyGeneral) BFM->ExitChallenge20Reset();
  CurrentChallenge = 0;
  // Called after any infinite quit, once CurrentChallenge is 0; CompleteInfinite calls it for Am I
  // Potter alone.
  GM->ABS->PlainCost();
}

// ---- completions --------------------------------------------------------------------------------------

AcceptChallenge::RewardAmounts AcceptChallenge::NextReward(int id) const {
  // Uses the count before the completion, so the window and the payment agree only if this runs
  // before CountCompletion. Infinite and unknown ids get zero amounts.
  RewardAmounts r;
  const Row* row = Find(id);
  if (row == nullptr || !IsRegular(id)) return r;
  const challenges::Reward& w = row->reward;
  const double c = Completions(id);
  // With GoldExpBonus 200, AdventureSaveLevel 40 and a permanent bonus of 100, F is 2 * 3 * 2 =
  // 12. A GoldExpBonus of 0 makes the experience base 0.
  const double F = (GM->DG->GoldExpBonus / 100 * (GM->PTO->AdventureSaveLevel / 20 + 1)) *
                   (GM->POM->PowerV2DungeonBonusesPermanent / 100 + 1);
  const float T = static_cast<float>(AB->AchievementTrophy) / 10000.0f + 1.0f;
  r.refill = w.refill.At(c);
  // A fixed base plus a share of the current total: a divisor of 10 adds a tenth of it. The
  // divisor must not be 0.
  r.cap = BigValue(w.capBase.At(c)) + OA->ManaCapCurrentBD / BigValue(w.capDivisor);
  r.expBase = w.expBase.At(c) * F;
  r.exp = BigValue(r.expBase) + TA->TrainingTotalExpCurrentBD / BigValue(w.expDivisor);
  if (id == challenges::kKeepGoing) {
    // The precision decides the rounding. With 1000 trophies T is slightly above 1.1, so a base of
    // 10 gives just over 11 in double and rounds up to 12; the single-precision product below is
    // exactly 11 and stays 11.
    r.souls = std::ceil(w.soul.At(c) * static_cast<double>(T));
  } else {
    r.souls = static_cast<double>(std::ceil(T * static_cast<float>(w.soul.At(c))));
  }
  return r;
}

void AcceptChallenge::CompleteRegular(int id) {
  const RewardAmounts r = NextReward(id);
  ChallengeBoxShown = true;
  ChallengeRewardText = ChallengeTexts::RewardBox(id, r, GM->NumberFormat);
  CurrentChallenge = 0;
  // ReturnFirstStepManaRefill adds as well, so this refill and one banked before the run are
  // summed: 40 earned and 100 returned leave 140.
  FirstStepManaRefillBD += BigValue(r.refill);
  GM->SetManaCapForChallengeEnd(r.cap);
  GM->GrantChallengeReward(r.exp, r.souls);
  // Only the base part is added here; the share that r.exp drew from the training total is left
  // out.
  TA->AddBattleExp(BigValue(r.expBase));
  OwnSteps(id);
  ChallengeAdvBonus = AdventureBonus();
}

// The id must have a row, as the result of Find is not tested. A count held as a double returns
// early and never reaches the switch.
void AcceptChallenge::CountCompletion(int id) {
  const challenges::Fields& f = Find(id)->fields;
  if (f.doubleCompletion != nullptr) {
    this->*f.doubleCompletion += 1;
    return;
  }
  std::int32_t& count = this->*f.completion;
  const std::int32_t before = count;
  count = cs::WrapAdd(count, 1);
  switch (id) {
    case challenges::kSlavesMaster: Challenge3Slaves = count; break;
    // Each completion takes 5 off: a count of 3 passes 85.
    case challenges::kNoConjuring: GM->SetChallenge4Bonus(cs::WrapSub(100, cs::WrapMul(5, count))); break;
    case challenges::kKatana: Challenge5Goal = cs::WrapMul(Challenge5Goal, 30); break;
    case challenges::kFarmerLife:
      Challenge7Goal = cs::WrapMul(Challenge7Goal, 10);
      // Tests the count before this completion, so the second completion sets the bonus to 1 and
      // the third to 3; others leave it alone.
      if (before == 1) Challenge7Bonus = 1;
      if (before == 2) Challenge7Bonus = 3;
      break;
    default: break;
  }
}

void AcceptChallenge::OwnSteps(int id) {
  CountCompletion(id);
  const double count = Completions(id);
  // Must come before Achievement, which sets the challenge clock to 0; the hook receives only the
  // id, not the time.
  Calls.RecordTime(id);
  Achievement();
  // The spells a challenge locked come back before the groups do.
  if (id == challenges::kKeepGoing || id == challenges::kKatana || id == challenges::kAirElemental ||
      id == challenges::kOPM)
    GM->TLT->SpellLockUI();
  GiveBack(id);
  // What must change before the next goal and the window's details are read.
  switch (id) {
    case challenges::kRealEstate: AR->TownReset(); break;
    case challenges::kLearnToWalkAgain:
    case challenges::kHardestChallengeEver:
      GM->TLT->SpellLockUI();
      Calls.ClassesBonuses();
      if (id == challenges::kHardestChallengeEver) GM->PM->UpdateStats();
      GM->AddDemons(GM->ATC->ConjTotalLvl * GM->CLM->ConjurerPerma);
      break;
    default: break;
  }
  // Runs after the count and the restores, and before DetailsRefresh, so the window shows the next
  // goal and not the one just met.
  ChallengeNeed();
  Calls.DetailsRefresh(id);
  // The rewards of this completion, some only at a given count.
  switch (id) {
    case challenges::kFirstStep:
      // Testing for equality pays this once, as the count rises by one per completion and passes 2
      // a single time.
      if (count == 2) GM->LL->LoadoutUnlock = cs::WrapAdd(GM->LL->LoadoutUnlock, 1);
      if (count == 5) GM->PTF->ML->PointChargeMax = cs::WrapAdd(GM->PTF->ML->PointChargeMax, 1);
      break;
    case challenges::kKeepGoing:
      if (count == 2) GM->LL->LoadoutUnlock = cs::WrapAdd(GM->LL->LoadoutUnlock, 1);
      break;
    case challenges::kSlavesMaster: {
      // The extra 1 means that a demon is created even at conjuring level 0.
      const double demons = GM->ATC->ConjTotalLvl + 1;
      GM->AddDemons(demons);
      OA->NoteDemonsCreated(demons);
      // Raises only a 0, so a value already there is kept.
      if (count >= 1 && ESS->ExpSpecialAutoPowerInGenerator == 0) ESS->ExpSpecialAutoPowerInGenerator = 2;
      break;
    }
    case challenges::kNoConjuring:
      if (count == 3) UnlockFishingRod4 = 1;
      break;
    case challenges::kTimeLoop:
      if (count == 2) GM->PTF->AdvTimeWarpLimit += 43200;
      break;
    case challenges::kRealEstate:
      GM->ReturnReproductionDemons(GM->RPD->TakePlacedDemons());
      GM->RPD->SetMaxSlaves(GM->TM->ReproductionCap1Bonus + 5 + GM->TM->ReproductionCap3Bonus);
      break;
    default: break;
  }
}

void AcceptChallenge::CompleteInfinite(int id) {
  // Has to run before CurrentChallenge is cleared, because the dungeon restore depends on that id.
  // An infinite completion pays no reward and records no time; it only adds to the count.
  if (id == challenges::kDeepAndDark) SSC->FinishChallengeDungeon();
  if (id == challenges::kArmyGeneral) BFM->ExitChallenge20Reset();
  ChallengeBoxShown = true;
  ChallengeRewardText = ChallengeTexts::Completed(id);
  CurrentChallenge = 0;
  CountCompletion(id);
  if (id == challenges::kAmIPotter) GM->ABS->PlainCost();
  Calls.DetailsRefresh(id);
}

void AcceptChallenge::Achievement() {
  RC->CountChallenge(CT->C1Second);
  CT->C1Second = 0;
}

}  // namespace vork
