// The members the snapshot handles by hand (other owner field names, accessors, setters, collections, fixed
// values) through a real save string: scene A -> save string -> scene B.
#include <gtest/gtest.h>

#include <functional>

#include "SnapshotTestScene.h"

namespace vork::test {
namespace {

struct Field {
  const char* name;
  std::function<void(const GameSceneManagers&, double)> set;
  std::function<double(const GameSceneManagers&)> get;
};

#define VORK_FIELD(Owner, field)                                                                        \
  Field {                                                                                               \
#Owner "." #field,                                                                                    \
            [](const GameSceneManagers& m, double v) {                                                        \
                m.Get<Owner>()->field = static_cast<std::remove_reference_t<decltype(m.Get<Owner>()->field)>>(v); \
            },                                                                                                \
            [](const GameSceneManagers& m) { return static_cast<double>(m.Get<Owner>()->field); } \
  }
#define VORK_BIG(Owner, field)                                                                                        \
  Field {                                                                                                             \
#Owner "." #field,                                                                                                \
        [](const GameSceneManagers& m,                                                                                \
           double v) { m.Get<Owner>()->field = BigValue(v); }, [](const GameSceneManagers&                            \
                                                                      m) { return m.Get<Owner>()->field.ToDouble(); } \
  }
#define VORK_ACCESSOR(Owner, getter, setter)                                                                          \
  Field {                                                                                                             \
#Owner "." #getter,                                                                                               \
        [](const GameSceneManagers& m,                                                                                \
           double v) { m.Get<Owner>()->setter(v); },                                                                  \
                                                  [](const GameSceneManagers&                                         \
                                                         m) { return static_cast<double>(m.Get<Owner>()->getter()); } \
  }
#define VORK_BIG_ACCESSOR(Owner, getter, setter)                                                                      \
  Field {                                                                                                             \
#Owner "." #getter,                                                                                               \
        [](const GameSceneManagers& m,                                                                                \
           double v) { m.Get<Owner>()->setter(BigValue(v)); },                                                        \
                                                            [](const GameSceneManagers&                               \
                                                                   m) { return m.Get<Owner>()->getter().ToDouble(); } \
  }

const std::vector<Field>& ByHandFields() {
  static const std::vector<Field> fields = {
      VORK_FIELD(GameManager, Stage),
      VORK_FIELD(GameManager, SoulLimit),
      VORK_ACCESSOR(GameManager, CurrentSoul, SetCurrentSoul),
      VORK_BIG_ACCESSOR(GameManager, ManaInputBD, SetManaInputBD),
      VORK_BIG_ACCESSOR(GameManager, SoulManaInput1BD, SetSoulManaInput1BD),
      VORK_BIG_ACCESSOR(GameManager, SoulManaInput2BD, SetSoulManaInput2BD),
      VORK_BIG_ACCESSOR(GameManager, SoulManaInput3BD, SetSoulManaInput3BD),
      VORK_BIG_ACCESSOR(GameManager, SoulManaInput4BD, SetSoulManaInput4BD),
      VORK_FIELD(WaifuMain, TotalTickTime),
      VORK_FIELD(WaifuMain, OfflineTime),
      VORK_FIELD(WaifuMain, waifuMode),
      VORK_FIELD(AutoFeeder, goldlimit),
      VORK_FIELD(AutoFeeder, loglimit),
      VORK_FIELD(AutoFeeder, orelimit),
      VORK_FIELD(AutoFeeder, gemlimit),
      VORK_FIELD(AutoFeeder, sardinelimit),
      VORK_FIELD(AutoFeeder, greedielimit),
      VORK_FIELD(AutoFeeder, slimelimit),
      VORK_FIELD(AutoFeeder, soullimit),
      VORK_FIELD(SlimeAdventures, CurrentStage),
      VORK_FIELD(SlimeAdventures, MaxStage),
      VORK_FIELD(SlimeAdventures, PrestigesLeft),
      VORK_FIELD(SlimeAdventures, PauseAnimation),
      VORK_FIELD(SlimeAdventures, HighestJPS),
      VORK_FIELD(SlimeAdventures, HighestStage),
      VORK_FIELD(SlimeAdventures, TotalSlimeEssense),
      VORK_FIELD(SlimeAdventures, BuyMulti),
      VORK_ACCESSOR(SlimeAdventures, PrestigePoints, SetPrestigePoints),
      VORK_ACCESSOR(SlimeAdventures, NextPrestigePoints, SetNextPrestigePoints),
      VORK_ACCESSOR(SlimeAdventures, BestPrestigePoints, SetBestPrestigePoints),
      VORK_FIELD(AlchemyLab, MixQueueLength),
      VORK_FIELD(AlchemyLab, mixProgress),
      VORK_FIELD(AlchemyLab, mixComplete),
      VORK_FIELD(AlchemyLab, making),
      VORK_FIELD(AlchemyLab, TimeWarp),
      VORK_FIELD(AlchemyLab, Mixing),
      VORK_FIELD(AlchemyLab, MinorPrestige),
      VORK_FIELD(AlchemyLab, ShowColorChange),
      VORK_FIELD(AlchemyLab, SortFilterDD),
      VORK_FIELD(AlchemyLab, ReverseColor),
      VORK_FIELD(RecipeList, TestedCount),
      VORK_FIELD(RecipeList, randseed),
      VORK_FIELD(AchievementsWaifu, WaifuHighestLevelLevel),
      VORK_FIELD(AchievementsWaifu, TotalSlimeEssenceCurrent),
      VORK_FIELD(FoodProd, RarityLevel),
      VORK_FIELD(FoodProd, portraitSelected),
      VORK_ACCESSOR(MinionMain, PetDamage, SetPetDamage),
      VORK_ACCESSOR(MinionMain, PetDefense, SetPetDefense),
      VORK_ACCESSOR(MinionMain, PetLevel, SetPetLevel),
      VORK_FIELD(MinionLab, SpeedLevel),
      VORK_BIG(PowerMana, PowerFishingEssenceBD),
      VORK_FIELD(PowerTimer, Second),
      VORK_FIELD(PowerTimer, V2Second),
      VORK_FIELD(SoulShop, SoulAutoFeederMin),
      VORK_BIG(AcceptReincarnation, ConjuringBonusBD),
      VORK_BIG(AcceptReincarnation, MeditationBonusBD),
      VORK_BIG(AcceptReincarnation, DEBonusBD),
      VORK_BIG(StatsSaveChallenge, TempPowerReincarnateEssenceBD),
      VORK_FIELD(FancySlidersOnOff, Setting),
      VORK_FIELD(PlazaPrestige, ArenaToken),
      VORK_FIELD(FishingMain, MasterBaitDropdown1),
      VORK_FIELD(FishingMain, MasterBaitDropdown2),
      VORK_FIELD(FishingMain, MasterBaitDropdown3),
  };
  return fields;
}

// Flags take 1; every other field a whole number of its own.
double ValueFor(std::size_t i, const Field& f) {
  const std::string_view name = f.name;
  const bool flag = name.ends_with("waifuMode") || name.ends_with("PauseAnimation") || name.ends_with("Mixing") ||
                    name.ends_with("ShowColorChange") || name.ends_with("ReverseColor");
  return flag ? 1.0 : 10.0 + static_cast<double>(i);
}

TEST(SnapshotByHand, FieldsOfOtherNamesAccessorsAndCollectionsComeBack) {
  TestScene a;
  const auto& fields = ByHandFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(a.m, ValueFor(i, fields[i]));
  a.Get<AutoFeeder>().soultriggerpercent = 0.5;

  WaifuMain& wm = a.Get<WaifuMain>();
  for (int i = 0; i < 2; ++i) {
    auto w = std::make_shared<WaifuData>();
    w->WaifuID = 40 + i;
    w->randWant = std::make_shared<platform::SeededRandom>(3 + i);
    w->randLevel = std::make_shared<platform::SeededRandom>(5 + i);
    for (int draw = 0; draw < 3; ++draw) w->randWant->Next();
    wm.harem.push_back(w);
  }
  wm.museum.push_back(std::make_shared<WaifuData>());
  wm.museum.back()->WaifuID = 50;
  wm.currentWaifu = wm.harem[1];  // one object under two members: saved once, restored as one
  (*wm.frankenSlimeBonuses)[3] = 42;
  SlimeAdventures& sa = a.Get<SlimeAdventures>();
  for (int i = 0; i < 2; ++i) {
    sa.SlimeParty.push_back(std::make_shared<SlimeData>());
    sa.SlimeParty.back()->SlimeID = 60 + i;
  }
  (*sa.PrestigeUpgrades)[1] = 2.5;
  (*a.Get<AlchemyLab>().SlimeJuices)[7] = 3;
  *a.Get<AlchemyLab>().potionMix = {1, 2, 3};
  (*a.Get<AlchemyLab>().completedMixes).back() = 4;
  a.Get<RecipeList>().recipes = MakeNetArray<std::uint8_t>({1, 0, 1});
  (*a.Get<Dungeon>().DungeonAutoToggle)[11] = 1;
  (*a.Get<GameManager>().ShadowSkills)[4] = BigValue(8.0);

  auto record = RecordOf(SaveStringOf(a));
  ASSERT_TRUE(record);
  TestScene b;
  ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*record));

  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].get(b.m), ValueFor(i, fields[i])) << fields[i].name;
  }
  EXPECT_EQ(b.Get<AutoFeeder>().soultriggerpercent, 0.5);
  const WaifuMain& wb = b.Get<WaifuMain>();
  ASSERT_EQ(wb.harem.size(), 2u);
  EXPECT_EQ(wb.harem[0]->WaifuID, 40);
  EXPECT_EQ(wb.currentWaifu, wb.harem[1]);
  EXPECT_EQ(wb.harem[0]->randWant->Next(), wm.harem[0]->randWant->Next());  // the stream continues
  EXPECT_EQ(wb.harem[1]->randLevel->Next(), wm.harem[1]->randLevel->Next());
  ASSERT_EQ(wb.museum.size(), 1u);
  EXPECT_EQ(wb.museum[0]->WaifuID, 50);
  EXPECT_FALSE(wb.museum[0]->randWant);  // museum companions get no generators
  EXPECT_EQ((*wb.frankenSlimeBonuses)[3], 42);
  ASSERT_EQ(b.Get<SlimeAdventures>().SlimeParty.size(), 2u);
  EXPECT_EQ(b.Get<SlimeAdventures>().SlimeParty[1]->SlimeID, 61);
  EXPECT_EQ((*b.Get<SlimeAdventures>().PrestigeUpgrades)[1], 2.5);
  EXPECT_EQ((*b.Get<AlchemyLab>().SlimeJuices)[7], 3);
  EXPECT_EQ(*b.Get<AlchemyLab>().potionMix, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(b.Get<AlchemyLab>().completedMixes->back(), 4);
  EXPECT_EQ(*b.Get<RecipeList>().recipes, (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ((*b.Get<Dungeon>().DungeonAutoToggle)[11], 1);
  EXPECT_EQ((*b.Get<GameManager>().ShadowSkills)[4].ToDouble(), 8.0);
}

TEST(SnapshotByHand, FixedValuesAndValuesSetOnLoad) {
  TestScene a;
  a.Get<GameManager>().Platform = 7;
  a.Get<GameManager>().GoldCurrentBD = BigValue(1234.0);
  a.Get<SoulShop>().SoulManaTimeBonus = 3;
  a.Get<NotificationManager>().NotificationSpeed = 5;
  a.Get<GameManager>().NumberFormat = 0;
  auto record = RecordOf(SaveStringOf(a));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Platform, 1);
  EXPECT_EQ(record->SoulManaTimeBonus, 1);  // a timed potion is saved as expired
  EXPECT_EQ(record->InventoryWidth, 663.0f);
  EXPECT_EQ(record->NotificationSpeed, 5);
  EXPECT_EQ(record->NumberFormat, 0);
  EXPECT_EQ(record->GoldCurrent, 0);  // the legacy twin stays empty
  EXPECT_EQ(record->GoldCurrentBD.ToDouble(), 1234.0);
  EXPECT_FALSE(record->Inventory);

  TestScene b;
  b.Get<SoulShop>().SoulArenaTimeBonus = 4;
  record->Platform = 0;
  ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*record));
  EXPECT_EQ(b.Get<GameManager>().Platform, 0);  // copied as saved
  EXPECT_EQ(b.Get<SoulShop>().SoulArenaTimeBonus, 1);
  EXPECT_EQ(b.Get<NotificationManager>().NotificationSpeed, 2);
  EXPECT_EQ(b.Get<GameManager>().NumberFormat, 1);  // scientific after every load
}

