// What the tutorial shows: its two message boxes, the highlight overlays that point at the control a step
// talks about, the opening banner, the skip box, the lock covers of the gate timer, the quest labels of the
// spells screen and the last-save line of the settings. The tutorial fills it; TutorialScreen puts it on the
// game screen, where every element carries the name used here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vork {

// The highlight overlays, in the order of kTutoNames.
enum class Tuto : std::uint8_t {
  Tuto0,
  Tuto1,
  Tuto2,
  Tuto3,
  Tuto4,
  Tuto5,
  Tuto6,
  Tuto7,
  Tuto8,
  Tuto9,
  Tuto10,
  Tuto11,
  Tuto12,
  Tuto13,
  Tuto14,
  Tuto15,
  Tuto16,
  Tuto17,
  Tuto18,
  Tuto19,
  Tuto20,
  Tuto211,
  Tuto212,
  Tuto22,
  Tuto242,
  Tuto251,
  Tuto252,
  Tuto26,
  Count
};
inline constexpr std::array<std::string_view, static_cast<std::size_t>(Tuto::Count)> kTutoNames{
    "Tuto0",  "Tuto1",   "Tuto2",   "Tuto3",  "Tuto4",   "Tuto5",   "Tuto6",   "Tuto7",  "Tuto8",  "Tuto9",
    "Tuto10", "Tuto11",  "Tuto12",  "Tuto13", "Tuto14",  "Tuto15",  "Tuto16",  "Tuto17", "Tuto18", "Tuto19",
    "Tuto20", "Tuto211", "Tuto212", "Tuto22", "Tuto242", "Tuto251", "Tuto252", "Tuto26"};

// The gate timer's objects, in the order of kCoverNames. Shown means locked, except QuestGUI,
// AutoQuestButton and AutoPlazaUnlocking, where shown means available.
enum class Cover : std::uint8_t {
  QuestGUI,
  AutoQuestButton,
  OthersMainUnlocking,
  SlimesMainUnlocking,
  LaborMainUnlocking,
  ChallengeUnlocking,
  DungeonUnlocking3,
  GeneratorUnlocking3,
  TownUnlocking3,
  ConjuringUnlocking3,
  SlavesworkUnlocking3,
  MinionMainUnlocking,
  MinionUnlocking3,
  AdventureUnlocking3,
  PetShopUnlocking3,
  WorldRaidUnlocking3,
  ReincarnationUnlocking,
  ReincarnationUnlocking3,
  GemUnlocking,
  GatheringUnlocking,
  CraftingUnlocking,
  GatheringUnlocking4,
  CookingUnlocking,
  FishingUnlocking,
  CookingUnlocking4,
  FishingUnlocking4,
  BattlefieldUnlocking3,
  WaifuUnlocking3,
  SlimeAdventureUnlocking3,
  AlchemyLabUnlocking3,
  SlimeLabUnlocking3,
  ClassesUnlocking3,
  PowerV2Unlocking3,
  SynergyUnlocking,
  SynergyUnlocking4,
  DumpDumpUnlocking3,
  SoulInput9,
  SoulInput10,
  SoulInput11,
  SoulInput12,
  AutoPlazaUnlocking,
  Count
};
inline constexpr std::array<std::string_view, static_cast<std::size_t>(Cover::Count)> kCoverNames{
    "QuestGUI",
    "AutoQuestButton",
    "OthersMainUnlocking",
    "SlimesMainUnlocking",
    "LaborMainUnlocking",
    "ChallengeUnlocking",
    "DungeonUnlocking3",
    "GeneratorUnlocking3",
    "TownUnlocking3",
    "ConjuringUnlocking3",
    "SlavesworkUnlocking3",
    "MinionMainUnlocking",
    "MinionUnlocking3",
    "AdventureUnlocking3",
    "PetShopUnlocking3",
    "WorldRaidUnlocking3",
    "ReincarnationUnlocking",
    "ReincarnationUnlocking3",
    "GemUnlocking",
    "GatheringUnlocking",
    "CraftingUnlocking",
    "GatheringUnlocking4",
    "CookingUnlocking",
    "FishingUnlocking",
    "CookingUnlocking4",
    "FishingUnlocking4",
    "BattlefieldUnlocking3",
    "WaifuUnlocking3",
    "SlimeAdventureUnlocking3",
    "AlchemyLabUnlocking3",
    "SlimeLabUnlocking3",
    "ClassesUnlocking3",
    "PowerV2Unlocking3",
    "SynergyUnlocking",
    "SynergyUnlocking4",
    "DumpDumpUnlocking3",
    "SoulInput9",
    "SoulInput10",
    "SoulInput11",
    "SoulInput12",
    "AutoPlazaUnlocking"};

struct TutorialDisplay {
  bool TutorialBox = false, TutorialBox2 = false;
  int BoxStep = -1;  // the step whose message the boxes hold: the screen places them by it
  std::string TutorialText, ButtonText, TutorialText2, ButtonText2;
  std::array<bool, static_cast<std::size_t>(Tuto::Count)> overlays{};
  bool OpeningScreen = false;
  bool TutorialSkipBox = false;
  std::array<bool, static_cast<std::size_t>(Cover::Count)> covers{};
  std::array<bool, 6> SlavesSelect{};  // SlavesSelect1 .. SlavesSelect6
  std::string QuestText, AutoQuestText, SettingsAutoSaveText;

  bool& operator[](Tuto t) { return overlays[static_cast<std::size_t>(t)]; }
  bool operator[](Tuto t) const { return overlays[static_cast<std::size_t>(t)]; }
  bool& operator[](Cover c) { return covers[static_cast<std::size_t>(c)]; }
  bool operator[](Cover c) const { return covers[static_cast<std::size_t>(c)]; }
};

}  // namespace vork
