#include "save/GameDataManager.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "save/format/GameData.h"
#include "save/format/SaveLog.h"
#include "save/snapshot/SnapshotArrays.h"
#include "save/snapshot/SnapshotCopies.h"

namespace vork {

using snapshot::MemberId;
using snapshot::TakeArray;
static_assert(GameDataManager::kMemberCount == snapshot::kMemberCount);

namespace {

// As TakeArray, but into a new array of big values in normal form (the hub's goal and skill arrays are never
// shared with the record). A missing array keeps the live one.
void CopyBigArray(NetArray<BigValue>& live, const NetArray<BigValue>& saved, std::string_view member) {
  if (!saved) {
    SaveLog::LogWarning("Save: " + std::string(member) + " is missing; the current values stay");
    return;
  }
  auto copy = MakeNetArray<BigValue>(live && live->size() != saved->size() ? *live : *saved);
  if (copy->size() != saved->size()) snapshot::LogLength(member, saved->size(), copy->size());
  for (std::size_t i = 0; i < std::min(saved->size(), copy->size()); ++i) (*copy)[i] = (*saved)[i].Normalized();
  live = std::move(copy);
}

// A record's big values may come in any form; managers hold them normalised.
BigValue Loaded(const BigValue& value) { return value.Normalized(); }

template <class T>
void ZeroArray(NetArray<T>& live) {
  if (live) std::fill(live->begin(), live->end(), T{});
}

template <class T>
NetArray<T> NewArrayOf(const NetArray<T>& live) {
  return live ? MakeNetArray<T>(*live) : nullptr;
}

// The non-null entries of a saved object array (a damaged record may hold nulls the game would trip on).
template <class T>
std::vector<std::shared_ptr<T>> Present(const NetArray<std::shared_ptr<T>>& saved, std::string_view member) {
  std::vector<std::shared_ptr<T>> out;
  if (!saved) return out;
  out.reserve(saved->size());
  for (const auto& item : *saved) {
    if (item) out.push_back(item);
  }
  if (out.size() != saved->size()) {
    SaveLog::LogWarning("Save: " + std::string(member) + " holds empty entries; skipped");
  }
  return out;
}

// InventoryScript.LoadOuts: made on first use as ten loadouts "Loadout 1" .. "Loadout 10" of ten empty ids.
NetArray<std::shared_ptr<LoadoutData>>& LoadOuts(InventoryScript& inventory) { return inventory.LoadOuts(); }

// The shape the inventory relies on: ten loadouts of ten item ids (its keys and the equipment match read
// them by index).
bool WellFormedLoadouts(const std::vector<std::shared_ptr<LoadoutData>>& loadouts) {
  if (loadouts.size() != GameDataManager::kLoadoutCount) return false;
  return std::all_of(loadouts.begin(), loadouts.end(), [](const std::shared_ptr<LoadoutData>& l) {
    return l && l->itemIDs && l->itemIDs->size() == GameDataManager::kLoadoutItemCount;
  });
}

}  // namespace

GameDataManager::GameDataManager() : ownHooks_(std::make_unique<SnapshotHooks>()), hooks_(ownHooks_.get()) {}

GameDataManager::~GameDataManager() = default;

void GameDataManager::SetManagers(const GameSceneManagers& managers) {
  managers_ = managers;
  managersSet_ = true;
}

const GameSceneManagers& GameDataManager::Managers() {
  if (!managersSet_) {
    managers_ = GameScene::Find(runtime());
    managersSet_ = snapshot::MissingOwner(managers_).empty();  // look again next time while incomplete
  }
  return managers_;
}

void GameDataManager::SetHooks(SnapshotHooks* hooks) { hooks_ = hooks ? hooks : ownHooks_.get(); }

bool GameDataManager::EnsureManagers(const char* action) {
  const std::string_view missing = snapshot::MissingOwner(Managers());
  if (missing.empty()) return true;
  SaveLog::LogError(std::string(action) + " needs the game scene's " + std::string(missing) +
                    ", which is not loaded; nothing was changed");
  return false;
}

std::shared_ptr<platform::SeededRandom> GameDataManager::NewGenerator() {
  // The runtime's unseeded source stands for the platform's default seeding (the clock's tick count).
  const int seed = services().random->Range(0, std::numeric_limits<int>::max());
  return std::make_shared<platform::SeededRandom>(seed);
}

void GameDataManager::Read(const GameData& d, MemberId first, MemberId last) {
  const auto copies = snapshot::ReadCopies();
  for (std::size_t k = snapshot::Index(first); k <= snapshot::Index(last); ++k) {
    if (!copies[k]) continue;
    copies[k](d, managers_);
    ++ruleReads_[k];
  }
}

// ---------------------------------------------------------------------------------------------------------
// Writer

std::shared_ptr<GameData> GameDataManager::GetDataSnapshot() {
  if (!EnsureManagers("The snapshot")) return nullptr;
  auto d = std::make_shared<GameData>();
  const auto copies = snapshot::WriteCopies();
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
    if (copies[k]) copies[k](*d, managers_);
  }
  WriteByHand(*d);
  return d;
}

