// The save string end to end: build, read back, and every refusal of the reader with its log line.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "SaveTestUtil.h"
#include "save/SaveManager.h"
#include "save/format/Base64.h"
#include "save/format/Compression.h"
#include "save/format/HeadDeflate.h"
#include "save/format/LoadedGame.h"
#include "save/format/Md5.h"
#include "save/format/SaveLog.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"
#include "save/format/SaveUtilities.h"

namespace vork {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

const DateTime kSaveTime = DateTime::FromParts(2026, 3, 4, 10, 2, 0, 500, DateTimeKind::Local);

// The record is taken by reference because building changes it: BuildSaveString writes `time` into
// record.SaveTime. Metadata made later from the same record therefore carries the time of the
// string.
std::string BuildString(GameData& record, DateTime time = kSaveTime) {
  SaveManager manager;
  return manager.BuildSaveString(record, time);
}

// Loads a string, returning the slot; the log lines land in `log`.
LoadedGame LoadString(std::string_view text) {
  LoadedGame slot;
  slot.LoadCombinedSave(text);
  return slot;
}

// A save string whose metadata is given: the record part is the real one of `record`.
std::string WithMetadata(const GameData& record, SaveMetaData meta, bool fixChecksum = true) {
  // The checksum covers these serialized bytes, not their Base64 text. `meta` is a copy, so the
  // caller's metadata stays as it was. With fixChecksum false the caller's own checksum goes out,
  // which the missing and short checksum rows need.
  const auto recordBytes = SaveUtilities::Serialize(record);
  if (fixChecksum) {
    const auto digest = Md5(recordBytes);
    meta.checksum = MakeNetArray<std::uint8_t>({digest.begin(), digest.end()});
  }
  return Base64Encode(SaveUtilities::Serialize(meta)) + "_" + Base64Encode(recordBytes);
}

// Metadata that agrees with the record, except that the checksum stays unset. The save time is
// copied, so record.SaveTime has to be set before the call.
SaveMetaData MetaFor(const GameData& record) {
  SaveMetaData meta;
  meta.splitIntoParts = 1;
  meta.saveVersion = 99;
  meta.saveTime = record.SaveTime;
  return meta;
}

TEST(SaveStringTest, FullRecordSurvivesBuildAndRead) {
  GameData record = test::MakeFullRecord();
  const std::string text = BuildString(record);
  EXPECT_EQ(std::count(text.begin(), text.end(), '_'), 1);

  test::LogCatcher log;
  LoadedGame slot;
  int calls = 0;
  slot.callback = [&](SaveLoadResult r) {
    ++calls;
    EXPECT_EQ(r, SaveLoadResult::LoadSuccess);
  };
  EXPECT_TRUE(slot.LoadCombinedSave(text));
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(slot.ValidSave()) << (log.lines.empty() ? "" : log.lines.back());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(slot.metaData->saveVersion, 99);
  EXPECT_EQ(slot.metaData->splitIntoParts, 1);
  EXPECT_FALSE(slot.metaData->testSave);
  EXPECT_EQ(slot.GetSaveTime(), kSaveTime);
  EXPECT_EQ(slot.mainData->SaveTime.kind, DateTimeKind::Local);
  // Written again, the record read back gives the same stream: every member, list capacity, generator
  // state and shared object came through.
  EXPECT_EQ(NrbfSerialize(*slot.mainData), NrbfSerialize(record));
  // Compares pointers, not contents: the current companion must be the same object as the harem's
  // second entry, not an equal copy of it.
  EXPECT_EQ(slot.mainData->CurrentWaifu, (*slot.mainData->HaremWaifu)[1]);
}

TEST(SaveStringTest, BuildStampsTheRecordAndReseedsTheGenerators) {
  GameData record;
  SaveManager manager;
  const std::string text = manager.BuildSaveString(record, kSaveTime);
  EXPECT_EQ(record.SaveTime, kSaveTime);
  // Both seed fields hold the slot worked out from the save time, and the boss generator starts
  // from that same number, so a fresh SeededRandom(slot) must give the same first draw.
  const std::int32_t slot = SaveManager::SeedSlot(kSaveTime);
  EXPECT_EQ(manager.lastBossSeedMinutes, slot);
  EXPECT_EQ(manager.lastFishSeedMinutes, slot);
  platform::SeededRandom expected(slot);
  EXPECT_EQ(manager.bossRand->Next(), expected.Next());
  EXPECT_NE(manager.bossRand, manager.fishRand);
  // No line break, nothing before or after the two parts.
  EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos);
}

