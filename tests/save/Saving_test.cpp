// Saving as it runs in the game: the autosave schedule (every 15 s once the tutorial reaches step 12 and the
// game has run 30 s), the "Game saved" notice, the save passes by status, the online throttle, the export
// (its file name and dialog), the in-game import, and the exit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "../support/Fixture.h"
#include "SaveTestUtil.h"
#include "StartUpTestGame.h"
#include "companions/WaifuMain.h"
#include "core/DebugWindowManager.h"
#include "core/ExportReward.h"
#include "items/InventoryScript.h"
#include "online/ServerLink.h"
#include "save/ExitGame.h"
#include "save/GameDataManager.h"
#include "save/SaveHandOver.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/format/RecordCopy.h"
#include "save/format/SaveSerializer.h"
#include "shops/DailyReward.h"
#include "ui/Label.h"

namespace vork {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using test::ScriptedDialogs;
using test::StartUpGame;

// An online save that a configured server answers later, or never.
struct PendingServer final : online::ServerClient {
  std::function<void(bool)> pending;
  bool Configured() const override { return true; }
  bool Connected() const override { return true; }
  bool Authenticated() const override { return true; }
  std::string Credentials() const override { return {}; }
  void CheckReachable(std::function<void(bool)> done) override { done(false); }
  void CloudSave(const std::string&, std::function<void(bool)> done) override { pending = std::move(done); }
  void RequestSave(std::function<void(online::OnlineAnswer)>) override {}
};

struct SavingGame : StartUpGame {
  SavingGame() { Start(); }
  // The save time of the save file, or the zero date when there is none.
  DateTime FileTime() {
    if (!files.Exists("VORKSave.txt")) return {};
    LoadedGame slot;
    SaveManager::ReadSaveString(slot, SaveFileText());
    return slot.GetSaveTime();
  }
};

TEST(Autosave, NothingBeforeTutorialStepTwelveThenEveryFifteenSecondsOnceThirtySecondsHavePassed) {
  SavingGame game;
  game.Run(40);
  EXPECT_FALSE(game.files.Exists("VORKSave.txt"));  // the tutorial is not far enough
  game.Managers().Get<Tutorial>()->TutorialCount = 12;
  game.Run(1);
  ASSERT_TRUE(game.files.Exists("VORKSave.txt"));  // the count ran on: the first qualifying second saves
  const DateTime first = game.FileTime();
  EXPECT_TRUE(game.Hub().Display.GameSave);
  EXPECT_EQ(game.Hub().Display.GameSaveText, "Game saved");
  game.Run(2.1);
  EXPECT_FALSE(game.Hub().Display.GameSave);  // the notice closes two seconds later
  EXPECT_EQ(game.Hub().Display.GameSaveText, "");
  game.Run(12);
  EXPECT_EQ(game.FileTime(), first);
  game.Run(1);
  EXPECT_NEAR(SecondsBetween(game.FileTime(), first), 15, 0.05);
}

TEST(Autosave, TheFirstSaveWaitsForThirtySecondsOfPlay) {
  SavingGame game;
  game.Managers().Get<Tutorial>()->TutorialCount = 12;
  game.Run(27);
  EXPECT_FALSE(game.files.Exists("VORKSave.txt"));
  game.Run(3);
  EXPECT_TRUE(game.files.Exists("VORKSave.txt"));
  EXPECT_GE(game.Hub().GameStartedTime, 30);
}

TEST(Autosave, TheCountdownRestartsAtEverySaveResultAndSavesWhenItRunsOut) {
  SavingGame game;
  SaveManager& saves = game.Saves();
  saves.AutoSaveTime = 3;
  saves.secondsUntilNextAutoSave = 3;
  game.Managers().Get<Tutorial>()->TutorialCount = 12;
  game.Hub().GameStartedTime = 100;
  const int written = saves.localSavesWritten;
  saves.UpdateAutoSaveTimer();
  saves.UpdateAutoSaveTimer();
  EXPECT_EQ(saves.localSavesWritten, written);
  saves.UpdateAutoSaveTimer();  // 0: the local save, then the online one (which fails at once: no server)
  EXPECT_EQ(saves.localSavesWritten, written + 1);
  EXPECT_EQ(saves.SecondsUntilAutoSave(), 3);
  game.Frame();  // the per-frame floor: an interval of 4 s or less becomes 5 s
  EXPECT_EQ(saves.AutoSaveTime, 5);
}

// A save into a folder in memory keeps a copy of the record and makes the string when the file is read: the
// string read later is the one of the moment of the save, whatever the game changed since in the companions,
// loadouts and arrays the snapshot shares with it.
TEST(Autosave, AFileInMemoryReadsLaterAsTheStringOfTheMomentItWasSaved) {
  SavingGame game;
  WaifuMain& wm = *game.Managers().Get<WaifuMain>();
  wm.harem = {test::MakeWaifu(1), test::MakeWaifu(2)};
  InventoryScript& inv = *game.Managers().Get<InventoryScript>();
  game.Saves().LocalNotExportSave();  // the seeded streams take this save slot's seed
  const std::optional<std::string> expected = game.Saves().BuildCurrentSaveString();
  ASSERT_TRUE(expected);
  game.Saves().LocalNotExportSave();

  wm.harem[0]->Mood += 5;
  wm.harem[0]->randWant->Next();
  wm.harem[1]->LastGifts->Add(std::make_shared<WantsData>(WantsData{1, 2}));
  (*(*inv.LoadOuts())[0]->itemIDs)[0] = 5;
  game.Hub().TotalSoul += 3;
  game.Run(2);
  EXPECT_EQ(game.SaveFileText(), *expected);
  EXPECT_NE(game.Saves().BuildCurrentSaveString(), expected);  // the changes do reach a new save
}

TEST(SaveRecordCopy, WritesTheSameStreamAndKeepsItWhenTheRecordMovesOn) {
  GameData d = test::MakeFullRecord();
  const std::vector<std::uint8_t> before = NrbfSerialize(d);
  const std::shared_ptr<GameData> copy = DetachedCopy(d);
  ASSERT_EQ(NrbfSerialize(*copy), before);  // the current companion is still one of the harem, not a second one
  EXPECT_EQ(copy->CurrentWaifu, (*copy->HaremWaifu)[1]);

  WaifuData& w = *(*d.HaremWaifu)[1];
  w.Mood += 1;
  w.randLevel->Next();
  (*w.BonusValue)[0] = 3;
  w.LastGifts->Add(std::make_shared<WantsData>(WantsData{4, 4}));
  (*(*d.Training)[0]).Level += 1;
  (*d.loadouts->loadouts)[0]->loname = "moved";
  (*d.DefenseGoalBD)[0] = BigValue(9, 9);
  ASSERT_NE(NrbfSerialize(d), before);
  EXPECT_EQ(NrbfSerialize(*copy), before);
}

// Every object a record reaches through its members' pointers (arrays, lists and their backing arrays,
// nested records, generators), each once. Walks the members generically, so a member added later is walked.
struct Reached {
  std::set<const void*> objects;

