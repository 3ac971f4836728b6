/*
 * Runs the trophy shop: selecting, paying for and applying one-time trophies, and opening their
 * pages. The scene references are set first; Start then fills the display, registers the tab's
 * opening calls and binds the panel. A click changes the shop's state and the Display fields, and
 * Update hands Display to the panel while the tab is shown. Ownership has no record of its own: a
 * trophy counts as bought when its bonus field is not zero, and the markers are derived from that.
 */
#include "shops/TrophyMain.h"

#include <cmath>

#include "arena/ArenaShop.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/Meditation.h"
#include "economy/PowerTimer.h"
#include "economy/Reproduction.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "shops/SoulShop.h"
#include "shops/TrophyPanel.h"
#include "shops/TrophyTexts.h"
#include "synergy/TributeShop.h"

namespace vork {

void TrophyMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  RP = m.Get<Reproduction>();
  AUC = m.Get<AutoConjuring>();
  PT = m.Get<PowerTimer>();
  MD = m.Get<Meditation>();
  SOS = m.Get<SoulShop>();
  AS = m.Get<ArenaShop>();
  TRS = m.Get<TributeShop>();
  OCF = m.Get<OpenCloseFeature>();
  // One flag stands for all nine managers, so the methods below test it once instead of testing
  // each pointer.
  wired_ = GM != nullptr && RP != nullptr && AUC != nullptr && PT != nullptr && MD != nullptr && SOS != nullptr &&
           AS != nullptr && TRS != nullptr && OCF != nullptr;
}

void TrophyMain::Start() {
  TrophyPoint = 0;
  // Update refreshes the labels from page 2 on, so page 1's label is set here once.
  Display.PageButtonText[0] = TrophyTexts::PageLabel(1, true);
  Display.TrophyBoughtText = TrophyTexts::PurchaseLabel(false);
  ShowPage(1);
  TrophyStates();
  if (!wired_) return;
  OpeningCalls& calls = OCF->Calls;
  calls.TrophyMain.TrophyStates = platform::WeakCall(this, &TrophyMain::TrophyStates);
  calls.TrophyMain.OpenTrophyPage1 = platform::WeakCall(this, &TrophyMain::OpenedByTab);
  calls.TrophyMain.SetTrophyDescriptionText =
      platform::WeakCall(this, [](TrophyMain& t, std::string_view text) { t.Display.TrophyDescriptionText = text; });
  calls.TrophyMain.ResetPurchase = platform::WeakCall(this, &TrophyMain::ResetPurchase);
  TryBind();
}

void TrophyMain::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen there is no binding, and Update then skips the panel write.
  if (s == nullptr) return;
  binding_ = std::make_shared<TrophyPanel::Binding>(s->TabBinder("TrophyFeature"));
  // The screen outlives the scene.
  TrophyPanel::Handlers h;
  h.select = platform::WeakCall(this, &TrophyMain::Select);
  h.purchase = platform::WeakCall(this, &TrophyMain::ClickPurchase);
  h.openPage = platform::WeakCall(this, &TrophyMain::OpenTrophyPage);
  binding_->SetHandlers(h);
}

void TrophyMain::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool shown = PanelShown();
  // A tab shown without its opening (the desktop's start option) gets the opening's refresh once.
  if (shown && !wasShown_) {
    // OpenedByTab sets wasShown_ itself, so a regular opening does not run this a second time.
    TrophyStates();
    OpenTrophyPage(1);
    ResetPurchase();
  }
  // Stored before the early return, so that closing the tab is noticed and the next showing counts
  // as new.
  wasShown_ = shown;
  if (!shown) return;
  Display.TrophyCurrentText = TrophyTexts::Current(TrophyPoint);
  Display.TrophyInfoText = TrophyTexts::Info(StageDivisor(), NextDailyTrophies());
  for (int page = 2; page <= kTrophyPageCount; ++page) {
    const bool open = PageOpen(page);
    Display.PageButtonText[page - 1] = TrophyTexts::PageLabel(page, open);
    Display.PageOpened[page - 1] = open;
    // The tip is made the first time the page is found locked and then kept; the empty check saves
    // composing it again each frame.
    if (!open && Display.PageLockedTip[page - 1].empty())
      Display.PageLockedTip[page - 1] = TrophyTexts::PageLockedTip(page);
  }
  if (binding_) binding_->Write(Display);
}

void TrophyMain::OpenedByTab() {
  OpenTrophyPage(1);
  wasShown_ = true;  // the frame finds the tab opened as it should be
}

bool TrophyMain::PanelShown() const { return OCF->Shown(TabObject::TrophyFeature); }

// Page 1 needs no stage. The wired_ test comes before GM is read, so without the managers only
// page 1 is open.
bool TrophyMain::PageOpen(int page) const { return page == 1 || (wired_ && GM->PetStage >= TrophyPageStage(page)); }

int TrophyMain::ShownPage() const {
  for (int page = 1; page <= kTrophyPageCount; ++page) {
    if (Display.TrophyPageShown[page - 1]) return page;
  }
  return 0;
}

