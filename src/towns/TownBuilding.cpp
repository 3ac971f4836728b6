/*
 * Carries out the level purchase for the gold town's buildings and works out their caps, price
 * factors and bonuses. The table row picks which cap and effect apply, while price, level and
 * bonus are changed through addresses into the derived object, so its own named fields change with
 * them. Upgrade is the path that ties the steps together; House and Cottage get their hub values
 * from WriteHubBonus instead.
 */
#include "towns/TownBuilding.h"

#include "achievements/AchievementBattle.h"
#include "achievements/CSTAchievements.h"
#include "arena/ArenaShop.h"
#include "battle/Fighting.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "core/GameManager.h"
#include "core/SoulProgress.h"
#include "crafting/Gathering.h"
#include "economy/Reproduction.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"
#include "towns/ArmorerTown.h"
#include "towns/BarnTown.h"
#include "towns/BrothelTown.h"
#include "towns/CottageTown.h"
#include "towns/EssenceAltarTown.h"
#include "towns/FarmTown.h"
#include "towns/HouseTown.h"
#include "towns/PagodaTown.h"
#include "towns/SanctuaryTown.h"
#include "towns/SchoolTown.h"
#include "towns/SlavePensTown.h"
#include "towns/SlaveQuartersTown.h"
#include "towns/SmithyTown.h"
#include "towns/TempleTown.h"

namespace vork {

void TownBuilding::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  CSTA = m.Get<CSTAchievements>();
  AB = m.Get<AchievementBattle>();
  // CanUpgrade tests this flag before it reads through GM. Unlocked, Cap and CostFactor do not
  // test it, so a direct caller needs the references set.
  wired_ = GM && CSTA && AB && GM->AC && GM->TM && GM->AS && GM->TRS && GM->FT && GM->GT && GM->BFU && GM->RPD;
}

void TownBuilding::Start() { ResetForNewLife(1); }

void TownBuilding::ResetForNewLife(double costFactor) {
  Level() = 0;
  if (Bonus() != nullptr) *Bonus() = 100;
  Cost() = BigValue(info_->startPrice * costFactor);
}

bool TownBuilding::Unlocked() const { return UnlockedAt(*info_, GM->MaxStage); }

// The cap is the highest level that can be reached: a base of 50 with bonuses of 10 and 5 gives
// 65, so level 64 can still buy and 65 cannot. kNoCap is infinity, which no finite level reaches.
double TownBuilding::Cap() const {
  switch (info_->cap) {
    case TownCap::None: return kNoCap;
    case TownCap::Fixed: return info_->capBase;
    case TownCap::Temple: return info_->capBase + GM->TM->TempleMax1Bonus + GM->TM->TempleMax3Bonus;
    case TownCap::Sanctuary:
      return info_->capBase + GM->TM->SanctuaryMax5Bonus + GM->TM->SanctuaryMax20Bonus + GM->AS->ATSanctuaryLevel +
             GM->TRS->TSSanctuaryLevel;
  }
  return kNoCap;
}

bool TownBuilding::CanUpgrade() const { return wired_ && GM->GoldCurrentBD >= Cost() && BelowCap() && Unlocked(); }

double TownBuilding::CostFactor() const {
  const double f = info_->factor;
  switch (GM->AC->CurrentChallenge) {
    // With a factor of 2 and 3 completions this gives 2 + 1 * 4 = 6; with no completions it gives
    // 3.
    case challenges::kRealEstate: return f + f / 2 * cs::WrapAdd(GM->AC->Challenge12Completion, 1);
    case challenges::kHardestChallengeEver: return 2 * f;
    default: return f;
  }
}

void TownBuilding::Upgrade() {
  if (!CanUpgrade()) return;
  const BigValue price = Cost();
  GM->GoldCurrentBD -= price;
  CSTA->CSTTotalGoldCurrentBD += price;
  CSTA->CSTTotalLevelCurrent += 1;
  // Raised before the temple bonus and ApplyEffect, which both work from the new level: reaching
  // level 10 sets the temple bonus to 90.
  Level() += 1;
  GM->TownTotalLevel = cs::WrapAdd(GM->TownTotalLevel, 1);
  if (info_->effect == TownEffect::TempleStats) {
    // The floor only guards: the temple's cap keeps 100 − level at 1 or more.
    const double b = 100 - Level();
    GM->TempleBonus = b < 0.9 ? 1 : b;
  }
  Cost() *= BigValue(CostFactor());
  ApplyEffect();
  SoulProgress::Grant(*GM, info_->R);
}

// StepBonus, SanctuaryCost, ReproductionCap and PensTime add to a running value, so this must run
// once per level bought. The effects that write through Bonus() do so without a null test and need
// a building that has a bonus field.
void TownBuilding::ApplyEffect() {
  switch (info_->effect) {
    case TownEffect::HouseGold:
    case TownEffect::CottageTimer:
    case TownEffect::None: return;
    case TownEffect::StepBonus: {
      // The step in force at this level: what earlier levels added stays.
      const auto step = static_cast<std::int32_t>(info_->step);
      *Bonus() += cs::WrapAdd(cs::WrapMul(step, GM->AC->Challenge12Completion), step);
      return;
    }
    case TownEffect::TempleStats: GM->FT->RecomputeMonsterDefense(); return;
    case TownEffect::SanctuaryCost: *Bonus() -= 1; return;
    case TownEffect::ReproductionCap: GM->RPD->SetMaxSlaves(GM->RPD->ReproductionMaxSlaves + 1); return;
    case TownEffect::PensTime: *Bonus() += 2; return;
    case TownEffect::GatheringCosts:
      GM->GT->RecomputeGatheringCosts(Level(), GM->BFU->DemonicUpgradeGatheringCostLevel);
      GM->GT->RessourceCount();  // the gathering window shows the new costs at once
      return;
  }
}

void TownBuilding::WriteHubBonus() {
  if (!wired_) return;
  if (info_->effect == TownEffect::HouseGold) {
    // Worked out from the whole level each time, so a new completion also raises levels already
    // bought, unlike StepBonus. Step 10, 1 completion and level 5 give 100 + 10 * 2 * 5 = 200.
    GM->HouseGoldBonus = 100 + info_->step * cs::WrapAdd(GM->AC->Challenge12Completion, 1) * Level();
  } else if (info_->effect == TownEffect::CottageTimer) {
    GM->CottageManaTimerBonus = 100 + 2 * Level();
  }
}

std::array<TownBuilding*, kTownCount> TownsOf(const GameManager& gm) {
  return {gm.HT, gm.CT, gm.ST, gm.TET, gm.SAT, gm.BT, gm.SQT, gm.SPT, gm.SMT, gm.ART, gm.PAT, gm.EAT, gm.BAT, gm.FAT};
}

}  // namespace vork
