// The reader's order: every feature call sees the fields it reads restored, and values restored after a call
// win over what it set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SnapshotTestScene.h"

namespace vork::test {
namespace {

// Notes each call with the values the real feature would read at that moment.
class RecordingHooks : public SnapshotHooks {
 public:
  // Entries are kept in call order, each with the values read at call time, so one comparison
  // checks both the order and what was already restored.
  std::vector<std::string> calls;
  // SaveTraining hands this list to the writer. It starts empty, which is why a test that never
  // fills it sees "LoadTraining 0".
  std::vector<std::shared_ptr<TrainingData>> training;
  // While false, WriteInventoryStrings leaves the record's four inventory strings untouched.
  bool writeInventory = false;

  std::vector<std::shared_ptr<TrainingData>> SaveTraining(const GameSceneManagers&) override { return training; }
  // Only the count is logged; the loaded entries are not put back into training, so a test can
  // load without changing what a later save would write.
  void LoadTraining(const GameSceneManagers&, const std::vector<std::shared_ptr<TrainingData>>& saved) override {
    calls.push_back("LoadTraining " + std::to_string(saved.size()));
  }
  void WriteInventoryStrings(const GameSceneManagers&, GameData& d) override {
    if (!writeInventory) return;
    // One chained assignment gives all four strings the same empty item list: present and well
    // formed, but holding no items.
    d.invEquippedItemIDs = d.invEquippedItemLevels = d.invInventoryItemIDs = d.invInventoryItemLevels =
        std::string("{\"Items\":[]}");
  }
  void SetCurrentlyLoading(const GameSceneManagers&, bool loading) override {
    calls.push_back(loading ? "loading" : "loaded");
  }
  void CloseAllTutorial(const GameSceneManagers& m) override {
    calls.push_back("CloseAllTutorial " + Num(m.Get<Tutorial>()->TutorialCount));
  }
  void ShowCurrentLocation(const GameSceneManagers& m) override {
    calls.push_back("ShowCurrentLocation " + Num(m.Get<StageMap>()->CurrentMap));
  }
  void ResetAdventureFight(const GameSceneManagers& m) override {
    calls.push_back("ResetAdventureFight " + Num(m.Get<MinionMain>()->PetMaxHealth));
  }
  void StageRefresh(const GameSceneManagers& m) override {
    calls.push_back("StageRefresh " + Num(m.Get<GameManager>()->Stage) + " " + Num(m.Get<GameManager>()->MaxStage) +
                    " " + m.Get<Fighting>()->MonsterGoldRewardDisplayBD.ToString());
    // A value the record does not hold: if the reward were restored only before this call, the
    // test would find -1 instead of the saved 77.
    m.Get<Fighting>()->MonsterGoldRewardDisplayBD = BigValue(-1.0);  // the refresh recomputes the reward
  }
  void FancySlidersApplied(const GameSceneManagers& m) override {
    calls.push_back("FancySlidersApplied " + Num(m.Get<FancySlidersOnOff>()->Setting));
  }
  void BaitDropdownsChanged(const GameSceneManagers& m) override {
    calls.push_back("BaitDropdownsChanged " + Num(m.Get<FishingMain>()->MasterBaitDropdown3));
  }
  void StoryEffect(const GameSceneManagers& m) override {
    calls.push_back("StoryEffect " + Num(m.Get<Story>()->CurrentStory));
  }
  void ResumeArenaFight(const GameSceneManagers&) override { calls.push_back("ResumeArenaFight"); }
  void FixUpBuild679(const GameSceneManagers& m) override {
    calls.push_back("FixUpBuild679 " + Num(m.Get<GameManager>()->GameVersion));
  }
  void FixUpBuild739(const GameSceneManagers&) override { calls.push_back("FixUpBuild739"); }

