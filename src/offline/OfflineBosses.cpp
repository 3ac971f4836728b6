// The adventure and the world bosses over the time away. The adventure kills are only counted here: the pet's
// fight pays them in play. A boss being fought loses the span's damage, a resting one counts down to its
// respawn, and with the soul shop's automatic fights whole kill cycles are paid at once (at most 100 a boss and
// pass). Every reward is one call of the boss's reward in a fixed order, drawing from the seeded boss stream, so
// a reload of the same save repeats the same rewards.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "adventure/MinionMain.h"
#include "adventure/MonsterMain.h"
#include "adventure/PetFighting.h"
#include "adventure/WorldBoss.h"
#include "adventure/WorldRaidReward.h"
#include "arena/ArenaMain.h"
#include "companions/AlchemyLab.h"
#include "core/GameManager.h"
#include "fishing/MasterBaitQuest.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "prestige/AcceptChallenge.h"
#include "save/SaveManager.h"
#include "shops/SoulShop.h"

namespace vork::offline {
namespace {

constexpr double kAdventurePetStage = MinionMain::kUnlockPetStage;
constexpr double kBossPetStage = WorldBoss::kUnlockPetStage;
constexpr double kNoLevelGate = -std::numeric_limits<double>::infinity();  // Dullahan fights any level
// The automatic fights pay at most this many kills a boss and pass, as they always have: the rest of a long
// absence is not paid.
constexpr std::int32_t kMostKillsAPass = 100;

struct BossRow {
  BossId id;
  std::string_view name;
  double petStage, petLevel;  // the gates every boss has
  std::int32_t TimeSpanComponent::*kills;
  double fightFactor;  // the automatic cycle's fight term is maximum ÷ damage × this
};
constexpr std::array<BossRow, 6> kBosses{{
    {BossId::Dullahan, "Dullahan", 30, kNoLevelGate, &TimeSpanComponent::DullaKill, 1},
    {BossId::Galg, "Galg", 180, 100.5, &TimeSpanComponent::GalgKill, 0.5},
    {BossId::Kane, "Kane", 350, 200.5, &TimeSpanComponent::KaneKill, 1},
    {BossId::Auburned, "Auburned", 470, 300.5, &TimeSpanComponent::AuburnedKill, 5},
    {BossId::TerraScraper, "Terra Scraper", 670, 400.5, &TimeSpanComponent::TerraScraperKill, 1},
    {BossId::Endavers, "Endavers", 800, 500.5, &TimeSpanComponent::EndaversKill, 1},
}};

// The gates past the minion's stage and level, in their order. Not WorldBoss::GateHolds: the time away also asks
// for the build that brought each boss, so an old record's pass pays no boss its build did not have.
bool FurtherGates(const GameManager& gm, BossId id) {
  switch (id) {
    case BossId::Dullahan: return true;
    case BossId::Galg: return gm.GameVersion >= 62;
    case BossId::Kane: return gm.AL->UWorldBoss3 >= 1;
    case BossId::Auburned: return gm.AC->Challenge13Completion >= 3 && gm.GameVersion >= 950;
    case BossId::TerraScraper: return gm.AC->Challenge14Completion >= 1 && gm.GameVersion >= 1190;
    case BossId::Endavers: return gm.AC->IFChallenge1Completion >= 35 && gm.GameVersion >= 1410;
  }
  return false;
}

double DamagePerSecond(const GameManager& gm, BossId id) {
  const MinionMain& pm = *gm.PM;
  switch (id) {
    case BossId::Dullahan: return pm.PetDamage();
    case BossId::Galg: return pm.PetDefense();
    case BossId::Kane: return ((1 + pm.PetCriticalDamage / 100) * pm.PetDamage() / 100) * pm.PetCriticalChance;
    case BossId::Auburned: return pm.PetLevel();
    case BossId::TerraScraper:
      return static_cast<double>(static_cast<std::int64_t>(gm.AM->WarriorLevel) + gm.AM->DarkShadowLevel);
    case BossId::Endavers: return gm.PetStage;
  }
  return 0;
}

void Adventure(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  const MinionMain& pm = *gm.PM;
  const double damage = pm.PetDamage();
  const double cd = pm.PetCriticalDamage;
  const double cc = pm.PetCriticalChance;
  const double dc = pm.PetDoubleChance;
  pass.Write("\nAdventure");
  const double hit = damage * (cd * (cc / 100) / 100 + 1) * (dc / 100 + 1);
  const MonsterMain& mm = *gm.MM;
  const double respawn = static_cast<double>(mm.MonsterRespawn);
  const double t = mm.MonsterMaxHealth >= hit ? (mm.MonsterMaxHealth / hit) * (pm.PetAttackSpeed / 100) + respawn
                                              : pm.PetAttackSpeed / 100 + respawn;
  double kills = pass.span / t;
  // A pet without damage against a monster without health has no kill time at all: nothing is owed.
  if (!std::isfinite(kills) || kills < 0) kills = 0;
  pass.Write("\nYou killed " + Short(gm, kills) + " monsters.\n");
  // Added to what is still owed: an earlier pass's kills not yet worked off in play stay owed.
  gm.PTF->OfflineMobKilled += kills;
}

void Kill(const OfflinePass& pass, const BossRow& row, double respawnWait) {
  GameManager& gm = pass.gm;
  WorldBoss& wb = *gm.WB;
  pass.Write("You killed " + std::string(row.name) + " 1 time\n");
  wb.Timer(row.id) += respawnWait;
  wb.JoinFight(row.id) = 0;
  const double hp = wb.RespawnHP(row.id);
  wb.MaxHP(row.id) = hp;
  wb.HP(row.id) = hp;
  gm.WRR->Reward(row.id, *pass.tsc.SM->bossRand, false);
}

void Boss(const OfflinePass& pass, const BossRow& row) {
  GameManager& gm = pass.gm;
  WorldBoss& wb = *gm.WB;
  const double s = pass.span;
  const double r = wb.RespawnWait();
  const double d = DamagePerSecond(gm, row.id);
  bool fought = false;  // the span's damage was dealt (a kill or not)
  bool killed = false;
  auto fight = [&] {
    fought = true;
    wb.HP(row.id) -= d * s;
    if (wb.HP(row.id) <= 0) {
      Kill(pass, row, r);
      killed = true;
    }
  };
  auto rest = [&] {
    wb.Timer(row.id) -= s;
    if (wb.Timer(row.id) < 0) wb.Timer(row.id) = 0;
  };
  std::int32_t multiKills = 0;
  if (gm.SS->DullahanAuto < 1) {
    if (wb.JoinFight(row.id) > 0)
      fight();
    else
      rest();
  } else {
    const double cycle = r + wb.MaxHP(row.id) / d * row.fightFactor;
    if (s >= cycle) {
      multiKills = static_cast<std::int32_t>(std::min(std::floor(s / cycle), static_cast<double>(kMostKillsAPass)));
      pass.tsc.*row.kills = multiKills;
      pass.Write("You killed " + std::string(row.name) + " " + std::to_string(multiKills) + " times\n");
      for (std::int32_t k = 0; k < multiKills; ++k) gm.WRR->Reward(row.id, *pass.tsc.SM->bossRand, true);
    } else if (wb.Timer(row.id) < 0) {
      fight();
    } else {
      rest();
    }
  }
  if (row.id == BossId::Dullahan) {
    if (multiKills > 0)
      gm.MBQ->OfflineDullahanRewards(multiKills);
    else if (fought)
      gm.MBQ->OfflineDullahanRewards(1);
  }
  if (row.id == BossId::Endavers && (killed || multiKills > 0) && wb.EndaversFirstKill == 0) wb.EndaversFirstKill = 1;
}

}  // namespace

void AdventureKillsAndWorldBosses(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  if (gm.PetStage >= kAdventurePetStage) Adventure(pass);
  if (!(gm.PetStage >= kBossPetStage)) return;
  pass.Write("\nBoss Killed\n");
  const double level = gm.PM->PetLevel();
  for (const BossRow& row : kBosses) {
    if (!(gm.PetStage >= row.petStage) || !(level >= row.petLevel) || !FurtherGates(gm, row.id)) continue;
    if (row.id == BossId::Endavers) {
      if (platform::ILog* log = pass.tsc.services().log) log->Info("Trigger Endavers");
    }
    Boss(pass, row);
  }
}

}  // namespace vork::offline
