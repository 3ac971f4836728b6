// The inventory in the save: the four strings round trip through a save string, damaged and hostile lists
// are cut down with a log line, and old saves' inventory text ends in the gear bag and the gem bag.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "InventoryScene.h"
#include "items/InventoryStrings.h"

namespace vork::test {
namespace {

TEST(InventoryStrings, TheWrapperForm) {
  const std::int32_t list[] = {12, -1, 7};
  EXPECT_EQ(JsonHelper::ToJson(list), "{\"Items\":[12,-1,7]}");
  EXPECT_EQ(JsonHelper::ToJson({}), "{\"Items\":[]}");
  EXPECT_EQ(JsonHelper::ToJson(list, true), "{\n    \"Items\": [\n        12,\n        -1,\n        7\n    ]\n}");
  EXPECT_EQ(JsonHelper::FromJson("{\"Items\":[12,-1,7]}"), std::vector<std::int32_t>({12, -1, 7}));

  const std::pair<const char*, const char*> refused[] = {
      {"", "is not JSON"}, {"[1,2]", "has no Items array"}, {"{\"Items\":5}", "has no Items array"}};
  for (const auto& [text, why] : refused) {
    std::string problem;
    EXPECT_FALSE(JsonHelper::FromJson(text, &problem)) << text;
    EXPECT_EQ(problem, why) << text;
  }
  // Entries that are no 32-bit whole numbers read as empty and keep the others in their places.
  std::string problem;
  EXPECT_EQ(JsonHelper::FromJson("{\"Items\":[4,1.5,\"x\",3000000000,-2147483648,6]}", &problem),
            std::vector<std::int32_t>({4, 0, 0, 0, -2147483648, 6}));
  EXPECT_NE(problem.find("not 32-bit whole numbers"), std::string::npos);
}

// A game with every gear cell and a gem cell worn, gear and gems in the bags, levels, a chosen layout and a
// named loadout.
struct Played : InventoryScene {
  Played() {
    for (ArmorType type : kCharacterSlotOrder) {
      if (IsGemType(static_cast<std::int32_t>(type)) && type != ArmorType::Void) continue;
      for (const auto& item : inv->items) {
        Armor* a = item->AsArmor();
        if (a == nullptr || a->armorType != type) continue;
        inv->AddItem(a, 4);
        a->Equip();
        break;
      }
    }
    for (std::int32_t id : {13, 14, 75, 145}) inv->AddItem(inv->GetByID(id), 3);
    inv->AddItem(inv->GetByID(13), 30);  // past its maximum: held at it
    inv->SelectSortFilter(1);            // Zone
    inv->LoadoutName = std::string("Tomb Raid");
    inv->SaveLoadout(0);
    Frames();
  }
};

// Where each catalogue item is: "gear 12 x3", "worn 1 x4", or nothing.
std::vector<std::string> Places(const InventoryScript& inv) {
  std::vector<std::string> out;
  for (const auto& item : inv.items) {
    const SlotScript* cell = item->HeldIn();
    if (cell == nullptr || cell->IsEmpty()) continue;
    std::string where;
    for (std::size_t i = 0; i < inv.characterSlots.size(); ++i)
      if (inv.characterSlots[i] == cell) where = "worn " + std::to_string(i);
    for (std::size_t b = 0; b < 2 && where.empty(); ++b)
      for (std::size_t i = 0; i < inv.BagWindow(b)->slots.size(); ++i)
        if (inv.BagWindow(b)->slots[i].get() == cell) where = (b == 0 ? "gear " : "gem ") + std::to_string(i);
    out.push_back(std::to_string(item->itemID) + " " + where + " x" + std::to_string(cell->itemCount));
  }
  return out;
}

TEST(InventoryStrings, TheInventoryRoundTripsThroughASaveString) {
  Played a;
  const std::string first = a.SaveString();
  auto record = RecordOf(first);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->invEquippedItemIDs, InventoryStrings::Write(*a.inv).equippedIDs);
  EXPECT_EQ(record->invInventoryItemLevels, InventoryStrings::Write(*a.inv).inventoryLevels);
  EXPECT_EQ(record->SortFilter, 1);
  EXPECT_FALSE(record->Inventory);

