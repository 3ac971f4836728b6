// The start-up as a player meets it (no save, a save, a damaged save file), the load pipeline's guarantees
// (a failed load changes nothing and is never followed by a save over the good file; one load per answer;
// the load flag cleared on every outcome), the time-away hand-over and the clipboard import.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/FolderHolder.h"
#include "../support/TempFolder.h"
#include "SaveTestUtil.h"
#include "StartUpTestGame.h"
#include "core/NotificationManager.h"
#include "online/ServerLink.h"
#include "save/GameDataManager.h"
#include "save/PreLoaderControls.h"
#include "save/SaveHandOver.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveMetaData.h"
#include "shops/SoulShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

using test::StartUpGame;

// A save of a game that has 123 lifetime souls, the short number format and fast notifications.
std::string MadeSave(double totalSoul = 123) {
  StartUpGame maker;
  maker.Start();
  maker.Hub().TotalSoul = totalSoul;
  maker.Hub().NumberFormat = StringUtils::NF_SHORT;
  maker.Managers().Get<NotificationManager>()->NotificationSpeed = 1;
  maker.Saves().LocalNotExportSave();
  return maker.SaveFileText();
}

TEST(StartUp, NoSaveStartsANewGameWithTheSaveButtonsUsableAtOnce) {
  StartUpGame game;
  const StartUpShown shown = game.Start();
  EXPECT_FALSE(shown.hadSave);
  EXPECT_EQ(shown.offline, "Offline Save not found");
  ASSERT_TRUE(game.Saves().StartUpDone());
  EXPECT_TRUE(game.Saves().SaveButtonsInteractable);
  EXPECT_FALSE(game.Saves().DisableChallenge());
  EXPECT_EQ(game.Hub().TotalSoul, 0);
  EXPECT_FALSE(game.files.Exists("VORKSave.txt"));
}

TEST(StartUp, ASaveIsSummarisedLoadedAndItsTimeAwayHandedOverAfterFiveHubFrames) {
  const std::string save = MadeSave();
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", save);
  game.clock.Advance(3600);  // an hour away
  const StartUpShown shown = game.Start();
  ASSERT_TRUE(shown.hadSave);
  EXPECT_TRUE(shown.loaded);
  EXPECT_EQ(shown.offline.rfind("Offline:\n 2026-03-05 10:00:0", 0), 0u) << shown.offline;
  // The mana cap the save holds (its achievement record of the best cap is still 0).
  EXPECT_NE(shown.offline.find("\nStage: 0\nMana Cap: 1,000,000\nSpirit Cap: 5,000\nPet Exp: 0"), std::string::npos)
      << shown.offline;
  EXPECT_EQ(game.Hub().TotalSoul, 123);
  // The player's display settings come back as saved.
  EXPECT_EQ(game.Hub().NumberFormat, StringUtils::NF_SHORT);
  EXPECT_EQ(game.Managers().Get<NotificationManager>()->NotificationSpeed, 1);
  // Not in the frame of the load: the hub must first run five frames over the copied state.
  EXPECT_EQ(game.Offline().Passes, 0);
  EXPECT_TRUE(game.Saves().DisableChallenge());
  EXPECT_FALSE(game.Saves().SaveButtonsInteractable);
  EXPECT_FALSE(game.Offline().ReportShown());  // the load's pass opens the report it writes
  game.Run(0.5);
  ASSERT_EQ(game.Offline().Passes, 1);
  // Saved and loaded at the same point of two equal start-ups, an hour apart.
  EXPECT_NEAR(game.Offline().LastSeconds, 3600, 0.1);
  EXPECT_EQ(game.Offline().OfflineText.rfind("You were offline for 59:59 minutes, while you were away you made:", 0),
            0u)
      << game.Offline().OfflineText;
  EXPECT_TRUE(game.Offline().ReportShown());
  EXPECT_TRUE(game.Offline().CloseButtonShown());
  EXPECT_FALSE(game.Saves().DisableChallenge());
  EXPECT_TRUE(game.Saves().SaveButtonsInteractable);
  EXPECT_EQ(game.SaveFileText(), save);  // loading writes nothing
}