  std::size_t SharedWith(const Reached& other) const {
    return static_cast<std::size_t>(
        std::count_if(objects.begin(), objects.end(), [&other](const void* o) { return other.objects.contains(o); }));
  }

  template <class T>
  void Field(const std::shared_ptr<T>& p) {
    if (p && objects.insert(p.get()).second) Inside(*p);
  }
  template <class T>
  void Field(const T& value) {
    Inside(value);
  }
  template <class T>
  void Inside(const std::vector<T>& values) {
    for (const T& v : values) Field(v);
  }
  template <class T>
  void Inside(const NetList<T>& list) {
    objects.insert(&list.items);
    Inside(list.items);
  }
  template <class T>
  void Inside(const T& record) {
    if constexpr (requires { T::ForEachMember(record, [](auto, const auto&) {}); })
      T::ForEachMember(record, [this](auto, const auto& field) { Field(field); });
  }
};

TEST(SaveRecordCopy, SharesNoObjectWithTheRecordAndKeepsEveryObjectHeldTwiceAsOne) {
  GameData d = test::MakeFullRecord();
  // Two members holding one array, as a snapshot may hand one list to two members.
  std::vector<NetArray<double>*> doubles;
  GameData::ForEachMember(d, [&](std::string_view, auto& field) {
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, NetArray<double>>) doubles.push_back(&field);
  });
  ASSERT_GE(doubles.size(), 2u);
  *doubles[1] = *doubles[0];