// The members the rule cannot copy: accessors, conversions, collections, fixed values.
void GameDataManager::WriteByHand(GameData& d) {
  const GameSceneManagers& m = managers_;

  GameManager& gm = *m.Get<GameManager>();
  d.Platform = kSavedPlatform;
  d.CurrentSoul = gm.CurrentSoul();
  d.ManaInputBD = gm.ManaInputBD();  // the stored value: reading raises no change notice
  d.SoulManaInput1BD = gm.SoulManaInput1BD();
  d.SoulManaInput2BD = gm.SoulManaInput2BD();
  d.SoulManaInput3BD = gm.SoulManaInput3BD();
  d.SoulManaInput4BD = gm.SoulManaInput4BD();
  d.OffenseGoalBD = NewArrayOf(gm.OffenseGoalBD);
  d.DefenseGoalBD = NewArrayOf(gm.DefenseGoalBD);
  d.WarriorSkills = NewArrayOf(gm.WarriorSkills);
  d.ShadowSkills = NewArrayOf(gm.ShadowSkills);
  d.NumberFormat = gm.NumberFormat;

  auto training = std::make_shared<NetList<TrainingData>>();
  for (auto& entry : hooks_->SaveTraining(m)) training->Add(std::move(entry));
  d.Training = std::move(training);

  const WaifuMain& wm = *m.Get<WaifuMain>();
  d.HaremWaifu = MakeNetArray(wm.harem);
  d.MuseumWaifu = MakeNetArray(wm.museum);
  d.WaifuMode = wm.waifuMode ? 1 : 0;

  const SlimeAdventures& sa = *m.Get<SlimeAdventures>();
  d.SAdvSlimePartyData = MakeNetArray(sa.SlimeParty);
  d.SAPrestigePoints = sa.PrestigePoints();
  d.SANextPrestigePoints = sa.NextPrestigePoints();
  d.SABestPrestigePoints = sa.BestPrestigePoints();

  InventoryScript& inv = *m.Get<InventoryScript>();
  d.Inventory = std::nullopt;
  hooks_->WriteInventoryStrings(m, d);
  d.loadouts->loadouts = LoadOuts(inv);  // the constructor's wrapper, holding the live array
  d.InventoryWidth = kInventoryWidth;

  const MinionMain& mm = *m.Get<MinionMain>();
  d.PetDamage = mm.PetDamage();
  d.PetDefense = mm.PetDefense();
  d.PetLevel = mm.PetLevel();

  // The nine timed soul-shop potions are saved as expired whatever runs now.
  d.SoulManaTimeBonus = 1;
  d.SoulRewardTimeBonus = 1;
  d.SoulYogaTimeBonus = 1;
  d.SoulGatheringTimeBonus = 1;
  d.SoulSlimesTimeBonus = 1;
  d.SoulPerksTimeBonus = 1;
  d.SoulClassesTimeBonus = 1;
  d.SoulSynergyTimeBonus = 1;
  d.SoulArenaTimeBonus = 1;
}

// ---------------------------------------------------------------------------------------------------------
// Reader. The order is the game's: later steps and hooks read what earlier ones restored, and a few values
// restored late (the stage fight's reward texts, the portal HP) win over what a hook set before them.

std::int32_t GameDataManager::LoadedNumberFormat(std::int32_t saved) {
  return saved >= StringUtils::NF_SHORT && saved <= StringUtils::NF_ENGINEERING ? saved
                                                                                : StringUtils::DefaultNumberFormat;
}

