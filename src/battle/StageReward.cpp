/*
 * Books the pay of a stage kill or a finished quest into the hub and, on a kill, raises the
 * best-stage records and runs the unlocks tied to them. MonsterReward pays first, raises the
 * records next and only then hands the stage to the two milestone methods, which reach out through
 * hooks, the story and the message box. The amounts are read from the fight as they stand, so they
 * must be set before a reward method runs. SetSceneReferences has to come first, because the hub
 * pointer is used without a test.
 */
#include "battle/StageReward.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "achievements/TrainingAchievement.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaShop.h"
#include "battle/Fighting.h"
#include "classes/ClassExpSources.h"
#include "classes/ClassesMain.h"
#include "companions/SlimeAdventures.h"
#include "core/GameManager.h"
#include "core/Story.h"
#include "economy/PowerMana.h"
#include "fishing/FishingMain.h"
#include "platform/CsNumeric.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

constexpr const char* kFishingText =
    "\nYour minion just discovered Fishing & Cooking.\n\nGo to Adventure to find out what is it.\n(Top Right Icon)\n ";
constexpr const char* kClassesText = "\nYou just unlocked Classes.\n\nGo into Classes to start (left menu).\n ";
constexpr const char* kSlimesText =
    "\nYou unlocked the Slime Adventure and Alchemy Lab.\n\nGo to Slimes to find send them on Adventure.\n(left "
    "menu)\n";
constexpr const char* kRodText =
    "\nYour minion found a fishing rod in the adventure.\n\nGo to Fishing to check your new rod!!!\n ";
constexpr const char* kBaitText =
    "\nYour minion found a fishing bait in the adventure.\n\nGo to Fishing to check your new bait!!!\n ";

}  // namespace

void StageReward::SetSceneReferences(const GameSceneManagers& m) {
  m_ = m;
  GM = m.Get<GameManager>();
}

void StageReward::PayGoldAndExp(GameManager& gm, const BigValue& gold, const BigValue& exp) {
  TrainingAchievement& ta = *gm.TA;
  for (BigValue* pool : {&gm.GoldCurrentBD, &gm.GoldTotalBD, &ta.TrainingTotalGoldCurrentBD}) *pool += gold;
  for (BigValue* pool : {&gm.CurrentExpBD, &gm.ExpTotalBD, &ta.TrainingTotalExpCurrentBD}) *pool += exp;
}

void StageReward::MonsterReward() {
  GameManager& gm = *GM;
  const Fighting& ft = *gm.FT;
  TrainingAchievement& ta = *gm.TA;
  PayGoldAndExp(gm, ft.MonsterGoldRewardDisplayBD, ft.MonsterExpRewardDisplayBD);

  const double s = static_cast<double>(gm.Stage);
  gm.CLM->GrantExp(classes::kBattleMage, classes::StageKillExp(s));

  // Every record is raised before any refresh runs, so each lock overlay sees the new records (a refresh
  // that tested a record raised after it kept its old state until its tab was opened again).
  const bool newMax = gm.MaxStage < s;
  // Both comparisons are taken before any record is written, as they would be false afterwards.
  // With MaxStage 49, PetStage 120 and a kill on stage 50, only the MaxStage milestones run.
  const bool newPet = gm.PetStage < s;
  if (newMax) gm.MaxStage = s;
  if (gm.MaxStageLife < s) gm.MaxStageLife = s;
  if (newPet) {
    ta.TrainingMaxStageCurrent = s;
    gm.PetStage = s;
  }
  if (newMax) {
    Calls.BottomMenuMainUnlock();
    MaxStageReached(s);
  }
  if (newPet) PetStageReached(s);
}

void StageReward::MaxStageReached(double stage) {
  const int n = static_cast<int>(stage);
  // Only a whole stage number can match a milestone; a fractional one leaves here and skips the
  // generator test below as well.
  if (static_cast<double>(n) != stage) return;
  switch (n) {
    case 25:
    case 75:
    case 100:
    case 200: Calls.TownLockUI(); break;
    case 50:
      Calls.TownLockUI();
      Calls.DemonsUnlockUI();
      break;
    case 60:
    case 80:
    case 120:
    case 160:
    case 225: Calls.ConjuringLockUI(); break;
    default: break;
  }
  // Stands outside the switch because PowerMana decides its stages, and one of them may coincide
  // with a case above.
  if (PowerMana::StatOpensAt(stage)) Calls.GeneratorV1Unlock();  // a generator row's stage
}

void StageReward::PetStageReached(double stage) {
  // The story takes the largest milestone at or below the new best stage and redraws its book when that
  // raises the limit.
  if (Story* story = m_.Get<Story>()) story->BestStageReached(stage);
  // The new features' boxes, on the stage their tabs open at.
  if (stage == FishingMain::kUnlockStage) ShowBox(kFishingText);
  // An exact match, not a threshold, so the box belongs to the one kill that makes this stage the
  // record.
  if (stage == ClassesMain::kUnlockPetStage) ShowBox(kClassesText);
  if (stage == SlimeAdventures::kUnlockPetStage) ShowBox(kSlimesText);
  if (stage == 350 || stage == 360) Calls.RebuildRecipeList();
  if (PowerMana::BonusOpensAt(stage)) Calls.GeneratorV2Unlock();
}

void StageReward::QuestReward() {
  GameManager& gm = *GM;
  const Fighting& ft = *gm.FT;
  gm.TotalQuestDone = cs::WrapAdd(gm.TotalQuestDone, 1);
  PayGoldAndExp(gm, ft.QuestGoldRewardBD, ft.QuestExpRewardBD);
  if (ArenaMain::Unlocked(gm.PetStage)) {
    // Each bonus is truncated on its own before the sum: 1.6 and 1.6 give 1 + 1 + 1 = 3 tokens,
    // not 4.
    const std::int32_t tokens = cs::WrapAdd(cs::WrapAdd(1, cs::ToInt32Truncate(gm.AS->ATQuestToken)),
                                            cs::ToInt32Truncate(gm.TRS->TSQuestToken));
    gm.QuestToken = cs::WrapAdd(gm.QuestToken, tokens);
  }
}

void StageReward::RodDrop1() { ShowBox(kRodText); }
void StageReward::BaitDrop1() { ShowBox(kBaitText); }

void StageReward::ShowBox(std::string text) {
  NewStuffBox = true;
  // A message still open is overwritten, so when two boxes are raised in one kill the later one is
  // seen.
  NewStuffText = std::move(text);
}

}  // namespace vork
