/*
 * Turns placed demons into cycle progress, and finished cycles into spirit refill, completion
 * counts and, in the second stage, baby demons. Advance takes a number of ticks at once, runs the
 * first stage, then passes the remaining work and the same spirit gain to AdvanceV2, which splits
 * the batch at births. Rates and lengths are derived from current bonuses and held fixed for a
 * batch. The buttons move demons between the free pool and a stage, and the Can and WhyNot methods
 * decide both what a click does and what the tab shows.
 */
#include "economy/Reproduction.h"

#include <cmath>
#include <limits>

#include "achievements/CSTAchievements.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "battle/StageReward.h"
#include "classes/ClassExpSources.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/HappisSpell.h"
#include "conjuring/WizzySpell.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/TickBatch.h"
#include "economy/TransferRule.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DailyReward.h"
#include "shops/EventShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"
#include "towns/SlavePensTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {

void Reproduction::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  SPT = m.Get<SlavePensTown>();
  HS = m.Get<HappisSpell>();
  WS = m.Get<WizzySpell>();
  CSTA = m.Get<CSTAchievements>();
  EVS = m.Get<EventShop>();
  PP = m.Get<PlazaPrestige>();
  DLR = m.Get<DailyReward>();
  MP = m.Get<MonsterPop>();
  SR = m.Get<StageReward>();
}

void Reproduction::ResetForNewLife() {
  // The trophy bonuses are added to the base cap of 5. The counter to the next baby and the baby
  // counts aren't touched here.
  ReproductionMaxSlaves = GM->TM->ReproductionCap1Bonus + 5 + GM->TM->ReproductionCap3Bonus;
  ReproductionCurrentSlaves = 0;
  ReproductionTime = 300000;
  ReproductionCurrentTime = 0;
  ReproductionV2CurrentSlaves = 0;
  ReproductionV2CurrentTime = 0;
}

void Reproduction::Start() {
  // These starting values are set even without a hub; the timer, the locks and the tab below need
  // one.
  ReproductionV2Time = 500000000;
  ReproductionMaxSlaves = 5;
  ReproductionTime = 300000;
  NextBabyIn = 50;
  if (GM == nullptr) return;
  InvokeRepeatingBatched("ReproductionTick", 0.05f, 0.05f, [this](std::int64_t ticks) { ReproductionTick(ticks); });
  // The locks are refreshed when the demons tab opens and when the best stage reaches 50.
  auto unlock = platform::WeakCall(this, &Reproduction::DemonsUnlockUI);
  if (GM->OCF != nullptr) GM->OCF->Calls.Reproduction.DemonsUnlockUI = unlock;
  if (SR != nullptr) SR->Calls.DemonsUnlockUI = unlock;
  screen_ = screen::GameScreenDriver::ScreenOf(runtime());
  // The timer is already running at this point, so without a screen only the tab and its buttons
  // are lost.
  if (screen_ == nullptr) return;
  tab_ = std::make_unique<DemonPanel::ReproductionPart>(screen_->TabBinder(DemonPanel::kFeature));
  auto on = [this](const ui::ElementRef& button, void (Reproduction::*handler)()) {
    ui::OnClick(button, platform::WeakCall(this, handler));
  };
  on(tab_->v1Add, &Reproduction::ReproductionAdd);
  on(tab_->v1Lower, &Reproduction::ReproductionLower);
  on(tab_->v2Add, &Reproduction::ReproductionV2Add);
  on(tab_->v2Lower, &Reproduction::ReproductionV2Lower);
  // An empty display is written first, then the locks. Real values follow once Update sees the tab
  // open.
  tab_->Write({});
  DemonsUnlockUI();
}

// ---- derived values -------------------------------------------------------------------------------------

double Reproduction::CycleLengthV1() const { return ReproductionTime / (SPT->SlavePensBonus / 100); }

double Reproduction::CycleLengthV2() const {
  // The trophies take off a fixed number of units. With both fields at 1 the length is 500,000,000
  // - 50,000 - 100,000 = 499,850,000.
  return ReproductionV2Time - 50000 * GM->TM->ReprodV2Timer1Bonus - 100000 * GM->TM->ReprodV2Timer2Bonus;
}

