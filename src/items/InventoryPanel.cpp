// The inventory's windows: building them, binding them, and copying the display in.
#include "items/InventoryPanel.h"

#include <memory>
#include <string_view>

#include "core/screen/ScreenStyle.h"
#include "items/ItemCatalogue.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork::InventoryPanel {
namespace {

// Builds the bag and character windows once as a tree of named elements, then drives that tree
// through a Binding. Build gives the elements their names; the Binding constructor finds them
// again by those same names and keeps references, so a renamed element has to change in both.
// SetHandlers carries pointer and value events out to the caller's callbacks, and Write copies an
// InventoryDisplay in, touching the cells only while a window is open. A cell's place in its grid
// is also its index in the Binding's vectors, in the display and in the CellAddress passed to the
// handlers.
constexpr float kCell = 40, kStep = 44;  // bag cells and their pitch
constexpr float kCharCell = 48;
constexpr float kTop = 166, kHeight = 448;  // below the header, the fight strip and the tab title; above the menus
constexpr float kCharWidth = 340, kBagWidth = 800, kGap = 10;
constexpr std::int64_t kSpareRows = 2;

// The plain tiles behind the cells (no art yet): a held or owned place, a locked one, a place no item fills.
constexpr ui::Color kSlotTint = ui::Color::Rgb(0x3A3146);
constexpr ui::Color kLockedTint = ui::Color::Rgb(0x4A2128);
constexpr ui::Color kNoItemTint = ui::Color::Rgb(0x18141E);
constexpr ui::Color kSelectedTint = ui::Color::Rgb(0x7A6330);
constexpr ui::Color kMaxTint = ui::Color::Rgb(0xF9D64A);

// One character cell: the type it stands for and its top left corner within the gear or gem view.
struct CharPlace {
  ArmorType type;
  float x, y;
};
// Columns lie 88 apart and rows 66, which leaves room for a 48 cell with its 14 high caption. The
// Binding looks up a character cell for every ArmorType value, so a new type needs a place here or
// among the gems.
constexpr CharPlace kGearPlaces[] = {{ArmorType::Head, 144, 8},        {ArmorType::Weapon, 56, 74},
                                     {ArmorType::Chest, 144, 74},      {ArmorType::Shield, 232, 74},
                                     {ArmorType::Hands, 56, 140},      {ArmorType::Legs, 144, 140},
                                     {ArmorType::Accessory, 232, 140}, {ArmorType::Ring, 56, 206},
                                     {ArmorType::Feet, 144, 206},      {ArmorType::Mount, 232, 206}};
constexpr CharPlace kGemPlaces[] = {{ArmorType::Void, 56, 8},        {ArmorType::Astral, 144, 8},
                                    {ArmorType::Divine, 232, 8},     {ArmorType::Eldrich, 56, 90},
                                    {ArmorType::Celestial, 144, 90}, {ArmorType::Abyssal, 232, 90},
                                    {ArmorType::Cosmic, 144, 172}};

// Build and the Binding both take the name from here, which keeps the built cell and its lookup in
// step.
std::string CharacterCellName(std::int32_t type) {
  return "Character" + std::string(ArmorTypeName(static_cast<ArmorType>(type)));
}

// The three pictures must be added in the order Back, Icon, Max and named after the cell, because
// BindCell finds them by position and then checks the names. Icon and Max start inactive and
// appear when WriteCell first has something to show in them.
ui::Element& AddCell(ui::Element& parent, const std::string& name, float x, float y, float size) {
  auto& cell = parent.Add<ui::Element>(name, ui::Rect::At(x, y, size, size));
  // SetHandlers puts the click and enter handlers on the cell itself, not on its pictures, so the
  // cell has to receive the pointer.
  cell.pointerTarget = true;
  cell.Add<ui::Image>(name + "Back", ui::Rect::Fill(), "", kSlotTint).rounded = false;
  auto& icon = cell.Add<ui::Image>(name + "Icon", ui::Rect::Fill(3, 3, 3, 3), "", ui::Color{});
  icon.active = false;
  auto& max = cell.Add<ui::Image>(name + "Max", ui::Rect::Anchored({1, 0}, {1, 0}, -2, 2, 9, 9), "", kMaxTint);
  max.active = false;
  return cell;
}

void AddCharacterCell(ui::Element& view, const CharPlace& place) {
  const auto type = static_cast<std::int32_t>(place.type);
  AddCell(view, CharacterCellName(type), place.x, place.y, kCharCell);
  // The caption is a sibling below the cell, 14 wider on each side to fit longer names and still
  // centred on it: for Head at x 144 it runs from 130 to 206, with its middle at 168, the same as
  // the cell's.
  auto& caption = view.Add<ui::Label>(CharacterCellName(type) + "Caption",
                                      ui::Rect::At(place.x - 14, place.y + kCharCell, kCharCell + 28, 14),
                                      std::string(ArmorTypeName(place.type)), 11);
  caption.hAlign = ui::HAlign::Center;
  caption.color = screen::kDimText;
  caption.wrap = false;
}

// Write calls this each frame, so a group already in the wanted state is left alone, as is a
// reference whose element is gone.
void SetOpen(const ui::ElementRef& ref, bool open) {
  ui::Element* e = ref.get();
  if (e != nullptr && e->Group().IsOpen() != open) e->Group().SetOpen(open);
}

// Whatever is neither left nor right counts as Middle.
ClickButton ButtonOf(ui::PointerButton b) {
  switch (b) {
    case ui::PointerButton::Left: return ClickButton::Left;
    case ui::PointerButton::Right: return ClickButton::Right;
    default: return ClickButton::Middle;
  }
}

}  // namespace

