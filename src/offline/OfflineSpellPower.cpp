// The twenty spells over the time away: a spell whose pool covers one cast gains its pool's power for the
// whole span (the pool is not spent), and the mana the mana run made goes to offline conjuring, which turns
// it into levels over the next frames.
#include "conjuring/ConjuringSpell.h"
#include "conjuring/OfflineConjuring.h"
#include "conjuring/SpellSet.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork::offline {
namespace {

constexpr double kConjuringTutorialStep = 16;

}  // namespace

void SpellPower(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  if (!(gm.TT->TutorialCount >= kConjuringTutorialStep) || gm.AC->CurrentChallenge == challenges::kNoConjuring) return;
  for (ConjuringSpell* spell : SpellsOf(gm)) {
    // Pool and price are compared as whole numbers: 99.5 mana covers a price of 100.4.
    const double m = cs::Round(spell->Pool().ToDouble());
    const double c = cs::Round(spell->EffectiveCost().ToDouble());
    if (m >= c) spell->Power() += spell->Pool() * gm.ManaPowerBD * BigValue(pass.span);
  }
  gm.OFC->StartOffline(pass.tsc.OfflineManaGenerated);
}

}  // namespace vork::offline
