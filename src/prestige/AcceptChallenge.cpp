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
    const platform::Ref<AcceptChallenge> self(this);
    GM->OCF->Calls.AcceptChallenge.ChallengeNeed = [self] {
      if (self) self->ChallengeNeed();
    };
  }
}

// ---- fields by id -------------------------------------------------------------------------------------

std::int32_t* AcceptChallenge::CompletionField(int id) {
  switch (id) {
    case 1: return &FirstStepCompletion;
    case 3: return &Challenge3Completion;
    case 4: return &Challenge4Completion;
    case 5: return &Challenge5Completion;
    case 6: return &Challenge6Completion;
    case 7: return &Challenge7Completion;
    case 8: return &Challenge8Completion;
    case 9: return &Challenge9Completion;
    case 10: return &Challenge10Completion;
    case 11: return &Challenge11Completion;
    case 12: return &Challenge12Completion;
    case 13: return &Challenge13Completion;
    case 14: return &Challenge14Completion;
    case 15: return &IFChallenge1Completion;
    case 16: return &IFChallenge2Completion;
    case 17: return &IFChallenge3Completion;
    case 18: return &IFChallenge4Completion;
    case 19: return &IFChallenge5Completion;
    case 20: return &IFChallenge6Completion;
    default: return nullptr;  // challenge 2 counts in a double
  }
}

std::int32_t* AcceptChallenge::MaxField(int id) {
  switch (id) {
    case 1: return &FirstStepMax;
    case 2: return &SecondChallengeMax;
    case 3: return &Challenge3Max;
    case 4: return &Challenge4Max;
    case 5: return &Challenge5Max;
    case 6: return &Challenge6Max;
    case 7: return &Challenge7Max;
    case 8: return &Challenge8Max;
    case 9: return &Challenge9Max;
    case 10: return &Challenge10Max;
    case 11: return &Challenge11Max;
    case 12: return &Challenge12Max;
    case 13: return &Challenge13Max;
    case 14: return &Challenge14Max;
    default: return nullptr;
  }
}

std::int32_t* AcceptChallenge::GoalField(int id) {
  switch (id) {
    case 1: return &FirstStepGoal;
    case 2: return &SecondChallengeGoal;
    case 3: return &Challenge3Goal;
    case 4: return &Challenge4Goal;
    case 5: return &Challenge5Goal;
    case 6: return &Challenge6Goal;
    case 7: return &Challenge7Goal;
    case 8: return &Challenge8Goal;
    case 9: return &Challenge9Goal;
    case 10: return &Challenge10Goal;
    case 11: return &Challenge11Goal;
    case 12: return &Challenge12Goal;
    case 13: return &Challenge13Goal;
    case 14: return &Challenge14Goal;
    default: return nullptr;
  }
}

double AcceptChallenge::Completions(int id) const {
  if (id == 2) return SecondChallengeCompletion;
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
    if (row.id == 1 || !IsRegular(row.id) || row.goals.empty()) continue;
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
    case 15: return 620 + 2 * c;
    case 16: return 500 + 2 * c;
    case 17: return 550 + 2 * c;
    case 18: return cs::Round(std::pow(10.0, c) * 1e150);
    case 19: return 700 + 2 * c;
    case 20: return 2500 + 10 * c;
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
    case 1: return gm.MaxStage >= FirstStepGoal;
    case 2:
      return TrainingLevel("Partisan") >= SecondChallengeGoal || 5 * TrainingLevel("Partisan2") >= SecondChallengeGoal;
    case 3: return gm.TotalSlaves >= Challenge3Goal;
    case 4: return gm.MaxStage >= Challenge4Goal;
    case 5: return TrainingLevel("Katana") >= Challenge5Goal || 5 * TrainingLevel("Katana2") >= Challenge5Goal;
    case 6:
      return RB->NextLifeBonusBD >= BigValue(Challenge6Goal) ||
             RB->ReincarnateBonusBD - BigValue(100) >= BigValue(Challenge6Goal);
    case 7: return Challenge7Current >= Challenge7Goal;
    case 8: return gm.PowerLimit + gm.NextLifePower >= Challenge8Goal;
    case 9: return TrainingLevel("Guisarme") >= Challenge9Goal;
    case 10: return gm.MaxStage >= Challenge10Goal;
    case 11: return gm.MaxStage >= Challenge11Goal;
    case 12: return gm.TownTotalLevel >= Challenge12Goal;
    case 13: return gm.MaxStage >= Challenge13Goal;
    case 14: return gm.MaxStage >= Challenge14Goal;
    case 15: return gm.MaxStage >= InfiniteGoal(15);
    case 16: return gm.HT->HouseCurrentLevel >= InfiniteGoal(16);
    case 17: return gm.ABS->AbracaCurrentLevel >= InfiniteGoal(17);
    // Past 158 completions the threshold is beyond the double range: infinite, met by no finite essence.
    case 18: return gm.PU->CurrentEssenceBD >= Round(BigValue(std::pow(10.0, Completions(18)) * 1e150));
    case 19: return gm.DG->AttackFloor >= InfiniteGoal(19);
    case 20: return BFM->BattlefieldLevel >= InfiniteGoal(20);
    default: return false;
  }
}