  const std::shared_ptr<GameData> copy = DetachedCopy(d);
  Reached original, copied;
  GameData::ForEachMember(std::as_const(d), [&](auto, const auto& field) { original.Field(field); });
  GameData::ForEachMember(std::as_const(*copy), [&](auto, const auto& field) { copied.Field(field); });

  EXPECT_EQ(copied.objects.size(), original.objects.size());  // nothing held twice became two, nothing lost
  EXPECT_EQ(original.SharedWith(copied), 0u);
  EXPECT_EQ(NrbfSerialize(*copy), NrbfSerialize(d));
}

// The late save's own snapshot, with every feature's arrays and companions as the game shares them: its copy
// reaches none of them, and still writes the stream of its moment after a minute of play.
TEST(SaveRecordCopy, TheLateSavesSnapshotCopiesApartAndKeepsItsMomentWhileTheGamePlaysOn) {
  test::HeadlessScene s(test::SceneOptions{.seed = 3});
  ASSERT_TRUE(test::LoadFixture(s, "late.txt"));
  GameDataManager& gdm = s.Get<GameDataManager>();
  const std::shared_ptr<GameData> snapshot = gdm.GetDataSnapshot();
  const std::vector<std::uint8_t> stream = NrbfSerialize(*snapshot);
  const std::shared_ptr<GameData> copy = DetachedCopy(*snapshot);

  Reached original, copied;
  GameData::ForEachMember(std::as_const(*snapshot), [&](auto, const auto& field) { original.Field(field); });
  GameData::ForEachMember(std::as_const(*copy), [&](auto, const auto& field) { copied.Field(field); });
  EXPECT_EQ(copied.objects.size(), original.objects.size());
  EXPECT_EQ(original.SharedWith(copied), 0u);

  s.Frames(60 * 30);
  EXPECT_EQ(NrbfSerialize(*copy), stream);
}

TEST(SavePasses, EachStatusDoesItsPartsAndEndsOnce) {
  SavingGame game;
  ScriptedDialogs dialogs;
  dialogs.answer = "/exports/mine.TXT";
  SaveManager& saves = game.Saves();
  saves.fileDialogs = &dialogs;
  test::LogCatcher log;
  saves.SaveTimeReady(game.clock.LocalNow(), SaveLoadStatus::SaveAndExport);
  EXPECT_TRUE(game.files.Exists("VORKSave.txt"));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0], "Export File|VORKSave-2026-03-05.txt");
  // The extension test is exact: ".TXT" gets ".txt" after it.
  EXPECT_EQ(game.files.ReadText("/exports/mine.TXT.txt").text, game.SaveFileText());
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Offline save success"), 1);
  EXPECT_EQ(log.lines.front(), "SaveTimeReady: SaveAndExport");

  // The online save alone writes no file; without a server it fails at once.
  game.files.Remove("VORKSave.txt");
  log.lines.clear();
  saves.SaveTimeReady(game.clock.LocalNow(), SaveLoadStatus::WaitingForOnlineSave);
  EXPECT_FALSE(game.files.Exists("VORKSave.txt"));
  EXPECT_EQ(log.lines.back(), "Online save failure");
}

