#include "offline/OfflineSections.h"

#include <array>

namespace vork::offline {
namespace {

constexpr std::array<SectionRow, 21> kSections{{
    {"ManaAndSpirit", &ManaAndSpirit},
    {"PlayClocks", &PlayClocks},
    {"SpellPower", &SpellPower},
    {"StageFights", &StageFights},
    {"SpellTraining", &SpellTraining},
    {"MeditationAndReproduction", &MeditationAndReproduction},
    {"BabyDemons", &BabyDemons},
    {"Generator", &Generator},
    {"Dungeons", &Dungeons},
    {"MinionFactory", &MinionFactory},
    {"MinionLab", &MinionLabSection},
    {"SlimeLab", &SlimeLabSection},
    {"AdventureKillsAndWorldBosses", &AdventureKillsAndWorldBosses},
    {"GatheringAndPlazaPrestige", &GatheringAndPlazaPrestige},
    {"Fishing", &Fishing},
    {"TimeBanks", &TimeBanks},
    {"HeroClasses", &HeroClasses},
    {"Synergy", &Synergy},
    {"SlimeAdventureAndBaitQuests", &SlimeAdventureAndBaitQuests},
    {"ArenaSkillsAndSynergyV2Clocks", &ArenaSkillsAndSynergyV2Clocks},
    {"XMasEvent", &XMasEvent},
}};

}  // namespace

std::span<const SectionRow> Sections() { return kSections; }

// The sections not built yet: each moves to a file of its own when its feature's offline rules land. Until
// then the pass goes on past them, writing nothing.

// Fishing.
void Fishing(const OfflinePass& /*pass*/) {}  // "\nFishing\n"

// Classes, synergy and the slime adventure.
void HeroClasses(const OfflinePass& /*pass*/) {}                  // "\nClasses\n"
void Synergy(const OfflinePass& /*pass*/) {}                      // "\nSynergy\n"
void SlimeAdventureAndBaitQuests(const OfflinePass& /*pass*/) {}  // "\nSlime Adventure\n"

}  // namespace vork::offline