TEST(StartUp, ADamagedSaveFileSaysSoAndTheBackupLoadsWithNothingOverwritten) {
  const std::string save = MadeSave(77);
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", "not a save");
  game.files.WriteText("VORKSave-backup.txt", save);
  const StartUpShown shown = game.Start();
  EXPECT_NE(shown.message.find("Your save file could not be loaded (not a save string: expected two parts joined "
                               "by _)"),
            std::string::npos)
      << shown.message;
  ASSERT_TRUE(shown.loaded);
  EXPECT_EQ(game.Hub().TotalSoul, 77);
  EXPECT_EQ(game.SaveFileText(), "not a save");
  EXPECT_EQ(game.files.ReadText("VORKSave-backup.txt").text, save);
}

TEST(StartUp, ADamagedSaveFileWithoutBackupStartsANewGameAndTheGameSaysSoToo) {
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", "not a save");
  test::LogCatcher log;
  const StartUpShown shown = game.Start();  // chosen at once: the pre-loader's message was never closed
  EXPECT_FALSE(shown.hadSave);
  EXPECT_NE(shown.message.find("and there is no backup"), std::string::npos) << shown.message;
  // The log does not claim that there was no save at all.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Neither save exists.  Starting fresh"), 0);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                      "The local save was refused and there is no other save: a new game starts; the file is kept"),
            log.lines.end());
  // The game scene tells it again: a run that chose at once never showed the pre-loader's box.
  EXPECT_EQ(game.Saves().LastMessage(), shown.message);
  EXPECT_EQ(game.SaveFileText(), "not a save");
}

// Two games on one data folder: the second, started while the first holds it, loads the save as usual, says at
// the start why it saves nothing, and leaves every file of the folder as it was however long it plays.
TEST(StartUp, ASecondGameOnTheSameDataFolderSaysSoAndWritesNothingThere) {
  const std::string save = MadeSave(55);
  const test::TempFolder temp("vork-second-");
  const std::string folder = temp.dir.string();
  std::ofstream(temp.dir / "VORKSave.txt") << save;
  test::FolderHolder first(folder);
  ASSERT_EQ(first.state(), platform::FolderLock::State::Held);

  platform::ServiceBundle services = platform::MakeHeadlessServices();
  services.files = std::make_unique<platform::DiskFileSystem>(folder);
  std::unique_ptr<platform::FolderLock> lock;
  ASSERT_NE(platform::ClaimDataFolder(services, lock), "");
  test::StartUpRun game(std::move(services));
  test::LogCatcher log;
  const StartUpShown shown = game.Start();
  ASSERT_TRUE(shown.loaded);
  EXPECT_EQ(game.Hub().TotalSoul, 55);
  EXPECT_EQ(shown.message.rfind("Another VORK game is running with the data folder " + folder + ". ", 0), 0u)
      << shown.message;
  EXPECT_EQ(game.Saves().LastMessage(), shown.message);  // chosen at once: the game tells it again

  game.Managers().Get<Tutorial>()->TutorialCount = 12;
  game.Saves().secondsUntilNextAutoSave = 0;  // the long countdown's save due now, and the hub's every 15 s
  game.Run(40);
  EXPECT_EQ(game.Saves().LastMessage(), shown.message) << "the automatic saves are refused in the log only";
  // The player's "Save now" and "Export File" are told why, never "Game saved"; the export still goes elsewhere.
  const std::string told = "Not saved: another VORK game is running with the data folder " + folder +
                           ". Play on in that one, or quit both and start again.";
  const test::TempFolder elsewhere("vork-export-");
  test::ScriptedDialogs dialogs;
  dialogs.answer = (elsewhere.dir / "mine.txt").string();
  game.Saves().fileDialogs = &dialogs;
  game.Saves().ManualSave();
  EXPECT_EQ(game.Saves().LastMessage(), told);
  EXPECT_FALSE(game.Hub().Display.GameSave);
  game.Saves().ManualExport();  // the refusal told first, then the export's own outcome
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), told), 2);
  EXPECT_EQ(game.Saves().LastMessage(), "Exported the save to " + *dialogs.answer);
  EXPECT_FALSE(game.Hub().Display.GameSave);
  const auto refused = std::count(log.lines.begin(), log.lines.end(),
                                  "Not saved: another VORK game is running with the data folder " + folder);
  EXPECT_GE(refused, 3);
  EXPECT_LE(refused, 5) << "refused once a countdown, not again every second";
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(temp.dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"VORKSave.txt", "vork.lock"}));
  EXPECT_EQ(platform::DiskFileSystem(folder).ReadText("VORKSave.txt").text, save);
}

