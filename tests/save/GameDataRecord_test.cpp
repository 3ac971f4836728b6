// The record's fields as the struct and the JSON copy see them.
#include <gtest/gtest.h>

#include <set>

#include "SaveTestUtil.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"
#include "save/format/SaveMetaData.h"

namespace vork {
namespace {

TEST(GameDataRecordTest, NewRecordDefaults) {
  const GameData d;
  ASSERT_TRUE(d.Training);
  EXPECT_EQ(d.Training->Count(), 0);
  EXPECT_EQ(d.AncestryLevel, 1);
  ASSERT_TRUE(d.ALabSlimeJuices);
  EXPECT_EQ(*d.ALabSlimeJuices, std::vector<double>(8, 0.0));
  ASSERT_TRUE(d.ALabpotionMix);
  EXPECT_EQ(*d.ALabpotionMix, (std::vector<std::int32_t>{-1, -1, -1}));
  EXPECT_EQ(d.ALabmixComplete, 10);
  EXPECT_EQ(d.ALabmaking, 1);
  ASSERT_TRUE(d.loadouts);
  EXPECT_EQ(d.loadouts->loadouts, nullptr);
  EXPECT_EQ(d.GatheringExp, 1);
  EXPECT_EQ(d.GatheringOreChance, 10);
  // Everything else starts at zero, false or null, legacy twins included.
  EXPECT_EQ(d.GoldCurrent, 0);
  EXPECT_EQ(d.OffenseGoal, nullptr);
  EXPECT_EQ(d.CurrentWaifu, nullptr);
  EXPECT_FALSE(d.Inventory.has_value());
  EXPECT_FALSE(d.ReverseColor);
  EXPECT_EQ(d.SaveTime.ticks, 0);
}

// The walks hand each name its own field, in declaration order: the fields' addresses rise with every member,
// so no name is handed another member's field or the same field twice. (The order itself is pinned by
// MemberOrderDigest.)
TEST(GameDataRecordTest, MemberWalksHandEachNameItsOwnField) {
  GameData d;
  const auto* begin = reinterpret_cast<const char*>(&d);
  const auto* end = begin + sizeof(GameData);
  const char* previous = nullptr;
  std::size_t i = 0;
  bool rising = true;
  GameData::ForEachMemberInfo(d, [&](const MemberInfo& info, auto& field) {
    const auto* at = reinterpret_cast<const char*>(&field);
    rising = rising && at >= begin && at < end && (!previous || at > previous);
    EXPECT_EQ(info.name, GameDataMembers()[i++].name);
    previous = at;
  });
  EXPECT_TRUE(rising);
  EXPECT_EQ(i, GameDataMembers().size());
  std::size_t j = 0;
  GameData::ForEachMember(d, [&](std::string_view name, auto& field) {
    if (name == "GoldCurrentBD") {
      EXPECT_EQ(static_cast<void*>(&field), &d.GoldCurrentBD);
    }
    ++j;
  });
  EXPECT_EQ(j, i);
}

// The field column reaches the rows tools read: the owner's field a member holds, else the member's name.
TEST(GameDataRecordTest, RowsNameTheOwnerFieldTheyHold) {
  const auto field = [](std::string_view name) {
    for (const MemberInfo& row : GameDataMembers()) {
      if (row.name == name) return row.field;
    }
    return std::string_view();
  };
  EXPECT_EQ(field("Stage1"), "Stage");
  EXPECT_EQ(field("_TotalSlimeEssenceCurrent"), "TotalSlimeEssenceCurrent");
  EXPECT_EQ(field("GoldCurrentBD"), "GoldCurrentBD");
}

TEST(GameDataRecordTest, SlimeEssenceAccessorIsTheMember) {
  GameData d;
  d.SetTotalSlimeEssenceCurrent(12.5);
  EXPECT_EQ(d._TotalSlimeEssenceCurrent, 12.5);
  d._TotalSlimeEssenceCurrent = 3;
  EXPECT_EQ(d.TotalSlimeEssenceCurrent(), 3);
}

TEST(GameDataRecordTest, JsonCopyHasEveryMemberByName) {
  const GameData d = test::MakeFullRecord();
  const auto json = ToJson(d);
  ASSERT_EQ(json.size(), GameDataMembers().size());
  std::size_t i = 0;
  for (const auto& [key, value] : json.items()) EXPECT_EQ(key, GameDataMembers()[i++].name);
  EXPECT_EQ(json["GoldCurrentBD"]["exponent"], d.GoldCurrentBD.exponent);
  EXPECT_EQ(json["Inventory"], "text Inventory");
  EXPECT_TRUE(json["OffenseGoal"].is_null());
  EXPECT_EQ(json["Training"].size(), 5u);  // the count, not the capacity
  EXPECT_EQ(json["Training"][2]["Name"], "Module 2");
  EXPECT_EQ(json["HaremWaifu"][1]["randWant"]["SeedArray"].size(), 56u);
  EXPECT_TRUE(json["HaremWaifu"][2].is_null());
  EXPECT_EQ(json["SaveTime"]["text"], "2026-12-27 14:05:09");
  EXPECT_EQ(json["loadouts"]["loadouts"][0]["itemIDs"][0], 17);
  EXPECT_NO_THROW((void)json.dump());

  GameData odd;
  odd.CurrentManaBD.mantissa = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NE(ToJson(odd).dump().find("\"CurrentManaBD\":{\"mantissa\":null"), std::string::npos);
}

}  // namespace
}  // namespace vork
