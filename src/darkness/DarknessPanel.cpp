/*
 * Builds the darkness tab's element tree, finds the same elements again by name, and keeps them in
 * step with the game state. Build lays everything out with empty value labels; a Binding then
 * looks each control up and keeps a reference to it. The name helpers are the link between those
 * two halves, so a part renamed in one must be renamed in the other. SetHandlers sends every bound
 * button through one handler as an action and an index, and Write copies window flags and prepared
 * texts into the references. No game rule is computed here: the numbers arrive already formatted
 * from DarknessMain's display, DarknessInfo and DarknessShop.
 */
#include "darkness/DarknessPanel.h"

#include "core/screen/ScreenStyle.h"
#include "darkness/DarknessDisplay.h"
#include "darkness/DarknessInfo.h"
#include "darkness/DarknessMain.h"
#include "darkness/DarknessShop.h"
#include "darkness/DarknessTexts.h"
#include "economy/ManaInputPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::DarknessPanel {
namespace {

namespace T = DarknessTexts;

// The tab right of the transfer amount's strip: window buttons, then the header, then a window beside the
// info box; the shop frame takes the header's and the info box's room.
constexpr float kLeft = ManaInputPanel::kWidth + 10;
// The content's right edge is 1352, so the info box starts at 1022 and a window ends at 1012, ten
// units before it. The edge is written out as a number again in the header and shop rectangles,
// which have to change along with it.
constexpr float kInfoW = 330, kInfoX = 1352 - kInfoW;
constexpr float kWindowW = kInfoX - 10 - kLeft;
// A window is 360 - 80 = 280 high, which is exactly five rows of kRowH (56). The cloning lab fills
// it with one column and the anti-gravity slots with two; a sixth row would fall below the window.
constexpr float kHeaderY = 34, kWindowY = 80, kBottom = 360;
constexpr float kRowH = 56;
constexpr float kAGColumnW = (kWindowW - 8) / 2;

// Adds an empty label for a single line whose text arrives later through Write. With wrapping off,
// a long figure shrinks to the rectangle instead of breaking into the row below. The returned
// reference lets the caller adjust the style further.
ui::Label& AddLabel(ui::Element& parent, const std::string& name, ui::Rect rect, float size = 13) {
  auto& label = parent.Add<ui::Label>(name, rect, "", size);
  label.wrap = false;
  label.shrinkToFit = true;
  return label;
}

// The word before a slot's experience figures, which its bar shows.
void ExpCaption(ui::Element& parent, const std::string& name, ui::Rect rect) {
  // The caption is fixed text, so Binding never looks it up; only the figures beside it change.
  screen::LineLabel(parent, name, rect, T::Fixed("Caption.Exp"), 12).color = screen::kDimText;
}

// The pair takes 34 + 4 + 34 = 72 units from x. Callers place their next element by that width:
// the lab's pair at 515 ends at 587, and a slot's pair at x + 238 ends at x + 310, four before its
// invested amount.
void AddMoveButtons(ui::Element& parent, const std::string& add, const std::string& remove, float x, float y) {
  parent.Add<ui::Button>(add, ui::Rect::At(x, y, 34, 24), T::Fixed("Caption.Add"))
      .SetTooltip("Put the transfer amount into this slot");
  parent
      .Add<ui::Button>(remove, ui::Rect::At(x + 38, y, 34, 24), T::Fixed("Caption.Remove"), ui::ButtonStyle::Secondary)
      .SetTooltip("Take the transfer amount back from this slot");
}

void BuildHeader(ui::Element& content) {
  auto& header = content.Add<ui::Panel>(Name("Header"), ui::Rect::At(kLeft, kHeaderY, 1352 - kLeft, kBottom - kHeaderY),
                                        ui::PanelStyle::Clear);
  // The header's rectangle reaches down to kBottom and so also spans the area of the slot windows.
  // It must not be a pointer target itself; only its buttons are meant to react.
  header.pointerTarget = false;
  // Each counter's button, then its figures; the dark matter's are the longest ("cur/cap (+refill)").
  struct Counter {
    const char* name;
    float x, button, text;
  };
  // The x positions follow from the widths: Shadow's text runs from 84 to 204, before BabyShadow
  // at 210, whose text runs from 326 to 426, before DarkMatter at 432. A text width of 0 means "up
  // to the window's right edge", here kWindowW - 540.
  constexpr Counter kCounters[] = {{"Shadow", 0, 80, 120}, {"BabyShadow", 210, 112, 100}, {"DarkMatter", 432, 104, 0}};
  for (const Counter& c : kCounters) {
    const float textX = c.x + c.button + 4;
    const float textW = c.text > 0 ? c.text : kWindowW - textX;
    header.Add<ui::Button>(Name(std::string(c.name) + "Button"), ui::Rect::At(c.x, 0, c.button, 26),
                           T::CounterTitle(c.name), ui::ButtonStyle::Flat);
    AddLabel(header, Name(std::string(c.name) + "Text"), ui::Rect::At(textX, 0, textW, 26), 14);
  }
  // The bar sits under the dark matter counter and shares its x of 432. In the content's
  // coordinates it ends at 34 + 38 = 72, just above the windows at 80.
  ui::AddBar(header, Name("RefillSlider"), ui::Rect::At(432, 30, kWindowW - 432, 8), screen::kSpiritViolet);
  // Despite the CloningLab names of its two labels, the box serves all three slot windows, because
  // it belongs to the header that Write shows for any of them.
  auto& box = header.Add<ui::Panel>(Name("InfoBox"), ui::Rect::At(kInfoX - kLeft, 0, kInfoW, kBottom - kHeaderY),
                                    ui::PanelStyle::Inset);
  auto& title = AddLabel(box, Name("CloningLabTitleText"), ui::Rect::At(10, 6, kInfoW - 20, 24), 16);
  title.bold = true;
  auto& text = box.Add<ui::Label>(Name("CloningLabDescriptionText"), ui::Rect::At(10, 34, kInfoW - 20, 286), "", 12);
  text.vAlign = ui::VAlign::Top;
  text.shrinkToFit = true;
}

// Each slot window gets the same rectangle and starts inactive, so nothing overlaps before the
// first Write applies the flags.
ui::Panel& AddWindow(ui::Element& content, const std::string& name) {
  auto& w =
      content.Add<ui::Panel>(name, ui::Rect::At(kLeft, kWindowY, kWindowW, kBottom - kWindowY), ui::PanelStyle::Clear);
  w.active = false;
  return w;
}

void BuildLab(ui::Element& content) {
  auto& w = AddWindow(content, Name("CloningLabWindow"));
  for (const darkness::LabRow& row : darkness::LabRows()) {
    // The slot's enum value is the row number, and Binding uses the same value as its array index.
    // Slot 3, for example, lands at y = 168.
    const float y = static_cast<float>(row.slot) * kRowH;
    w.Add<ui::Button>(LabName(row, "Button"), ui::Rect::At(0, y, 236, 24), T::Title(row), ui::ButtonStyle::Secondary);
    AddLabel(w, LabName(row, "Invested"), ui::Rect::At(240, y, 80, 24));
    ExpCaption(w, LabName(row, "ExpCaption"), ui::Rect::At(325, y, 30, 24));
    AddLabel(w, LabName(row, "Exp"), ui::Rect::At(357, y, 153, 24));
    AddMoveButtons(w, LabName(row, "AddButton"), LabName(row, "RemoveButton"), 515, y);
    ui::AddBar(w, LabName(row, "Slider"), ui::Rect::At(0, y + 30, 587, 8), screen::kSpiritViolet);
    // The comparison relies on the enum's order: the slots from RefillCreation on get an extra
    // line of text. Binding looks these lines up for RefillCreation, CapBoost and
    // AntigravityBoost, so all three must compare as at least RefillCreation.
    if (row.slot >= darkness::LabSlot::RefillCreation) {
      auto& line = w.Add<ui::Label>(LabName(row, "Line"), ui::Rect::At(595, y, kWindowW - 595, 44), "", 11);
      line.shrinkToFit = true;
      line.color = screen::kDimText;
    }
  }
}

// Lays out one slot for both the anti-gravity and the black-hole window. The row type and the
// naming function are template parameters because the two tables have different row types, while
// the geometry and the part names are shared. Binding's slot lambda reads back the same parts,
// including the lock, which exists only for rows with a lockStage above 0.
template <class Row, class NameOf>
void BuildSlot(ui::Element& w, const Row& row, float x, float y, const std::string& title, NameOf name) {
  w.Add<ui::Button>(name(row, "Button"), ui::Rect::At(x, y, 176, 24), title, ui::ButtonStyle::Secondary);
  AddLabel(w, name(row, "Level"), ui::Rect::At(x + 180, y, 56, 24));
  AddMoveButtons(w, name(row, "AddButton"), name(row, "RemoveButton"), x + 238, y);
  AddLabel(w, name(row, "Invested"), ui::Rect::At(x + 314, y, kAGColumnW - 314, 24));
  ExpCaption(w, name(row, "ExpCaption"), ui::Rect::At(x, y + 28, 28, 20));
  AddLabel(w, name(row, "Exp"), ui::Rect::At(x + 30, y + 28, 146, 20), 12);
  ui::AddBar(w, name(row, "Slider"), ui::Rect::At(x + 180, y + 34, kAGColumnW - 180, 8), screen::kSpiritViolet);
  if (row.lockStage > 0) {
    // Locked slots take no clicks: the buttons themselves test no stage.
    ui::Panel& cover = screen::LockCover(w, name(row, "Lock"), ui::Rect::At(x, y, kAGColumnW, kRowH - 4));
    cover.pointerTarget = true;
    // The label is dereferenced without a test, so this depends on LockCover naming its label
    // after the cover plus "Text". The label then gives up its own pointer handling and leaves
    // clicks to the cover.
    auto& text = *cover.FindAs<ui::Label>(name(row, "Lock") + "Text");
    text.pointerTarget = false;
    text.SetText(T::LockStage(row.lockStage));
  }
}

void BuildAntiGravity(ui::Element& content) {
  auto& w = AddWindow(content, Name("AntigravityWindow"));
  for (const darkness::AGRow& row : darkness::AGRows()) {
    const auto i = static_cast<int>(row.slot);
    // Slots fill the left column first, five to a column. Slot 7 gives 7 / 5 = 1 and 7 % 5 = 2:
    // second column, y = 112.
    BuildSlot(w, row, static_cast<float>(i / 5) * (kAGColumnW + 8), static_cast<float>(i % 5) * kRowH, T::Title(row),
              &AGName);
  }
}

void BuildBlackHole(ui::Element& content) {
  auto& w = AddWindow(content, Name("BlackHoleWindow"));
  for (const darkness::BHRow& row : darkness::BHRows()) {
    const auto i = static_cast<int>(row.slot);
    // Here a column holds three slots, so slot 4 goes to the second column at y = 56. The column
    // width is the anti-gravity one, which BuildSlot assumes in its own measurements.
    BuildSlot(w, row, static_cast<float>(i / 3) * (kAGColumnW + 8), static_cast<float>(i % 3) * kRowH, T::Title(row),
              &BHName);
  }
}

void BuildShop(ui::Element& content) {
  auto& frame = content.Add<ui::Panel>(
      Name("ShopWindow"), ui::Rect::At(kLeft, kHeaderY, 1352 - kLeft, kBottom - kHeaderY), ui::PanelStyle::Clear);
  frame.active = false;
  // Both inner pages start below the 40-unit strip of balances and page buttons, which leaves 360
  // - 34 - 40 = 286 units for them.
  const float pageY = 40, pageH = kBottom - kHeaderY - pageY;
  // The balances, each under its own caption.
  auto caption = [&](const std::string& name, const std::string& text, float x) {
    auto& c = frame.Add<ui::Label>(name, ui::Rect::At(x, 0, 150, 26), text, 13);
    c.color = screen::kDimText;
    c.wrap = false;
  };
  caption(Name("CurrentSoulCaption"), T::Fixed("Caption.Souls"), 0);
  AddLabel(frame, Name("CurrentSoulText"), ui::Rect::At(60, 0, 140, 26), 14);
  caption(Name("DarkMatterRefillCaption"), T::Fixed("Caption.Refill"), 210);
  AddLabel(frame, Name("DarkMatterRefillText"), ui::Rect::At(350, 0, 140, 26), 14);
  frame.Add<ui::Button>(Name("UpgradeButton"), ui::Rect::At(520, 0, 110, 28), T::Fixed("Window.Upgrade"),
                        ui::ButtonStyle::Tab);
  frame.Add<ui::Button>(Name("FeederButton"), ui::Rect::At(636, 0, 110, 28), T::Fixed("Window.Feeder"),
                        ui::ButtonStyle::Tab);

  auto& upgrade =
      frame.Add<ui::Panel>(Name("UpgradeWindow"), ui::Rect::At(0, pageY, 1352 - kLeft, pageH), ui::PanelStyle::Clear);
  upgrade.active = false;
  // The cards share only the width left of the side box, five to a row. Three rows take 276 of the
  // page's 286 units; a fourth would not fit.
  constexpr float kCellW = kWindowW / 5, kCellH = 92;
  for (const darkness::ShopRow& row : darkness::ShopRows()) {
    // Shop numbers start at 1 while grid cells start at 0: item 7 becomes i = 6, in the second
    // column of the second row.
    const int i = row.number - 1;
    const float x = static_cast<float>(i % 5) * kCellW, y = static_cast<float>(i / 5) * kCellH;
    auto& card = upgrade.Add<ui::Panel>(ShopItemName(row, "Card"), ui::Rect::At(x + 3, y + 3, kCellW - 6, kCellH - 6),
                                        ui::PanelStyle::Card);
    card.Add<ui::Button>(ShopItemName(row, "Button"), ui::Rect::At(6, 6, kCellW - 18, 40), T::Title(row),
                         ui::ButtonStyle::Secondary);
    auto& bought = AddLabel(card, ShopItemName(row, "Bought"), ui::Rect::At(6, 52, kCellW - 18, 24));
    bought.hAlign = ui::HAlign::Center;
  }
  auto& side =
      upgrade.Add<ui::Panel>(Name("ShopInfo"), ui::Rect::At(kInfoX - kLeft, 0, kInfoW, pageH), ui::PanelStyle::Inset);
  auto& title = AddLabel(side, Name("ShopTitleText"), ui::Rect::At(10, 6, kInfoW - 20, 24), 16);
  title.bold = true;
  auto& text = side.Add<ui::Label>(Name("ShopDescriptionText"), ui::Rect::At(10, 34, kInfoW - 20, pageH - 84), "", 12);
  text.vAlign = ui::VAlign::Top;
  text.shrinkToFit = true;
  auto& purchase = side.Add<ui::Button>(Name("PurchaseButton"), ui::Rect::At(10, pageH - 44, kInfoW - 20, 36),
                                        T::Fixed("Caption.Purchase"));
  // The button stays hidden until Write finds PurchaseShown set in the shop.
  purchase.active = false;

  auto& feeder = frame.Add<ui::Panel>(Name("TalvekFeederWindow"), ui::Rect::At(0, pageY, 1352 - kLeft, pageH),
                                      ui::PanelStyle::Inset);
  feeder.active = false;
  auto& words = feeder.Add<ui::Label>(Name("FeederText"), ui::Rect::Fill(16, 12, 16, 12), T::Fixed("Feeder.Text"), 14);
  words.vAlign = ui::VAlign::Top;
}

}  // namespace