TEST(StartUp, TheNewerOfTheTwoSavesIsPreselectedAndTheNumberFormatCrossesWithIt) {
  StartUpGame game;
  GameScene::Register(game.runtime);
  game.runtime.LoadScene(GameScene::kPreLoaderSceneName);
  game.Frame();
  auto& controls = *game.runtime.FindFirst<PreLoaderControls>();
  const auto slotOf = [](const std::string& text) {
    auto slot = std::make_shared<LoadedGame>();
    SaveManager::ReadSaveString(*slot, text);
    return slot;
  };
  const auto older = slotOf(MadeSave(1)), newer = slotOf(MadeSave(2));
  newer->mainData->NumberFormat = StringUtils::NF_SCIENTIFIC;
  newer->mainData->SaveTime = older->mainData->SaveTime.AddSeconds(5);
  controls.SetSaves(newer, older);
  EXPECT_EQ(controls.Display.CurrentSave, "<= Online");
  EXPECT_TRUE(controls.Display.LoadCurrentGO);
  EXPECT_EQ(SaveHandOver::Of(game.runtime).SaveToLoad, newer);
  EXPECT_EQ(SaveHandOver::Of(game.runtime).NumberFormat, StringUtils::NF_SCIENTIFIC);
  EXPECT_EQ(controls.Display.OnlineStats.rfind("<color=#ffffffff>Online:\n ", 0), 0u);
  controls.SetSaves(older, newer);  // a tie or a newer online save picks online; here offline is newer
  EXPECT_EQ(controls.Display.CurrentSave, "Offline =>");
  controls.SetSaves(nullptr, nullptr);
  EXPECT_EQ(controls.Display.CurrentSave, "No saves found");
  EXPECT_FALSE(controls.Display.LoadOnlineGO || controls.Display.LoadOfflineGO || controls.Display.LoadCurrentGO);
}

// A save whose copy stops half-way: a feature's restore step fails.
struct ThrowingHooks final : SnapshotHooks {
  void StageRefresh(const GameSceneManagers& /*m*/) override { throw std::runtime_error("stage refresh broke"); }
};

// Only the first copy fails: the game is put back as it was, and the new game runs in place of the save.
struct OnceThrowingHooks final : SnapshotHooks {
  int calls = 0;
  void StageRefresh(const GameSceneManagers& /*m*/) override {
    if (calls++ == 0) throw std::runtime_error("stage refresh broke");
  }
};

// A server that takes every online save and never answers.
struct CountingServer final : online::ServerClient {
  int saves = 0;
  bool Configured() const override { return true; }
  bool Connected() const override { return true; }
  bool Authenticated() const override { return true; }
  std::string Credentials() const override { return {}; }
  void CheckReachable(std::function<void(bool)> done) override { done(false); }
  void CloudSave(const std::string&, std::function<void(bool)>) override { ++saves; }
  void RequestSave(std::function<void(online::OnlineAnswer)>) override {}
};

