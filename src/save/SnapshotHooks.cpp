#include "save/SnapshotHooks.h"

#include "economy/ManaInput.h"
#include "game/registry/GameSceneManagers.h"
#include "save/format/GameData.h"

namespace vork {

// Open hooks do nothing: the feature that owns the behaviour fills the body when it lands.

std::vector<std::shared_ptr<TrainingData>> SnapshotHooks::SaveTraining(const GameSceneManagers& /*m*/) { return {}; }
void SnapshotHooks::WriteInventoryStrings(const GameSceneManagers& /*m*/, GameData& /*record*/) {}
void SnapshotHooks::ShowOfflineReport(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::SetCurrentlyLoading(const GameSceneManagers& /*m*/, bool /*loading*/) {}
void SnapshotHooks::LoadTraining(const GameSceneManagers& /*m*/,
                                 const std::vector<std::shared_ptr<TrainingData>>& /*saved*/) {}
void SnapshotHooks::CurrentWaifuSet(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::LinkWaifuTemplates(const GameSceneManagers& /*m*/,
                                       const std::vector<std::shared_ptr<WaifuData>>& /*list*/) {}
void SnapshotHooks::WaifuModeSet(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::AutoFeederLimitsSet(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ClearSlimeParty(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::SlimePartyRestored(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::BuyMultiSet(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ColorWheelToggled(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::AlchemyListDirty(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::RecipesRestored(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ClearInventory(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::OldInventory(const GameSceneManagers& /*m*/, const GameData& /*record*/) {}
void SnapshotHooks::RestoreInventoryItems(const GameSceneManagers& /*m*/, const GameData& /*record*/) {}
void SnapshotHooks::InventoryRestored(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::CloseAllTutorial(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::SelectPortrait(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::MinionLabBonuses(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ShowCurrentLocation(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ResetAdventureFight(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::UpdateMinionStats(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::StageRefresh(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::FancySlidersApplied(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::BaitDropdownsChanged(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::StoryEffect(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ResumeArenaFight(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::RewriteAchievementLabels(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::SpellTicksOnOff(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::BabySynergyOnOff(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ArenaSkillTicksOnOff(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::ShowTransferFields(const GameSceneManagers& m) {
  if (auto* input = m.Get<ManaInput>()) input->ShowLoadedFields();
}
void SnapshotHooks::ResetFishingTimers(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::DailyRewardClaimStatus(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::GeneratorStates(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::FixUpBuild679(const GameSceneManagers& /*m*/) {}
void SnapshotHooks::FixUpBuild739(const GameSceneManagers& /*m*/) {}

}  // namespace vork
