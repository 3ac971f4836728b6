/*
 * Holds the constant table that pairs each section's name with its function, and hands it out as a
 * read-only view.
 */
#include "offline/OfflineSections.h"

#include <array>

namespace vork::offline {
namespace {

// Row order is run order: SpellPower passes on the mana ManaAndSpirit made, so it must stay after
// it. Keep the array size equal to the rows: an extra row fails to compile, a missing one leaves a
// null function at the end.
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

}  // namespace vork::offline
