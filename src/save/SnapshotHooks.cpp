#include "save/SnapshotHooks.h"

#include "achievements/AchievementManager.h"
#include "adventure/FoodProd.h"
#include "adventure/MinionLab.h"
#include "adventure/MinionMain.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "arena/ArenaMain.h"
#include "arena/SkillsMain.h"
#include "battle/HeroDamage.h"
#include "companions/AlchemyLab.h"
#include "companions/AutoFeeder.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/FancySlidersOnOff.h"
#include "core/GameManager.h"
#include "core/Story.h"
#include "core/Tutorial.h"
#include "economy/ManaInput.h"
#include "economy/PowerMana.h"
#include "economy/TrainingManager.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "items/InventoryStrings.h"
#include "offline/TimeSpanComponent.h"
#include "panels/Tooltip.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "shops/DailyReward.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

// Each step calls the feature that owns the behaviour; a manager missing from the scene (a test's partial
// scene) skips its step.

std::vector<std::shared_ptr<TrainingData>> SnapshotHooks::SaveTraining(const GameSceneManagers& m) {
  auto* training = m.Get<TrainingManager>();
  return training != nullptr ? training->Save() : std::vector<std::shared_ptr<TrainingData>>{};
}
void SnapshotHooks::WriteInventoryStrings(const GameSceneManagers& m, GameData& record) {
  const auto* inventory = m.Get<InventoryScript>();
  if (inventory == nullptr) return;
  InventoryStringSet strings = InventoryStrings::Write(*inventory);
  record.invEquippedItemIDs = std::move(strings.equippedIDs);
  record.invEquippedItemLevels = std::move(strings.equippedLevels);
  record.invInventoryItemIDs = std::move(strings.inventoryIDs);
  record.invInventoryItemLevels = std::move(strings.inventoryLevels);
}
void SnapshotHooks::ShowOfflineReport(const GameSceneManagers& m) {
  if (auto* offline = m.Get<TimeSpanComponent>()) offline->ShowReport();
}
void SnapshotHooks::SetCurrentlyLoading(const GameSceneManagers& m, bool loading) {
  if (auto* saves = m.Get<SaveManager>()) saves->CurrentlyLoading = loading;
}
void SnapshotHooks::LoadTraining(const GameSceneManagers& m, const std::vector<std::shared_ptr<TrainingData>>& saved) {
  if (auto* training = m.Get<TrainingManager>()) training->Load(saved);
}
void SnapshotHooks::CurrentWaifuSet(const GameSceneManagers& m) {
  if (auto* wm = m.Get<WaifuMain>()) wm->LoadCurrent();
}
void SnapshotHooks::LinkWaifuTemplates(const GameSceneManagers& m, std::vector<std::shared_ptr<WaifuData>>& list) {
  if (auto* wm = m.Get<WaifuMain>()) wm->LoadList(list);
}
void SnapshotHooks::WaifuModeSet(const GameSceneManagers& m) {
  if (auto* wm = m.Get<WaifuMain>()) wm->SetWaifuMode(wm->waifuMode);
}
// The stored limits as saved: the fields show them, nothing is parsed back and the soul limit needs no box.
void SnapshotHooks::AutoFeederLimitsSet(const GameSceneManagers& m) {
  if (auto* feeder = m.Get<AutoFeeder>()) feeder->ShowStoredLimits();
}
void SnapshotHooks::ClearSlimeParty(const GameSceneManagers& m) {
  if (auto* sa = m.Get<SlimeAdventures>()) sa->ClearParty();
}
// Fresh fight clocks and no wave; a slime whose template is gone is logged and keeps a plain look.
void SnapshotHooks::SlimePartyRestored(const GameSceneManagers& m) {
  if (auto* sa = m.Get<SlimeAdventures>()) sa->PartyRestored();
}
// The saved choice as it is: a count no button makes still buys that many, an unknown share buys none.
void SnapshotHooks::BuyMultiSet(const GameSceneManagers& m) {
  if (auto* sa = m.Get<SlimeAdventures>()) sa->SetBuyMulti(sa->BuyMulti);
}
void SnapshotHooks::ColorWheelToggled(const GameSceneManagers& m) {
  if (auto* al = m.Get<AlchemyLab>()) al->ApplyWheel();
}
void SnapshotHooks::AlchemyListDirty(const GameSceneManagers& m) {
  if (auto* al = m.Get<AlchemyLab>()) al->shouldRebuildList = true;
}
// Slot colours held to the eight, the book drawn from the restored seed and flags, the list rebuilt.
void SnapshotHooks::RecipesRestored(const GameSceneManagers& m) {
  if (auto* al = m.Get<AlchemyLab>()) al->LoadRestored();
}
// The three fill every cell: the equipment sums are recomputed once at the end of each, not once a cell.
void SnapshotHooks::ClearInventory(const GameSceneManagers& m) {
  if (auto* inventory = m.Get<InventoryScript>()) {
    const InventoryScript::SlotChangeBatch batch(*inventory);
    InventoryStrings::Clear(*inventory);
  }
}
void SnapshotHooks::OldInventory(const GameSceneManagers& m, const GameData& record) {
  if (auto* inventory = m.Get<InventoryScript>(); inventory != nullptr && record.Inventory) {
    const InventoryScript::SlotChangeBatch batch(*inventory);
    InventoryStrings::OldInventory(*inventory, *record.Inventory);
  }
}
void SnapshotHooks::RestoreInventoryItems(const GameSceneManagers& m, const GameData& record) {
  if (auto* inventory = m.Get<InventoryScript>()) {
    const InventoryScript::SlotChangeBatch batch(*inventory);
    InventoryStrings::RestoreItems(*inventory, {record.invEquippedItemIDs, record.invEquippedItemLevels,
                                                record.invInventoryItemIDs, record.invInventoryItemLevels});
  }
}
void SnapshotHooks::InventoryRestored(const GameSceneManagers& m) {
  if (auto* inventory = m.Get<InventoryScript>()) InventoryStrings::Restored(*inventory);
}
void SnapshotHooks::CloseAllTutorial(const GameSceneManagers& m) {
  if (Tutorial* tutorial = m.Get<Tutorial>()) tutorial->CloseAllTutorial();
}
void SnapshotHooks::SelectPortrait(const GameSceneManagers& m) {
  if (auto* factory = m.Get<FoodProd>()) factory->SelectPortrait(factory->portraitSelected);
}
void SnapshotHooks::MinionLabBonuses(const GameSceneManagers& m) {
  if (auto* lab = m.Get<MinionLab>()) lab->RecomputeBonuses();
}
void SnapshotHooks::ShowCurrentLocation(const GameSceneManagers& m) {
  if (auto* map = m.Get<StageMap>()) map->CurrentLocation();
}
void SnapshotHooks::ResetAdventureFight(const GameSceneManagers& m) {
  if (auto* fight = m.Get<PetFighting>()) fight->ResetFight();
}
void SnapshotHooks::UpdateMinionStats(const GameSceneManagers& m) {
  if (auto* minion = m.Get<MinionMain>()) minion->UpdateStats();
}
// The hero first: the refresh fills his hit points, which must be the loaded hero's, not the new game's.
void SnapshotHooks::StageRefresh(const GameSceneManagers& m) {
  if (HeroDamage* hero = m.Get<HeroDamage>()) hero->Recompute();
  if (GameManager* gm = m.Get<GameManager>()) gm->RefreshStage();
}
void SnapshotHooks::FancySlidersApplied(const GameSceneManagers& m) {
  FancySlidersOnOff* sliders = m.Get<FancySlidersOnOff>();
  if (sliders == nullptr) return;
  if (sliders->Setting != 0)
    sliders->SetOff();
  else
    sliders->SetOn();
}
void SnapshotHooks::BaitDropdownsChanged(const GameSceneManagers& m) {
  if (auto* fishing = m.Get<FishingMain>()) fishing->BaitDropdownsLoaded();
}
void SnapshotHooks::StoryEffect(const GameSceneManagers& m) {
  if (Story* story = m.Get<Story>()) story->StoryEffect();
}
void SnapshotHooks::ResumeArenaFight(const GameSceneManagers& m) {
  if (auto* arena = m.Get<ArenaMain>()) arena->ResumeFight();
}
void SnapshotHooks::RewriteAchievementLabels(const GameSceneManagers& m) {
  if (auto* am = m.Get<AchievementManager>()) am->RewriteLabels();
}
// Every spell with a loaded pool ticks again (the tick flags are not saved).
void SnapshotHooks::SpellTicksOnOff(const GameSceneManagers& m) {
  for (ConjuringSpell* spell : SpellsOf(m))
    if (spell != nullptr) spell->TickOnOff();
}
// The chain tick runs again from the loaded count; the unlock check too while unlocks remain.
void SnapshotHooks::BabySynergyOnOff(const GameSceneManagers& m) {
  if (auto* synergy = m.Get<SynergyMain>()) synergy->Loaded();
}
// The tick flags are not saved: every skill holding loaded mana ticks again from 1 s after the load.
void SnapshotHooks::ArenaSkillTicksOnOff(const GameSceneManagers& m) {
  if (auto* skills = m.Get<SkillsMain>()) skills->LoadedTicks();
}
void SnapshotHooks::ShowTransferFields(const GameSceneManagers& m) {
  if (auto* input = m.Get<ManaInput>()) input->ShowLoadedFields();
}
// The fishing clocks start afresh and the log empties; a loaded level outside the curve is brought into it.
void SnapshotHooks::ResetFishingTimers(const GameSceneManagers& m) {
  if (auto* fishing = m.Get<FishingMain>()) {
    fishing->ResetFishingTimers();
    fishing->ClampLoadedSkill();
  }
}
void SnapshotHooks::DailyRewardClaimStatus(const GameSceneManagers& m) {
  if (auto* daily = m.Get<DailyReward>()) daily->ClaimStatus();
}
void SnapshotHooks::GeneratorStates(const GameSceneManagers& m) {
  if (auto* generator = m.Get<PowerMana>()) generator->GeneratorStates();
}
// Saves of builds up to 679 kept a wrong total of plaza perks: recomputed from the perks held.
void SnapshotHooks::FixUpBuild679(const GameSceneManagers& m) {
  auto* gm = m.Get<GameManager>();
  auto* pp = m.Get<PlazaPrestige>();
  if (gm == nullptr || pp == nullptr || gm->GameVersion > 679) return;
  // The int perks are multiplied as doubles: the sum is exact, whatever a save holds.
  pp->PlazaPrestigeTotalPerks =
      pp->PlazaPrestigePerks + pp->GobPerkI * 50.0 + pp->GobPerkII * 250.0 + pp->SucPerkI * 100.0 +
      pp->SucPerkII * 500.0 + pp->GolPerkI * 200.0 + pp->GolPerkII * 1000.0 + pp->BFAtkPerkI * 10 +
      pp->BFSpdPerkI * 25 + pp->BFCoDPerkI * 20 + pp->PlazaPricePerkI * 25 + pp->BFPricePerkI * 25 +
      pp->BFGainPerkI * 10 + pp->BFCounterPerkI * 25 + pp->FSMastPerkI * 50 + pp->FSIdleSpeedPerkI * 50 +
      pp->BaitPerkII * 100.0 + pp->ConPerkI * 75.0 + pp->ChaPerkI * 250.0 + pp->BaitPerk3 * 1000.0 +
      pp->FSActiveSpeedPerkI * 100 + pp->ManaCapRatePerkI * 500 + pp->HellManaPerkI * 250 +
      pp->SpiritRefillPerkI * 400 + pp->ShadowCostPerkI * 1500 + pp->PetFoodPerkI * 1000 + pp->PetPointPerkI * 2000 +
      pp->MinionAtkPerkI * 1500 + pp->MinionDefPerkI * 1500 + pp->DropPerkI * 2000 + pp->RarityPerkI * 5000 +
      pp->CritChancePerkI * 2000 + pp->DoubleChancePerkI * 2000 + pp->RodPerkI * 150.0 + pp->BaitPerkI * 75.0 +
      pp->GenPerkI * 250.0 + pp->DunPerkI * 125.0 + pp->RodPerk2 * 750.0 + pp->RodPerk3 * 1250.0;
}
// Builds up to 739 sold love potions in the soul shop: each is refunded as 5,000 souls.
void SnapshotHooks::FixUpBuild739(const GameSceneManagers& m) {
  auto* gm = m.Get<GameManager>();
  auto* shop = m.Get<SoulShop>();
  if (gm == nullptr || shop == nullptr || gm->GameVersion > 739) return;
  gm->SetCurrentSoul(gm->CurrentSoul() + shop->SoulLovePotion * 5000.0);
  shop->SoulLovePotion = 0;
}
void SnapshotHooks::UnlockGates(const GameSceneManagers& m) {
  if (auto* tooltip = m.Get<Tooltip>()) tooltip->RunUnlockGates();
}

}  // namespace vork
