/*
 * Runs a page of fifteen battle statistics by handing one field table, kFields, and the adventure
 * content to the shared achievement helpers. SetSceneReferences has to come before Start, which
 * sets the first targets and schedules the repeating refresh. Display fills the description area
 * and PointerReleased empties it, while Update keeps the trophy text in step with the count.
 */
#include "achievements/AchievementBattle.h"

#include "achievements/StatPage.h"
#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"

namespace vork {
namespace {

using P = AchievementBattle;
namespace ca = content::achievements;

// clang-format off
constexpr achievements::StatFields<P> kFields[] = {
    VORK_STAT(1, BattleLevel),
    VORK_STAT(2, BattleHitDmg),
    VORK_STAT(3, BattleTotalDmg),
    VORK_STAT(4, BattleCritSuccess),
    VORK_STAT(5, BattleDoubleSuccess),
    VORK_STAT(6, BattleDoubleCrit),
    VORK_STAT(7, BattleHitTaken),
    VORK_STAT(8, BattleDmgTaken),
    VORK_STAT(9, BattleItemDrop),
    VORK_STAT(10, BattleRareMob),
    VORK_STAT(11, BattleEpicMob),
    VORK_STAT(12, BattleLegendMob),
    VORK_STAT(13, BattleTotalKill),
    VORK_STAT(14, BattlePetFood),
    VORK_STAT(15, BattlePetPoint),
};
// clang-format on
static_assert(achievements::Aligned(ca::kAdventure, kFields));

}  // namespace

void AchievementBattle::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  NM = m.Get<NotificationManager>();
  wired_ = true;
}

// Without the scene references nothing is set up and no refresh is scheduled. The battle level's
// own values, 1 towards 10, are written after SetFirstTargets so that they are the ones that
// stand.
void AchievementBattle::Start() {
  if (!wired_) return;
  achievements::SetFirstTargets<P>(*this, ca::kAdventure, kFields);
  BattleLevelCurrent = 1;
  BattleLevelTarget = 10;
  DisplayCount = 0;
  InvokeRepeating("RefreshBA", 1, 5, [this] { RefreshBA(); });
}

void AchievementBattle::RefreshBA() {
  achievements::Refresh<P>(*this, ca::kAdventure, kFields, *this, NotificationManager::ACH_ADVMIN);
}

void AchievementBattle::Display(int number) {
  achievements::DisplayNumber<P>(*this, ca::kAdventure, kFields, *this, number);
}

double AchievementBattle::LevelOf(int number) const { return achievements::LevelOf<P>(*this, kFields, number); }

void AchievementBattle::PointerReleased() {
  TasksText.clear();
  ProgressText.clear();
  DisplayCount = 0;
}

void AchievementBattle::Update(float /*deltaTime*/) { WriteTrophyCount(); }

// Returns true only when the text was rewritten. trophiesShown_ starts at 0, matching the initial
// text "0", so nothing is formatted until the count first differs.
bool AchievementBattle::WriteTrophyCount() {
  if (AchievementTrophy == trophiesShown_) return false;
  trophiesShown_ = AchievementTrophy;
  TrophyCount = FormatInt(AchievementTrophy, "#,0");
  return true;
}

// Reads through GM, so SetSceneReferences must have run first.
std::int32_t AchievementBattle::NumberFormat() const { return GM->NumberFormat; }

}  // namespace vork
