/*
 * Creates the next foe by writing into two shared objects: its stats go to MonsterMain, its label,
 * tier and log line to PetFighting. Spawn picks the spawner by the map's kind and, for a zone,
 * first stores a roll that ZoneSpawn turns into a tier. Each spawner finishes by calling
 * PetFighting's ExpReward, which prices the kill from the base experience just written, so that
 * call has to come last. The live and silent entries share this path and differ by one flag.
 */
#include "adventure/MonsterPop.h"

#include "achievements/AchievementBattle.h"
#include "adventure/FoodProd.h"
#include "adventure/MonsterMain.h"
#include "adventure/PetFighting.h"
#include "adventure/SpawnTable.h"
#include "adventure/StageMap.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "platform/Services.h"
#include "platform/UniformDraw.h"

namespace vork {

using platform::UniformDraw;

void MonsterPop::SetSceneReferences(const GameSceneManagers& m) {
  MM = m.Get<MonsterMain>();
  AB = m.Get<AchievementBattle>();
  FP = m.Get<FoodProd>();
  SM = m.Get<StageMap>();
  IS = m.Get<InventoryScript>();
  PTF = m.Get<PetFighting>();
}

void MonsterPop::Start() {
  if (Rand == nullptr) Rand = services().random;
}

// Numbers other than 1 to 3 fall through to the fourth portal, so the caller has to pass 1 to 4.
std::int32_t& MonsterPop::PortalDead(int portal) {
  switch (portal) {
    case 1: return DimensionalDead;
    case 2: return DimensionalDead2;
    case 3: return DimensionalDead3;
    default: return DimensionalDead4;
  }
}

double& MonsterPop::PortalPool(int portal) {
  switch (portal) {
    case 1: return DimensionalHP;
    case 2: return DimensionalHP2;
    case 3: return DimensionalHP3;
    default: return DimensionalHP4;
  }
}

int MonsterPop::TierOf(double roll, double legendary, double epic, double rare) {
  // The weights are stacked into bands. With 1, 5 and 15, a roll below 1 gives tier 4, below 6
  // tier 3, below 21 tier 2, and the rest tier 1. A roll of exactly 6 is already tier 2.
  if (roll < legendary) return 4;
  if (roll < epic + legendary) return 3;
  if (roll < rare + epic + legendary) return 2;
  return 1;
}

void MonsterPop::MonsterSpawn() { Spawn(false); }

void MonsterPop::InstaSpawn() { Spawn(true); }

void MonsterPop::Spawn(bool silent) {
  if (SM == nullptr || MM == nullptr || PTF == nullptr) return;
  const int map = SM->CurrentMap;
  if (map < 0 || map >= Spawns::kMaps) return;
  if (Rand == nullptr) Rand = services().random;
  const Spawns::MapRow& row = Spawns::Map(map);
  switch (row.kind) {
    case Spawns::Kind::Zone:
      // The roll has to be stored before ZoneSpawn, which reads it back from PetFighting.
      DrawRoll(map);
      ZoneSpawn(Spawns::Zones()[static_cast<std::size_t>(row.index)], silent);
      return;
    case Spawns::Kind::Single: SingleSpawn(Spawns::Singles()[static_cast<std::size_t>(row.index)], silent); return;
    case Spawns::Kind::Portal: {
      // A broken portal's map behaves as a normal zone from then on, with its own roll and tiers.
      const std::int32_t flag = PortalDead(row.portal);
      if (flag == 1) {
        DrawRoll(map);
        ZoneSpawn(Spawns::Zones()[static_cast<std::size_t>(row.index)], silent);
        return;
      }
      // A flag of neither 0 nor 1 (an edited save) spawns nothing, yet the fight flags are cleared.
      if (flag == 0) PortalSpawn(Spawns::Portals()[static_cast<std::size_t>(row.portal - 1)]);
      PTF->PetDead = false;
      PTF->FightLost = false;
      PTF->MonsterDead = false;
      return;
    }
  }
}

void MonsterPop::DrawRoll(int map) {
  const Spawns::Roll& roll = Spawns::Map(map).roll;
  // A factor of 0 marks a roll without scaling. Otherwise the row chooses whether the factor is
  // narrowed to single precision, which can change the last digits of the result.
  if (roll.factor == 0) {
    PTF->MonsterPopRoll = UniformDraw(*Rand, 0, roll.upper);
  } else if (roll.singleProduct) {
    PTF->MonsterPopRoll = platform::UniformDrawSingleProduct(*Rand, 0, roll.upper, static_cast<float>(roll.factor));
  } else {
    PTF->MonsterPopRoll = platform::UniformDrawDoubleProduct(*Rand, 0, roll.upper, roll.factor);
  }
}

void MonsterPop::CountTier(int tier) {
  if (AB == nullptr) return;
  if (tier == 2) AB->BattleRareMobCurrent += 1;
  if (tier == 3) AB->BattleEpicMobCurrent += 1;
  if (tier == 4) AB->BattleLegendMobCurrent += 1;
}

namespace {

// Health, defense and attack of a draw row, times the factor where there is one (1 draws unscaled).
void DrawStats(platform::IRandom& r, MonsterMain& mm, const Spawns::Stats& s, double factor, bool singleProduct) {
  auto scaled = [&](float lo, float hi) {
    if (factor == 1) return UniformDraw(r, lo, hi);
    return singleProduct ? platform::UniformDrawSingleProduct(r, lo, hi, static_cast<float>(factor))
                         : platform::UniformDrawDoubleProduct(r, lo, hi, factor);
  };
  // Health is drawn once and copied, so the foe starts full. The order health, defense, attack
  // fixes which random number each stat gets.
  mm.MonsterMaxHealth = scaled(s.healthLo, s.healthHi);
  mm.MonsterCurrentHealth = mm.MonsterMaxHealth;
  mm.MonsterDefense = scaled(s.defenseLo, s.defenseHi);
  mm.MonsterAttack = scaled(s.attackLo, s.attackHi);
}

void DrawChances(platform::IRandom& r, MonsterMain& mm, const Spawns::Chances& c) {
  mm.MonsterCriticalChance = UniformDraw(r, c.critLo, c.critHi);
  mm.MonsterCriticalDamage = UniformDraw(r, c.critDamageLo, c.critDamageHi);
  mm.MonsterEvadeChance = UniformDraw(r, c.evadeLo, c.evadeHi);
}

}  // namespace

void MonsterPop::ZoneSpawn(const Spawns::ZoneRow& zone, bool silent) {
  const int tier = TierOf(PTF->MonsterPopRoll, MM->LegendaryMob, MM->EpicMob, MM->RareMob);
  // A silent spawn skips these draws, so it also uses fewer random numbers than a live one.
  if (!silent) {
    DrawStats(*Rand, *MM, Spawns::TierStats(zone, tier), zone.factor, zone.singleProduct);
    DrawChances(*Rand, *MM, Spawns::ProfileChances(zone.profile, tier));
  }
  // The tier multiplies the base experience: a base of 10 at tier 3 gives 30. It is set outside
  // the silent test because banked kills are paid too.
  MM->ExpReward = zone.baseExp * tier;
  if (!silent) {
    const Spawns::Word& word = Spawns::TierWord(zone.band, tier);
    // A word without a colour leaves the previous foe's colour in place.
    if (word.hasColour) PTF->MonsterRarityColor = word.colour;
    PTF->MonsterRarity = word.label;
    PTF->Log(word.log);
  }
  PTF->DropRarity = tier;
  CountTier(tier);
  PTF->ExpReward();
}

void MonsterPop::SingleSpawn(const Spawns::SingleRow& foe, bool silent) {
  if (!silent) {
    DrawStats(*Rand, *MM, foe.stats, foe.factor, foe.singleProduct);
    DrawChances(*Rand, *MM, foe.chances);
  }
  MM->ExpReward = foe.exp;
  if (!silent) {
    PTF->MonsterRarity = foe.label;
    PTF->Log(foe.log);
  }
  // A single foe has no tier roll and pays soul progress as tier 1, yet on map 49 it still counts
  // as a legendary kill.
  PTF->DropRarity = 1;
  if (foe.map == 49 && AB != nullptr) AB->BattleLegendMobCurrent += 1;
  PTF->ExpReward();
}

void MonsterPop::PortalSpawn(const Spawns::PortalRow& portal) {
  // The portal's health is its pool. The foe record still gets a living health, so that the fight's hit step
  // (which skips a foe at 0 or below) works even when the previous foe lay dead as the minion moved here.
  MM->MonsterMaxHealth = portal.fullPool;
  MM->MonsterCurrentHealth = portal.fullPool;
  MM->MonsterDefense = portal.defense;
  MM->MonsterAttack = 0;
  MM->MonsterCriticalChance = 100;
  MM->MonsterCriticalDamage = 100;
  MM->MonsterEvadeChance = 0;
  // With a base of 0, the ExpReward call below prices the portal at no experience.
  MM->ExpReward = 0;
  PTF->MonsterRarity = portal.label;
  PTF->Log(portal.log);
  PTF->DropRarity = 1;
  PTF->ExpReward();
}

}  // namespace vork