// Every name of the tab gets this prefix, and the group helpers below add Lab, AG, BH or Shop
// before the row's stem. The group part keeps slots apart that occur in two groups, such as
// Dungeon, which is both an anti-gravity and a black-hole slot.
std::string Name(std::string_view part) { return "Darkness" + std::string(part); }
std::string LabName(const darkness::LabRow& row, std::string_view part) {
  return Name("Lab" + std::string(row.stem) + std::string(part));
}
std::string AGName(const darkness::AGRow& row, std::string_view part) {
  return Name("AG" + std::string(row.stem) + std::string(part));
}
std::string BHName(const darkness::BHRow& row, std::string_view part) {
  return Name("BH" + std::string(row.stem) + std::string(part));
}
// The stem must not be empty: the part "Button" would then give DarknessShopButton, the name of
// the button that opens the shop.
std::string ShopItemName(const darkness::ShopRow& row, std::string_view part) {
  return Name("Shop" + std::string(row.stem) + std::string(part));
}

void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  // Each word serves twice, in the button's name and in the key of its caption. The button is
  // spelled AntiGravity but its window AntigravityWindow, and the lookups in Binding follow both
  // spellings exactly.
  const char* windows[] = {"CloningLab", "AntiGravity", "BlackHole", "Shop"};
  for (int i = 0; i < 4; ++i) {
    content.Add<ui::Button>(Name(std::string(windows[i]) + "Button"),
                            ui::Rect::At(kLeft + static_cast<float>(i) * 130, 0, 124, 28),
                            T::Fixed("Window." + std::string(windows[i])), ui::ButtonStyle::Tab);
  }
  BuildHeader(content);
  BuildLab(content);
  BuildAntiGravity(content);
  BuildBlackHole(content);
  BuildShop(content);
}