// ---- the frame step -----------------------------------------------------------------------------------

void AcceptChallenge::Update(float /*deltaTime*/) {
  if (GM == nullptr) return;
  CurrentIFRetry = CurrentChallenge;
  const int id = CurrentChallenge;
  if (id == 6) {
    // Time Loop: not before 10 s of the run; nothing at all while a load is under way; a life of 1,800 s
    // that missed the goal ends in a reincarnation and the run goes on.
    if (CT->C1Second >= 10) {
      if (SM != nullptr && SM->DisableChallenge()) return;
      if (GoalMet(6)) {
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
  if (CurrentChallenge != 0) return;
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
  if (CurrentChallenge != 0) QuitDialogShown = true;
}

void AcceptChallenge::ConfirmQuitChallenge() {
  QuitDialogShown = false;
  const int id = CurrentChallenge;
  // A box confirmed after the run already ended (completed in the frame between) has nothing to give back:
  // running the give-back again would zero the mana cap and add the essences twice.
  if (id == 0) return;
  if (IsRegular(id)) {
    GM->SetManaCapForChallengeEnd(BigValue(0));
    CurrentChallenge = 0;
    GiveBack(id);
    if (id == 13 || id == 14) Calls.ClassesBonuses();
    if (id == 14) GM->PM->UpdateStats();
    CT->C1Second = 0;
    if (id == 12) {
      AR->TownReset();
      GM->ReturnReproductionDemons(GM->RPD->TakePlacedDemons());
      GM->RPD->SetMaxSlaves(GM->TM->ReproductionCap1Bonus + 5 + GM->TM->ReproductionCap3Bonus);
    }
    return;
  }
  if (id == 19) SSC->FinishChallengeDungeon();  // while CurrentChallenge still reads 19: the attack dungeon only
  if (id == 20) BFM->ExitChallenge20Reset();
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
  if (id == 2) {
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
  const std::int32_t before = id == 2 ? 0 : *CompletionField(id);
  switch (id) {
    case 2: SecondChallengeCompletion += 1; break;
    case 3:
      Challenge3Completion = cs::WrapAdd(Challenge3Completion, 1);
      Challenge3Slaves = Challenge3Completion;
      break;
    case 4:
      Challenge4Completion = cs::WrapAdd(Challenge4Completion, 1);
      GM->SetChallenge4Bonus(cs::WrapSub(100, cs::WrapMul(5, Challenge4Completion)));
      break;
    case 5:
      Challenge5Goal = cs::WrapMul(Challenge5Goal, 30);
      Challenge5Completion = cs::WrapAdd(Challenge5Completion, 1);
      break;
    case 7:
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
  const bool spellLocks = id == 2 || id == 5 || id == 9 || id == 10;
  if (spellLocks) GM->TLT->SpellLockUI();
  GiveBack(id);
  switch (id) {
    case 1:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 2) GM->LL->LoadoutUnlock = cs::WrapAdd(GM->LL->LoadoutUnlock, 1);
      if (count == 5) GM->PTF->ML->PointChargeMax = cs::WrapAdd(GM->PTF->ML->PointChargeMax, 1);
      return;
    case 2:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 2) GM->LL->LoadoutUnlock = cs::WrapAdd(GM->LL->LoadoutUnlock, 1);
      return;
    case 3: {
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      const double demons = GM->ATC->ConjTotalLvl + 1;
      GM->AddDemons(demons);
      OA->NoteDemonsCreated(demons);
      if (count >= 1 && ESS->ExpSpecialAutoPowerInGenerator == 0) ESS->ExpSpecialAutoPowerInGenerator = 2;
      return;
    }
    case 4:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 3) UnlockFishingRod4 = 1;
      return;
    case 6:
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      if (count == 2) GM->PTF->AdvTimeWarpLimit += 43200;
      return;
    case 12:
      AR->TownReset();
      ChallengeNeed();
      Calls.DetailsRefresh(id);
      GM->ReturnReproductionDemons(GM->RPD->TakePlacedDemons());
      GM->RPD->SetMaxSlaves(GM->TM->ReproductionCap1Bonus + 5 + GM->TM->ReproductionCap3Bonus);
      return;
    case 13:
    case 14:
      GM->TLT->SpellLockUI();
      Calls.ClassesBonuses();
      if (id == 14) GM->PM->UpdateStats();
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
  if (id == 19) SSC->FinishChallengeDungeon();
  if (id == 20) BFM->ExitChallenge20Reset();
  ChallengeBoxShown = true;
  ChallengeRewardText = std::string(row.doneText);
  CurrentChallenge = 0;
  *CompletionField(id) = cs::WrapAdd(*CompletionField(id), 1);
  if (id == 17) GM->ABS->PlainCost();
  Calls.DetailsRefresh(id);
}

void AcceptChallenge::Achievement() {
  RC->CountChallenge(CT->C1Second);
  CT->C1Second = 0;
}

}  // namespace vork
