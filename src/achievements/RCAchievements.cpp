/*
 * Runs the page of reincarnation and challenge counts, grouped by how long each took. The header's
 * Count methods raise a total and one time band together, and the repeating refresh compares them
 * with their targets and grants levels and trophies.
 */
#include "achievements/RCAchievements.h"

#include "achievements/StatPage.h"

#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

using P = RCAchievements;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_STAT(61, RCRebirthCount),
    VORK_STAT(62, RCRebirthTime1h),
    VORK_STAT(63, RCRebirthTime24h),
    VORK_STAT(64, RCRebirthTimeDays),
    VORK_STAT(65, RCChallengeCount),
    VORK_STAT(66, RCChallengeTime1h),
    VORK_STAT(67, RCChallengeTime2h),
    VORK_STAT(68, RCChallengeTimeDays),
};
// clang-format on
static_assert(achievements::Aligned(ca::kReincarnation, kFields));

}  // namespace

void RCAchievements::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  wired_ = true;
}

void RCAchievements::Start() {
  // AB is dereferenced on each refresh, so the timer starts only once the references are set.
  if (!wired_) return;
  achievements::SetFirstTargets<P>(*this, ca::kReincarnation, kFields);
  InvokeRepeating("RefreshRCA", 1, 5, [this] { RefreshRCA(); });
}

void RCAchievements::RefreshRCA() {
  // Total and band level separately: a 3600-second life raises 61 and 62, and one pass may grant a
  // trophy for each.
  achievements::Refresh<P>(*this, ca::kReincarnation, kFields, *AB, NotificationManager::ACH_REINC);
}

void RCAchievements::Display(int number) {
  achievements::DisplayNumber<P>(*this, ca::kReincarnation, kFields, *AB, number);
}

// Gives 0 for a number outside the table, the same as for a statistic not yet levelled.
double RCAchievements::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

}  // namespace vork
