// Pins the member table of the save record: it is the stream format, so any slip in a name, a kind,
// the order or the block layout breaks every existing save.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

// Expands the member list into a constant array of rows and checks it from several sides: totals
// by kind, unique names, block runs, pairs of old and big values, and chosen rows by name and by
// index. The tests share only this read-only array, directly or through the ByName lookup, so they
// can run in any order. A deliberate change to the list needs matching changes to the expected
// numbers here, and an inserted row shifts the index of each row after it.
struct MemberRow {
  std::string_view name;
  std::string_view kind;
  std::string_view owner;
  int block;
};

// The macro turns its first three arguments into text, so kinds and owners need not exist as types
// here, and it drops whatever follows the block number. The views point at string literals and
// stay valid for the whole run.
constexpr MemberRow kMembers[] = {
#define VORK_MEMBER(name, kind, owner, block, ...) {#name, #kind, #owner, block},
#include "save/format/GameDataMembers.inc"
#undef VORK_MEMBER
};

constexpr std::size_t kMemberCount = std::size(kMembers);

// The values point into kMembers, so they outlive the map. emplace keeps the first row when a name
// occurs twice; NamesAreUnique is the test that rules this out.
std::map<std::string_view, const MemberRow*> ByName() {
  std::map<std::string_view, const MemberRow*> m;
  for (const MemberRow& r : kMembers) m.emplace(r.name, &r);
  return m;
}

TEST(GameDataMembers, KindTotals) {
  // Comparing whole maps also catches a misspelt or new kind, which would appear as an extra key.
  // The sixteen totals add up to the 3362 checked below. Two members that swapped their kinds
  // would pass here, which is why other tests pin kinds by name.
  const std::map<std::string_view, std::size_t> expected = {
      {"Double", 2370},   {"Int", 641},        {"Big", 291},    {"String", 23},   {"Float", 12}, {"Bool", 4},
      {"DoubleArray", 5}, {"IntArray", 4},     {"BigArray", 4}, {"ByteArray", 1}, {"Waifu", 1},  {"WaifuArray", 2},
      {"SlimeArray", 1},  {"TrainingList", 1}, {"Loadouts", 1}, {"DateTime", 1},
  };
  std::map<std::string_view, std::size_t> actual;
  for (const MemberRow& r : kMembers) ++actual[r.kind];
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(kMemberCount, 3362u);
}

TEST(GameDataMembers, NamesAreUnique) {
  std::set<std::string_view> seen;
  // insert reports false in second for a name already seen, so the failure message names the
  // repeated member.
  for (const MemberRow& r : kMembers) EXPECT_TRUE(seen.insert(r.name).second) << r.name;
}

TEST(GameDataMembers, BlocksRunConsecutivelyWithOneOwnerEach) {
  std::map<int, std::string_view> ownerOfBlock;
  std::map<int, std::size_t> sizeOfBlock;
  // Starting at 1 would let the first row be in block 1 or 2; the check after the loop settles
  // that it is 1.
  int previous = 1;
  for (const MemberRow& r : kMembers) {
    // A block number may stay or rise by one, never skip or fall back. The ASSERT stops at the
    // first break, so a single slip does not report every later row.
    ASSERT_TRUE(r.block == previous || r.block == previous + 1) << r.name << " in block " << r.block;
    previous = r.block;
    // emplace stores the owner of the block's first row and leaves it alone afterwards, so each
    // later row is compared with that first one.
    auto [it, fresh] = ownerOfBlock.emplace(r.block, r.owner);
    EXPECT_EQ(it->second, r.owner) << r.name << " in block " << r.block;
    ++sizeOfBlock[r.block];
  }
  EXPECT_EQ(kMembers[0].block, 1);
  EXPECT_EQ(previous, 160);
  ASSERT_EQ(ownerOfBlock.size(), 160u);
  // Neighbouring blocks must have different owners, so one run of members cannot be split into two
  // blocks unnoticed. An owner may still return later, as GameManager does in blocks 1, 17 and 21.
  // The size check above makes indexing the map safe from adding entries.
  for (int b = 2; b <= 160; ++b) EXPECT_NE(ownerOfBlock[b], ownerOfBlock[b - 1]) << "blocks " << b - 1 << ", " << b;

  // The hub fills seven blocks; the last eleven blocks are short.
  std::size_t hubBlocks = 0;
  // The comparison adds 1 for each block owned by GameManager and 0 for the others.
  for (const auto& [b, owner] : ownerOfBlock) hubBlocks += owner == "GameManager";
  EXPECT_EQ(hubBlocks, 7u);
  for (int b = 150; b <= 160; ++b) EXPECT_LE(sizeOfBlock[b], 6u) << "block " << b;
}