TEST(SaveStringTest, WhitespaceAndLineEndsInsideTheStringStillLoad) {
  GameData record;
  std::string text = BuildString(record);
  const std::size_t cut = text.find('_');
  // Inserted from the back to the front, so that `cut` and 5 still point where they did in the
  // untouched string. The blanks land after nine characters of the record part, the line break
  // right before the separator, the last insertion inside the metadata part.
  text.insert(cut + 10, " \t");
  text.insert(cut, "\r\n");
  text.insert(5, "\n  ");
  text += "\r\n";
  test::LogCatcher log;
  const LoadedGame slot = LoadString(text);
  EXPECT_EQ(slot.LoadResult(), SaveLoadResult::LoadSuccess);
  EXPECT_TRUE(log.lines.empty());
}

struct Refusal {
  const char* name;
  std::string text;
  std::string line;  // the last log line, or its start when it ends in an error text
  bool prefix = false;
};

TEST(SaveStringTest, EachRefusalLogsItsLineAndFails) {
  GameData record;
  record.SaveTime = kSaveTime;
  const std::string good = BuildString(record);
  const std::size_t cut = good.find('_');
  const std::string metaPart = good.substr(0, cut);
  const std::string recordPart = good.substr(cut + 1);

  // Each of these differs from valid metadata in a single respect, so that the refusal can be put
  // down to that field.
  SaveMetaData testFlag = MetaFor(record);
  testFlag.testSave = true;
  SaveMetaData oneTickOff = MetaFor(record);
  oneTickOff.saveTime.ticks += 1;
  SaveMetaData noChecksum = MetaFor(record);
  SaveMetaData shortChecksum = MetaFor(record);
  shortChecksum.checksum = MakeNetArray<std::uint8_t>({1, 2});

  std::string altered = recordPart;
  // Swaps one Base64 letter for another, so the part still decodes and the refusal comes from the
  // checksum. Character 40 opens the eleventh group of four, so the change falls in decoded byte
  // 30 (40 / 4 * 3).
  altered[40] = altered[40] == 'A' ? 'B' : 'A';
  const auto alteredDigest = Md5(Base64Decode(altered));
  // Also the expected digest for the rows WithMetadata builds, since it serializes the same record
  // to the same bytes. The record must therefore not change between BuildString and the table.
  const auto goodDigest = Md5(Base64Decode(recordPart));
  // The reader names the first digest byte that differs, so the test looks up the same index. The
  // search ends because the two digests differ.
  std::size_t firstDiff = 0;
  while (alteredDigest[firstDiff] == goodDigest[firstDiff]) ++firstDiff;

  // A record part that passes the checksum but holds no GameData: the metadata stream in its place.
  const auto foreign = SaveUtilities::Serialize(MetaFor(record));
  // The checksum is made to match the foreign bytes; otherwise the reader would stop at the
  // checksum and not get as far as decoding.
  SaveMetaData foreignMeta = MetaFor(record);
  const auto foreignDigest = Md5(foreign);
  foreignMeta.checksum = MakeNetArray<std::uint8_t>({foreignDigest.begin(), foreignDigest.end()});
  const std::string foreignRecord = Base64Encode(SaveUtilities::Serialize(foreignMeta)) + "_" + Base64Encode(foreign);

  // The Combined Failure lines give the number of parts found: a trailing underscore makes three,
  // the last one empty. The checksum lines give the index, the digest byte computed from the
  // record part and the byte stored in the metadata. With no checksum the stored byte counts as 0;
  // the short checksum {1, 2} gives 1 at index 0.
  const Refusal cases[] = {
      {"trailing separator", good + "_", "Combined Failure: 3 != 2"},
      {"second separator", metaPart + "_x_" + recordPart, "Combined Failure: 3 != 2"},
      {"no separator", metaPart, "Combined Failure: 1 != 2"},
      // The part that is there is quoted only in part: a 50 MB file must not become a 50 MB log line.
      {"empty record part", metaPart + "_",
       "metaDataString isNullOrEmtpy :  : " + SaveLog::Quote(metaPart) + " && metaData == "},
      {"empty metadata part", "_" + recordPart,
       "metaDataString isNullOrEmtpy : " + SaveLog::Quote(recordPart) + " :  && metaData == "},
      {"metadata not Base64", "#" + metaPart + "_" + recordPart, "metaData == null after process"},
      {"metadata of another class", recordPart + "_" + recordPart, "metaData == null after process"},
      {"test flag", WithMetadata(record, testFlag), "Test Build Save not allowed on non-test builds."},
      {"record not Base64", metaPart + "_" + recordPart + "*", "exception converting mainSaveBytes: ", true},
      {"altered record", metaPart + "_" + altered,
       "Checksum fail: char " + std::to_string(firstDiff) + " " + std::to_string(alteredDigest[firstDiff]) + " " +
           std::to_string(goodDigest[firstDiff])},
      {"missing checksum", WithMetadata(record, noChecksum, false),
       "Checksum fail: char 0 " + std::to_string(goodDigest[0]) + " 0"},
      {"short checksum", WithMetadata(record, shortChecksum, false),
       "Checksum fail: char 0 " + std::to_string(goodDigest[0]) + " 1"},
      {"undecodable record", foreignRecord, "Deserialize fail: "},
      {"time one tick off", WithMetadata(record, oneTickOff),
       "data save times do not match: 2026-03-04 10:02:00 vs 2026-03-04 10:02:00"},
  };
  for (const auto& c : cases) {
    test::LogCatcher log;
    LoadedGame slot;
    std::vector<SaveLoadResult> results;
    slot.callback = [&](SaveLoadResult r) { results.push_back(r); };
    slot.LoadCombinedSave(c.text);
    // Comparing the whole list catches both a missing callback and a second one.
    EXPECT_EQ(results, std::vector<SaveLoadResult>{SaveLoadResult::LoadFailure}) << c.name;
    EXPECT_FALSE(slot.ValidSave()) << c.name;
    // Holds for late refusals too: with the time one tick off, both parts were readable, and the
    // slot must still give them up.
    EXPECT_EQ(slot.metaData, nullptr) << c.name;
    EXPECT_EQ(slot.mainData, nullptr) << c.name;
    ASSERT_FALSE(log.lines.empty()) << c.name;
    EXPECT_LT(log.lines.back().size(), 2 * SaveLog::kQuoteLength + 100) << c.name;
    if (c.prefix) {
      EXPECT_TRUE(log.lines.back().starts_with(c.line)) << c.name << ": " << log.lines.back();
    } else {
      EXPECT_EQ(log.lines.back(), c.line) << c.name;
    }
  }
}

