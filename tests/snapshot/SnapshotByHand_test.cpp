// The members held under another field name, and those the snapshot computes by hand (accessors, setters,
// conversions, collections, fixed values), through a real save string: scene A -> save string -> scene B.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "SnapshotTestScene.h"

namespace vork::test {
namespace {

// Scene A gets recognisable values, is saved to a string and decoded to a record, and scene B
// loads that record and is compared with A's values. Each Field pairs a setter and a getter that
// take the managers as an argument, so the same entry writes one scene and reads another. ValueFor
// derives the value from the entry's position, which lets both passes compute it again instead of
// storing it. The remaining tests cover what is not a plain copy: fixed values, corrections on
// load, a change notice, default loadouts, a log around one copy, and the stability of repeated
// saves.
struct Field {
  std::string name;
  std::function<void(const GameSceneManagers&, double)> set;
  std::function<double(const GameSceneManagers&)> get;
};

// A manager's field, big values through their double.
template <class Owner, class T>
Field Plain(const char* name, T Owner::*field) {
  // The lambdas capture the member pointer by value, since the Field outlives this call.
  return {name,
          [field](const GameSceneManagers& m, double v) {
            // The branch is chosen at compile time for the field's type. Flags, integers and
            // floating-point fields share the cast, so a flag given 1.0 becomes true.
            if constexpr (std::is_same_v<T, BigValue>)
              m.Get<Owner>()->*field = BigValue(v);
            else
              m.Get<Owner>()->*field = static_cast<T>(v);
          },
          [field](const GameSceneManagers& m) {
            // Both branches hand back a double, which represents the small whole numbers used here
            // exactly, so the comparison after the load needs no tolerance.
            if constexpr (std::is_same_v<T, BigValue>)
              return (m.Get<Owner>()->*field).ToDouble();
            else
              return static_cast<double>(m.Get<Owner>()->*field);
          }};
}

// A value a manager holds behind an accessor and a setter.
template <class Owner, class Get, class Set>
Field Accessor(const char* name, Get get, Set set) {
  // Owner has to be named by the caller, while Get and Set are deduced from the member pointers.
  // The setter's argument type is taken from what the getter returns, so one helper serves both
  // BigValue and plain numbers.
  return {name,
          [set](const GameSceneManagers& m, double v) {
            using Arg = std::remove_cvref_t<decltype((m.Get<Owner>()->*get)())>;
            (m.Get<Owner>()->*set)(Arg(v));
          },
          [get](const GameSceneManagers& m) {
            // The const reference accepts a getter that returns a value as well as one that
            // returns a reference, because a returned temporary lives as long as the reference.
            // Its type is therefore a const reference, which is why the qualifiers are stripped
            // before the comparison with BigValue.
            const auto& value = (m.Get<Owner>()->*get)();
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, BigValue>)
              return value.ToDouble();
            else
              return static_cast<double>(value);
          }};
}

// Written from the game's own list of the members held under another name or behind accessors, not from
// the member table: a field column that names the wrong field loses the value here.
const std::vector<Field>& ByHandFields() {
  // Built once and shared by the write and the read pass. The order matters, because an entry's
  // position decides its test value: GameManager.Stage is entry 0 and gets 10, which the round
  // trip's best stage of 9 relies on.
  static const std::vector<Field> fields = {
      Plain("GameManager.Stage", &GameManager::Stage),
      Plain("GameManager.SoulLimit", &GameManager::SoulLimit),
      Accessor<GameManager>("GameManager.CurrentSoul", &GameManager::CurrentSoul, &GameManager::SetCurrentSoul),
      Accessor<GameManager>("GameManager.ManaInputBD", &GameManager::ManaInputBD, &GameManager::SetManaInputBD),
      Accessor<GameManager>("GameManager.SoulManaInput1BD", &GameManager::SoulManaInput1BD,
                            &GameManager::SetSoulManaInput1BD),
      Accessor<GameManager>("GameManager.SoulManaInput2BD", &GameManager::SoulManaInput2BD,
                            &GameManager::SetSoulManaInput2BD),
      Accessor<GameManager>("GameManager.SoulManaInput3BD", &GameManager::SoulManaInput3BD,
                            &GameManager::SetSoulManaInput3BD),
      Accessor<GameManager>("GameManager.SoulManaInput4BD", &GameManager::SoulManaInput4BD,
                            &GameManager::SetSoulManaInput4BD),
      Plain("WaifuMain.TotalTickTime", &WaifuMain::TotalTickTime),
      Plain("WaifuMain.OfflineTime", &WaifuMain::OfflineTime),
      Plain("WaifuMain.waifuMode", &WaifuMain::waifuMode),
      Plain("AutoFeeder.goldlimit", &AutoFeeder::goldlimit),
      Plain("AutoFeeder.loglimit", &AutoFeeder::loglimit),
      Plain("AutoFeeder.orelimit", &AutoFeeder::orelimit),
      Plain("AutoFeeder.gemlimit", &AutoFeeder::gemlimit),
      Plain("AutoFeeder.sardinelimit", &AutoFeeder::sardinelimit),
      Plain("AutoFeeder.greedielimit", &AutoFeeder::greedielimit),
      Plain("AutoFeeder.slimelimit", &AutoFeeder::slimelimit),
      Plain("AutoFeeder.soullimit", &AutoFeeder::soullimit),
      Plain("SlimeAdventures.CurrentStage", &SlimeAdventures::CurrentStage),
      Plain("SlimeAdventures.MaxStage", &SlimeAdventures::MaxStage),
      Plain("SlimeAdventures.PrestigesLeft", &SlimeAdventures::PrestigesLeft),
      Plain("SlimeAdventures.PauseAnimation", &SlimeAdventures::PauseAnimation),
      Plain("SlimeAdventures.HighestJPS", &SlimeAdventures::HighestJPS),
      Plain("SlimeAdventures.HighestStage", &SlimeAdventures::HighestStage),
      Plain("SlimeAdventures.TotalSlimeEssense", &SlimeAdventures::TotalSlimeEssense),
      Plain("SlimeAdventures.BuyMulti", &SlimeAdventures::BuyMulti),
      Accessor<SlimeAdventures>("SlimeAdventures.PrestigePoints", &SlimeAdventures::PrestigePoints,
                                &SlimeAdventures::SetPrestigePoints),
      Accessor<SlimeAdventures>("SlimeAdventures.NextPrestigePoints", &SlimeAdventures::NextPrestigePoints,
                                &SlimeAdventures::SetNextPrestigePoints),
      Accessor<SlimeAdventures>("SlimeAdventures.BestPrestigePoints", &SlimeAdventures::BestPrestigePoints,
                                &SlimeAdventures::SetBestPrestigePoints),
      Plain("AlchemyLab.MixQueueLength", &AlchemyLab::MixQueueLength),
      Plain("AlchemyLab.mixProgress", &AlchemyLab::mixProgress),
      Plain("AlchemyLab.mixComplete", &AlchemyLab::mixComplete),
      Plain("AlchemyLab.making", &AlchemyLab::making),
      Plain("AlchemyLab.TimeWarp", &AlchemyLab::TimeWarp),
      Plain("AlchemyLab.Mixing", &AlchemyLab::Mixing),
      Plain("AlchemyLab.MinorPrestige", &AlchemyLab::MinorPrestige),
      Plain("AlchemyLab.ShowColorChange", &AlchemyLab::ShowColorChange),
      Plain("AlchemyLab.SortFilterDD", &AlchemyLab::SortFilterDD),
      Plain("AlchemyLab.ReverseColor", &AlchemyLab::ReverseColor),
      Plain("RecipeList.TestedCount", &RecipeList::TestedCount),
      Plain("RecipeList.randseed", &RecipeList::randseed),
      Plain("AchievementsWaifu.WaifuHighestLevelLevel", &AchievementsWaifu::WaifuHighestLevelLevel),
      Plain("AchievementsWaifu.TotalSlimeEssenceCurrent", &AchievementsWaifu::TotalSlimeEssenceCurrent),
      Plain("FoodProd.RarityLevel", &FoodProd::RarityLevel),
      Plain("FoodProd.portraitSelected", &FoodProd::portraitSelected),
      Accessor<MinionMain>("MinionMain.PetDamage", &MinionMain::PetDamage, &MinionMain::SetPetDamage),
      Accessor<MinionMain>("MinionMain.PetDefense", &MinionMain::PetDefense, &MinionMain::SetPetDefense),
      Accessor<MinionMain>("MinionMain.PetLevel", &MinionMain::PetLevel, &MinionMain::SetPetLevel),
      Plain("MinionLab.SpeedLevel", &MinionLab::SpeedLevel),
      Plain("PowerMana.PowerFishingEssenceBD", &PowerMana::PowerFishingEssenceBD),
      Plain("PowerTimer.Second", &PowerTimer::Second),
      Plain("PowerTimer.V2Second", &PowerTimer::V2Second),
      Plain("SoulShop.SoulAutoFeederMin", &SoulShop::SoulAutoFeederMin),
      Plain("AcceptReincarnation.ConjuringBonusBD", &AcceptReincarnation::ConjuringBonusBD),
      Plain("AcceptReincarnation.MeditationBonusBD", &AcceptReincarnation::MeditationBonusBD),
      Plain("AcceptReincarnation.DEBonusBD", &AcceptReincarnation::DEBonusBD),
      Plain("StatsSaveChallenge.TempPowerReincarnateEssenceBD", &StatsSaveChallenge::TempPowerReincarnateEssenceBD),
      Plain("FancySlidersOnOff.Setting", &FancySlidersOnOff::Setting),
      Plain("PlazaPrestige.ArenaToken", &PlazaPrestige::ArenaToken),
      Plain("FishingMain.MasterBaitDropdown1", &FishingMain::MasterBaitDropdown1),
      Plain("FishingMain.MasterBaitDropdown2", &FishingMain::MasterBaitDropdown2),
      Plain("FishingMain.MasterBaitDropdown3", &FishingMain::MasterBaitDropdown3),
  };
  return fields;
}

// Flags take 1; every other field a whole number of its own.
double ValueFor(std::size_t i, const Field& f) {
  const std::string_view name = f.name;
  // Flags are recognised by how the name ends, and the match is case-sensitive. A new flag in the
  // list has to be added here, or it is given a number such as 57, is stored as 1 and fails the
  // comparison.
  const bool flag = name.ends_with("waifuMode") || name.ends_with("PauseAnimation") || name.ends_with("Mixing") ||
                    name.ends_with("ShowColorChange") || name.ends_with("ReverseColor") ||
                    name.ends_with("FancySlidersOnOff.Setting");  // the load's switch stores any other value as 1
  // The remainder keeps the option within 0 to 31, and since the three dropdowns are neighbours in
  // the list, they still get three different values.
  if (name.find("MasterBaitDropdown") != std::string_view::npos) return static_cast<double>(i % 32);  // a fish's option
  // Adding the position gives each numeric field a value of its own, so two swapped fields show
  // up; starting at 10 keeps them clear of 0 and 1.
  return flag ? 1.0 : 10.0 + static_cast<double>(i);
}

TEST(SnapshotByHand, FieldsOfOtherNamesAccessorsAndCollectionsComeBack) {
  TestScene a;
  const auto& fields = ByHandFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(a.m, ValueFor(i, fields[i]));
  // Set apart from the list because the list hands out whole numbers only, and this checks that a
  // fraction survives.
  a.Get<AutoFeeder>().soultriggerpercent = 0.5;
  a.Get<GameManager>().MaxStage = 9;  // stage 10 is one past the best: the load's stage refresh keeps it

  WaifuMain& wm = a.Get<WaifuMain>();
  for (int i = 0; i < 2; ++i) {
    auto w = LoadableWaifu(40 + i);
    w->randWant = std::make_shared<platform::SeededRandom>(3 + i);
    w->randLevel = std::make_shared<platform::SeededRandom>(5 + i);
    // Three draws move the generator off its seed, so a load that merely reseeded it would give
    // the first number again and not the fourth.
    for (int draw = 0; draw < 3; ++draw) w->randWant->Next();
    wm.harem.push_back(w);
  }
  wm.museum.push_back(LoadableWaifu(50));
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
  // The known bits: the eight single-colour triples (which the load's fresh draw keeps) and one more.
  std::vector<std::uint8_t> known(64);
  // 64 bytes hold 8 × 8 × 8 bits, one for each triple. The triple (k, k, k) is bit 64k + 8k + k =
  // 73k, which is bit k of byte 9k: for k = 2, bit 146 is bit 2 of byte 18.
  for (int k = 0; k < 8; ++k) known[static_cast<std::size_t>(9 * k)] = static_cast<std::uint8_t>(1 << k);
  // Bit 0 of byte 2 is bit 16, the mixed triple (0, 2, 0); it has to come from the save, as it is
  // not one of the eight above.
  known[2] |= 1;
  a.Get<RecipeList>().recipes = MakeNetArray(known);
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
  // The size check stops the test on a mismatch, since the lines below index into the list.
  ASSERT_EQ(wb.harem.size(), 2u);
  EXPECT_EQ(wb.harem[0]->WaifuID, 40);
  // This compares pointers, so two equal but separate companions would fail.
  EXPECT_EQ(wb.currentWaifu, wb.harem[1]);
  // Each side draws once: the fourth number of A's generator against the first one B takes after
  // the load. The draws advance both generators, so a repeated check would see the next number.
  EXPECT_EQ(wb.harem[0]->randWant->Next(), wm.harem[0]->randWant->Next());  // the stream continues
  // This generator was never drawn from, so it covers the case of a stream saved at its start.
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
  // The whole table is compared, so a bit added by the load fails as much as a lost one.
  EXPECT_EQ(*b.Get<RecipeList>().recipes, known);
  EXPECT_EQ((*b.Get<Dungeon>().DungeonAutoToggle)[11], 1);
  EXPECT_EQ((*b.Get<GameManager>().ShadowSkills)[4].ToDouble(), 8.0);
}

TEST(SnapshotByHand, FixedValuesAndValuesSetOnLoad) {
  TestScene a;
  // The scene's values differ from the fixed ones expected in the record, so 7 turning into 1
  // shows that the save ignores the manager's value.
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
  // The save writes the out-of-range speed unchanged; it is the load further down that replaces
  // it.
  EXPECT_EQ(record->NotificationSpeed, 5);
  EXPECT_EQ(record->NumberFormat, 0);
  EXPECT_EQ(record->GoldCurrent, 0);  // the legacy twin stays empty
  EXPECT_EQ(record->GoldCurrentBD.ToDouble(), 1234.0);
  EXPECT_FALSE(record->Inventory);

  TestScene b;
  // Put into the target scene and not the record, to show that the load overwrites a running
  // factor with the saved 1.
  b.Get<SoulShop>().SoulArenaTimeBonus = 4;
  // Edited after the save, which writes 1 here. With 0 in the record, the check below can tell a
  // plain copy from a load that forces 1 too.
  record->Platform = 0;
  ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*record));
  EXPECT_EQ(b.Get<GameManager>().Platform, 0);  // copied as saved
  EXPECT_EQ(b.Get<SoulShop>().SoulArenaTimeBonus, 1);
  EXPECT_EQ(b.Get<NotificationManager>().NotificationSpeed, 2);  // 5 is no speed: the new game's (off)
  EXPECT_EQ(b.Get<GameManager>().NumberFormat, 0);               // the player's, as saved
}

