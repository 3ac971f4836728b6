// The bag layout: the selector's entries, the zone layout (locked, empty, moved, ghosts, reversed) and the
// stat layout (ranked best first, ties by id, zeros greyed), on small catalogues that show each rule.
#include <gtest/gtest.h>

#include "InventoryScene.h"
#include "items/InventoryRankings.h"

namespace vork::test {
namespace {

std::vector<std::string> Entries(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

TEST(BagLayout, WithNothingOwnedTheSelectorOffersNineEntries) {
  InventoryScene s;
  EXPECT_EQ(s.inv->SortFilterOptions, Entries({"Att+Def", "Zone", "Zone Reversed", "Demons", "Drop Chance",
                                               "Mana Power", "Mana Refill", "Monster Rarity", "Rare+Drop"}));
  EXPECT_EQ(Rankings().size(), 36u);
  EXPECT_NE(RankingFor("Respawn"), nullptr);  // known to the layout, never offered
}

// Zones 0 and 1: a weapon and a helm in zone 0, a weapon in zone 1, two rings in zone 0 (only the first has
// a zone cell), a gem of zone 2.
struct SmallScene : InventoryScene {
  Armor *weapon0, *helm0, *weapon1, *ring, *secondRing, *gem;
  SmallScene() {
    std::vector<std::unique_ptr<Armor>> list;
    list.push_back(MakeArmor(2, ArmorType::Weapon, 0, 5));
    list.push_back(MakeArmor(3, ArmorType::Head, 0, 5));
    list.push_back(MakeArmor(4, ArmorType::Weapon, 1, 5));
    list.push_back(MakeArmor(5, ArmorType::Ring, 0, 5));
    list.push_back(MakeArmor(6, ArmorType::Ring, 0, 5));
    list.push_back(MakeArmor(7, ArmorType::Void, 2, 5));
    inv->UseCatalogue(WithBag(std::move(list)));
    weapon0 = &ItemAt(1), helm0 = &ItemAt(2), weapon1 = &ItemAt(3), ring = &ItemAt(4), secondRing = &ItemAt(5);
    gem = &ItemAt(6);
  }
  void Select(const char* caption) {
    for (std::size_t k = 0; k < inv->SortFilterOptions.size(); ++k)
      if (inv->SortFilterOptions[k] == caption) inv->SelectSortFilter(static_cast<std::int32_t>(k));
    ASSERT_EQ(inv->SortCaption(), caption);
    inv->Sort();
  }
  const SlotScript& GearAt(std::int32_t column, std::int32_t row) const {
    return Gear(static_cast<std::size_t>(InventoryScript::XYtoGearPos(column, row)));
  }
};

TEST(BagLayout, ByZoneEachRowIsAZoneAndEachColumnASlotType) {
  SmallScene s;
  ASSERT_EQ(s.inv->GetMaxGearItemsByType(), 2);  // zones 0 and 1; the ring column holds two
  ASSERT_EQ(s.inv->GetMaxGemItemsByType(), 3);
  s.inv->AddItem(s.weapon1, 1);
  s.inv->AddItem(s.helm0, 5);
  s.helm0->Equip();
  s.inv->AddItem(s.secondRing, 1);
  s.Select("Zone");
  const std::int32_t weapon = 0, head = 2, ring = 7, legs = 4;
  EXPECT_EQ(s.GearAt(weapon, 0).background.sprite, "SlotLocked");  // zone 0's weapon is not owned
  EXPECT_EQ(s.weapon1->HeldIn(), &s.GearAt(weapon, 1));            // moved into its zone's row
  EXPECT_EQ(s.GearAt(weapon, 1).background.sprite, "SlotBackground");
  EXPECT_EQ(s.GearAt(legs, 0).background.sprite, "SlotNoItem");
  // The worn helm at its maximum: a ghost with its description and the marker.
  const SlotScript& ghost = s.GearAt(head, 0);
  EXPECT_EQ(ghost.background.sprite, s.helm0->icon);
  EXPECT_EQ(ghost.background.alpha, InventoryScript::EquipAlpha);
  EXPECT_EQ(ghost.forcedDescription, s.helm0->GetDescription());
  EXPECT_TRUE(ghost.forceMax);
  EXPECT_TRUE(ghost.maxIconShown);
  EXPECT_EQ(ghost.HoverText(), s.helm0->GetDescription());
  // Two rings of zone 0: the second has no zone cell; its cell stands for the first, which is not owned.
  EXPECT_EQ(s.GearAt(ring, 0).background.sprite, "SlotLocked");
  EXPECT_NE(s.secondRing->HeldIn(), &s.GearAt(ring, 0));

  s.Select("Zone Reversed");
  EXPECT_EQ(s.weapon1->HeldIn(), &s.GearAt(weapon, 0));  // zone 1 on top now
  EXPECT_EQ(s.GearAt(weapon, 1).background.sprite, "SlotLocked");
  s.inv->AddItem(s.gem, 1);
  s.inv->Sort();
  EXPECT_EQ(s.gem->HeldIn(), &s.Gem(static_cast<std::size_t>(InventoryScript::XYtoGemPos(10, 0))));  // reversed
  s.Select("Zone");
  EXPECT_EQ(s.gem->HeldIn(), &s.Gem(static_cast<std::size_t>(InventoryScript::XYtoGemPos(10, 2))));
}

TEST(BagLayout, ByAStatEachGearColumnIsRankedBestFirst) {
  SmallScene s;
  s.weapon0->ManaRefill = 2;
  s.weapon1->ManaRefill = 2;  // a tie: the greater id first
  s.ring->ManaRefill = 0;     // ranked, but greyed
  s.secondRing->ManaRefill = -1;
  s.helm0->ManaRefillIncrease = 1;  // counts by its full value at its level
  for (Armor* a : {s.weapon0, s.weapon1, s.ring, s.secondRing, s.helm0}) s.inv->AddItem(a, 1);
  s.Select("Mana Refill");
  EXPECT_EQ(s.weapon1->HeldIn(), &s.GearAt(0, 0));
  EXPECT_EQ(s.weapon0->HeldIn(), &s.GearAt(0, 1));
  EXPECT_EQ(s.ring->HeldIn(), &s.GearAt(7, 0));  // zero ranks above the negative value
  EXPECT_TRUE(s.GearAt(7, 0).icon.grey);
  EXPECT_EQ(s.secondRing->HeldIn(), &s.GearAt(7, 1));
  EXPECT_FALSE(s.GearAt(7, 1).icon.grey);  // a negative value is not greyed
  EXPECT_TRUE(s.helm0->SortMatch);         // alone in its column, still marked by its own value
  EXPECT_EQ(s.helm0->HeldIn(), &s.GearAt(2, 0));
  EXPECT_FALSE(s.GearAt(2, 0).icon.grey);
  EXPECT_EQ(s.GearAt(2, 1).background.sprite, "SlotNoItem");  // one head in the catalogue, two rows
  EXPECT_EQ(s.GearAt(3, 0).background.sprite, "SlotNoItem");
  // The worn item keeps its rank's row as a ghost.
  s.weapon1->Equip();
  s.inv->Sort();
  EXPECT_EQ(s.GearAt(0, 0).background.sprite, s.weapon1->icon);
  EXPECT_EQ(s.weapon0->HeldIn(), &s.GearAt(0, 1));
  // Laying out twice changes nothing.
  s.inv->Sort();
  EXPECT_EQ(s.weapon0->HeldIn(), &s.GearAt(0, 1));
  EXPECT_EQ(s.ring->HeldIn(), &s.GearAt(7, 0));
}

TEST(BagLayout, TheSelectorKeepsItsPositionWhenNewEntriesSortInBeforeIt) {
  SmallScene s;
  s.Select("Monster Rarity");
  const std::int32_t position = s.inv->SortFilter;
  s.weapon0->TrainingBonus = 1;  // Spell Bonus sorts after Monster Rarity: nothing moves
  s.weapon0->GoldDrop = 1;       // Gold Drop sorts before it: the position now shows the entry before
  s.inv->AddItem(s.weapon0, 1);
  EXPECT_EQ(s.inv->SortFilter, position);
  EXPECT_EQ(s.inv->SortCaption(), "Mana Refill");
  s.inv->SelectSortFilter(1000);
  EXPECT_EQ(s.inv->SortCaption(), "Spell Bonus");  // past the end: the last entry
  // Logs and ore without gathering experience or speed bring no gathering entries.
  s.helm0->GatheringLog = 5;
  s.inv->AddItem(s.helm0, 1);
  EXPECT_FALSE(s.inv->HasGathering());
}

TEST(BagLayout, TheRankingShapeSortsByValueThenId) {
  Armor a, b;
  a.itemID = 3, b.itemID = 9;
  a.PowerRefill = 5, b.PowerRefill = 5;
  const Ranking& spirit = *RankingFor("Spirit Refill");
  EXPECT_GT(Rank(spirit, a, b), 0);  // equal: the greater id first
  b.PowerRefill = 0;
  EXPECT_LT(Rank(spirit, a, b), 0);
  EXPECT_FALSE(b.SortMatch);
  EXPECT_TRUE(a.SortMatch);
  a.ManaRefill = std::nan("");
  EXPECT_GT(Rank(*RankingFor("Mana Refill"), a, b), 0);  // not-a-number is the smallest value
  a.GatheringExp = 1, a.GatheringResource = 2, a.GatheringOre = 0.5;
  EXPECT_DOUBLE_EQ(RankingFor("Best Gathering")->value(a, 0), 2 + 0 + 2 * 3 + 0.5);
}

}  // namespace
}  // namespace vork::test
