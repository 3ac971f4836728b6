// A headless game scene for the adventure fight's tests: every manager, the start frame run, the adventure
// unlocked (stage record 12), a scripted random in the fight's hands and a fixed test spawner in place of the
// zones' spawns. `Step()` is one 0.02 s fight step followed by one frame, as the game runs at 50 frames a
// second.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "../support/HeadlessScene.h"
#include "platform/Random.h"

namespace vork::test {

// Draws in the order a test lists them, each given in the caller's own range (0..100, 0..100,000);
// `fallback` once the list runs out.
class ScriptedRandom final : public platform::IRandom {
 public:
  std::deque<float> draws;
  float fallback = 50;
  int taken = 0;

  void Add(std::initializer_list<float> values) { draws.insert(draws.end(), values); }
  float Range(float, float) override {
    ++taken;
    if (draws.empty()) return fallback;
    const float v = draws.front();
    draws.pop_front();
    return v;
  }
  int Range(int min, int) override { return min; }
};

// The foe a spawn writes. On a standing portal the spawner writes the machine instead and leaves the foe's
// health as it was, as the zones' spawns do.
struct FixedFoe {
  double health = 100, attack = 30, defense = 20, critChance = 5, critDamage = 50, evade = 5, exp = 12;
  std::int32_t rarity = 1;
};

struct FixedSpawner {
  FixedFoe foe;
  int spawns = 0, instaSpawns = 0;

  void Spawn(PetFighting& ptf, MonsterMain& mm) {
    ++spawns;
    if (ptf.OnStandingPortal()) {
      mm.MonsterDefense = 6000;
      mm.MonsterAttack = 0;
      mm.MonsterCriticalChance = mm.MonsterCriticalDamage = 100;
      mm.MonsterEvadeChance = 0;
      mm.ExpReward = 0;
      ptf.DropRarity = 1;
    } else {
      mm.MonsterMaxHealth = mm.MonsterCurrentHealth = foe.health;
      mm.MonsterAttack = foe.attack;
      mm.MonsterDefense = foe.defense;
      mm.MonsterCriticalChance = foe.critChance;
      mm.MonsterCriticalDamage = foe.critDamage;
      mm.MonsterEvadeChance = foe.evade;
      mm.ExpReward = foe.exp;
      ptf.DropRarity = foe.rarity;
    }
    ptf.ExpReward();
  }
  void InstaSpawn(PetFighting& ptf, MonsterMain& mm) {
    ++instaSpawns;
    mm.ExpReward = foe.exp;
    ptf.DropRarity = foe.rarity;
    ptf.ExpReward();
  }
};

struct AdventureScene : HeadlessScene {
  explicit AdventureScene(std::uint64_t seed = 5) : HeadlessScene(SceneOptions{.seed = seed}) {
    pm = m.Get<MinionMain>();
    ptf = m.Get<PetFighting>();
    mm = m.Get<MonsterMain>();
    fa = m.Get<FightAction>();
    sm = m.Get<StageMap>();
    mp = m.Get<MonsterPop>();
    ab = m.Get<AchievementBattle>();
    gm->PetStage = 12;
    ptf->Rand = &random;
    ptf->CancelInvoke("FightTime");  // the tests step the fight themselves
    ptf->Calls.MonsterSpawn = [this] { spawner.Spawn(*ptf, *mm); };
    ptf->Calls.InstaSpawn = [this] { spawner.InstaSpawn(*ptf, *mm); };
    ptf->Calls.ZoneLootRoll = [this](std::int32_t zone, bool silent) { lootRolls.push_back({zone, silent}); };
    ptf->Calls.AddCompanion = [this](std::int32_t zone, std::int32_t id) { companions.push_back({zone, id}); };
    ptf->Calls.AuburnedAttack = [this] { ++auburned; };
    ptf->Calls.AuburnedAttackb = [this] { ++auburnedSilent; };
    ptf->Calls.CurrentLocation = [this] { ++locations; };
  }

  // The minion of fixed values: its own frame step no longer derives them.
  void FixedMinion(double damage, double defense, double health, double crit = 6, double critDamage = 50,
                   double dbl = 6, double evade = 5, double speed = 150) {
    pm->SetEnabled(false);
    pm->SetPetDamage(damage);
    pm->SetPetDefense(defense);
    pm->PetMaxHealth = pm->PetCurrentHealth = health;
    pm->PetCriticalChance = crit;
    pm->PetCriticalDamage = critDamage;
    pm->PetDoubleChance = dbl;
    pm->PetEvadeChance = evade;
    pm->PetAttackSpeed = speed;
  }
  // A fresh fight against the spawner's foe, as the end of a respawn wait leaves it.
  void NewFight() {
    ptf->MonsterDead = ptf->PetDead = ptf->FightLost = false;
    ptf->RoundTickCurrent = ptf->MonsterRoundTickCurrent = 0;
    ptf->TimeRemaining = 2000;
    ptf->Calls.MonsterSpawn();
    pm->PetCurrentHealth = pm->PetMaxHealth;
  }
  void Step(int n = 1) {
    for (int k = 0; k < n; ++k) {
      ptf->FightTime();
      runtime->Step(0.0f);
    }
  }
  std::vector<std::string> Log() const { return {ptf->LogList.begin(), ptf->LogList.end()}; }
  std::string LastLine() const { return ptf->LogList.empty() ? std::string() : ptf->LogList.back(); }

  MinionMain* pm = nullptr;
  PetFighting* ptf = nullptr;
  MonsterMain* mm = nullptr;
  FightAction* fa = nullptr;
  StageMap* sm = nullptr;
  MonsterPop* mp = nullptr;
  AchievementBattle* ab = nullptr;
  ScriptedRandom random;
  FixedSpawner spawner;
  struct Loot {
    std::int32_t zone;
    bool silent;
  };
  std::vector<Loot> lootRolls;
  struct Found {
    std::int32_t zone, id;
  };
  std::vector<Found> companions;
  int auburned = 0, auburnedSilent = 0, locations = 0;
};

}  // namespace vork::test