TEST(SnapshotByHand, TheTransferAmountNoticeFiresOnlyForAChange) {
  TestScene scene;
  int notices = 0;
  scene.Get<GameManager>().ManaInputChanged.Add([&] { ++notices; });
  // A copy of the scene's own state, so the first load writes the amount that is already there and
  // must stay silent.
  GameData d = *scene.gdm->GetDataSnapshot();
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  EXPECT_EQ(notices, 0);
  // The only edit between the two loads, so the single notice belongs to this amount.
  d.ManaInputBD = BigValue(25.0);
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  EXPECT_EQ(notices, 1);
}

TEST(SnapshotByHand, TheFirstSnapshotMakesTheDefaultLoadoutsAndTheInventoryKeepsThem) {
  TestScene scene;
  // The list must be absent beforehand, or the test would not show that taking a snapshot is what
  // creates it.
  ASSERT_FALSE(scene.Get<InventoryScript>()._LoadOuts);
  const auto record = scene.gdm->GetDataSnapshot();
  const auto& kept = scene.Get<InventoryScript>()._LoadOuts;
  ASSERT_TRUE(kept);
  // The record and the inventory share one list, so changing the loadouts through either is
  // visible in the other.
  EXPECT_EQ(record->loadouts->loadouts, kept);
  ASSERT_EQ(kept->size(), 10u);
  EXPECT_EQ((*kept)[9]->loname, "Loadout 10");
  // The parentheses build ten elements of −1; braces would make a list of just 10 and −1.
  EXPECT_EQ(*(*kept)[0]->itemIDs, std::vector<std::int32_t>(10, -1));
}

