// A game scene for the conjuring tests: the shared scene with the rate derivation stopped, so that the mana
// power stays what a test sets; with a screen, for clicking the conjuring tab headless.
#pragma once

#include <gtest/gtest.h>

#include "../support/HeadlessScene.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"

namespace vork::test {

struct ConjuringScene : HeadlessScene {
  explicit ConjuringScene(bool withScreen = false) : HeadlessScene(SceneOptions{.seed = 13, .withScreen = withScreen}) {
    spells = SpellsOf(m);
    m.Get<GameInfo>()->SetEnabled(false);
    // Plenty of mana, the best stage past every stage gate.
    gm->CurrentManaBD = gm->TotalManaBD = BigValue(1, 30);
    gm->MaxStage = 300;
  }

  ConjuringSpell& Spell(SpellId id) const { return *spells[static_cast<std::size_t>(IndexOf(id))]; }
  // Puts `pool` into the spell as the add button would and starts its tick.
  void Place(ConjuringSpell& s, const BigValue& pool) {
    s.Pool() = pool;
    gm->TotalManaSpellBD += pool;
    s.TickOnOff();
  }
  BigValue PoolSum() const {
    BigValue sum;
    for (ConjuringSpell* s : spells) sum += s->Pool();
    return sum;
  }

  SpellSet spells{};
};

// |a − b| within `rel` of |b|, for big values.
inline ::testing::AssertionResult NearRel(const BigValue& a, const BigValue& b, double rel) {
  const BigValue d = a > b ? a - b : b - a;
  if (d <= Abs(b) * BigValue(rel)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not within " << rel << " of " << b;
}

}  // namespace vork::test
