/*
 * Fills one Display record with the town window's contents and hands it to the bound window part.
 * A click sets CurrentTown and the matching texts; while the tab shows, Update runs the same click
 * code again each frame for the overview or a building, so levels and costs stay current. Start
 * hands the window's calls to the tab opener, and SetSceneReferences has to run first, as Start
 * does nothing while wired_ is false.
 */
#include "towns/MobileClickTown.h"

#include "battle/StageReward.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "towns/TownBuilding.h"
#include "towns/TownTexts.h"

namespace vork {

void MobileClickTown::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = GM && OCF && GM->AC && GM->TLT && GM->HT && GM->FAT;
  if (!wired_) return;
  if (auto* sr = m.Get<StageReward>()) sr->Calls.TownLockUI = platform::WeakCall(this, &MobileClickTown::TownLockUI);
}

void MobileClickTown::Start() {
  if (!wired_) return;
  auto& calls = OCF->Calls.MobileClickTown;
  calls.DisplayTownCost = platform::WeakCall(this, &MobileClickTown::DisplayTownCost);
  calls.ClickTownLevel = platform::WeakCall(this, &MobileClickTown::ClickTownLevel);
  calls.TownLockUI = platform::WeakCall(this, &MobileClickTown::TownLockUI);
  calls.ResetDescription = platform::WeakCall(this, [](MobileClickTown& t) { t.CurrentTown = kGoldPanel; });
  TryBind();
}

void MobileClickTown::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  part_ = std::make_shared<TownPanel::WindowPart>(s->TabBinder(TownPanel::kFeature));
  part_->SetHandlers(platform::WeakCall(this,
                                        [](MobileClickTown& t, TownPanel::Action a) {
                                          switch (a) {
                                            case TownPanel::Action::Gold: t.ClickGold(); break;
                                            case TownPanel::Action::Overview: t.ClickTownLevel(); break;
                                            case TownPanel::Action::Info: t.ClickTownInfo(); break;
                                            case TownPanel::Action::Build: t.ClickBuild(); break;
                                          }
                                          // The click functions for gold, overview and buildings
                                          // only fill Display, so the result is sent here at once
                                          // instead of at the next Update.
                                          t.Write();
                                        }),
                     platform::WeakCall(this, [](MobileClickTown& t, TownId id) {
                       t.ClickBuilding(id);
                       t.Write();
                     }));
}

bool MobileClickTown::TabShown() const { return wired_ && OCF->Shown(TabObject::TownFeature); }

// Needs a wired GM and an id inside the table, as neither is tested here.
TownBuilding& MobileClickTown::Building(TownId id) const { return *TownsOf(*GM)[static_cast<std::size_t>(id)]; }

void MobileClickTown::Update(float /*deltaTime*/) {
  if (!TabShown()) return;
  Display.gold = StringUtils::ToShortString(GM->GoldCurrentBD, 9, 3, GM->NumberFormat);
  if (CurrentTown == kOverview) {
    ClickTownLevel();
  } else if (CurrentTown >= PanelOf(TownId::House) && CurrentTown <= PanelOf(TownId::Farm)) {
    // PanelOf adds 2, so panel 5 goes back to id 3, the Temple. The gold and lock texts, both
    // panel 0, are not rebuilt.
    ClickBuilding(static_cast<TownId>(CurrentTown - PanelOf(TownId::House)));
  }
  Write();
}

void MobileClickTown::Write() const {
  if (part_ && TabShown()) part_->Write(Display);
}

void MobileClickTown::EmptyTownDescription() {
  Display.description.clear();
  Display.buildShown = false;
}

void MobileClickTown::EmptyTownNameLevel() {
  Display.title.clear();
  Display.names.clear();
  Display.levels.clear();
  Display.buildShown = false;
}

void MobileClickTown::ClickTownLevel() {
  if (!wired_) return;
  CurrentTown = kOverview;
  Display.shown = TownPanel::WindowDisplay::kShownOverview;
  EmptyTownDescription();
  TownTexts::Overview o = TownTexts::OverviewOf(*GM, GM->NumberFormat);
  Display.title = TownTexts::Text("OverviewTitle");
  Display.names = std::move(o.names);
  Display.levels = std::move(o.levels);
}

void MobileClickTown::ClickBuilding(TownId id) {
  if (!wired_) return;
  const TownBuilding& b = Building(id);
  // A locked building's text stands in the panel as its page would: its name is the choice in use.
  Display.shown = static_cast<int>(id);
  if (!b.Unlocked()) {
    // With the selection at 0, Update leaves the lock text alone and ClickBuild levels nothing.
    CurrentTown = kGoldPanel;
    EmptyTownNameLevel();
    Display.description = TownTexts::LockedText(b.Info().unlockStage);
    return;
  }
  CurrentTown = PanelOf(id);
  // Has to come before buildShown is set, because it hides the Build button.
  EmptyTownNameLevel();
  Display.buildShown = true;
  Display.description = TownTexts::BuildingPanel(b, GM->AC->Challenge12Completion, GM->NumberFormat);
}

void MobileClickTown::ClickGold() {
  CurrentTown = kGoldPanel;
  Display.shown = TownPanel::WindowDisplay::kShownGold;
  EmptyTownNameLevel();
  Display.description = TownTexts::Text("Gold");
}

void MobileClickTown::ClickTownInfo() {
  if (wired_) GM->TLT->ToggleInfoBox(TownTexts::Text("Help"));
}

void MobileClickTown::ClickBuild() {
  if (!wired_) return;
  // Without the range test, panels 0 and 1 would become ids -2 and -1 and index outside the table.
  if (CurrentTown >= PanelOf(TownId::House) && CurrentTown <= PanelOf(TownId::Farm))
    Building(static_cast<TownId>(CurrentTown - PanelOf(TownId::House))).Upgrade();
  // Runs after the upgrade so the price is read from the new state, and sends Display as well.
  DisplayTownCost();
}

void MobileClickTown::DisplayTownCost() {
  if (!TabShown()) return;
  const auto towns = TownsOf(*GM);
  for (std::size_t k = 0; k < towns.size(); ++k)
    Display.prices[k] = StringUtils::ToShortString(towns[k]->Cost(), 9, 3, GM->NumberFormat);
  Write();
}

void MobileClickTown::TownLockUI() {
  if (!wired_) return;
  for (int lock = 0; lock < kLocks; ++lock) {
    // Cover 0 belongs to the first building after the always-open ones, so lock and id differ by
    // kAlwaysOpenTowns.
    const TownInfo& info = InfoOf(static_cast<TownId>(kAlwaysOpenTowns + lock));
    const auto k = static_cast<std::size_t>(lock);
    // Worked out afresh on each call, so a cover comes back if MaxStage has dropped below the
    // unlock stage.
    Display.locks[k] = !UnlockedAt(info, GM->MaxStage);
    // The unlock stage comes from the town table, so the text is made once and kept.
    if (Display.lockTexts[k].empty()) Display.lockTexts[k] = TownTexts::LockedText(info.unlockStage);
  }
  // With the tab closed this sends nothing, but Display keeps the covers for the next write.
  Write();
}

}  // namespace vork