std::int32_t GameDataManager::LoadedNotificationSpeed(std::int32_t saved) {
  return saved >= static_cast<std::int32_t>(NotificationSettings::NORMAL) &&
                 saved <= static_cast<std::int32_t>(NotificationSettings::OFF)
             ? saved
             : static_cast<std::int32_t>(NotificationSettings::OFF);
}

bool GameDataManager::LoadDataFromSnapshot(const GameData& d) {
  if (!EnsureManagers("Loading a save")) return false;
  ruleReads_.fill(0);
  const GameSceneManagers& m = managers_;

  hooks_->ShowOfflineReport(m);
  hooks_->SetCurrentlyLoading(m, true);
  Read(d, MemberId::StartingPlatform, MemberId::Platform);
  Read(d, MemberId::OfflinePots);
  Read(d, MemberId::OfflineMobKilled);

  std::vector<std::shared_ptr<TrainingData>> training;
  if (d.Training) {
    // The stream's count is checked against its element array: never read past the slots it has.
    const std::int32_t count = std::max<std::int32_t>(0, std::min(d.Training->Count(), d.Training->Capacity()));
    for (std::int32_t i = 0; i < count; ++i) {
      if ((*d.Training)[i]) training.push_back((*d.Training)[i]);
    }
  }
  hooks_->LoadTraining(m, training);

  RestoreCompanions(d);
  RestoreAutoFeeder(d);
  RestoreSlimeAdventure(d);
  RestoreAlchemyLab(d);
  RestoreInventory(d);
  RestoreHub(d);
  RestoreFeatures(d);
  RestoreLateFeatures(d);
  AfterRestore();
  hooks_->SetCurrentlyLoading(m, false);
  return true;
}

void GameDataManager::RestoreCompanions(const GameData& d) {
  const GameSceneManagers& m = managers_;
  WaifuMain& wm = *m.Get<WaifuMain>();
  Read(d, MemberId::AncestryLevel, MemberId::AncestryExp);
  Read(d, MemberId::CurrentWaifu);
  hooks_->CurrentWaifuSet(m);
  Read(d, MemberId::TotalAncestryTime);

  // A stream missing from a saved companion is made fresh (each on its own: a record may keep one and lack the
  // other); the others continue their saved streams.
  wm.harem = Present(d.HaremWaifu, "HaremWaifu");
  for (const auto& waifu : wm.harem) {
    if (!waifu->randWant) waifu->randWant = NewGenerator();
    if (!waifu->randLevel) waifu->randLevel = NewGenerator();
  }
  Read(d, MemberId::frankenbonus);
  hooks_->LinkWaifuTemplates(m, wm.harem);
  wm.museum = Present(d.MuseumWaifu, "MuseumWaifu");
  hooks_->LinkWaifuTemplates(m, wm.museum);

  wm.waifuMode = d.WaifuMode == 1;
  hooks_->WaifuModeSet(m);
  Read(d, MemberId::WaifuOffline);
  if (wm.currentWaifu) {
    if (!wm.currentWaifu->randWant) wm.currentWaifu->randWant = NewGenerator();
    if (!wm.currentWaifu->randLevel) wm.currentWaifu->randLevel = NewGenerator();
  }
}

void GameDataManager::RestoreAutoFeeder(const GameData& d) {
  AutoFeeder& af = *managers_.Get<AutoFeeder>();
  Read(d, MemberId::goldfeedlimit, MemberId::soulfeedlimit);
  // The trigger is held to 0 .. 0.75 as the fraction it is saved as (scaling it to a percentage and back would
  // move some saved values by an ulp); a value that is not a number reads as 0.
  const double trigger = d.soulfeedtriggerpercent;
  af.soultriggerpercent = trigger > 0 ? std::min(trigger, 0.75) : 0.0;
  hooks_->AutoFeederLimitsSet(managers_);
}