TEST(LoadPipeline, AStartUpLoadThatStopsHalfWayLeavesTheNewGameAndNeverSavesOverTheGoodFile) {
  const std::string save = MadeSave(555);
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", save);
  game.LoadLatestUpToTheGameScene();
  ThrowingHooks hooks;
  game.Managers().Get<GameDataManager>()->SetHooks(&hooks);
  test::LogCatcher log;
  while (!game.Saves().StartUpDone()) game.Frame();

  EXPECT_EQ(game.Hub().TotalSoul, 0);  // the new game, as it was before the copy began
  EXPECT_TRUE(game.Saves().LocalSavesBlocked());
  EXPECT_NE(game.Saves().LastMessage().find("could not be loaded, so a new game runs"), std::string::npos)
      << game.Saves().LastMessage();
  EXPECT_FALSE(game.Saves().DisableChallenge());
  EXPECT_FALSE(game.Saves().CurrentlyLoading);
  EXPECT_FALSE(game.Offline().ReportShown());
  game.Managers().Get<GameDataManager>()->SetHooks(nullptr);
  // Every autosave condition holds, and still the good save stays.
  game.Managers().Get<Tutorial>()->TutorialCount = 12;
  game.Run(40);
  EXPECT_EQ(game.SaveFileText(), save);
  EXPECT_EQ(game.Saves().localSavesWritten, 0);
  game.Saves().ManualSave();
  EXPECT_EQ(game.Saves().LastMessage(),
            "Not saved: a load stopped half-way and the game could not be put back as it was. Quit and start "
            "again: the save file still holds your last save.");
  EXPECT_FALSE(game.Hub().Display.GameSave);
  // The copy back failed too: half the save and half the game goes nowhere, online neither.
  auto server = std::make_unique<CountingServer>();
  CountingServer& online = *server;
  online::ServerLink::Of(game.runtime).SetClient(std::move(server));
  game.Saves().SaveAll();
  EXPECT_EQ(online.saves, 0);
}

TEST(LoadPipeline, ASecondAnswerForTheSameSaveLoadsNothingAndTheUpgradeRunsOnce) {
  StartUpGame game;
  game.Start();
  auto slot = std::make_shared<LoadedGame>();
  ASSERT_EQ(SaveManager::ReadSaveString(*slot, MadeSave()), LoadRefusal::None);
  slot->metaData->saveVersion = 67;  // step 68 adds 50,000 souls (and 69 adds none above stage 474)
  slot->mainData->PetStage = 500;
  slot->mainData->CurrentSoul = 10;
  EXPECT_TRUE(game.Saves().Load(*slot));
  EXPECT_EQ(game.Hub().CurrentSoul(), 50010);
  game.Hub().SetCurrentSoul(1);
  EXPECT_FALSE(game.Saves().Load(*slot));
  EXPECT_EQ(game.Hub().CurrentSoul(), 1);
  EXPECT_EQ(slot->mainData->CurrentSoul, 50010);
}

TEST(LoadPipeline, TheSaveFileKeptForAFailedStartUpLoadIsNoFailedPassAndTheOnlineSaveGoesAhead) {
  const std::string save = MadeSave(555);
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", save);
  game.LoadLatestUpToTheGameScene();
  OnceThrowingHooks hooks;
  game.Managers().Get<GameDataManager>()->SetHooks(&hooks);
  while (!game.Saves().StartUpDone()) game.Frame();
  game.Managers().Get<GameDataManager>()->SetHooks(nullptr);
  ASSERT_TRUE(game.Saves().LocalSavesBlocked());
  const std::string told =
      "Not saved: the save file keeps the save that could not be loaded at the start. Quit and start again to try "
      "loading it once more.";
  game.Saves().ManualSave();
  EXPECT_EQ(game.Saves().LastMessage(), told);
  EXPECT_FALSE(game.Hub().Display.GameSave);

  auto server = std::make_unique<CountingServer>();
  CountingServer& online = *server;
  online::ServerLink::Of(game.runtime).SetClient(std::move(server));
  game.Saves().SaveAll();
  EXPECT_EQ(online.saves, 1);
  EXPECT_EQ(game.Saves().NotSaved(), told) << "the online pass leaves the file's outcome as it was";
  EXPECT_EQ(game.SaveFileText(), save);
}

TEST(LoadPipeline, ASaveFromTheFutureRunsNoOfflinePassButEndsTheLoad) {
  const std::string save = MadeSave();
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", save);
  game.clock.Advance(-7200);  // the clock set back two hours
  game.Start();
  game.Run(1);
  EXPECT_EQ(game.Offline().Passes, 0);
  EXPECT_FALSE(game.Saves().DisableChallenge());
  EXPECT_TRUE(game.Saves().SaveButtonsInteractable);
  EXPECT_FALSE(game.Offline().ReportShown());  // the load's window, which no pass fills
}