TEST(SnapshotByHand, TheFishingBonusIsLoggedAroundItsCopy) {
  TestScene scene;
  GameData d = *scene.gdm->GetDataSnapshot();
  d.FishingOffDefBonuses = 2.5;
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  // The cast is unchecked and relies on the test runtime having a MemoryLog installed as its log
  // service.
  auto& log = static_cast<platform::MemoryLog&>(*scene.runtime.services().log);
  EXPECT_TRUE(log.Contains("Fish B: 2.5"));
  EXPECT_TRUE(log.Contains("Fish C: 2.5"));
}

TEST(SnapshotByHand, SaveLoadSaveGivesTheSameString) {
  TestScene a;
  // Walks the whole member table by number, so a member added there is covered without a change
  // here.
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
    SetDistinct(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), a.m), k);
  }
  a.Get<WaifuMain>().harem.push_back(LoadableWaifu());  // gets its generators on the first load
  const std::string first = SaveStringOf(a);
  TestScene b;
  ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*RecordOf(first)));
  // This string is the reference, not the first one, because loading may complete the state, as
  // with the companion's generators. From the second save on, another load and save must change
  // nothing.
  const std::string second = SaveStringOf(b);
  TestScene c;
  ASSERT_TRUE(c.gdm->LoadDataFromSnapshot(*RecordOf(second)));
  EXPECT_EQ(SaveStringOf(c), second);
}

}  // namespace
}  // namespace vork::test
