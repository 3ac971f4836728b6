#include "conjuring/AbracaSpell.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

// The tutorial's step 15 asks for 20 mana on Abraca and waits for its first level.
constexpr double kTutorialStep = 15;
const BigValue kTutorialMana(20);

}  // namespace

void AbracaSpell::ClickAdd() {
  if (GM->TT->TutorialCount != kTutorialStep || AC->CurrentChallenge != challenges::kNone) {
    ConjuringSpell::ClickAdd();
    return;
  }
  // The tutorial's mana is a gift: it raises the totals without touching the current mana.
  if (AbracaCurrentManaBD < kTutorialMana) {
    GM->TotalManaSpellBD += kTutorialMana;
    AbracaCurrentManaBD += kTutorialMana;
    GM->TotalManaBD += kTutorialMana;
  }
  AbracaTickOnOff();
}

void AbracaSpell::ClickLower() {
  if (GM->TT->TutorialCount != kTutorialStep || AC->CurrentChallenge != challenges::kNone) {
    ConjuringSpell::ClickLower();
    return;
  }
  AbracaTickOnOff();
}

void AbracaSpell::AdjustCost(double level, bool offline) {
  if (level > 100) {
    // Challenge 17 raises the cost above level 100 once more, to 1.01^(its completions).
    if (AC->CurrentChallenge != challenges::kAmIPotter) return;
    const double n = AC->IFChallenge3Completion;
    const double power = offline ? std::pow(1.01, n) : Pow(BigValue(1.01), n).ToDouble();
    AbracaManaCostBD = Pow(AbracaManaCostBD, power);
    return;
  }
  // Offline conjuring keeps whole costs up to level 100.
  if (offline) AbracaManaCostBD = BigValue(cs::Round(AbracaManaCostBD.ToDouble()));
}

void AbracaSpell::PlainCost() {
  const double L = AbracaCurrentLevel;
  BigValue x(L * L + 4.647);
  x = Pow(x, (L - 20) / 100 + 1.95);
  x = Pow(x, (L - 100) / 250 + 1);
  AbracaManaCostBD = BigValue(cs::Round(x.ToDouble()));
}

void AbracaSpell::ClampAfterPayment() {
  if (GM->TotalManaBD < BigValue(0)) GM->TotalManaBD = BigValue(0);
}

}  // namespace vork
