// Damaged or older records: arrays of another length, missing arrays, empty entries in collections and
// malformed loadouts are restored without reading or writing past any array (run under the sanitizer build).
#include <gtest/gtest.h>

#include "SnapshotTestScene.h"

namespace vork::test {
namespace {

// Element 0 becomes 7, element 1 becomes 8 and so on. None is zero for the lengths used here, so a
// restored element differs from a zeroed one.
template <class T>
T ValueAt(std::size_t i) {
  if constexpr (std::is_same_v<T, BigValue>)
    return BigValue(static_cast<double>(i + 7));
  else
    return static_cast<T>(i + 7);
}

// BigValue goes through the scene helper Same; other element types use their own equality.
template <class T>
bool Is(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, BigValue>)
    return Same(a, b);
  else
    return a == b;
}

// One array member: the record's member and the manager's live array, each as it is saved and held.
template <class Owner, class T>
void CheckLengths(
    const char* name, NetArray<T> GameData::*member, NetArray<T> Owner::*field,
    T (*heldAs)(T) = [](T v) { return v; }) {
  // Returns the manager's own array pointer by reference and looks it up at each call, so it finds
  // the right array even when a load has put another in its place.
  const auto live = [field](const TestScene& scene) -> NetArray<T>& { return scene.m.Get<Owner>()->*field; };
  TestScene fresh;
  const std::size_t expected = live(fresh)->size();
  // Empty, a single element, one short, exact and five too many. The live array must not be empty,
  // since expected - 1 is unsigned and would wrap around.
  for (std::size_t savedLength : {std::size_t{0}, std::size_t{1}, expected - 1, expected, expected + 5}) {
    // A new scene for each length keeps one round's restored values from passing as the next
    // round's untouched ones.
    TestScene scene;
    // Copied before the load, because a load that writes into the live array in place would
    // otherwise change the reference values too.
    const NetArray<T> before = MakeNetArray<T>(*live(scene));
    GameData d = *scene.gdm->GetDataSnapshot();
    // A new array replaces the record's pointer instead of being written through it, since a
    // snapshot can share its array with the manager. Length 0 gives an array that exists but is
    // empty, unlike the null ones of the next test.
    auto saved = MakeNetArray<T>(std::vector<T>(savedLength));
    for (std::size_t i = 0; i < savedLength; ++i) (*saved)[i] = ValueAt<T>(i);
    d.*member = saved;
    ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
    const auto& after = *live(scene);
    ASSERT_EQ(after.size(), expected) << name << " saved with " << savedLength;
    for (std::size_t i = 0; i < expected; ++i) {
      // With a saved length of 1, element 0 must be 7 as held and the others must keep their
      // earlier values. With five too many, every live element is replaced and the surplus is
      // dropped.
      const T want = i < savedLength ? heldAs(ValueAt<T>(i)) : (*before)[i];
      EXPECT_TRUE(Is(after[i], want)) << name << "[" << i << "] saved with " << savedLength;
    }
  }
}

// The potion mix is the one array held differently from how it is saved: colour 7 stays in slot 0,
// while 8 and above become -1. Its template arguments are spelled out because a lambda does not
// deduce a function pointer type.
TEST(SnapshotHostile, ArraysOfAnotherLengthKeepTheLiveLengthAndTakeTheOverlap) {
  CheckLengths("frankenbonus", &GameData::frankenbonus, &WaifuMain::frankenSlimeBonuses);
  CheckLengths("SAPrestigeUpgradesD", &GameData::SAPrestigeUpgradesD, &SlimeAdventures::PrestigeUpgrades);
  CheckLengths("ALabSlimeJuices", &GameData::ALabSlimeJuices, &AlchemyLab::SlimeJuices);
  // A slot colour outside the eight reads as an empty slot.
  CheckLengths<AlchemyLab, std::int32_t>("ALabpotionMix", &GameData::ALabpotionMix, &AlchemyLab::potionMix,
                                         [](std::int32_t c) { return c >= -1 && c < 8 ? c : -1; });
  CheckLengths("ALabCompletedMixes", &GameData::ALabCompletedMixes, &AlchemyLab::completedMixes);
  CheckLengths("DungeonAutoToggles", &GameData::DungeonAutoToggles, &Dungeon::DungeonAutoToggle);
  CheckLengths("OffenseGoalBD", &GameData::OffenseGoalBD, &GameManager::OffenseGoalBD);
  CheckLengths("DefenseGoalBD", &GameData::DefenseGoalBD, &GameManager::DefenseGoalBD);
  CheckLengths("WarriorSkills", &GameData::WarriorSkills, &GameManager::WarriorSkills);
  CheckLengths("ShadowSkills", &GameData::ShadowSkills, &GameManager::ShadowSkills);
}

TEST(SnapshotHostile, MissingArraysKeepOrClearTheLiveOnes) {
  TestScene scene;
  WaifuMain& wm = scene.Get<WaifuMain>();
  AlchemyLab& al = scene.Get<AlchemyLab>();
  RecipeList& rl = scene.Get<RecipeList>();
  GameManager& gm = scene.Get<GameManager>();
  (*wm.frankenSlimeBonuses)[0] = 5;
  (*al.SlimeJuices)[0] = 5;
  (*al.potionMix)[0] = 5;
  (*al.completedMixes)[0] = 5;
  // A book of the wrong length with a count to match, so the checks below can tell a rebuilt book
  // from a patched one.
  rl.recipes = MakeNetArray<std::uint8_t>({1, 2, 3});
  rl.TestedCount = 3;
  (*gm.WarriorSkills)[0] = BigValue(5.0);
  // Taken after the markers are set. Nulling the record's pointers below leaves the managers' own
  // arrays alone.
  GameData d = *scene.gdm->GetDataSnapshot();
  d.frankenbonus = nullptr;
  d.ALabSlimeJuices = nullptr;
  d.ALabpotionMix = nullptr;
  d.ALabCompletedMixes = nullptr;
  d.ALabrecipes = nullptr;
  d.OffenseGoalBD = d.DefenseGoalBD = d.WarriorSkills = d.ShadowSkills = nullptr;
  d.SAPrestigeUpgradesD = nullptr;
  d.DungeonAutoToggles = nullptr;
  d.loadouts = nullptr;
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));

  EXPECT_EQ((*wm.frankenSlimeBonuses)[0], 5);  // kept
  EXPECT_EQ((*al.SlimeJuices)[0], 0);          // zeroed
  EXPECT_EQ((*al.potionMix)[0], 5);            // kept
  EXPECT_EQ((*al.completedMixes)[0], 0);       // zeroed
  // The book cleared, then drawn again: its 64 bytes know the eight single-colour triples only.
  std::vector<std::uint8_t> singles(64);
  // The 64 bytes hold 512 bits, one for each triple of eight colours. The triple (k, k, k) has bit
  // number 64k + 8k + k = 73k, which is byte 9k, bit k. For k = 3 that is bit 219: byte 27, value
  // 8.
  for (int k = 0; k < 8; ++k) singles[static_cast<std::size_t>(9 * k)] = static_cast<std::uint8_t>(1 << k);
  EXPECT_EQ(*rl.recipes, singles);
  // Counted from the cleared book; adding to the old count of 3 would give 11.
  EXPECT_EQ(rl.TestedCount, 8);
  EXPECT_TRUE(Same((*gm.WarriorSkills)[0], BigValue(5.0)));  // kept
  // For these two only the array's presence is checked: a null in the record must not become a
  // null in the manager.
  EXPECT_TRUE(scene.Get<SlimeAdventures>().PrestigeUpgrades);
  EXPECT_TRUE(scene.Get<Dungeon>().DungeonAutoToggle);
}

