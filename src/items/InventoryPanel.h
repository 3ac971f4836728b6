// The inventory on the screen (the "Inventory" overlay): the bag window with the gear and gem grids, the
// bag buttons, the sort selector and the description panel; the character window with its gear and gem
// views, the loadout bar and its name field; the loadout message; and the dock button that opens the bags.
// Cells are named by their place: "GearCell12", "GemCell3", "CharacterHead" (by ArmorType), each with
// its pictures "...Back", "...Icon" and "...Max".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/InventoryDisplay.h"
#include "items/SlotScript.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
class Image;
}  // namespace vork::ui

namespace vork::InventoryPanel {

// The grids are built for the game's catalogue: this many cells each.
std::int32_t GearCells();
std::int32_t GemCells();

void Build(ui::Element& content);

enum class Area : std::uint8_t { Gear, Gem, Character };
struct CellAddress {
  Area area;
  std::int32_t index;  // the cell's place in its bag, or its ArmorType for a character cell
};

struct Handlers {
  std::function<void(CellAddress, ClickButton)> cellClick;
  std::function<std::string(CellAddress)> cellEnter;  // the text the cell's tooltip shows
  std::function<void()> dock, closeBags, character, closeCharacter;
  std::function<void(std::int32_t button)> bagButton;  // a left click on bag button 0 to 3
  std::function<void(std::int32_t position)> sortChanged;
  std::function<void(std::int32_t loadout, ClickButton button)> loadoutClick;
  std::function<void(std::int32_t loadout, bool entered)> loadoutHover;
  std::function<void(const std::string& text)> loadoutName;
};

class Binding {
 public:
  explicit Binding(const ui::Binder& slot);
  void SetHandlers(const Handlers& handlers) const;
  void Write(const InventoryDisplay& d) const;
  // The sort selector's list never stays open over the hidden bag window: true when it was collapsed.
  bool CollapseHiddenSelector() const;

 private:
  struct Cell {
    ui::ElementRef root, back, icon, max;  // the cell and its three pictures
  };
  static Cell BindCell(ui::Element& root, const std::string& name);
  static void WriteCell(const Cell& cell, const CellDisplay& d);

  std::vector<Cell> gear_, gem_;
  std::array<Cell, kArmorTypeCount> character_;
  ui::ElementRef scroll_, bagWindow_, characterWindow_, gearView_, gemView_, gearGrid_, gemGrid_, sort_, description_,
      tooltipBox_, tooltipText_, message_, messageText_, nameField_, dock_, closeBags_, characterButton_,
      closeCharacter_;
  std::array<ui::ElementRef, 4> bagButtons_;
  std::array<ui::ElementRef, 10> loadouts_;
};

void Bind(const ui::Binder& slot);

}  // namespace vork::InventoryPanel
