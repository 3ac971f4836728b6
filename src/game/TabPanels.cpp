/*
 * Gathers the screen's tab panels into one compile-time table and hands it out as a read-only
 * span. Each row ties a feature name to a matching pair of panel functions, Build and Bind, held
 * as addresses, so nothing is built or bound here. The feature name need not resemble the class:
 * SpellFeature leads to TrainingPanel, ConjuringFeature to ConjuringPanel. GeneratorPanel and
 * ArenaPanel each serve two rows, the second through its own pair (BuildV2 with BindV2, BuildPit
 * with BindPit). A new panel needs its header among the includes and one row; the array takes its
 * length from the rows.
 */
#include "game/TabPanels.h"

#include "achievements/AchievementsPanel.h"
#include "adventure/AdventurePanel.h"
#include "adventure/MinionLabPanel.h"
#include "adventure/MinionPanel.h"
#include "adventure/WorldBossPanel.h"
#include "arena/ArenaPanel.h"
#include "battle/DungeonPanel.h"
#include "battlefield/BattlefieldPanel.h"
#include "classes/ClassesPanel.h"
#include "classes/TalentTreePanel.h"
#include "companions/AlchemyPanel.h"
#include "companions/SlimeAdventurePanel.h"
#include "companions/SlimeLabPanel.h"
#include "companions/SlimesPanel.h"
#include "conjuring/ConjuringPanel.h"
#include "core/InfoPanel.h"
#include "core/SettingsPanel.h"
#include "core/StatsPanel.h"
#include "core/StoryPanel.h"
#include "crafting/CraftingPanel.h"
#include "crafting/GatheringPanel.h"
#include "darkness/DarknessPanel.h"
#include "economy/BabyDemonPanel.h"
#include "economy/DemonPanel.h"
#include "economy/GeneratorPanel.h"
#include "economy/TrainingPanel.h"
#include "fishing/CookingPanel.h"
#include "fishing/FishingPanel.h"
#include "items/InventoryPanel.h"
#include "offline/OfflinePanel.h"
#include "prestige/ChallengePanel.h"
#include "prestige/ReincarnationPanel.h"
#include "save/ExitBoxPanel.h"
#include "save/PreLoaderPanel.h"
#include "save/SaveBoxPanel.h"
#include "shops/DailyRewardPanel.h"
#include "shops/DumpPanel.h"
#include "shops/EventPanel.h"
#include "shops/EventShopPanel.h"
#include "shops/ExpShopPanel.h"
#include "shops/SoulShopPanel.h"
#include "shops/TrophyPanel.h"
#include "synergy/SynergyPanel.h"
#include "synergy/TributePanel.h"
#include "towns/PlazaPanel.h"
#include "towns/TownPanel.h"