TEST(SnapshotByHand, TheTransferAmountNoticeFiresOnlyForAChange) {
  TestScene scene;
  int notices = 0;
  scene.Get<GameManager>().ManaInputChanged.Add([&] { ++notices; });
  GameData d = *scene.gdm->GetDataSnapshot();
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  EXPECT_EQ(notices, 0);
  d.ManaInputBD = BigValue(25.0);
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  EXPECT_EQ(notices, 1);
}

TEST(SnapshotByHand, TheFirstSnapshotMakesTheDefaultLoadoutsAndTheInventoryKeepsThem) {
  TestScene scene;
  ASSERT_FALSE(scene.Get<InventoryScript>()._LoadOuts);
  const auto record = scene.gdm->GetDataSnapshot();
  const auto& kept = scene.Get<InventoryScript>()._LoadOuts;
  ASSERT_TRUE(kept);
  EXPECT_EQ(record->loadouts->loadouts, kept);
  ASSERT_EQ(kept->size(), 10u);
  EXPECT_EQ((*kept)[9]->loname, "Loadout 10");
  EXPECT_EQ(*(*kept)[0]->itemIDs, std::vector<std::int32_t>(10, -1));
}

TEST(SnapshotByHand, TheFishingBonusIsLoggedAroundItsCopy) {
  TestScene scene;
  GameData d = *scene.gdm->GetDataSnapshot();
  d.FishingOffDefBonuses = 2.5;
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  auto& log = static_cast<platform::MemoryLog&>(*scene.runtime.services().log);
  EXPECT_TRUE(log.Contains("Fish B: 2.5"));
  EXPECT_TRUE(log.Contains("Fish C: 2.5"));
}

TEST(SnapshotByHand, SaveLoadSaveGivesTheSameString) {
  TestScene a;
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
    SetDistinct(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), a.m), k);
  }
  a.Get<WaifuMain>().harem.push_back(std::make_shared<WaifuData>());  // gets its generators on the first load
  const std::string first = SaveStringOf(a);
  TestScene b;
  ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*RecordOf(first)));
  const std::string second = SaveStringOf(b);
  TestScene c;
  ASSERT_TRUE(c.gdm->LoadDataFromSnapshot(*RecordOf(second)));
  EXPECT_EQ(SaveStringOf(c), second);
}

}  // namespace
}  // namespace vork::test
