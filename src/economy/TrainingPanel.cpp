/*
 * Lays out the spells tab once, then serves it through references looked up by element name. Build
 * creates the elements, choosing a card for each authored module row and stacking the rows as it
 * goes. A Binding made from the same tab finds those elements again, and its Write copies a
 * prepared TrainingDisplay into them. The names are the only link between the two halves, so Build
 * must have run before anything binds, and a renamed part must change on both sides. No training
 * state is kept here.
 */
#include "economy/TrainingPanel.h"

#include <array>

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "economy/TrainingModules.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::TrainingPanel {
namespace {

// The tab's content area is 1,352 × 380 at the game's 1400 × 720.
constexpr float kCardTop = 0, kCardHeight = 380, kGap = 8;
// Row n of a card starts at 32 + 31 × n, so a card of height 380 has room for eleven rows: the
// eleventh starts at 342 and its buttons end at 367.
constexpr float kRowTop = 32, kRowHeight = 31;

// The three cards, left to right, and the modules each holds.
enum class Card { FirstTier, Fed, SecondTier };
struct CardInfo {
  const char* name;
  const char* title;
};
// Indexed by the value of Card, so the entries must stay in the order of the enum.
constexpr std::array<CardInfo, 3> kCards{{
    {"SpellTrainingWeapons", "Training"},
    {"SpellTrainingFed", "Body and Moves"},
    {"SpellTrainingTier2", "Training II"},
}};

// The goals test comes first and wins over the type: a row it accepts goes to the second tier even
// when its type is Defense. HasPage depends on this result too, so moving a module to another card
// can also change its name between a button and a label.
Card CardOf(const TrainingModuleRow& row) {
  if (TrainingModules::InDefenseGoals(row.name)) return Card::SecondTier;
  return row.type == TrainingType::Defense ? Card::Fed : Card::FirstTier;
}

// The name button is wide enough for the longest spell title ("Disintegrate Water"); the level, the mana and
// the bar share the room up to the buttons, the level and the mana each in its own box with a gap between.
constexpr float kNameWidth = 136, kFigures = 8 + kNameWidth + 6, kFiguresEnd = 282;
// With these widths the level box spans 150 to 210 and the mana box 218 to 282, which leaves 6
// before the lower button at 288.
constexpr float kLevelWidth = 60, kFigureGap = 8;

// The partner modules have no detail page: their names are plain labels, which keep the hover figures.
bool HasPage(const TrainingModuleRow& row) { return CardOf(row) != Card::Fed; }
// Must give the same part that BuildRow used for the row's name, or the Binding would look for an
// element that was never made.
const char* NamePart(const TrainingModuleRow& row) { return HasPage(row) ? "Button" : "Name"; }

// Places one module's elements at height y of its card. The tallest are 25 high, so the row step
// of 31 leaves 6 between rows. Each element's name comes from RowName with the parts the Binding
// asks for.
void BuildRow(ui::Element& card, const TrainingModuleRow& row, float y) {
  if (HasPage(row)) {
    auto& button = card.Add<ui::Button>(RowName(row.name, "Button"), ui::Rect::At(8, y, kNameWidth, 25), row.title,
                                        ui::ButtonStyle::Secondary);
    button.Caption().SetFontSize(13);
  } else {
    auto& name =
        screen::LineLabel(card, RowName(row.name, "Name"), ui::Rect::At(14, y + 3, kNameWidth - 6, 20), row.title, 13);
    // Makes the plain label a target for the pointer, which its hover figures need.
    name.pointerTarget = true;
  }
  auto& level =
      screen::LineLabel(card, RowName(row.name, "Level"), ui::Rect::At(kFigures, y, kLevelWidth, 18), "Lv 0", 12);
  level.color = screen::kDimText;
  level.shrinkToFit = true;  // late levels run into the billions
  constexpr float kManaX = kFigures + kLevelWidth + kFigureGap;
  auto& mana = screen::LineLabel(card, RowName(row.name, "Mana"), ui::Rect::At(kManaX, y, kFiguresEnd - kManaX, 18),
                                 "0", 13, true);
  mana.color = screen::kManaBlue;
  mana.hAlign = ui::HAlign::Right;
  mana.shrinkToFit = true;
  // The bar runs under both figures, from 150 to 282. It starts 2 below their boxes, which are 18
  // high, and ends at y + 24, level with the buttons to within 1.
  ui::AddBar(card, RowName(row.name, "Slider"), ui::Rect::At(kFigures, y + 20, kFiguresEnd - kFigures, 4),
             screen::kManaBlue);
  card.Add<ui::Button>(RowName(row.name, "Lower"), ui::Rect::At(288, y, 30, 25), "-", ui::ButtonStyle::Secondary);
  card.Add<ui::Button>(RowName(row.name, "Add"), ui::Rect::At(322, y, 30, 25), "+");
}

}  // namespace

std::string RowName(const std::string& module, const char* part) { return "Spell" + module + part; }

