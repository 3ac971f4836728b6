/*
 * Binds statistics 120 to 127 to this object's fields for the shared achievements functions, which
 * do the refreshing, displaying and level lookup. Statistic 126 keeps its current and target as
 * BigValue, the others as double, and a compile-time check ties the table to the catalogue's rows.
 */
#include "achievements/BattlefieldAchievements.h"

#include "achievements/StatPage.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

using P = BattlefieldAchievements;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_STAT(120, BattlefieldHellMana),
    VORK_STAT(121, BattlefieldDemonicEssence),
    VORK_STAT(122, BattlefieldManaCapBurned),
    VORK_STAT(123, BattlefieldUnitBought),
    VORK_STAT(124, BattlefieldAtkDone),
    VORK_STAT(125, BattlefieldWaveKilled),
    VORK_BIG_STAT(126, BattlefieldHighestAtk),
    VORK_STAT(127, BattlefieldHighestWave),
};
// clang-format on
static_assert(achievements::Aligned(ca::kBattlefield, kFields));

}  // namespace

void BattlefieldAchievements::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  wired_ = true;
}

// Without scene references no timer is started, which keeps RefreshBattlefield from dereferencing
// a null AB.
void BattlefieldAchievements::Start() {
  if (!wired_) return;
  achievements::SetFirstTargets<P>(*this, ca::kBattlefield, kFields);
  InvokeRepeating("RefreshBattlefield", 1, 5, [this] { RefreshBattlefield(); });
}

void BattlefieldAchievements::RefreshBattlefield() {
  achievements::Refresh<P>(*this, ca::kBattlefield, kFields, *AB, NotificationManager::ACH_PLAZAANDBF);
}

void BattlefieldAchievements::Display(int number) {
  achievements::DisplayNumber<P>(*this, ca::kBattlefield, kFields, *AB, number);
}

// Reads only this object and the table, so unlike Display it does not need AB. The level fields
// are doubles here, so no conversion takes place.
double BattlefieldAchievements::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

}  // namespace vork