// The count is whole rows times columns, so dividing it by the columns in Build gives back the
// exact row count. It comes from the authored catalogue, not from the one the inventory service
// currently holds; Write copes with bags of another size.
std::int32_t GearCells() { return GeometryOf(AuthoredCatalogue().items).gearRows * kGearColumns; }
std::int32_t GemCells() { return GeometryOf(AuthoredCatalogue().items).gemRows * kGemColumns; }

// Creates every element the Binding looks up, with the same name and element type. Both windows
// start closed, and the parts that depend on the display start hidden, until the first Write
// decides.
void Build(ui::Element& content) {
  // Centres the two windows as a pair: 340 + 10 + 800 is 1150, so the character window starts 575
  // left of the middle and the bag window, 350 further on, ends 575 right of it.
  const float left = -(kCharWidth + kGap + kBagWidth) / 2;

  // The character window.
  auto& character =
      content.Add<ui::Panel>("CharacterWindow", ui::Rect::Anchored({0.5f, 0}, {0, 0}, left, kTop, kCharWidth, kHeight),
                             ui::PanelStyle::Window, "Character");
  character.Group().Close();
  character.Add<ui::Button>("CloseCharacterButton", ui::Rect::At(kCharWidth - 40, 8, 30, 26), "X",
                            ui::ButtonStyle::Secondary);
  auto& gearView = character.Add<ui::Element>("CharacterGearView", ui::Rect::At(0, 44, kCharWidth, 262));
  for (const CharPlace& place : kGearPlaces) AddCharacterCell(gearView, place);
  // The gem view takes the same rectangle as the gear view, so just one of them may be open at a
  // time; Write keeps them opposite.
  auto& gemView = character.Add<ui::Element>("CharacterGemView", ui::Rect::At(0, 44, kCharWidth, 262));
  for (const CharPlace& place : kGemPlaces) AddCharacterCell(gemView, place);
  gemView.Group().Close();

  auto& loadoutCaption = character.Add<ui::Label>("LoadoutCaption", ui::Rect::At(16, 318, 308, 18), "Loadouts", 13);
  loadoutCaption.color = screen::kGoldText;
  auto& name = character.Add<ui::InputField>("LoadoutNameField", ui::Rect::At(16, 338, 308, 28), "Loadout name");
  name.characterLimit = 40;
  for (int n = 0; n < 10; ++n) {
    // Two rows of five: n = 7 gives column 2 and row 1, so x = 140 and y = 406.
    const float x = 16 + static_cast<float>(n % 5) * 62, y = 374 + static_cast<float>(n / 5) * 32;
    // Names count from 1 to 10 while the captions follow the number keys, so the tenth button is
    // named "Loadout10Button" but reads "0".
    auto& button = character.Add<ui::Button>("Loadout" + std::to_string(n + 1) + "Button", ui::Rect::At(x, y, 56, 28),
                                             std::to_string((n + 1) % 10), ui::ButtonStyle::Secondary);
    // Hidden until the display's loadoutShown entry for this button is set.
    button.active = false;
  }
  auto& tooltip = character.Add<ui::Panel>("LoadoutTooltipBox", ui::Rect::At(16, 228, 308, 84), ui::PanelStyle::Card);
  tooltip.Add<ui::Label>("LoadoutTooltipText", ui::Rect::Fill(8, 4, 8, 4), "", 12).vAlign = ui::VAlign::Top;
  tooltip.active = false;

  // The bag window.
  auto& bags = content.Add<ui::Panel>(
      "BagWindow", ui::Rect::Anchored({0.5f, 0}, {0, 0}, left + kCharWidth + kGap, kTop, kBagWidth, kHeight),
      ui::PanelStyle::Window, "Bags");
  bags.Group().Close();
  bags.Add<ui::Button>("CloseBagButton", ui::Rect::At(kBagWidth - 40, 8, 30, 26), "X", ui::ButtonStyle::Secondary);
  const char* bagCaptions[] = {"Gear", "Gems", "Bag 3", "Bag 4"};
  const char* bagNames[] = {"GearBagButton", "GemBagButton", "BagButton3", "BagButton4"};
  for (int b = 0; b < 4; ++b) {
    auto& button = bags.Add<ui::Button>(bagNames[b], ui::Rect::At(16 + static_cast<float>(b) * 92, 46, 86, 30),
                                        bagCaptions[b], ui::ButtonStyle::Tab);
    // Only the gear and gem buttons are shown, and Write doesn't change that. The other two must
    // still exist, as the Binding looks up all four.
    button.active = b < 2;
  }
  bags.Add<ui::Dropdown>("InventorySortFilter", ui::Rect::At(300, 46, 192, 30));
  bags.Add<ui::Button>("CharacterButton", ui::Rect::At(504, 46, 130, 30), "Character", ui::ButtonStyle::Secondary);
  auto& scroll = bags.Add<ui::ScrollView>("BagScroll", ui::Rect::At(16, 86, 476, 346));
  const std::int32_t gearCells = GearCells(), gemCells = GemCells();
  // The grid is as large as all its rows together, which gives the scroll view its range, even
  // though Write shows only the rows near the visible part.
  auto& gearGrid = scroll.Content().Add<ui::Element>(
      "GearBagGrid", ui::Rect::Sized(kStep * kGearColumns, kStep * static_cast<float>(gearCells / kGearColumns)));
  // Cells fill row by row, and Write uses the same division to find a cell's row. They must be
  // added in index order, because bindGrid expects child i to carry the number i.
  for (std::int32_t i = 0; i < gearCells; ++i)
    AddCell(gearGrid, "GearCell" + std::to_string(i), static_cast<float>(i % kGearColumns) * kStep,
            static_cast<float>(i / kGearColumns) * kStep, kCell);
  auto& gemGrid = scroll.Content().Add<ui::Element>(
      "GemBagGrid", ui::Rect::Sized(kStep * kGemColumns, kStep * static_cast<float>(gemCells / kGemColumns)));
  for (std::int32_t i = 0; i < gemCells; ++i)
    AddCell(gemGrid, "GemCell" + std::to_string(i), static_cast<float>(i % kGemColumns) * kStep,
            static_cast<float>(i / kGemColumns) * kStep, kCell);
  // Both grids lie in the same scroll content; Write shows the one whose bag is open.
  gemGrid.active = false;
  auto& description =
      bags.Add<ui::Panel>("ItemDescriptionPanel", ui::Rect::At(504, 86, 280, 346), ui::PanelStyle::Inset);
  auto& text = description.Add<ui::Label>("ItemDescriptionText", ui::Rect::Fill(10, 8, 10, 8),
                                          "Point at an item to read it.", 13);
  text.vAlign = ui::VAlign::Top;

  // Always at hand: the dock button, left of the feature tabs and above the bottom menu (whose first button it
  // would cover lower down), and the loadout message the number keys bring up.
  auto& dock = content.Add<ui::Button>("InventoryDockButton", ui::Rect::Anchored({0, 1}, {0, 1}, 6, -64, 60, 38),
                                       "Bags", ui::ButtonStyle::Secondary);
  dock.SetTooltip("<b>Bags</b>\nYour minion's gear and gems. Press B.");
  // Added to the content and not to a window, so the message can appear while both windows are
  // closed. Its left edge at 72 leaves a gap of 6 after the dock button, which ends at 66.
  auto& message = content.Add<ui::Panel>("LoadoutSaveMessage", ui::Rect::Anchored({0, 1}, {0, 1}, 72, -62, 228, 42),
                                         ui::PanelStyle::Card);
  auto& messageText = message.Add<ui::Label>("LoadoutSaveText", ui::Rect::Fill(8, 4, 8, 4), "", 14);
  messageText.hAlign = ui::HAlign::Center;
  messageText.color = screen::kGoldText;
  message.active = false;
}

