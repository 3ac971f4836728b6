#include "conjuring/OfflineConjuring.h"

#include "conjuring/ConjuringSpell.h"
#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

constexpr float kFirstStep = 0.05f;
constexpr float kStepPeriod = 0.02f;
const BigValue kLeftShare(2);   // a left level needs more than twice its cost in allowance, and takes that
const BigValue kRightShare(5);  // a right level needs more than five times its cost and takes none

}  // namespace

void OfflineConjuring::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  spells_ = SpellsOf(m);
}

void OfflineConjuring::StartOffline(const BigValue& manaOffline) {
  // A budget still being spent was made by an earlier absence: it is kept, not replaced.
  ManaOffline += manaOffline;
  InvokeRepeating("Offline", kFirstStep, kStepPeriod, [this] { Offline(); });
}

void OfflineConjuring::Offline() {
  SomethingDone = 0;
  for (ConjuringSpell* spell : spells_) {
    if (!spell->AutomationOpen()) continue;
    // Each test reads what the spells before it in this step left.
    const BigValue e = spell->EffectiveCost();
    const BigValue share = (spell->Left() ? kLeftShare : kRightShare) * e;
    if (!(ManaOffline > share) || !(GM->TotalManaBD > e)) continue;
    // A right level is free of the allowance and of every pool: it leaves the spells' total alone, which
    // keeps it the sum of the pools.
    if (spell->Left()) ManaOffline -= share;
    spell->OfflineLevel(e);
    SomethingDone = 1;
  }
  if (SomethingDone != 0) return;
  CancelInvoke("Offline");
  ManaOffline = BigValue(0);
  SomethingDone = 2;
}

}  // namespace vork
