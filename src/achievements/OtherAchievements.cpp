/*
 * Keeps a page of statistics whose levels earn trophies, driven by a field table that must match
 * the catalogue's rows in number and order. Start sets the targets and starts a repeating refresh,
 * which first raises the page's own maxima and then tests counters against targets. The other
 * counters are raised from outside, through the Note methods or the public fields.
 */
#include "achievements/OtherAchievements.h"

#include <algorithm>

#include "achievements/StatPage.h"
#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"
#include "shops/ExpShop.h"

namespace vork {
namespace {

using P = OtherAchievements;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_BIG_STAT(81, ManaRefill),
    VORK_BIG_STAT(82, ManaPower),
    VORK_BIG_STAT(83, ManaCap),
    VORK_BIG_STAT(84, ManaCreated),
    VORK_STAT(85, PowerRefill),
    VORK_STAT(86, PowerCap),
    VORK_STAT(87, PowerCreated),
    VORK_STAT(88, SlavesCreated),
    VORK_STAT(89, ShadowCreated),
    VORK_STAT(90, WorldBossKills),
    VORK_STAT(91, DullKills),
    VORK_STAT(92, GalgKills),
    VORK_STAT(94, KaneKills),
    VORK_STAT(95, AuburnedKills),
    VORK_STAT(96, TerraScraperKills),
    VORK_STAT(97, EndaversKills),
    VORK_BIG_STAT(93, ReincPower),
};
// clang-format on
static_assert(achievements::Aligned(ca::kOthers, kFields));

}  // namespace

void OtherAchievements::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  GM = m.Get<GameManager>();
  ES = m.Get<ExpShop>();
  wired_ = true;
}

void OtherAchievements::Start() {
  // Without the scene references the refresh would go through null pointers, so an unwired page
  // never starts it.
  if (!wired_) return;
  // Overwrites the targets with the catalogue's first ones; a target stored before this call is
  // lost.
  achievements::SetFirstTargets<P>(*this, ca::kOthers, kFields);
  InvokeRepeating("RefreshOA", 1, 5, [this] { RefreshOA(); });
}

void OtherAchievements::RefreshOA() {
  // The maxima the page keeps itself, each only when the game's value is larger.
  ManaRefillCurrentBD = Max(ManaRefillCurrentBD, GM->ManaPerTickBD);
  // std::max keeps its first argument when the comparison fails, so a NaN from the game leaves the
  // stored maximum alone.
  PowerRefillCurrent = std::max(PowerRefillCurrent, GM->PowerPerTick);
  // The cap counts both parts: a limit of 100 with 50 bought is recorded as 150.
  ManaCapCurrentBD = Max(ManaCapCurrentBD, GM->ManaLimitBD + ES->ExpManaLimitBD);
  PowerCapCurrent = std::max(PowerCapCurrent, GM->PowerLimit);
  ManaPowerCurrentBD = Max(ManaPowerCurrentBD, GM->ManaPowerBD);
  // Runs after the maxima, so a new record can level in this same pass.
  achievements::Refresh<P>(*this, ca::kOthers, kFields, *AB, NotificationManager::ACH_OTHERS);
}

void OtherAchievements::Display(int number) {
  achievements::DisplayNumber<P>(*this, ca::kOthers, kFields, *AB, number);
}

double OtherAchievements::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

}  // namespace vork
