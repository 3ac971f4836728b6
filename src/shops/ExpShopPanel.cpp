/*
 * Creates the experience shop's tab and connects it to display data and handlers. Build lays out
 * the page buttons, three columns of nine purchases, the unique upgrades and the two special
 * pages, giving the elements names; Binding and SpecialBinding later find them by those names.
 * SetHandlers and LongPresses attach the actions, and Write copies texts, markers and page
 * visibility from the display structs. Parts that depend on state, such as the markers, start
 * hidden until a Write shows them.
 */
#include "shops/ExpShopPanel.h"

#include "core/screen/GameScreen.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::ExpShopPanel {
namespace {

constexpr float kTop = 44;
constexpr float kColumnW = 436, kColumnGap = 8, kButtonW = 138, kButtonH = 58, kButtonGap = 6;
// These three arrays, and the two in Binding::Write, are indexed by ExpLine, so all must keep its
// order: limit, refill, power.
constexpr const char* kTitles[kExpLineCount] = {"Mana Limit", "Mana Refill", "Mana Power"};
constexpr const char* kBaseNames[kExpLineCount] = {"SpeedBase", "RefillBase", "PowerBase"};
constexpr const char* kTotalNames[kExpLineCount] = {"SpeedTotal", "RefillTotal", "PowerTotal"};
// A choice is either a fixed size or a share; a size below 0 means that the share index applies.
// Caption decides in the same way.
std::string LabelSuffix(int choice) {
  const ExpChoice& c = ExpChoiceOf(choice);
  if (c.size >= 0) return ExpSizes()[static_cast<std::size_t>(c.size)].suffix;
  return ExpShares()[static_cast<std::size_t>(c.share)].suffix;
}
std::string Caption(int choice) {
  const ExpChoice& c = ExpChoiceOf(choice);
  if (c.size >= 0) return ExpSizes()[static_cast<std::size_t>(c.size)].caption;
  return ExpShares()[static_cast<std::size_t>(c.share)].caption;
}
bool IsShare(int choice) { return ExpChoiceOf(choice).share >= 0; }

ui::Label& Text(ui::Element& parent, const std::string& name, ui::Rect rect, int size) {
  auto& l = parent.Add<ui::Label>(name, rect, "", size);
  l.hAlign = ui::HAlign::Center;
  return l;
}

// The special pages: the buttons in four columns on the left, the description and the buy button on the right.
constexpr float kSpecialW = 236, kSpecialH = 60, kSpecialGap = 6, kDescriptionX = 4 * (kSpecialW + kSpecialGap) + 8;

// The price label a counted special shows on its button, if any.
const char* PriceLabelOf(const ExpSpecialRow& row) {
  switch (row.sale) {
    case SpecialSale::Warp: return "AdvTimeWarpText";
    case SpecialSale::Rarity: return "AdvDropRarityText";
    case SpecialSale::Vats: return "SlimesVatsText";
    case SpecialSale::Slot:
      // Two rows are sold as slots, and the member pointer tells which of them this is.
      return row.field.value == &ExpShopSpecial::SlimesBedsSlot ? "SlimesBedPriceText" : "SlimesPartyPriceText";
    // A one-time special has no price label; the null result tells BuildSpecials to add none.
    case SpecialSale::Once: break;
  }
  return nullptr;
}
const char* TitleLabelOf(const ExpSpecialRow& row) {
  if (row.sale != SpecialSale::Slot) return nullptr;
  return row.field.value == &ExpShopSpecial::SlimesBedsSlot ? "SlimesBedTitleText" : "SlimesPartyTitleText";
}

void BuildSpecials(ui::Element& content) {
  ui::Element* pages[2] = {
      &content.Add<ui::Element>("ExpShopSpecialPage", ui::Rect::At(0, kTop, kDescriptionX, 336)),
      &content.Add<ui::Element>("ExpShopSpecial2Page", ui::Rect::At(0, kTop, kDescriptionX, 336)),
  };
  int placed[2] = {0, 0};
  for (const ExpSpecialRow& row : ExpSpecials()) {
    ui::Element& page = *pages[row.page - 1];
    // Each page counts its own rows, so the table may mix the pages in any order and both grids
    // still fill without gaps.
    const int n = placed[row.page - 1]++;
    // Four to a row: the sixth special on a page has n = 5, so it goes to column 1, row 1, at x =
    // 242 and y = 66.
    const float x = static_cast<float>(n % 4) * (kSpecialW + kSpecialGap);
    const float y = static_cast<float>(n / 4) * (kSpecialH + kSpecialGap);
    auto& b = page.Add<ui::Button>(row.selector, ui::Rect::At(x, y, kSpecialW, kSpecialH), row.title,
                                   ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(13);
    if (const char* title = TitleLabelOf(row)) {
      // A slot's separate title label takes the caption's place until the slot is full, when
      // SpecialBinding::Write brings the caption back.
      b.Caption().active = false;
      auto& t = Text(b, title, ui::Rect::At(4, 4, kSpecialW - 8, 22), 13);
      t.pointerTarget = false;
    }
    if (const char* price = PriceLabelOf(row)) {
      // Moves the caption to the upper line to make room for the price. On a slot it is hidden for
      // now, but appears in this place when it returns.
      b.Caption().rect = ui::Rect::At(4, 4, kSpecialW - 8, 22);
      auto& p = Text(b, price, ui::Rect::At(4, 30, kSpecialW - 8, 22), 12);
      p.color = screen::kGoldText;
      p.pointerTarget = false;
    }
    // Rows without a marker name are finished here, and SpecialBinding leaves their marker
    // reference empty.
    if (row.marker.empty()) continue;
    auto& m = b.Add<ui::Label>(row.marker, ui::Rect::At(4, kSpecialH - 22, kSpecialW - 8, 18), "BOUGHT", 12);
    m.hAlign = ui::HAlign::Center;
    m.bold = true;
    m.color = screen::kGoldText;
    m.pointerTarget = false;
    m.active = false;
  }
  // Both pages and the description start hidden; SpecialBinding::Write shows the page in view and,
  // for either page, the description.
  for (ui::Element* p : pages) p->active = false;
  auto& panel = content.Add<ui::Panel>(
      "ExpShopDescription", ui::Rect::At(kDescriptionX, kTop, 1352 - kDescriptionX, 330), ui::PanelStyle::Inset);
  panel.active = false;
  auto& text = panel.Add<ui::Label>("ExpShopDescriptionText", ui::Rect::Fill(12, 10, 12, 60), "", 14);
  text.vAlign = ui::VAlign::Top;
  panel.Add<ui::Button>("ExpShopBuyButton", ui::Rect::Anchored({0.5f, 1}, {0.5f, 1}, 0, -10, 160, 40), "Buy").active =
      false;
}

}  // namespace

// Build names the buttons with this function and Binding looks them up with it, so a name changed
// here stays in step on both sides. Fixed sizes and shares take different prefixes from the line's
// row.
std::string BuyName(ExpLine line, int choice) {
  const ExpLineRow& row = ExpLineOf(line);
  if (IsShare(choice)) return std::string(row.share) + LabelSuffix(choice);
  return std::string(row.handler) + LabelSuffix(choice);
}
std::string LabelName(ExpLine line, int choice) { return std::string(ExpLineOf(line).label) + LabelSuffix(choice); }
// Uses the choice's number where the other names use a suffix, as in Limit1AutoOn.
std::string MarkerName(ExpLine line, int choice) {
  return std::string(ExpLineOf(line).autoName) + std::to_string(choice) + "AutoOn";
}
// k counts from 1 and must be at most kUniqueCount; the table counts from 0.
std::string UniqueName(int k) { return std::string(ExpUniques()[static_cast<std::size_t>(k - 1)].handler); }
std::string UniqueLabelName(int k) { return "Buy" + UniqueName(k); }

void Build(ui::Element& content) {
  content.Add<ui::Button>("ExpShopManaPageButton", ui::Rect::At(0, 0, 160, 34), "Mana", ui::ButtonStyle::Tab);
  content.Add<ui::Button>("ExpShopSpecialPageButton", ui::Rect::At(170, 0, 160, 34), "Specials", ui::ButtonStyle::Tab);
  content.Add<ui::Button>("ExpShopSpecial2PageButton", ui::Rect::At(340, 0, 160, 34), "Specials 2",
                          ui::ButtonStyle::Tab);
  content.Add<ui::Button>("ExpShopMiscPageButton", ui::Rect::At(510, 0, 160, 34), "Upgrades", ui::ButtonStyle::Tab);
  auto& info = content.Add<ui::Label>("ExpShopInfo", ui::Rect::At(700, 2, 600, 30), "", 18);
  info.bold = true;
  info.color = screen::kGoldText;

  auto& mana = content.Add<ui::Element>("ExpShopManaPage", ui::Rect::At(0, kTop, 3 * (kColumnW + kColumnGap), 340));
  for (int l = 0; l < kExpLineCount; ++l) {
    const auto line = static_cast<ExpLine>(l);
    const float x = static_cast<float>(l) * (kColumnW + kColumnGap);
    auto& column = mana.Add<ui::Panel>("ExpShop" + std::string(ExpLineOf(line).autoName) + "Column",
                                       ui::Rect::At(x, 0, kColumnW, 330));
    auto& title = Text(column, std::string(ExpLineOf(line).handler) + "Title", ui::Rect::At(0, 6, kColumnW, 22), 16);
    title.SetText(kTitles[l]);
    title.bold = true;
    Text(column, kBaseNames[l], ui::Rect::At(0, 30, kColumnW / 2, 40), 13);
    Text(column, kTotalNames[l], ui::Rect::At(kColumnW / 2, 30, kColumnW / 2, 40), 13);
    for (int c = 1; c <= kAutoChoices; ++c) {
      // Nine choices form a 3 by 3 grid. Choice 5 falls in column 1, row 1: x = 8 + 144 = 152 and
      // y = 78 + 64 = 142. A full row ends at 8 + 3 * 138 + 2 * 6 = 434, just inside the column's
      // 436.
      const float bx = 8 + static_cast<float>((c - 1) % 3) * (kButtonW + kButtonGap);
      const float by = 78 + static_cast<float>((c - 1) / 3) * (kButtonH + kButtonGap);
      auto& b = column.Add<ui::Button>(BuyName(line, c), ui::Rect::At(bx, by, kButtonW, kButtonH), Caption(c),
                                       IsShare(c) ? ui::ButtonStyle::Primary : ui::ButtonStyle::Secondary);
      b.Caption().rect = ui::Rect::At(4, 2, kButtonW - 8, 18);
      b.Caption().SetFontSize(13);
      // The caption keeps the top line, and this label below it takes the changing cost and
      // amount. It is no pointer target, so that presses on it are left to the button.
      auto& price = b.Add<ui::Label>(LabelName(line, c), ui::Rect::At(4, 20, kButtonW - 8, 36), "", 11);
      price.hAlign = ui::HAlign::Center;
      price.pointerTarget = false;
      auto& marker = b.Add<ui::Panel>(MarkerName(line, c), ui::Rect::Anchored({1, 0}, {0.5f, 0.5f}, -8, 8, 10, 10),
                                      ui::PanelStyle::Clear);
      marker.fill = screen::kGoldText;
      marker.pointerTarget = false;
      marker.SetTooltip("Bought automatically every 2 s");
      marker.active = false;
    }
  }

  auto& misc = content.Add<ui::Element>("ExpShopMiscPage", ui::Rect::At(0, kTop, 1352, 200));
  // Hidden at first, unlike the mana page, which is the one the shop opens on.
  misc.active = false;
  for (int k = 1; k <= kUniqueCount; ++k) {
    // Five to a row: upgrade 7 has k - 1 = 6, so x = 270 and y = 80.
    const float x = static_cast<float>((k - 1) % 5) * 270;
    const float y = static_cast<float>((k - 1) / 5) * 80;
    auto& b = misc.Add<ui::Button>(UniqueName(k), ui::Rect::At(x, y, 260, 70), "", ui::ButtonStyle::Secondary);
    // The changing text has its own label, filled from UniqueLabels, so the caption stays off.
    b.Caption().active = false;
    auto& label = b.Add<ui::Label>(UniqueLabelName(k), ui::Rect::Fill(6, 4, 6, 4), "", 13);
    label.hAlign = ui::HAlign::Center;
    label.pointerTarget = false;
  }
  BuildSpecials(content);
}

Binding::Binding(const ui::Binder& tab) {
  for (int l = 0; l < kExpLineCount; ++l) {
    const auto line = static_cast<ExpLine>(l);
    const auto li = static_cast<std::size_t>(l);
    for (int c = 1; c <= kAutoChoices; ++c) {
      // Choice c is stored at c - 1, the same layout as the display's AutoOn, so Write can use one
      // index for both.
      const auto ci = static_cast<std::size_t>(c - 1);
      buttons_[li][ci] = tab.Bind<ui::Button>(BuyName(line, c)).Ref();
      labels_[li][ci] = tab.Bind<ui::Label>(LabelName(line, c)).Ref();
      markers_[li][ci] = tab.Bind<ui::Panel>(MarkerName(line, c)).Ref();
    }
    base_[li] = tab.Bind<ui::Label>(kBaseNames[l]).Ref();
    total_[li] = tab.Bind<ui::Label>(kTotalNames[l]).Ref();
  }
  for (int k = 1; k <= kUniqueCount; ++k) {
    uniques_[static_cast<std::size_t>(k - 1)] = tab.Bind<ui::Button>(UniqueName(k)).Ref();
    uniqueLabels_[static_cast<std::size_t>(k - 1)] = tab.Bind<ui::Label>(UniqueLabelName(k)).Ref();
  }
  info_ = tab.Bind<ui::Label>("ExpShopInfo").Ref();
  mana_ = tab.Bind<ui::Element>("ExpShopManaPage").Ref();
  misc_ = tab.Bind<ui::Element>("ExpShopMiscPage").Ref();
  manaButton_ = tab.Bind<ui::Button>("ExpShopManaPageButton").Ref();
  miscButton_ = tab.Bind<ui::Button>("ExpShopMiscPageButton").Ref();
}

void Binding::SetHandlers(const Handlers& h) const {
  for (int l = 0; l < kExpLineCount; ++l) {
    const auto line = static_cast<ExpLine>(l);
    for (int c = 1; c <= kAutoChoices; ++c) {
      const ui::ElementRef& ref = buttons_[static_cast<std::size_t>(l)][static_cast<std::size_t>(c - 1)];
      // The lambdas keep their own copies of the handler, line and choice, so h need not outlive
      // this call.
      ui::OnClick(ref, [buy = h.buy, line, c] { buy(line, c); });
      if (auto* b = ui::As<ui::Button>(ref)) {
        // A right click on a purchase switches its automatic repeat; clicks with another button do
        // nothing in this listener.
        b->On(ui::PointerEventType::Click, [sw = h.autoSwitch, line, c](const ui::PointerEvent& e) {
          if (e.button == ui::PointerButton::Right) sw(line, c);
        });
      }
    }
  }
  for (int k = 1; k <= kUniqueCount; ++k)
    ui::OnClick(uniques_[static_cast<std::size_t>(k - 1)], [u = h.unique, k] { u(k); });
  ui::OnClick(manaButton_, h.manaPage);
  ui::OnClick(miscButton_, h.miscPage);
}

// Gives a long press the same action as a right click. It is separate from SetHandlers because the
// presses are registered with the screen, and a button whose reference yields nothing is skipped.
void Binding::LongPresses(screen::GameScreen& s, const Handlers& h) const {
  for (int l = 0; l < kExpLineCount; ++l) {
    const auto line = static_cast<ExpLine>(l);
    for (int c = 1; c <= kAutoChoices; ++c)
      if (auto* b = ui::As<ui::Button>(buttons_[static_cast<std::size_t>(l)][static_cast<std::size_t>(c - 1)]))
        s.LongPress(*b, [sw = h.autoSwitch, line, c] { sw(line, c); });
  }
}

void Binding::Write(const ExpShopDisplay& d, bool manaShown, bool miscShown) const {
  // The texts are compared with the shown ones only when one of them was built again.
  const bool texts = !wroteTexts_ || d.textsVersion != textsVersion_;
  // A new binding has written nothing yet, so its first call writes the texts whatever the version
  // says. From then on only a changed version does.
  wroteTexts_ = true;
  textsVersion_ = d.textsVersion;
  if (texts) ui::SetText(info_, d.ExpShopInfo);
  // Page visibility and the selected tab button are written on every call, because a page change
  // alone need not bring a new textsVersion.
  ui::Show(mana_, manaShown);
  ui::Show(misc_, miscShown);
  if (auto* b = ui::As<ui::Button>(manaButton_)) b->selected = manaShown;
  if (auto* b = ui::As<ui::Button>(miscButton_)) b->selected = miscShown;
  const std::array<const std::string*, kExpLineCount> base = {&d.SpeedBase, &d.RefillBase, &d.PowerBase};
  const std::array<const std::string*, kExpLineCount> total = {&d.SpeedTotal, &d.RefillTotal, &d.PowerTotal};
  for (std::size_t l = 0; l < static_cast<std::size_t>(kExpLineCount); ++l) {
    if (texts) {
      ui::SetText(base_[l], *base[l]);
      ui::SetText(total_[l], *total[l]);
    }
    for (std::size_t c = 0; c < static_cast<std::size_t>(kAutoChoices); ++c) {
      // c counts from 0 but kAutoHalfMax from 1, hence the c + 1. The first kExpSizeCount places
      // are the fixed sizes, and the rest are the two shares.
      const std::string& text = c < static_cast<std::size_t>(kExpSizeCount)       ? d.SizeLabels[l][c]
                                : c + 1 == static_cast<std::size_t>(kAutoHalfMax) ? d.HalfMaxLabels[l]
                                                                                  : d.MaxLabels[l];
      if (texts) ui::SetText(labels_[l][c], text);
      // Kept outside the text check because ExpAutoStates changes the markers without taking a new
      // version.
      ui::Show(markers_[l][c], d.AutoOn[l][c]);
    }
  }
  if (texts)
    for (std::size_t k = 0; k < uniqueLabels_.size(); ++k) ui::SetText(uniqueLabels_[k], d.UniqueLabels[k]);
}

SpecialBinding::SpecialBinding(const ui::Binder& tab) {
  for (const ExpSpecialRow& row : ExpSpecials()) {
    // Elements are placed by the row's number, which counts from 1, and not by its position in the
    // table. Write reads the display's Bought flags with the same index.
    const auto i = static_cast<std::size_t>(row.number - 1);
    buttons_[i] = tab.Bind<ui::Button>(row.selector).Ref();
    if (!row.marker.empty()) markers_[i] = tab.Bind<ui::Label>(row.marker).Ref();
    // The conditional picks which member receives the index. Write later uses bedRow_ and
    // partyRow_ to reach the slots' buttons and flags without searching the table.
    if (row.sale == SpecialSale::Slot) (row.field.value == &ExpShopSpecial::SlimesBedsSlot ? bedRow_ : partyRow_) = i;
  }
  page_ = tab.Bind<ui::Element>("ExpShopSpecialPage").Ref();
  page2_ = tab.Bind<ui::Element>("ExpShopSpecial2Page").Ref();
  pageButton_ = tab.Bind<ui::Button>("ExpShopSpecialPageButton").Ref();
  page2Button_ = tab.Bind<ui::Button>("ExpShopSpecial2PageButton").Ref();
  description_ = tab.Bind<ui::Panel>("ExpShopDescription").Ref();
  descriptionText_ = tab.Bind<ui::Label>("ExpShopDescriptionText").Ref();
  buy_ = tab.Bind<ui::Button>("ExpShopBuyButton").Ref();
  warp_ = tab.Bind<ui::Label>("AdvTimeWarpText").Ref();
  rarity_ = tab.Bind<ui::Label>("AdvDropRarityText").Ref();
  vats_ = tab.Bind<ui::Label>("SlimesVatsText").Ref();
  bedTitle_ = tab.Bind<ui::Label>("SlimesBedTitleText").Ref();
  bedPrice_ = tab.Bind<ui::Label>("SlimesBedPriceText").Ref();
  partyTitle_ = tab.Bind<ui::Label>("SlimesPartyTitleText").Ref();
  partyPrice_ = tab.Bind<ui::Label>("SlimesPartyPriceText").Ref();
}

void SpecialBinding::SetHandlers(const SpecialHandlers& h) const {
  // The handler receives the special's own number, counted from 1, and not the array index.
  for (const ExpSpecialRow& row : ExpSpecials())
    ui::OnClick(buttons_[static_cast<std::size_t>(row.number - 1)], [s = h.select, k = row.number] { s(k); });
  ui::OnClick(buy_, h.buy);
  ui::OnClick(pageButton_, h.specialPage);
  ui::OnClick(page2Button_, h.special2Page);
}

void SpecialBinding::Write(const ExpSpecialDisplay& d, bool specialShown, bool special2Shown) const {
  ui::Show(page_, specialShown);
  ui::Show(page2_, special2Shown);
  ui::Show(description_, specialShown || special2Shown);
  if (auto* b = ui::As<ui::Button>(pageButton_)) b->selected = specialShown;
  if (auto* b = ui::As<ui::Button>(page2Button_)) b->selected = special2Shown;
  // Visibility is settled above this return, so leaving the special pages still hides them; the
  // texts are skipped while neither is in view.
  if (!specialShown && !special2Shown) return;
  ui::SetText(descriptionText_, d.DescriptionText);
  ui::Show(buy_, d.BuyShown);
  // The markers of rows that have none are empty references and are passed over.
  for (std::size_t i = 0; i < markers_.size(); ++i)
    if (markers_[i]) ui::Show(markers_[i], d.Bought[i]);
  ui::SetText(warp_, d.AdvTimeWarpText);
  ui::SetText(rarity_, d.AdvDropRarityText);
  ui::SetText(vats_, d.SlimesVatsText);
  ui::SetText(bedTitle_, d.SlimesBedTitleText);
  ui::SetText(bedPrice_, d.SlimesBedPriceText);
  ui::SetText(partyTitle_, d.SlimesPartyTitleText);
  ui::SetText(partyPrice_, d.SlimesPartyPriceText);
  // A full slot's count and price are no longer written: BOUGHT and the button's own title replace them.
  auto slot = [&](std::size_t row, const ui::ElementRef& title, const ui::ElementRef& price) {
    // Both states are written on each call, so a slot that stops being full gets its title and
    // price back and its caption is hidden again.
    const bool full = d.Bought[row];
    ui::Show(title, !full);
    ui::Show(price, !full);
    if (auto* b = ui::As<ui::Button>(buttons_[row])) b->Caption().active = full;
  };
  slot(bedRow_, bedTitle_, bedPrice_);
  slot(partyRow_, partyTitle_, partyPrice_);
}

// Constructing the two bindings looks up the names they use; the references are then dropped, and
// no handler or text is set.
void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  SpecialBinding specials(tab);
}

}  // namespace vork::ExpShopPanel
