/*
 * Runs the synergy layers, where baby demons placed in a layer fill its bar and each full bar
 * yields exp, energy and pow. The numbered fields of the layers are reached through a table of
 * member pointers, so one loop serves them all. Adding, lowering, assigning and reclaiming move
 * demons between the free count and the layers, keep BabyWorking in step and then switch the tick
 * timer on or off. The tick computes the gains before any layer cycles. Two more timers check for
 * unlocks and refresh the display, which WriteTab hands to the panel. SetSceneReferences has to
 * run before Start.
 */
#include "synergy/SynergyMain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/PowerMana.h"
#include "economy/TransferRule.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "shops/DumpResMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyPanel.h"
#include "synergy/SynergyRules.h"
#include "synergy/SynergyTexts.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

namespace layers = content::synergy;

namespace {

using S = SynergyMain;

// The initialisers follow the member order of SynergyLayerFields by position. Members such as
// babyCurrent and progressCurrent have the same type, so the compiler would not notice two of them
// swapped.
#define VORK_SYNERGY_FIELDS(n, unlock)                                                                              \
  SynergyLayerFields {                                                                                              \
    &S::Layer##n##Level, &S::Layer##n##ExpCurrent, &S::Layer##n##ExpTarget, &S::Layer##n##BabyCurrent,              \
        &S::Layer##n##ProgressCurrent, &S::Layer##n##ProgressTarget, &S::Layer##n##PowCurrent, &S::Layer##n##Bonus, \
        unlock, &S::Layer##n##SavedBaby                                                                             \
  }
// The first layer of a page has no unlock field; the null pointer marks it as open from the start
// for Unlocked and UnlockCondition.
#define VORK_SYNERGY_FIRST(n) VORK_SYNERGY_FIELDS(n, nullptr)
#define VORK_SYNERGY_NEXT(n) VORK_SYNERGY_FIELDS(n, &S::Layer##n##Unlock)

// clang-format off
const std::array<SynergyLayerFields, SynergyMain::kLayerCount> kFields{{
    VORK_SYNERGY_FIRST(1), VORK_SYNERGY_NEXT(2), VORK_SYNERGY_NEXT(3), VORK_SYNERGY_NEXT(4),
    VORK_SYNERGY_NEXT(5), VORK_SYNERGY_NEXT(6), VORK_SYNERGY_NEXT(7),
    VORK_SYNERGY_FIRST(8), VORK_SYNERGY_NEXT(9), VORK_SYNERGY_NEXT(10), VORK_SYNERGY_NEXT(11),
    VORK_SYNERGY_NEXT(12), VORK_SYNERGY_NEXT(13), VORK_SYNERGY_NEXT(14),
    VORK_SYNERGY_FIRST(15), VORK_SYNERGY_NEXT(16), VORK_SYNERGY_NEXT(17), VORK_SYNERGY_NEXT(18),
    VORK_SYNERGY_NEXT(19), VORK_SYNERGY_NEXT(20), VORK_SYNERGY_NEXT(21),
}};
// clang-format on
#undef VORK_SYNERGY_NEXT
#undef VORK_SYNERGY_FIRST
#undef VORK_SYNERGY_FIELDS

// Timers are started, cancelled and queried by these names, so each use has to go through the
// constant.
constexpr const char* kTickTimer = "SynergyBabyProgress";
constexpr const char* kDisplayTimer = "DisplayUI";
constexpr const char* kUnlockTimer = "UnlockCondition";

// The whole baby demons a count really holds: rounding 7.5 to 8 would move a demon that is not there.
double WholeHeld(double count) {
  const double whole = std::floor(count);
  // A negative or NaN count fails the comparison and gives 0, so nothing can be moved out of it.
  return whole > 0 ? whole : 0;
}

// What an add or a lower moves: the transfer amount rounded half to even, through the game's one transfer
// rule, from the whole demons the source holds.
double Movable(double held, const BigValue& amount) { return TransferRule::Movable(WholeHeld(held), Round(amount)); }

}  // namespace

SynergyMain::SynergyMain() = default;
SynergyMain::~SynergyMain() = default;

// Layers are counted from 1 and the table from 0. The number is not checked and must lie between 1
// and kLayerCount.
const SynergyLayerFields& SynergyMain::FieldsOf(int n) { return kFields[static_cast<std::size_t>(n - 1)]; }

void SynergyMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  // Both references are needed. The functions that reach for game state test this flag first and
  // do nothing without it.
  wired_ = GM != nullptr && OCF != nullptr;
}

void SynergyMain::Start() {
  // Comes before the wired_ test so that levels and targets are set even when no timer will run.
  SetStartValues();
  if (!wired_) return;
  InvokeRepeating(kDisplayTimer, kDisplayDelay, kDisplayPeriod, [this] { DisplayUI(); });
  InvokeRepeating(kUnlockTimer, kUnlockPeriod, kUnlockPeriod, [this] { UnlockCondition(); });
  OCF->Calls.SynergyMain.DisplayUI = platform::WeakCall(this, &SynergyMain::DisplayUI);
  OCF->Calls.SynergyMain.UnlockCondition = platform::WeakCall(this, &SynergyMain::UnlockCondition);
  OCF->Calls.SynergyMain.UnlockUI = platform::WeakCall(this, &SynergyMain::UnlockUI);
  BindTab();
}

// Puts each layer at level 1 with its starting targets. Exp, pow, demons and unlocks are not
// touched here.
void SynergyMain::SetStartValues() {
  for (int n = 1; n <= kLayerCount; ++n) {
    const SynergyLayerFields& f = FieldsOf(n);
    const layers::Layer& row = layers::LayerOf(n);
    this->*f.level = 1;
    this->*f.expTarget = row.startExpTarget;
    this->*f.progressTarget = 1000 * row.k;
  }
  SynergyExpGain = 1;
  SynergyPowGain = 1;
  CurrentPage = 1;
  // LayerLock is derived from the unlock fields, so it must be recomputed whenever one of them
  // changes, as UnlockUI does.
  for (int n = 1; n <= kLayerCount; ++n) LayerLock[static_cast<std::size_t>(n - 1)] = !Unlocked(n);
}

bool SynergyMain::Unlocked(int n) const {
  const SynergyLayerFields& f = FieldsOf(n);
  return f.unlock == nullptr || this->*f.unlock >= 1;
}

// ---- the curves ------------------------------------------------------------------------------------------------

void SynergyMain::LevelUp(int n) {
  const SynergyLayerFields& f = FieldsOf(n);
  // Exp beyond the target is dropped: with 10.5 of 10 the next level starts at 0, not 0.5.
  this->*f.expCurrent = 0;
  const double level = this->*f.level + 1;
  this->*f.level = level;
  // Both targets depend on the new level, so they are recomputed after it is raised.
  this->*f.expTarget = synergy::ExpTargetAt(n, level);
  this->*f.progressTarget = synergy::ProgressTargetAt(n, level);
}

// The bonus is derived from powCurrent alone and goes stale when that changes, which is why Cycle
// calls this for both layers it touches.
void SynergyMain::UpBon(int n) {
  const SynergyLayerFields& f = FieldsOf(n);
  this->*f.bonus = synergy::BonusAt(n, this->*f.powCurrent);
}

// Recomputes the derived values of all layers from their pow and level. The progress target comes
// from RefreshProgressTargetAt, not from the ProgressTargetAt of LevelUp, and expTarget is left
// alone.
void SynergyMain::CurrentSynergyBonus() {
  for (int n = 1; n <= kLayerCount; ++n) {
    const SynergyLayerFields& f = FieldsOf(n);
    UpBon(n);
    this->*f.progressTarget = synergy::RefreshProgressTargetAt(n, this->*f.level);
  }
}

// ---- the chain tick --------------------------------------------------------------------------------------------

double SynergyMain::ExpGainBeforeSoul() const {
  // The two trophy bonuses add up inside one factor: 0.1 and 0.2 give 1.3, not 1.1 * 1.2 = 1.32.
  // SynergyBonus and the two dump bonuses multiply without a 1 + in front, so their neutral value
  // is 1, and a 0 would wipe out the whole gain.
  const GameManager& g = *GM;
  return (1 + g.PM->PullSynergyExp / 100) * (1 + 0.01 * Utils::Triangle(g.PP->SynergyExpPerk)) *
         (1 + g.AB->ABSynergyExpBonus) * g.POM->SynergyBonus * (1 + g.TM->SynergyExp10Bonus + g.TM->SynergyExp20Bonus) *
         g.DRM->SynergyExpDumpBonus * g.DRM->SynergyExpDumpBonusAscend * std::pow(1.01, g.TRM->AtomosSynExpLevel);
}