void Build(ui::Element& content) {
  ManaInputPanel::Build(content, kFeature, 0, 0);
  content.Add<ui::Button>("ReclaimManaButton",
                          ui::Rect::At(0, ManaInputPanel::kHeight + 12, ManaInputPanel::kWidth, 36), "Reclaim Mana",
                          ui::ButtonStyle::Danger);
  const float left = ManaInputPanel::kWidth + 12;
  // Three cards and the two gaps between them fill what the strip leaves of the content width. The
  // row's add button ends at 352 inside its card, so a card must stay at least that wide: left may
  // not grow beyond 280.
  const float width = (1352 - left - 2 * kGap) / 3;
  std::array<ui::Element*, 3> cards{};
  // Rows placed so far in each card. The count gives the next row's height, and afterwards the
  // place of the totals.
  std::array<int, 3> filled{};
  for (std::size_t c = 0; c < kCards.size(); ++c) {
    auto& card = content.Add<ui::Panel>(
        kCards[c].name, ui::Rect::At(left + static_cast<float>(c) * (width + kGap), kCardTop, width, kCardHeight),
        ui::PanelStyle::Card);
    screen::LineLabel(card, std::string(kCards[c].name) + "Title", ui::Rect::At(12, 6, 240, 22), kCards[c].title, 16,
                      true)
        .color = screen::kGoldText;
    // The pointer is used after further cards have been added, so it relies on Add leaving earlier
    // elements where they are.
    cards[c] = &card;
  }
  for (const TrainingModuleRow& row : TrainingModules::All()) {
    const auto c = static_cast<std::size_t>(CardOf(row));
    BuildRow(*cards[c], row, kRowTop + kRowHeight * static_cast<float>(filled[c]++));
  }
  // The hero's totals and a hint below the fed modules.
  ui::Element& fed = *cards[static_cast<std::size_t>(Card::Fed)];
  // Read after the loop, when the fed card's count is final. Four rows, for example, give 32 + 31
  // × 4 + 14 = 170, and the hint then ends at 316, inside the card's 380.
  const float y = kRowTop + kRowHeight * static_cast<float>(filled[static_cast<std::size_t>(Card::Fed)]) + 14;
  screen::LineLabel(fed, "SpellTrainingTotalsTitle", ui::Rect::At(12, y, 240, 22), "Hero's training", 15, true).color =
      screen::kGoldText;
  screen::LineLabel(fed, "SpellTrainingOffenseCaption", ui::Rect::At(12, y + 28, 110, 20), "Offense", 13).color =
      screen::kDimText;
  screen::LineLabel(fed, "SpellTrainingOffense", ui::Rect::At(122, y + 28, 220, 20), "0", 14, true);
  screen::LineLabel(fed, "SpellTrainingDefenseCaption", ui::Rect::At(12, y + 52, 110, 20), "Defense", 13).color =
      screen::kDimText;
  screen::LineLabel(fed, "SpellTrainingDefense", ui::Rect::At(122, y + 52, 220, 20), "0", 14, true);
  auto& hint = fed.Add<ui::Label>("SpellTrainingHint", ui::Rect::At(12, y + 86, width - 24, 60),
                                  "Mana placed in a module trains it every second, fifty times a second while this "
                                  "tab is open. Point at a module's name for its figures.",
                                  12);
  hint.color = screen::kDimText;
  DetailPanel::BuildSpell(content);  // the detail card, the rows' lock overlays and the auto-spell button
}

Binding::Binding(const ui::Binder& tab)
    : offense_(tab.Bind<ui::Label>("SpellTrainingOffense").Ref()),
      defense_(tab.Bind<ui::Label>("SpellTrainingDefense").Ref()) {
  for (const TrainingModuleRow& row : TrainingModules::All()) {
    // The braces fill Row by position and its fields share one type, so a swapped add and lower
    // would still compile. The order here has to follow the struct, not the order in which
    // BuildRow creates the buttons.
    rows.push_back(Row{
        tab.Bind<ui::Element>(RowName(row.name, NamePart(row))).Ref(),
        tab.Bind<ui::Label>(RowName(row.name, "Level")).Ref(), tab.Bind<ui::Label>(RowName(row.name, "Mana")).Ref(),
        tab.Bind<ui::Slider>(RowName(row.name, "Slider")).Ref(), tab.Bind<ui::Button>(RowName(row.name, "Add")).Ref(),
        tab.Bind<ui::Button>(RowName(row.name, "Lower")).Ref()});
  }
}

// Row k takes the figures of module k, so the display must list its modules in the authored order.
// The loop stops at the shorter list, leaving any remaining rows as they were. Each button gets
// its reason text along with whether it can be used.
void Binding::Write(const TrainingDisplay& d) const {
  for (std::size_t k = 0; k < rows.size() && k < d.modules.size(); ++k) {
    ui::SetText(rows[k].level, d.modules[k].level);
    ui::SetText(rows[k].mana, d.modules[k].mana);
    ui::SetBar(rows[k].bar, d.modules[k].bar);
    ui::SetLive(rows[k].add, d.modules[k].canAdd, d.modules[k].addWhy);
    ui::SetLive(rows[k].lower, d.modules[k].canLower, d.modules[k].lowerWhy);
  }
  ui::SetText(offense_, d.offense);
  ui::SetText(defense_, d.defense);
}

// Uses the same feature name for the amount strip as Build did.
void Bind(const ui::Binder& tab) {
  ManaInputPanel::Bind(tab, kFeature);
  ReclaimButton(tab);
  Binding binding(tab);
  DetailPanel::BindSpell(tab);
}

ui::ElementRef ReclaimButton(const ui::Binder& tab) { return tab.Bind<ui::Button>("ReclaimManaButton").Ref(); }

}  // namespace vork::TrainingPanel