// Runs the complete lookup and drops the result, so the only effect is whatever the binder does
// while resolving the names.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

// Resolves every control that is later written or clicked. The tab must have been built with the
// same tables, since the loops here repeat those of the build functions row by row.
Binding::Binding(const ui::Binder& tab) {
  auto button = [&](const std::string& name) { return tab.Bind<ui::Button>(name).Ref(); };
  auto label = [&](const std::string& name) { return tab.Bind<ui::Label>(name).Ref(); };
  auto bar = [&](const std::string& name) { return tab.Bind<ui::Slider>(name).Ref(); };
  auto panel = [&](const std::string& name) { return tab.Bind<ui::Panel>(name).Ref(); };
  labButton_ = button(Name("CloningLabButton"));
  agButton_ = button(Name("AntiGravityButton"));
  bhButton_ = button(Name("BlackHoleButton"));
  shopButton_ = button(Name("ShopButton"));
  upgradeButton_ = button(Name("UpgradeButton"));
  feederButton_ = button(Name("FeederButton"));
  labWindow_ = panel(Name("CloningLabWindow"));
  agWindow_ = panel(Name("AntigravityWindow"));
  bhWindow_ = panel(Name("BlackHoleWindow"));
  shopWindow_ = panel(Name("ShopWindow"));
  upgradeWindow_ = panel(Name("UpgradeWindow"));
  feederWindow_ = panel(Name("TalvekFeederWindow"));
  header_ = panel(Name("Header"));
  shadowButton_ = button(Name("ShadowButton"));
  babyButton_ = button(Name("BabyShadowButton"));
  darkMatterButton_ = button(Name("DarkMatterButton"));
  shadowText_ = label(Name("ShadowText"));
  babyText_ = label(Name("BabyShadowText"));
  darkMatterText_ = label(Name("DarkMatterText"));
  refillBar_ = bar(Name("RefillSlider"));
  infoTitle_ = label(Name("CloningLabTitleText"));
  infoDescription_ = label(Name("CloningLabDescriptionText"));
  for (const darkness::LabRow& row : darkness::LabRows()) {
    Slot& s = lab_[static_cast<std::size_t>(row.slot)];
    s.info = button(LabName(row, "Button"));
    s.invested = label(LabName(row, "Invested"));
    s.exp = label(LabName(row, "Exp"));
    s.bar = bar(LabName(row, "Slider"));
    s.add = button(LabName(row, "AddButton"));
    s.remove = button(LabName(row, "RemoveButton"));
  }
  refillLine_ = label(LabName(darkness::RowOf(darkness::LabSlot::RefillCreation), "Line"));
  capLine_ = label(LabName(darkness::RowOf(darkness::LabSlot::CapBoost), "Line"));
  boostLine_ = label(LabName(darkness::RowOf(darkness::LabSlot::AntigravityBoost), "Line"));
  // Only this lambda fills level and lock. Lab slots therefore keep an empty level, which Write
  // tests for, and a row without a lock stage keeps an empty lock.
  auto slot = [&](Slot& s, const auto& row, auto name) {
    s.info = button(name(row, "Button"));
    s.level = label(name(row, "Level"));
    s.invested = label(name(row, "Invested"));
    s.exp = label(name(row, "Exp"));
    s.bar = bar(name(row, "Slider"));
    s.add = button(name(row, "AddButton"));
    s.remove = button(name(row, "RemoveButton"));
    if (row.lockStage > 0) s.lock = panel(name(row, "Lock"));
  };
  for (const darkness::AGRow& row : darkness::AGRows()) slot(ag_[static_cast<std::size_t>(row.slot)], row, &AGName);
  for (const darkness::BHRow& row : darkness::BHRows()) slot(bh_[static_cast<std::size_t>(row.slot)], row, &BHName);
  for (const darkness::ShopRow& row : darkness::ShopRows()) {
    items_[static_cast<std::size_t>(row.number - 1)] = button(ShopItemName(row, "Button"));
    bought_[static_cast<std::size_t>(row.number - 1)] = label(ShopItemName(row, "Bought"));
  }
  shopTitle_ = label(Name("ShopTitleText"));
  shopDescription_ = label(Name("ShopDescriptionText"));
  purchase_ = button(Name("PurchaseButton"));
  souls_ = label(Name("CurrentSoulText"));
  refill_ = label(Name("DarkMatterRefillText"));
}