TEST(GameDataMembers, LegacyTwinsAndBigValueNames) {
  const auto byName = ByName();
  std::size_t twins = 0;
  for (const MemberRow& r : kMembers) {
    // GoldCurrent, for example, looks up GoldCurrentBD. The temporary string lives until the end
    // of this statement, and the iterator refers to the map's own key, so nothing dangles.
    const auto twin = byName.find(std::string(r.name) + "BD");
    if (twin == byName.end()) continue;
    // Only Double members are counted as pairs. OffenseGoal is a DoubleArray, so it and its array
    // twin are passed over here and covered by the suffix check below.
    if (r.kind == "Double") {
      ++twins;
      EXPECT_EQ(twin->second->kind, "Big") << r.name;
      EXPECT_EQ(twin->second->owner, r.owner) << r.name;
    }
  }
  // Of the 291 Big members, twelve lack the suffix, which leaves 279 ending in BD. With 277 pairs,
  // two of those have no Double member under the shorter name.
  EXPECT_EQ(twins, 277u);

  // Every name ending in BD is a big value, except the two goal arrays.
  for (const MemberRow& r : kMembers) {
    if (!r.name.ends_with("BD")) continue;
    if (r.name == "OffenseGoalBD" || r.name == "DefenseGoalBD")
      EXPECT_EQ(r.kind, "BigArray") << r.name;
    else
      EXPECT_EQ(r.kind, "Big") << r.name;
  }

  // The only big values without the suffix: the twelve arena skill pools.
  std::set<std::string_view> plainBig;
  for (const MemberRow& r : kMembers)
    if (r.kind == "Big" && !r.name.ends_with("BD")) plainBig.insert(r.name);
  // The sets are compared as a whole, so a pool that lost its Big kind fails just as an unexpected
  // Big without the suffix does.
  const std::set<std::string_view> pools = {"WarAtkMana",           "DSAtkMana",
                                            "WarCritChanceMana",    "DSFreezeChanceMana",
                                            "WarCritDmgMana",       "DSFreezeDurationMana",
                                            "WarSpeedMana",         "DSSpeedMana",
                                            "WarExpMana",           "DSExpMana",
                                            "MonsterPitRewardMana", "ChampionPitRewardMana"};
  EXPECT_EQ(plainBig, pools);
}

