// The character window: seventeen character cells, one per ArmorType, and its two views (CraftCharacterPanel:
// the gear view with the ten gear cells and the gem view with the seven gem cells). The order of
// kCharacterSlotOrder is the order of InventoryScript.characterSlots, of the saved equipment lists and of the
// loadouts' entries: fixed once, never to change (saves depend on it).
#pragma once

#include <array>
#include <cstdint>

#include "items/ArmorType.h"
#include "items/SlotScript.h"

namespace vork {

// The ten gear cells first (loadouts cover them), then the seven gems: the old inventory's slot order.
inline constexpr std::array<ArmorType, kArmorTypeCount> kCharacterSlotOrder = {
    ArmorType::Head,    ArmorType::Weapon, ArmorType::Chest,     ArmorType::Legs,    ArmorType::Feet,
    ArmorType::Shield,  ArmorType::Hands,  ArmorType::Accessory, ArmorType::Ring,    ArmorType::Mount,
    ArmorType::Void,    ArmorType::Astral, ArmorType::Divine,    ArmorType::Eldrich, ArmorType::Celestial,
    ArmorType::Abyssal, ArmorType::Cosmic};

class CharacterPanel {
 public:
  explicit CharacterPanel(InventoryScript& inventory);

  CharButton head, shoulders, chest, legs, hands, feet, accessory, ring, weapon, vodi, astral, divine, eldrich,
      celestial, abyssal, cosmic, mount;
  float alpha = 0;  // the window's visibility group

  // The cell that wears `armorType` (Shield: shoulders, Void: vodi); none outside 0 to 16.
  CharButton* CellOf(std::int32_t armorType);
  // Swaps `armor` into the cell of its type from the cell that holds it. `itemCount` is not used.
  bool EquipArmor(Armor* armor, std::int32_t itemCount);
  void OpenClose();  // the window's button: shown when hidden, hidden when shown
  bool IsOpen() const { return alpha > 0; }
};

// The character area's two views; the gem view opens from pet stage 140.
class CraftCharacterPanel {
 public:
  bool gemViewShown = false;  // else the gear view
  void ToggleVisibility(double petStage);
  void ToggleVisibility2() { gemViewShown = false; }
};

}  // namespace vork