// Each click closure holds its own copy of the handler, so the function passed in need not outlive
// this call. Whatever the handler itself refers to must still exist when a button is clicked.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action, int index) {
    ui::OnClick(ref, [handler, action, index] { handler(action, index); });
  };
  click(labButton_, Action::CloningLab, 0);
  click(agButton_, Action::AntiGravity, 0);
  click(bhButton_, Action::BlackHole, 0);
  click(shopButton_, Action::Shop, 0);
  click(upgradeButton_, Action::Upgrade, 0);
  click(feederButton_, Action::Feeder, 0);
  click(shadowButton_, Action::ShadowCounter, 0);
  click(babyButton_, Action::BabyShadowCounter, 0);
  click(darkMatterButton_, Action::DarkMatterCounter, 0);
  for (std::size_t i = 0; i < lab_.size(); ++i) {
    click(lab_[i].info, Action::LabInfo, static_cast<int>(i));
    click(lab_[i].add, Action::LabAdd, static_cast<int>(i));
    click(lab_[i].remove, Action::LabRemove, static_cast<int>(i));
  }
  for (std::size_t i = 0; i < ag_.size(); ++i) {
    click(ag_[i].info, Action::AGInfo, static_cast<int>(i));
    click(ag_[i].add, Action::AGAdd, static_cast<int>(i));
    click(ag_[i].remove, Action::AGRemove, static_cast<int>(i));
  }
  for (std::size_t i = 0; i < bh_.size(); ++i) {
    click(bh_[i].info, Action::BHInfo, static_cast<int>(i));
    click(bh_[i].add, Action::BHAdd, static_cast<int>(i));
    click(bh_[i].remove, Action::BHRemove, static_cast<int>(i));
  }
  // Slot actions carry an index from 0, but a shop item passes its number from 1: items_[6]
  // reports 7, matching the row number it was stored under.
  for (std::size_t i = 0; i < items_.size(); ++i) click(items_[i], Action::ShopItem, static_cast<int>(i + 1));
  click(purchase_, Action::Purchase, 0);
}