  InventoryScene b;
  b.inv->LoadoutName = std::string("typed before the load");
  ASSERT_TRUE(b.Load(*record));
  EXPECT_EQ(Places(*b.inv), Places(*a.inv));
  EXPECT_EQ(b.inv->SortCaption(), "Zone");
  EXPECT_EQ(b.inv->LoadoutName, "Tomb Raid");  // the worn gear matches the saved loadout
  EXPECT_EQ(b.inv->GetByID(13)->Count(), 25);
  EXPECT_EQ(Places(*b.inv).size(), 15u);  // eleven worn, four in the bags
  // Saved again: the same strings.
  auto again = RecordOf(b.SaveString());
  ASSERT_TRUE(again);
  for (auto member : {&GameData::invEquippedItemIDs, &GameData::invEquippedItemLevels, &GameData::invInventoryItemIDs,
                      &GameData::invInventoryItemLevels})
    EXPECT_EQ((*again).*member, (*record).*member);
}

TEST(InventoryStrings, SavedListsAreOutsideInput) {
  struct Case {
    const char* name;
    NetString ids, levels, bagIds, bagLevels;
    std::vector<std::string> places;  // what the inventory holds after the load
    const char* logged;               // part of a log line ("" for none)
  };
  const std::string fifteen = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
  const Case cases[] = {
      {"a helm worn, a chest piece in the bag",
       "{\"Items\":[3]}",
       "{\"Items\":[2]}",
       "{\"Items\":[4]}",
       "{\"Items\":[6]}",
       {"3 worn 0 x2", "4 gear 3 x6"},
       ""},
      {"the ids and levels of the edge case: slot 1 empty, everything past the list cleared",
       "{\"Items\":[3,0,4]}",
       "{\"Items\":[3,0,1]}",
       "{\"Items\":[]}",
       "{\"Items\":[]}",
       {"3 worn 0 x3", "4 worn 2 x1"},
       ""},
      {"an item of another slot type is not worn",
       "{\"Items\":[4]}",
       "{\"Items\":[1]}",
       "{\"Items\":[]}",
       "{\"Items\":[]}",
       {},
       "does not fit that equipment cell"},
      {"unknown ids are left out",
       "{\"Items\":[99999]}",
       "{\"Items\":[1]}",
       "{\"Items\":[-7,424242]}",
       "{\"Items\":[1,1]}",
       {},
       "is not in the item catalogue"},
      {"a level list shorter than its ids",
       "{\"Items\":[3,10]}",
       "{\"Items\":[1]}",
       "{\"Items\":[2,4]}",
       "{\"Items\":[5]}",
       {"2 gear 1 x5", "3 worn 0 x1"},
       "has no level"},
      {"levels of 0 and below are no levels",
       "{\"Items\":[3]}",
       "{\"Items\":[0]}",
       "{\"Items\":[2]}",
       "{\"Items\":[-4]}",
       {},
       "has level"},
      {"more equipped entries than cells",
       "{\"Items\":[" + fifteen + ",-1,-1,3]}",
       "{\"Items\":[" + fifteen + ",0,0,1]}",
       "{\"Items\":[]}",
       "{\"Items\":[]}",
       {},
       "equipment cells"},
      {"texts that are no inventory strings", "text 11", "{\"Items\":[}", std::nullopt, "[]", {}, "is not JSON"},
      {"a level above the maximum is held to it",
       "{\"Items\":[]}",
       "{\"Items\":[]}",
       "{\"Items\":[2]}",
       "{\"Items\":[2147483647]}",
       {"2 gear 1 x25"},
       ""},
      {"a bag id twice stacks",
       "{\"Items\":[]}",
       "{\"Items\":[]}",
       "{\"Items\":[2,2]}",
       "{\"Items\":[3,4]}",
       {"2 gear 1 x7"},
       ""},
  };
  for (const Case& c : cases) {
    InventoryScene s;
    auto record = RecordOf(Played().SaveString());
    ASSERT_TRUE(record);
    record->invEquippedItemIDs = c.ids;
    record->invEquippedItemLevels = c.levels;
    record->invInventoryItemIDs = c.bagIds;
    record->invInventoryItemLevels = c.bagLevels;
    record->SortFilter = 1;  // Zone: a gear piece sits in its zone's row
    SaveLogLines log;
    ASSERT_TRUE(s.Load(*record)) << c.name;
    EXPECT_EQ(Places(*s.inv), c.places) << c.name;
    if (*c.logged != 0) {
      EXPECT_TRUE(log.Has(c.logged)) << c.name;
    }
  }
}

std::string Fixture(const char* name) {
  std::ifstream in(std::string(VORK_TEST_DATA_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An old save's record: the legacy inventory text and none of the four strings.
std::shared_ptr<GameData> OldSave(const std::string& inventory) {
  InventoryScene scene;
  auto record = RecordOf(scene.SaveString());
  record->Inventory = inventory;
  record->invEquippedItemIDs = record->invEquippedItemLevels = std::nullopt;
  record->invInventoryItemIDs = record->invInventoryItemLevels = std::nullopt;
  return record;
}

TEST(InventoryStrings, AnOldFourBagInventoryEndsInTheGearBagAndTheGemBag) {
  InventoryScene s;
  SaveLogLines log;
  ASSERT_TRUE(s.Load(*OldSave(Fixture("legacy_four_bags.json"))));
  ASSERT_EQ(s.inv->bags.size(), 2u);
  EXPECT_EQ(s.inv->bagButtons[2].MyBag(), nullptr);
  EXPECT_EQ(s.Worn(ArmorType::Head).GetItemID(), 3);
  EXPECT_EQ(s.Worn(ArmorType::Head).itemCount, 4);
  EXPECT_EQ(s.Worn(ArmorType::Weapon).itemCount, 2);
  EXPECT_TRUE(s.Worn(ArmorType::Shield).IsEmpty());  // a helm in the shield's place stays out
  EXPECT_EQ(s.Worn(ArmorType::Void).GetItemID(), 70);
  // Gems from the first and third bag in the gem bag, gear from every bag in the gear bag, with their counts;
  // the bag template (no gear) is gone with the second bag, an unknown id is left out.
  const std::pair<std::int32_t, std::int32_t> kept[] = {{75, 12}, {80, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 1}};
  for (const auto& [id, count] : kept) {
    const Item* item = s.inv->GetByID(id);
    ASSERT_NE(item->HeldIn(), nullptr) << id;
    EXPECT_EQ(item->HeldIn()->MyBag,
              IsGemType(static_cast<std::int32_t>(item->AsArmor()->armorType)) ? s.inv->GemBag() : s.inv->GearBag())
        << id;
    EXPECT_EQ(item->Count(), count) << id;
  }
  EXPECT_EQ(s.inv->GetByID(1)->HeldIn(), nullptr);
  EXPECT_TRUE(log.Has("1 items the catalogue does not have"));
  EXPECT_FALSE(s.inv->GearBag()->IsOpen());
  EXPECT_FALSE(s.inv->GemBag()->IsOpen());
  EXPECT_EQ(s.inv->GetByID(5)->HeldIn(), &s.Gear(4));  // laid out: the legs of zone 0 in row 0
}

TEST(InventoryStrings, AnOldInventoryWithoutEquipmentKeepsTheFirstBagsGear) {
  InventoryScene s;
  ASSERT_TRUE(s.Load(*OldSave(Fixture("legacy_no_equipment.json"))));
  for (const CharButton* cell : s.inv->characterSlots) EXPECT_TRUE(cell->IsEmpty());
  ASSERT_EQ(s.inv->bags.size(), 2u);
  EXPECT_EQ(s.inv->GetByID(7)->Count(), 1);
  EXPECT_EQ(s.inv->GetByID(8)->Count(), 2);
  EXPECT_EQ(s.inv->GetByID(8)->HeldIn()->MyBag, s.inv->GearBag());  // gear from the second bag
}

TEST(InventoryStrings, AHostileOldInventoryIsCutDown) {
  InventoryScene s;
  SaveLogLines log;
  ASSERT_TRUE(s.Load(*OldSave(Fixture("legacy_hostile.json"))));
  ASSERT_EQ(s.inv->bags.size(), 2u);  // at most four bags were built, the two extra removed
  EXPECT_TRUE(s.Worn(ArmorType::Head).IsEmpty());
  EXPECT_EQ(s.Worn(ArmorType::Weapon).itemCount, 100);
  EXPECT_EQ(s.inv->GetByID(2)->Count(), 2);  // named twice: the first mention counts
  EXPECT_EQ(s.inv->GetByID(9)->HeldIn(), nullptr);
  EXPECT_EQ(s.inv->GetByID(4)->HeldIn(), nullptr);
  EXPECT_TRUE(log.Has("a second time"));

  InventoryScene t;
  SaveLogLines log2;
  t.inv->AddItem(t.inv->GetByID(3), 1);
  ASSERT_TRUE(t.Load(*OldSave("not the old record")));
  EXPECT_TRUE(log2.Has("not readable"));
  for (const auto& item : t.inv->items) EXPECT_EQ(item->HeldIn(), nullptr);
}

}  // namespace
}  // namespace vork::test
