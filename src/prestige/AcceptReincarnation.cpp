/*
 * Ends a life by having the managers reset themselves in turn; the code here only decides what
 * carries over. Three choices are made in place: whether the life's bonuses are banked, how far a
 * challenge raises the town's first costs, and whether shadows and dark matter survive.
 * SetSceneReferences must have run first, because the steps work through its pointers and through
 * the objects hanging off GameManager. The steps pass data to one another through that shared
 * state, so a step placed earlier can still see values that a later one clears.
 */
#include "prestige/AcceptReincarnation.h"

#include <cmath>

#include "achievements/OtherAchievements.h"
#include "achievements/RCAchievements.h"
#include "arena/SkillsMain.h"
#include "battle/Dungeon.h"
#include "battle/Fighting.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/GameManager.h"
#include "crafting/Gathering.h"
#include "darkness/DarknessMain.h"
#include "darkness/DarknessShop.h"
#include "economy/BoostAll.h"
#include "economy/BoostIncome.h"
#include "economy/BoostMana.h"
#include "economy/BoostStats.h"
#include "economy/Meditation.h"
#include "economy/PowerUse.h"
#include "economy/Reproduction.h"
#include "economy/TrainingManager.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/SoulShop.h"
#include "towns/ArmorerTown.h"
#include "towns/AutoPrestige.h"
#include "towns/BarnTown.h"
#include "towns/BrothelTown.h"
#include "towns/CottageTown.h"
#include "towns/EssenceAltarTown.h"
#include "towns/FarmTown.h"
#include "towns/HouseTown.h"
#include "towns/PagodaTown.h"
#include "towns/SanctuaryTown.h"
#include "towns/SchoolTown.h"
#include "towns/SlavePensTown.h"
#include "towns/SlaveQuartersTown.h"
#include "towns/SmithyTown.h"
#include "towns/TempleTown.h"

namespace vork {

void AcceptReincarnation::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  // The vork:: prefix is needed because inside this class the plain name ReincarnationBonus finds
  // the member function, not the type.
  RB = m.Get<vork::ReincarnationBonus>();
  AC = m.Get<AcceptChallenge>();
  RC = m.Get<RCAchievements>();
  OA = m.Get<OtherAchievements>();
  GT = m.Get<Gathering>();
  BFU = m.Get<BattlefieldUpgrade>();
  BM = m.Get<BattlefieldMain>();
  Dung = m.Get<Dungeon>();
}

// The order matters: the banking reads the life counters before anything clears them, the achievements read
// the preview of the life just banked (no refresh runs in between), and the main reset prices the shadows
// with Azam's power already back at its start.
void AcceptReincarnation::Reincarnate() {
  ReincarnationBonus();
  TrainingReset();
  ConjuringReset();
  TownReset();
  Achievements();
  SlavesReset();
  ArenaReset();
  MainReset();
}

void AcceptReincarnation::ReincarnationBonus() {
  // Taken once, before anything is cleared, so the comparison and the banking below work from the
  // same figures.
  const vork::ReincarnationBonus::Terms t = RB->CurrentTerms();
  const bool keepBest = AC->CurrentChallenge == challenges::kTimeLoop || AC->Challenge6Completion >= 3;
  // The comparison leaves a margin of 100. With 5000 held, a life worth 4900 is still banked,
  // while one worth 4899 takes the early return.
  if (keepBest && !(t.Sum() >= RB->ReincarnateBonusBD - BigValue(100))) {
    // The counters are cleared on this path too, so a rejected life adds nothing to the next one.
    // The three saved totals keep showing the last banked life, and BankBestStage is not called.
    GM->ClearConjuringManaSpent();
    GM->ClearTotalMeditationLevel();
    BM->ClearLifeEssence();
    return;
  }
  // The totals are copied ahead of the clears below, which wipe the counters they come from.
  ConjuringBonusBD = GM->ConjuringTotalManaSpentBD;
  MeditationBonusBD = BigValue(GM->TotalMeditationLevel);
  // While the essence term is inactive the previous total stays in place; it is not set to zero.
  if (t.essenceActive) DEBonusBD = BigValue(BM->DELife);
  RB->BankLifeBonuses(t);
  GM->ClearConjuringManaSpent();
  GM->ClearTotalMeditationLevel();
  GM->BankBestStage();
  BM->ClearLifeEssence();
}

