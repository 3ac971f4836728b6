// The item model: title colours, the slot types' columns, and the description text at a level.
#include <gtest/gtest.h>

#include "items/Armor.h"
#include "items/InventoryScript.h"
#include "items/SlotScript.h"

namespace vork::test {
namespace {

TEST(ItemModel, QualitiesColourTheTitle) {
  // Qualities 0 to 14 have a colour; either side of that range the result is an empty string, not
  // a fallback colour.
  const std::pair<std::int32_t, std::string_view> cases[] = {{0, "#FFFFFF"},  {1, "#0009FF"},  {4, "#FF9200"},
                                                             {10, "#5970d9"}, {11, "#FFFFFF"}, {13, "#8D27B5"},
                                                             {14, "#8D27B5"}, {-1, ""},        {15, ""}};
  for (const auto& [quality, colour] : cases) EXPECT_EQ(QualityColor(quality), colour) << quality;
  Armor a;
  a.MyTitle = "Grim Spoon";
  a.quality = static_cast<Quality>(99);
  // The qualified call runs the base version, so only the title is written, without Armor's level
  // and type. Quality 99 has no colour, yet the tag stays and is closed.
  EXPECT_EQ(a.Item::GetDescription(), "<color=>Grim Spoon</color>");
}

TEST(ItemModel, SlotTypesHaveTheirColumns) {
  // Indexed by slot type, so it needs at least kArmorTypeCount entries or the loop reads past its
  // end. Type 16 maps to 9, which is also the answer for types out of range.
  const std::int32_t expected[] = {2, 1, 3, 6, 4, 5, 8, 7, 0, 10, 11, 12, 13, 14, 15, 16, 9};
  for (std::int32_t t = 0; t < kArmorTypeCount; ++t) EXPECT_EQ(InventoryIndexOf(t), expected[t]) << t;
  EXPECT_EQ(InventoryIndexOf(-3), 9);
  EXPECT_EQ(InventoryIndexOf(17), 9);
  EXPECT_TRUE(IsGemType(static_cast<std::int32_t>(ArmorType::Cosmic)));
  EXPECT_FALSE(IsGemType(static_cast<std::int32_t>(ArmorType::Mount)));
}

// An item held in a cell at `level`, described.
struct Held {
  InventoryScript inventory;
  // The cell is built from the inventory, so the inventory must be declared before it.
  SlotScript cell{inventory, nullptr};
  Armor item;
  Held() {
    item.MyTitle = "Cudgel";
    item.type = "Weapon";
    item.stackSize = 100;
  }
  std::string At(std::int32_t level) {
    // At level 0 the item is never put in the cell, and its description then reads "Level 0".
    if (level > 0) cell.SetItem(&item, level, false);
    return item.GetDescription();
  }
};

TEST(ItemModel, TheDescriptionWritesOnlyWhatTheItemHas) {
  const std::string head = "<color=#FFFFFF>Cudgel</color> Level 0 (Weapon)\n\n";
  struct Case {
    const char* name;
    void (*set)(Armor&);
    std::string body;
  };
  const Case cases[] = {
      {"nothing", [](Armor&) {}, "Bonuses"},
      {"defense only", [](Armor& a) { a.Defense = 3; }, "Stats\n\nDefense: 3.00\n\nBonuses"},
      {"per-level attack alone writes no stats", [](Armor& a) { a.PowerIncrease = 2; }, "Bonuses"},
      {"critical damage and drop chance need a base",
       [](Armor& a) {
         // Of these three increases, only critical chance writes a line without a base; at level 0
         // it shows 0.00%.
         a.CriticalDamageIncrease = 1;
         a.DropChanceIncrease = 1;
         a.CriticalChanceIncrease = 1;
       },
       "Bonuses\nCritical Chance: 0.00% "},
      {"spirit refill is whole and base only; evade is never written",
       [](Armor& a) {
         a.PowerRefill = 1234.6;
         a.EvadeChance = 5;
       },
       "Bonuses\nSpirit Refill (Demons): 1,235 "},
      {"logs have no percent; demons and pet points are whole, halves away from zero",
       [](Armor& a) {
         // 2.5 gives 3, where rounding halves to even would give 2; 7.4 gives 7.
         a.GatheringLog = 1.5;
         a.PermaSlaves = 2.5;
         a.PetPointIncome = 7.4;
       },
       "Bonuses\nPet Point Income: 7 \nPermanent Demons: 3 \nGathering Log: 1.50 "},
  };
  for (const Case& c : cases) {
    // A new item for each case keeps one case's fields out of the next.
    Held h;
    c.set(h.item);
    EXPECT_EQ(h.At(0), head + c.body) << c.name;
  }
}

TEST(ItemModel, TheDescriptionAtALevelInTheLinesOrder) {
  Held h;
  h.item.Description = "Smells of damp earth.";
  h.item.Description3 = "Politely.";
  // Each level adds the increase to the base: at level 3, 10 + 3 × 0.5 = 11.50, and the mana cap
  // rate is 1 + 3 × 0.25 = 1.75.
  h.item.Power = 10;
  h.item.PowerIncrease = 0.5;
  h.item.Defense = 1234.5;
  h.item.ManaRateGain = 1;
  h.item.ManaRateGainIncrease = 0.25;
  h.item.ManaRefill = 2;
  h.item.HellManaRefill = 3;
  // No base is set here: the increase alone writes the line, 0 + 3 × 1 = 3.00%.
  h.item.ArenaPointBonusIncrease = 1;
  EXPECT_EQ(h.At(3),
            "<color=#FFFFFF>Cudgel</color> Level 3 (Weapon)\n\nSmells of damp earth.\nPolitely.\n\nStats\n"
            "Attack: 11.50 \nDefense: 1,234.50\n\nBonuses\nMana Refill: 2.00% \nMana Cap Rate: 1.75% "
            "\nHell Mana Refill: 3.00% \nArena Point Bonus: 3.00% ");
}

}  // namespace
}  // namespace vork::test