// Turns a built cell into references after checking its name, its first three children and their
// kind. A mismatch throws here, at binding time; WriteCell would just return early on a picture it
// can't use, and the cell would silently stay blank.
Binding::Cell Binding::BindCell(ui::Element& root, const std::string& name) {
  const auto& children = root.Children();
  const char* parts[] = {"Back", "Icon", "Max"};
  if (root.Name() != name || children.size() < 3)
    throw ui::BindError("Inventory: the cell \"" + root.Name() + "\" is not a built " + name);
  ui::ElementRef images[3];
  for (int k = 0; k < 3; ++k) {
    if (children[k]->Name() != name + parts[k] || children[k]->Kind() != ui::ElementKind::Image)
      throw ui::BindError("Inventory: no Image named \"" + name + parts[k] + "\"");
    images[k] = children[k]->Ref();
  }
  return {root.Ref(), images[0], images[1], images[2]};
}

// Collects references by name and type. They are kept as ElementRef, not as pointers, so that
// later calls can notice when an element no longer exists.
Binding::Binding(const ui::Binder& slot) {
  // Walks the grid's children in order and demands the matching number in each name, so
  // "GearCell12" has to be child 12. That is what lets the vector index serve as the bag index
  // everywhere else.
  auto bindGrid = [&slot](std::string_view gridName, std::string_view prefix, std::vector<Cell>& out) {
    ui::Element& grid = slot.Bind<ui::Element>(gridName);
    out.reserve(grid.Children().size());
    for (std::size_t i = 0; i < grid.Children().size(); ++i)
      out.push_back(BindCell(*grid.Children()[i], std::string(prefix) + std::to_string(i)));
    return grid.Ref();
  };
  scroll_ = slot.Bind<ui::ScrollView>("BagScroll").Ref();
  gearGrid_ = bindGrid("GearBagGrid", "GearCell", gear_);
  gemGrid_ = bindGrid("GemBagGrid", "GemCell", gem_);
  // Here the index is the ArmorType value, whichever of the two views holds the cell.
  for (std::int32_t t = 0; t < kArmorTypeCount; ++t)
    character_[static_cast<std::size_t>(t)] =
        BindCell(slot.Bind<ui::Element>(CharacterCellName(t)), CharacterCellName(t));
  bagWindow_ = slot.Bind<ui::Panel>("BagWindow").Ref();
  characterWindow_ = slot.Bind<ui::Panel>("CharacterWindow").Ref();
  gearView_ = slot.Bind<ui::Element>("CharacterGearView").Ref();
  gemView_ = slot.Bind<ui::Element>("CharacterGemView").Ref();
  sort_ = slot.Bind<ui::Dropdown>("InventorySortFilter").Ref();
  description_ = slot.Bind<ui::Label>("ItemDescriptionText").Ref();
  tooltipBox_ = slot.Bind<ui::Panel>("LoadoutTooltipBox").Ref();
  tooltipText_ = slot.Bind<ui::Label>("LoadoutTooltipText").Ref();
  message_ = slot.Bind<ui::Panel>("LoadoutSaveMessage").Ref();
  messageText_ = slot.Bind<ui::Label>("LoadoutSaveText").Ref();
  nameField_ = slot.Bind<ui::InputField>("LoadoutNameField").Ref();
  dock_ = slot.Bind<ui::Button>("InventoryDockButton").Ref();
  closeBags_ = slot.Bind<ui::Button>("CloseBagButton").Ref();
  characterButton_ = slot.Bind<ui::Button>("CharacterButton").Ref();
  closeCharacter_ = slot.Bind<ui::Button>("CloseCharacterButton").Ref();
  const char* bagNames[] = {"GearBagButton", "GemBagButton", "BagButton3", "BagButton4"};
  for (int b = 0; b < 4; ++b) bagButtons_[static_cast<std::size_t>(b)] = slot.Bind<ui::Button>(bagNames[b]).Ref();
  for (int n = 0; n < 10; ++n)
    loadouts_[static_cast<std::size_t>(n)] = slot.Bind<ui::Button>("Loadout" + std::to_string(n + 1) + "Button").Ref();
}