void AcceptReincarnation::TrainingReset() { TrainingManager::i()->Reset(); }

void AcceptReincarnation::ConjuringReset() {
  GM->ResetSpellBonuses();
  // Covers whatever SpellsOf returns, so a spell missing from that set would keep its state into
  // the next life.
  for (ConjuringSpell* spell : SpellsOf(*GM)) spell->ResetToStart();
  GM->ClearTemporaryDemons();
}

void AcceptReincarnation::TownReset() {
  // Challenge 12 (Real Estate) raises every first cost tenfold per completion, challenge 14 a hundredfold.
  double f = 1;
  if (AC->CurrentChallenge == challenges::kRealEstate) {
    // The exponent is the completion count plus one, so even the first run costs more: 0
    // completions give a factor of 10, 2 completions give 1000.
    f = std::pow(10.0, cs::WrapAdd(AC->Challenge12Completion, 1));
  } else if (AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    // This factor is flat and does not grow with completions. Outside these two challenges f stays
    // 1.
    f = 100;
  }
  GM->ResetTownBonuses();
  GM->HT->ResetForNewLife(f);
  GM->CT->ResetForNewLife(f);
  GM->ST->ResetForNewLife(f);
  GM->TET->ResetForNewLife(f);
  GM->SAT->ResetForNewLife(f);
  GM->BT->ResetForNewLife(f);
  GM->SQT->ResetForNewLife(f);
  GM->SPT->ResetForNewLife(f);
  GM->SMT->ResetForNewLife(f);
  GM->ART->ResetForNewLife(f);
  GM->PAT->ResetForNewLife(f);
  GM->EAT->ResetForNewLife(f);
  GM->BAT->ResetForNewLife(f);
  GM->FAT->ResetForNewLife(f);
  // Comes after the farm's reset because the gathering costs are worked out from the farm level,
  // which must be the new life's.
  GT->RecomputeGatheringCosts(GM->FAT->FarmCurrentLevel, BFU->DemonicUpgradeGatheringCostLevel);
}

void AcceptReincarnation::Achievements() {
  // The ended life's seconds are handed over before ResetLifeClock below restarts the clock.
  RC->CountRebirth(GM->Second);
  OA->NoteReincPower(RB->NextLifeBonusBD);
  GM->ResetLifeClock();
}

void AcceptReincarnation::SlavesReset() {
  GM->BM->ResetForNewLife();
  GM->BST->ResetForNewLife();
  GM->BI->ResetForNewLife();
  GM->BA->ResetForNewLife();
  GM->MD->ResetForNewLife();
  GM->RPD->ResetForNewLife();
  GT->ClearDemons();
}

// The skills' training ticks stop on their own switches once the arena's ticks run; levels stay.
void AcceptReincarnation::ArenaReset() {
  SkillsMain& sm = *GM->SM;
  sm.EmptySkillPools();
  sm.AllTicksOnOff();
  sm.SkillActiveProc();
}

void AcceptReincarnation::MainReset() {
  GM->AUP->ResetForNewLife();  // the automatic plaza stops unless set to continue; its window closes either way
  GM->ResetManaForNewLife();
  GM->ResetSpiritForNewLife();
  GM->ResetStageForNewLife();
  GM->ClearShadowSpirit();
  // The darkness shop's one-time purchases keep the shadows and the dark matter.
  const bool keepShadows = cs::Round(GM->DAS->ShadowResetDAUpgrade) >= 1;
  if (!keepShadows) GM->ClearShadows();
  GM->ClearLifeTotals();
  GM->PU->ResetForNewLife();
  // Tests the same flag as the clear above, so GameManager, the dungeon and the darkness feature
  // either all drop their shadows or all keep them.
  if (!keepShadows) {
    Dung->ClearShadows();
    GM->DAM->ClearShadows();
  }
  const bool darkness = DarknessMain::StageReached(cs::Round(GM->PetStage));
  // An upgrade value that rounds to 0 loses the dark matter. The anti-gravity reset below depends
  // on the stage alone and runs whether or not the dark matter was kept.
  if (darkness && cs::Round(GM->DAS->DarkMatterResetDAUpgrade) < 1) GM->DAM->ClearDarkMatter();
  if (darkness) GM->DAM->ResetAntiGravity(*GM->DAS);
  GM->SS->StageAutoExpForNewLife();
  GM->FT->StageAutoStates();
}

}  // namespace vork
