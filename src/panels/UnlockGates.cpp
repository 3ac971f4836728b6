// The unlock gates: each recomputes its set of lock overlays from the game's state when another part of the
// game calls it (tab openings, new best stages, completions, purchases), never on a timer. A gate only shows
// a lock; whether a tab opens or a row acts is decided by its owner. Every rule is an open-when condition:
// the overlay is hidden while it holds.
#include "adventure/MonsterPop.h"
#include "adventure/WorldBoss.h"
#include "arena/ArenaMain.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "core/screen/LockReason.h"
#include "darkness/DarknessMain.h"
#include "economy/BabySlavesBoost.h"
#include "economy/PowerMana.h"
#include "economy/Reproduction.h"
#include "fishing/FishingMain.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeMain.h"
#include "towns/MobileClickTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {

const std::array<std::string_view, kBottomLocks> Tooltip::kBottomLockNames{
    "BottomTownLock",       "BottomConjuringLock",   "BottomDemonsLock",  "BottomPlazaLock",
    "BottomBabyDemonsLock", "BabyDemonsSetTwoLock",  "BottomArenaLock",   "BottomBossLock",
    "BottomDungeonLock",    "BottomBattlefieldLock", "BottomClassesLock", "BottomClassesTalentLock",
    "BottomGeneratorLock",  "BottomGeneratorV2Lock", "BottomCookingLock", "BottomFishingLock",
    "BottomSynergyV2Lock",  "BottomTrophyLock",      "BottomDarknessLock"};

void Tooltip::BottomMenuMainUnlock() {
  if (GM == nullptr) return;
  const GameManager& g = *GM;
  const int ch = g.AC->CurrentChallenge;
  const double pet = g.PetStage;
  // Each overlay asks its tab's own rule; the town's and the generator's lift by rules of their own.
  const std::array<bool, kBottomLocks> open{
      MobileClickTown::MenuLockLifted(g.TT->TutorialCount),
      AutoConjuring::TabUnlocked(g.MaxStage, ch),
      Reproduction::DemonsTabUnlocked(g.MaxStage, ch),
      PlazaTown::Unlocked(pet, MP != nullptr ? MP->DimensionalDead : 0, ch),
      MP != nullptr && BabySlavesBoost::TabUnlocked(pet, MP->DimensionalDead2, ch),
      BabySlavesBoost::SetTwoUnlocked(pet),
      ArenaMain::Unlocked(pet),
      WorldBoss::Unlocked(pet),
      Dungeon::TabUnlocked(g.PowerPerTick),
      BattlefieldMain::TabUnlocked(g.HellManaPerTick, g.PP->PlazaPrestigeCount),
      ClassesMain::TabUnlocked(pet, ch),
      ClassesMain::TalentsUnlocked(pet, ch),
      PowerMana::MenuLockLifted(g.PowerPerTick),
      PowerMana::V2TabUnlocked(pet, ch),
      FishingMain::Unlocked(pet),  // cooking
      FishingMain::Unlocked(pet),  // fishing
      TributeMain::Unlocked(g.AC->Challenge14Completion),
      TrophyMain::Unlocked(pet),
      DarknessMain::StageReached(pet),
  };
  for (std::size_t k = 0; k < open.size(); ++k) Display.BottomLocks[k] = !open[k];
}

std::string Tooltip::BottomLockReason(std::size_t lock) const {
  if (GM == nullptr || lock >= kBottomLocks || !Display.BottomLocks[lock]) return {};
  const auto stage = [](double at) { return screen::BeatStageToUnlock(at); };
  const GameManager& g = *GM;
  // Past its stage a tab stays shut only in the challenges that bar it.
  switch (lock) {
    case 1:
      return g.MaxStage < AutoConjuring::kUnlockStage ? stage(AutoConjuring::kUnlockStage) : std::string(kBarredHere);
    case 2:
      return g.MaxStage < Reproduction::kDemonsTabStage ? stage(Reproduction::kDemonsTabStage)
                                                        : std::string(kBarredHere);
    case 4: {
      const bool staged = g.PetStage >= Reproduction::kV2PetStage;
      const bool portal = MP != nullptr && Reproduction::V2Reached(Reproduction::kV2PetStage, MP->DimensionalDead2);
      if (!staged && !portal)
        return "Beat Stage " + FormatDouble(Reproduction::kV2PetStage) +
               " and break the second dimensional portal to unlock";
      if (!staged) return stage(Reproduction::kV2PetStage);
      if (!portal) return "Break the second dimensional portal to unlock";
      return std::string(kBarredHere);
    }
    default: return {};
  }
}

void Tooltip::RunUnlockGates() {
  BottomMenuMainUnlock();
  SpellLockUI();
  ConjuringLockUI();
  DungeonLockUI();
  GeneratorV1Unlock();
  GeneratorV2Unlock();
}

void Tooltip::SpellLockUI() {
  if (GM == nullptr) return;
  const bool off = GM->AutoSpellOn != 0;
  Display.AutoSpellOn = !off;
  Display.AutoSpellText = off ? "Auto Spell\nOFf" : "Auto Spell\nOn";
  const int ch = GM->AC->CurrentChallenge;
  for (int page = 1; page <= kSpellLocks; ++page) {
    const bool barred =
        ch == challenges::kOPM ||
        (page >= 12 && (ch == challenges::kLearnToWalkAgain || ch == challenges::kHardestChallengeEver));
    Display.SpellLocks[static_cast<std::size_t>(page - 1)] = barred || !SpellUnlocked(page);
  }
}

void Tooltip::ConjuringLockUI() {
  if (GM == nullptr) return;
  // The overlays follow the rituals' own tests, in the overlays' order: Happis, Bibbidi, Wizzy, Jantar Mantar,
  // Shaba, Labim, Azam, Bobbidi, Jadu Mantar, Crappis, Labala.
  for (std::size_t k = 0; k < kConjuringLockPages.size(); ++k)
    Display.ConjuringLocks[k] = !RitualOpen(kConjuringLockPages[k]);
}

void Tooltip::DungeonLockUI() {
  if (GM == nullptr) return;
  // The Attack and Mana dungeons have no overlay; the others follow the dungeons' own unlock rule.
  for (int k = 0; k < kDungeonLocks; ++k)
    Display.DungeonLocks[static_cast<std::size_t>(k)] = !GM->DG->Unlocked(Dungeon::CONJURINGDG + k);
}

void Tooltip::GeneratorV1Unlock() {
  if (GM == nullptr || GM->POM == nullptr) return;
  // Rows 3, 4, 5 and 10 to 15 hold the generator's stats 6 to 14, each overlay its row's gate.
  for (int k = 0; k < kGenV1Locks; ++k)
    Display.GenV1Locks[static_cast<std::size_t>(k)] = !GM->POM->StatOverlayOpen(kGenV1FirstLockedStat + k);
}

void Tooltip::GeneratorV2Unlock() {
  if (GM == nullptr || GM->POM == nullptr) return;
  // Rows 2 to 6 hold the bonuses 1 to 5: the first opens with the tab.
  for (int k = 0; k < kGenV2Locks; ++k)
    Display.GenV2Locks[static_cast<std::size_t>(k)] = !GM->POM->BonusUnlocked(k + 1);
}

void Tooltip::AutoDungeonLock() {
  if (GM == nullptr || GM->SS->DungeonAuto != 0) return;
  EmptyDungeonDescription();
  EmptyDungeonNameLevel();
  CurrentDungeon = 0;
  Display.DungeonDescriptionText = "Buy Dungeon Auto from Soul Shop to unlock it.";
}

}  // namespace vork
