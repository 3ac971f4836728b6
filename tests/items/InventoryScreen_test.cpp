// The inventory on the game screen: its windows open by the dock button and by B, the cells answer the
// pointer as the cells of the model do (select, wear, tooltip), and the selector and loadout bar work by mouse.
#include <gtest/gtest.h>

#include "../core/ScreenScene.h"
#include "items/InventoryPanel.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork::test {
namespace {

struct InventoryScreenScene : ScreenScene {
  // The cover of the scene's first seconds hides the bags, and what it hides shows no tooltip: lifted at once.
  InventoryScreenScene() { canvas.Find("LoadingScreen")->active = false; }
  InventoryScript& inv = Get<InventoryScript>();
  ui::Element& Cell(const std::string& name) { return *canvas.Find(name); }
  void ClickCell(const std::string& name, ui::PointerButton button = ui::PointerButton::Left) {
    canvas.Layout();
    const ui::Box b = Cell(name).WorldBox();
    canvas.ClickAt({b.x + b.w / 2, b.y + b.h / 2}, button);
    Frames(1);
  }
  void Hover(const std::string& name) {
    canvas.Layout();
    const ui::Box b = Cell(name).WorldBox();
    canvas.PointerMove({b.x + b.w / 2, b.y + b.h / 2});
  }
  bool Open(const char* window) { return canvas.Find(window)->Group().IsOpen(); }
  std::string CellName(const SlotScript* cell) {
    for (std::size_t i = 0; i < inv.GearBag()->slots.size(); ++i)
      if (inv.GearBag()->slots[i].get() == cell) return "GearCell" + std::to_string(i);
    return {};
  }
};

TEST(InventoryScreen, TheGridsAreBuiltForTheCatalogue) {
  InventoryScreenScene s;
  EXPECT_EQ(InventoryPanel::GearCells(), static_cast<std::int32_t>(s.inv.GearBag()->slots.size()));
  EXPECT_EQ(InventoryPanel::GemCells(), static_cast<std::int32_t>(s.inv.GemBag()->slots.size()));
  EXPECT_FALSE(s.Open("BagWindow"));
  EXPECT_FALSE(s.Open("CharacterWindow"));
  EXPECT_TRUE(s.inv.savingScreenResult);
  EXPECT_EQ(s.inv.LoadoutName, "");
}

TEST(InventoryScreen, ByMouseAndKeys) {
  InventoryScreenScene s;
  Armor& helm = *s.inv.GetByID(3)->AsArmor();
  s.inv.AddItem(&helm, 2);
  s.Click("InventoryDockButton");
  ASSERT_TRUE(s.Open("BagWindow"));
  EXPECT_TRUE(s.Active("GearBagGrid"));
  EXPECT_FALSE(s.Active("GemBagGrid"));
  s.Click("CharacterButton");
  EXPECT_TRUE(s.Open("CharacterWindow"));

  const std::string name = s.CellName(helm.HeldIn());
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(s.canvas.FindAs<ui::Image>(name + "Icon")->active);
  s.Hover(name);
  EXPECT_EQ(s.canvas.Tooltip().Body().Text(), helm.GetDescription());
  s.Frames(1);
  EXPECT_EQ(s.canvas.FindAs<ui::Label>("ItemDescriptionText")->Text(), helm.GetDescription());

  s.ClickCell(name);  // selects
  EXPECT_EQ(s.inv.selectedItem, &helm);
  s.ClickCell(name);  // wears
  EXPECT_TRUE(helm.isEquipped());
  EXPECT_TRUE(s.canvas.FindAs<ui::Image>("CharacterHeadIcon")->active);
  EXPECT_EQ(s.canvas.FindAs<ui::Image>("CharacterHeadIcon")->Sprite(), helm.icon);
  // The bag now shows the worn helm's ghost in its place, with its description as the tooltip.
  const std::string ghost = s.CellName(s.inv.GearBag()->slots[2].get());
  s.Hover(ghost);
  EXPECT_EQ(s.canvas.Tooltip().Body().Text(), helm.GetDescription());
  s.ClickCell("CharacterHead", ui::PointerButton::Right);  // the selected item, worn: off again
  EXPECT_FALSE(helm.isEquipped());

  // The selector picks the layout.
  auto& sort = *s.canvas.FindAs<ui::Dropdown>("InventorySortFilter");
  EXPECT_EQ(sort.Options(), s.inv.SortFilterOptions);
  sort.SetValue(1);
  s.Frames(1);
  EXPECT_EQ(s.inv.SortCaption(), "Zone");
  EXPECT_EQ(helm.HeldIn(), s.inv.GearBag()->slots[2].get());  // zone 0, the head column

  // The loadout bar: a right click saves, the message shows, and its tooltip names the loadout.
  s.inv.AddItem(&helm, 1);
  helm.Equip();
  s.ClickCell("Loadout1Button", ui::PointerButton::Right);
  EXPECT_EQ((*(*s.inv.LoadOuts())[0]->itemIDs)[0], 3);
  EXPECT_TRUE(s.Active("LoadoutSaveMessage"));
  EXPECT_EQ(s.canvas.FindAs<ui::Label>("LoadoutSaveText")->Text(), "Saved Loadout\n");
  s.Hover("Loadout1Button");
  s.Frames(1);
  EXPECT_TRUE(s.Active("LoadoutTooltipBox"));
  EXPECT_FALSE(s.Active("Loadout2Button"));

  // B closes the bags (and the selector's open list with them); the character window is its own.
  sort.Show();
  platform::Input& input = *s.runtime->services().input;
  input.PressKey(platform::Key::B);
  s.Frames(1);
  input.ReleaseKey(platform::Key::B);
  EXPECT_FALSE(s.Open("BagWindow"));
  EXPECT_FALSE(sort.IsExpanded());
  EXPECT_TRUE(s.Open("CharacterWindow"));
  s.Click("CloseCharacterButton");
  EXPECT_FALSE(s.Open("CharacterWindow"));
}

}  // namespace
}  // namespace vork::test
