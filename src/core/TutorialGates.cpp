// The tutorial's gate timer: four runs a second, each a fixed list of comparisons that shows or hides the
// lock covers, gives the first slime companion once, moves steps on for a player who got ahead of the
// tutorial, and covers the transfer-amount presets that are not yet usable.
#include "achievements/AchievementManager.h"
#include "achievements/AchievementsWaifu.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "conjuring/AbracaSpell.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/SoulShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {

void Tutorial::GameUnlock() {
  if (GM == nullptr) return;
  TutorialDisplay& d = Display;
  const double pet = GM->PetStage;
  const double best = GM->MaxStage;
  const int challenge = Challenge();
  const double prestiges = PP != nullptr ? PP->PlazaPrestigeCount : 0;
  const bool hellOrPrestige = GM->HellManaPerTick > 0 || prestiges > 0;
  const int completed12 = AC != nullptr ? AC->Challenge12Completion : 0;
  const int completed13 = AC != nullptr ? AC->Challenge13Completion : 0;

  if (TutorialCount >= 33 && pet >= 12) d[Cover::QuestGUI] = d[Cover::AutoQuestButton] = true;
  d[Cover::OthersMainUnlocking] = !(GM->TotalShadow >= 1 || GM->PowerPerTick >= 0.5 || hellOrPrestige);
  d[Cover::SlimesMainUnlocking] = pet < 40;
  d[Cover::LaborMainUnlocking] = pet < 140;
  if (pet >= 60) d[Cover::ChallengeUnlocking] = false;
  d[Cover::DungeonUnlocking3] = GM->TotalShadow < 1;
  d[Cover::GeneratorUnlocking3] = GM->TotalPower <= 0;
  d[Cover::TownUnlocking3] = TutorialCount < 7;
  d[Cover::ConjuringUnlocking3] = !(best >= 4 && challenge != challenges::kNoConjuring);
  d[Cover::SlavesworkUnlocking3] =
      !(best >= 8 && TutorialCount >= 20 && challenge != challenges::kHardestChallengeEver);
  for (Cover c :
       {Cover::MinionMainUnlocking, Cover::MinionUnlocking3, Cover::AdventureUnlocking3, Cover::PetShopUnlocking3})
    d[c] = pet < 12;
  d[Cover::WorldRaidUnlocking3] = pet < 30;
  d[Cover::ReincarnationUnlocking] = d[Cover::ReincarnationUnlocking3] = best < 20;
  for (Cover c : {Cover::GemUnlocking, Cover::GatheringUnlocking, Cover::CraftingUnlocking, Cover::GatheringUnlocking4})
    d[c] = pet < 140;
  for (Cover c : {Cover::CookingUnlocking, Cover::FishingUnlocking, Cover::CookingUnlocking4, Cover::FishingUnlocking4})
    d[c] = pet < 175;
  d[Cover::BattlefieldUnlocking3] = !hellOrPrestige;

  d[Cover::WaifuUnlocking3] = pet < 40;
  if (pet >= 40 && AM != nullptr && AM->AW != nullptr && AM->AW->WaifuFoundCurrent == 0) {
    // Making the companion raises the found counter, so it is given once.
    Calls.GiveFirstCompanion();
  }

  d[Cover::SlimeAdventureUnlocking3] = d[Cover::AlchemyLabUnlocking3] = pet < 275;
  d[Cover::SlimeLabUnlocking3] = AL == nullptr || AL->USlimeLab < 1;
  d[Cover::ClassesUnlocking3] = !ClassesMain::TabUnlocked(pet, challenge);
  d[Cover::PowerV2Unlocking3] = pet < 380 || challenge == challenges::kLearnToWalkAgain;
  d[Cover::SynergyUnlocking] = d[Cover::SynergyUnlocking4] = completed13 < 1;
  d[Cover::DumpDumpUnlocking3] = pet < 600;

  // Catch-up for a player ahead of the tutorial, in challenges too; each test sees the step the last left.
  if (GM->StartingPlatform == 1) {
    auto jump = [this](double to, bool showBox) {
      TutorialCount = to;
      TutorialNext = 0.5;
      if (showBox) Display.TutorialBox = true;
    };
    if (best >= 4 && TutorialCount == 9) jump(10, true);
    if (AS != nullptr && AS->AbracaCurrentLevel >= 1 && TutorialCount == 13) {
      GrantGoldAndExp(*GM, BigValue(7500));
      jump(14, true);
    }
    if (best >= 8 && TutorialCount == 17) jump(18, true);
    if (best >= 12 && TutorialCount == 23) jump(24, true);
    if (best >= 20 && TutorialCount == 36) jump(37, false);  // the next frame shows the box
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