// The handlers are copied once into a shared constant object that each closure holds, so they stay
// alive with the elements even after this Binding is gone. Any handler may be left empty; each is
// tested before its call.
void Binding::SetHandlers(const Handlers& handlers) const {
  auto h = std::make_shared<const Handlers>(handlers);
  auto cellHandlers = [&h](const Cell& cell, CellAddress address) {
    ui::Element* root = cell.root.get();
    if (root == nullptr) return;
    root->On(ui::PointerEventType::Click, [h, address](const ui::PointerEvent& e) {
      if (h->cellClick) h->cellClick(address, ButtonOf(e.button));
    });
    // The tooltip text is asked for when the pointer enters, so it tells what the cell holds at
    // that moment and stays as it is while the pointer rests there.
    root->On(ui::PointerEventType::Enter, [h, address, root](const ui::PointerEvent&) {
      root->SetTooltip(h->cellEnter ? h->cellEnter(address) : std::string());
    });
  };
  // The vector index becomes the address, which the receiver uses to find its own cell.
  for (std::size_t i = 0; i < gear_.size(); ++i) cellHandlers(gear_[i], {Area::Gear, static_cast<std::int32_t>(i)});
  for (std::size_t i = 0; i < gem_.size(); ++i) cellHandlers(gem_[i], {Area::Gem, static_cast<std::int32_t>(i)});
  for (std::size_t t = 0; t < character_.size(); ++t)
    cellHandlers(character_[t], {Area::Character, static_cast<std::int32_t>(t)});

  ui::OnClick(dock_, [h] {
    if (h->dock) h->dock();
  });
  ui::OnClick(closeBags_, [h] {
    if (h->closeBags) h->closeBags();
  });
  ui::OnClick(characterButton_, [h] {
    if (h->character) h->character();
  });
  ui::OnClick(closeCharacter_, [h] {
    if (h->closeCharacter) h->closeCharacter();
  });
  for (std::int32_t b = 0; b < 4; ++b)
    ui::OnClick(bagButtons_[static_cast<std::size_t>(b)], [h, b] {
      if (h->bagButton) h->bagButton(b);
    });
  for (std::int32_t n = 0; n < 10; ++n) {
    ui::Element* button = loadouts_[static_cast<std::size_t>(n)].get();
    // Middle clicks are dropped here because the receiving handler equips the loadout on anything
    // but a right click.
    button->On(ui::PointerEventType::Click, [h, n](const ui::PointerEvent& e) {
      if (h->loadoutClick && e.button != ui::PointerButton::Middle) h->loadoutClick(n, ButtonOf(e.button));
    });
    button->On(ui::PointerEventType::Enter, [h, n](const ui::PointerEvent&) {
      if (h->loadoutHover) h->loadoutHover(n, true);
    });
    button->On(ui::PointerEventType::Exit, [h, n](const ui::PointerEvent&) {
      if (h->loadoutHover) h->loadoutHover(n, false);
    });
  }
  // Fires for the player's choice; Write sets the value without notifying, so its own updates
  // don't come back through here.
  if (auto* sort = ui::As<ui::Dropdown>(sort_))
    sort->onValueChanged = [h](int position) {
      if (h->sortChanged) h->sortChanged(position);
    };
  if (auto* field = ui::As<ui::InputField>(nameField_))
    field->onValueChanged = [h](const std::string& text) {
      if (h->loadoutName) h->loadoutName(text);
    };
}

