/*
 * Runs the challenge window as a state that is computed first and then copied to the screen.
 * Update advances the unlock latches each frame and, while the tab is visible, recomputes markers
 * and locks before WriteTab sends everything to the binding. Pointing at a tile fills the details
 * text and remembers the id in ChalClick; a click on the tile or on the start button leads to
 * Select, which opens the confirmation panel. Only that panel's confirm button calls into
 * AcceptChallenge to enter. SetSceneReferences must come before Start, which uses the pointers it
 * sets.
 */
#include "prestige/ChooseChallenge.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "achievements/GathCraftAchievement.h"
#include "battle/Dungeon.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/Timer.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/PowerMana.h"
#include "economy/TrainingManager.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ChallengePanel.h"
#include "prestige/ChallengeTexts.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/ExpShopSpecial.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

// Indexed by id - 1. The order is that of the challenge ids, not of the field declarations: id 6
// is TimeLoopTime and id 8 InSpiritusTime.
constexpr NetString ChooseChallenge::*kTimeTexts[14] = {
    &ChooseChallenge::FirstStepTime,        &ChooseChallenge::TrainingFieldTime,
    &ChooseChallenge::SlavesMasterTime,     &ChooseChallenge::NoConjuringTime,
    &ChooseChallenge::GuisarmeTime,         &ChooseChallenge::TimeLoopTime,
    &ChooseChallenge::ShadowlandTime,       &ChooseChallenge::InSpiritusTime,
    &ChooseChallenge::AirElementalTime,     &ChooseChallenge::OPMTime,
    &ChooseChallenge::NoReincTime,          &ChooseChallenge::RealEstateTime,
    &ChooseChallenge::LearnToWalkAgainTime, &ChooseChallenge::HardestChallengeEverTime};

// The stage that opens each infinite challenge, 15 to 20.
constexpr double kInfiniteGates[6] = {650, 675, 700, 725, 750, 775};

const BigValue kMillion(1000000);

}  // namespace

// Defined here because the header only forward-declares ChallengePanel::Binding, and the
// unique_ptr needs the complete type to destroy it.
ChooseChallenge::ChooseChallenge() = default;
ChooseChallenge::~ChooseChallenge() = default;

void ChooseChallenge::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AC = m.Get<AcceptChallenge>();
  DG = m.Get<Dungeon>();
  AB = m.Get<AchievementBattle>();
  ESS = m.Get<ExpShopSpecial>();
  RB = m.Get<ReincarnationBonus>();
  GCA = m.Get<GathCraftAchievement>();
  POM = m.Get<PowerMana>();
  PTO = m.Get<PlazaTown>();
  PP = m.Get<PlazaPrestige>();
  TM = m.Get<TrophyMain>();
  TRM = m.Get<TrainingManager>();
  TR = m.Get<Timer>();
  // Points at this object's own member, and is set before the early return so that Start can hide
  // the panel even without AcceptChallenge.
  CancelButton.Dialog = &Dialog;
  if (AC == nullptr) return;
  // A completion moves a shown details text on to the next goal.
  AC->Calls.DetailsRefresh = platform::WeakCall(this, &ChooseChallenge::MouseOver);
}

void ChooseChallenge::Start() {
  CancelButton.Start();
  ChalClick = 0;
  // All locked until the first WindowStep computes the real state.
  InfiniteLocks.fill(true);
  BindTab();
}

void ChooseChallenge::Update(float /*deltaTime*/) {
  if (GM == nullptr || AC == nullptr) return;
  // Runs before the visibility test, so a threshold reached while the tab is closed still counts.
  UpdateLatches();
  if (!WindowShown()) return;
  WindowStep();
  WriteTab();
}

