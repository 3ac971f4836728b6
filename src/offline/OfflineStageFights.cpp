// The hero's fights over the time away: the demon income boosts and the four stage rewards in their
// offline forms, the kills the span holds at the current stage (the monster never hits back here), the
// quests the stored charges pay, and the stage push of the automatic mode.
#include <cmath>
#include <initializer_list>

#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "battle/Fighting.h"
#include "battle/KillRewards.h"
#include "battle/StageLaws.h"
#include "battle/StageReward.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "conjuring/SesameSpell.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostIncome.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/OfflineTexts.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/BrothelTown.h"
#include "towns/PlazaPrestige.h"

namespace vork::offline {
namespace {

constexpr std::int32_t kQuestModeAuto = 4;  // SoulShop.StageAutoOnOff: the quest mode
constexpr double kKillsPerQuest = 30;
constexpr std::int64_t kMostPushSteps = 10000;

bool InHardest(const GameManager& gm) { return gm.AC->CurrentChallenge == challenges::kHardestChallengeEver; }

BigValue Product(BigValue v, std::initializer_list<double> factors) {
  for (const double f : factors) v *= BigValue(f);
  return v;
}

// The stage's factor of a quest, in single precision.
double StageFactor(const GameManager& gm) { return static_cast<double>(static_cast<float>(gm.Stage) / 500.0f + 2.0f); }

// The demon income boosts in the time away's form: the averaged special cooking row.
void IncomeBoosts(const GameManager& gm) {
  BoostIncome& bi = *gm.BI;
  if (InHardest(gm)) {
    bi.BoostIncomeBonus = 1;
    bi.BoostExpPower = 100;
    bi.BoostGoldPower = 100;
    return;
  }
  const double M = bi.BoostIncomeBonus = DemonBoosts::Multiplier(gm, true);
  const double T = DemonBoosts::TradeFactor(gm), F = gm.MD->IncomeMeditationBonus / 100;
  bi.BoostExpPower = DemonBoosts::IncomeBoost(bi.BoostExpCurrentSlaves, M, T, F);
  bi.BoostGoldPower = DemonBoosts::IncomeBoost(bi.BoostGoldCurrentSlaves, M, T, F);
}

// The four rewards: a kill's gold and experience are play's rows in the time away's form and order
// (KillRewards::TimeAwayGold / TimeAwayExp). Outside challenge 14 a quest is worth 30 kills, whatever the current
// quest asks, with the quest talent; in challenge 14 the current quest's kills.
void Rewards(const OfflinePass& pass) {
  const GameManager& gm = pass.gm;
  Fighting& ft = *gm.FT;
  const KillRewards::Rows rows =
      KillRewards::ReadTimeAway(gm, pass.tsc.ConjBonus, DungeonFactor(gm, gm.DG->GoldExpBonus));
  const KillRewards::Chances chances = KillRewards::ReadChances(gm);
  ft.MonsterGoldRewardDisplayBD = KillRewards::TimeAwayGold(gm, rows, ft.MonsterGoldRewardBD, chances);
  ft.MonsterExpRewardDisplayBD = KillRewards::TimeAwayExp(gm, rows, ft.MonsterExpRewardBD, chances);
  if (InHardest(gm)) {
    const BigValue kills(static_cast<double>(gm.QuestTargetKill));
    ft.QuestGoldRewardBD = Product(ft.MonsterGoldRewardDisplayBD * kills, {StageFactor(gm)});
    ft.QuestExpRewardBD = Product(ft.MonsterExpRewardDisplayBD * kills, {StageFactor(gm)});
    return;
  }
  const double quest = gm.TTM->BattleMageQuestBonus + 1;
  ft.QuestGoldRewardBD = Product(ft.MonsterGoldRewardDisplayBD, {kKillsPerQuest, StageFactor(gm), quest});
  ft.QuestExpRewardBD = Product(ft.MonsterExpRewardDisplayBD, {kKillsPerQuest, StageFactor(gm), quest});
}

void Quests(const OfflinePass& pass, const BigValue& killTime) {
  GameManager& gm = pass.gm;
  const Fighting& ft = *gm.FT;
  if (!(gm.PetStage >= kAutoQuestPetStage && gm.SS->StageAutoOnOff == kQuestModeAuto && gm.AutoQuestCharges >= 1))
    return;
  const BigValue Q = Floor(BigValue(pass.span) / killTime / BigValue(kKillsPerQuest));
  const double T = gm.AS->ATQuestToken + 1 + gm.TRS->TSQuestToken;
  const bool tokens = ArenaMain::Unlocked(gm.PetStage);
  BigValue paid;
  if (BigValue(static_cast<double>(gm.AutoQuestCharges)) >= Q) {
    const std::int32_t q = cs::ToInt32Truncate(Q.ToDouble());
    if (tokens) gm.QuestToken = cs::WrapAdd(gm.QuestToken, cs::ToInt32Truncate((Q * BigValue(T)).ToDouble()));
    pass.Write(texts::Completed(Grouped(Q)));
    gm.TotalQuestDone = cs::WrapAdd(gm.TotalQuestDone, q);
    paid = Q;
    gm.AutoQuestCharges = cs::WrapSub(gm.AutoQuestCharges, q);
  } else {
    const std::int32_t n = gm.AutoQuestCharges;
    if (tokens) gm.QuestToken = cs::WrapAdd(gm.QuestToken, cs::WrapMul(n, cs::ToInt32Truncate(T)));
    pass.Write(texts::Completed(std::to_string(n)));
    gm.TotalQuestDone = cs::WrapAdd(gm.TotalQuestDone, n);
    paid = BigValue(static_cast<double>(n));
    gm.AutoQuestCharges = 0;
  }
  const BigValue gold = paid * ft.QuestGoldRewardBD, exp = paid * ft.QuestExpRewardBD;
  pass.Write(texts::GainedGold(Short(gm, gold)));
  pass.Write(texts::GainedExp(Short(gm, exp)));
  StageReward::PayGoldAndExp(gm, gold, exp);
}

}  // namespace

// The automatic push: while the hero is at least as strong as the monster (damage and defence together),
// every StageAutoKill kills move one stage up; a weaker hero goes back ten stages and the push ends. At most
// kMostPushSteps kills count. The walk goes from one stage change to the next, weighing the hero against each
// stage's monster by the stage laws, and rebuilds the fight once, on the stage it ends on: every stage change
// rebuilds the whole monster from the stage alone, so the stages passed on the way leave nothing behind. It
// ends at the highest stage + 1, past which nothing changes any more.
void StagePush(GameManager& gm, const BigValue& kills) {
  if (!(kills > BigValue(0))) return;
  Fighting& ft = *gm.FT;
  const std::int64_t limit = kills >= BigValue(static_cast<double>(kMostPushSteps))
                                 ? kMostPushSteps
                                 : static_cast<std::int64_t>(kills.ToDouble());
  const std::int64_t perStage = gm.SS->StageAutoKill >= 1 ? gm.SS->StageAutoKill : 1;
  const BigValue hero = ft.PlayerDamageBD + ft.PlayerDefenseBD;
  const double tb = gm.TempleBonus / 100;
  BigValue monster = ft.MonsterDamageBD + ft.MonsterDefenseBD;
  std::int32_t stage = gm.Stage;
  bool moved = false;  // NextStage was called at least once
  bool weaker = false;
  for (std::int64_t i = 0; i < limit;) {
    if (!(hero >= monster)) {
      weaker = true;
      break;
    }
    if (i + perStage > limit) break;  // the kills left reach no stage change
    i += perStage;
    moved = true;
    const std::int32_t next = gm.ClampedStage(stage, 1);
    if (next == stage) break;
    stage = next;
    monster = StageLaws::Strength(stage, tb);
  }
  if (moved) {
    ft.CurrentKill = 0;
    gm.ChangeStage(cs::WrapSub(stage, gm.Stage));
  }
  if (weaker) gm.Previous10Stages();
}

void StageFights(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  Fighting& ft = *gm.FT;
  IncomeBoosts(gm);
  Rewards(pass);
  const std::int32_t completions =
      cs::WrapAdd(cs::WrapAdd(gm.AC->Challenge10Completion, gm.AC->Challenge11Completion), gm.CLM->BattleMagePerma);
  tsc.FightTimerReduc =
      2 - static_cast<double>(completions) / 10 - (gm.TM->FasterStage1Bonus + gm.TM->FasterStage2Bonus);

  const StageKillCount count = StageKills(gm, pass.span, tsc.FightTimerReduc);
  const BigValue& K = count.kills;
  const BigValue& killTime = count.killTime;
  // A kill count that is not a positive number (a pause shortened below nothing) would take gold away.
  if (!count.ok) {
    pass.Write(texts::kFightGuard);
    return;
  }
  const BigValue gold = K * ft.MonsterGoldRewardDisplayBD, exp = K * ft.MonsterExpRewardDisplayBD;
  pass.Write(texts::Killed(Grouped(K)));
  pass.Write(texts::GainedGold(Short(gm, gold)));
  pass.Write(texts::GainedExp(Short(gm, exp)));
  StageReward::PayGoldAndExp(gm, gold, exp);
  gm.TA->TrainingTotalKillCurrent += K.ToDouble();

  Quests(pass, killTime);
  StagePush(gm, K);
}

}  // namespace vork::offline