double SynergyMain::PowGainBeforeSoul() const {
  const GameManager& g = *GM;
  return (1 + g.PM->PullSynergyPow / 100) * (1 + 0.01 * Utils::Triangle(g.PP->SynergyPowPerk)) *
         (1 + g.TM->SynergyPow10Bonus + g.TM->SynergyPow20Bonus) * std::pow(1.005, g.TRM->PomosSynPowLevel);
}

// SoulSynergyTimeBonus multiplies the gain of a cycle here and also the progress of a tick in
// SynergyBabyProgress. A bonus of 2 thus fills the bars twice as fast and doubles what a cycle
// gives.
double SynergyMain::ExpGainNow() const {
  return ExpGainBeforeSoul() * (1 + GM->SS->SoulSynergyExp) * GM->SS->SoulSynergyTimeBonus;
}

double SynergyMain::PowGainNow() const {
  return PowGainBeforeSoul() * (1 + GM->SS->SoulSynergyPow) * GM->SS->SoulSynergyTimeBonus;
}

// Here the two trophies are separate factors: with both bought, 1.3 * 1.7 = 2.21, where adding
// them would give 2.
double SynergyMain::EssenceGainNow() const {
  const GameManager& g = *GM;
  return (1 + g.PM->PullSynergyEssence / 100) * (1 + g.TM->SynergyEnergy30Bonus) * (1 + g.TM->SynergyEnergy70Bonus);
}

// One tick over all layers in ascending order. Pow that a layer earns in this run is already there
// when the next layer is looked at.
void SynergyMain::SynergyBabyProgress() {
  if (!wired_) return;
  // Cycle reads these three fields, so they are refreshed before the loop and hold for the whole
  // run.
  SynergyExpGain = ExpGainNow();
  SynergyPowGain = PowGainNow();
  SynergyEssenceGain = EssenceGainNow();
  if (BabyWorking <= 0) return;
  const double speed = 1 + GM->TM->SynergySpeed5Bonus + GM->TM->SynergySpeed10Bonus;
  const double time = GM->SS->SoulSynergyTimeBonus;
  for (int n = 1; n <= kLayerCount; ++n) {
    const SynergyLayerFields& f = FieldsOf(n);
    const double level = this->*f.level;
    const bool first = layers::FirstOfPage(n);
    // A layer waits for the pow a cycle would take from the layer before: its bar does not move meanwhile.
    if (!first && this->*FieldsOf(n - 1).powCurrent < cs::Round(2 * level)) continue;
    const double babies = this->*f.babyCurrent;
    // An empty layer keeps the progress it has and goes on from there once demons return.
    if (babies <= 0) continue;
    double& progress = this->*f.progressCurrent;
    // With 100 demons, no time bonus (1) and both speed trophies (1 + 0.05 + 0.1) a tick adds 115,
    // so a target of 1000 is reached on the ninth tick, at 1035.
    progress += (babies * time) * speed;
    if (progress < this->*f.progressTarget) continue;
    progress = 0;  // the rest of an overfull bar is lost: one cycle a run
    Cycle(n, level);
  }
}

// Pays out one full bar. The level passed in is the one from before a possible LevelUp, and both
// the pow taken and the pow given are based on it.
void SynergyMain::Cycle(int n, double level) {
  const SynergyLayerFields& f = FieldsOf(n);
  const bool first = layers::FirstOfPage(n);
  this->*f.expCurrent += SynergyExpGain;
  const double energy = SynergyEssenceGain * layers::LayerOf(n).energy;
  static constexpr std::array<std::pair<double S::*, double S::*>, SynergyMain::kPageCount> kEnergies{{
      {&S::SinEnergyCurrent, &S::SinEnergyTotal},
      {&S::CosEnergyCurrent, &S::CosEnergyTotal},
      {&S::TanEnergyCurrent, &S::TanEnergyTotal},
  }};
  // Each page has its own energy, and current and total rise by the same amount.
  const auto& [current, total] = kEnergies[static_cast<std::size_t>(layers::PageOf(n) - 1)];
  this->*current += energy;
  this->*total += energy;
  // The caller has already checked that the layer before holds this much, so its pow can't fall
  // below 0. At level 3 the price is 6.
  if (!first) this->*FieldsOf(n - 1).powCurrent -= cs::Round(2 * level);
  // Rounding to whole pow hides small bonuses at low levels: at level 1 a gain of 1.2 still gives
  // 1, while at level 3 a gain of 1.3 makes 3.9 into 4.
  this->*f.powCurrent += cs::Round(level * SynergyPowGain);
  if (!first) UpBon(n - 1);
  UpBon(n);
  // At most one level per cycle, however far exp is above the target.
  if (this->*f.expCurrent >= this->*f.expTarget) LevelUp(n);
  if (n == 7) GM->MBQ->OnSynergyLayer7Cycle();
}