// Each latch goes from 0 to 1 here and is not taken back when its value drops again: 160
// PermaSlaves reached once keep the gate open at 100. The test for 0 comes first, so a set latch
// skips its lookup.
void ChooseChallenge::UpdateLatches() {
  if (SlavesMasterCondition == 0 && GM->PermaSlaves >= 160) SlavesMasterCondition = 1;
  if (InSpiritusCondition == 0 && GM->NextLifePowerLimit() >= 200000) InSpiritusCondition = 1;
  if (OPMCondition == 0 && TRM != nullptr) {
    const TrainingObject* hammer = TRM->GetModule("Hammer");
    if (hammer != nullptr && hammer->currentLevel() >= 250000) OPMCondition = 1;
  }
  if (NoReincCondition == 0 && RB != nullptr && RB->NextLifeBonusBD >= kMillion) NoReincCondition = 1;
  if (RealEstateCondition == 0 && GM->PetStage >= 250) RealEstateCondition = 1;
}

bool ChooseChallenge::WindowShown() const {
  // GM is tested again because the button handlers reach this through WriteTab, outside Update's
  // own check.
  return GM != nullptr && GM->OCF != nullptr && GM->OCF->Opacity(TabObject::ChallengeFeature) > 0.2f;
}

void ChooseChallenge::WindowStep() {
  Page1Lock = Page2Lock = GM->PetStage < 650;
  for (int id = 1; id <= challenges::kRegularCount; ++id) {
    Marker& marker = Markers[static_cast<std::size_t>(id - 1)];
    // The gate goes before the count, so a closed gate shows NotReady even at the maximum. With an
    // open gate and a maximum of 5, 4 completions give Ready and 5 give Maxed.
    if (!GateHolds(id)) {
      marker = Marker::NotReady;
    } else {
      marker = AC->Completions(id) < AC->Maximum(id) ? Marker::Ready : Marker::Maxed;
    }
  }
  // Lock 0 belongs to challenge 16, hence the shift by one past the gate of 15. At stage 700 locks
  // 0 and 1 are open (675, 700) and lock 2 stays closed (725).
  for (std::size_t k = 0; k < InfiniteLocks.size(); ++k) InfiniteLocks[k] = GM->PetStage < kInfiniteGates[k + 1];
}

bool ChooseChallenge::GateHolds(int id) const {
  switch (id) {
    case challenges::kFirstStep: return GM->PetStage >= 75;
    case challenges::kKeepGoing: return ESS->ExpSpecialChallenge1 >= 1;
    case challenges::kSlavesMaster: return SlavesMasterCondition >= 1;
    case challenges::kNoConjuring: return GM->ConjuringTotalLevel >= 4000;
    case challenges::kKatana: return AC->SecondChallengeCompletion >= 1;
    case challenges::kTimeLoop: return RB->TimeLoopCondition >= 1;
    // The added 3 means a total of 147 already opens this gate.
    case challenges::kFarmerLife: return GCA->GatheringTotalLevelCurrent + 3 >= 150;
    case challenges::kInSpiritus: return InSpiritusCondition >= 1;
    case challenges::kAirElemental: return PP->ChaPerkI >= 1;
    case challenges::kOPM: return OPMCondition >= 1;
    case challenges::kNoReincarnation: return NoReincCondition >= 1;
    case challenges::kRealEstate: return RealEstateCondition >= 1;
    case challenges::kLearnToWalkAgain: return GM->PetStage >= 415;
    case challenges::kHardestChallengeEver: return GM->PetStage >= 670;
    // IsInfinite comes first to keep the index in range: 15 reads entry 0 (650), 20 reads entry 5
    // (775). An id outside the catalogue gives false.
    default: return challenges::IsInfinite(id) && GM->PetStage >= kInfiniteGates[id - challenges::kRegularCount - 1];
  }
}

// Repeats the gate test because a tile's click arrives here directly, whatever its marker shows.
// Infinite challenges have no maximum to check. The choice is only stored in AC->ChallengeNumber,
// and cancelling closes the panel without clearing it.
void ChooseChallenge::Select(int id) {
  const challenges::Row* row = challenges::Find(id);
  if (row == nullptr || AC->CurrentChallenge != challenges::kNone || !GateHolds(id)) return;
  if (challenges::IsRegular(id) && AC->Completions(id) >= AC->Maximum(id)) return;
  Dialog.shown = true;
  AC->ChallengeNumber = id;
  ChallengeName = std::string(row->name);
}

