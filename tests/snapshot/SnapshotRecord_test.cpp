// Record -> reader -> writer: a record with a value of its own in every member, copied into a scene and
// snapshotted again, gives every member back except the documented ones, each checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "SnapshotTestScene.h"
#include "adventure/MinionMain.h"
#include "items/InventoryStrings.h"

namespace vork::test {
namespace {

using snapshot::kMemberCount;
using snapshot::MemberId;

// Arrays take the length the live record has (the managers' expected lengths), else 3.
template <class T>
NetArray<T> ArrayLike(const NetArray<T>& like, std::size_t k) {
  const std::size_t n = like ? like->size() : 3;
  auto a = MakeNetArray<T>(std::vector<T>(n));
  for (std::size_t i = 0; i < n; ++i) {
    if constexpr (std::is_same_v<T, BigValue>)
      (*a)[i] = DistinctBig(k + i);
    else
      (*a)[i] = static_cast<T>(k + i + 1);
  }
  return a;
}

struct Filler {
  std::size_t k;
  void operator()(double& v, const double&) const { v = DistinctDouble(k); }
  void operator()(std::int32_t& v, const std::int32_t&) const { v = DistinctInt(k); }
  void operator()(BigValue& v, const BigValue&) const { v = DistinctBig(k); }
  void operator()(NetString& v, const NetString&) const { v = DistinctString(k); }
  void operator()(float& v, const float&) const { v = DistinctFloat(k); }
  void operator()(bool& v, const bool&) const { v = true; }
  void operator()(platform::DateTime& v, const platform::DateTime&) const { v.ticks = static_cast<std::int64_t>(k); }
  template <class T>
  void operator()(NetArray<T>& v, const NetArray<T>& like) const {
    if constexpr (std::is_same_v<T, std::shared_ptr<WaifuData>>) {
      v = MakeNetArray<T>({LoadableWaifu(1), LoadableWaifu(2)});
    } else if constexpr (std::is_same_v<T, std::shared_ptr<SlimeData>>) {
      v = MakeNetArray<T>({std::make_shared<typename T::element_type>(), std::make_shared<typename T::element_type>()});
    } else {
      v = ArrayLike(v ? v : like, k);
    }
  }
  void operator()(std::shared_ptr<WaifuData>& v, const std::shared_ptr<WaifuData>&) const {
    v = LoadableWaifu(DistinctInt(k));
  }
  void operator()(NetListRef<TrainingData>& v, const NetListRef<TrainingData>&) const {
    v = std::make_shared<NetList<TrainingData>>();
    v->Add(std::make_shared<TrainingData>());
  }
  void operator()(std::shared_ptr<LoadoutWrapper>& v, const std::shared_ptr<LoadoutWrapper>& like) const {
    v = std::make_shared<LoadoutWrapper>();
    v->loadouts = MakeNetArray(*like->loadouts);  // ten loadouts of ten ids, the live shape
    (*v->loadouts)[0] = std::make_shared<LoadoutData>(*(*v->loadouts)[0]);
    (*v->loadouts)[0]->loname = DistinctString(k);
  }
};

// Equal values; shared objects by identity; arrays by content.
struct Equal {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    if constexpr (std::is_same_v<T, BigValue>)
      return Same(a, b);
    else if constexpr (std::is_same_v<T, platform::DateTime>)
      return a.ticks == b.ticks;
    else if constexpr (std::is_same_v<T, std::shared_ptr<LoadoutWrapper>>)
      return a && b && a->loadouts == b->loadouts;
    else if constexpr (std::is_same_v<T, NetListRef<TrainingData>>)
      return a && b && a->Count() == b->Count();
    else if constexpr (std::is_same_v<T, NetArray<BigValue>>) {
      if (!a || !b) return a == b;
      if (a->size() != b->size()) return false;
      for (std::size_t i = 0; i < a->size(); ++i)
        if (!Same((*a)[i], (*b)[i])) return false;
      return true;
    } else if constexpr (requires {
                           *a == *b;
                           a == nullptr;
                         }) {
      return (!a || !b) ? a == b : *a == *b;  // primitive arrays by content, companions by identity below
    } else {
      return a == b;
    }
  }
  bool operator()(const std::shared_ptr<WaifuData>& a, const std::shared_ptr<WaifuData>& b) const { return a == b; }
};

template <class F>
void ForEachPair(GameData& a, const GameData& b, F&& f) {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) f(MemberId::Name, a.Name, b.Name);
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
}

template <class F>
void ForEachTriple(const GameData& a, const GameData& b, const GameData& c, F&& f) {
#define VORK_MEMBER(Name, Kind, Owner, Block, ...) f(MemberId::Name, a.Name, b.Name, c.Name);
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
}