std::int32_t TrophyMain::StageDivisor() const { return wired_ ? 5 - SOS->SoulTrophyStage : 5; }

std::int32_t TrophyMain::NextDailyTrophies() const {
  if (!wired_) return 0;
  // Pet stage 200 with divisor 5 and no bonuses gives 40. An ATDailyTrophy of 50 doubles that to
  // 80, and the two bonus factors multiply each other. A fraction left at the end is rounded down.
  const double n = GM->PetStage / StageDivisor() * (1 + AS->ATDailyTrophy / 50) * (1 + TRS->TSDailyTrophy / 50);
  return cs::ToInt32Truncate(std::floor(n));
}

// ---- selection and purchase ----------------------------------------------------------------------------------

void TrophyMain::Select(int index) {
  if (index < 0 || index >= kTrophyCount) return;
  // Only the position on the page is kept; ClickPurchase combines it with the shown page to find
  // the trophy again.
  CurrentTrophy = TrophyPosition(index);
  Display.PurchaseButtonShown = true;
  Display.TrophyDescriptionText = TrophyTexts::Description(index);
  // The colour is decided here once: points gained while the trophy stays selected do not turn it green.
  const bool bought = Bought(index);
  Display.TrophyCostText = TrophyTexts::CostLine(index, bought, TrophyPoint >= Trophy(index).cost);
  Display.TrophyBoughtText = TrophyTexts::PurchaseLabel(bought);
}

void TrophyMain::ClickPurchase() {
  const int page = ShownPage();
  if (page == 0) return;
  const int index = TrophyIndex(page, CurrentTrophy);
  if (index < 0) return;
  const TrophyRow& row = Trophy(index);
  // Checked again at the click, since points may have changed since the selection. It also keeps
  // TrophyPoint from going below zero and a trophy from being paid for twice.
  if (TrophyPoint < row.cost || Bought(index)) return;
  TrophyPoint -= row.cost;
  // The value is assigned, not added, and from here on Bought is true for this trophy. It is
  // written before SideEffect, so that the calls made there already find the new bonus.
  this->*row.bonus = row.value;
  SideEffect(row.side);
  Display.TrophyCostText = TrophyTexts::CostLine(index, true, true);
  Display.TrophyBoughtText = TrophyTexts::PurchaseLabel(true);
  ShowMarker(index, false);
  CurrentTrophy = 0;
}

// What the bonus alone would give only to later events, paid or applied at once.
void TrophyMain::SideEffect(const TrophySide& side) {
  if (!wired_) return;
  switch (side.kind) {
    case TrophySideKind::None: break;
    // The cap is raised by the amount on top of its present value, so this must run just once per
    // purchase; the Bought check in ClickPurchase sees to that.
    case TrophySideKind::ReproductionCap: RP->SetMaxSlaves(RP->ReproductionMaxSlaves + side.amount); break;
    case TrophySideKind::ConjuringDemons: GM->AddDemons(AUC->ConjTotalLvl * side.amount); break;
    case TrophySideKind::GenV2Countdown: PT->ShortenV2Countdown(side.amount); break;
    case TrophySideKind::MeditationCosts: MD->CheckExp(); break;
    case TrophySideKind::DemonMarketPrices: Calls.PlazaPrice(); break;
  }
}

// ---- pages and markers ---------------------------------------------------------------------------------------

void TrophyMain::OpenTrophyPage(int page) {
  // A page out of range or still locked leaves the display and the selection as they were.
  if (page < 1 || page > kTrophyPageCount || !PageOpen(page)) return;
  Display.TrophyDescriptionText = TrophyTexts::Hint();
  Display.TrophyCostText.clear();
  Display.PurchaseButtonShown = false;
  TrophyStates();
  // The selection is a position, not a trophy: a 3 kept from page 1 would stand for the third
  // trophy of the page opened now.
  CurrentTrophy = 0;
  ShowPage(page);
}

void TrophyMain::CloseTrophyPage() { ShowPage(0); }

void TrophyMain::TrophyStates() {
  // Works from the bonus fields alone, so it can be called at any time to bring the markers back
  // in line with them.
  for (int k = 0; k < kTrophyCount; ++k) ShowMarker(k, !Bought(k));
}

void TrophyMain::ResetPurchase() {
  Display.TrophyCostText.clear();
  Display.PurchaseButtonShown = false;
}

void TrophyMain::ShowMarker(int index, bool shown) {
  // An unchanged marker must not raise the revision, or a full refresh of the states would make
  // the panel rewrite all pages and trophies each time.
  if (Display.NotBoughtShown[index] == shown) return;
  Display.NotBoughtShown[index] = shown;
  ++Display.shownRevision;
}

void TrophyMain::ShowPage(int page) {
  // Exactly one page is shown, or none for 0, because k starts at 1.
  for (int k = 1; k <= kTrophyPageCount; ++k) Display.TrophyPageShown[k - 1] = k == page;
  ++Display.shownRevision;
}

}  // namespace vork
