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
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "conjuring/AbracaSpell.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/UnkeptBonuses.h"
#include "core/base/StringUtils.h"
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
  BFU = m.Get<BattlefieldUpgrade>();
  BFHS = m.Get<BattlefieldHellSpiritShop>();
}

void AcceptChallenge::Start() {
  ChallengeBoxShown = false;
  ChallengeNumber = 0;
  CurrentChallenge = 0;
  FirstStepManaRefillBD = BigValue(0);
  Challenge3Slaves = 0;
  Challenge7Bonus = 0;
  for (const Row& row : challenges::Rows()) {
    if (!IsRegular(row.id)) continue;
    *GoalField(row.id) = row.startGoal;
    *MaxField(row.id) = row.maximum;
  }
  if (GM == nullptr) return;
  InvokeRepeating("ChallengeNeed", 3, 3, [this] { ChallengeNeed(); });
  // Opening the challenge tab shows the goals of the current counts at once.
  if (GM->OCF != nullptr) {
    GM->OCF->Calls.AcceptChallenge.ChallengeNeed = platform::WeakCall(this, &AcceptChallenge::ChallengeNeed);
  }
}

// ---- fields by id -------------------------------------------------------------------------------------

std::int32_t* AcceptChallenge::CompletionField(int id) {
  switch (id) {
    case challenges::kFirstStep: return &FirstStepCompletion;
    case challenges::kSlavesMaster: return &Challenge3Completion;
    case challenges::kNoConjuring: return &Challenge4Completion;
    case challenges::kKatana: return &Challenge5Completion;
    case challenges::kTimeLoop: return &Challenge6Completion;
    case challenges::kFarmerLife: return &Challenge7Completion;
    case challenges::kInSpiritus: return &Challenge8Completion;
    case challenges::kAirElemental: return &Challenge9Completion;
    case challenges::kOPM: return &Challenge10Completion;
    case challenges::kNoReincarnation: return &Challenge11Completion;
    case challenges::kRealEstate: return &Challenge12Completion;
    case challenges::kLearnToWalkAgain: return &Challenge13Completion;
    case challenges::kHardestChallengeEver: return &Challenge14Completion;
    case challenges::kInfiniteFirstStep: return &IFChallenge1Completion;
    case challenges::kTheHangover: return &IFChallenge2Completion;
    case challenges::kAmIPotter: return &IFChallenge3Completion;
    case challenges::kUnstableExperience: return &IFChallenge4Completion;
    case challenges::kDeepAndDark: return &IFChallenge5Completion;
    case challenges::kArmyGeneral: return &IFChallenge6Completion;
    default: return nullptr;  // challenge 2 counts in a double
  }
}

std::int32_t* AcceptChallenge::MaxField(int id) {
  switch (id) {
    case challenges::kFirstStep: return &FirstStepMax;
    case challenges::kKeepGoing: return &SecondChallengeMax;
    case challenges::kSlavesMaster: return &Challenge3Max;
    case challenges::kNoConjuring: return &Challenge4Max;
    case challenges::kKatana: return &Challenge5Max;
    case challenges::kTimeLoop: return &Challenge6Max;
    case challenges::kFarmerLife: return &Challenge7Max;
    case challenges::kInSpiritus: return &Challenge8Max;
    case challenges::kAirElemental: return &Challenge9Max;
    case challenges::kOPM: return &Challenge10Max;
    case challenges::kNoReincarnation: return &Challenge11Max;
    case challenges::kRealEstate: return &Challenge12Max;
    case challenges::kLearnToWalkAgain: return &Challenge13Max;
    case challenges::kHardestChallengeEver: return &Challenge14Max;
    default: return nullptr;
  }
}

