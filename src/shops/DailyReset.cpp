// The daily reset: every limit the game keeps per day, restored in one fixed order, one line per owner's
// field. A feature with a daily limit keeps no clock of its own: this is its clock.
#include <algorithm>

#include "adventure/WorldRaidReward.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaShop.h"
#include "classes/ClassesMain.h"
#include "companions/SlimeAdventures.h"
#include "core/GameManager.h"
#include "fishing/FishingMain.h"
#include "platform/CsNumeric.h"
#include "shops/DailyReward.h"
#include "shops/GameEvent.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

constexpr double kChangeSoulCost = 10000;

}  // namespace

void DailyReward::DailyReset() {
  if (!wired_) return;
  GameManager& gm = *GM;
  ClassesMain& clm = *gm.CLM;
  TrophyMain& tm = *gm.TM;
  ArenaMain& am = *gm.AM;
  DailyTimer = cs::WrapAdd(DailyTimer, kPeriod);
  gm.SA->PrestigesLeft =
      std::min(cs::WrapAdd(gm.SA->PrestigesLeft, SlimeAdventures::DailyPrestiges()), SlimeAdventures::MaxPrestiges());
  EV->DailyEventTimer = static_cast<double>(DailyTimer);
  EV->DailyEggsLimit = 0;
  gm.SoulLimit = 0;
  clm.ChangeSoulCost = kChangeSoulCost;
  gm.WRR->Boss5SpecialLimit = 0;
  gm.FM->ResetDailyEating();
  // The free class changes refill by one a day, up to one plus the two trophies.
  if (1 + tm.ClassesCharge1Bonus + tm.ClassesCharge2Bonus > clm.ChangeFreeCharge)
    clm.ChangeFreeCharge = cs::WrapAdd(clm.ChangeFreeCharge, 1);
  // A pending claim is never doubled.
  if (!ClaimPending()) {
    DailyCountPlusOne = cs::WrapAdd(DailyCountPlusOne, 1);
    ClaimStatus();
  }
  if (TrophyMain::Unlocked(gm.PetStage)) tm.TrophyPoint = cs::WrapAdd(tm.TrophyPoint, tm.NextDailyTrophies());
  am.WarriorChampionPitReset = am.DarkShadowChampionPitReset = 0;
  am.WarriorChampionPitRoundReset = am.DarkShadowChampionPitRoundReset = 1;
  am.WarMonsterPitDailyEntry = am.DSMonsterPitDailyEntry = 0;
  gm.AS->SoulDailyQuestToken = gm.AS->SoulDailyAutoQuest = 0;
  Calls.SoulItemsStates();
}

}  // namespace vork
