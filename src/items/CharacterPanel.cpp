// The character window's cells and the switch between its gear and gem views.
#include "items/CharacterPanel.h"

#include "crafting/Gathering.h"
#include "items/Armor.h"

namespace vork {

// Builds seventeen cells, each bound to one slot type, and finds them again by that type's number.
// Equipping goes from the armor's type through CellOf to a cell, which then swaps with the cell
// holding the armor. The window's visibility and the choice between gear and gem view are separate
// states.
CharacterPanel::CharacterPanel(InventoryScript& inventory)
    : head(inventory, ArmorType::Head),
      shoulders(inventory, ArmorType::Shield),
      chest(inventory, ArmorType::Chest),
      legs(inventory, ArmorType::Legs),
      hands(inventory, ArmorType::Hands),
      feet(inventory, ArmorType::Feet),
      accessory(inventory, ArmorType::Accessory),
      ring(inventory, ArmorType::Ring),
      weapon(inventory, ArmorType::Weapon),
      vodi(inventory, ArmorType::Void),
      astral(inventory, ArmorType::Astral),
      divine(inventory, ArmorType::Divine),
      eldrich(inventory, ArmorType::Eldrich),
      celestial(inventory, ArmorType::Celestial),
      abyssal(inventory, ArmorType::Abyssal),
      cosmic(inventory, ArmorType::Cosmic),
      mount(inventory, ArmorType::Mount) {}

CharButton* CharacterPanel::CellOf(std::int32_t armorType) {
  // Listed by ArmorType's numbers, which is not the members' order: hands (3) comes before legs
  // (4). A misplaced entry would send gear to the wrong cell.
  CharButton* const cells[kArmorTypeCount] = {&head,      &shoulders, &chest,   &hands,  &legs,   &feet,
                                              &accessory, &ring,      &weapon,  &vodi,   &astral, &divine,
                                              &eldrich,   &celestial, &abyssal, &cosmic, &mount};
  return armorType >= 0 && armorType < kArmorTypeCount ? cells[armorType] : nullptr;
}

bool CharacterPanel::EquipArmor(Armor* armor, std::int32_t /*itemCount*/) {
  if (armor == nullptr) return false;
  CharButton* cell = CellOf(static_cast<std::int32_t>(armor->armorType));
  return cell != nullptr && cell->SwapItems(armor->HeldIn());
}

void CharacterPanel::OpenClose() { alpha = alpha <= 0 ? 1.0f : 0.0f; }

void CraftCharacterPanel::ToggleVisibility(double petStage) {
  // While gems are locked this leaves the view as it is. It never switches back to gear;
  // ToggleVisibility2 does that.
  if (Gathering::Unlocked(petStage)) gemViewShown = true;  // with the gem crafting
}

}  // namespace vork
