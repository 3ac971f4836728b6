// The inventory's windows on the game screen: the handlers of its cells and buttons, and the display step.
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "items/InventoryPanel.h"
#include "items/InventoryScript.h"
#include "items/LoadoutUnlocked.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"

namespace vork {
namespace {

// Connects the inventory service to its windows in both directions. BindScreen, the last step of
// Start, binds the elements and installs handlers that turn a cell address or button number into
// calls on the service. WriteScreen, the last step of each Update, comes after the sorting and the
// keys; it gathers the service's state into display_, with Fill copying one cell at a time, and
// hands it to the Binding. Handlers change only the service's state, and the windows follow at the
// next write.
void Fill(CellDisplay& d, const SlotScript& cell, const Armor* selected) {
  d.background = cell.background.sprite;
  d.backgroundAlpha = cell.background.alpha;
  d.backgroundGrey = cell.background.grey;
  d.backgroundColor = cell.background.color;
  const Item* item = cell.GetItem();
  d.icon = item != nullptr ? item->icon : std::string();
  d.iconColor = item != nullptr ? std::string(QualityColor(static_cast<std::int32_t>(item->quality))) : std::string();
  d.iconAlpha = cell.icon.alpha;
  d.iconGrey = cell.icon.grey;
  d.maxShown = cell.maxIconShown;
  d.maxGrey = cell.maxIconGrey;
  d.selected = selected != nullptr && !cell.IsEmpty() && cell.GetItem() == selected;
}

}  // namespace

// Without a game screen nothing is bound, screen_ stays empty and WriteScreen returns at once,
// while the rest of the inventory works on.
void InventoryScript::BindScreen() {
  screen::GameScreen* screen = screen::GameScreenDriver::ScreenOf(runtime());
  if (screen == nullptr) return;
  screen_ = std::make_shared<InventoryPanel::Binding>(screen->TabBinder("Inventory"));
  savingScreenResult = true;
  if (!LoadoutName) LoadoutName = std::string();

  // The screen outlives the scene.
  InventoryPanel::Handlers h;
  // The cell is looked up at each event and not captured, because a new catalogue drops the bag
  // windows and builds others. A place past the end of the bag gives null, and the event is
  // ignored.
  auto cellAt = [](InventoryScript& inv, InventoryPanel::CellAddress a) -> SlotScript* {
    if (a.area == InventoryPanel::Area::Character) return inv.characterPanel.CellOf(a.index);
    BagScript* window = a.area == InventoryPanel::Area::Gear ? inv.GearBag() : inv.GemBag();
    if (window == nullptr || a.index < 0 || static_cast<std::size_t>(a.index) >= window->slots.size()) return nullptr;
    return window->slots[static_cast<std::size_t>(a.index)].get();
  };
  h.cellClick =
      platform::WeakCall(this, [cellAt](InventoryScript& is, InventoryPanel::CellAddress a, ClickButton button) {
        if (SlotScript* cell = cellAt(is, a)) cell->OnPointerClick(button);
      });
  // The cell is told of the pointer before it is asked for its text, so the text reflects what
  // that call changed.
  h.cellEnter = platform::WeakCall(this, [cellAt](InventoryScript& is, InventoryPanel::CellAddress a) -> std::string {
    SlotScript* cell = cellAt(is, a);
    if (cell == nullptr) return {};
    cell->OnPointerEnter();
    return cell->HoverText();
  });
  // One toggle serves both buttons: the dock button opens or closes, while the close button can
  // only be clicked when the window is open.
  h.dock = h.closeBags = platform::WeakCall(this, &InventoryScript::OpenClose);
  // The loadout check runs only when the click opened the window, as OpenClose does for the bags.
  h.character = h.closeCharacter = platform::WeakCall(this, [](InventoryScript& is) {
    is.characterPanel.OpenClose();
    if (is.characterPanel.IsOpen() && is.LL != nullptr) is.LL->LoadoutUnlockedCheck();
  });
  h.bagButton = platform::WeakCall(this, [](InventoryScript& is, std::int32_t b) {
    const platform::Input* input = is.services().input;
    const bool shift = input != nullptr && input->GetKey(platform::Key::LeftShift);
    is.bagButtons[static_cast<std::size_t>(b)].OnPointerClick(ClickButton::Left, shift);
  });
  // The layout isn't done here: the flag makes the next Update sort once, however many requests
  // came in.
  h.sortChanged = platform::WeakCall(this, [](InventoryScript& is, std::int32_t position) {
    is.SelectSortFilter(position);
    is.SortNeeded = true;
  });
  // n counts from 0, as in Keys, so the button reading "1" and the key 1 both mean loadout 0.
  h.loadoutClick = platform::WeakCall(this, [](InventoryScript& is, std::int32_t n, ClickButton button) {
    if (button == ClickButton::Right)
      is.SaveLoadout(n);
    else
      is.EquipLoadout(n);
  });
  h.loadoutHover = platform::WeakCall(this, [](InventoryScript& is, std::int32_t n, bool entered) {
    if (is.LL == nullptr) return;
    if (entered)
      is.LL->ShowLoadoutTooltip(n);
    else
      is.LL->HideLoadoutTooltip();
  });
  h.loadoutName = platform::WeakCall(this, [](InventoryScript& is, const std::string& text) { is.LoadoutName = text; });
  screen_->SetHandlers(h);
}

// Copies the state afresh each frame into the same display_ object. With both windows closed, the
// cells and texts keep their last values, which Write doesn't read in that case.
void InventoryScript::WriteScreen() {
  if (!screen_) return;
  InventoryDisplay& d = display_;
  // The windows as this frame left them (the keys run after the scroll area took its state).
  d.bagWindowShown = latestOpened != nullptr && latestOpened->IsOpen();
  d.characterWindowShown = characterPanel.IsOpen();
  d.messageShown = LoadoutSaveShown;
  d.message = LoadoutSaveText;
  if (d.bagWindowShown || d.characterWindowShown) {
    d.gemViewShown = CCP.gemViewShown;
    // Stays -1 when neither bag is open; if both were, the gem bag would win as the later one.
    d.openBag = -1;
    for (std::int32_t b = 0; b < 2; ++b)
      if (BagScript* window = BagWindow(static_cast<std::size_t>(b)); window != nullptr && window->IsOpen())
        d.openBag = b;
    // A missing window gives an empty list, and the panel then hides all cells of that grid.
    auto fillBag = [this](BagScript* window, std::vector<CellDisplay>& out) {
      const std::size_t n = window != nullptr ? window->slots.size() : 0;
      out.resize(n);
      for (std::size_t i = 0; i < n; ++i) Fill(out[i], *window->slots[i], selectedItem);
    };
    fillBag(GearBag(), d.gear);
    fillBag(GemBag(), d.gem);
    for (std::int32_t t = 0; t < kArmorTypeCount; ++t)
      Fill(d.character[static_cast<std::size_t>(t)], *characterPanel.CellOf(t), selectedItem);
    d.sortOptions = SortFilterOptions;
    d.sortValue = SortFilter;
    d.description = DescriptionText;
    if (LL != nullptr) {
      d.loadoutShown = LL->LoadoutShown;
      d.loadoutTooltipShown = LL->LoadoutTooltipShown;
      d.loadoutTooltip = LL->LoadoutTooltipText;
    }
    d.loadoutName = LoadoutName;
  }
  screen_->Write(d);
  // Must follow Write, which is what closes the bag window this call looks at.
  if (screen_->CollapseHiddenSelector()) {
    if (platform::ILog* log = services().log) log->Info("Hiding");
  }
}

}  // namespace vork
