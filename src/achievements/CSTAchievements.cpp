/*
 * Binds statistics 41 to 50 to this object's fields and runs the shared achievements functions
 * over them. Statistics 43, 47 and 50 hold current and target as BigValue, and the rest use
 * double.
 */
#include "achievements/CSTAchievements.h"

#include "achievements/StatPage.h"

#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

using P = CSTAchievements;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_STAT(41, CSTLeftLevel),
    VORK_STAT(42, CSTRightLevel),
    VORK_BIG_STAT(43, CSTManaBurn),
    VORK_STAT(44, CSTManaLevel),
    VORK_STAT(45, CSTStatsLevel),
    VORK_STAT(46, CSTIncLevel),
    VORK_BIG_STAT(47, CSTTotalExp),
    VORK_STAT(48, CSTRepro),
    VORK_STAT(49, CSTTotalLevel),
    VORK_BIG_STAT(50, CSTTotalGold),
};
// clang-format on
static_assert(achievements::Aligned(ca::kConjuring, kFields));

}  // namespace

void CSTAchievements::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  wired_ = true;
}

// The targets come before the timer, so RefreshCSTA never runs ahead of them; an unwired object
// does neither.
void CSTAchievements::Start() {
  if (!wired_) return;
  achievements::SetFirstTargets<P>(*this, ca::kConjuring, kFields);
  InvokeRepeating("RefreshCSTA", 1, 5, [this] { RefreshCSTA(); });
}

void CSTAchievements::RefreshCSTA() {
  achievements::Refresh<P>(*this, ca::kConjuring, kFields, *AB, NotificationManager::ACH_CONDEMTOWN);
}

void CSTAchievements::Display(int number) {
  achievements::DisplayNumber<P>(*this, ca::kConjuring, kFields, *AB, number);
}

// The int32 level fields come back as double, the one type the manager's LevelOf returns for every
// page; a double holds each int32 exactly.
double CSTAchievements::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

}  // namespace vork
