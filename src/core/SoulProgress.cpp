/*
 * Adds soul progress to the GameManager's current and total amounts, and for counted grants also
 * to the daily counter. Ordinary grants are scaled by trophies, while training works on a
 * SoulFields copy that is written back at the end.
 */
#include "core/SoulProgress.h"

#include <algorithm>

#include "achievements/AchievementBattle.h"
#include "arena/ArenaShop.h"
#include "core/GameManager.h"

namespace vork::SoulProgress {
namespace {

std::int32_t Trophies(const GameManager& gm) { return gm.ACB ? gm.ACB->AchievementTrophy : 0; }
// Without an arena shop the level counts as 0 and the cap is 10,000.
double CapOf(const GameManager& gm) { return DailyCap(gm.AS ? gm.AS->ATDailySoulCap : 0); }

void Add(GameManager& gm, double amount, bool counted) {
  gm.CurrentSpirit += amount;
  gm.TotalSpirit += amount;
  if (counted) gm.SoulLimit += amount / 1000;
}

}  // namespace

// 2,500 trophies give 1.25; from 10,000 on the factor stays at 2.
double TrophyFactor(std::int32_t trophies) { return std::min(static_cast<double>(trophies) / 10000 + 1, 2.0); }

double DailyCap(double arenaDailySoulCap) { return 50 * arenaDailySoulCap + 10000; }

double Grant(GameManager& gm, double R) {
  // The last grant may pass the cap: at 9,999 of 10,000, a grant of 5,000 goes through whole and
  // leaves 10,004.
  if (!(gm.SoulLimit <= CapOf(gm))) return 0;
  double g = TrophyFactor(Trophies(gm)) * R;
  Add(gm, g, true);
  return g;
}

double GrantUncapped(GameManager& gm, double R) {
  double g = TrophyFactor(Trophies(gm)) * R;
  Add(gm, g, false);
  return g;
}

SoulFields FieldsOf(const GameManager& gm) { return {gm.CurrentSpirit, gm.TotalSpirit, gm.SoulLimit}; }

void SetFields(GameManager& gm, const SoulFields& f) {
  gm.CurrentSpirit = f.current;
  gm.TotalSpirit = f.total;
  gm.SoulLimit = f.limit;
}

double TrainingCap(const GameManager& gm) { return CapOf(gm); }

double GrantTraining(GameManager& gm, double e) {
  SoulFields f = FieldsOf(gm);
  const double g = GrantTrainingTo(f, CapOf(gm), e);
  SetFields(gm, f);
  return g;
}

double GrantTrainingLevels(GameManager& gm, double levels, double speed) {
  return GrantTraining(gm, levels / speed * 0.02);
}

}  // namespace vork::SoulProgress