// ---- baby demons -----------------------------------------------------------------------------------------------

bool SynergyMain::CanAdd(int n) const {
  if (!wired_ || !Unlocked(n)) return false;
  const double moved = Movable(GM->CurrentBabySlaves, GM->ManaInputBD());
  const double babies = this->*FieldsOf(n).babyCurrent;
  // Asks whether any stored number would really change. A double of 1e17 does not change when 1 is
  // added, so a move can be above 0 and still have no effect. A due switch also lets the press
  // through, since AddBaby ends by settling it.
  return TransferRule::Shifts(GM->CurrentBabySlaves, babies, moved) || BabyWorking + moved != BabyWorking ||
         SwitchDue();
}

bool SynergyMain::CanLower(int n) const {
  if (!wired_ || !Unlocked(n)) return false;
  const double babies = this->*FieldsOf(n).babyCurrent;
  const double moved = Movable(babies, GM->ManaInputBD());
  return TransferRule::Shifts(babies, GM->CurrentBabySlaves, moved) || BabyWorking - moved != BabyWorking ||
         SwitchDue();
}

std::string_view SynergyMain::WhyNot(int n, bool add) const {
  // Meant for a layer whose CanAdd or CanLower is false. SynergyDisplay stores the view as it is,
  // so a reason must be text that stays alive, such as a literal.
  if (!wired_) return {};
  if (!Unlocked(n)) return "This layer is locked";
  return add ? TransferRule::WhyNothingMoves(WholeHeld(GM->CurrentBabySlaves) == 0, Round(GM->ManaInputBD()),
                                             "No free baby demons to add")
             : TransferRule::WhyNothingMoves(WholeHeld(this->*FieldsOf(n).babyCurrent) == 0, Round(GM->ManaInputBD()),
                                             "No baby demons in this layer to take back");
}

void SynergyMain::AddBaby(int n) {
  if (!CanAdd(n)) return;
  // Worked out once, before any count changes, and applied to all three, so that what leaves the
  // free demons is what arrives in the layer and in BabyWorking.
  const double moved = Movable(GM->CurrentBabySlaves, GM->ManaInputBD());
  this->*FieldsOf(n).babyCurrent += moved;
  BabyWorking += moved;
  GM->CurrentBabySlaves -= moved;
  BabySynergyOnOff();
}

void SynergyMain::LowerBaby(int n) {
  if (!CanLower(n)) return;
  double& babies = this->*FieldsOf(n).babyCurrent;
  const double moved = Movable(babies, GM->ManaInputBD());
  babies -= moved;
  BabyWorking -= moved;
  GM->CurrentBabySlaves += moved;
  BabySynergyOnOff();
}

// True when the timer flag and the working demons disagree. The count is rounded first, so a
// leftover of 0.3 counts as nobody working.
bool SynergyMain::SwitchDue() const {
  const double working = cs::Round(BabyWorking);
  return (BabyWorkingOnOff == 1 && working == 0) || (BabyWorkingOnOff == 0 && working > 0);
}

void SynergyMain::BabySynergyOnOff() {
  // Makes repeated calls harmless to the timer: with the flag already right, no second tick is
  // started.
  if (!SwitchDue()) return;
  if (BabyWorkingOnOff == 1) {
    BabyWorkingOnOff = 0;
    CancelInvoke(kTickTimer);
  } else {
    BabyWorkingOnOff = 1;
    InvokeRepeating(kTickTimer, kTickPeriod, kTickPeriod, [this] { SynergyBabyProgress(); });
  }
}