double Reproduction::SpiritGain() const {
  // The bonuses in the first bracket add up, with a base of 1, and the three factors after it
  // multiply the sum. The result may have a fraction; the callers round down, the second stage
  // only after multiplying by 100. A gain of 12.75 therefore pays 12 per first-stage cycle and
  // 1275 per second-stage cycle.
  return (HS->HappisPower * WS->WizzyPower * GM->ATC->ConjuringBonusTotal + 1 + GM->PM->PullPowerRefill +
          EVS->EventPowerRefill + 5 * PP->SpiritRefillPerkI + GM->WM->GetBonusAddMood(WaifuMain::POWERREFILL, false) +
          DLR->DailySpiritRefill) *
         (1 + GM->CLM->DruidSpiritRef) * (1 + GM->TTM->DruidSpiritRefBonus) * (1 + 0.1 * PP->SpiritRefillBonus);
}

// Ten demons with a DemonistPerma of 5 make 10 * 1.1 * 5 = 55 units a tick, and no demons make
// none. Without that bonus ten demons make 50, so a cycle of 300,000 units takes 6000 ticks, or
// 300 seconds.
double Reproduction::ProgressPerTick(double demons) const { return demons * (1 + GM->CLM->DemonistPerma / 50.0) * 5; }

bool Reproduction::V1Open() const { return GM->MaxStageLife >= 50; }

bool Reproduction::V2Open() const { return V2Reached(GM->PetStage, MP->DimensionalDead2); }

bool Reproduction::DemonsTabUnlocked(double maxStage, int challenge) {
  return maxStage >= kDemonsTabStage && challenge != challenges::kHardestChallengeEver;
}

double Reproduction::BabyMaximum() const {
  // Starts at 1000 demons per baby and falls with the bonuses. If the two trophy fields hold 100
  // and 200, TSBabyDemonRate is 5 and BabyDemonsRate is 10, the price is 1000 - 370 = 630, and
  // 6300 demons allow 10 babies.
  double perBaby = 1000 - (GM->TM->BDRequirement100Bonus + GM->TM->BDRequirement200Bonus +
                           10 * GM->TRS->TSBabyDemonRate + 2 * PP->BabyDemonsRate);
  // Bonuses past 999 would divide by nothing or less; a baby never costs under one demon.
  if (!(perBaby >= 1)) perBaby = 1;
  // Counts the total, so demons placed elsewhere count too, and a birth uses none of them up.
  return std::floor(GM->TotalSlaves / perBaby);
}

// ---- the tick -------------------------------------------------------------------------------------------

void Reproduction::Advance(std::int64_t ticks) {
  if (ticks <= 0) return;
  // In this challenge the refill is pinned to 1 and neither stage moves, whatever was placed.
  if (GM->AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    GM->PowerPerTick = 1;
    return;
  }
  // Read once, so both stages of a batch pay by the same gain.
  const double gain = SpiritGain();
  const TickBatch::Result v1 =
      TickBatch::Carrying(ReproductionCurrentTime, ProgressPerTick(ReproductionCurrentSlaves), CycleLengthV1(), ticks);
  ReproductionCurrentTime = v1.progress;
  if (v1.completions > 0) {
    CSTA->CSTReproCurrent += v1.completions;
    // Rounded down per cycle and then multiplied, so a batch pays what single ticks would: three
    // cycles at 12.75 add 3 * 12 = 36, not 38.
    GM->PowerPerTick += v1.completions * std::floor(gain);
    GrantDemonistExp(v1.completions);
  }
  // Only the second stage is tied to its unlock here; the first runs on whatever demons it holds.
  if (!V2Open()) return;
  const double most = BabyMaximum();
  // The maximum only rises. Losing demons or bonuses later doesn't lower it.
  if (ReproductionMaxBabySlaves <= most) ReproductionMaxBabySlaves = most;
  AdvanceV2(ticks, gain);
}

