/*
 * Holds the fixed tables behind the game screen's navigation and hands them out as read-only
 * views. A tab row points to its bottom menu by name and a main-bar entry points to a tab by name,
 * so the three tables are joined by plain strings. A compile-time check proves those joins, so a
 * mistyped menu or main-bar tab stops the build instead of surfacing at run time. Nothing here
 * changes while the game runs, so the spans and row pointers given out stay valid throughout.
 */
#include "core/screen/Tabs.h"

#include <array>

namespace vork::screen {
namespace {

constexpr std::array<std::string_view, 7> kBottomMenus{"BottomMainMenu",   "BottomMinionMenu", "BottomUtilityMenu",
                                                       "BottomSlimesMenu", "BottomSkillsMenu", "BottomArenaMenu",
                                                       "BottomMoreMenu"};

// Row order matters: the screen keeps its per-tab lists by position here, and the first shown row
// counts as the open tab. Keep the array's size equal to the number of rows: an extra row does not
// compile, but a single missing one leaves a nameless last row that the check below accepts.
constexpr std::array<TabInfo, 41> kTabs{{
    {"SpellFeature", "Spells", "BottomMainMenu"},
    {"ConjuringFeature", "Conjuring", "BottomMainMenu"},
    {"DemonFeature", "Demons", "BottomMainMenu"},
    {"BabyDemonFeature", "Baby Demons", "BottomMainMenu"},
    {"TownFeature", "Town", "BottomMainMenu"},
    {"PlazaFeature", "Plaza", "BottomMainMenu"},
    {"AdventureFeature", "Adventure", "BottomMinionMenu", TabHiding::Group},
    {"MinionFeature", "Minion", "BottomMinionMenu"},
    {"MinionLabFeature", "Minion Lab", "BottomMinionMenu"},
    {"WorldBossEntryFeature", "World Boss", "BottomMinionMenu"},
    {"GeneratorFeature", "Generator", "BottomUtilityMenu"},
    {"GeneratorV2Feature", "Generator V2", "BottomUtilityMenu"},
    {"DungeonFeature", "Dungeon", "BottomUtilityMenu"},
    {"BattlefieldFeature", "Battlefield", "BottomUtilityMenu"},
    {"ClassesFeature", "Classes", "BottomUtilityMenu"},
    {"ClassesTalentFeature", "Talents", ""},  // the classes tab's talent page, through its switch
    {"SlimesFeature", "Slimes", "BottomSlimesMenu"},
    {"SlimesAdvFeature", "Slime Adventure", "BottomSlimesMenu"},
    {"SlimesAlchemyFeature", "Alchemy", "BottomSlimesMenu"},
    {"SlimesLabFeature", "Slime Lab", "BottomSlimesMenu"},
    {"GatheringFeature", "Gathering", "BottomSkillsMenu"},
    {"CraftingFeature", "Crafting", "BottomSkillsMenu"},
    {"FishingFeature", "Fishing", "BottomSkillsMenu"},
    {"CookingFeature", "Cooking", "BottomSkillsMenu"},
    {"SynergyFeature", "Synergy", "BottomSkillsMenu"},
    {"ArenaFeature", "Arena", "BottomArenaMenu"},
    {"ArenaPitFeature", "Arena Pit", ""},  // the arena's fight window, through the pits' entry buttons
    {"DarknessFeature", "Darkness", "BottomArenaMenu"},
    {"TributeFeature", "Synergy V2", "BottomArenaMenu"},
    {"InfoFeature", "Info", "BottomMoreMenu"},
    {"ReincarnationFeature", "Reincarnation", "BottomMoreMenu"},
    {"ChallengeFeature", "Challenges", "BottomMoreMenu"},
    {"TrophyFeature", "Trophies", "BottomMoreMenu"},
    {"ExpShopFeature", "Exp Shop", "BottomMoreMenu"},
    {"SoulShopFeature", "Soul Shop", "BottomMoreMenu"},
    {"DumpDumpFeature", "Dump Bump", "BottomMoreMenu"},
    {"EventFeature", "Event", "BottomMoreMenu"},
    {"EventShopFeature", "Event Shop", "BottomMoreMenu"},
    {"DailyRewardFeature", "Daily Reward", ""},
    {"StatsFeature", "Statistics", "", TabHiding::Group},
    {"AchievementsFeature", "Achievements", "", TabHiding::Group},
}};

// The tutorial layer builds element names from these captions and finds a tab's entry through the
// menu both share: "TownFeature" lies in "BottomMainMenu", as does "SpellFeature", which gives
// "MainSpellsButton". Changing a caption therefore changes the name it looks for.
constexpr std::array<MainBarEntry, 8> kMainBar{{{"Spells", "SpellFeature"},
                                                {"Minion", "AdventureFeature"},
                                                {"Generator", "GeneratorFeature"},
                                                {"Slimes", "SlimesFeature"},
                                                {"Skills", "GatheringFeature"},
                                                {"Arena", "ArenaFeature"},
                                                {"More", "InfoFeature"},
                                                {"Daily", "DailyRewardFeature"}}};

// Tab names are unique, every tab sits in a known menu, and every main-bar entry opens a tab of the table.
constexpr bool TablesAgree() {
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    // Starting after i compares each pair once and keeps a row from matching itself.
    for (std::size_t k = i + 1; k < kTabs.size(); ++k)
      if (kTabs[i].feature == kTabs[k].feature) return false;
  }
  for (const TabInfo& tab : kTabs) {
    // An empty menu is valid: such a tab has no button in any bottom menu, as with
    // "ArenaPitFeature".
    bool known = tab.menu.empty();
    for (std::string_view menu : kBottomMenus) known = known || menu == tab.menu;
    if (!known) return false;
  }
  for (const MainBarEntry& entry : kMainBar) {
    bool known = false;
    for (const TabInfo& tab : kTabs) known = known || tab.feature == entry.feature;
    if (!known) return false;
  }
  return true;
}
static_assert(TablesAgree(),
              "two tabs share a name, a tab names an unknown bottom menu, or the main bar an unknown tab");

}  // namespace

std::span<const TabInfo> Tabs() { return kTabs; }
std::span<const std::string_view> BottomMenus() { return kBottomMenus; }
std::span<const MainBarEntry> MainBar() { return kMainBar; }

// Compares the whole name, case included, so "Spells", a title, finds nothing while "SpellFeature"
// gives the first row.
const TabInfo* FindTab(std::string_view feature) {
  for (const TabInfo& tab : kTabs) {
    if (tab.feature == feature) return &tab;
  }
  return nullptr;
}

}  // namespace vork::screen