void SynergyMain::SaveBaby() {
  if (!wired_ || GM->SS->SynergyAuto < 1) return;
  // Overwrites the whole stored layout, empty layers included, so a layer without demons is saved
  // as 0.
  for (int n = 1; n <= kLayerCount; ++n) this->*FieldsOf(n).savedBaby = cs::Round(this->*FieldsOf(n).babyCurrent);
}

// Adds the stored layout on top of what the layers hold: a layer with 5 demons and 10 stored has
// 15 after one press and 25 after two. Lower layers are served first: with 12 free and 5 stored in
// each of three layers, they get 5, 5 and 2.
void SynergyMain::AssignBaby() {
  if (!wired_) return;
  double& free = GM->CurrentBabySlaves;
  for (int n = 1; n <= kLayerCount; ++n) {
    const SynergyLayerFields& f = FieldsOf(n);
    const double held = WholeHeld(free);
    const double stored = std::max(0.0, cs::Round(this->*f.savedBaby));  // a layout never takes demons back
    const bool enough = held >= stored;
    const double moved = enough ? stored : held;
    this->*f.babyCurrent += moved;
    BabyWorking += moved;
    free -= moved;
    if (!enough) break;  // the free demons ran out: the later layers wait for the next press
  }
  BabySynergyOnOff();
}

void SynergyMain::ReclaimBaby() {
  if (!wired_) return;
  for (int n = 1; n <= kLayerCount; ++n) {
    double& babies = this->*FieldsOf(n).babyCurrent;
    // Only whole demons go back; of 7.5 the layer keeps 0.5, and BabyWorking keeps it too.
    const double back = WholeHeld(babies);
    if (!(back > 0)) continue;
    GM->CurrentBabySlaves += back;
    BabyWorking -= back;
    babies -= back;
  }
  BabySynergyOnOff();
}

// ---- pages and unlocks -----------------------------------------------------------------------------------------

void SynergyMain::PageOpen(int page) {
  if (!wired_ || page < 1 || page > kPageCount) return;
  // Page 1 needs no completions. A page still closed leaves the current one on screen.
  if (page > 1 && GM->AC->Challenge13Completion < PageCompletions(page)) return;
  CurrentPage = page;
  for (int p = 1; p <= kPageCount; ++p) PageShown[static_cast<std::size_t>(p - 1)] = p == page;
  DisplayUI();  // the page's cards come up current, not a refresh later
}

void SynergyMain::UnlockCondition() {
  if (!wired_) return;
  if (WindowShown()) {
    // Stops one short of the last layer because the body looks at layer n + 1.
    for (int n = 1; n < kLayerCount; ++n) {
      const SynergyLayerFields& next = FieldsOf(n + 1);
      if (next.unlock == nullptr) continue;  // the last layer of a page unlocks nothing
      // Testing for 0 makes each unlock count only once in TotalLayerUnlocked, which decides when
      // this timer may stop.
      if (this->*FieldsOf(n).powCurrent >= kUnlockPow && this->*next.unlock == 0) {
        this->*next.unlock = 1;
        TotalLayerUnlocked += 1;
        UnlockUI();
      }
    }
  }
  // Outside the window test, so the timer also ends while the tab is closed.
  if (TotalLayerUnlocked >= kUnlockPairs) {
    UnlockUI();
    CancelInvoke(kUnlockTimer);
  }
}

void SynergyMain::UnlockUI() {
  if (!wired_) return;
  switch (GM->AC->Challenge13Completion) {
    case 1: Page2Lock = Page3Lock = true; break;
    case 2: Page2Lock = false, Page3Lock = true; break;
    case 3: Page2Lock = Page3Lock = false; break;
    // Any other number of completions leaves the two page locks as they were.
    default: break;
  }
  SaveBabyLock = AssignBabyLock = GM->SS->SynergyAuto == 0;
  for (int n = 1; n <= kLayerCount; ++n) LayerLock[static_cast<std::size_t>(n - 1)] = !Unlocked(n);
  if (WindowShown()) WriteTab();
}

void SynergyMain::Loaded() {
  // Loaded counts may disagree with the timer flag, so the switch is settled first, even when the
  // references are not set.
  BabySynergyOnOff();
  // A save with unlocks still to come checks them again, or an imported one would wait for the tab to reopen.
  if (wired_ && TotalLayerUnlocked < kUnlockPairs && !IsInvoking(kUnlockTimer))
    InvokeRepeating(kUnlockTimer, kUnlockPeriod, kUnlockPeriod, [this] { UnlockCondition(); });
}