// Runs each frame for the cells in sight, so sprites are set only when they differ.
void Binding::WriteCell(const Cell& cell, const CellDisplay& d) {
  auto* back = ui::As<ui::Image>(cell.back);
  auto* icon = ui::As<ui::Image>(cell.icon);
  auto* max = ui::As<ui::Image>(cell.max);
  if (back == nullptr || icon == nullptr || max == nullptr) return;  // a cell of a torn-down screen
  ui::Color tint = kSlotTint;
  std::string sprite;
  // Three background names stand for plain tiles and become a tint with no sprite. Any other name
  // is taken as a sprite, drawn in the display's background colour or in the default colour when
  // that text can't be parsed.
  if (d.background == "SlotLocked") {
    tint = kLockedTint;
  } else if (d.background == "SlotNoItem") {
    tint = kNoItemTint;
  } else if (d.background != "SlotBackground") {
    sprite = d.background;  // a worn item's ghost
    tint = ui::ParseColor(d.backgroundColor).value_or(ui::Color{});
  }
  // Selection replaces the tint but not the sprite. The alpha is set last, so it applies to
  // whichever tint was chosen.
  if (d.selected) tint = kSelectedTint;
  tint.a = d.backgroundAlpha;
  if (back->Sprite() != sprite) back->SetSprite(sprite);
  back->color = tint;
  back->greyscale = d.backgroundGrey;

  ui::Show(cell.icon, d.iconAlpha > 0 && !d.icon.empty());
  // Reads the state Show has just set. A hidden icon keeps its old sprite and colour, which are
  // brought up to date when it is shown again.
  if (icon->active) {
    if (icon->Sprite() != d.icon) icon->SetSprite(d.icon);
    icon->color = ui::ParseColor(d.iconColor).value_or(ui::Color{}).WithAlpha(d.iconAlpha);
    icon->greyscale = d.iconGrey;
  }
  ui::Show(cell.max, d.maxShown);
  max->greyscale = d.maxGrey;
}