// The second stage and the births. A birth comes in the tick of the 50th counted completion (or in the next
// tick when the counter is already at 0 or below); without room for a baby the counter rests at 50.
void Reproduction::AdvanceV2(std::int64_t ticks, double gain) {
  const double step = ProgressPerTick(ReproductionV2CurrentSlaves);
  const double length = CycleLengthV2();
  auto completed = [&](double cycles) {
    CSTA->CSTReproCurrent += cycles;
    GM->PowerPerTick += cycles * std::floor(100 * gain);
  };
  std::int64_t left = ticks;
  while (left > 0) {
    // With no room, the remaining ticks run as one batch. Cycles still pay spirit, but the counter
    // is put back to 50, so no birth is saved up for later.
    if (!(ReproductionMaxBabySlaves > cs::Round(GM->TotalBabySlaves))) {
      const TickBatch::Result r = TickBatch::Dropping(ReproductionV2CurrentTime, step, length, left);
      completed(r.completions);
      ReproductionV2CurrentTime = r.progress;
      NextBabyIn = 50;
      return;
    }
    // A positive counter caps the completions, so the batch stops at the one that brings a birth.
    // With the counter at 3 and a completion every second tick, ten ticks are cut at the sixth and
    // four are left. At 0 or below a single tick runs without a cap.
    const double limit = NextBabyIn > 0 ? NextBabyIn : std::numeric_limits<double>::infinity();
    const TickBatch::Result r =
        TickBatch::Dropping(ReproductionV2CurrentTime, step, length, NextBabyIn > 0 ? left : 1, limit);
    completed(r.completions);
    ReproductionV2CurrentTime = r.progress;
    NextBabyIn = cs::WrapSub(NextBabyIn, static_cast<std::int32_t>(r.completions));
    left -= r.ticks;
    if (NextBabyIn > 0) return;  // the ticks ran out before the next birth
    // The loop then tests for room again, so a birth that takes the last place sends the leftover
    // ticks to the branch above.
    BabyBorn();
  }
}

void Reproduction::BabyBorn() {
  GM->CurrentBabySlaves += 1;
  GM->TotalBabySlaves += 1;
  // Added and not assigned, so completions past the due one count towards the next baby: a counter
  // of -2 becomes 48.
  NextBabyIn += 50;
}

void Reproduction::GrantDemonistExp(double cycles) {
  // The experience depends on the demons in the first stage, and only first-stage cycles grant it.
  GM->CLM->GrantExp(classes::kDemonist, classes::ReproductionExp(ReproductionCurrentSlaves), cycles);
}

// ---- buttons and display --------------------------------------------------------------------------------

BigValue Reproduction::AddAmount() const {
  const BigValue& amount = GM->ManaInputBD();
  // Compared as BigValue, so a very large transfer amount needs no conversion. With 5 of 8 places
  // taken, an amount of 10 is cut to 3 while 2 stays 2.
  const bool fits = BigValue(ReproductionCurrentSlaves) + amount <= BigValue(ReproductionMaxSlaves);
  return fits ? amount : BigValue(ReproductionMaxSlaves - ReproductionCurrentSlaves);
}

bool Reproduction::CanAdd() const {
  // A full stage is ruled out before AddAmount is asked, because above the cap that would return a
  // negative amount.
  return V1Open() && GM->CurrentSlaves > 0 && ReproductionCurrentSlaves < ReproductionMaxSlaves &&
         TransferRule::Changes(GM->CurrentSlaves, ReproductionCurrentSlaves, AddAmount());
}

bool Reproduction::CanLower() const {
  // No unlock is needed to take demons back, so they can't be stuck in a stage that is locked
  // again.
  return TransferRule::Changes(ReproductionCurrentSlaves, GM->CurrentSlaves, GM->ManaInputBD());
}

bool Reproduction::CanAddV2() const {
  // This stage has no cap, so the transfer amount is used uncut.
  return V2Open() && TransferRule::Changes(GM->CurrentSlaves, ReproductionV2CurrentSlaves, GM->ManaInputBD());
}