void ChooseChallenge::MouseOver(int id) {
  const challenges::Row* row = challenges::Find(id);
  if (row == nullptr) return;
  if (challenges::IsRegular(id)) {
    // The extra 1 keeps the details readable at the maximum: with a maximum of 5, 5 completions
    // still pass (5 < 6), although Select refuses them.
    if (GateHolds(id) && AC->Completions(id) < static_cast<double>(AC->Maximum(id)) + 1) {
      ChalClick = id;
      ChallengeText = DetailsText(id);
    } else {
      ChallengeText = std::string(row->gateHint);
    }
    return;
  }
  // Unlike a regular tile, an infinite one is remembered even while its gate is closed; Select
  // tests the gate again, so the start button then does nothing.
  ChalClick = id;
  // The first infinite challenge shows its details at any stage, while the others show their hint
  // until their gate opens.
  const bool open = id == challenges::kRegularCount + 1 || GateHolds(id);
  ChallengeText = open ? DetailsText(id) : std::string(row->gateHint);
}

void ChooseChallenge::MouseOverComingSoon() { ChallengeText = "Coming soon"; }

void ChooseChallenge::OpenPage1() {
  Page1 = true;
  Page2 = false;
}

void ChooseChallenge::OpenPage2() {
  Page1 = false;
  Page2 = true;
}

void ChooseChallenge::ClickStart() {
  if (ChalClick >= 1 && ChalClick <= challenges::kCount) Select(ChalClick);
  // Cleared even when Select refuses, so another click does nothing until MouseOver sets an id
  // again.
  ChalClick = 0;
}

int ChooseChallenge::NumberFormat() const { return GM->NumberFormat; }

double ChooseChallenge::InfiniteFactor() const {
  return 1.1 + 0.015 * TM->IFChallenge15Bonus + 0.035 * TM->IFChallenge35Bonus;
}

NetString* ChooseChallenge::TimeText(int id) {
  return challenges::IsRegular(id) ? &(this->*kTimeTexts[id - 1]) : nullptr;
}

const NetString* ChooseChallenge::TimeText(int id) const {
  return challenges::IsRegular(id) ? &(this->*kTimeTexts[id - 1]) : nullptr;
}

std::string ChooseChallenge::DetailsText(int id) const {
  if (challenges::IsRegular(id)) return RegularText(id);
  if (challenges::IsInfinite(id)) return InfiniteText(id);
  return {};
}

std::string ChooseChallenge::RegularText(int id) const {
  const AcceptChallenge& a = *AC;
  ChallengeTexts::RegularFigures f;
  f.count = a.Completions(id);
  f.goal = a.Goal(id);
  // OPM's second completion turns Firewall into Blazing Invocation, its third Animated Blades into Blade Fury:
  // the goal is then a fifth, in the stronger spell's levels.
  f.stronger = (id == challenges::kKeepGoing && a.Challenge10Completion >= 2) ||
               (id == challenges::kKatana && a.Challenge10Completion >= 3);
  // Integer division drops any remainder: 1003 becomes 200.
  if (f.stronger) f.goal /= 5;
  f.reward = a.NextReward(id);
  const NetString* time = TimeText(id);
  if (time != nullptr && time->has_value()) f.time = **time;
  return ChallengeTexts::RegularDetails(id, f, NumberFormat());
}

std::string ChooseChallenge::InfiniteText(int id) const {
  ChallengeTexts::InfiniteFigures f;
  f.count = static_cast<std::int32_t>(AC->Completions(id));
  f.goal = AC->InfiniteGoal(id);
  f.factor = InfiniteFactor();
  // The factor compounds per completion: 1.1 with 2 completions gives (1.21 - 1) * 100 = 21
  // percent, and no completions give 0.
  f.bonus = (std::pow(f.factor, static_cast<double>(f.count)) - 1) * 100;
  return ChallengeTexts::InfiniteDetails(id, f, NumberFormat());
}

