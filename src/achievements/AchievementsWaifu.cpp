/*
 * Binds statistics 140 to 148 to this object's level, current and target fields and leaves the
 * work to the shared achievements functions. The table spells out the fields of 143 and 148, whose
 * names do not follow the pattern of the others, and a compile-time check ties it to the
 * catalogue's rows.
 */
#include "achievements/AchievementsWaifu.h"

#include "achievements/StatPage.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

using P = AchievementsWaifu;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_STAT(140, WaifuFound),
    VORK_STAT(141, WaifuHighestLevel),
    VORK_STAT(142, WaifuAge),
    achievements::Num(143, &P::GenealogyLevel, &P::GenealogyLevelCurrent, &P::GenealogyLevelTarget),
    VORK_STAT(144, HighestJPS),
    VORK_STAT(145, HighestStage),
    VORK_STAT(146, TotalSlimeEssence),
    VORK_STAT(147, AlchemyPrestiges),
    achievements::Num(148, &P::TotalMixesLevel, &P::TotalMixesCurrent, &P::TotalMixesLevelTarget),
};
// clang-format on
static_assert(achievements::Aligned(ca::kSlimes, kFields));

}  // namespace

void AchievementsWaifu::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  wired_ = true;
}

// First targets are set before the timer is armed, so the first refresh, a second later, already
// finds them.
void AchievementsWaifu::Start() {
  if (!wired_) return;
  achievements::SetFirstTargets<P>(*this, ca::kSlimes, kFields);
  InvokeRepeating("RefreshWA", 1, 5, [this] { RefreshWA(); });
}

void AchievementsWaifu::RefreshWA() {
  achievements::Refresh<P>(*this, ca::kSlimes, kFields, *AB, NotificationManager::ACH_WAIFU);
}

// Dereferences AB without testing wired_, so the scene references must be set before any call.
void AchievementsWaifu::Display(int number) {
  achievements::DisplayNumber<P>(*this, ca::kSlimes, kFields, *AB, number);
}

double AchievementsWaifu::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

}  // namespace vork
