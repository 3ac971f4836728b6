// The plain clocks of the time away: the darkness lab's, the play clocks, the export reward's countdown, the
// running challenge's clock and next-life needs, the core repair and the quest charges the play clock would
// have granted. Nothing here writes to the report.
#include <cmath>

#include "arena/ArenaShop.h"
#include "core/ExportReward.h"
#include "core/GameManager.h"
#include "darkness/DarknessMain.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ChallengeTime.h"
#include "prestige/StatsSaveChallenge.h"
#include "shops/SoulShop.h"

namespace vork::offline {
namespace {

constexpr std::int32_t kQuestChargesBuild = 1110;  // records saved by older builds get no offline charges
constexpr double kRateTimeMostPerPass = 250000;

bool InChallenge(const GameManager& gm) { return gm.AC->CurrentChallenge != challenges::kNone; }

// The charges a span grants: one per started period, the first at the full period, with no limit (the play
// clock holds the count at its limit at its next tick). Not the play clock's count: a closed form over the span
// that ignores the running timer, with the arena's shortening untruncated. A period below a second
// (shop levels past the game's own) pays one charge a second, as the play clock does.
void QuestCharges(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  if (!(gm.GameVersion >= kQuestChargesBuild && gm.PetStage >= kAutoQuestPetStage)) return;
  const float base = static_cast<float>(cs::WrapSub(300, cs::WrapMul(60, gm.SS->SoulQuestTimer)));
  double P = static_cast<double>(base) - 10 * gm.AS->ATAutoQuestTimer;
  const std::int32_t whole = cs::ToInt32Truncate(pass.span);
  if (pass.span >= P) {
    if (!(P >= 1)) P = 1;
    gm.AutoQuestCharges = cs::WrapAdd(gm.AutoQuestCharges, cs::ToInt32Truncate(std::ceil(whole / P)));
  } else {
    gm.AutoQuestChargesTimer = cs::WrapSub(gm.AutoQuestChargesTimer, whole);
  }
}

}  // namespace

void DarknessClocks(const OfflinePass& pass) { pass.gm.DAM->AddTimeAway(pass.span); }

void ChallengeNeeds(const OfflinePass& pass) {
  if (!InChallenge(pass.gm)) return;
  pass.gm.SSC->ManaNeedChallenge();
  pass.gm.SSC->PowerNeedChallenge();
}

void PlayClocks(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  const double s = pass.span;
  gm.Second += s;
  gm.LifeTime += s;
  tsc.ER->SecToNextReward = cs::WrapSub(tsc.ER->SecToNextReward, cs::ToInt32Truncate(s));
  gm.GameRateTime += s > kRateTimeMostPerPass ? kRateTimeMostPerPass : s;
  if (InChallenge(gm)) {
    StatsSaveChallenge& ssc = *gm.SSC;
    tsc.CT->C1Second += s;
    ssc.ManaNeedChallenge();
    ssc.PowerNeedChallenge();
    // On top of the shares the mana and spirit runs gave the set-aside caps slice by slice.
    ssc.TempManaLimitBD += tsc.OfflineManaGenerated / (ssc.TempNextLifeManaBD * BigValue(1.2));
    ssc.TempPowerLimit += tsc.OfflinePowerGenerated / (ssc.TempNextLifePower * 1.2);
    ssc.AntiBreak();
  }
  gm.AntiBreakMain();
  QuestCharges(pass);
}

}  // namespace vork::offline