// Window states and the message come first, since they matter even with everything closed. The
// rest is skipped then, and is written in full on the first frame a window is open again.
void Binding::Write(const InventoryDisplay& d) const {
  SetOpen(bagWindow_, d.bagWindowShown);
  SetOpen(characterWindow_, d.characterWindowShown);
  ui::SetText(messageText_, d.message);
  ui::Show(message_, d.messageShown);
  if (!d.bagWindowShown && !d.characterWindowShown) return;  // nobody sees the rest

  // An openBag of -1 hides both grids.
  ui::Show(gearGrid_, d.openBag == 0);
  ui::Show(gemGrid_, d.openBag == 1);
  // Only the rows in sight (and a few around them, for the scroll of the next frame) are drawn.
  float top = 0, height = kHeight;
  if (auto* scroll = ui::As<ui::ScrollView>(scroll_)) {
    top = scroll->Scroll().Offset().y;
    // Before the scroll view has a height, the window's own 448 stands in; it is more than the
    // view's 346, so at worst a few extra rows are written.
    if (scroll->WorldBox().h > 0) height = scroll->WorldBox().h;
  }
  // With an offset of 100 and a height of 346, the rows in sight are 2 to 10, and the spare ones
  // widen that to 0 to 12. A negative first row does no harm, as it is only compared.
  const auto firstRow = static_cast<std::int64_t>(top / kStep) - kSpareRows;
  const auto lastRow = static_cast<std::int64_t>((top + height) / kStep) + kSpareRows;
  auto writeGrid = [&](const std::vector<Cell>& cells, const std::vector<CellDisplay>& shown, std::int32_t columns,
                       bool open) {
    if (!open) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto row = static_cast<std::int64_t>(i) / columns;
      // A cell beyond the end of the display's list is hidden too, which covers a bag with fewer
      // places than the grid has cells.
      const bool inSight = i < shown.size() && row >= firstRow && row <= lastRow;
      ui::Show(cells[i].root, inSight);
      if (inSight) WriteCell(cells[i], shown[i]);
    }
  };
  writeGrid(gear_, d.gear, kGearColumns, d.openBag == 0);
  writeGrid(gem_, d.gem, kGemColumns, d.openBag == 1);
  SetOpen(gearView_, !d.gemViewShown);
  SetOpen(gemView_, d.gemViewShown);
  for (std::size_t t = 0; t < character_.size(); ++t) WriteCell(character_[t], d.character[t]);

  if (auto* sort = ui::As<ui::Dropdown>(sort_)) {
    // The list is rebuilt only when it changed, and before the value, so that the position refers
    // to the new options.
    if (sort->Options() != d.sortOptions) {
      sort->ClearOptions();
      sort->AddOptions(d.sortOptions);
    }
    // A notifying call would reach sortChanged and ask for another layout of the bags.
    if (sort->Value() != d.sortValue) sort->SetValueWithoutNotify(d.sortValue);
    sort->RefreshShownValue();
  }
  ui::SetText(description_, d.description);
  for (std::size_t n = 0; n < loadouts_.size(); ++n) ui::Show(loadouts_[n], d.loadoutShown[n]);
  ui::Show(tooltipBox_, d.loadoutTooltipShown);
  ui::SetText(tooltipText_, d.loadoutTooltip);
  // The field is left alone while the player types in it, when the display has no name, or when
  // the text already matches. Setting it without notifying keeps the loadoutName handler for the
  // player's own input.
  if (auto* field = ui::As<ui::InputField>(nameField_);
      field != nullptr && d.loadoutName && !field->IsFocused() && field->Text() != *d.loadoutName)
    field->SetTextWithoutNotify(*d.loadoutName);
}

bool Binding::CollapseHiddenSelector() const {
  auto* sort = ui::As<ui::Dropdown>(sort_);
  ui::Element* window = bagWindow_.get();
  // Looks at the window's alpha, so it has to run after Write has closed the window. It does
  // nothing while any part of the window can still be seen.
  if (sort == nullptr || window == nullptr || window->Group().alpha != 0 || !sort->IsExpanded()) return false;
  sort->Hide();
  return true;
}

// The Binding is dropped at once: the call only checks that everything can be found under its name
// and type, and throws if a cell doesn't match.
void Bind(const ui::Binder& slot) { Binding binding(slot); }

}  // namespace vork::InventoryPanel