// ---- the window ------------------------------------------------------------------------------------------------

bool SynergyMain::WindowShown() const { return wired_ && OCF->Shown(TabObject::SynergyFeature); }

void SynergyMain::DisplayUI() {
  if (!WindowShown()) return;
  // The conversion texts below need the current gain, and the tick that also refreshes it does not
  // run while no demons work.
  SynergyPowGain = PowGainNow();
  const int format = GM->NumberFormat;
  const double energies[] = {SinEnergyCurrent, CosEnergyCurrent, TanEnergyCurrent};
  if (CurrentPage >= 1 && CurrentPage <= kPageCount)
    display_.energy = SynergyTexts::Energy(CurrentPage, energies[CurrentPage - 1], format);
  display_.babies = SynergyTexts::FreeBabies(GM->CurrentBabySlaves, format);
  // Only the shown page's cards are on the screen: the others are written when their page opens.
  const int first = (std::clamp(CurrentPage, 1, kPageCount) - 1) * layers::kLayersPerPage + 1;
  for (int n = first; n < first + layers::kLayersPerPage; ++n) {
    const SynergyLayerFields& f = FieldsOf(n);
    SynergyLayerDisplay& d = display_.layers[static_cast<std::size_t>(n - 1)];
    const double level = this->*f.level;
    // Divided as doubles and only then narrowed, so exp too large for a float still gives a usable
    // ratio.
    d.expSlider = static_cast<float>(this->*f.expCurrent / this->*f.expTarget);
    d.progressSlider = static_cast<float>(this->*f.progressCurrent / this->*f.progressTarget);
    d.level = SynergyTexts::Level(n, level, format);
    d.exp = SynergyTexts::Exp(this->*f.expCurrent, this->*f.expTarget, format);
    d.babies = SynergyTexts::Babies(this->*f.babyCurrent, format);
    d.name = layers::LayerOf(n).name;
    d.bonus = SynergyTexts::Bonus(this->*f.powCurrent, this->*f.bonus, format);
    // The first layer of a page takes no pow from another and has no conversion text. A locked
    // layer keeps the text it had.
    if (f.unlock != nullptr && this->*f.unlock == 1) d.convert = SynergyTexts::Convert(level, SynergyPowGain, format);
  }
  WriteTab();
}

void SynergyMain::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen there is no binding; the timers run all the same, and WriteTab then only
  // fills display_.
  if (s == nullptr) return;
  binding_ = std::make_unique<SynergyPanel::Binding>(s->TabBinder(SynergyPanel::kFeature));
  binding_->SetHandlers(
      platform::WeakCall(this, [](SynergyMain& sm, SynergyPanel::Action action, int n) { sm.Act(action, n); }));
}

// The number is a layer for Add and Lower, a page for Page, and is ignored by the other three.
void SynergyMain::Act(SynergyPanel::Action action, int n) {
  using A = SynergyPanel::Action;
  switch (action) {
    case A::Add: AddBaby(n); break;
    case A::Lower: LowerBaby(n); break;
    case A::Page: PageOpen(n); break;
    case A::Save: SaveBaby(); break;
    case A::Assign: AssignBaby(); break;
    case A::Reclaim: ReclaimBaby(); break;
  }
}

void SynergyMain::WriteTab() {
  display_.pages = PageShown;
  display_.page2Lock = Page2Lock;
  display_.page3Lock = Page3Lock;
  display_.saveLock = SaveBabyLock;
  display_.assignLock = AssignBabyLock;
  display_.layerLocks = LayerLock;
  for (int n = 1; n <= kLayerCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    // Asked anew on each write and for all layers, not just the shown page, since the answers
    // change with the free demons and the transfer amount.
    display_.canAdd[i] = CanAdd(n);
    display_.canLower[i] = CanLower(n);
    // A possible press gets an empty reason, so that no old one stays behind.
    display_.addWhy[i] = display_.canAdd[i] ? std::string_view() : WhyNot(n, true);
    display_.lowerWhy[i] = display_.canLower[i] ? std::string_view() : WhyNot(n, false);
  }
  if (binding_) binding_->Write(display_);
}

}  // namespace vork