TEST(SavePasses, ACancelledExportWritesNothingAndTheSaveFileIsStillWritten) {
  SavingGame game;
  ScriptedDialogs dialogs;  // the player cancels
  game.Saves().fileDialogs = &dialogs;
  game.Saves().LocalSave();
  EXPECT_TRUE(game.files.Exists("VORKSave.txt"));
  EXPECT_EQ(game.files.files().size(), 1u);
}

TEST(SavePasses, AFileThatCannotBeWrittenEndsThePassWithoutAResult) {
  SavingGame game;
  SaveManager& saves = game.Saves();
  saves.secondsUntilNextAutoSave = 0;
  game.files.FailWrites(true);
  test::LogCatcher log;
  saves.AutoSave();
  EXPECT_EQ(saves.SecondsUntilAutoSave(), 0);                                           // tried again a second later
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Online save failure"), 0);  // no online pass either
}

TEST(SaveMessages, EveryOutcomeIsToldAndAFailedExportNeverReadsAsASuccess) {
  SavingGame game;
  SaveManager& saves = game.Saves();
  // No file dialog: the save file is written, and the export says it was not.
  saves.LocalSave();
  EXPECT_TRUE(game.files.Exists("VORKSave.txt"));
  EXPECT_EQ(saves.LastMessage(),
            "Export failed: this game has no file dialog, so VORKSave-2026-03-05.txt was not written.");

  ScriptedDialogs dialogs;
  saves.fileDialogs = &dialogs;
  dialogs.answer = "/home/me/mine";
  saves.LocalSave();
  EXPECT_EQ(saves.LastMessage(), "Exported the save to /home/me/mine.txt");
  LoadedGame exported;
  EXPECT_EQ(SaveManager::ReadSaveString(exported, game.files.ReadText("/home/me/mine.txt").text), LoadRefusal::None);

  // The file chosen cannot be written: said when the dialog answers, after the save file's own pass.
  dialogs.deferred = true;
  saves.LocalSave();
  game.files.FailWrites(true);
  dialogs.pending("/home/me/other.txt");
  EXPECT_EQ(saves.LastMessage().rfind("Export failed: Cannot write /home/me/other.txt", 0), 0u) << saves.LastMessage();
  game.files.FailWrites(false);

  saves.ForceExportToClipBoard();
  EXPECT_EQ(saves.LastMessage(), "The save string is on the clipboard.");
}

TEST(SaveMessages, TheSavesWindowSaysWhereTheSaveFileIs) {
  test::HeadlessScene s(true);
  s.Frames(2);
  const std::string file = s.runtime->services().files->Resolve(s.Get<SaveManager>().SaveName());
  EXPECT_EQ(s.Element<ui::Label>("SaveBoxWhere").Text(),
            "The save file is " + file + "; the last good save is kept beside it.");
}

TEST(Export, FileNamesCarryTheLocalDateWithTwoDigitMonthsAndDays) {
  EXPECT_EQ(SaveManager::ExportFileName(DateTime::FromParts(2026, 3, 5, 23, 59, 0, DateTimeKind::Local)),
            "VORKSave-2026-03-05.txt");
  EXPECT_EQ(SaveManager::ExportFileName(DateTime::FromParts(987, 11, 30, 0, 0, 0)), "VORKSave-987-11-30.txt");
}

TEST(Export, TwoExportsInOneSecondCarryDifferentTimesAndBothLoad) {
  SavingGame game;
  const std::string a = game.Saves().GetExportData();
  game.clock.Advance(0.3);
  const std::string b = game.Saves().GetExportData();
  EXPECT_NE(a, b);
  for (const std::string& s : {a, b}) {
    LoadedGame slot;
    EXPECT_EQ(SaveManager::ReadSaveString(slot, s), LoadRefusal::None);
  }
  game.Saves().ForceExportToClipBoard();
  LoadedGame clip;
  EXPECT_EQ(SaveManager::ReadSaveString(clip, game.runtime.services().clipboard->GetText()), LoadRefusal::None);
}