// ---- the tab ------------------------------------------------------------------------------------------

void ChooseChallenge::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null, and WriteTab then returns at once.
  if (s == nullptr) return;
  binding_ = std::make_unique<ChallengePanel::Binding>(s->TabBinder(ChallengePanel::kFeature));
  // Every control changes the window at once, not only at the next frame's write.
  auto on = [this](const ui::ElementRef& button, auto action) {
    // The action is captured by value because the handler is called long after BindTab's locals
    // are gone.
    ui::OnClick(button, platform::WeakCall(this, [action](ChooseChallenge& cc) {
                  action(cc);
                  cc.WriteTab();
                }));
  };
  for (int id = 1; id <= challenges::kCount; ++id) {
    const ui::ElementRef& tile = binding_->tiles[static_cast<std::size_t>(id - 1)];
    if (ui::Element* e = tile.get())
      e->On(ui::PointerEventType::Enter, platform::WeakCall(this, [id](ChooseChallenge& cc, const ui::PointerEvent&) {
              cc.MouseOver(id);
              cc.WriteTab();
            }));
    on(tile, [id](ChooseChallenge& c) { c.Select(id); });
  }
  on(binding_->page1, [](ChooseChallenge& c) { c.OpenPage1(); });
  on(binding_->page2, [](ChooseChallenge& c) { c.OpenPage2(); });
  on(binding_->start, [](ChooseChallenge& c) { c.ClickStart(); });
  // ToggleVisibility only ever hides the panel; Select is what shows it.
  on(binding_->cancel, [](ChooseChallenge& c) { c.CancelButton.ToggleVisibility(); });
  // The confirmation's start button enters the chosen challenge and closes the panel.
  on(binding_->confirm, [](ChooseChallenge& c) {
    c.AC->GoInChallenge();
    c.CancelButton.ToggleVisibility();
  });
  on(binding_->quit, [](ChooseChallenge& c) { c.AC->QuitChallenge(); });
  on(binding_->quitConfirm, [](ChooseChallenge& c) { c.AC->ConfirmQuitChallenge(); });
  on(binding_->quitCancel, [](ChooseChallenge& c) { c.AC->CancelQuitChallenge(); });
  on(binding_->rewardClose, [](ChooseChallenge& c) { c.AC->CloseChallengeBox(); });
  on(binding_->retry, [](ChooseChallenge& c) { c.AC->TurnIFRetryOnOff(); });
  on(binding_->info, [](ChooseChallenge& c) {
    if (c.GM->TLT != nullptr) c.GM->TLT->ClickChallengeInfo();
  });
}

// Rebuilds the whole Display on each call. After a button press the markers and locks are still
// those of the last WindowStep, as the handlers do not recompute them.
void ChooseChallenge::WriteTab() {
  if (!binding_ || !WindowShown()) return;
  ChallengePanel::Display d;
  d.page1 = Page1;
  d.page2 = Page2;
  d.page1Lock = Page1Lock;
  d.page2Lock = Page2Lock;
  // Relies on the order of the Marker enum matching the codes of Display::markers: NotReady 0,
  // Ready 1, Maxed 2.
  for (std::size_t k = 0; k < Markers.size(); ++k) d.markers[k] = static_cast<std::uint8_t>(Markers[k]);
  d.infiniteLocks = InfiniteLocks;
  d.dialogShown = Dialog.shown;
  d.challengeName = ChallengeName;
  d.details = ChallengeText;
  d.running = AC->CurrentChallenge != challenges::kNone;
  d.quitDialogShown = AC->QuitDialogShown;
  d.rewardBoxShown = AC->ChallengeBoxShown;
  d.rewardText = AC->ChallengeRewardText;
  d.retryShown = AC->IFRetryGoShown;
  d.retryOn = AC->IFRetryOnShown;
  if (TR != nullptr) d.current = TR->CurrentChallenge;
  binding_->Write(d);
}

}  // namespace vork