TEST(LoadPipeline, AFailedReloadChangesNothingAndClearsTheLoadFlag) {
  StartUpGame game;
  game.Start();
  game.Hub().TotalSoul = 9;
  game.files.WriteText("VORKSave.txt", "broken_save");
  game.Saves().OfflineLoading();
  EXPECT_EQ(game.Hub().TotalSoul, 9);
  EXPECT_FALSE(game.Saves().DisableChallenge());
  EXPECT_EQ(game.Saves().primaryLoadedGame, nullptr);
}

TEST(PreLoaderImport, AClipboardSaveWithSpacesAndLineEndsIsImportedAsTheLocalSave) {
  const std::string save = MadeSave(31);
  StartUpGame game;
  PreLoaderControls& controls = game.PreLoaderShowingSaves();
  // As a text editor or a mail leaves it: wrapped lines, spaces around, a line end after.
  std::string wrapped = "  ";
  for (std::size_t i = 0; i < save.size(); i += 76) wrapped += save.substr(i, 76) + "\r\n";
  game.runtime.services().clipboard->SetText(wrapped + " \n");
  controls.ImportSave();
  EXPECT_EQ(controls.Display.messageText, "Imported save, close this window and choose load offline to use it.");
  ASSERT_NE(controls.OfflineSave, nullptr);
  EXPECT_EQ(controls.OfflineSave->mainData->TotalSoul, 31);
  EXPECT_EQ(controls.Display.CurrentSave, "Offline =>");
  controls.LoadOffline();
  while (GameSceneSaves(game.runtime) == nullptr || !game.Saves().StartUpDone()) game.Frame();
  EXPECT_EQ(game.Hub().TotalSoul, 31);
}

TEST(PreLoaderImport, AClipboardTextThatIsNoSaveSaysWhyAndChangesNothing) {
  StartUpGame game;
  PreLoaderControls& controls = game.PreLoaderShowingSaves();
  for (const char* text : {"hello", "a_b_c"}) {
    game.runtime.services().clipboard->SetText(text);
    controls.ImportSave();
    EXPECT_EQ(controls.Display.messageText,
              "Failed to load save from clipboard\n(not a save string: expected two parts joined by _)");
    EXPECT_EQ(controls.OfflineSave, nullptr);
  }
}

TEST(DisplaySettingsOnLoad, ValuesOutOfRangeFallBackToTheNewGames) {
  struct Case {
    std::int32_t saved, numberFormat, notificationSpeed;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{3, StringUtils::NF_ENGINEERING, 2},
                        Case{-1, StringUtils::NF_ENGINEERING, 2}}) {
    EXPECT_EQ(GameDataManager::LoadedNumberFormat(c.saved), c.numberFormat) << c.saved;
    EXPECT_EQ(GameDataManager::LoadedNotificationSpeed(c.saved), c.notificationSpeed) << c.saved;
  }
}

}  // namespace
}  // namespace vork

namespace vork {
namespace {

TEST(LoadFixUps, OldBuildsGetTheirPerkTotalAndLovePotionRefund) {
  struct Case {
    std::int32_t build;
    double totalPerks, souls;
    std::int32_t potions;
  };
  for (const Case& c : {Case{679, 5110, 15000, 0}, Case{680, 7, 15000, 0}, Case{740, 7, 0, 3}}) {
    SCOPED_TRACE(c.build);
    test::StartUpGame game;
    game.Start();
    auto slot = std::make_shared<LoadedGame>();
    ASSERT_EQ(SaveManager::ReadSaveString(*slot, game.Saves().GetExportData()), LoadRefusal::None);
    GameData& d = *slot->mainData;
    d.GameVersion = c.build;
    d.PlazaPrestigePerks = 10;
    d.RarityPerkI = 1;
    d.GobPerkI = 2;
    d.PlazaPrestigeTotalPerks = 7;
    d.SoulLovePotion = 3;
    d.CurrentSoul = 0;
    ASSERT_TRUE(game.Saves().Load(*slot));
    EXPECT_EQ(game.Managers().Get<PlazaPrestige>()->PlazaPrestigeTotalPerks, c.totalPerks);
    EXPECT_EQ(game.Hub().CurrentSoul(), c.souls);
    EXPECT_EQ(game.Managers().Get<SoulShop>()->SoulLovePotion, c.potions);
  }
}

}  // namespace
}  // namespace vork