TEST(OnlineThrottle, TheSecondsLeftAreLimitedToTheThrottle) {
  SavingGame game;
  SaveManager& saves = game.Saves();
  saves.OnlineSaveThrottleTime = 300;
  EXPECT_EQ(saves.SecondsUntilManualOnlineSave(), 0);  // never saved online: no wait
  saves.timeOfLastManualOnlineSave = game.clock.UtcNow().AddSeconds(-100.5);
  EXPECT_EQ(saves.SecondsUntilManualOnlineSave(), 199);
  saves.timeOfLastManualOnlineSave = game.clock.UtcNow().AddSeconds(5000);  // the clock set back
  EXPECT_EQ(saves.SecondsUntilManualOnlineSave(), 300);
  saves.OnlineSaveThrottleTime = 0;
  EXPECT_EQ(saves.SecondsUntilManualOnlineSave(), 0);
}

TEST(InGameImport, APastedSaveLoadsAndPastedTextThatIsNoSaveSaysWhyAndChangesNothing) {
  SavingGame game;
  game.Hub().TotalSoul = 64;
  const std::string save = game.Saves().GetExportData();
  platform::IClipboard& clipboard = *game.runtime.services().clipboard;
  game.Hub().TotalSoul = 1;
  for (const char* text : {"", "nope", "a_b"}) {
    SCOPED_TRACE(text);
    clipboard.SetText(text);
    game.Saves().ImportFromClipboard();
    EXPECT_EQ(game.Saves().LastMessage().rfind("Not imported: ", 0), 0u) << game.Saves().LastMessage();
    EXPECT_EQ(game.Hub().TotalSoul, 1);
    EXPECT_FALSE(game.Saves().DisableChallenge());
  }
  clipboard.SetText(save);
  game.Saves().ImportFromClipboard();
  EXPECT_EQ(game.Hub().TotalSoul, 64);
  EXPECT_EQ(game.Saves().LastMessage().rfind("The save of 2026-03-05 ", 0), 0u) << game.Saves().LastMessage();
}

TEST(InGameImport, AChosenFileLoadsAndACancelOrABadFileChangesNothing) {
  SavingGame game;
  game.Hub().TotalSoul = 64;
  const std::string save = game.Saves().GetExportData();
  game.files.WriteText("/home/me/mine.txt", save);
  game.files.WriteText("/home/me/bad.txt", "nope");
  ScriptedDialogs dialogs;
  game.Saves().fileDialogs = &dialogs;
  std::string told;
  game.Saves().showMessage = [&](const std::string& m) { told = m; };

  game.Hub().TotalSoul = 1;
  game.Saves().LocalLoad();  // cancelled
  EXPECT_EQ(dialogs.asked.back(), "Import File|");
  EXPECT_FALSE(game.Saves().DisableChallenge());
  dialogs.answer = "/home/me/bad.txt";
  game.Saves().LocalLoad();
  EXPECT_EQ(told, "Not imported: not a save string: expected two parts joined by _.");
  EXPECT_EQ(game.Hub().TotalSoul, 1);
  EXPECT_FALSE(game.Saves().DisableChallenge());
  dialogs.answer = "/home/me/mine.txt";
  game.Saves().LocalLoad();
  EXPECT_EQ(game.Hub().TotalSoul, 64);
  EXPECT_TRUE(game.Saves().DisableChallenge());  // until the offline pass ends
  game.Run(0.5);
  EXPECT_FALSE(game.Saves().DisableChallenge());
}

struct ExitBoxGame : SavingGame {
  ExitGame& exit = *Managers().Get<ExitGame>();
  void Tap(platform::Key key) {
    runtime.services().input->PressKey(key);
    Frame();
    runtime.services().input->ReleaseKey(key);
    Frame();
  }
  void ReadyToSave() {
    Managers().Get<Tutorial>()->TutorialCount = 12;
    Hub().GameStartedTime = 15;
  }
};