TEST(SnapshotHostile, EmptyEntriesOfCollectionsAreSkipped) {
  TestScene scene;
  GameData d = *scene.gdm->GetDataSnapshot();
  auto waifu = LoadableWaifu();
  // Empty entries on both sides of the real one, so skipping must work at the start and at the
  // end.
  d.HaremWaifu = MakeNetArray<std::shared_ptr<WaifuData>>({nullptr, waifu, nullptr});
  d.MuseumWaifu = MakeNetArray<std::shared_ptr<WaifuData>>({nullptr});
  auto slime = std::make_shared<SlimeData>();
  d.SAdvSlimePartyData = MakeNetArray<std::shared_ptr<SlimeData>>({slime, nullptr});
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  // Shared pointers compare by address, so the harem must hold the record's own object and not a
  // copy of it.
  EXPECT_EQ(scene.Get<WaifuMain>().harem, std::vector<std::shared_ptr<WaifuData>>{waifu});
  EXPECT_TRUE(scene.Get<WaifuMain>().museum.empty());
  EXPECT_EQ(scene.Get<SlimeAdventures>().SlimeParty, std::vector<std::shared_ptr<SlimeData>>{slime});
  EXPECT_TRUE(waifu->randWant && waifu->randLevel);  // saved without generators: fresh ones
}

