#include "conjuring/ConjuringSpell.h"

#include "achievements/AchievementBattle.h"
#include "achievements/CSTAchievements.h"
#include "achievements/OtherAchievements.h"
#include "battle/Dungeon.h"
#include "classes/ClassesMain.h"
#include "conjuring/ConjuringPanel.h"
#include "core/GameManager.h"
#include "core/SoulProgress.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/TransferRule.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/Object.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "towns/SanctuaryTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

// The same in all twenty spells: the cover tolerance, the power divisor, the lower button's threshold and
// the tick's timer.
const BigValue kCover(1.00001);
const BigValue kPowerDivisor(50);
const BigValue kLowerThreshold(0.1);
constexpr float kFirstTick = 0.05f;
constexpr float kTickPeriod = 0.02f;

}  // namespace

ConjuringSpell::ConjuringSpell(SpellId id, Fields fields) : info_(&Spell(id)), fields_(fields) {}

void ConjuringSpell::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  STW = m.Get<SanctuaryTown>();
  DG = m.Get<Dungeon>();
  CSTA = m.Get<CSTAchievements>();
  AB = m.Get<AchievementBattle>();
  OA = m.Get<OtherAchievements>();
  SOS = m.Get<SoulShop>();
  AC = m.Get<AcceptChallenge>();
  PTO = m.Get<PlazaTown>();
  wired_ = true;
}

void ConjuringSpell::Start() {
  Cost() = BigValue(info_->startCost);
  Threshold() = BigValue(info_->startThreshold);
  if (Counter() != nullptr) *Counter() = info_->power.start;
  if (wired_) BindRow();
}

void ConjuringSpell::BindRow() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  row_ = std::make_shared<ConjuringPanel::SpellRow>(s->TabBinder(ConjuringPanel::kFeature), Id());
  // The screen outlives the scene; the spell may not.
  ui::OnClick(row_->add, platform::WeakCall(this, &ConjuringSpell::ClickAdd));
  ui::OnClick(row_->lower, platform::WeakCall(this, &ConjuringSpell::ClickLower));
}

void ConjuringSpell::DrawOwnRow(SpellRowDisplay& d) {
  if (row_ == nullptr) return;
  FillPool(d, *this, GM->NumberFormat);
  row_->WritePool(d);
}

// ---- buttons and the tick switch ---------------------------------------------------------------------

void ConjuringSpell::ClickAdd() {
  if (!info_->addGate || GM->CurrentManaBD > kLowerThreshold)
    GM->TotalManaSpellBD += TransferRule::Move(GM->CurrentManaBD, Pool(), GM->ManaInputBD());
  TickOnOff();
}

bool ConjuringSpell::Lowerable() const { return Pool() > kLowerThreshold; }

void ConjuringSpell::ClickLower() {
  if (Lowerable()) GM->TotalManaSpellBD -= TransferRule::Move(Pool(), GM->CurrentManaBD, GM->ManaInputBD());
  TickOnOff();
}

bool ConjuringSpell::TickOnOffActs() const {
  const std::int32_t on = *fields_.tickOn;
  return on == 1 ? Pool().IsZero() : on == 0 && Pool() > BigValue(0);
}

void ConjuringSpell::TickOnOff() {
  std::int32_t& on = *fields_.tickOn;
  if (on == 1) {
    // Only an empty pool stops the tick: one left below zero keeps it running.
    if (Pool().IsZero()) {
      on = 0;
      CancelInvoke(info_->tickName);
    }
  } else if (on == 0 && Pool() > BigValue(0)) {
    on = 1;
    InvokeRepeating(info_->tickName, kFirstTick, kTickPeriod, [this] { Tick(); });
  }
}

// ---- the tick and the level ------------------------------------------------------------------------------

BigValue ConjuringSpell::EffectiveCost() const {
  return Cost() * BigValue(STW->SanctuaryBonus / 100) / BigValue(DG->ConjuringBonus / 100) /
         BigValue(GM->CLM->ConjurerConjuringCost + 1) * BigValue(GM->Challenge4Bonus / 100.0);
}

bool ConjuringSpell::AutomationOpen(bool forSum) const {
  if (!(Level() < info_->levelCap)) return false;
  const UnlockRule& u = info_->unlock;
  if (forSum && u.countedBeforeUnlock) return true;
  switch (u.kind) {
    case SpellUnlock::Stage: return GM->MaxStage >= u.stage;
    case SpellUnlock::ExpSpecial: return GM->ESS->ExpSpecialConjuring1 >= 1;
    case SpellUnlock::ConPerk: return GM->PP->ConPerkI >= 1;
  }
  return false;
}

void ConjuringSpell::Tick() {
  if (!(Level() < info_->levelCap)) return;  // Bibbidi stops at 35: no power, no cost, the timer runs on
  // The cost, the cover test and the power a tick gathers move only with a level, a button, a load or a
  // bonus: most ticks find them as the last tick left them, inputs and all. The cover test does not read the
  // mana power: a pool short of the same cost stays short whatever it is. That tick, the most common by far,
  // ends here; the rest is a call of its own.
  const TickMemo& m = tickMemo_;
  if (m.valid && !m.covered && m.cost == Cost() && m.pool == Pool() && m.sanctuary == STW->SanctuaryBonus &&
      m.dungeon == DG->ConjuringBonus && m.conjurer == GM->CLM->ConjurerConjuringCost &&
      m.challenge4 == GM->Challenge4Bonus)
    return;
  Gather();
}