// A save's texts are outside input: one that is not UTF-8 loads and plays, and F7 copies the record with U+FFFD
// in place of each stray byte instead of ending the game.
TEST(JsonCopy, F7CopiesASaveWhoseTextIsNotUtf8) {
  StartUpGame maker;
  maker.Start();
  maker.Managers().Get<DailyReward>()->LastRewardLog = std::string("Gold \xC3( and \xFF");
  maker.Saves().LocalNotExportSave();
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", maker.SaveFileText());
  ASSERT_TRUE(game.Start().loaded);
  ASSERT_EQ(game.Managers().Get<DailyReward>()->LastRewardLog, std::string("Gold \xC3( and \xFF"));
  platform::Input& input = *game.runtime.services().input;
  input.PressKey(platform::Key::F7);
  game.Frame();
  input.ReleaseKey(platform::Key::F7);
  game.Frame();
  const nlohmann::json copied = nlohmann::json::parse(game.runtime.services().clipboard->GetText(), nullptr, false);
  ASSERT_TRUE(copied.is_object());
  EXPECT_EQ(copied["LastRewardLog"], "Gold \xEF\xBF\xBD( and \xEF\xBF\xBD");
  EXPECT_EQ(copied["TotalSoul"], game.Hub().TotalSoul);
}

TEST(ExitBox, EscapeOpensAndClosesItUnlessThePlayerTypes) {
  ExitBoxGame game;
  game.Tap(platform::Key::Escape);
  EXPECT_TRUE(game.exit.ExitBoxShown());
  game.Tap(platform::Key::Escape);
  EXPECT_FALSE(game.exit.ExitBoxShown());
  game.runtime.services().input->SetTextFieldFocused(true);
  game.Tap(platform::Key::Escape);
  EXPECT_FALSE(game.exit.ExitBoxShown());
}

TEST(ExitBox, QuitEndsTheGameAtOnceWithoutSaving) {
  ExitBoxGame game;
  game.ReadyToSave();
  game.exit.ExitNoSave();
  EXPECT_TRUE(game.runtime.QuitRequested());
  EXPECT_FALSE(game.files.Exists("VORKSave.txt"));
}

TEST(ExitBox, SaveAndQuitEarlyOnlyOpensTheLog) {
  ExitBoxGame game;
  game.exit.ShowExitBox();
  game.exit.ExitSave();  // before tutorial step 12
  EXPECT_FALSE(game.files.Exists("VORKSave.txt"));
  EXPECT_FALSE(game.runtime.QuitRequested());
  EXPECT_TRUE(game.exit.ExitBoxShown());
  EXPECT_TRUE(game.Managers().Get<DebugWindowManager>()->IsVisible());
}

TEST(ExitBox, SaveAndQuitWithoutAServerSavesAndQuits) {
  ExitBoxGame game;
  game.ReadyToSave();
  game.exit.ExitSave();
  EXPECT_TRUE(game.files.Exists("VORKSave.txt"));
  EXPECT_TRUE(game.runtime.QuitRequested());
}

TEST(ExitBox, SaveAndQuitWithAServerQuitsWhenTheServerConfirms) {
  ExitBoxGame game;
  auto server = std::make_unique<PendingServer>();
  PendingServer& pending = *server;
  online::ServerLink::Of(game.runtime).SetClient(std::move(server));
  game.ReadyToSave();
  game.exit.ExitSave();
  EXPECT_TRUE(game.files.Exists("VORKSave.txt"));
  EXPECT_FALSE(game.runtime.QuitRequested());
  ASSERT_TRUE(pending.pending);
  auto failed = std::exchange(pending.pending, nullptr);
  failed(false);  // "savefail" (or no answer in time): the game keeps running and the box says so
  EXPECT_FALSE(game.runtime.QuitRequested());
  EXPECT_EQ(game.Saves().SaveExit, 1);
  EXPECT_NE(game.exit.Note().find("the online save failed"), std::string::npos);
  game.Saves().timeOfLastManualOnlineSave = {};
  game.Saves().CloudSave();
  ASSERT_TRUE(pending.pending);
  pending.pending(true);  // "saveok"
  EXPECT_TRUE(game.runtime.QuitRequested());
}