std::int32_t* AcceptChallenge::GoalField(int id) {
  switch (id) {
    case challenges::kFirstStep: return &FirstStepGoal;
    case challenges::kKeepGoing: return &SecondChallengeGoal;
    case challenges::kSlavesMaster: return &Challenge3Goal;
    case challenges::kNoConjuring: return &Challenge4Goal;
    case challenges::kKatana: return &Challenge5Goal;
    case challenges::kTimeLoop: return &Challenge6Goal;
    case challenges::kFarmerLife: return &Challenge7Goal;
    case challenges::kInSpiritus: return &Challenge8Goal;
    case challenges::kAirElemental: return &Challenge9Goal;
    case challenges::kOPM: return &Challenge10Goal;
    case challenges::kNoReincarnation: return &Challenge11Goal;
    case challenges::kRealEstate: return &Challenge12Goal;
    case challenges::kLearnToWalkAgain: return &Challenge13Goal;
    case challenges::kHardestChallengeEver: return &Challenge14Goal;
    default: return nullptr;
  }
}

double AcceptChallenge::Completions(int id) const {
  if (id == challenges::kKeepGoing) return SecondChallengeCompletion;
  const std::int32_t* c = const_cast<AcceptChallenge*>(this)->CompletionField(id);
  return c != nullptr ? *c : 0;
}

double AcceptChallenge::AdventureBonus() const {
  double n = 0;
  for (int id = 1; id <= challenges::kRegularCount; ++id) n += Completions(id);
  return 2 * n;
}

// ---- goals --------------------------------------------------------------------------------------------