void ConjuringSpell::Gather() {
  TickMemo& m = tickMemo_;
  const double sanctuary = STW->SanctuaryBonus, dungeon = DG->ConjuringBonus, conjurer = GM->CLM->ConjurerConjuringCost,
               challenge4 = GM->Challenge4Bonus;
  const bool sameCost = m.valid && m.cost == Cost() && m.pool == Pool() && m.sanctuary == sanctuary &&
                        m.dungeon == dungeon && m.conjurer == conjurer && m.challenge4 == challenge4;
  if (sameCost && !m.covered) return;
  if (!(sameCost && m.manaPower == GM->ManaPowerBD)) {
    m = TickMemo{true,     Cost(),     Pool(),          GM->ManaPowerBD, sanctuary, dungeon,
                 conjurer, challenge4, EffectiveCost(), false,           {}};
    m.covered = Pool() * kCover >= m.effectiveCost;
    if (m.covered) m.gain = Pool() * GM->ManaPowerBD / kPowerDivisor;
  }
  if (!m.covered) return;  // a pool short of the cost gathers nothing
  const BigValue e = m.effectiveCost;
  Power() += m.gain;
  if (!(Power() >= Threshold())) return;
  CountLevel(e);
  PayFromPool(e);
  AdvanceLaws(false);
  PayReward();
  TickOnOff();
}

void ConjuringSpell::OfflineLevel(const BigValue& e) {
  CountLevel(e);
  AdvanceLaws(true);
  PayReward();
  // The pool goes back to the current mana whole.
  if (Pool() > BigValue(0)) {
    GM->TotalManaSpellBD -= Pool();
    GM->CurrentManaBD += Pool();
    Pool() -= Pool();
  }
}

void ConjuringSpell::CountLevel(const BigValue& e) {
  Level() += 1;
  GM->ConjuringTotalLevel += 1;
  (Left() ? CSTA->CSTLeftLevelCurrent : CSTA->CSTRightLevelCurrent) += 1;
  CSTA->CSTManaBurnCurrentBD += e;
  GM->ConjuringTotalManaSpentBD += Cost();  // the raw cost
}

void ConjuringSpell::PayFromPool(const BigValue& e) {
  GM->TotalManaSpellBD -= e;
  Pool() -= e;
  GM->TotalManaBD -= e;
  // The cover tolerance lets a pool a little short of the cost pay for the level. A pool left below zero
  // would keep its tick running for good (only an empty pool stops it), so it is set to 0 and the totals get
  // back what it lacked: the level has burnt exactly what the pool held. Before the spell's own clamp, so
  // that the total mana is clamped after the refund rather than refunded above what there is.
  if (Pool() < BigValue(0)) {
    GM->TotalManaSpellBD -= Pool();
    GM->TotalManaBD -= Pool();
    Pool() = BigValue(0);
  }
  ClampAfterPayment();
}

void ConjuringSpell::AdvanceLaws(bool offline) {
  const double L = Level();
  Cost() = NextCost(*info_, L, Cost());
  AdjustCost(L, offline);
  Power() = BigValue(0);  // power beyond the threshold is lost
  Threshold() = NextThreshold(*info_, L, Threshold());
}

double ConjuringSpell::LevelDemons() const {
  return PTO->DemonMarketLevel +
         static_cast<double>(cs::WrapAdd(AC->Challenge3Slaves, static_cast<std::int32_t>(info_->reward.demons))) +
         GM->CLM->ConjurerPerma + GM->TM->ConjuringDemons1Bonus + GM->TM->ConjuringDemons3Bonus;
}

void ConjuringSpell::PayReward() {
  if (Counter() != nullptr) *Counter() += info_->power.step;
  AfterCounter();
  if (info_->hubBonus != nullptr) GM->*info_->hubBonus += 1;
  if (Left()) {
    const double d = LevelDemons();
    if (SOS->SoulAutoSlaves == 1) {
      GM->TempSlavesAuto = d;
      GM->TotalSlaves += d;
      OA->SlavesCreatedCurrent += d;
      GM->AutoSlavesInBoost();
    } else {
      GM->CurrentSlaves += d;
      GM->TotalSlaves += d;
      OA->SlavesCreatedCurrent += d;
    }
  } else {
    GM->PermaSlaves += info_->reward.demons;
    OA->SlavesCreatedCurrent += info_->reward.created;
  }
  AfterDemons();
  SoulProgress::Grant(*GM, info_->R);
  AfterSoulGrant();
}

void ConjuringSpell::ResetToStart() {
  Pool() = BigValue(0);
  Power() = BigValue(0);
  Level() = 0;
  Cost() = BigValue(info_->startCost);
  Threshold() = BigValue(info_->startThreshold);
  if (Counter() != nullptr) *Counter() = info_->power.start;
}

}  // namespace vork
