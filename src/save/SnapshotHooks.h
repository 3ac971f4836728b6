// The calls the snapshot writer and reader make into other features' behaviour: display refreshes, ticks,
// recomputed values, template links, the inventory's slots. Each is called at its fixed place in the copy
// (GameDataManager.cpp says where); the bodies belong to the features that own the behaviour, and the save
// folder's notes (src/save/README.md, "The snapshot and its hooks") list them.
// The data the writer and reader copy themselves is never touched here unless a hook says so.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "save/format/NetTypes.h"
#include "save/format/SaveRecords.h"

namespace vork {

class GameData;
struct GameSceneManagers;

class SnapshotHooks {
 public:
  virtual ~SnapshotHooks() = default;

  // ---- writer ----
  // TrainingManager.Save(): one new TrainingData per training module, in module order.
  virtual std::vector<std::shared_ptr<TrainingData>> SaveTraining(const GameSceneManagers& m);
  // The four inventory strings from the equipment slots and the two bags (JsonHelper form).
  virtual void WriteInventoryStrings(const GameSceneManagers& m, GameData& record);

  // ---- reader, in the order they are called ----
  virtual void ShowOfflineReport(const GameSceneManagers& m);  // OfflineGain: alpha 1, blocks, interactable
  virtual void SetCurrentlyLoading(const GameSceneManagers& m, bool loading);  // SaveManager.CurrentlyLoading
  // TrainingManager.Load: each saved entry to every module of that trainingName (TrainingObject.FromData;
  // BD twin, then the double when above 0). `saved` holds no nulls.
  virtual void LoadTraining(const GameSceneManagers& m, const std::vector<std::shared_ptr<TrainingData>>& saved);
  virtual void CurrentWaifuSet(const GameSceneManagers& m);  // template by WaifuSOID, bonus display
  // Binds each companion of `list` to its template; a record the companions cannot hold is logged and dropped.
  virtual void LinkWaifuTemplates(const GameSceneManagers& m, std::vector<std::shared_ptr<WaifuData>>& list);
  virtual void WaifuModeSet(const GameSceneManagers& m);  // SetWaifuMode: the companion menu
  // The auto-feeder setters' own part once the limits are stored: the text round trip through the amount
  // parser, the input fields, the soul-use confirmation (ConfirmAutoFeederSouls), ConfirmSoulLimit.
  virtual void AutoFeederLimitsSet(const GameSceneManagers& m);
  virtual void ClearSlimeParty(const GameSceneManagers& m);     // ClearParty: hide, unlink displays; list still full
  virtual void SlimePartyRestored(const GameSceneManagers& m);  // slime templates by waifuSOID, RefreshParty
  virtual void BuyMultiSet(const GameSceneManagers& m);         // SetBuyMulti: recolour the six buttons
  virtual void ColorWheelToggled(const GameSceneManagers& m);   // ToggleWheel: wheel and check box
  virtual void AlchemyListDirty(const GameSceneManagers& m);    // AlchemyLab.shouldRebuildList = true
  virtual void RecipesRestored(const GameSceneManagers& m);     // GenerateRecipes, RebuildRecipeList(false)
  virtual void ClearInventory(const GameSceneManagers& m);      // bag slots, equipment slots, catalogue links
  virtual void OldInventory(const GameSceneManagers& m, const GameData& record);  // the legacy inventory text
  // Inventory strings present: clear the first bag, decode the four strings, equip, clear the rest,
  // AddItem for bag entries, UpdateFilter. The sort dropdown is set after it.
  virtual void RestoreInventoryItems(const GameSceneManagers& m, const GameData& record);
  virtual void InventoryRestored(const GameSceneManagers& m);  // Sort, first bag width 663, loadout name
  virtual void CloseAllTutorial(const GameSceneManagers& m);
  virtual void SelectPortrait(const GameSceneManagers& m);       // FoodProd.SelectPortrait(portraitSelected)
  virtual void MinionLabBonuses(const GameSceneManagers& m);     // the eight lab bonuses from the levels
  virtual void ShowCurrentLocation(const GameSceneManagers& m);  // StageMap.CurrentLocation()
  // Round ticks 0, MonsterSpawn, PetCurrentHealth = PetMaxHealth, HUD full, TimeRemaining 2000, flags off.
  virtual void ResetAdventureFight(const GameSceneManagers& m);
  virtual void UpdateMinionStats(const GameSceneManagers& m);     // MinionMain.UpdateStats()
  virtual void StageRefresh(const GameSceneManagers& m);          // HeroDamage.Recompute, GameManager.RefreshStage
  virtual void FancySlidersApplied(const GameSceneManagers& m);   // SetOn() when Setting is 0, else SetOff()
  virtual void BaitDropdownsChanged(const GameSceneManagers& m);  // OnValueChanged1, 2, 3 in order
  virtual void StoryEffect(const GameSceneManagers& m);
  // The end actions, in this order.
  virtual void ResumeArenaFight(const GameSceneManagers& m);
  virtual void RewriteAchievementLabels(const GameSceneManagers& m);
  virtual void SpellTicksOnOff(const GameSceneManagers& m);
  virtual void BabySynergyOnOff(const GameSceneManagers& m);
  virtual void ArenaSkillTicksOnOff(const GameSceneManagers& m);
  virtual void ShowTransferFields(const GameSceneManagers& m);  // ManaField and AutoSpiritField texts
  virtual void ResetFishingTimers(const GameSceneManagers& m);  // IdleFishingTimer, FatigueRecoveryTimer 0, LogList
  virtual void DailyRewardClaimStatus(const GameSceneManagers& m);
  virtual void GeneratorStates(const GameSceneManagers& m);
  virtual void FixUpBuild679(const GameSceneManagers& m);  // total plaza perks recomputed
  virtual void FixUpBuild739(const GameSceneManagers& m);  // love potions refunded as souls
  virtual void UnlockGates(const GameSceneManagers& m);    // Tooltip.RunUnlockGates: the covers of the loaded game
};

}  // namespace vork