void GameDataManager::RestoreSlimeAdventure(const GameData& d) {
  const GameSceneManagers& m = managers_;
  SlimeAdventures& sa = *m.Get<SlimeAdventures>();
  hooks_->ClearSlimeParty(m);
  sa.SlimeParty = Present(d.SAdvSlimePartyData, "SAdvSlimePartyData");
  hooks_->SlimePartyRestored(m);
  Read(d, MemberId::SAdvCurrentStage, MemberId::SAPrestigeUpgradesD);
  // Stage 0 has no health and a negative stage none that is a number: a damaged save would stall the fight.
  if (sa.CurrentStage < 1 || sa.MaxStage < sa.CurrentStage) {
    SaveLog::LogWarning("Save: slime stages " + std::to_string(sa.CurrentStage) + " / " + std::to_string(sa.MaxStage) +
                        " are out of order; held to stage 1 and the frontier");
    sa.CurrentStage = std::max(1, sa.CurrentStage);
    sa.MaxStage = std::max(sa.CurrentStage, sa.MaxStage);
  }
  sa.SetPrestigePoints(d.SAPrestigePoints);
  sa.SetNextPrestigePoints(d.SANextPrestigePoints);
  Read(d, MemberId::SAChargesLeft, MemberId::SAPauseAnimation);
  sa.SetBestPrestigePoints(d.SABestPrestigePoints);
  Read(d, MemberId::SAHighestJPS, MemberId::SlimeUpgradeBuyMulti);
  hooks_->BuyMultiSet(m);
}

void GameDataManager::RestoreAlchemyLab(const GameData& d) {
  const GameSceneManagers& m = managers_;
  AlchemyLab& al = *m.Get<AlchemyLab>();
  if (d.ALabSlimeJuices)
    TakeArray(al.SlimeJuices, d.ALabSlimeJuices, "ALabSlimeJuices");
  else
    ZeroArray(al.SlimeJuices);
  Read(d, MemberId::ALabpotionMix, MemberId::ALabmixComplete);  // a missing mix keeps the live one
  if (d.ALabCompletedMixes)
    TakeArray(al.completedMixes, d.ALabCompletedMixes, "ALabCompletedMixes");
  else
    ZeroArray(al.completedMixes);
  Read(d, MemberId::ALabmaking, MemberId::ALabMixing);
  Read(d, MemberId::UMuseumBonus);
  Read(d, MemberId::PrestigeCount, MemberId::UAutoPrestigeSlimes);
  Read(d, MemberId::ColorBlindMode);
  // Stored negated, then ToggleWheel negates it back to the saved value (here) and redraws (the hook).
  al.ReverseColor = !d.ReverseColor;
  al.ReverseColor = !al.ReverseColor;
  hooks_->ColorWheelToggled(m);
  Read(d, MemberId::AlchSortFilter, MemberId::ShowColorMixes);
  hooks_->AlchemyListDirty(m);

  RecipeList& rl = *m.Get<RecipeList>();
  if (d.ALabrecipes) {
    TakeArray(rl.recipes, d.ALabrecipes, "ALabrecipes");
    rl.TestedCount = d.TestedRecipes;
  } else {
    ZeroArray(rl.recipes);  // ClearKnown
    rl.TestedCount = 0;
  }
  Read(d, MemberId::ALabRandSeed);
  hooks_->RecipesRestored(m);
}

void GameDataManager::RestoreInventory(const GameData& d) {
  const GameSceneManagers& m = managers_;
  InventoryScript& inv = *m.Get<InventoryScript>();
  if (d.loadouts && d.loadouts->loadouts) {
    const auto& saved = *d.loadouts->loadouts;
    if (WellFormedLoadouts(saved)) {
      inv._LoadOuts = d.loadouts->loadouts;
    } else {
      // Names and ids over the ten loadouts of ten ids the inventory indexes; the rest stays.
      SaveLog::LogWarning("Save: loadouts are not ten loadouts of ten items; the entries that fit were restored");
      auto& live = *LoadOuts(inv);
      for (std::size_t i = 0; i < std::min(saved.size(), live.size()); ++i) {
        if (!saved[i]) continue;
        live[i]->loname = saved[i]->loname;
        if (saved[i]->itemIDs) {
          const auto& ids = *saved[i]->itemIDs;
          std::copy_n(ids.begin(), std::min(ids.size(), live[i]->itemIDs->size()), live[i]->itemIDs->begin());
        }
      }
    }
  }
  hooks_->ClearInventory(m);
  if (d.Inventory) hooks_->OldInventory(m, d);
  if (d.invEquippedItemIDs) {
    hooks_->RestoreInventoryItems(m, d);
    inv.SortFilter = d.SortFilter;
    hooks_->InventoryRestored(m);
  }
}

