/*
 * Creates the conjuring tab's elements under fixed names and finds them again later by the same
 * names. Build lays out the mana strip, the two column cards and one row per spell and hands back
 * no pointers, so the names from RowName, SwitchName and OffName are what ties it to SpellRow and
 * ColumnSwitch, which look the elements up through a Binder and keep references. Build therefore
 * has to run before either is constructed. Their write methods copy a display that the caller has
 * already filled, and keep no game state.
 */
#include "conjuring/ConjuringPanel.h"

#include <array>

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::ConjuringPanel {
namespace {

// The tab's content area is 1,352 × 380 at the game's 1400 × 720.
constexpr float kGap = 8, kCardHeight = 380;
// Ten rows fit the card: the last starts at 34 + 9 × 34 = 340 and its 26-high buttons end at 366
// of 380. An eleventh would start at 374 and run over the edge.
constexpr float kRowTop = 34, kRowHeight = 34;

// What the panel calls each spell and what its level feeds, in table order.
struct RowText {
  const char* title;
  const char* effect;
};
// Matched to the spells by position alone, through IndexOf, so a reordered spell table needs the
// same reordering here. A missing entry still compiles and leaves null texts at the end.
constexpr std::array<RowText, kSpellCount> kRowTexts{{
    {"Abraca", "Mana refill"},
    {"Hocus", "Mana power"},
    {"Open", "Offense"},
    {"Izzy", "Defense"},
    {"Simsa", "Kill experience"},
    {"Alak", "Kill gold"},
    {"Happis", "Spirit refill"},
    {"Bibbidi", "Spirit tick"},
    {"Jantar Mantar", "Essence"},
    {"Shaba", "Meditation"},
    {"Dabra", "Mana factor"},
    {"Pocus", "Combat factor"},
    {"Sesame", "Gold and exp factor"},
    {"Wizzy", "Spirit factor"},
    {"Labim", "Essence factor"},
    {"Azam", "Shadow price"},
    {"Crappis", "Dungeon damage"},
    {"Bobbidi", "Gathering exp"},
    {"Jadu Mantar", "Battlefield damage"},
    {"Labala", "Fishing mastery"},
}};

constexpr const char* CardName(SpellColumn c) { return c == SpellColumn::Left ? "ConjuringLeft" : "ConjuringRight"; }
// Used by both BuildColumnHeader and ColumnSwitch, as OffName is, so that the built and the bound
// name can't drift apart.
constexpr const char* SwitchName(SpellColumn c) {
  return c == SpellColumn::Left ? "ConjuringAutoLeftButton" : "ConjuringAutoRightButton";
}
constexpr const char* OffName(SpellColumn c) {
  return c == SpellColumn::Left ? "ConjuringAutoLeftOff" : "ConjuringAutoRightOff";
}

ui::Panel& Dot(ui::Element& parent, const std::string& name, ui::Rect rect, ui::Color color) {
  auto& dot = parent.Add<ui::Panel>(name, rect, ui::PanelStyle::Clear);
  dot.fill = color;
  dot.pointerTarget = false;
  dot.active = false;  // shown by auto-conjuring's markers
  return dot;
}

void BuildColumnHeader(ui::Element& card, SpellColumn column, float width) {
  screen::LineLabel(card, std::string(CardName(column)) + "Title", ui::Rect::At(12, 6, 240, 22),
                    column == SpellColumn::Left ? "Conjuring I" : "Conjuring II", 16, true)
      .color = screen::kGoldText;
  // The switch keeps the title's margin of 12 on the right: 122 - 110.
  auto& button = card.Add<ui::Button>(SwitchName(column), ui::Rect::At(width - 122, 4, 110, 24), "Auto on",
                                      ui::ButtonStyle::Secondary);
  button.Caption().SetFontSize(13);
  // The off marker lies over the switch and lets its clicks through.
  auto& off = button.Add<ui::Panel>(OffName(column), ui::Rect::Fill(), ui::PanelStyle::Clear);
  off.fill = screen::kLockCoverFill;  // opaque: "Auto on" must not show through
  off.pointerTarget = false;
  auto& caption = off.Add<ui::Label>(std::string(OffName(column)) + "Text", ui::Rect::Fill(), "Auto off", 13);
  caption.color = screen::kDimText;
  caption.hAlign = ui::HAlign::Center;
}

// Builds one row at height y of its card. The on and off dots share one rectangle, so at most one
// of them should be shown at a time. The fixed offsets reach x = 528 at the add button, which the
// card's width has to allow for.
void BuildRow(ui::Element& card, SpellId id, float y) {
  const RowText& text = kRowTexts[static_cast<std::size_t>(IndexOf(id))];
  Dot(card, RowName(id, "On"), ui::Rect::At(10, y + 9, 8, 8), screen::kGold);
  Dot(card, RowName(id, "Off"), ui::Rect::At(10, y + 9, 8, 8), ui::Color::Rgb(0x4A4256));
  auto& name =
      card.Add<ui::Button>(RowName(id, "Button"), ui::Rect::At(24, y, 118, 26), text.title, ui::ButtonStyle::Secondary);
  name.Caption().SetFontSize(14);
  screen::LineLabel(card, RowName(id, "Effect"), ui::Rect::At(150, y + 4, 122, 18), text.effect, 12).color =
      screen::kDimText;
  screen::LineLabel(card, RowName(id, "Level"), ui::Rect::At(276, y + 1, 70, 16), "Lv 0", 13).color = screen::kDimText;
  auto& mana = screen::LineLabel(card, RowName(id, "Mana"), ui::Rect::At(346, y + 1, 100, 16), "0", 13, true);
  mana.color = screen::kManaBlue;
  mana.hAlign = ui::HAlign::Right;
  // Spans the level and mana texts above it: 276 + 170 = 346 + 100 = 446.
  ui::AddBar(card, RowName(id, "Slider"), ui::Rect::At(276, y + 20, 170, 4), screen::kManaBlue);
  card.Add<ui::Button>(RowName(id, "Lower"), ui::Rect::At(454, y, 34, 26), "-", ui::ButtonStyle::Secondary);
  card.Add<ui::Button>(RowName(id, "Add"), ui::Rect::At(494, y, 34, 26), "+");
}

}  // namespace

// Uses the spell table's name, not the title in kRowTexts, so a title can be reworded without
// breaking any binding.
std::string RowName(SpellId id, std::string_view part) {
  std::string name = "Conjuring";
  name += Spell(id).name;
  name += part;
  return name;
}

void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  const float left = ManaInputPanel::kWidth + 12;
  // What the mana strip leaves is split evenly after taking off the one gap between the cards.
  const float width = (1352 - left - kGap) / 2;
  std::array<ui::Element*, 2> cards{};
  for (SpellColumn column : {SpellColumn::Left, SpellColumn::Right}) {
    const auto c = static_cast<std::size_t>(column);
    auto& card = content.Add<ui::Panel>(
        CardName(column), ui::Rect::At(left + static_cast<float>(c) * (width + kGap), 0, width, kCardHeight),
        ui::PanelStyle::Card);
    BuildColumnHeader(card, column, width);
    cards[c] = &card;
  }
  // Needs both cards in place. The right column's rows count from its own top: Sesame, index 12,
  // is row 2 there, at y = 34 + 2 × 34 = 102.
  for (const SpellInfo& spell : Spells()) {
    const int k = IndexOf(spell.id);
    const bool left = spell.column == SpellColumn::Left;
    BuildRow(*cards[left ? 0 : 1], spell.id, kRowTop + kRowHeight * static_cast<float>(left ? k : k - kLeftSpellCount));
  }
  DetailPanel::BuildConjuring(content);  // the detail card over the left column, the tab's two buttons
}

