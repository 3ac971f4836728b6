// The tutorial's gate timer: four runs a second, each a fixed list of comparisons that shows or hides the
// lock covers, gives the first slime companion once, moves steps on for a player who got ahead of the
// tutorial, and covers the transfer-amount presets that are not yet usable.
#include "achievements/AchievementManager.h"
#include "achievements/AchievementsWaifu.h"
#include "adventure/MinionMain.h"
#include "adventure/WorldBoss.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AbracaSpell.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "core/screen/LockReason.h"
#include "crafting/Gathering.h"
#include "economy/PowerMana.h"
#include "economy/Reproduction.h"
#include "fishing/FishingMain.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/AcceptReincarnation.h"
#include "shops/DumpResMain.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "towns/MobileClickTown.h"
#include "towns/PlazaPrestige.h"

namespace vork {

std::string Tutorial::CoverReason(Cover c) {
  const auto stage = [](double petStage) { return screen::BeatStageToUnlock(petStage); };
  switch (c) {
    case Cover::OthersMainUnlocking:
      return "Get a shadow, " + FormatDouble(PowerMana::kTabSpiritPerTick) +
             " spirit per tick, hell mana or a plaza prestige to unlock";
    case Cover::SlimesMainUnlocking: return stage(WaifuMain::kUnlockPetStage);
    case Cover::LaborMainUnlocking: return stage(Gathering::kUnlockPetStage);
    case Cover::MinionMainUnlocking: return stage(MinionMain::kUnlockPetStage);
    default: return {};
  }
}

void Tutorial::GameUnlock() {
  if (GM == nullptr) return;
  TutorialDisplay& d = Display;
  const double pet = GM->PetStage;
  const double best = GM->MaxStage;
  const int challenge = Challenge();
  const double prestiges = PP != nullptr ? PP->PlazaPrestigeCount : 0;
  const bool battlefield = BattlefieldMain::TabUnlocked(GM->HellManaPerTick, prestiges);
  const int completed12 = AC != nullptr ? AC->Challenge12Completion : 0;
  const int completed13 = AC != nullptr ? AC->Challenge13Completion : 0;

  // Each cover asks its tab's own rule; the demons' waits for the guide's step 20 too, and the generator's and
  // the dungeons' lift when there is something to see (spirit made, shadows bought) before their tabs open.
  if (TutorialCount >= 33 && MinionMain::Unlocked(pet)) d[Cover::QuestGUI] = d[Cover::AutoQuestButton] = true;
  // The utility menu's button leads somewhere by any of its opening's three ways.
  d[Cover::OthersMainUnlocking] =
      !(Dungeon::ShadowsMet(GM->TotalShadow) || PowerMana::TabUnlocked(GM->PowerPerTick) || battlefield);
  d[Cover::SlimesMainUnlocking] = !WaifuMain::Unlocked(pet);
  d[Cover::LaborMainUnlocking] = !Gathering::Unlocked(pet);
  if (AcceptChallenge::TabUnlocked(pet)) d[Cover::ChallengeUnlocking] = false;
  d[Cover::DungeonUnlocking3] = !Dungeon::ShadowsMet(GM->TotalShadow);
  d[Cover::GeneratorUnlocking3] = GM->TotalPower <= 0;
  d[Cover::TownUnlocking3] = !MobileClickTown::TabUnlocked(TutorialCount);
  d[Cover::ConjuringUnlocking3] = !AutoConjuring::TabUnlocked(best, challenge);
  d[Cover::SlavesworkUnlocking3] = !(Reproduction::DemonsTabUnlocked(best, challenge) && TutorialCount >= 20);
  for (Cover c :
       {Cover::MinionMainUnlocking, Cover::MinionUnlocking3, Cover::AdventureUnlocking3, Cover::PetShopUnlocking3})
    d[c] = !MinionMain::Unlocked(pet);
  d[Cover::WorldRaidUnlocking3] = !WorldBoss::Unlocked(pet);
  d[Cover::ReincarnationUnlocking] = d[Cover::ReincarnationUnlocking3] = !AcceptReincarnation::TabUnlocked(best);
  for (Cover c : {Cover::GemUnlocking, Cover::GatheringUnlocking, Cover::CraftingUnlocking, Cover::GatheringUnlocking4})
    d[c] = !Gathering::Unlocked(pet);
  for (Cover c : {Cover::CookingUnlocking, Cover::FishingUnlocking, Cover::CookingUnlocking4, Cover::FishingUnlocking4})
    d[c] = !FishingMain::Unlocked(pet);
  d[Cover::BattlefieldUnlocking3] = !battlefield;

  d[Cover::WaifuUnlocking3] = !WaifuMain::Unlocked(pet);
  if (WaifuMain::Unlocked(pet) && AM != nullptr && AM->AW != nullptr && AM->AW->WaifuFoundCurrent == 0) {
    // Making the companion raises the found counter, so it is given once.
    Calls.GiveFirstCompanion();
  }

  d[Cover::SlimeAdventureUnlocking3] = d[Cover::AlchemyLabUnlocking3] = !SlimeAdventures::Unlocked(pet);
  d[Cover::SlimeLabUnlocking3] = AL == nullptr || !SlimeLab::TabUnlocked(AL->USlimeLab);
  d[Cover::ClassesUnlocking3] = !ClassesMain::TabUnlocked(pet, challenge);
  d[Cover::PowerV2Unlocking3] = !PowerMana::V2TabUnlocked(pet, challenge);
  d[Cover::SynergyUnlocking] = d[Cover::SynergyUnlocking4] = !SynergyMain::TabUnlocked(completed13);
  d[Cover::DumpDumpUnlocking3] = !DumpResMain::Unlocked(pet);

  // Catch-up for a player ahead of the tutorial, in challenges too; each test sees the step the last left.
  if (GM->StartingPlatform == 1) {
    auto jump = [this](double to, bool showBox) {
      TutorialCount = to;
      TutorialNext = 0.5;
      if (showBox) Display.TutorialBox = true;
    };
    if (best >= AutoConjuring::kUnlockStage && TutorialCount == 9) jump(10, true);
    if (AS != nullptr && AS->AbracaCurrentLevel >= 1 && TutorialCount == 13) {
      GrantGoldAndExp(*GM, BigValue(7500));
      jump(14, true);
    }
    if (best >= Reproduction::kDemonsTabStage && TutorialCount == 17) jump(18, true);
    if (MinionMain::Unlocked(best) && TutorialCount == 23) jump(24, true);
    if (AcceptReincarnation::TabUnlocked(best) && TutorialCount == 36) jump(37, false);  // the next frame shows the box
  }

  // The preset covers: preset n is usable once SoulCustomInput reaches n.
  const std::int32_t usable = SS != nullptr ? SS->SoulCustomInput : 0;
  if (usable >= 0 && usable <= 4) {
    const Cover presets[4] = {Cover::SoulInput9, Cover::SoulInput10, Cover::SoulInput11, Cover::SoulInput12};
    for (int n = 1; n <= 4; ++n) d[presets[n - 1]] = usable < n;
  }
  d[Cover::AutoPlazaUnlocking] = completed12 >= 1;
}

}  // namespace vork
