// The binary object stream: the exact records we write, what else a .NET writer may have produced that we
// still read, and hostile streams that must give a clear error.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SaveTestUtil.h"
#include "save/format/GameData.h"
#include "save/format/NrbfWriter.h"
#include "save/format/SaveError.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"

namespace vork {
namespace {

using nrbf::BinaryType;
using nrbf::MemberType;
using nrbf::NrbfWriter;
using nrbf::PrimitiveType;
using platform::DateTime;

// Little-endian byte text for expected streams, built independently of the writer.
struct Bytes {
  std::vector<std::uint8_t> b;
  Bytes& u8(std::uint8_t v) { return b.push_back(v), *this; }
  Bytes& i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& i64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  Bytes& str(std::string_view s) {
    b.push_back(static_cast<std::uint8_t>(s.size()));  // all test strings are under 128 bytes
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

TEST(NrbfStreamTest, MetadataStreamIsWhatBinaryFormatterWrites) {
  SaveMetaData meta;
  meta.splitIntoParts = 1;
  meta.saveVersion = 99;
  meta.saveTime = DateTime::FromParts(2026, 1, 2, 3, 4, 5, platform::DateTimeKind::Local);
  meta.checksum = MakeNetArray<std::uint8_t>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 255});

  Bytes e;
  e.u8(0).i32(1).i32(-1).i32(1).i32(0);       // header: root 1, header id -1, version 1.0
  e.u8(12).i32(2).str(kSaveLibraryName);      // BinaryLibrary 2
  e.u8(5).i32(1).str("SaveMetaData").i32(5);  // ClassWithMembersAndTypes, object 1
  e.str("splitIntoParts").str("saveVersion").str("testSave").str("saveTime").str("checksum");
  e.u8(0).u8(0).u8(0).u8(0).u8(7);                                    // primitive x4, primitive array
  e.u8(8).u8(8).u8(1).u8(13).u8(2);                                   // int, int, bool, date-time; array of byte
  e.i32(2);                                                           // library
  e.i32(1).i32(99).u8(0).i64(meta.saveTime.ToBinary()).u8(9).i32(3);  // values; checksum -> object 3
  e.u8(15).i32(3).i32(16).u8(2);                                      // ArraySinglePrimitive of 16 bytes
  for (const auto v : *meta.checksum) e.u8(v);
  e.u8(11);  // MessageEnd
  EXPECT_EQ(NrbfSerialize(meta), e.b);

