// Outside input that must change nothing: every kind of refused import leaves the running game and the save
// file exactly as they were, a load that stops half-way puts back even what the copy changed in place, and a
// save file that cannot be read is never replaced by a new save.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "SaveTestUtil.h"
#include "StartUpTestGame.h"
#include "companions/AlchemyLab.h"
#include "platform/FileSystem.h"
#include "save/GameDataManager.h"
#include "save/SaveFile.h"
#include "save/format/Base64.h"
#include "save/format/Compression.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"
#include "save/format/LoadedGame.h"
#include "save/format/Md5.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveUtilities.h"

namespace vork {
namespace {

using test::ScriptedDialogs;
using test::StartUpGame;

// Takes a fresh snapshot of the running game through its data manager, so two results of this
// function compare the whole recorded state and not just the fields a test happens to touch.
nlohmann::ordered_json Json(StartUpGame& game) {
  return ToJson(*game.Managers().Get<GameDataManager>()->GetDataSnapshot());
}

// The members whose values differ, by name (empty when the two records are equal).
std::string Differences(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  // Walks the keys of `a` alone, which is enough because ToJson writes every member for both
  // sides. Callers pass the present state first, so the text a failure prints holds the changed
  // values and not the expected ones.
  std::string out;
  for (auto it = a.begin(); it != a.end(); ++it) {
    // The contains test must come first: operator[] on a const json object has no defined result
    // for a missing key.
    if (!b.contains(it.key()) || b[it.key()] != it.value()) out += it.key() + "=" + it.value().dump() + " ";
  }
  return out;
}

// A save string whose metadata carries the right digest of `recordBytes`, whatever they hold.
std::string WithDigest(const std::vector<std::uint8_t>& recordBytes, platform::DateTime time, bool testSave = false) {
  // The digest is taken over the raw bytes, before Base64, so even garbage gets past the checksum
  // check and reaches the checks behind it. Version 99 is one for which no migration step applies.
  SaveMetaData meta;
  meta.splitIntoParts = 1;
  meta.saveVersion = 99;
  meta.testSave = testSave;
  meta.saveTime = time;
  const auto digest = Md5(recordBytes);
  meta.checksum = MakeNetArray<std::uint8_t>({digest.begin(), digest.end()});
  // Metadata text, an underscore, record text: the same layout the refusal test cuts apart at the
  // first underscore of a real export.
  return Base64Encode(SaveUtilities::Serialize(meta)) + "_" + Base64Encode(recordBytes);
}

// A started game whose file dialog is scripted: a test sets `dialogs.answer` to a path, and
// LocalLoad imports that file as if the player had picked it.
struct ImportGame : StartUpGame {
  ScriptedDialogs dialogs;
  ImportGame() {
    Start();
    Saves().fileDialogs = &dialogs;
  }
};

TEST(RefusedImport, EveryKindOfBadStringIsRefusedWithItsReasonAndChangesNothing) {
  ImportGame game;
  // The 77 goes into the good export. The running game is set to 5 later, so the last import has a
  // visible effect, 5 becoming 77.
  game.Hub().TotalSoul = 77;
  const std::string good = game.Saves().GetExportData();
  const std::size_t cut = good.find('_');
  const std::string metaPart = good.substr(0, cut), recordPart = good.substr(cut + 1);
  const platform::DateTime time = game.Saves().LocalNow();
  GameData record;
  record.SaveTime = time;
  const std::vector<std::uint8_t> recordBytes = SaveUtilities::Serialize(record);

  std::string flipped = good;
  // Swaps one letter for another valid Base64 letter, ten from the end and so clear of the
  // padding, which is two characters at most. The text still decodes, and only the digest can
  // tell.
  flipped[flipped.size() - 10] = flipped[flipped.size() - 10] == 'A' ? 'B' : 'A';
  GameData later = record;
  later.SaveTime.ticks += 1;  // one tick apart
  // 32 MiB of zeros, which gzip shrinks to a tiny fraction. With a matching digest the checksum
  // cannot stop it, so the refusal has to come from reading the record.
  const std::vector<std::uint8_t> bomb = GzipCompress(std::vector<std::uint8_t>(32u << 20, 0));
  struct Case {
    const char* what;
    std::string text;
    std::optional<LoadRefusal> refusal;  // nullopt: any refusal
  };
  // Each case is built to get past the checks before the one it names. Those made by WithDigest
  // have a matching checksum, so they reach the record, time and test-save checks. The 24 MiB of
  // 'A' is valid Base64 for 18 MiB of zero bytes, hence a checksum refusal and not a text one. The
  // truncated string names no reason, since whether its half still decodes depends on where the
  // cut falls.
  const std::vector<Case> cases = {
      {"empty", "", LoadRefusal::NotTwoParts},
      {"no separator", metaPart, LoadRefusal::NotTwoParts},
      {"truncated", good.substr(0, cut + recordPart.size() / 2), std::nullopt},
      {"a changed character", flipped, LoadRefusal::ChecksumMismatch},
      {"not Base64", metaPart + "_" + recordPart.substr(0, 40) + "*" + recordPart.substr(41),
       LoadRefusal::BadRecordText},
      {"record of a made-up digest", metaPart + "_" + Base64Encode(recordBytes), LoadRefusal::ChecksumMismatch},
      {"a compression bomb with its digest", WithDigest(bomb, time), LoadRefusal::BadRecord},
      {"megabytes of Base64 zeros", metaPart + "_" + std::string(24u << 20, 'A'), LoadRefusal::ChecksumMismatch},
      {"a record of the wrong class", WithDigest(SaveUtilities::Serialize(SaveMetaData{}), time),
       LoadRefusal::BadRecord},
      {"record and metadata times differ", WithDigest(SaveUtilities::Serialize(later), time), LoadRefusal::TimesDiffer},
      {"a test save", WithDigest(recordBytes, time, true), LoadRefusal::TestSave},
      {"garbage bytes with their digest", WithDigest(std::vector<std::uint8_t>(300, 0x5a), time),
       LoadRefusal::BadRecord},
  };
  // The file is written with 77 souls and the game then set to 5, so file and game differ. A
  // refused import that fell back to reloading the file would show up as a difference below.
  game.Saves().LocalNotExportSave();
  const std::string file = game.SaveFileText();
  game.Hub().TotalSoul = 5;
  const nlohmann::ordered_json before = Json(game);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedGame probe;
    // First the reader alone, to see the exact reason, then the same text through the player's
    // import, to see that nothing moved.
    const LoadRefusal refusal = SaveManager::ReadSaveString(probe, c.text);
    EXPECT_NE(refusal, LoadRefusal::None);
    if (c.refusal) {
      // Compared as texts so that a failure prints the reasons in words.
      EXPECT_EQ(RefusalText(refusal), RefusalText(*c.refusal));
    }
    EXPECT_EQ(probe.mainData, nullptr);
    game.files.WriteText("/home/me/import.txt", c.text);
    game.dialogs.answer = "/home/me/import.txt";
    game.Saves().LocalLoad();
    EXPECT_EQ(Differences(Json(game), before), "");
    EXPECT_EQ(game.SaveFileText(), file);
    EXPECT_FALSE(game.Saves().DisableChallenge());
    EXPECT_EQ(game.Saves().primaryLoadedGame, nullptr);
  }
  // The same game still imports a good string.
  game.files.WriteText("/home/me/import.txt", good);
  // The dialog still answers with the same path, so replacing the file's content is enough. It
  // also shows that twelve or so refusals in a row leave importing usable.
  game.Saves().LocalLoad();
  EXPECT_EQ(game.Hub().TotalSoul, 77);
}

// Breaks on the record being loaded, not on the game put back (as a fault that a damaged record sets off).
struct StageRefreshBreaksOnce final : SnapshotHooks {
  bool broke = false;
  void StageRefresh(const GameSceneManagers& m) override {
    // exchange returns the old flag, so the first call throws and later ones go on to the real
    // refresh. The load under test hits the fault, and the load that puts the game back does not.
    if (!std::exchange(broke, true)) throw std::runtime_error("stage refresh broke");
    SnapshotHooks::StageRefresh(m);
  }
};

TEST(HalfWayLoad, TheGameComesBackWithTheArraysTheCopyChangedInPlace) {
  StartUpGame game;
  game.Start();
  // Values a load recomputes (the minion's health) settled first, as the way back is itself a load.
  GameDataManager& data = *game.Managers().Get<GameDataManager>();
  ASSERT_TRUE(data.LoadDataFromSnapshot(*data.GetDataSnapshot()));
  AlchemyLab& lab = *game.Managers().Get<AlchemyLab>();
  // Values the damaged record does not carry: juices 10, 11, 12 and so on, and every mix at 1.
  // Zeros left behind by the half-way copy therefore stand out.
  for (std::size_t i = 0; i < lab.SlimeJuices->size(); ++i) (*lab.SlimeJuices)[i] = 10.0 + static_cast<double>(i);
  for (std::size_t i = 0; i < lab.completedMixes->size(); ++i) (*lab.completedMixes)[i] = 1;
  const nlohmann::ordered_json before = Json(game);

  game.Saves().LocalNotExportSave();
  auto slot = std::make_shared<LoadedGame>();
  ASSERT_EQ(SaveManager::ReadSaveString(*slot, game.SaveFileText()), LoadRefusal::None);
  // Both edits make the copy write into the lab's live arrays. Putting back the old array pointers
  // would not be enough, because the arrays behind them have already changed.
  slot->mainData->ALabSlimeJuices = nullptr;                          // zeroes the live juices
  slot->mainData->ALabCompletedMixes = MakeNetArray<double>({0, 0});  // copied over the first two mixes
  StageRefreshBreaksOnce hooks;
  data.SetHooks(&hooks);
  EXPECT_FALSE(game.Saves().Load(*slot));
  // The hooks object is a local that dies before the game does, so it must be detached here.
  data.SetHooks(nullptr);

  // Juice 3 was set to 10 + 3, and the first mix to 1. Either would read 0 had the copy's writes
  // stayed.
  EXPECT_EQ((*lab.SlimeJuices)[3], 13.0);
  EXPECT_EQ((*lab.completedMixes)[0], 1.0);
  EXPECT_EQ(Differences(Json(game), before), "");
}

struct StageRefreshAlwaysBreaks final : SnapshotHooks {
  // Breaks the way back as well as the load, which leaves the game in a mix of two states.
  void StageRefresh(const GameSceneManagers& /*m*/) override { throw std::runtime_error("stage refresh broke"); }
};

TEST(HalfWayLoad, AReloadThatCannotPutTheGameBackNeverSavesTheMixOverTheGoodFile) {
  ImportGame game;
  game.Hub().TotalSoul = 31;
  game.Saves().LocalNotExportSave();
  const std::string good = game.SaveFileText();
  game.files.WriteText("/home/me/import.txt", good);
  game.dialogs.answer = "/home/me/import.txt";
  StageRefreshAlwaysBreaks hooks;
  GameDataManager& data = *game.Managers().Get<GameDataManager>();
  data.SetHooks(&hooks);
  game.Saves().LocalLoad();
  data.SetHooks(nullptr);
  // With neither state whole, saving is blocked, so the good file remains the player's way back.
  EXPECT_TRUE(game.Saves().LocalSavesBlocked());
  EXPECT_FALSE(game.Saves().DisableChallenge());
  // The same change and run time make a new game write its first save in the damaged-file test
  // below, so an unchanged file here is due to the block and not to a lack of anything to save.
  game.Managers().Get<Tutorial>()->TutorialCount = 12;
  game.Run(40);
  EXPECT_TRUE(game.SaveFileText() == good) << "the save file was written over";
}

TEST(DamagedSaveFile, WithoutABackupTheNewGamesFirstSaveKeepsItAsideAsThePlayerWasTold) {
  StartUpGame game;
  game.files.WriteText("VORKSave.txt", "not a save");
  const StartUpShown shown = game.Start();
  EXPECT_FALSE(shown.loaded);
  EXPECT_NE(shown.message.find("The file is kept as VORKSave-damaged.txt when this game is first saved."),
            std::string::npos)
      << shown.message;
  // Starting up alone must not touch the damaged file. It moves aside only when the first save
  // needs its name.
  EXPECT_EQ(game.SaveFileText(), "not a save");
  game.Managers().Get<Tutorial>()->TutorialCount = 12;
  game.Run(40);
  EXPECT_EQ(game.files.ReadText("VORKSave-damaged.txt").text, "not a save");
  LoadedGame slot;
  EXPECT_EQ(SaveManager::ReadSaveString(slot, game.SaveFileText()), LoadRefusal::None);
}

// Files in memory where one path exists but cannot be read.
struct UnreadableFile final : platform::IFileSystem {
  platform::MemoryFileSystem files;
  std::string unreadable;
  std::string DataDirectory() const override { return files.DataDirectory(); }
  platform::FileText ReadText(std::string_view path) const override {
    // Both paths are resolved before comparing, so a relative and a full spelling of the same file
    // match. Exists and WriteText still succeed for it, so a refusal to overwrite must come from
    // SaveFile itself.
    if (Resolve(path) == Resolve(unreadable))
      return {platform::FileStatus::Fail("Cannot read " + Resolve(path) + ": Permission denied"), {}};
    return files.ReadText(path);
  }
  platform::FileStatus WriteText(std::string_view path, std::string_view text) override {
    return files.WriteText(path, text);
  }
  bool Exists(std::string_view path) const override { return files.Exists(path); }
  platform::FileStatus Remove(std::string_view path) override { return files.Remove(path); }
  platform::FileStatus List(std::string_view directory, std::vector<platform::DirectoryEntry>& entries) const override {
    return files.List(directory, entries);
  }
  int RemoveStaleTemporaries(std::string_view path) override { return files.RemoveStaleTemporaries(path); }
};

TEST(UnreadableSaveFile, IsNeverReplacedUntilItCanBeReadAgain) {
  SaveManager maker;
  GameData record;
  const std::string old = maker.BuildSaveString(record, platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0));
  const std::string next = maker.BuildSaveString(record, platform::DateTime::FromParts(2026, 1, 2, 9, 0, 0));
  // Run both ways: after Load the SaveFile has already seen the refusal, while without it Write
  // has to find out for itself that the old file cannot be read.
  for (const bool loadedFirst : {true, false}) {
    SCOPED_TRACE(loadedFirst ? "after the start-up read" : "without a read");
    UnreadableFile disk;
    disk.files.WriteText("VORKSave.txt", old);
    disk.unreadable = "VORKSave.txt";
    SaveFile file(disk, "VORKSave.txt");
    if (loadedFirst) {
      test::LogCatcher quiet;
      const SaveFile::Loaded loaded = file.Load();
      EXPECT_TRUE(loaded.mainRefused);
      EXPECT_EQ(loaded.mainRefusal, LoadRefusal::Unreadable);
    }
    const platform::FileStatus refused = file.Write(next);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("cannot be read"), std::string::npos) << refused.error;
    // Reads the inner files directly, past the simulated refusal, to see what is really stored.
    EXPECT_EQ(disk.files.ReadText("VORKSave.txt").text, old);
    // Readable again (the player mended its permissions): the next save goes through, the old one kept.
    disk.unreadable.clear();
    // The same SaveFile object is used again, so the earlier refusal must not stick. The old save
    // moves to the backup name.
    ASSERT_TRUE(file.Write(next));
    EXPECT_EQ(disk.files.ReadText("VORKSave.txt").text, next);
    EXPECT_EQ(disk.files.ReadText("VORKSave-backup.txt").text, old);
  }
}

}  // namespace
}  // namespace vork