TEST(GameDataMembers, NamedMembersHaveTheirKinds) {
  const auto byName = ByName();
  // Looked up by name, so these entries hold wherever the members stand in the list; position is
  // checked separately in RowsAtKnownPositions.
  const std::map<std::string_view, std::string_view> expected = {
      {"Training", "TrainingList"},
      {"CurrentWaifu", "Waifu"},
      {"HaremWaifu", "WaifuArray"},
      {"MuseumWaifu", "WaifuArray"},
      {"SAdvSlimePartyData", "SlimeArray"},
      {"loadouts", "Loadouts"},
      {"ALabrecipes", "ByteArray"},
      {"frankenbonus", "IntArray"},
      {"SAPrestigeUpgrades", "IntArray"},
      {"ALabpotionMix", "IntArray"},
      {"DungeonAutoToggles", "IntArray"},
      {"SAPrestigeUpgradesD", "DoubleArray"},
      {"ALabSlimeJuices", "DoubleArray"},
      {"ALabCompletedMixes", "DoubleArray"},
      {"OffenseGoal", "DoubleArray"},
      {"DefenseGoal", "DoubleArray"},
      {"WarriorSkills", "BigArray"},
      {"ShadowSkills", "BigArray"},
      {"SAPauseAnimation", "Bool"},
      {"ALabMixing", "Bool"},
      {"ReverseColor", "Bool"},
      {"ShowColorMixes", "Bool"},
      {"InventoryWidth", "Float"},
      {"CloningLabTick", "Float"},
      {"AntiGravityTick", "Float"},
      {"BlackHoleTick", "Float"},
      {"Inventory", "String"},
      {"LastEventReward", "String"},
      {"LastRewardLog", "String"},
      {"FirstStepTime", "String"},
      {"HardestChallengeEverTime", "String"},
      {"_TotalSlimeEssenceCurrent", "Double"},
      {"AncestryLevel", "Int"},
      {"GoldCurrent", "Double"},
      {"GoldCurrentBD", "Big"},
      {"AbracaManaCost", "Double"},
  };
  for (const auto& [name, kind] : expected) {
    const auto it = byName.find(name);
    // Stops before the iterator is dereferenced when a name is absent.
    ASSERT_NE(it, byName.end()) << name;
    EXPECT_EQ(it->second->kind, kind) << name;
  }
  // Sixteen of the 23 strings belong to ChooseChallenge and must end in "Time", which leaves seven
  // with other owners.
  std::size_t strings = 0, bestTimes = 0;
  for (const MemberRow& r : kMembers) {
    if (r.kind != "String") continue;
    ++strings;
    if (r.owner == "ChooseChallenge") {
      ++bestTimes;
      EXPECT_TRUE(r.name.ends_with("Time")) << r.name;
    }
  }
  EXPECT_EQ(strings, 23u);
  EXPECT_EQ(bestTimes, 16u);
}

TEST(GameDataMembers, SaveTimeIsTheOnlyDateAndComesLast) {
  // The last index is 3361, counted from zero. A member appended after SaveTime would fail here
  // even if the totals were updated.
  const MemberRow& last = kMembers[kMemberCount - 1];
  EXPECT_EQ(last.name, "SaveTime");
  EXPECT_EQ(last.kind, "DateTime");
  EXPECT_EQ(last.owner, "GameData");
  EXPECT_EQ(last.block, 160);
}