  meta.checksum = nullptr;
  const auto withNull = NrbfSerialize(meta);
  EXPECT_EQ(withNull[withNull.size() - 2], 10);  // ObjectNull in the checksum's place, then the end
}

TEST(NrbfStreamTest, RecordClassesListTheirMembersInOrder) {
  GameData record;
  const auto stream = NrbfSerialize(record);
  // The record's class record carries every member name, first to last.
  const std::string text(stream.begin(), stream.end());
  std::size_t at = text.find("GameData");
  ASSERT_NE(at, std::string::npos);
  for (const auto& m : GameDataMembers()) {
    const std::size_t next = text.find(std::string(1, static_cast<char>(m.name.size())) + std::string(m.name), at);
    ASSERT_NE(next, std::string::npos) << m.name;
    at = next;
  }
  EXPECT_NE(text.find("System.Collections.Generic.List`1[[TrainingData, Assembly-CSharp"), std::string::npos);
}

// Shared objects are written once and come back as one object.
TEST(NrbfStreamTest, ObjectIdentityIsKept) {
  GameData record;
  auto w = test::MakeWaifu(5);
  auto ids = w->BonusIDs;
  record.CurrentWaifu = w;
  record.HaremWaifu = MakeNetArray<std::shared_ptr<WaifuData>>({w, w});
  record.frankenbonus = ids;
  const auto back = NrbfDeserialize<GameData>(NrbfSerialize(record));
  ASSERT_TRUE(back && back->CurrentWaifu && back->HaremWaifu);
  EXPECT_EQ(back->CurrentWaifu, (*back->HaremWaifu)[0]);
  EXPECT_EQ(back->CurrentWaifu, (*back->HaremWaifu)[1]);
  EXPECT_EQ(back->frankenbonus, back->CurrentWaifu->BonusIDs);
  // A companion's generators go on where they stopped.
  EXPECT_EQ(back->CurrentWaifu->randWant->Next(), w->randWant->Next());
  EXPECT_EQ(back->CurrentWaifu->randLevel->NextDouble(), w->randLevel->NextDouble());
  EXPECT_EQ(back->CurrentWaifu->LastGifts->Capacity(), 4);
  EXPECT_EQ(back->CurrentWaifu->LastGifts->Count(), 3);
  EXPECT_EQ((*back->CurrentWaifu->LastGifts)[3], nullptr);
}

TEST(NrbfStreamTest, ReadRecordHasNoNewRecordDefaults) {
  // A stream from an older build that knew only two members.
  NrbfWriter w;
  w.Header(1, -1);
  w.Library(2, "Old, Version=1.0.0.0");
  const std::string_view names[] = {"StartingPlatform", "Removed", "GoldCurrentBD"};
  const MemberType types[] = {{BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
                              {BinaryType::Primitive, PrimitiveType::Double, {}, 0},
                              {BinaryType::Class, PrimitiveType::None, "BigValue", 2}};
  w.ClassWithMembersAndTypes(1, "GameData", names, types, false, 2);
  w.I32(7);
  w.F64(3.5);
  w.Null();  // a big value saved as null reads as zero
  w.MessageEnd();
  const auto back = NrbfDeserialize<GameData>(w.Bytes());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->StartingPlatform, 7);
  EXPECT_EQ(back->GoldCurrentBD.mantissa, 0.0);
  EXPECT_EQ(back->AncestryLevel, 0);  // not the constructor's 1
  EXPECT_EQ(back->Training, nullptr);
  EXPECT_EQ(back->loadouts, nullptr);
  EXPECT_EQ(back->ALabpotionMix, nullptr);
  EXPECT_EQ(back->GatheringOreChance, 0);
  EXPECT_EQ(back->SaveTime.ticks, 0);
}

// Records a .NET writer may produce that ours does not: untyped class records, boxed primitives, forward
// and shared string references, other array records, null runs, unknown classes and late library records.
TEST(NrbfStreamTest, OtherRecordFormsAreRead) {
  NrbfWriter w;
  w.Header(1, -1);
  w.Library(5, "Assembly-CSharp, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
  const std::string_view names[] = {"Stage1",      "Inventory",     "invEquippedItemIDs", "CurrentWaifu",
                                    "HaremWaifu",  "WarriorSkills", "frankenbonus",       "Unknown",
                                    "ManaInputBD", "SaveTime"};
  const MemberType types[] = {
      {BinaryType::Object, PrimitiveType::None, {}, 0},
      {BinaryType::String, PrimitiveType::None, {}, 0},
      {BinaryType::String, PrimitiveType::None, {}, 0},
      {BinaryType::Class, PrimitiveType::None, "WaifuData", 5},
      {BinaryType::ObjectArray, PrimitiveType::None, {}, 0},
      {BinaryType::Class, PrimitiveType::None, "BigValue[]", 5},
      {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0},
      {BinaryType::Class, PrimitiveType::None, "Gone", 5},
      {BinaryType::Class, PrimitiveType::None, "BigValue", 5},
      {BinaryType::Primitive, PrimitiveType::DateTime, {}, 0},
  };
  w.ClassWithMembersAndTypes(1, "GameData", names, types, false, 5);
  w.U8(8);  // MemberPrimitiveTyped Int32 in an object-typed member
  w.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
  w.I32(42);
  w.Reference(20);  // a string defined later
  w.Reference(20);  // the same string again
  w.Reference(21);  // waifu, defined later as an untyped record
  w.Reference(22);  // array of waifus
  w.Reference(23);  // array of big values
  w.Reference(24);  // int array as a binary array
  w.Reference(25);  // an object of a class this game does not have
  w.U8(12);         // a library record just before an inline record
  w.I32(6);
  w.LengthPrefixed("Other");
  {
    const std::string_view bigNames[] = {"exponent", "mantissa"};  // other order than ours
    const MemberType bigTypes[] = {{BinaryType::Primitive, PrimitiveType::Int64, {}, 0},
                                   {BinaryType::Primitive, PrimitiveType::Double, {}, 0}};
    w.ClassWithMembersAndTypes(-30, "BigValue", bigNames, bigTypes, false, 6);
    w.I64(12);
    w.F64(4.5);
  }
  w.I64(static_cast<std::int64_t>(DateTime::FromParts(2020, 2, 29, 23, 59, 58).ToBinary()));
  w.String(20, "shared text");
  // An untyped class record: its member types come from the game's own class.
  w.U8(3);
  w.I32(21);
  w.LengthPrefixed("WaifuData");
  w.I32(3);
  w.LengthPrefixed("WaifuID");
  w.LengthPrefixed("Mood");
  w.LengthPrefixed("BonusIDs");
  w.I32(5);
  w.I32(9);     // WaifuID, untyped
  w.F64(0.75);  // Mood, untyped
  w.Null();     // BonusIDs
  // ArraySingleObject with a null run of int32 count.
  w.U8(16);
  w.I32(22);
  w.I32(4);
  w.Reference(21);
  w.U8(14);
  w.I32(2);
  w.Reference(21);
  // A single-offset binary array of big values with lower bound 0; elements via ClassWithId.
  w.U8(7);
  w.I32(23);
  w.U8(3);
  w.I32(1);
  w.I32(2);
  w.I32(0);
  w.U8(static_cast<std::uint8_t>(BinaryType::Class));
  w.LengthPrefixed("BigValue");
  w.I32(5);
  w.ClassWithId(-31, -30);
  w.I64(3);
  w.F64(2.0);
  w.Null();
  // An int array as a binary array of primitives.
  w.U8(7);
  w.I32(24);
  w.U8(0);
  w.I32(1);
  w.I32(3);
  w.U8(static_cast<std::uint8_t>(BinaryType::Primitive));
  w.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
  w.I32(-1);
  w.I32(0);
  w.I32(1);
  // The unknown class, with a nested unknown value and a decimal, both skipped.
  {
    const std::string_view goneNames[] = {"x", "d"};
    const MemberType goneTypes[] = {{BinaryType::SystemClass, PrimitiveType::None, "System.Guid", 0},
                                    {BinaryType::Primitive, PrimitiveType::Decimal, {}, 0}};
    w.ClassWithMembersAndTypes(25, "Gone", goneNames, goneTypes, false, 5);
    const std::string_view guidNames[] = {"_a"};
    const MemberType guidTypes[] = {{BinaryType::Primitive, PrimitiveType::Int32, {}, 0}};
    w.ClassWithMembersAndTypes(-32, "System.Guid", guidNames, guidTypes, true, 0);
    w.I32(1);
    w.LengthPrefixed("1.5");
  }
  w.MessageEnd();
  w.U8(0xAB);  // bytes after the end are ignored

  const auto back = NrbfDeserialize<GameData>(w.Bytes());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Stage1, 42);
  EXPECT_EQ(back->Inventory, "shared text");
  EXPECT_EQ(back->invEquippedItemIDs, "shared text");
  ASSERT_TRUE(back->CurrentWaifu);
  EXPECT_EQ(back->CurrentWaifu->WaifuID, 9);
  EXPECT_EQ(back->CurrentWaifu->Mood, 0.75);
  EXPECT_EQ(back->CurrentWaifu->BonusIDs, nullptr);
  ASSERT_TRUE(back->HaremWaifu);
  ASSERT_EQ(back->HaremWaifu->size(), 4u);
  EXPECT_EQ((*back->HaremWaifu)[0], back->CurrentWaifu);
  EXPECT_EQ((*back->HaremWaifu)[1], nullptr);
  EXPECT_EQ((*back->HaremWaifu)[2], nullptr);
  EXPECT_EQ((*back->HaremWaifu)[3], back->CurrentWaifu);
  ASSERT_TRUE(back->WarriorSkills);
  ASSERT_EQ(back->WarriorSkills->size(), 2u);
  EXPECT_EQ((*back->WarriorSkills)[0].mantissa, 2.0);
  EXPECT_EQ((*back->WarriorSkills)[0].exponent, 3);
  EXPECT_EQ((*back->WarriorSkills)[1].mantissa, 0.0);
  EXPECT_EQ(*back->frankenbonus, (std::vector<std::int32_t>{-1, 0, 1}));
  EXPECT_EQ(back->ManaInputBD.mantissa, 4.5);
  EXPECT_EQ(back->ManaInputBD.exponent, 12);
  EXPECT_EQ(back->SaveTime, DateTime::FromParts(2020, 2, 29, 23, 59, 58));
}

TEST(NrbfStreamTest, RootOfAnotherClassGivesNothing) {
  SaveMetaData meta;
  EXPECT_EQ(NrbfDeserialize<GameData>(NrbfSerialize(meta)), nullptr);
  GameData record;
  EXPECT_EQ(NrbfDeserialize<SaveMetaData>(NrbfSerialize(record)), nullptr);
}

// A minimal GameData stream with one member, its type and value written by `value`.
template <class F>
std::vector<std::uint8_t> OneMember(std::string_view name, MemberType type, F value) {
  NrbfWriter w;
  w.Header(1, -1);
  w.Library(2, kSaveLibraryName);
  const std::string_view names[] = {name};
  const MemberType types[] = {type};
  w.ClassWithMembersAndTypes(1, "GameData", names, types, false, 2);
  value(w);
  w.MessageEnd();
  return std::move(w.Bytes());
}

std::string ErrorOf(const std::vector<std::uint8_t>& stream) {
  try {
    NrbfDeserialize<GameData>(stream);
  } catch (const SaveError& e) {
    return e.what();
  }
  return "";
}

TEST(NrbfStreamTest, HostileStreamsGiveClearErrors) {
  const MemberType kInt{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
  const MemberType kObject{BinaryType::Object, PrimitiveType::None, {}, 0};
  const MemberType kIntArray{BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0};
  const MemberType kWaifus{BinaryType::Class, PrimitiveType::None, "WaifuData[]", 2};
  const MemberType kWaifu{BinaryType::Class, PrimitiveType::None, "WaifuData", 2};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> stream;
    const char* expect;  // part of the error text
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "unexpected end"});
  cases.push_back({"no header", {11}, "no stream header"});
  {
    auto s = OneMember("Stage1", kInt, [](NrbfWriter& w) { w.I32(1); });
    s.pop_back();
    cases.push_back({"no end record", s, "unexpected end"});
  }
  cases.push_back(
      {"wrong member type",
       OneMember("Stage1", {BinaryType::Primitive, PrimitiveType::Double, {}, 0}, [](NrbfWriter& w) { w.F64(1); }),
       "member Stage1: expected an int"});
  cases.push_back({"missing object", OneMember("frankenbonus", kIntArray, [](NrbfWriter& w) { w.Reference(9); }),
                   "missing object 9"});
  cases.push_back({"huge primitive array",
                   OneMember("frankenbonus", kIntArray,
                             [](NrbfWriter& w) {
                               w.Reference(3);
                               w.ArraySinglePrimitive(3, INT32_MAX, PrimitiveType::Int32);
                             }),
                   "unexpected end"});
  cases.push_back({"huge null run",
                   OneMember("HaremWaifu", kWaifus,
                             [](NrbfWriter& w) {
                               w.Reference(3);
                               w.BinaryArrayOfClass(3, INT32_MAX, "WaifuData", 2);
                               w.Nulls(INT32_MAX);
                             }),
                   "too many values"});
  cases.push_back({"null run past the end",
                   OneMember("HaremWaifu", kWaifus,
                             [](NrbfWriter& w) {
                               w.Reference(3);
                               w.BinaryArrayOfClass(3, 2, "WaifuData", 2);
                               w.Nulls(3);
                             }),
                   "past the array's end"});
  cases.push_back(
      {"duplicate id", OneMember("Stage1", kObject, [](NrbfWriter& w) { w.String(1, "again"); }), "defined twice"});
  const MemberType kString{BinaryType::String, PrimitiveType::None, {}, 0};
  cases.push_back({"string length past 31 bits",
                   OneMember("Inventory", kString,
                             [](NrbfWriter& w) {
                               w.U8(6);
                               w.I32(3);
                               for (const std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) w.U8(b);
                             }),
                   "string length out of range"});
  cases.push_back({"string longer than the data",
                   OneMember("Inventory", kString,
                             [](NrbfWriter& w) {
                               w.U8(6);
                               w.I32(3);
                               for (const std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x07}) w.U8(b);
                             }),
                   "unexpected end"});
  cases.push_back({"null run as a member", OneMember("Stage1", kObject, [](NrbfWriter& w) { w.Nulls(2); }),
                   "null run outside an array"});
  cases.push_back(
      {"bad record type", OneMember("Stage1", kObject, [](NrbfWriter& w) { w.U8(99); }), "unexpected record type 99"});
  cases.push_back({"metadata of no class",
                   OneMember("CurrentWaifu", kWaifu, [](NrbfWriter& w) { w.ClassWithId(3, 77); }),
                   "refers to no class"});
  cases.push_back({"class of another name",
                   OneMember("CurrentWaifu", kWaifu,
                             [](NrbfWriter& w) { w.ClassWithMembersAndTypes(3, "SlimeData", {}, {}, false, 2); }),
                   "expected an object of class WaifuData"});
  cases.push_back({"untyped unknown member",
                   OneMember("CurrentWaifu", kWaifu,
                             [](NrbfWriter& w) {
                               w.U8(3);
                               w.I32(3);
                               w.LengthPrefixed("WaifuData");
                               w.I32(1);
                               w.LengthPrefixed("Mystery");
                               w.I32(2);
                             }),
                   "Mystery of class WaifuData has no type"});
  {
    // Nested inline records far past any real depth.
    NrbfWriter w;
    w.Header(1, -1);
    const std::string_view names[] = {"x"};
    const MemberType types[] = {kObject};
    for (int i = 0; i < 10000; ++i) w.ClassWithMembersAndTypes(i + 1, "Deep", names, types, true, 0);
    cases.push_back({"deep nesting", std::move(w.Bytes()), "nested too deeply"});
  }
  for (auto& c : cases) {
    const std::string error = ErrorOf(c.stream);
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
  }
}

