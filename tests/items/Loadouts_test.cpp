// The ten loadouts: saving the worn gear, putting it back on, which of them can be used, the keys, the
// message and the tooltip.
#include <gtest/gtest.h>

#include "InventoryScene.h"

namespace vork::test {
namespace {

struct LoadoutScene : InventoryScene {
  Armor& Piece(ArmorType type, int n) {
    for (const auto& item : inv->items) {
      Armor* a = item->AsArmor();
      if (a != nullptr && a->armorType == type && n-- == 0) return *a;
    }
    throw std::logic_error("no such item");
  }
  Armor& Wear(ArmorType type, int n, std::int32_t level = 1) {
    Armor& a = Piece(type, n);
    inv->AddItem(&a, level);
    if (!a.isEquipped()) a.Equip();
    return a;
  }
  std::vector<std::int32_t> Ids(int loadout) { return *(*inv->LoadOuts())[static_cast<std::size_t>(loadout)]->itemIDs; }
};

TEST(Loadouts, MadeOnFirstReadWithTheirDefaultNames) {
  InventoryScene s;
  ASSERT_FALSE(s.inv->_LoadOuts);
  const auto& loadouts = *s.inv->LoadOuts();
  ASSERT_EQ(loadouts.size(), 10u);
  EXPECT_EQ(loadouts[0]->loname, "Loadout 1");
  EXPECT_EQ(loadouts[9]->loname, "Loadout 10");
  EXPECT_EQ(*loadouts[4]->itemIDs, std::vector<std::int32_t>(10, -1));
}

TEST(Loadouts, SaveThenSwitchBack) {
  LoadoutScene s;
  Armor& helm = s.Wear(ArmorType::Head, 0, 2);
  Armor& sword = s.Wear(ArmorType::Weapon, 0, 3);
  s.inv->SaveLoadout(0);
  std::vector<std::int32_t> expected(10, -1);
  expected[0] = helm.itemID;
  expected[1] = sword.itemID;
  EXPECT_EQ(s.Ids(0), expected);
  EXPECT_EQ((*s.inv->LoadOuts())[0]->loname, "Loadout 1");  // no name field: the default name
  EXPECT_TRUE(s.inv->LoadoutSaveShown);
  EXPECT_EQ(s.inv->LoadoutSaveText, "Saved Loadout\nLoadout 1");

  Armor& otherHelm = s.Wear(ArmorType::Head, 1);
  EXPECT_EQ(sword.HeldIn(), &s.Worn(ArmorType::Weapon));
  s.inv->AddItem(&sword, 4);  // levels gained since the save come along: loadouts hold ids
  s.inv->EquipLoadout(0);
  EXPECT_EQ(s.Worn(ArmorType::Head).GetItem(), &helm);
  EXPECT_EQ(helm.Count(), 2);
  EXPECT_EQ(sword.Count(), 7);
  EXPECT_FALSE(otherHelm.isEquipped());
  EXPECT_EQ(otherHelm.Count(), 1);
  EXPECT_EQ(s.inv->LoadoutSaveText, "Loaded Loadout\nLoadout 1");
  EXPECT_FALSE(s.inv->SortNeeded);  // laid out at once

  s.Frames(59, 1.0f / 30);
  EXPECT_TRUE(s.inv->LoadoutSaveShown);
  s.Frames(2, 1.0f / 30);
  EXPECT_FALSE(s.inv->LoadoutSaveShown);
  EXPECT_EQ(s.inv->LoadoutSaveText, "");
}

TEST(Loadouts, PuttingOneOnRecomputesTheEquipmentSumsOnce) {
  LoadoutScene s;
  s.Wear(ArmorType::Head, 0);
  s.Wear(ArmorType::Weapon, 0);
  s.Wear(ArmorType::Chest, 0);
  s.inv->SaveLoadout(0);
  s.Wear(ArmorType::Head, 1);
  s.Wear(ArmorType::Weapon, 1);
  s.Wear(ArmorType::Chest, 1);
  int sums = 0;
  s.inv->Calls.UpdateStats = [&sums] { ++sums; };
  s.inv->EquipLoadout(0);
  EXPECT_EQ(s.Worn(ArmorType::Chest).GetItem(), &s.Piece(ArmorType::Chest, 0));
  EXPECT_EQ(sums, 1);
}

TEST(Loadouts, AnEmptyEntryLeavesItsCellAndUnknownOrUnownedItemsAreSkipped) {
  LoadoutScene s;
  Armor& ring = s.Wear(ArmorType::Ring, 0);
  s.inv->SaveLoadout(0);  // ring only: every other entry -1
  Armor& helm = s.Wear(ArmorType::Head, 0);
  auto& ids = *(*s.inv->LoadOuts())[0]->itemIDs;
  ids[1] = 999999;                               // no such item
  ids[2] = s.Piece(ArmorType::Chest, 3).itemID;  // not owned
  s.inv->EquipLoadout(0);
  EXPECT_TRUE(helm.isEquipped());  // -1 takes nothing off
  EXPECT_TRUE(ring.isEquipped());
  EXPECT_TRUE(s.Worn(ArmorType::Weapon).IsEmpty());
  EXPECT_TRUE(s.Worn(ArmorType::Chest).IsEmpty());
}

TEST(Loadouts, OnlyTheUnlockedOnesWorkByKeyOrCall) {
  LoadoutScene s;
  Armor& helm = s.Wear(ArmorType::Head, 0);
  s.Tap(platform::Key::Digit2, true);  // loadout index 1: not unlocked
  EXPECT_EQ(s.Ids(1), std::vector<std::int32_t>(10, -1));
  s.inv->SaveLoadout(1);
  EXPECT_EQ(s.Ids(1), std::vector<std::int32_t>(10, -1));

  s.Get<LoadoutUnlocked>().SoulLoadoutUnlock = 2;  // three usable
  s.Tap(platform::Key::Digit3, true);              // Left Shift + 3 saves index 2
  EXPECT_EQ(s.Ids(2)[0], helm.itemID);
  s.Wear(ArmorType::Head, 1);
  s.Input().SetTextFieldFocused(true);
  s.Tap(platform::Key::Digit3);
  EXPECT_FALSE(helm.isEquipped());  // typing in a field: no shortcut
  s.Input().SetTextFieldFocused(false);
  s.Tap(platform::Key::Digit3);  // 3 alone puts it on
  EXPECT_TRUE(helm.isEquipped());
  s.Tap(platform::Key::Digit4);  // index 3: not unlocked
  EXPECT_EQ(s.inv->LoadoutSaveText, "Loaded Loadout\nLoadout 3");
}

TEST(Loadouts, TheBarShowsTheUsableButtonsAndItsTooltip) {
  InventoryScene s;
  auto& bar = s.Get<LoadoutUnlocked>();
  EXPECT_EQ(bar.LoadoutUnlock, 1);
  bar.SoulLoadoutUnlock = 3;
  bar.LoadoutUnlockedCheck();
  for (std::size_t n = 0; n < 10; ++n) EXPECT_EQ(bar.LoadoutShown[n], n < 4) << n;
  bar.ShowLoadoutTooltip(2);
  EXPECT_TRUE(bar.LoadoutTooltipShown);
  EXPECT_EQ(bar.LoadoutTooltipText,
            "Loadout: Loadout 3\nLeft click or press 1,2,3 hotkeys to equip a loadout\n\nRight click or press Shift "
            "1,2,3 hotkeys to save a loadout");
  bar.HideLoadoutTooltip();
  EXPECT_FALSE(bar.LoadoutTooltipShown);
  // The adventure tab's opening runs the check.
  bar.SoulLoadoutUnlock = 0;
  s.Get<OpenCloseFeature>().Calls.LoadoutUnlocked.LoadoutUnlockedCheck();
  EXPECT_FALSE(bar.LoadoutShown[1]);
}

TEST(Loadouts, TheNameFieldNamesASaveAndShowsTheLoadoutPutOn) {
  LoadoutScene s;
  s.inv->LoadoutName = std::string();
  s.Wear(ArmorType::Head, 0);
  s.inv->SaveLoadout(0);  // an empty field gives an empty name
  EXPECT_EQ((*s.inv->LoadOuts())[0]->loname, "");
  s.inv->LoadoutName = "Grave Robbing";
  s.inv->SaveLoadout(0);
  s.inv->LoadoutName = "something else";
  s.inv->EquipLoadout(0);
  EXPECT_EQ(s.inv->LoadoutName, "Grave Robbing");
  // A loadout's -1 never matches an empty cell (whose id reads 0): the saved one matches nothing now.
  EXPECT_EQ(s.inv->MatchingLoadoutName(), std::nullopt);
  // Two loadouts matching the worn gear cell by cell: the later one's name.
  std::vector<std::int32_t> worn(10, 0);
  worn[0] = s.Ids(0)[0];
  for (std::size_t n : {std::size_t{2}, std::size_t{5}}) {
    (*s.inv->LoadOuts())[n]->itemIDs = MakeNetArray<std::int32_t>(worn);
    (*s.inv->LoadOuts())[n]->loname = "Loadout no. " + std::to_string(n);
  }
  EXPECT_EQ(s.inv->MatchingLoadoutName(), "Loadout no. 5");
}

}  // namespace
}  // namespace vork::test