SpellRow::SpellRow(const ui::Binder& tab, SpellId id)
    : toggle(tab.Bind<ui::Button>(RowName(id, "Button")).Ref()),
      add(tab.Bind<ui::Button>(RowName(id, "Add")).Ref()),
      lower(tab.Bind<ui::Button>(RowName(id, "Lower")).Ref()),
      autoOn(tab.Bind<ui::Panel>(RowName(id, "On")).Ref()),
      autoOff(tab.Bind<ui::Panel>(RowName(id, "Off")).Ref()),
      level_(tab.Bind<ui::Label>(RowName(id, "Level")).Ref()),
      mana_(tab.Bind<ui::Label>(RowName(id, "Mana")).Ref()),
      bar_(tab.Bind<ui::Slider>(RowName(id, "Slider")).Ref()) {}

// Expects FillPool to have run on d first, as DrawOwnRow and ConjuringUI::Update do.
void SpellRow::WritePool(const SpellRowDisplay& d) const {
  ui::SetText(mana_, d.mana);
  ui::SetBar(bar_, d.slider);
  ui::SetLive(lower, d.lowerable, "Nothing in this spell to take back");
}

// Apart from WritePool because ConjuringUI writes the level of Wizzy and Azam too, while those two
// write their own pools.
void SpellRow::WriteLevel(const SpellRowDisplay& d) const { ui::SetText(level_, d.level); }

ColumnSwitch::ColumnSwitch(const ui::Binder& tab, SpellColumn column)
    : button(tab.Bind<ui::Button>(SwitchName(column)).Ref()), off_(tab.Bind<ui::Panel>(OffName(column)).Ref()) {}

void ColumnSwitch::ShowOff(bool shown) const { ui::Show(off_, shown); }

void Bind(const ui::Binder& tab) {
  ManaInputPanel::Bind(tab, kFeature);
  // The row is a temporary: only its constructor's lookups matter here, and nothing is kept, as
  // with the two switches below.
  for (const SpellInfo& spell : Spells()) SpellRow row(tab, spell.id);
  ColumnSwitch left(tab, SpellColumn::Left);
  ColumnSwitch right(tab, SpellColumn::Right);
  DetailPanel::BindConjuring(tab);
}

}  // namespace vork::ConjuringPanel
