/*
 * Opens the reincarnation box when stage and running challenge allow it, and picks the description
 * from the completion counts.
 */
#include "prestige/Reincarnation.h"

#include "core/GameManager.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/AcceptReincarnation.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {

void Reincarnation::Start() {
  if (Dialog != nullptr) Dialog->shown = false;
  ReincDescription = kTextC;
}

void Reincarnation::ToggleVisibility() {
  if (AcceptReincarnation::TabUnlocked(GM->MaxStage) && AC->CurrentChallenge != challenges::kNoReincarnation &&
      Dialog != nullptr)
    Dialog->shown = true;
}

void Reincarnation::RCDescription() {
  // Tested first, so with fewer than two completions of challenge 8 those of challenge 11 make no
  // difference.
  if (AC->Challenge8Completion <= 1) {
    ReincDescription = kTextC;
  } else if (AC->Challenge11Completion >= 1) {
    ReincDescription = kTextB;
  } else {
    ReincDescription = kTextA;
  }
}

}  // namespace vork