// Visibility and button marks are written on each call, but texts and bars only for windows whose
// flag is set. A hidden window keeps its old contents until the first Write after it opens, so a
// change of flag needs a Write to follow it.
void Binding::Write(const DarknessMain& m, const DarknessInfo& info, const DarknessShop& shop) const {
  const DarknessDisplay& d = m.Display();
  // The header with the counters and info box accompanies the three slot windows only; the shop
  // frame uses the same area, so the header has to go when no slot window is open.
  const bool slots = m.CloningLabWindow || m.AntigravityWindow || m.BlackHoleWindow;
  ui::Show(header_, slots);
  ui::Show(labWindow_, m.CloningLabWindow);
  ui::Show(agWindow_, m.AntigravityWindow);
  ui::Show(bhWindow_, m.BlackHoleWindow);
  ui::Show(shopWindow_, m.ShopWindow);
  ui::Show(upgradeWindow_, m.UpgradeWindow);
  ui::Show(feederWindow_, m.TalvekFeederWindow);
  // The window shown is marked on its button.
  const std::pair<const ui::ElementRef*, bool> kMarks[] = {
      {&labButton_, m.CloningLabWindow}, {&agButton_, m.AntigravityWindow},  {&bhButton_, m.BlackHoleWindow},
      {&shopButton_, m.ShopWindow},      {&upgradeButton_, m.UpgradeWindow}, {&feederButton_, m.TalvekFeederWindow}};
  for (const auto& [button, shown] : kMarks)
    if (auto* b = ui::As<ui::Button>(*button)) b->selected = shown;
  if (slots) {
    ui::SetText(shadowText_, d.shadows);
    ui::SetText(babyText_, d.babyShadows);
    ui::SetText(darkMatterText_, d.darkMatter);
    ui::SetBar(refillBar_, d.refillBar);
    ui::SetText(infoTitle_, info.CloningLabTitleText);
    ui::SetText(infoDescription_, info.CloningLabDescriptionText);
  }
  auto write = [](const Slot& s, const DarknessSlotDisplay& v) {
    ui::SetText(s.invested, v.invested);
    ui::SetText(s.exp, v.exp);
    ui::SetBar(s.bar, v.bar);
    if (s.level) ui::SetText(s.level, v.level);
  };
  if (m.CloningLabWindow) {
    for (std::size_t i = 0; i < lab_.size(); ++i) write(lab_[i], d.lab[i]);
    ui::SetText(refillLine_, d.refillIncrease);
    ui::SetText(capLine_, d.capIncrease);
    ui::SetText(boostLine_, d.boostIncrease);
  }
  if (m.AntigravityWindow) {
    for (std::size_t i = 0; i < ag_.size(); ++i) {
      write(ag_[i], d.ag[i]);
      // Slots without a lock stage have no cover to switch. For the others the display's flag
      // decides, and a shown cover is what keeps clicks from the slot's buttons.
      if (ag_[i].lock) ui::Show(ag_[i].lock, d.agCovers[i]);
    }
  }
  if (m.BlackHoleWindow) {
    for (std::size_t i = 0; i < bh_.size(); ++i) {
      write(bh_[i], d.bh[i]);
      ui::Show(bh_[i].lock, d.bhCovers[i]);
    }
  }
  if (m.ShopWindow) {
    ui::SetText(souls_, d.souls);
    ui::SetText(refill_, d.refill);
    // BoughtTexts must be in the order of the shop numbers, because bought_[i] belongs to item i +
    // 1.
    for (std::size_t i = 0; i < bought_.size(); ++i) ui::SetText(bought_[i], shop.BoughtTexts[i]);
    ui::SetText(shopTitle_, shop.TitleText);
    ui::SetText(shopDescription_, shop.DescriptionText);
    ui::Show(purchase_, shop.PurchaseShown);
  }
}

}  // namespace vork::DarknessPanel
