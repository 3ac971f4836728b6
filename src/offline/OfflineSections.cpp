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

// Demons and the generator.
void MeditationAndReproduction(const OfflinePass& /*pass*/) {}  // "\nDemons meditation.\n"
void BabyDemons(const OfflinePass& /*pass*/) {}                 // "\nBaby Demons.\n"
void Generator(const OfflinePass& /*pass*/) {}                  // "\nGenerator.\n"
void Dungeons(const OfflinePass& /*pass*/) {}                   // "\nDungeons.\n"

// The minion and the slimes' lab.
void MinionFactory(const OfflinePass& /*pass*/) {}                 // "\nMinion Factory.\n"
void MinionLabSection(const OfflinePass& /*pass*/) {}              // "\nMinion Lab.\n"
void SlimeLabSection(const OfflinePass& /*pass*/) {}               // "\nSlime Lab.\n"
void AdventureKillsAndWorldBosses(const OfflinePass& /*pass*/) {}  // "\nAdventure"

// Fishing.
void Fishing(const OfflinePass& /*pass*/) {}  // "\nFishing\n"

// Classes, synergy, the slime adventure, the arena and the event.
void HeroClasses(const OfflinePass& /*pass*/) {}                    // "\nClasses\n"
void Synergy(const OfflinePass& /*pass*/) {}                        // "\nSynergy\n"
void SlimeAdventureAndBaitQuests(const OfflinePass& /*pass*/) {}    // "\nSlime Adventure\n"
void ArenaSkillsAndSynergyV2Clocks(const OfflinePass& /*pass*/) {}  // "\nArena Skills\n"
void XMasEvent(const OfflinePass& /*pass*/) {}                      // "\nXMas Event.\n"

}  // namespace vork::offline
