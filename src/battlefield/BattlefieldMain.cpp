#include "battlefield/BattlefieldMain.h"

#include "battlefield/BattlefieldPanel.h"
#include "battlefield/TroopTable.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "prestige/ReincarnationBonus.h"

namespace vork {

BattlefieldMain::BattlefieldMain() { SetStartValues(); }
BattlefieldMain::~BattlefieldMain() = default;

void BattlefieldMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  RB = m.Get<ReincarnationBonus>();
  wired_ = GM && OCF && RB && GM->PTO && GM->PP && GM->BFA && GM->BFU && GM->BFHS && GM->DG && GM->POM && GM->SS &&
           GM->CM && GM->JAS && GM->PM && GM->WM && GM->SYM && GM->AB && GM->DAM && GM->CLM && GM->TRM && GM->TM &&
           GM->AC && GM->ESS && GM->DRM && GM->OU;
}

void BattlefieldMain::Start() {
  if (!wired_) return;
  if (Rand == nullptr) Rand = services().random;
  // The fight's 0.02 s ticks come in one call a frame; the others run one by one. None is ever cancelled.
  // One tick per due time, in time order with the other timers: the counter-attack, the stats and the warp
  // clock fall between the ticks of a long frame and change what the next tick strikes with.
  InvokeRepeating("UnitFighting", 0.5f, 0.02f, [this] { UnitFighting(1); });
  InvokeRepeating("ResetTimer", 0.5f, 1, [this] { ResetTimer(); });
  InvokeRepeating("TroopUnlock", 0.5f, 0.5f, [this] { TroopUnlock(); });
  InvokeRepeating("TimeWarpOn", 0.1f, 0.2f, [this] { TimeWarpOn(); });
  InvokeRepeating("UnitStats", 1, 0.1f, [this] { UnitStats(); });
  BindTab();
}

void BattlefieldMain::Update(float /*deltaTime*/) {
  if (!wired_) return;
  PageDisplay();
  WaveCheck();
  WarpStopAndMarkers();
  const bool shown = OCF->Shown(TabObject::BattlefieldFeature);
  // A tab just opened shows the running clocks at once, not at their next step.
  if (shown && !tabWasShown_ && ClocksRun()) TimerDisplay();
  tabWasShown_ = shown;
  if (shown) WriteTab();
}

// ---- a type's fields ----

double& BattlefieldMain::Quantity(int troop) { return this->*battlefield::TroopOf(troop).quantity; }
double BattlefieldMain::Quantity(int troop) const { return this->*battlefield::TroopOf(troop).quantity; }
BigValue& BattlefieldMain::Attack(int troop) { return this->*battlefield::TroopOf(troop).attack; }
double& BattlefieldMain::Death(int troop) { return this->*battlefield::TroopOf(troop).death; }
double& BattlefieldMain::Price(int troop) { return this->*battlefield::TroopOf(troop).price; }
double& BattlefieldMain::AttackTime(int troop) { return this->*battlefield::TroopOf(troop).attackTime; }
double& BattlefieldMain::Speed(int troop) { return UnitSpeed.at(static_cast<std::size_t>(troop - 1)); }
std::int32_t& BattlefieldMain::DeathRoll(int troop) { return this->*battlefield::TroopOf(troop).deathRoll; }

// ---- the tab ----

void BattlefieldMain::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_unique<BattlefieldPanel::Binding>(s->TabBinder(BattlefieldPanel::kFeature));
  binding_->SetHandlers(platform::WeakCall(this, &BattlefieldMain::Act));
}

void BattlefieldMain::Act(BattlefieldPanel::Action action) {
  using A = BattlefieldPanel::Action;
  switch (action) {
    case A::TimeWarp: TimeWarpStart(); break;
    case A::UnitReset: ClickUnitReset(); break;
    case A::WaveReset: ClickWaveReset(); break;
    case A::UnitResetSwitch: UnitResetSwitch(); break;
    case A::WaveResetSwitch: WaveResetSwitch(); break;
  }
  if (OCF->Shown(TabObject::BattlefieldFeature)) WriteTab();
}

void BattlefieldMain::WriteTab() {
  if (binding_) binding_->Write(Display);
}

}  // namespace vork