TEST(NrbfStreamTest, BrokenNestedStateIsRefused) {
  GameData record;
  record.CurrentWaifu = test::MakeWaifu(1);
  record.CurrentWaifu->LastGifts->size = 9;  // more than its capacity
  EXPECT_NE(ErrorOf(NrbfSerialize(record)).find("list count outside its capacity"), std::string::npos);

  record.CurrentWaifu = test::MakeWaifu(1);
  auto state = record.CurrentWaifu->randWant->GetState();
  auto stream = NrbfSerialize(record);
  // Find the generator's inext in the stream and push it outside the table.
  const std::vector<std::uint8_t> pattern = {
      static_cast<std::uint8_t>(state.inext), 0, 0, 0, static_cast<std::uint8_t>(state.inextp), 0, 0, 0, 9};
  const auto at = std::search(stream.begin(), stream.end(), pattern.begin(), pattern.end());
  ASSERT_NE(at, stream.end());
  *at = 77;
  EXPECT_NE(ErrorOf(stream).find("generator index out of range"), std::string::npos);
}

// Every cut of a real stream and many random byte changes: an error or a record, never a crash or a hang.
TEST(NrbfStreamTest, DamagedRealStreamsNeverCrash) {
  GameData record = test::MakeFullRecord();
  const auto full = NrbfSerialize(record);
  for (std::size_t cut = 0; cut < full.size(); cut += cut < 400 ? 1 : 211) {
    EXPECT_THROW(NrbfDeserialize<GameData>(std::span(full).first(cut)), SaveError) << cut;
  }
  GameData small;
  small.CurrentWaifu = test::MakeWaifu(2);
  small.Training->Add(std::make_shared<TrainingData>());
  const auto base = NrbfSerialize(small);
  std::mt19937 rng(12345);
  for (int i = 0; i < 300; ++i) {
    auto s = base;
    for (int k = 0; k < 4; ++k) {
      // Most changes go to the tail, where the nested records are.
      const std::size_t pos = base.size() - 1 - rng() % std::min<std::size_t>(base.size(), 3000);
      s[pos] = static_cast<std::uint8_t>(rng());
    }
    try {
      NrbfDeserialize<GameData>(s);
    } catch (const SaveError&) {
    }
  }
}

}  // namespace
}  // namespace vork