// Rows at fixed positions: block edges and members produced by repeated name patterns.
TEST(GameDataMembers, RowsAtKnownPositions) {
  struct Spot {
    std::size_t index;
    MemberRow row;
  };
  // Indices count from zero over the whole list, not within a block. Some spots sit on both sides
  // of a block edge: 2088 closes block 130 and 2089 opens 131. Indices 3359 and 3360 lie in blocks
  // 158 and 159, so with SaveTime at 3361 the last two blocks hold one row each.
  const Spot spots[] = {
      {0, {"StartingPlatform", "Int", "GameManager", 1}},
      {1, {"Platform", "Int", "GameManager", 1}},
      {2, {"OfflineMobKilled", "Double", "PetFighting", 2}},
      {31, {"SAPrestigeUpgrades", "IntArray", "SlimeAdventures", 9}},
      {89, {"Stage1", "Int", "GameManager", 17}},
      {151, {"ManaInputBD", "Big", "GameManager", 17}},
      {186, {"OffenseGoal", "DoubleArray", "GameManager", 21}},
      {190, {"WarriorSkills", "BigArray", "GameManager", 21}},
      {193, {"BattleLevelLevel", "Int", "AchievementBattle", 22}},
      {240, {"DisplayCount", "Int", "AchievementBattle", 22}},
      {528, {"DimensionalDead4", "Int", "MonsterPop", 33}},
      {563, {"FoodIncomeFour", "Double", "FoodProd", 37}},
      {629, {"RespawnLevel", "Double", "MinionLab", 39}},
      {679, {"Challenge14Max", "Int", "AcceptChallenge", 40}},
      {685, {"IFChallenge6Completion", "Int", "AcceptChallenge", 40}},
      {708, {"InvestedShadow", "Double", "Dungeon", 43}},
      {771, {"SpiritusBonus", "Double", "Dungeon", 43}},
      {794, {"TotalDungeonBeat", "Double", "Dungeon", 43}},
      {917, {"DemonicEssenceTime", "Double", "BabySlavesBoost", 57}},
      {930, {"DumpTokenCurrentTime", "Double", "BabySlavesBoost", 57}},
      {1083, {"DemonMarketLevel", "Double", "PlazaTown", 76}},
      {1095, {"DemonicEssence", "Double", "BattlefieldMain", 77}},
      {1134, {"Unit5AtkBD", "Big", "BattlefieldMain", 77}},
      {1137, {"Unit5AtkTime", "Double", "BattlefieldMain", 77}},
      {1143, {"Unit1Death", "Int", "BattlefieldMain", 77}},
      {1148, {"DELife", "Double", "BattlefieldMain", 77}},
      {1263, {"AbracaCurrentMana", "Double", "AbracaSpell", 81}},
      {1272, {"AbracaPower", "Double", "AbracaSpell", 81}},
      {1423, {"CrappisCurrentMana", "Double", "CrappisSpell", 97}},
      {1432, {"CrappisPower", "Double", "CrappisSpell", 97}},
      {1450, {"JaduMantarLevel", "Double", "JaduMantar", 99}},
      {1459, {"LabalaLevel", "Double", "LabalaSpell", 100}},
      {1690, {"TempAttackCurrentHP", "Double", "StatsSaveChallenge", 114}},
      {1799, {"TempReincarnationPerk", "Double", "StatsSaveChallenge", 114}},
      {1940, {"Fish40", "Double", "FishingMain", 129}},
      {1954, {"CookingLevel", "Double", "CookingMain", 130}},
      {2028, {"Line36Timer", "Double", "CookingMain", 130}},
      {2088, {"SRow8Perma", "Double", "CookingMain", 130}},
      {2089, {"PlazaPrestigeCount", "Double", "PlazaPrestige", 131}},
      {2094, {"SucPerkI", "Int", "PlazaPrestige", 131}},
      {2099, {"AngPerkII", "Int", "PlazaPrestige", 131}},
      {2193, {"HellManaRefx5PerkIII", "Double", "PlazaPrestige", 131}},
      {2242, {"SynergyPowPerk", "Double", "PlazaPrestige", 131}},
      {2333, {"SinEnergyCurrent", "Double", "SynergyMain", 134}},
      {2507, {"Layer21Bonus", "Double", "SynergyMain", 134}},
      {2550, {"Layer21SavedBaby", "Double", "SynergyMain", 134}},
      {2645, {"MinionLabCap2Bonus", "Double", "TrophyMain", 135}},
      {2685, {"SynV2MechExp70Bonus", "Double", "TrophyMain", 135}},
      {2695, {"SpellGoldExpDung150Bonus", "Double", "TrophyMain", 135}},
      {2722, {"Quest3Item1", "Int", "MasterBaitQuest", 137}},
      {2846, {"ChampionPitRewardMana", "Big", "SkillsMain", 141}},
      {2938, {"NecromancerPermaLevel", "Int", "TalentTreeMain", 144}},
      {3020, {"SynergyExpDumpBonusAscend", "Double", "DumpResMain", 145}},
      {3026, {"TributeTime", "Double", "TributeMain", 146}},
      {3197, {"PomosGeneratorBonusesQty", "Double", "TributeMain", 146}},
      {3323, {"GeneratorBonusAGLevel", "Double", "DarknessMain", 148}},
      {3359, {"SZ15Unlock", "Int", "StageMap", 158}},
      {3360, {"Boss5SpecialLimit", "Double", "WorldRaidReward", 159}},
  };
  // The spots rise by index, so the last match and the first mismatch enclose a slip. A row
  // inserted at index 100 leaves the five spots up to 89 correct and shifts those from 151 on.
  for (const Spot& s : spots) {
    // Keeps the index within the array if the list has become shorter.
    ASSERT_LT(s.index, kMemberCount);
    const MemberRow& r = kMembers[s.index];
    // Adds the expected name to each failure below, since the four checks alone would not say
    // which spot they belong to.
    SCOPED_TRACE(s.row.name);
    EXPECT_EQ(r.name, s.row.name);
    EXPECT_EQ(r.kind, s.row.kind);
    EXPECT_EQ(r.owner, s.row.owner);
    EXPECT_EQ(r.block, s.row.block);
  }
}

}  // namespace