TEST(SnapshotRecord, EveryMemberComesBackButTheDocumentedOnes) {
  TestScene scene;
  const auto live = scene.gdm->GetDataSnapshot();
  GameData saved;
  ForEachPair(saved, *live,
              [](MemberId id, auto& field, const auto& like) { Filler{snapshot::Index(id)}(field, like); });
  saved.Stage1 = static_cast<std::int32_t>(saved.MaxStage) + 1;  // within reach, or the stage refresh clamps it
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(saved));
  const auto again = scene.gdm->GetDataSnapshot();
  const GameData fresh;

  // What the writer gives instead of the saved value, by member.
  using Check = std::function<bool(const GameData&)>;
  const std::map<MemberId, Check> documented = {
      {MemberId::Platform, [](const GameData& r) { return r.Platform == 1; }},
      {MemberId::InventoryWidth, [](const GameData& r) { return r.InventoryWidth == 663.0f; }},
      // The two display settings come back as saved when they name a setting, else as a new game's.
      {MemberId::NotificationSpeed,
       [&saved](const GameData& r) {
         return r.NotificationSpeed == GameDataManager::LoadedNotificationSpeed(saved.NotificationSpeed);
       }},
      {MemberId::NumberFormat,
       [&saved](const GameData& r) {
         return r.NumberFormat == GameDataManager::LoadedNumberFormat(saved.NumberFormat);
       }},
      {MemberId::Inventory, [](const GameData& r) { return !r.Inventory; }},
      {MemberId::SoulManaTimeBonus, [](const GameData& r) { return r.SoulManaTimeBonus == 1; }},
      {MemberId::SoulRewardTimeBonus, [](const GameData& r) { return r.SoulRewardTimeBonus == 1; }},
      {MemberId::SoulYogaTimeBonus, [](const GameData& r) { return r.SoulYogaTimeBonus == 1; }},
      {MemberId::SoulGatheringTimeBonus, [](const GameData& r) { return r.SoulGatheringTimeBonus == 1; }},
      {MemberId::SoulSlimesTimeBonus, [](const GameData& r) { return r.SoulSlimesTimeBonus == 1; }},
      {MemberId::SoulPerksTimeBonus, [](const GameData& r) { return r.SoulPerksTimeBonus == 1; }},
      {MemberId::SoulClassesTimeBonus, [](const GameData& r) { return r.SoulClassesTimeBonus == 1; }},
      {MemberId::SoulSynergyTimeBonus, [](const GameData& r) { return r.SoulSynergyTimeBonus == 1; }},
      {MemberId::SoulArenaTimeBonus, [](const GameData& r) { return r.SoulArenaTimeBonus == 1; }},
      // The companions' mode flag is on only for a saved 1; the writer saves it as 1 or 0.
      {MemberId::WaifuMode, [](const GameData& r) { return r.WaifuMode == 0; }},
      // The fancy look's switch: any setting but 0 turns the look off, which stores 1.
      {MemberId::FancyOnOff, [](const GameData& r) { return r.FancyOnOff == 1; }},
      // The trigger passes through its percentage setter, held to 75 %.
      {MemberId::soulfeedtriggerpercent, [](const GameData& r) { return r.soulfeedtriggerpercent == 0.75; }},
      // The inventory strings saved here are no inventory strings: read as empty, written as what the
      // inventory now holds. The sort selector's position is held to its entries.
      {MemberId::invEquippedItemIDs,
       [&scene](const GameData& r) {
         return r.invEquippedItemIDs == InventoryStrings::Write(scene.Get<InventoryScript>()).equippedIDs;
       }},
      {MemberId::invEquippedItemLevels,
       [&scene](const GameData& r) {
         return r.invEquippedItemLevels == InventoryStrings::Write(scene.Get<InventoryScript>()).equippedLevels;
       }},
      {MemberId::invInventoryItemIDs,
       [&scene](const GameData& r) {
         return r.invInventoryItemIDs == InventoryStrings::Write(scene.Get<InventoryScript>()).inventoryIDs;
       }},
      {MemberId::invInventoryItemLevels,
       [&scene](const GameData& r) {
         return r.invInventoryItemLevels == InventoryStrings::Write(scene.Get<InventoryScript>()).inventoryLevels;
       }},
      {MemberId::SortFilter,
       [&scene](const GameData& r) {
         return r.SortFilter == static_cast<std::int32_t>(scene.Get<InventoryScript>().SortFilterOptions.size()) - 1;
       }},
      // One entry per training module, by name: a saved entry no module takes is not written again.
      {MemberId::Training,
       [&scene](const GameData& r) {
         return r.Training &&
                r.Training->Count() == static_cast<std::int32_t>(scene.Get<TrainingManager>().trainingTypes.size());
       }},
      // The generator's pass after the load works the multiplier out again from its factors.
      {MemberId::GeneratorBonusBonus,
       [&scene](const GameData& r) {
         return r.GeneratorBonusBonus == scene.Get<PowerMana>().GeneratorMultiplier(false);
       }},
      // The fishing level is held to the curve's 1 to 1,000 (its offence bonus follows), the dropdowns to the 32
      // fish, and the recovery count starts afresh.
      {MemberId::FishingSkill,
       [&saved](const GameData& r) { return r.FishingSkill == std::clamp(saved.FishingSkill, 1.0, 1000.0); }},
      {MemberId::FishingOffDefBonuses,
       [&scene](const GameData& r) {
         return r.FishingOffDefBonuses == scene.Get<FishingMain>().OffDefBonusAt(r.FishingSkill);
       }},
      {MemberId::FatigueRecoveryTimer, [](const GameData& r) { return r.FatigueRecoveryTimer == 0; }},
      // A fight number that names none of the four pits is read as none.
      {MemberId::ArenaCurrentFight,
       [&saved](const GameData& r) {
         const std::int32_t f = saved.ArenaCurrentFight;
         return r.ArenaCurrentFight == (f >= 0 && f <= 4 ? f : 0);
       }},
      {MemberId::MasterBaitDropdown1,
       [&saved](const GameData& r) { return r.MasterBaitDropdown1 == std::clamp(saved.MasterBaitDropdown1, 0, 31); }},
      {MemberId::MasterBaitDropdown2,
       [&saved](const GameData& r) { return r.MasterBaitDropdown2 == std::clamp(saved.MasterBaitDropdown2, 0, 31); }},
      {MemberId::MasterBaitDropdown3,
       [&saved](const GameData& r) { return r.MasterBaitDropdown3 == std::clamp(saved.MasterBaitDropdown3, 0, 31); }},
      // A running mix without three colours in its slots is stopped, and drawing the recipe book again makes
      // the eight single-colour triples known, counting those the save did not know.
      {MemberId::ALabmixProgress, [](const GameData& r) { return r.ALabmixProgress == 0 && !r.ALabMixing; }},
      {MemberId::ALabMixing, [](const GameData& r) { return !r.ALabMixing; }},
      {MemberId::TestedRecipes,
       [&saved](const GameData& r) {
         return r.TestedRecipes >= saved.TestedRecipes && r.TestedRecipes <= saved.TestedRecipes + 8;
       }},
      // The load refills the minion's health to its maximum.
      {MemberId::PetCurrentHealth,
       [&scene](const GameData& r) { return r.PetCurrentHealth == scene.Get<MinionMain>().PetMaxHealth; }},
  };

  std::size_t same = 0;
  ForEachTriple(*again, saved, fresh, [&](MemberId id, const auto& written, const auto& original, const auto& initial) {
    const std::size_t k = snapshot::Index(id);
    const std::string_view name = snapshot::kMemberNames[k];
    if (auto it = documented.find(id); it != documented.end()) {
      EXPECT_TRUE(it->second(*again)) << name;
    } else if (snapshot::kReadWay[k] == snapshot::Way::Skipped) {
      // Legacy twins and retired members: never read, never written.
      EXPECT_TRUE(Equal{}(written, initial)) << name << " should keep the new-record value";
    } else {
      EXPECT_TRUE(Equal{}(written, original)) << name;
      ++same;
    }
  });
  EXPECT_EQ(same, 3063u - 25u);  // every member read, less the twenty-five read ones documented above

  // The collections the managers took over are the record's own objects.
  EXPECT_EQ((*again->HaremWaifu)[1], (*saved.HaremWaifu)[1]);
  EXPECT_EQ(again->frankenbonus, saved.frankenbonus);
  EXPECT_NE(again->WarriorSkills, saved.WarriorSkills);  // the hub copies its four arrays
}

TEST(SnapshotRecord, EachRuleMemberIsReadOnceInTheLoadOrder) {
  TestScene scene;
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(*scene.gdm->GetDataSnapshot()));
  const auto& reads = scene.gdm->LastRuleReads();
  for (std::size_t k = 0; k < kMemberCount; ++k) {
    EXPECT_EQ(reads[k], snapshot::ReadByRule(static_cast<MemberId>(k)) ? 1 : 0) << snapshot::kMemberNames[k];
  }
}

}  // namespace
}  // namespace vork::test