 private:
  // The cast drops the fraction, so a double 500.0 logs as "500" and not as "500.000000". The
  // value must fit a long long.
  static std::string Num(double v) { return std::to_string(static_cast<long long>(v)); }
};

TEST(SnapshotHooks, EachCallSeesWhatItReadsAndLaterValuesWin) {
  TestScene scene;
  RecordingHooks hooks;
  scene.gdm->SetHooks(&hooks);
  GameData d = *scene.gdm->GetDataSnapshot();
  // Each field gets a different nonzero number, so a hook that ran too early or read the wrong
  // field would log a recognisably wrong entry.
  d.TutorialCount = 12;
  d.CurrentMap = 4;
  d.PetMaxHealth = 500;
  d.Stage1 = 41;
  d.MaxStage = 40;
  d.MonsterGoldRewardDisplayBD = BigValue(77.0);
  d.FancyOnOff = 1;
  d.MasterBaitDropdown3 = 2;
  d.CurrentStory = 6;
  d.GameVersion = 679;
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(d));

  // StageRefresh ends in 0, not 77, because the reward has not been restored at that point, while
  // Stage and MaxStage already have. A saved version of 679 runs both build fix-ups, 679 first,
  // and the loading flag is raised before and lowered after every other call.
  const std::vector<std::string> expected = {"loading",
                                             "LoadTraining 0",
                                             "CloseAllTutorial 12",
                                             "ShowCurrentLocation 4",
                                             "ResetAdventureFight 500",
                                             "StageRefresh 41 40 0",
                                             "FancySlidersApplied 1",
                                             "BaitDropdownsChanged 2",
                                             "StoryEffect 6",
                                             "ResumeArenaFight",
                                             "FixUpBuild679 679",
                                             "FixUpBuild739",
                                             "loaded"};
  EXPECT_EQ(hooks.calls, expected);
  EXPECT_EQ(scene.Get<Fighting>().MonsterGoldRewardDisplayBD.ToString(), "77");  // restored after the refresh
}

TEST(SnapshotHooks, TrainingListTravelsAsTheRuntimeListDoes) {
  TestScene scene;
  RecordingHooks hooks;
  scene.gdm->SetHooks(&hooks);
  // Five entries are the fewest that outgrow a capacity of four, so the doubling to eight shows in
  // the record.
  for (const char* name : {"Abraca", "Hocus", "Open", "Izzy", "Simsa"}) {
    hooks.training.push_back(std::make_shared<TrainingData>());
    hooks.training.back()->Name = name;
  }
  // The list goes through the save text and back, so its capacity and version must survive the
  // format as well as its entries.
  auto record = RecordOf(SaveStringOf(scene));
  ASSERT_TRUE(record && record->Training);
  EXPECT_EQ(record->Training->Count(), 5);
  EXPECT_EQ(record->Training->Capacity(), 8);  // grown 4, then doubled
  // One step for each of the five additions.
  EXPECT_EQ(record->Training->version, 5);
  EXPECT_EQ((*record->Training)[4]->Name, "Simsa");

  // A damaged list whose count runs past its element array hands over only the entries it has.
  record->Training->size = 1000;
  (*record->Training)[1] = nullptr;
  // Starts the log afresh, so that index 0 is "loading" and index 1 is "LoadTraining" for this
  // load.
  hooks.calls.clear();
  ASSERT_TRUE(scene.gdm->LoadDataFromSnapshot(*record));
  // Of the eight slots, three were never filled and one was just emptied, which leaves four
  // entries despite the claimed size of 1000.
  EXPECT_EQ(hooks.calls[1], "LoadTraining 4");
}

TEST(SnapshotHooks, TheInventorySortIsRestoredOnlyWithTheInventoryStrings) {
  for (bool strings : {false, true}) {
    TestScene a;
    RecordingHooks hooks;
    hooks.writeInventory = strings;
    a.gdm->SetHooks(&hooks);
    a.Get<InventoryScript>().SortFilter = 3;
    auto record = RecordOf(SaveStringOf(a));
    ASSERT_TRUE(record);
    // A second scene, whose selector starts at 0, so a 3 found there can only have come from the
    // record.
    TestScene b;
    ASSERT_TRUE(b.gdm->LoadDataFromSnapshot(*record));
    // Without the strings the saved 3 is ignored and the selector stays at 0.
    EXPECT_EQ(b.Get<InventoryScript>().SortFilter, strings ? 3 : 0) << strings;
  }
}

}  // namespace
}  // namespace vork::test
