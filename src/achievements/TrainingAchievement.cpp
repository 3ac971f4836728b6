/*
 * Runs the training page, whose table mixes big-value and double statistics under one refresh.
 * Nothing here raises the counters except AddBattleExp in the header; the refresh reads them,
 * moves levels and targets on, and rewrites the description area if it shows one of this page's
 * rows.
 */
#include "achievements/TrainingAchievement.h"

#include "achievements/StatPage.h"

#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

using P = TrainingAchievement;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_BIG_STAT(21, TrainingTotalDmg),
    VORK_BIG_STAT(22, TrainingDmgTaken),
    VORK_STAT(23, TrainingTotalKill),
    VORK_STAT(24, TrainingMaxStage),
    VORK_BIG_STAT(25, TrainingTotalGold),
    VORK_BIG_STAT(26, TrainingTotalExp),
    VORK_STAT(27, TrainingStrLevel),
    VORK_STAT(28, TrainingStrBonus),
    VORK_STAT(29, TrainingDefLevel),
    VORK_STAT(30, TrainingDefBonus),
    VORK_STAT(31, TrainingMaxPower),
    VORK_BIG_STAT(32, TrainingTotalEssence),
    VORK_STAT(33, TrainingChargeUsed),
    VORK_STAT(34, TrainingBossKill),
};
// clang-format on
static_assert(achievements::Aligned(ca::kTraining, kFields));

}  // namespace

void TrainingAchievement::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  wired_ = true;
}

void TrainingAchievement::Start() {
  if (!wired_) return;
  // Big-value rows get their first target as a BigValue, the others as a double. Levels and
  // counters stay untouched.
  achievements::SetFirstTargets<P>(*this, ca::kTraining, kFields);
  InvokeRepeating("RefreshTA", 1, 5, [this] { RefreshTA(); });
}

void TrainingAchievement::RefreshTA() {
  // A counter far past its target gains one level per pass, so catching up three levels takes
  // three refreshes.
  achievements::Refresh<P>(*this, ca::kTraining, kFields, *AB, NotificationManager::ACH_BATTRAGENDUN);
}

void TrainingAchievement::Display(int number) {
  // A number outside 21 to 34 matches no row and leaves the shown text as it was.
  achievements::DisplayNumber<P>(*this, ca::kTraining, kFields, *AB, number);
}

double TrainingAchievement::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

}  // namespace vork
