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

TEST(GameDataRecordTest, MemberWalkFollowsTheTable) {
  GameData d;
  std::vector<std::string_view> names;
  GameData::ForEachMember(d, [&](std::string_view name, auto&) { names.push_back(name); });
  const auto table = GameDataMembers();
  ASSERT_EQ(names.size(), table.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], table[i].name);

  // The walk with the table rows hands each row with its own field.
  std::size_t i = 0;
  bool fieldsMatch = true;
  GameData::ForEachMemberInfo(d, [&](const MemberInfo& info, auto& field) {
    const MemberInfo& row = table[i++];
    fieldsMatch = fieldsMatch && info.name == row.name && info.kind == row.kind && info.owner == row.owner &&
                  info.block == row.block;
    if (info.name == "GoldCurrentBD") fieldsMatch = fieldsMatch && static_cast<void*>(&field) == &d.GoldCurrentBD;
  });
  EXPECT_EQ(i, table.size());
  EXPECT_TRUE(fieldsMatch);
  EXPECT_EQ(table.front().owner, "GameManager");
  EXPECT_EQ(table.back().name, "SaveTime");
  EXPECT_EQ(table.back().block, 160);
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