void GameDataManager::RestoreHub(const GameData& d) {
  const GameSceneManagers& m = managers_;
  GameManager& gm = *m.Get<GameManager>();
  Read(d, MemberId::Stage1, MemberId::ManaInputBD);
  gm.SetCurrentSoul(d.CurrentSoul);
  gm.SetManaInputBD(Loaded(d.ManaInputBD));
  Read(d, MemberId::AutoSpiritInput);
  Read(d, MemberId::TotalManaSpell, MemberId::GameRateTime);
  Read(d, MemberId::SoulManaInput1, MemberId::RateGameDone);
  gm.SetSoulManaInput1BD(Loaded(d.SoulManaInput1BD));
  gm.SetSoulManaInput2BD(Loaded(d.SoulManaInput2BD));
  gm.SetSoulManaInput3BD(Loaded(d.SoulManaInput3BD));
  gm.SetSoulManaInput4BD(Loaded(d.SoulManaInput4BD));

  Read(d, MemberId::TutorialCount);
  hooks_->CloseAllTutorial(m);

  CopyBigArray(gm.OffenseGoalBD, d.OffenseGoalBD, "OffenseGoalBD");
  CopyBigArray(gm.DefenseGoalBD, d.DefenseGoalBD, "DefenseGoalBD");
  CopyBigArray(gm.WarriorSkills, d.WarriorSkills, "WarriorSkills");
  CopyBigArray(gm.ShadowSkills, d.ShadowSkills, "ShadowSkills");
  Read(d, MemberId::AutoSpellOn);

  // The achievement pages, in block order.
  Read(d, MemberId::BattleLevelLevel, MemberId::TotalMixesLevelTarget);
}

void GameDataManager::RestoreFeatures(const GameData& d) {
  const GameSceneManagers& m = managers_;
  Read(d, MemberId::AutoPrestigeOn, MemberId::MaxDemonMarket);
  Read(d, MemberId::FoodTimerIncomeOne, MemberId::PortraitSelected);
  hooks_->SelectPortrait(m);
  Read(d, MemberId::PetCurrentHealth, MemberId::PetAttackSpeed);
  MinionMain& mm = *m.Get<MinionMain>();
  mm.SetPetDamage(d.PetDamage);
  mm.SetPetDefense(d.PetDefense);
  mm.SetPetLevel(d.PetLevel);
  Read(d, MemberId::FoodChargeCurrent, MemberId::RespawnLevel);
  hooks_->MinionLabBonuses(m);

  // Challenges, dungeons and the generator.
  Read(d, MemberId::ChallengeNumber, MemberId::C1Second);
  Read(d, MemberId::InvestedShadow, MemberId::TotalDungeonBeat);
  Read(d, MemberId::ManaRefillEssence, MemberId::TotalEssenceBD);
  Read(d, MemberId::GeneratorBonusBonus);

  // Demons, meditation, gathering, crafting, the towns, the battlefield and the twenty spells with their
  // automation, each in block order.
  Read(d, MemberId::BoostExpCurrentSlaves, MemberId::NextBabyIn);
  Read(d, MemberId::VoidGatheringLevel, MemberId::ScoutSaveLevel);
  Read(d, MemberId::DemonicEssence, MemberId::HellSpiritUpgradePlazaPerkLevel);
  Read(d, MemberId::AbracaCurrentMana, MemberId::ConjuringBonusTotal);

  // Shops: the special shop's slots and wave bonus come after the plain shop.
  Read(d, MemberId::ExpSpeedBonus, MemberId::AdvTimeWarpPrice);
  Read(d, MemberId::BuyLimitPriceBD, MemberId::AutoPow);
  Read(d, MemberId::SlimesBedsSlot, MemberId::SlimesVatsSlot);
  Read(d, MemberId::BFWaveOffDefBonus);
  Read(d, MemberId::SoulManaTimeQuantity1h, MemberId::SoulMuseumMin);
  SoulShop& sos = *m.Get<SoulShop>();
  sos.SoulManaTimeBonus = 1;
  sos.SoulRewardTimeBonus = 1;
  sos.SoulYogaTimeBonus = 1;
  sos.SoulGatheringTimeBonus = 1;
  sos.SoulSlimesTimeBonus = 1;
  sos.SoulPerksTimeBonus = 1;
  sos.SoulClassesTimeBonus = 1;
  sos.SoulSynergyTimeBonus = 1;
  sos.SoulArenaTimeBonus = 1;

  // Reincarnation and the challenge stats; the time-loop condition sits between the two stat blocks.
  Read(d, MemberId::RebirthConjuringBonusBD, MemberId::ReincBFBonusBD);
  Read(d, MemberId::TempManaLimit, MemberId::TempSpiritCapSave);
  Read(d, MemberId::TimeLoopCondition);
  Read(d, MemberId::TempAttackCurrentHP, MemberId::TempReincarnationPerk);
}

