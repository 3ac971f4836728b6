/*
 * Runs the offline pass from start to end and keeps the report window in step with it. TimeAway
 * fixes the span, writes the head, prepares averages and rates, runs the sections if the gate lets
 * them, then hands over to Closing and writes the finished text to the window. The window's state
 * lives in plain fields, and the binding only mirrors them, so the pass works without a screen.
 * SetSceneReferences has to come before Start, which registers nothing while a reference is
 * missing.
 */
#include "offline/TimeSpanComponent.h"

#include <cmath>

#include "adventure/FoodProd.h"
#include "adventure/MinionLab.h"
#include "companions/AlchemyLab.h"
#include "core/DebugWindowManager.h"
#include "core/ExportReward.h"
#include "core/GameManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Crafting.h"
#include "economy/BabySlavesBoost.h"
#include "economy/BoostAll.h"
#include "economy/ReclaimMana.h"
#include "economy/TrainingManager.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "offline/OfflinePanel.h"
#include "offline/OfflineSections.h"
#include "offline/OfflineTexts.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "prestige/ChallengeTime.h"
#include "prestige/ReincarnationBonus.h"
#include "save/SaveManager.h"
#include "shops/DailyReward.h"
#include "shops/SoulShop.h"
#include "towns/AutoPrestige.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

constexpr double kReportPetStage = 50;  // the report's button opens it from this minion stage

}  // namespace

void TimeSpanComponent::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  SM = m.Get<SaveManager>();
  ER = m.Get<ExportReward>();
  CT = m.Get<ChallengeTime>();
  RB = m.Get<ReincarnationBonus>();
  ML = m.Get<MinionLab>();
  TRM = m.Get<TrainingManager>();
  AUP = m.Get<AutoPrestige>();
  BSB = m.Get<BabySlavesBoost>();
  // All or nothing: with one reference missing, Start and TimeAway return at once, so the code
  // behind them uses these pointers without testing each.
  wired_ = GM != nullptr && SM != nullptr && ER != nullptr && CT != nullptr && RB != nullptr && ML != nullptr &&
           TRM != nullptr && AUP != nullptr && BSB != nullptr;
}

void TimeSpanComponent::Start() {
  if (!wired_) return;
  SM->timeSpan = platform::WeakCall(this, &TimeSpanComponent::TimeAway);
  BindScreen();
}

// Copies the present state into the new binding, because a pass or a window change may have come
// before the screen was there. Without a screen binding_ stays null, which every writer here
// tests.
void TimeSpanComponent::BindScreen() {
  screen::GameScreen* screen = screen::GameScreenDriver::ScreenOf(runtime());
  if (screen == nullptr) return;
  binding_ = std::make_shared<OfflinePanel::Binding>(screen->TabBinder("OfflineGain"),
                                                     screen->FrameBinder("TimeSpanComponent"));
  ui::OnClick(binding_->openButton, platform::WeakCall(this, &TimeSpanComponent::OpenOfflineGain));
  ui::OnClick(binding_->closeButton, platform::WeakCall(this, &TimeSpanComponent::CloseOfflineGain));
  binding_->SetOpen(offlineGainShown_);
  binding_->SetCloseShown(closeButtonShown_);
  WriteOpenButton();
  binding_->SetText(OfflineText);
}

// ---- the pass ----

