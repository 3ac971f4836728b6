#include "core/SoulProgress.h"

#include <algorithm>

#include "achievements/AchievementBattle.h"
#include "arena/ArenaShop.h"
#include "core/GameManager.h"

namespace vork::SoulProgress {
namespace {

std::int32_t Trophies(const GameManager& gm) { return gm.ACB ? gm.ACB->AchievementTrophy : 0; }
double CapOf(const GameManager& gm) { return DailyCap(gm.AS ? gm.AS->ATDailySoulCap : 0); }

void Add(GameManager& gm, double amount, bool counted) {
  gm.CurrentSpirit += amount;
  gm.TotalSpirit += amount;
  if (counted) gm.SoulLimit += amount / 1000;
}

}  // namespace

double TrophyFactor(std::int32_t trophies) { return std::min(static_cast<double>(trophies) / 10000 + 1, 2.0); }

double DailyCap(double arenaDailySoulCap) { return 50 * arenaDailySoulCap + 10000; }

double Grant(GameManager& gm, double R) {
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

double GrantTraining(GameManager& gm, double e) {
  double cap = CapOf(gm);
  if (gm.SoulLimit + e <= cap) {
    Add(gm, e, true);
    return e;
  }
  double room = cap - gm.SoulLimit;
  if (!(room > 0)) return 0;
  Add(gm, room, true);
  return room;
}

double GrantTrainingLevels(GameManager& gm, double levels, double speed) {
  return GrantTraining(gm, levels / speed * 0.02);
}

}  // namespace vork::SoulProgress
