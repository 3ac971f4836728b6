// The hub's part of a challenge: the caps, refill, experience and best stage it sets aside and gets back,
// the rewards it is paid and the quest it restarts. StatsSaveChallenge and AcceptChallenge call these.
#include "core/GameManager.h"

namespace vork {

GameManager::ChallengeCaps GameManager::TakeCapsForChallenge(const BigValue& expShopManaLimit) {
  ChallengeCaps saved{ManaLimitBD, PowerLimit, PowerPerTick};
  ManaLimitBD = BigValue(1000000);
  TotalManaBD = (ManaLimitBD + expShopManaLimit) / BigValue(100);
  CurrentManaBD = TotalManaBD;
  PowerLimit = 5000;
  PowerPerTick = 0;
  return saved;
}

void GameManager::RestoreCapsAfterChallenge(const ChallengeCaps& saved) {
  ManaLimitBD += saved.manaLimit;
  NextLifeManaBD = BigValue(0);
  ManaNeed();
  PowerLimit = saved.powerLimit;
  NextLifePower = 0;
  PowerNeed();
  PowerPerTick += saved.powerPerTick;
  ManaNeed();
  PowerNeed();
}

void GameManager::StartChallengeMana() {
  CurrentManaBD = BigValue(10000);
  TotalManaBD = BigValue(10000);
  ManaLimitBD = BigValue(1000000);
}

double GameManager::TakeBestStageEver() {
  const double stage = MaxStageEver;
  MaxStageEver = 0;
  return stage;
}

BigValue GameManager::TakeExperience() {
  BigValue exp = CurrentExpBD;
  CurrentExpBD = BigValue(0);
  return exp;
}

void GameManager::GrantChallengeReward(const BigValue& exp, double souls) {
  CurrentExpBD += exp;
  ExpTotalBD += exp;
  SetCurrentSoul(CurrentSoul() + souls);
  TotalSoul += souls;
}

void GameManager::ResetQuestForChallenge() {
  QuestStageGoal = 25;
  QuestCurrentKill = 0;
  QuestTargetKill = 25;
}

}  // namespace vork