void TimeSpanComponent::TimeAway(double seconds) {
  if (!wired_) return;
  const double started = runtime().RealtimeSinceStartup();
  // A clock set back, or no number at all, is no time away.
  const double s = seconds > 0 ? seconds : 0;
  // The head tells the real absence, taken before the cap: after 40 days it says "40 Days
  // 0:00:00", while the sections get 2592000 s.
  const offline::AwayTime away = offline::AwayTimeOf(s);
  Day = away.Day;
  Hour = away.Hour;
  Minute = away.Minute;
  Second = away.Second;
  Timeoff = away.text;
  const double span = s > kMaxSeconds ? kMaxSeconds : s;
  OfflineText = s > kMaxSeconds ? std::string(offline::texts::kCapLine) : std::string();
  OfflineText += offline::texts::Head(Timeoff);
  const OfflinePass pass{*this, *GM, span, OfflineText};

  GM->SS->ResetPotFactors();
  Timeoffline = span;
  offline::DarknessClocks(pass);
  GM->SS->SoulPotsAvgBonuses(Timeoffline);  // the pots averaged over the capped span, before any rate
  GM->CM->CheckCookingBuff();
  GM->CM->OfflineAvgBonus();
  // Synergy adds to these three and then adds them to the lasting totals, so a leftover from the
  // last pass would be credited again.
  TotalSinEnergy = TotalCosEnergy = TotalTanEnergy = 0;
  offline::ChallengeNeeds(pass);
  // Only this pass's mana run may fill it: an earlier absence is never credited twice.
  OfflineManaGenerated = BigValue(0);
  offline::ManaRates(pass);

  // The plaza's automatic prestige weighs the mana of these rates, taken now: later sections change them.
  ManaGained = GM->ManaPerTickBD / BigValue(GM->ManaTickTime / 100) * BigValue(span);
  // Ticks in the span times mana per tick: with ManaTickTime 100 and 5 mana a tick, 60 s make 300.
  // Both comparisons are strict, so exactly 1 mana or exactly 1 s runs no section.
  const BigValue made = BigValue(span / (GM->ManaTickTime / 100)) * GM->ManaPerTickBD;
  const bool gatePassed = made > BigValue(1) && span > 1;
  if (gatePassed) {
    for (const offline::SectionRow& section : offline::Sections()) section.run(pass);
  }
  LastSeconds = span;
  LastGatePassed = gatePassed;
  ++Passes;
  // Comes after the sections because it works on what they leave, and runs even when the gate held
  // them back.
  Closing(span, gatePassed);
  if (auto* log = DebugWindowManager::i()) {
    const auto took = static_cast<float>(runtime().RealtimeSinceStartup() - started);
    log->Log("Offline time took " + FormatFloat(took));
  }
  GM->AL->RebuildRecipeList(false);
  SM->OfflinePassEnded();
  // Has to follow Closing, which may just have opened the window.
  if (SM->SkipShowingOffline) CloseOfflineGain();
  WriteReport();
}

// Ends a pass in two parts: the settling steps and the window need the gate, while clearing the
// load's request and the version check happen either way.
void TimeSpanComponent::Closing(double span, bool gatePassed) {
  if (gatePassed) {
    GM->DR->ClaimStatus();
    FoodProd& fp = *GM->FP;
    // Computed afresh from the current points and the food in the labs, not added up, so repeated
    // passes do not inflate it.
    fp.TotalPetPoint = fp.CurrentPetPoint + ML->AdvExpCurrentFood + ML->DropCurrentFood + ML->RarityCurrentFood +
                       ML->RespawnCurrentFood;
    if (GM->Platform == 0) {
      GM->RM->ReclaimManaClick(true);
      // The boost's slaves are moved, not copied: the zero on the next line keeps a later pass
      // from adding them again.
      GM->CurrentSlaves += GM->BA->BoostAllCurrentSlaves;
      GM->BA->BoostAllCurrentSlaves = 0;
    }
    GM->CR->OfflineCraft = span;
    GM->SS->EndOfflinePotions();
    GM->CM->CheckCookingBuff();
    SetCloseButton(true);
    // Only a load that called ShowReport opens the window by itself; after other passes the report
    // waits behind its button.
    if (reportAwaited_) SetWindow(true);
  }
  // A pass that ran no section has only its head to show: the load's report does not open.
  reportAwaited_ = false;
  GM->GameVersionCheck();
}

// ---- the report window ----

void TimeSpanComponent::Update(float /*deltaTime*/) { WriteOpenButton(); }

// Called on every Update, since the minion stage can cross 50 during play; the static text is
// built just once.
void TimeSpanComponent::WriteOpenButton() const {
  if (!binding_) return;
  static const std::string kBelowStage = "The offline report opens from minion stage 50";
  binding_->SetOpenable(ReportOpens(), kBelowStage);
}

bool TimeSpanComponent::ReportOpens() const { return GM != nullptr && GM->PetStage >= kReportPetStage; }

// Asks the stage again instead of relying on how the button is drawn.
void TimeSpanComponent::OpenOfflineGain() {
  if (!ReportOpens()) return;
  SetWindow(true);
}

void TimeSpanComponent::CloseOfflineGain() { SetWindow(false); }

// Opens nothing yet: the request stays until the next pass, whose Closing uses it up whether or
// not the gate passed.
void TimeSpanComponent::ShowReport() { reportAwaited_ = true; }

// Drops the request as well as the window, otherwise a later resume would open a report that no
// load is waiting for.
void TimeSpanComponent::HideReport() {
  reportAwaited_ = false;
  CloseOfflineGain();
}

// The field is set even without a binding, so BindScreen can show the right state later.
void TimeSpanComponent::SetWindow(bool open) {
  offlineGainShown_ = open;
  if (binding_) binding_->SetOpen(open);
}

void TimeSpanComponent::SetCloseButton(bool shown) {
  closeButtonShown_ = shown;
  if (binding_) binding_->SetCloseShown(shown);
  WriteOpenButton();
}

void TimeSpanComponent::WriteReport() {
  if (binding_) binding_->SetText(OfflineText);
}

}  // namespace vork