bool Reproduction::CanLowerV2() const {
  return TransferRule::Changes(ReproductionV2CurrentSlaves, GM->CurrentSlaves, GM->ManaInputBD());
}

std::string_view Reproduction::WhyNotAdd() const {
  // The reasons go from the lasting to the passing: locked, then full, then nothing free to move.
  if (!V1Open()) return DemonPanel::kReproductionV1Locked;
  if (!(ReproductionCurrentSlaves < ReproductionMaxSlaves)) return "This stage is full";
  return TransferRule::WhyNothingMoves(!(GM->CurrentSlaves > 0), AddAmount(), "No free demons to add");
}

std::string_view Reproduction::WhyNotAddV2() const {
  if (!V2Open()) return DemonPanel::kReproductionV2Locked;
  return TransferRule::WhyNothingMoves(GM->CurrentSlaves == 0, GM->ManaInputBD(), "No free demons to add");
}

std::string_view Reproduction::WhyNotLower(bool v2) const {
  const double placed = v2 ? ReproductionV2CurrentSlaves : ReproductionCurrentSlaves;
  return TransferRule::WhyNothingMoves(placed == 0, GM->ManaInputBD(), "No demons in this stage to take back");
}

void Reproduction::ReproductionAdd() {
  // AddAmount gives the same answer as inside CanAdd, since nothing changes between the two calls.
  if (CanAdd()) TransferRule::Move(GM->CurrentSlaves, ReproductionCurrentSlaves, AddAmount());
}

void Reproduction::ReproductionLower() {
  if (CanLower()) TransferRule::Move(ReproductionCurrentSlaves, GM->CurrentSlaves, GM->ManaInputBD());
}

void Reproduction::ReproductionV2Add() {
  if (CanAddV2()) TransferRule::Move(GM->CurrentSlaves, ReproductionV2CurrentSlaves, GM->ManaInputBD());
}

void Reproduction::ReproductionV2Lower() {
  if (CanLowerV2()) TransferRule::Move(ReproductionV2CurrentSlaves, GM->CurrentSlaves, GM->ManaInputBD());
}

void Reproduction::DemonsUnlockUI() {
  if (tab_) tab_->ShowLocks(!V1Open(), !V2Open());
}

void Reproduction::Update(float /*deltaTime*/) {
  // tab_ is only created once a screen was found, so testing it also covers screen_.
  const bool open = tab_ && screen_->OpenTabName() == DemonPanel::kFeature;
  // The tab's opening refreshes the locks (the navigation calls DemonsUnlockUI too; twice is harmless).
  if (open && !tabWasOpen_) DemonsUnlockUI();
  tabWasOpen_ = open;
  if (open) WriteTab();
}

void Reproduction::WriteTab() const {
  const std::int32_t nf = GM->NumberFormat;
  ReproductionDisplay d;
  // The bars show the finished share of a cycle: 150,000 of 300,000 units give 0.5.
  d.v1Bar = static_cast<float>(ReproductionCurrentTime / CycleLengthV1());
  d.v2Bar = static_cast<float>(ReproductionV2CurrentTime / CycleLengthV2());
  d.v1 = StringUtils::ToShortString(ReproductionCurrentSlaves, 9, 3, nf) + " / " +
         StringUtils::ToShortString(ReproductionMaxSlaves, 9, 3, nf);
  d.v2 = StringUtils::ToShortString(ReproductionV2CurrentSlaves, 9, 3, nf);
  d.v1CanAdd = CanAdd();
  d.v1CanLower = CanLower();
  d.v2CanAdd = CanAddV2();
  d.v2CanLower = CanLowerV2();
  // A reason is filled in only for a button that can't act; the others keep the empty default.
  if (!d.v1CanAdd) d.v1AddWhy = WhyNotAdd();
  if (!d.v1CanLower) d.v1LowerWhy = WhyNotLower(false);
  if (!d.v2CanAdd) d.v2AddWhy = WhyNotAddV2();
  if (!d.v2CanLower) d.v2LowerWhy = WhyNotLower(true);
  tab_->Write(d);
}

}  // namespace vork