TEST(SaveStringTest, MetadataDecodingErrorIsAWarningBeforeTheRefusal) {
  test::LogCatcher log;
  // One separator between two parts that hold text brings this string past the first checks. An
  // exclamation mark is not a Base64 character, so decoding the metadata is what fails.
  LoadString("!!!!_AAAA");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.levels[0], platform::LogLevel::Warning);
  EXPECT_EQ(log.lines[1], "metaData == null after process");
}

TEST(SaveStringTest, UnreadableRecordLogsBothAttemptsThenTheRefusal) {
  GameData record;
  record.SaveTime = kSaveTime;
  // Neither attempt can read these bytes. They lack the gzip signature 1F 8B, and as raw deflate
  // the leading 1 announces a stored block whose length 0x0302 and check value 0x0504 are not
  // complements of each other.
  const std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8};
  SaveMetaData meta = MetaFor(record);
  const auto digest = Md5(garbage);
  meta.checksum = MakeNetArray<std::uint8_t>({digest.begin(), digest.end()});
  test::LogCatcher log;
  LoadString(Base64Encode(SaveUtilities::Serialize(meta)) + "_" + Base64Encode(garbage));
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_TRUE(log.lines[0].starts_with("Deserialized error: "));
  EXPECT_TRUE(log.lines[1].starts_with("Deserialized error (second): "));
  EXPECT_EQ(log.lines[2], "Deserialize fail: ");
}

TEST(SaveStringTest, RawDeflateRecordLoadsAfterOneLogLine) {
  GameData record = test::MakeFullRecord();
  record.SaveTime = kSaveTime;
  // Deflate data without the gzip wrapper. The reader's first attempt fails on it and logs one
  // line, then the second attempt reads it, so the load succeeds with that line in the log.
  const auto raw = DeflateCompress(NrbfSerialize(record));
  SaveMetaData meta = MetaFor(record);
  const auto digest = Md5(raw);
  meta.checksum = MakeNetArray<std::uint8_t>({digest.begin(), digest.end()});
  test::LogCatcher log;
  const LoadedGame slot = LoadString(Base64Encode(SaveUtilities::Serialize(meta)) + "_" + Base64Encode(raw));
  EXPECT_EQ(slot.LoadResult(), SaveLoadResult::LoadSuccess);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.lines[0].starts_with("Deserialized error: "));
  ASSERT_TRUE(slot.mainData);
  EXPECT_EQ(NrbfSerialize(*slot.mainData), NrbfSerialize(record));
}

