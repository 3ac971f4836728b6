// What the detail-panel object shows: the texts of every detail panel under its label's name, the lock
// overlays, the markers and the boxes. Tooltip fills it; the screen binding (TooltipScreen) alone knows the
// elements and copies it in.
#pragma once

#include <array>
#include <string>

namespace vork {

inline constexpr int kBottomLocks = 19, kSpellLocks = 22, kConjuringLocks = 11, kDungeonLocks = 10, kGenV1Locks = 9,
                     kGenV2Locks = 5, kBabyTimers = 8;
inline constexpr int kGenV1FirstLockedStat = 6;  // the stat under the generator's first overlay
inline constexpr int kBabyDemonsSetTwoLock = 5;  // its place among the bottom-menu locks

struct TooltipDisplay {
  // The detail panels: a list's title and its two columns (names and values), or a page's body.
  std::string SpellTitleText, SpellNameText, SpellLevelText, SpellDescriptionText;
  std::string ConjuringTitleText, ConjuringNameText, ConjuringLevelText, ConjuringDescriptionText;
  std::string DemonsTitleText, DemonsNameText, DemonsLevelText, DemonsDescriptionText;
  std::string DungeonTitleText, DungeonNameText, DungeonLevelText, DungeonDescriptionText;
  std::string BabyDescriptionText, MinionLabDescriptionText, GeneratorDescriptionText, GeneratorV2DescriptionText;
  std::string PlazaAutoDescriptionText;
  std::string AdventureMonsterInfoText;  // the adventure tab's monster info box
  // The baby-demon bars' time labels, in the bars' order: hell spirit, demonic essence, slime juice, plaza
  // perk, training exp, arena token, dump token, synergy energy.
  std::array<std::string, kBabyTimers> BabyTimers;
  std::string BoostDefenseText;  // the demon hover toggle's hover text

  // The "?" info box.
  bool InfoBox = false;
  std::string InfoText;

  // The generator tabs' spend-charge buttons.
  bool GenV1SpendCharge = false, GenV2SpendCharge = false;
  // The auto-spell button's marker and label, the auto-conjuring setup's marker.
  bool AutoSpellOn = false;
  std::string AutoSpellText = "Auto Spell\nOff";
  bool AutoConjOn = false;

  // Lock overlays, true while shown (locked). Each keeps the state its gate gave it last; a new scene
  // shows every one until its gate first runs.
  // The bottom menus' tabs and the second set of baby-demon boosts, in the order of Tooltip::kBottomLockNames.
  std::array<bool, kBottomLocks> BottomLocks = Shown<kBottomLocks>();
  std::array<bool, kSpellLocks> SpellLocks = Shown<kSpellLocks>();
  std::array<bool, kConjuringLocks> ConjuringLocks = Shown<kConjuringLocks>();
  std::array<bool, kDungeonLocks> DungeonLocks = Shown<kDungeonLocks>();
  std::array<bool, kGenV1Locks> GenV1Locks = Shown<kGenV1Locks>();
  std::array<bool, kGenV2Locks> GenV2Locks = Shown<kGenV2Locks>();

  // The tier pages: true while page 2 shows (page 1 hidden).
  bool SpellTier2 = false, ConjuringTier2 = false, DungeonTier2 = false, GenV1Tier2 = false;

  // Hover boxes of the tabs (shown by their owners' hover texts, hidden by the closers) and the adventure
  // monster info box.
  bool BuildingTooltip = false, GeneratorTooltip = false, SlavesWorkTooltip = false, SlavesMeditationTooltip = false,
       SlavesBoostTooltip = false, AdventureTooltip = false, CurrencyTooltip = false, AdvSkillTooltip = false,
       DungeonTooltip = false, MinionLabTooltip = false, AdventureMonsterInfo = false;

 private:
  template <std::size_t N>
  static constexpr std::array<bool, N> Shown() {
    std::array<bool, N> a{};
    a.fill(true);
    return a;
  }
};

}  // namespace vork