void GameDataManager::RestoreLateFeatures(const GameData& d) {
  const GameSceneManagers& m = managers_;

  // Adventure: the map is shown, the fight restarts from the restored minion, its stats are recomputed.
  Read(d, MemberId::CurrentMap);
  hooks_->ShowCurrentLocation(m);
  Read(d, MemberId::ExpReward);
  Read(d, MemberId::DimensionalDead, MemberId::DimensionalDead4);
  Read(d, MemberId::Material1, MemberId::UnlockAdvBait23);
  Read(d, MemberId::AdvTimeWarp, MemberId::AdvTimeWarpOnOff);
  hooks_->ResetAdventureFight(m);
  Read(d, MemberId::SkillTooltipOnOff);
  hooks_->UpdateMinionStats(m);
  Read(d, MemberId::EventCandy);

  // Events; the stage refresh recomputes the monster, then the saved reward texts are put back over it.
  Read(d, MemberId::SpookyMonsterLevel, MemberId::EventPointBonus);
  hooks_->StageRefresh(m);
  Read(d, MemberId::MonsterGoldRewardDisplay, MemberId::MonsterExpRewardDisplayBD);
  Read(d, MemberId::InputPercent);
  Read(d, MemberId::LoadoutUnlock, MemberId::SoulLoadoutUnlock);
  Read(d, MemberId::DullahanBossHP, MemberId::DullahanBossTimer);
  Read(d, MemberId::CanClaim);
  Read(d, MemberId::DullahanJoinFight, MemberId::EndaversJoinFight);

  // Settings: the player's number format and notification speed as saved; a value no setting has reads as
  // the new game's.
  m.Get<GameManager>()->NumberFormat = LoadedNumberFormat(d.NumberFormat);
  m.Get<NotificationManager>()->NotificationSpeed = LoadedNotificationSpeed(d.NotificationSpeed);
  Read(d, MemberId::AutoRight, MemberId::AutoLeft);
  Read(d, MemberId::SecToNextReward);
  Read(d, MemberId::DemonToolTipOnOff);
  Read(d, MemberId::FancyOnOff);
  hooks_->FancySlidersApplied(m);

  Read(d, MemberId::DailyTotalClaim, MemberId::LastRewardLog);
  Read(d, MemberId::MasteryCurrent, MemberId::BulkAmount);
  services().log->Info("Fish B: " + FormatDouble(d.FishingOffDefBonuses));
  Read(d, MemberId::FishingOffDefBonuses);
  services().log->Info("Fish C: " + FormatDouble(d.FishingOffDefBonuses));
  // Cooking, the plaza perks, the slime lab, classes, synergy, trophies, the Endavers flags, the bait quest.
  Read(d, MemberId::CookingLevel, MemberId::Quest3Done);
  Read(d, MemberId::MasterBaitDropdown1, MemberId::MasterBaitDropdown3);
  hooks_->BaitDropdownsChanged(m);

  Read(d, MemberId::AutoQuestCharges, MemberId::TotalQuestDone);
  // Arena, talents, the dump shop, Synergy V2 and darkness.
  Read(d, MemberId::ArenaToken, MemberId::AntigravityDABoost);

  Read(d, MemberId::DimensionalHP, MemberId::IFRetryOnOff);
  Read(d, MemberId::CurrentStory, MemberId::StoryEffectOn);
  hooks_->StoryEffect(m);
  Read(d, MemberId::OldPlayerSZ7, MemberId::Boss5SpecialLimit);
}

void GameDataManager::AfterRestore() {
  const GameSceneManagers& m = managers_;
  hooks_->ResumeArenaFight(m);
  hooks_->RewriteAchievementLabels(m);
  hooks_->SpellTicksOnOff(m);
  hooks_->BabySynergyOnOff(m);
  hooks_->ArenaSkillTicksOnOff(m);
  hooks_->ShowTransferFields(m);
  hooks_->ResetFishingTimers(m);
  hooks_->DailyRewardClaimStatus(m);
  hooks_->GeneratorStates(m);
  hooks_->FixUpBuild679(m);
  hooks_->FixUpBuild739(m);
  hooks_->UnlockGates(m);
}

}  // namespace vork
