// What the inventory's windows show, filled by InventoryScript while one of them is open; the panel copies
// it onto the screen. No interface code here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/ArmorType.h"

namespace vork {

struct CellDisplay {
  std::string background = "SlotBackground";  // SlotBackground, SlotLocked, SlotNoItem or an item's icon
  std::string backgroundColor;                // a ghost's quality colour
  float backgroundAlpha = 1;
  bool backgroundGrey = false;
  std::string icon;       // the held item's icon
  std::string iconColor;  // the held item's quality colour ("#FFFFFF")
  float iconAlpha = 0;
  bool iconGrey = false;
  bool maxShown = false;
  bool maxGrey = false;
  bool selected = false;  // holds the item the last click selected
};

struct InventoryDisplay {
  bool bagWindowShown = false;        // the scroll area around the bags (the last opened bag is open)
  bool characterWindowShown = false;  // CharacterPanel
  bool gemViewShown = false;          // else the gear view of the character area
  std::int32_t openBag = -1;          // 0 the gear bag, 1 the gem bag, -1 none
  std::vector<CellDisplay> gear, gem;
  std::array<CellDisplay, kArmorTypeCount> character;  // by ArmorType
  std::vector<std::string> sortOptions;
  std::int32_t sortValue = 0;
  std::string description;  // the description panel
  std::array<bool, 10> loadoutShown{};
  bool loadoutTooltipShown = false;
  std::string loadoutTooltip;
  bool messageShown = false;  // the loadout message
  std::string message;
  std::optional<std::string> loadoutName;
};

}  // namespace vork