void AcceptChallenge::ChallengeNeed() {
  FirstStepGoal = cs::WrapAdd(90, cs::WrapMul(30, FirstStepCompletion));
  for (const Row& row : challenges::Rows()) {
    if (row.id == challenges::kFirstStep || !IsRegular(row.id) || row.goals.empty()) continue;
    const double c = Completions(row.id);
    // A count outside the table (negative, too large, or not whole) keeps the goal.
    if (c >= 0 && c < static_cast<double>(row.goals.size()) && c == std::floor(c)) {
      *GoalField(row.id) = row.goals[static_cast<std::size_t>(c)];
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

double AcceptChallenge::TrainingLevel(const char* module) const {
  TrainingObject* t = TrainingManager::i()->GetModule(module);
  return t != nullptr ? t->currentLevel() : 0;
}

bool AcceptChallenge::GoalMet(int id) const {
  const GameManager& gm = *GM;
  switch (id) {
    case challenges::kFirstStep: return gm.MaxStage >= FirstStepGoal;
    case challenges::kKeepGoing:
      return TrainingLevel("Partisan") >= SecondChallengeGoal || 5 * TrainingLevel("Partisan2") >= SecondChallengeGoal;
    case challenges::kSlavesMaster: return gm.TotalSlaves >= Challenge3Goal;
    case challenges::kNoConjuring: return gm.MaxStage >= Challenge4Goal;
    case challenges::kKatana:
      return TrainingLevel("Katana") >= Challenge5Goal || 5 * TrainingLevel("Katana2") >= Challenge5Goal;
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
  CurrentIFRetry = CurrentChallenge;
  const int id = CurrentChallenge;
  if (id == challenges::kTimeLoop) {
    // Time Loop: not before 10 s of the run; nothing at all while a load is under way; a life of 1,800 s
    // that missed the goal ends in a reincarnation and the run goes on.
    if (CT->C1Second >= 10) {
      if (SM != nullptr && SM->DisableChallenge()) return;
      if (GoalMet(challenges::kTimeLoop)) {
        CompleteRegular(6);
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
  if (row == nullptr || (!row->infinite && Completions(row->id) >= *MaxField(row->id))) return;
  ChallengeNumber = CurrentIFRetry;
  GoInChallenge();
}

void AcceptChallenge::TurnIFRetryOnOff() {
  IFRetryOnOff = GM->SS->SoulIFChallengeRetry >= 1 && IFRetryOnOff == 0 ? 1 : 0;
}

// ---- entering and quitting ----------------------------------------------------------------------------

void AcceptChallenge::GoInChallenge() {
  if (CurrentChallenge != challenges::kNone) return;
  const int n = ChallengeNumber;
  if (const Row* row = Find(n)) {
    if (n == 7) Challenge7Current = 0;
    CurrentChallenge = n;
    // Each run's clock starts at its entry: an infinite run's seconds do not count into the next one.
    CT->C1Second = 0;
    AR->Reincarnate();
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
      BFM->IFChallenge20Reset(BattlefieldMain::FirstWaveHP(
          BFU->DemonicUpgradeWaveHPLevel, BFHS->HellSpiritUpgradeWaveHPLevel, Unkept::Line15Buff(), GM->CM->Row5Perma));
    }
    if (n == 13 || n == 14) Calls.ClassesBonuses();
    if (n == 14) GM->PM->UpdateStats();
  }
  GM->ResetQuestForChallenge();
}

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
    GM->SetManaCapForChallengeEnd(BigValue(0));
    CurrentChallenge = 0;
    GiveBack(id);
    if (id == challenges::kLearnToWalkAgain || id == challenges::kHardestChallengeEver) Calls.ClassesBonuses();
    if (id == challenges::kHardestChallengeEver) GM->PM->UpdateStats();
    CT->C1Second = 0;
    if (id == challenges::kRealEstate) {
      AR->TownReset();
      GM->ReturnReproductionDemons(GM->RPD->TakePlacedDemons());
      GM->RPD->SetMaxSlaves(GM->TM->ReproductionCap1Bonus + 5 + GM->TM->ReproductionCap3Bonus);
    }
    return;
  }
  if (id == challenges::kDeepAndDark)
    SSC->FinishChallengeDungeon();  // while CurrentChallenge still reads 19: the attack dungeon only
  if (id == challenges::kArmyGeneral) BFM->ExitChallenge20Reset();
  CurrentChallenge = 0;
  GM->ABS->PlainCost();
}

// ---- completions --------------------------------------------------------------------------------------

AcceptChallenge::RewardAmounts AcceptChallenge::NextReward(int id) const {
  RewardAmounts r;
  const Row* row = Find(id);
  if (row == nullptr || !IsRegular(id)) return r;
  const challenges::Reward& w = row->reward;
  const double c = Completions(id);
  const double F = (GM->DG->GoldExpBonus / 100 * (GM->PTO->AdventureSaveLevel / 20 + 1)) *
                   (GM->POM->PowerV2DungeonBonusesPermanent / 100 + 1);
  const float T = static_cast<float>(AB->AchievementTrophy) / 10000.0f + 1.0f;
  r.refill = w.refill.At(c);
  r.cap = BigValue(w.capBase.At(c)) + OA->ManaCapCurrentBD / BigValue(w.capDivisor);
  r.expBase = w.expBase.At(c) * F;
  r.exp = BigValue(r.expBase) + TA->TrainingTotalExpCurrentBD / BigValue(w.expDivisor);
  if (id == challenges::kKeepGoing) {
    r.souls = std::ceil(w.soul.At(c) * static_cast<double>(T));
  } else {
    r.souls = static_cast<double>(std::ceil(T * static_cast<float>(w.soul.At(c))));
  }
  return r;
}

void AcceptChallenge::CompleteRegular(int id) {
  const Row& row = *Find(id);
  const RewardAmounts r = NextReward(id);
  const int nf = GM->NumberFormat;
  using StringUtils::ToShortString;
  ChallengeBoxShown = true;
  ChallengeRewardText = std::string(row.reward.title) + ToShortString(r.refill, 9, 3, nf) + " Mana refill.\n+" +
                        ToShortString(r.cap, 9, 3, nf) + " Mana cap.\n+" + ToShortString(r.exp, 9, 3, nf) +
                        " Experience.\n+" + ToShortString(r.souls, 9, 3, nf) + std::string(row.reward.closing);
  CurrentChallenge = 0;
  FirstStepManaRefillBD += BigValue(r.refill);
  GM->SetManaCapForChallengeEnd(r.cap);
  GM->GrantChallengeReward(r.exp, r.souls);
  TA->AddBattleExp(BigValue(r.expBase));
  OwnSteps(id);
  ChallengeAdvBonus = AdventureBonus();
}

void AcceptChallenge::OwnSteps(int id) {
  // The count and its variants.
  const std::int32_t before = id == challenges::kKeepGoing ? 0 : *CompletionField(id);
  switch (id) {
    case challenges::kKeepGoing: SecondChallengeCompletion += 1; break;
    case challenges::kSlavesMaster:
      Challenge3Completion = cs::WrapAdd(Challenge3Completion, 1);
      Challenge3Slaves = Challenge3Completion;
      break;
    case challenges::kNoConjuring:
      Challenge4Completion = cs::WrapAdd(Challenge4Completion, 1);
      GM->SetChallenge4Bonus(cs::WrapSub(100, cs::WrapMul(5, Challenge4Completion)));
      break;
    case challenges::kKatana:
      Challenge5Goal = cs::WrapMul(Challenge5Goal, 30);
      Challenge5Completion = cs::WrapAdd(Challenge5Completion, 1);
      break;
    case challenges::kFarmerLife:
      Challenge7Goal = cs::WrapMul(Challenge7Goal, 10);
      Challenge7Completion = cs::WrapAdd(Challenge7Completion, 1);
      if (before == 1) Challenge7Bonus = 1;
      if (before == 2) Challenge7Bonus = 3;
      break;
    default: *CompletionField(id) = cs::WrapAdd(*CompletionField(id), 1); break;
  }
  const double count = Completions(id);
  Calls.RecordTime(id);
  Achievement();

  // The challenge's own steps; every one gives its groups back.
  const bool spellLocks = id == challenges::kKeepGoing || id == challenges::kKatana ||
                          id == challenges::kAirElemental || id == challenges::kOPM;
  if (spellLocks) GM->TLT->SpellLockUI();
  GiveBack(id);
  switch (id) {
    case challenges::kFirstStep:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 2) GM->LL->LoadoutUnlock = cs::WrapAdd(GM->LL->LoadoutUnlock, 1);
      if (count == 5) GM->PTF->ML->PointChargeMax = cs::WrapAdd(GM->PTF->ML->PointChargeMax, 1);
      return;
    case challenges::kKeepGoing:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 2) GM->LL->LoadoutUnlock = cs::WrapAdd(GM->LL->LoadoutUnlock, 1);
      return;
    case challenges::kSlavesMaster: {
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      const double demons = GM->ATC->ConjTotalLvl + 1;
      GM->AddDemons(demons);
      OA->NoteDemonsCreated(demons);
      if (count >= 1 && ESS->ExpSpecialAutoPowerInGenerator == 0) ESS->ExpSpecialAutoPowerInGenerator = 2;
      return;
    }
    case challenges::kNoConjuring:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 3) UnlockFishingRod4 = 1;
      return;
    case challenges::kTimeLoop:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 2) GM->PTF->AdvTimeWarpLimit += 43200;
      return;
    case challenges::kRealEstate:
      AR->TownReset();
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      GM->ReturnReproductionDemons(GM->RPD->TakePlacedDemons());
      GM->RPD->SetMaxSlaves(GM->TM->ReproductionCap1Bonus + 5 + GM->TM->ReproductionCap3Bonus);
      return;
    case challenges::kLearnToWalkAgain:
    case challenges::kHardestChallengeEver:
      GM->TLT->SpellLockUI();
      Calls.ClassesBonuses();
      if (id == challenges::kHardestChallengeEver) GM->PM->UpdateStats();
      GM->AddDemons(GM->ATC->ConjTotalLvl * GM->CLM->ConjurerPerma);
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      return;
    default:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      return;
  }
}

void AcceptChallenge::CompleteInfinite(int id) {
  const Row& row = *Find(id);
  if (id == challenges::kDeepAndDark) SSC->FinishChallengeDungeon();
  if (id == challenges::kArmyGeneral) BFM->ExitChallenge20Reset();
  ChallengeBoxShown = true;
  ChallengeRewardText = std::string(row.doneText);
  CurrentChallenge = 0;
  *CompletionField(id) = cs::WrapAdd(*CompletionField(id), 1);
  if (id == challenges::kAmIPotter) GM->ABS->PlainCost();
  Calls.DetailsRefresh(id);
}

void AcceptChallenge::Achievement() {
  RC->CountChallenge(CT->C1Second);
  CT->C1Second = 0;
}

}  // namespace vork