namespace vork {
namespace {

// One line per tab panel, with the feature's panel header included above, e.g.
//   {"SpellFeature", &SpellPanel::Build, &SpellPanel::Bind},
constexpr screen::TabPanel kTabPanels[] = {
    {"DungeonFeature", &DungeonPanel::Build, &DungeonPanel::Bind},
    {"DemonFeature", &DemonPanel::Build, &DemonPanel::Bind},
    {"BabyDemonFeature", &BabyDemonPanel::Build, &BabyDemonPanel::Bind},
    {"StatsFeature", &StatsPanel::Build, &StatsPanel::Bind},
    {"InfoFeature", &InfoPanel::Build, &InfoPanel::Bind},
    {"SettingsFeature", &SettingsPanel::Build, &SettingsPanel::Bind},
    {"StoryBook", &StoryPanel::Build, &StoryPanel::Bind},
    {"SaveBox", &SaveBoxPanel::Build, &SaveBoxPanel::Bind},
    {"PreLoader", &PreLoaderPanel::Build, &PreLoaderPanel::Bind},
    {"ExitBox", &ExitBoxPanel::Build, &ExitBoxPanel::Bind},
    {"Inventory", &InventoryPanel::Build, &InventoryPanel::Bind},
    {"SpellFeature", &TrainingPanel::Build, &TrainingPanel::Bind},
    {"ConjuringFeature", &ConjuringPanel::Build, &ConjuringPanel::Bind},
    {"GeneratorFeature", &GeneratorPanel::Build, &GeneratorPanel::Bind},
    {"GeneratorV2Feature", &GeneratorPanel::BuildV2, &GeneratorPanel::BindV2},
    {"AdventureFeature", &AdventurePanel::Build, &AdventurePanel::Bind},
    {"ReincarnationFeature", &ReincarnationPanel::Build, &ReincarnationPanel::Bind},
    {"ChallengeFeature", &ChallengePanel::Build, &ChallengePanel::Bind},
    {"MinionFeature", &MinionPanel::Build, &MinionPanel::Bind},
    {"MinionLabFeature", &MinionLabPanel::Build, &MinionLabPanel::Bind},
    {"WorldBossEntryFeature", &WorldBossPanel::Build, &WorldBossPanel::Bind},
    {"FishingFeature", &FishingPanel::Build, &FishingPanel::Bind},
    {"CookingFeature", &CookingPanel::Build, &CookingPanel::Bind},
    {"GatheringFeature", &GatheringPanel::Build, &GatheringPanel::Bind},
    {"CraftingFeature", &CraftingPanel::Build, &CraftingPanel::Bind},
    {"OfflineGain", &OfflinePanel::Build, &OfflinePanel::Bind},
    {"TownFeature", &TownPanel::Build, &TownPanel::Bind},
    {"PlazaFeature", &PlazaPanel::Build, &PlazaPanel::Bind},
    {"TrophyFeature", &TrophyPanel::Build, &TrophyPanel::Bind},
    {"SoulShopFeature", &SoulShopPanel::Build, &SoulShopPanel::Bind},
    {"TributeFeature", &TributePanel::Build, &TributePanel::Bind},
    {"SynergyFeature", &SynergyPanel::Build, &SynergyPanel::Bind},
    {"SlimesFeature", &SlimesPanel::Build, &SlimesPanel::Bind},
    {"SlimesAlchemyFeature", &AlchemyPanel::Build, &AlchemyPanel::Bind},
    {"SlimesAdvFeature", &SlimeAdventurePanel::Build, &SlimeAdventurePanel::Bind},
    {"SlimesLabFeature", &SlimeLabPanel::Build, &SlimeLabPanel::Bind},
    {"ClassesFeature", &ClassesPanel::Build, &ClassesPanel::Bind},
    {"ClassesTalentFeature", &TalentTreePanel::Build, &TalentTreePanel::Bind},
    {"ArenaFeature", &ArenaPanel::Build, &ArenaPanel::Bind},
    {"ArenaPitFeature", &ArenaPanel::BuildPit, &ArenaPanel::BindPit},
    {"AchievementsFeature", &AchievementsPanel::Build, &AchievementsPanel::Bind},
    {"BattlefieldFeature", &BattlefieldPanel::Build, &BattlefieldPanel::Bind},
    {"DailyRewardFeature", &DailyRewardPanel::Build, &DailyRewardPanel::Bind},
    {"EventFeature", &EventPanel::Build, &EventPanel::Bind},
    {"EventShopFeature", &EventShopPanel::Build, &EventShopPanel::Bind},
    {"ExpShopFeature", &ExpShopPanel::Build, &ExpShopPanel::Bind},
    {"DarknessFeature", &DarknessPanel::Build, &DarknessPanel::Bind},
    {"DumpDumpFeature", &DumpPanel::Build, &DumpPanel::Bind},
};

}  // namespace

// The table sits in this file's unnamed namespace, so other files reach it through this call. The
// span points straight at the constexpr array, which has static storage: nothing is copied or
// allocated, each call gives the same rows in the order written above, and a caller may keep the
// span or a pointer to a row for the whole run. Its length comes from the array type, so an added
// or removed row needs no change here. The elements are const, so a caller can read a row and call
// its functions but not replace them.
std::span<const screen::TabPanel> TabPanels() { return kTabPanels; }

}  // namespace vork
