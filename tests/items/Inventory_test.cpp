// The inventory with the game's catalogue: the bags it builds, giving items, and wearing them through the
// cells' own click handler (the handler the screen's cells call).
#include <gtest/gtest.h>

#include "InventoryScene.h"
#include "core/DebugWindowManager.h"
#include "items/InventoryStrings.h"

#include <random>

namespace vork::test {
namespace {

// The n-th catalogue item of a slot type (catalogue order).
Armor& OfType(InventoryScene& s, ArmorType type, int n = 0) {
  for (const auto& item : s.inv->items) {
    Armor* a = item->AsArmor();
    if (a != nullptr && a->armorType == type && n-- == 0) return *a;
  }
  throw std::logic_error("no such item");
}

TEST(Inventory, TheCharacterCellsKeepTheirOrderForSavesAndLoadouts) {
  InventoryScene s;
  const ArmorType order[] = {ArmorType::Head,   ArmorType::Weapon,  ArmorType::Chest,     ArmorType::Legs,
                             ArmorType::Feet,   ArmorType::Shield,  ArmorType::Hands,     ArmorType::Accessory,
                             ArmorType::Ring,   ArmorType::Mount,   ArmorType::Void,      ArmorType::Astral,
                             ArmorType::Divine, ArmorType::Eldrich, ArmorType::Celestial, ArmorType::Abyssal,
                             ArmorType::Cosmic};
  ASSERT_EQ(s.inv->characterSlots.size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(s.inv->characterSlots[i]->armorType, order[i]) << i;
  // The saved equipment list follows it: a worn ring is entry 8.
  Armor& ring = OfType(s, ArmorType::Ring);
  s.inv->AddItem(&ring, 4);
  ring.Equip();
  EXPECT_EQ(*InventoryStrings::Write(*s.inv).equippedIDs,
            "{\"Items\":[-1,-1,-1,-1,-1,-1,-1,-1," + std::to_string(ring.itemID) + ",-1,-1,-1,-1,-1,-1,-1,-1]}");
  EXPECT_EQ(*InventoryStrings::Write(*s.inv).equippedLevels, "{\"Items\":[0,0,0,0,0,0,0,0,4,0,0,0,0,0,0,0,0]}");
}

TEST(Inventory, TheSceneBuildsTheGearBagAndTheGemBagHidden) {
  InventoryScene s;
  ASSERT_EQ(s.inv->bags.size(), 2u);
  EXPECT_EQ(s.inv->GearBag()->slots.size(), 51u * 10);
  EXPECT_EQ(s.inv->GemBag()->slots.size(), 14u * 7);
  EXPECT_EQ(s.inv->GearBag()->TargetBag, 0);
  EXPECT_EQ(s.inv->GemBag()->TargetBag, 1);
  EXPECT_EQ(s.inv->GearBag()->InventoryWidth, 663.0f);
  EXPECT_EQ(s.inv->latestOpened, s.inv->GearBag());
  EXPECT_FALSE(s.inv->GearBag()->IsOpen());
  EXPECT_FALSE(s.inv->GemBag()->IsOpen());
  EXPECT_EQ(s.inv->bagButtons[0].MyBag(), s.inv->bags[0]);
  EXPECT_EQ(s.inv->bagButtons[1].sprite, "BagFull");
  EXPECT_EQ(s.inv->bagButtons[2].sprite, "BagEmpty");
}

TEST(Inventory, AClickSelectsASecondWearsItAndAClickOnTheWornOneTakesItOff) {
  InventoryScene s;
  Armor& helm = OfType(s, ArmorType::Head);
  ASSERT_TRUE(s.inv->AddItem(&helm, 3));
  SlotScript* cell = helm.HeldIn();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->MyBag, s.inv->GearBag());

  cell->OnPointerClick(ClickButton::Left);
  EXPECT_EQ(s.inv->selectedItem, &helm);
  EXPECT_FALSE(helm.isEquipped());
  EXPECT_TRUE(s.inv->SortNeeded);
  cell->OnPointerClick(ClickButton::Right);  // the right button works as the left
  EXPECT_TRUE(helm.isEquipped());
  EXPECT_EQ(helm.HeldIn(), &s.Worn(ArmorType::Head));
  EXPECT_EQ(s.Worn(ArmorType::Head).equippedArmor, &helm);
  EXPECT_EQ(helm.Count(), 3);
  EXPECT_TRUE(cell->IsEmpty());

  s.Frames();                                                 // the layout puts the worn item's ghost in its cell
  s.Worn(ArmorType::Head).OnPointerClick(ClickButton::Left);  // still the selected item: off it goes
  EXPECT_FALSE(helm.isEquipped());
  EXPECT_TRUE(s.Worn(ArmorType::Head).IsEmpty());
  EXPECT_EQ(s.Worn(ArmorType::Head).equippedArmor, nullptr);
  ASSERT_NE(helm.HeldIn(), nullptr);
  EXPECT_EQ(helm.HeldIn()->MyBag, s.inv->GearBag());
  EXPECT_EQ(helm.Count(), 3);
}

TEST(Inventory, WearingOverAWornItemPutsItInTheCellTheNewOneLeft) {
  InventoryScene s;
  Armor& first = OfType(s, ArmorType::Weapon, 0);
  Armor& second = OfType(s, ArmorType::Weapon, 1);
  s.inv->AddItem(&first, 2);
  first.Equip();
  s.inv->AddItem(&second, 5);
  SlotScript* from = second.HeldIn();
  from->OnPointerClick(ClickButton::Left);
  from->OnPointerClick(ClickButton::Left);
  EXPECT_EQ(s.Worn(ArmorType::Weapon).GetItem(), &second);
  EXPECT_EQ(second.Count(), 5);
  EXPECT_EQ(first.HeldIn(), from);
  EXPECT_EQ(first.Count(), 2);
}

TEST(Inventory, AMiddleClickOnlyRefreshes) {
  InventoryScene s;
  Armor& helm = OfType(s, ArmorType::Head);
  s.inv->AddItem(&helm, 1);
  s.Frames();
  int sums = 0;
  s.inv->Calls.UpdateStats = [&sums] { ++sums; };
  helm.HeldIn()->OnPointerClick(ClickButton::Middle);
  EXPECT_EQ(s.inv->selectedItem, nullptr);
  EXPECT_FALSE(s.inv->SortNeeded);
  EXPECT_EQ(sums, 1);  // the refresh still recomputes the sums
}

TEST(Inventory, GivingAnOwnedItemRaisesItsLevelUpToTheMaximum) {
  InventoryScene s;
  Armor& boots = OfType(s, ArmorType::Feet);
  s.inv->AddItem(&boots, 1);
  SlotScript* cell = boots.HeldIn();
  EXPECT_TRUE(s.inv->AddItem(&boots, 2));
  EXPECT_EQ(boots.HeldIn(), cell);  // never a second cell
  EXPECT_EQ(boots.Count(), 3);
  boots.Equip();
  EXPECT_TRUE(s.inv->AddItem(&boots, 4));  // onto the worn item
  EXPECT_EQ(s.Worn(ArmorType::Feet).itemCount, 7);
  s.Worn(ArmorType::Feet).itemCount = boots.stackSize - 2;
  EXPECT_TRUE(s.inv->AddItem(&boots, 5));
  EXPECT_EQ(boots.Count(), boots.stackSize);
  s.Worn(ArmorType::Feet).UpdateSlot();
  EXPECT_TRUE(s.Worn(ArmorType::Feet).maxIconShown);
  EXPECT_FALSE(s.inv->AddItem(&boots, 0));  // no levels, nothing given, and the log says so
  EXPECT_NE(DebugWindowManager::i()->LogText().find("No item given: " + boots.MyTitle + " with 0 levels"),
            std::string::npos);
  EXPECT_FALSE(s.inv->AddItem(nullptr, 1));
  EXPECT_FALSE(s.inv->AddItem(s.inv->ItemAt(0), 1));  // the bag template is not gear
}

TEST(Inventory, GemsGoToTheGemBagAndFirstFindsOfferTheirStat) {
  InventoryScene s;
  Armor& gem = *s.inv->GetByID(70)->AsArmor();  // a Void gem
  ASSERT_TRUE(s.inv->AddItem(&gem, 1));
  EXPECT_EQ(gem.HeldIn()->MyBag, s.inv->GemBag());
  // An owned item with a training bonus brings its entry into the selector.
  Armor& weapon = OfType(s, ArmorType::Weapon);
  ASSERT_GT(weapon.TrainingBonus, 0);
  const std::size_t before = s.inv->SortFilterOptions.size();
  s.inv->AddItem(&weapon, 1);
  EXPECT_GT(s.inv->SortFilterOptions.size(), before);
  EXPECT_NE(std::find(s.inv->SortFilterOptions.begin(), s.inv->SortFilterOptions.end(), "Spell Bonus"),
            s.inv->SortFilterOptions.end());
}

TEST(Inventory, TheTutorialGivesEntryNine) {
  InventoryScene s;
  s.Get<Tutorial>().Calls.TutorialFinish();
  EXPECT_EQ(s.ItemAt(9).Count(), 1);
}

TEST(Inventory, LookupsByIDAndByQuality) {
  InventoryScene s;
  EXPECT_EQ(s.inv->GetByID(10), s.inv->ItemAt(9));
  EXPECT_EQ(s.inv->GetByID(100000), nullptr);
  EXPECT_EQ(s.inv->GetMaxLevelByQuality(static_cast<std::int32_t>(Quality::Legendary)), 0);
  s.inv->AddItem(s.inv->ItemAt(9), 7);
  s.inv->AddItem(s.inv->ItemAt(18), 2);
  EXPECT_EQ(s.inv->GetMaxLevelByQuality(static_cast<std::int32_t>(Quality::Legendary)), 7);

  auto a = MakeArmor(5, ArmorType::Head, 0), b = MakeArmor(5, ArmorType::Chest, 0);
  Armor* later = b.get();
  std::vector<std::unique_ptr<Armor>> list;
  list.push_back(std::move(a));
  list.push_back(std::move(b));
  s.inv->UseCatalogue(WithBag(std::move(list)));
  EXPECT_EQ(s.inv->GetByID(5), later);  // a later duplicate hides an earlier one
}

TEST(Inventory, ANewItemWithoutAFreeCellIsNotPlaced) {
  InventoryScene s;
  std::vector<std::unique_ptr<Armor>> list;
  list.push_back(MakeArmor(2, ArmorType::Ring, 0));
  list.push_back(MakeArmor(3, ArmorType::Head, 0));
  s.inv->UseCatalogue(WithBag(std::move(list)));
  ASSERT_EQ(s.inv->GearBag()->slots.size(), 10u);  // one row
  for (std::size_t k = 0; k < 10; ++k) s.inv->GearBag()->slots[k]->SetItem(s.inv->ItemAt(1), 1, false);
  EXPECT_FALSE(s.inv->PlaceInEmpty(s.inv->ItemAt(2), 1));
  EXPECT_FALSE(s.inv->ItemAt(2)->HeldIn());
}

TEST(Inventory, TheEquipmentSumsAreAskedForOnRefreshesButNotDuringALargeOfflineBatch) {
  InventoryScene s;
  int sums = 0;
  s.inv->Calls.UpdateStats = [&sums] { ++sums; };
  Armor& ring = OfType(s, ArmorType::Ring);
  s.inv->AddItem(&ring, 1);
  EXPECT_GT(sums, 0);
  sums = 0;
  s.Get<PetFighting>().OfflineMobKilled = 11;
  s.inv->AddItem(&ring, 1);
  EXPECT_EQ(sums, 0);
  s.Get<PetFighting>().OfflineMobKilled = 10;
  s.inv->AddItem(&ring, 1);
  EXPECT_GT(sums, 0);

  // What the sums count: the worn items first, then the bags' gear and gems, each with its level.
  Armor& helm = OfType(s, ArmorType::Head);
  s.inv->AddItem(&helm, 2);
  helm.Equip();
  std::vector<std::tuple<std::int32_t, std::int32_t, bool>> counted;
  s.inv->ForEachCountedItem(
      [&counted](const Armor& a, std::int32_t level, bool worn) { counted.emplace_back(a.itemID, level, worn); });
  ASSERT_EQ(counted.size(), 2u);
  EXPECT_EQ(counted[0], std::make_tuple(helm.itemID, 2, true));
  EXPECT_EQ(counted[1], std::make_tuple(ring.itemID, 3, false));
  EXPECT_DOUBLE_EQ(helm.Value(ArmorStat::Defense, 2), helm.Defense + 2 * helm.DefenseIncrease);
  EXPECT_DOUBLE_EQ(helm.Value(ArmorStat::EvadeChance, 2), helm.EvadeChance);
}

TEST(Inventory, BOpensAndClosesTheLastBagUnlessThePlayerTypes) {
  InventoryScene s;
  s.Tap(platform::Key::B);
  EXPECT_TRUE(s.inv->GearBag()->IsOpen());
  EXPECT_TRUE(s.inv->ScrollViewShown);
  s.inv->bagButtons[1].OnPointerClick(ClickButton::Left, false);  // the gem bag: only one window is open
  EXPECT_TRUE(s.inv->GemBag()->IsOpen());
  EXPECT_FALSE(s.inv->GearBag()->IsOpen());
  EXPECT_FALSE(s.inv->CCP.gemViewShown);  // below pet stage 140 the gear view stays
  s.Tap(platform::Key::B);
  EXPECT_FALSE(s.inv->GemBag()->IsOpen());
  s.Frames();
  EXPECT_FALSE(s.inv->ScrollViewShown);

  s.Input().SetTextFieldFocused(true);
  s.Tap(platform::Key::B);
  EXPECT_FALSE(s.inv->GemBag()->IsOpen());
  s.Input().SetTextFieldFocused(false);

  s.Get<GameManager>().PetStage = 140;
  s.Tap(platform::Key::B);
  EXPECT_TRUE(s.inv->CCP.gemViewShown);
  s.inv->bagButtons[0].OnPointerClick(ClickButton::Left, true);  // Left Shift held: nothing
  EXPECT_TRUE(s.inv->GemBag()->IsOpen());
  s.inv->bagButtons[0].OnPointerClick(ClickButton::Left, false);
  EXPECT_FALSE(s.inv->CCP.gemViewShown);
}

TEST(Inventory, ManyItemsInOneFrameCostOneLayout) {
  InventoryScene s;
  for (std::size_t p = 1; p < 30; ++p) s.inv->AddItem(s.inv->ItemAt(p), 1);
  EXPECT_TRUE(s.inv->SortNeeded);
  s.Frames();
  EXPECT_FALSE(s.inv->SortNeeded);
  // Laid out by the selector's first entry (Att+Def): each owned gear piece sits in the top rows of its column.
  for (std::size_t p = 1; p < 30; ++p) {
    const Armor& a = s.ItemAt(p);
    if (IsGemType(static_cast<std::int32_t>(a.armorType))) continue;
    const SlotScript* cell = a.HeldIn();
    std::size_t at = 0;
    while (s.inv->GearBag()->slots[at].get() != cell) ++at;
    EXPECT_LT(at / 10, 4u) << a.MyTitle;
    EXPECT_EQ(static_cast<std::int32_t>(at % 10), InventoryIndexOf(static_cast<std::int32_t>(a.armorType)));
  }
}

// The cell a gift stacks onto, found the long way: the first worn cell of the id that takes the item, else the
// first bag cell of the id, in bag and cell order.
SlotScript* FirstHolder(const InventoryScript& inv, const Item& item) {
  for (CharButton* cell : inv.characterSlots)
    if (!cell->IsEmpty() && cell->GetItemID() == item.itemID && cell->CanSetItem(&item)) return cell;
  for (const Bag* bag : inv.bags) {
    if (bag->MyBagScript == nullptr) continue;
    for (const auto& cell : bag->MyBagScript->slots)
      if (!cell->IsEmpty() && cell->GetItemID() == item.itemID) return cell.get();
  }
  return nullptr;
}

std::int32_t Holding(const InventoryScript& inv, std::int32_t id) {
  std::int32_t n = 0;
  for (CharButton* cell : inv.characterSlots) n += !cell->IsEmpty() && cell->GetItemID() == id;
  for (const Bag* bag : inv.bags)
    for (const auto& cell : bag->MyBagScript->slots) n += !cell->IsEmpty() && cell->GetItemID() == id;
  return n;
}

// Gifts, wearing, taking levels off, the layout, and cells forced to hold an id twice (as a damaged save can
// leave them), in a seeded mix: every gift lands where the long scan says, and the tally of held ids agrees.
TEST(Inventory, GiftsStackOntoTheFirstCellOfTheirIdWhateverCameBefore) {
  InventoryScene s;
  std::vector<Armor*> pool;
  for (const auto& item : s.inv->items) {
    if (Armor* a = item->AsArmor(); a != nullptr && !IsGemType(static_cast<std::int32_t>(a->armorType)))
      pool.push_back(a);
    if (pool.size() == 24) break;
  }
  std::mt19937 rng(11);
  int stacked = 0, placed = 0, doubled = 0;
  for (int step = 0; step < 1500; ++step) {
    Armor& item = *pool[rng() % pool.size()];
    const unsigned op = rng() % 20;
    if (op < 11) {
      SlotScript* target = FirstHolder(*s.inv, item);
      const std::int32_t before = target != nullptr ? target->itemCount : 0;
      const std::int32_t levels = 1 + static_cast<std::int32_t>(rng() % 3);
      ASSERT_TRUE(s.inv->AddItem(&item, levels)) << step;
      if (target != nullptr) {
        EXPECT_EQ(target->itemCount, std::min(before + levels, item.stackSize)) << step;
        ++stacked;
      } else {
        ASSERT_NE(item.HeldIn(), nullptr) << step;
        EXPECT_EQ(item.HeldIn()->itemCount, levels) << step;
        ++placed;
      }
    } else if (op < 14) {
      item.Equip();
    } else if (op < 16) {
      item.Remove();
    } else if (op < 17) {
      // A second cell of the id, later in the bag than the first: the gift must still go to the first.
      SlotScript& cell = s.Gear(300 + rng() % 200);
      if (cell.IsEmpty() && item.HeldIn() != nullptr) {
        cell.SetItem(&item, 1, true);
        ++doubled;
      }
    } else {
      s.Frames();  // the layout
    }
    ASSERT_EQ(s.inv->CellsHolding(item.itemID), Holding(*s.inv, item.itemID)) << step;
  }
  EXPECT_GT(stacked, 300);
  EXPECT_GT(placed, 20);
  EXPECT_GT(doubled, 5);
  // A window that goes takes its cells out of the tally; the worn ones stay in it.
  std::vector<std::int32_t> worn;
  for (Armor* a : pool) {
    std::int32_t n = 0;
    for (CharButton* cell : s.inv->characterSlots) n += !cell->IsEmpty() && cell->GetItemID() == a->itemID;
    worn.push_back(n);
  }
  s.inv->DestroyBagWindow(*s.inv->GearBag());
  for (std::size_t k = 0; k < pool.size(); ++k) EXPECT_EQ(s.inv->CellsHolding(pool[k]->itemID), worn[k]) << k;
}

// Wearing refreshes both cells of the move and recomputes the equipment sums once.
TEST(Inventory, AWearRecomputesTheSumsOnce) {
  InventoryScene s;
  Armor& helm = OfType(s, ArmorType::Head);
  Armor& sword = OfType(s, ArmorType::Weapon);
  Armor& other = OfType(s, ArmorType::Weapon, 1);
  s.inv->AddItem(&helm, 2);
  s.inv->AddItem(&sword, 3);
  s.inv->AddItem(&other, 1);
  s.Frames();
  int sums = 0;
  s.inv->Calls.UpdateStats = [&sums] { ++sums; };
  other.HeldIn()->OnPointerClick(ClickButton::Left);
  other.HeldIn()->OnPointerClick(ClickButton::Left);
  ASSERT_TRUE(other.isEquipped());
  EXPECT_EQ(sums, 2);  // the selecting click refreshes its cell; the wearing one moves two cells, once
  sword.Equip();       // swapped over the worn one
  EXPECT_EQ(sums, 3);
}

}  // namespace
}  // namespace vork::test
