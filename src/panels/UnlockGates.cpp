// The unlock gates: each recomputes its set of lock overlays from the game's state when another part of the
// game calls it (tab openings, new best stages, completions, purchases), never on a timer. A gate only shows
// a lock; whether a tab opens or a row acts is decided by its owner. Every rule is an open-when condition:
// the overlay is hidden while it holds.
#include "adventure/MonsterPop.h"
#include "arena/ArenaMain.h"
#include "battle/Dungeon.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "panels/Tooltip.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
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
  const bool notIn1314 = ch != challenges::kLearnToWalkAgain && ch != challenges::kHardestChallengeEver;
  const bool secondPortal = MP != nullptr && MP->DimensionalDead2 >= 1;
  const std::array<bool, kBottomLocks> open{
      g.TT->TutorialCount >= 10,                                              // town
      g.MaxStage >= 4 && ch != challenges::kNoConjuring,                      // conjuring
      g.MaxStage >= 8 && ch != challenges::kHardestChallengeEver,             // demons
      PlazaTown::Unlocked(pet, MP != nullptr ? MP->DimensionalDead : 0, ch),  // plaza
      pet >= 330 && secondPortal && ch != challenges::kHardestChallengeEver,  // baby demons
      pet >= 650,                                                             // the second set of baby-demon boosts
      ArenaMain::Unlocked(pet),                                               // arena
      pet >= 30,                                                              // world boss
      g.PowerPerTick >= 0.5,                                                  // dungeon
      g.HellManaPerTick > 0 || g.PP->PlazaPrestigeCount > 0,                  // battlefield
      ClassesMain::TabUnlocked(pet, ch),                                      // classes
      pet >= 475 && notIn1314,                                                // class talents
      g.PowerPerTick > static_cast<double>(0.2f),         // generator: a rate of exactly 0.2 stays locked
      pet >= 380 && ch != challenges::kLearnToWalkAgain,  // generator V2
      pet >= 175,                                         // cooking
      pet >= 175,                                         // fishing
      g.AC->Challenge14Completion >= 2,                   // Synergy V2
      pet >= 100,                                         // trophies
      pet >= 760,                                         // darkness
  };
  for (std::size_t k = 0; k < open.size(); ++k) Display.BottomLocks[k] = !open[k];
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
  constexpr std::array<int, kConjuringLocks> kPages{9, 10, 16, 11, 12, 17, 18, 20, 21, 19, 22};
  for (std::size_t k = 0; k < kPages.size(); ++k) Display.ConjuringLocks[k] = !RitualOpen(kPages[k]);
}

void Tooltip::DungeonLockUI() {
  if (GM == nullptr) return;
  // The Attack and Mana dungeons have no overlay; the others follow the dungeons' own unlock rule.
  for (int k = 0; k < kDungeonLocks; ++k)
    Display.DungeonLocks[static_cast<std::size_t>(k)] = !GM->DG->Unlocked(Dungeon::CONJURINGDG + k);
}

void Tooltip::GeneratorV1Unlock() {
  if (GM == nullptr) return;
  // Rows 3, 4, 5, 10 to 15; the stage rules read the best stage kept through reincarnation.
  const double life = GM->MaxStageLife;
  const std::array<bool, kGenV1Locks> open{
      life >= 100,           life >= 125, GM->ESS->ExpSpecialGenerator1 >= 1,
      GM->PP->GenPerkI >= 1, life >= 225, life >= 350,
      life >= 375,           life >= 425, life >= 475,
  };
  for (std::size_t k = 0; k < open.size(); ++k) Display.GenV1Locks[k] = !open[k];
}

void Tooltip::GeneratorV2Unlock() {
  if (GM == nullptr) return;
  constexpr std::array<double, kGenV2Locks> kStages{400, 415, 430, 450, 475};  // rows 2 to 6
  for (std::size_t k = 0; k < kStages.size(); ++k) Display.GenV2Locks[k] = !(GM->PetStage >= kStages[k]);
}

void Tooltip::AutoDungeonLock() {
  if (GM == nullptr || GM->SS->DungeonAuto != 0) return;
  EmptyDungeonDescription();
  EmptyDungeonNameLevel();
  CurrentDungeon = 0;
  Display.DungeonDescriptionText = "Buy Dungeon Auto from Soul Shop to unlock it.";
}

}  // namespace vork
