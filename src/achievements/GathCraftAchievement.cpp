/*
 * Binds statistics 100 to 114 to their fields for the shared achievements functions. Most have a
 * current field of their own, but 107, 108, 109 and 113 read the current value live from FM or CM
 * through a small function, so this object stores only their level and target. For 107 that value
 * is FM->FishingSkill, set against FishingSkillTarget.
 */
#include "achievements/GathCraftAchievement.h"

#include "achievements/StatPage.h"
#include "fishing/CookingMain.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {
namespace {

using P = GathCraftAchievement;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_STAT(100, GatheringTotalRess),
    VORK_STAT(101, GatheringTotalLevel),
    VORK_STAT(102, GatheringTotalLog),
    VORK_STAT(103, GatheringTotalOre),
    VORK_STAT(104, GatheringTotalGem),
    VORK_STAT(105, CraftingTotalItem),
    VORK_STAT(106, CraftingTotalSkill),
    achievements::Held(107, &P::FishingSkillLevel, +[](const P& p) { return p.FM->FishingSkill; }, &P::FishingSkillTarget),
    achievements::Held(108, &P::FishingTotalFishLevel, +[](const P& p) { return p.FM->FishTotalQty; }, &P::FishingTotalFishTarget),
    achievements::Held(109, &P::FishingTotalWeightLevel, +[](const P& p) { return p.FM->WeightTotal; }, &P::FishingTotalWeightTarget),
    VORK_STAT(110, FishingExcellentHit),
    VORK_STAT(111, FishingPerfectHit),
    VORK_STAT(112, FishingFishEat),
    achievements::Held(113, &P::CookingSkillLevel, +[](const P& p) { return p.CM->CookingLevel; }, &P::CookingSkillTarget),
    VORK_STAT(114, CookingDone),
};
// clang-format on
static_assert(achievements::Aligned(ca::kGathering, kFields));

}  // namespace

// All three pointers matter to the table: its functions dereference FM and CM with no null test,
// and Refresh and Display take AB by reference.
void GathCraftAchievement::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  FM = m.Get<FishingMain>();
  CM = m.Get<CookingMain>();
  wired_ = true;
}

void GathCraftAchievement::Start() {
  if (!wired_) return;
  achievements::SetFirstTargets<P>(*this, ca::kGathering, kFields);
  InvokeRepeating("RefreshGathCraft", 1, 5, [this] { RefreshGathCraft(); });
}

// Each run reads the fishing and cooking values afresh, so nothing has to copy them here when they
// change.
void GathCraftAchievement::RefreshGathCraft() {
  achievements::Refresh<P>(*this, ca::kGathering, kFields, *AB, NotificationManager::ACH_FISHCOOKGATHER);
}

void GathCraftAchievement::Display(int number) {
  achievements::DisplayNumber<P>(*this, ca::kGathering, kFields, *AB, number);
}

double GathCraftAchievement::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

}  // namespace vork