TEST(SnapshotHostile, MalformedLoadoutsAreFittedToTenOfTen) {
  TestScene scene;
  GameData d = *scene.gdm->GetDataSnapshot();
  auto shortOne = std::make_shared<LoadoutData>();
  shortOne->loname = "Short";
  shortOne->itemIDs = MakeNetArray<std::int32_t>({4, 5});
  auto longOne = std::make_shared<LoadoutData>();
  longOne->loname = "Long";
  longOne->itemIDs = MakeNetArray<std::int32_t>(std::vector<std::int32_t>(20, 9));
  auto noIds = std::make_shared<LoadoutData>();
  noIds->loname = "None";
  d.loadouts = std::make_shared<LoadoutWrapper>();
  // Four entries instead of ten, with one fault each: too few ids, no loadout at all, too many
  // ids, no id array.
  d.loadouts->loadouts = MakeNetArray<std::shared_ptr<LoadoutData>>({shortOne, nullptr, longOne, noIds});
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));

  const auto& loadouts = *scene.Get<InventoryScript>()._LoadOuts;
  ASSERT_EQ(loadouts.size(), 10u);
  // Checked for all ten first, because the lines below dereference the entries and their id
  // arrays.
  for (const auto& l : loadouts) ASSERT_TRUE(l && l->itemIDs && l->itemIDs->size() == 10u);
  EXPECT_EQ(loadouts[0]->loname, "Short");
  EXPECT_EQ((*loadouts[0]->itemIDs)[1], 5);
  // Ids missing from a short list are filled with -1; the two saved ones keep their places.
  EXPECT_EQ((*loadouts[0]->itemIDs)[2], -1);
  // The empty entry is replaced in position, not closed up, and its default name counts from one:
  // index 1 is "Loadout 2".
  EXPECT_EQ(loadouts[1]->loname, "Loadout 2");
  EXPECT_EQ(*loadouts[2]->itemIDs, std::vector<std::int32_t>(10, 9));
  EXPECT_EQ(loadouts[3]->loname, "None");
  EXPECT_EQ(*loadouts[3]->itemIDs, std::vector<std::int32_t>(10, -1));
}

TEST(SnapshotHostile, BigValuesOfAnyFormAreTakenInNormalForm) {
  TestScene scene;
  GameData d = *scene.gdm->GetDataSnapshot();
  // Raw keeps the pair as given: 123 with exponent 5 is 1.23 with exponent 7, the form each of the
  // four routes must deliver.
  const BigValue odd = BigValue::Raw(123.0, 5);
  d.CurrentManaBD = odd;           // a same-name member
  d.PowerFishingEssencesBD = odd;  // held under another name
  d.ManaInputBD = odd;             // through the hub's setter
  (*d.WarriorSkills)[0] = odd;
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));
  const GameManager& gm = scene.Get<GameManager>();
  for (const BigValue& v :
       {gm.CurrentManaBD, scene.Get<PowerMana>().PowerFishingEssenceBD, gm.ManaInputBD(), (*gm.WarriorSkills)[0]}) {
    // An exact comparison, so normalising must land on the very double that 1.23 denotes.
    EXPECT_EQ(v.mantissa, 1.23);
    EXPECT_EQ(v.exponent, 7);
  }
}

TEST(SnapshotHostile, AMissingManagerChangesNothing) {
  TestScene scene;
  GameData d = *scene.gdm->GetDataSnapshot();
  // Both values differ from a new scene's, so a load that restored something before noticing the
  // gap would show below.
  d.Stage1 = 12;
  d.CurrentManaBD = BigValue(99.0);
  GameSceneManagers partial = scene.m;
  // The cast tells Set which manager to clear; a bare nullptr carries no type. Only the copy loses
  // its Story, so scene can still be inspected afterwards.
  partial.Set(static_cast<Story*>(nullptr));
  scene.gdm->SetManagers(partial);
  EXPECT_FALSE(scene.gdm->LoadDataFromSnapshot(d));
  // Saving refuses in the same way, giving no record instead of a partial one.
  EXPECT_FALSE(scene.gdm->GetDataSnapshot());
  EXPECT_EQ(scene.Get<GameManager>().Stage, 0);
  EXPECT_TRUE(scene.Get<GameManager>().CurrentManaBD.IsZero());
}

}  // namespace
}  // namespace vork::test