// The record's gzip member as zlib writes it (level 5, as earlier builds wrote every save).
std::vector<std::uint8_t> ZlibGzip(std::span<const std::uint8_t> data) {
  z_stream zs{};
  // The 16 added to the window bits asks zlib for a gzip header and trailer; 15 alone would give a
  // zlib stream, which has a different header.
  EXPECT_EQ(deflateInit2(&zs, 5, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives an upper limit for the output, so the one deflate call with Z_FINISH can
  // end the stream without a second buffer.
  std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

TEST(SaveStringTest, ARecordZlibCompressedAsEarlierBuildsDidStillLoads) {
  GameData record = test::MakeFullRecord();
  record.SaveTime = kSaveTime;
  const auto zipped = ZlibGzip(NrbfSerialize(record));
  // If both writers gave the same bytes, this test would only repeat the ordinary round trip.
  ASSERT_NE(zipped, SaveUtilities::Serialize(record));
  SaveMetaData meta = MetaFor(record);
  const auto digest = Md5(zipped);
  meta.checksum = MakeNetArray<std::uint8_t>({digest.begin(), digest.end()});
  test::LogCatcher log;
  const LoadedGame slot = LoadString(Base64Encode(SaveUtilities::Serialize(meta)) + "_" + Base64Encode(zipped));
  EXPECT_EQ(slot.LoadResult(), SaveLoadResult::LoadSuccess);
  EXPECT_TRUE(log.lines.empty());
  ASSERT_TRUE(slot.mainData);
  EXPECT_EQ(NrbfSerialize(*slot.mainData), NrbfSerialize(record));
}

// The compressor builds every save on the head the build compressed: it must be the head the writer gives
// every record, empty or full (else each process compresses the head itself and every save is larger).
TEST(SaveStringTest, TheBuildsCompressedHeadIsTheHeadOfEveryRecordStream) {
  std::size_t emptyHead = 0, fullHead = 0;
  const auto empty = NrbfSerialize(GameData(), &emptyHead);
  const auto full = NrbfSerialize(test::MakeFullRecord(), &fullHead);
  ASSERT_EQ(emptyHead, fullHead);
  ASSERT_GT(emptyHead, 60000u);  // the member names and types, not just the header
  const std::vector<std::uint8_t> head(empty.begin(), empty.begin() + static_cast<std::ptrdiff_t>(emptyHead));
  EXPECT_TRUE(std::equal(head.begin(), head.end(), full.begin()));
  // A change to the record's members alters `head`, so the built-in data has to be made again
  // along with it.
  EXPECT_EQ(DeflateDecompress(BuiltInHeadDeflate()), head);
}

TEST(SaveStringTest, TimeKindAloneDoesNotRefuse) {
  GameData record;
  record.SaveTime = kSaveTime;
  SaveMetaData meta = MetaFor(record);
  // The ticks stay equal and only the kind differs from the record's Local, so the reader's time
  // comparison must leave the kind out.
  meta.saveTime.kind = DateTimeKind::Unspecified;
  test::LogCatcher log;
  const LoadedGame slot = LoadString(WithMetadata(record, meta));
  EXPECT_EQ(slot.LoadResult(), SaveLoadResult::LoadSuccess);
}

TEST(SaveStringTest, HeldMetadataServesAnEmptyMetadataPart) {
  GameData record;
  const std::string text = BuildString(record);
  LoadedGame slot;
  // Held before Load runs, so the reader can take the checksum and the save time from it.
  slot.metaData = LoadedGame::ProcessMetaDataString(text.substr(0, text.find('_')));
  ASSERT_TRUE(slot.metaData);
  slot.Load("", text.substr(text.find('_') + 1));
  EXPECT_EQ(slot.LoadResult(), SaveLoadResult::LoadSuccess);

  test::LogCatcher log;
  LoadedGame held;
  // Metadata is held but there is no record part, so the load is still refused. The log line now
  // ends in SaveMetaData, where the refusal table, with nothing held, expects no name.
  held.metaData = std::make_shared<SaveMetaData>();
  held.Load("", "");
  EXPECT_EQ(log.lines.back(), "metaDataString isNullOrEmtpy :  :  && metaData == SaveMetaData");
}

TEST(SaveStringTest, MetadataSelfCheckPassesWithoutQuitting) {
  GameData record;
  SaveManager manager;
  bool quit = false;
  // The hook only sets a flag, so a quit request during the build shows up as a failed
  // expectation.
  manager.requestQuit = [&] { quit = true; };
  test::LogCatcher log;
  manager.BuildSaveString(record, kSaveTime);
  EXPECT_FALSE(quit);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace vork