// A save file that cannot be written is said where the player asked for the save (the save box, the exit box),
// why and what now, and never as "Game saved"; the automatic saves only log it.
TEST(SaveMessages, ASaveThePlayerAskedForThatCannotBeWrittenIsToldWithItsReason) {
  ExitBoxGame game;
  game.ReadyToSave();
  SaveManager& saves = game.Saves();
  game.files.FailWrites(true);
  const std::string told =
      "Not saved: Cannot write /data/VORKSave.txt: No space left on device. The save file is left as it was.";
  saves.AutoSave();
  EXPECT_EQ(saves.NotSaved(), told);
  EXPECT_EQ(saves.LastMessage(), "");
  saves.ManualSave();
  EXPECT_EQ(saves.LastMessage(), told);
  EXPECT_FALSE(game.Hub().Display.GameSave);
  game.exit.ShowExitBox();
  game.exit.ExitSave();
  EXPECT_EQ(game.exit.Note(), told);
  EXPECT_FALSE(game.runtime.QuitRequested());
  game.files.FailWrites(false);
  saves.ManualSave();
  EXPECT_EQ(saves.NotSaved(), "");
  EXPECT_TRUE(game.Hub().Display.GameSave);
}

}  // namespace
}  // namespace vork

namespace vork {
namespace {

TEST(ExportReward, ALongAbsenceAllowsOneClaimForEveryCooldownItSpans) {
  test::StartUpGame game;
  game.Start();
  ExportReward& reward = *game.Managers().Get<ExportReward>();
  reward.SecToNextReward = 1000 - 3 * 86400;  // three days away with 1,000 s left
  int claims = 0;
  while (reward.ClaimExportReward()) ++claims;
  EXPECT_EQ(claims, 4);
  EXPECT_GT(reward.SecToNextReward, 0);
  EXPECT_EQ(game.Hub().CurrentSoul(), 2000);
  EXPECT_EQ(game.Hub().TotalSoul, 2000);
  reward.SecToNextReward = 1;
  reward.SecToExport();
  reward.SecToExport();
  EXPECT_EQ(reward.SecToNextReward, 0);
}

TEST(ExitBox, SaveAndQuitNeverWaitsForAnOnlineSaveThatCannotCome) {
  {
    // Within the online throttle no online save is made: the local save is the whole exit save.
    ExitBoxGame game;
    online::ServerLink::Of(game.runtime).SetClient(std::make_unique<PendingServer>());
    game.ReadyToSave();
    game.Saves().timeOfLastManualOnlineSave = game.Saves().UtcNow();
    game.exit.ExitSave();
    EXPECT_TRUE(game.runtime.QuitRequested());
  }
  {
    // Not signed in: the online save fails at once and the box says so instead of waiting.
    ExitBoxGame game;
    struct SignedOut final : online::ServerClient {
      bool Configured() const override { return true; }
      bool Connected() const override { return false; }
      bool Authenticated() const override { return false; }
      std::string Credentials() const override { return {}; }
      void CheckReachable(std::function<void(bool)> done) override { done(false); }
      void CloudSave(const std::string&, std::function<void(bool)> done) override { done(false); }
      void RequestSave(std::function<void(online::OnlineAnswer)>) override {}
    };
    online::ServerLink::Of(game.runtime).SetClient(std::make_unique<SignedOut>());
    game.ReadyToSave();
    game.exit.ExitSave();
    EXPECT_TRUE(game.files.Exists("VORKSave.txt"));
    EXPECT_FALSE(game.runtime.QuitRequested());
    EXPECT_NE(game.exit.Note().find("the online save failed"), std::string::npos) << game.exit.Note();
  }
}

}  // namespace
}  // namespace vork
