// AutoConjuring's Auto Spell refill: after the spells, the current mana goes back into the mage tower's
// modules and the arena skills up to the amounts the player last left in them (their goals). The modules are
// served from the highest weapon down, sharing the mana in proportion to their shortfalls when it does not
// cover them all; then the warrior skills, then the shadow skills, each while the mana lasts.
#include <array>
#include <string>

#include "arena/SkillsMain.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "economy/TrainingManager.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

// The offence module of each goal index; its defence twin carries a "2".
constexpr std::array<const char*, 11> kWeapons{"Sword",    "Axe",      "Bow",    "Spear",    "Claymore", "Mace",
                                               "Partisan", "Crossbow", "Katana", "Guisarme", "Hammer"};
constexpr std::array<BigValue SkillsMain::*, 5> kWarriorPools{&SkillsMain::WarAtkMana, &SkillsMain::WarCritChanceMana,
                                                              &SkillsMain::WarCritDmgMana, &SkillsMain::WarSpeedMana,
                                                              &SkillsMain::WarExpMana};
constexpr std::array<BigValue SkillsMain::*, 5> kShadowPools{&SkillsMain::DSAtkMana, &SkillsMain::DSFreezeChanceMana,
                                                             &SkillsMain::DSFreezeDurationMana,
                                                             &SkillsMain::DSSpeedMana, &SkillsMain::DSExpMana};

// The goal at index i, or none when a damaged save left the array shorter.
const BigValue* GoalAt(const NetArray<BigValue>& goals, std::size_t i) {
  return goals && i < goals->size() ? &(*goals)[i] : nullptr;
}

struct ModuleGoal {
  TrainingObject* module;
  const BigValue* goal;
};

}  // namespace

void AutoConjuring::AutoSpellRefill() {
  GameManager& g = *GM;
  BigValue& current = g.CurrentManaBD;
  TrainingManager* training = training_;
  if (AC->CurrentChallenge != challenges::kOPM && training != nullptr) {
    // Index i's two modules, the offence one first.
    auto modulesAt = [&](std::size_t i) {
      const std::string weapon = kWeapons[i];
      return std::array<ModuleGoal, 2>{ModuleGoal{training->GetModule(weapon), GoalAt(g.OffenseGoalBD, i)},
                                       ModuleGoal{training->GetModule(weapon + "2"), GoalAt(g.DefenseGoalBD, i)}};
    };
    // The signed shortfall of every module: one holding more than its goal lowers it.
    BigValue total;
    for (std::size_t i = kWeapons.size(); i-- > 0;)
      for (const ModuleGoal& m : modulesAt(i))
        if (m.module != nullptr && m.goal != nullptr) total += *m.goal - m.module->currentManaBD();
    const BigValue base = current;
    for (std::size_t i = kWeapons.size(); i-- > 0;) {
      for (const ModuleGoal& m : modulesAt(i)) {
        if (m.module == nullptr || m.goal == nullptr || !(m.module->currentManaBD() < *m.goal)) continue;
        const BigValue shortfall = *m.goal - m.module->currentManaBD();
        if (current >= shortfall) {
          current -= shortfall;
          m.module->SetCurrentManaBD(*m.goal);
          continue;
        }
        // No positive total to share by (other modules hold more than their goals): what is left.
        BigValue share = total > BigValue(0) ? Round(base * (shortfall / total)) : current;
        share = Min(share, current);
        m.module->SetCurrentManaBD(m.module->currentManaBD() + share);
        current -= share;
      }
      if (current < BigValue(0)) services().log->Error("Current mana BD = " + current.ToString());
    }
  }
  // Unlike the modules, a skill above its goal gives the difference back.
  SkillsMain& skills = *g.SM;
  for (bool shadow : {false, true}) {
    const NetArray<BigValue>& goals = shadow ? g.ShadowSkills : g.WarriorSkills;
    const auto& pools = shadow ? kShadowPools : kWarriorPools;
    for (std::size_t j = 0; j < pools.size(); ++j) {
      const BigValue* goal = GoalAt(goals, j);
      if (goal == nullptr || !(*goal > BigValue(0))) continue;
      BigValue& pool = skills.*pools[j];
      const BigValue moved = Min(current, *goal - pool);
      pool += moved;
      current -= moved;
      SkillRefilled(static_cast<int>(j), shadow);
    }
  }
}

// The skill's mana text, the active skills' recount and the skill's tick switch.
void AutoConjuring::SkillRefilled(int skill, bool shadow) { GM->SM->ManaChanged(2 * skill + (shadow ? 1 : 0)); }

}  // namespace vork
