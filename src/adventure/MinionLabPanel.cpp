/*
 * Lays out the lab tab and links its elements to the lab logic through element names. Build
 * creates a card for each lab plus the pool labels, and a Binding later finds the same elements by
 * name and keeps references to them. Clicks go out through SetHandlers as an action and a card
 * index, and fresh values come in through Write as a MinionLabDisplay. The card index is the LabId
 * value throughout, with indices below 4 being the food labs, so the name tables, the layout and
 * the display arrays must share that order.
 */
#include "adventure/MinionLabPanel.h"

#include <string>
#include <string_view>

#include "adventure/MinionLab.h"
#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::MinionLabPanel {
namespace {

// Has to stay the same as the tab name that MinionLab::TryBind asks the screen for.
constexpr std::string_view kFeature = "MinionLabFeature";
// Element prefixes and card titles, in LabId order.
constexpr std::array<std::string_view, 8> kPrefixes = {"Attack", "Defense", "CritDmg", "Speed",
                                                       "AdvExp", "Drop",    "Rarity",  "Respawn"};
constexpr std::array<std::string_view, 8> kTitles = {"Attack",        "Defense",     "Critical Damage", "Speed",
                                                     "Adventure Exp", "Drop Chance", "Rarity",          "Respawn"};
// The portions quoted here repeat the `portion` column of the table in MinionLab.cpp; change both
// together.
constexpr std::array<std::string_view, 8> kTips = {"Raises the minion's attack. Eats 10 pet food a level.",
                                                   "Raises the minion's defense. Eats 10 pet food a level.",
                                                   "Raises the minion's critical damage. Eats 100 pet food a level.",
                                                   "Raises the minion's attack speed. Eats 500 pet food a level.",
                                                   "Raises the adventure experience. Keeps its pet points.",
                                                   "Raises the adventure drop chance. Keeps its pet points.",
                                                   "Raises the monsters' rarity. Keeps its pet points.",
                                                   "Shortens the monsters' respawn. Keeps its pet points."};

// Build and Binding both make their card names here, so the two sides agree: index 0 with
// "AddButton" gives "MinionLabAttackAddButton".
std::string Name(int k, std::string_view part) { return "MinionLab" + std::string(kPrefixes[k]) + std::string(part); }

}  // namespace

void Build(ui::Element& content) {
  // The transfer amount's strip (the add and lower buttons move that amount), the pools below it.
  ManaInputPanel::Build(content, kFeature, 0, 0);
  // The pools start 10 below the strip, so a change of its height moves them along.
  constexpr float kPoolY = ManaInputPanel::kHeight + 10;
  const char* caps[2] = {"Pet Food", "Pet Points"};
  const char* names[2] = {"MinionLabCurrentFood", "MinionLabCurrentPoint"};
  for (int k = 0; k < 2; ++k) {
    const float y = kPoolY + static_cast<float>(k) * 40;
    auto& cap = content.Add<ui::Label>(std::string(names[k]) + "Caption", ui::Rect::At(0, y, 250, 18), caps[k], 12);
    cap.color = screen::kDimText;
    // The starting text has the form FillDisplay writes, amount and then slots used over owned,
    // and stands until the first Write.
    content.Add<ui::Label>(names[k], ui::Rect::At(0, y + 18, 250, 20), "0 (0/1)", 14).bold = true;
  }
  // The two pool rows take 40 each and end at 80, so 84 leaves a gap of 4.
  auto& owned = content.Add<ui::Label>("MinionLabAutoOnOff", ui::Rect::At(0, kPoolY + 84, 250, 34),
                                       "Automatic lab: every second the pools are shared among the auto labs", 11);
  owned.color = screen::kExpGreen;
  // Hidden until Write finds the automatic lab owned.
  owned.active = false;

  // The eight labs: food labs on the top row, point labs below.
  constexpr float kLeft = ManaInputPanel::kWidth + 10, kGap = 6;
  // Four cards and three gaps share the width right of the strip, so the fourth card ends at
  // exactly 1352.
  constexpr float kCardW = (1352 - kLeft - 3 * kGap) / 4, kCardH = 186;
  for (int k = 0; k < 8; ++k) {
    // The remainder picks the column and the whole division the row: index 5 is the second card of
    // the lower row, at y = 186 + 6 = 192.
    const float x = kLeft + static_cast<float>(k % 4) * (kCardW + kGap);
    const float y = static_cast<float>(k / 4) * (kCardH + kGap);
    auto& card = content.Add<ui::Panel>(Name(k, "Card"), ui::Rect::At(x, y, kCardW, kCardH), ui::PanelStyle::Card);
    card.SetTooltip(std::string(kTips[k]));
    auto& title =
        card.Add<ui::Label>(Name(k, "Title"), ui::Rect::At(10, 4, kCardW - 20, 24), std::string(kTitles[k]), 15);
    title.bold = true;
    title.color = k < 4 ? screen::kGoldText : screen::kSpiritViolet;
    const char* rowCaps[2] = {"Level", k < 4 ? "Food" : "Points"};
    // The second part differs by kind, and Binding's constructor has to make the same choice to
    // find the label.
    const char* rowParts[2] = {"LevelText", k < 4 ? "FoodText" : "PointText"};
    for (int row = 0; row < 2; ++row) {
      const float ry = 32 + static_cast<float>(row) * 22;
      auto& cap =
          card.Add<ui::Label>(Name(k, rowParts[row]) + "Caption", ui::Rect::At(10, ry, 60, 20), rowCaps[row], 12);
      cap.color = screen::kDimText;
      // Kept on one line, as the next row starts only 22 lower.
      card.Add<ui::Label>(Name(k, rowParts[row]), ui::Rect::At(70, ry, kCardW - 80, 20), "0", 14).wrap = false;
    }
    // A food lab's bar is its countdown to the next level, full while it waits for food; a point lab's is its
    // experience towards the next level.
    auto& barCaption = card.Add<ui::Label>(Name(k, "SliderCaption"), ui::Rect::At(10, 79, 76, 20),
                                           k < 4 ? "Countdown" : "Experience", 12);
    barCaption.color = screen::kDimText;
    barCaption.wrap = false;
    ui::AddBar(card, Name(k, "Slider"), ui::Rect::At(88, 84, kCardW - 98, 10),
               k < 4 ? screen::kGold : screen::kSpiritViolet);
    constexpr float kButtonW = 56;
    card.Add<ui::Button>(Name(k, "LowerButton"), ui::Rect::At(10, 104, kButtonW, 30), "-", ui::ButtonStyle::Secondary)
        .SetTooltip("Take the transfer amount back from this lab");
    // Placed from the right edge, so it keeps the same margin of 10 as the lower button has on the
    // left.
    card.Add<ui::Button>(Name(k, "AddButton"), ui::Rect::At(kCardW - 10 - kButtonW, 104, kButtonW, 30), "+")
        .SetTooltip("Put the transfer amount into this lab");
    auto& autoButton = card.Add<ui::Button>(Name(k, "AutoButton"), ui::Rect::At(10, 144, kCardW - 20, 28), "Auto",
                                            ui::ButtonStyle::Secondary);
    autoButton.SetTooltip("Automatic mode: the automatic lab shares the pool among the auto labs every second");
    // Lies over the right end of the automatic button, from 146 to 170 within the button's 144 to
    // 172, so moving one means moving both.
    auto& off = card.Add<ui::Label>(Name(k, "AutoOff"), ui::Rect::At(kCardW - 70, 146, 56, 24), "off", 12);
    off.color = screen::kDemonRed;
    off.hAlign = ui::HAlign::Right;
  }
  DetailPanel::BuildMinionLab(content);  // the detail card over the left column, the tab's two buttons
}

// Looks the elements up once and keeps references, so Write need not search by name. Every name
// asked for here must be one that Build gave, with the same element type.
Binding::Binding(const ui::Binder& tab) {
  for (int k = 0; k < 8; ++k) {
    Card& c = cards_[k];
    c.slider = tab.Bind<ui::Slider>(Name(k, "Slider")).Ref();
    c.amount = tab.Bind<ui::Label>(Name(k, k < 4 ? "FoodText" : "PointText")).Ref();
    c.level = tab.Bind<ui::Label>(Name(k, "LevelText")).Ref();
    c.autoOff = tab.Bind<ui::Label>(Name(k, "AutoOff")).Ref();
    c.add = tab.Bind<ui::Button>(Name(k, "AddButton")).Ref();
    c.lower = tab.Bind<ui::Button>(Name(k, "LowerButton")).Ref();
    c.autoButton = tab.Bind<ui::Button>(Name(k, "AutoButton")).Ref();
  }
  currentFood_ = tab.Bind<ui::Label>("MinionLabCurrentFood").Ref();
  currentPoint_ = tab.Bind<ui::Label>("MinionLabCurrentPoint").Ref();
  autoOnOff_ = tab.Bind<ui::Label>("MinionLabAutoOnOff").Ref();
}

// Gives the three buttons of each card one shared handler; the action and the index tell it which
// was pressed.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  for (int k = 0; k < 8; ++k) {
    const Card& c = cards_[k];
    auto set = [&](const ui::ElementRef& ref, Action action) {
      // The handler, the action and the index are captured by value because the click comes long
      // after this call and its loop variables are gone.
      ui::OnClick(ref, [handler, action, k] { handler(action, k); });
    };
    set(c.add, Action::Add);
    set(c.lower, Action::Lower);
    set(c.autoButton, Action::Auto);
  }
}

// Copies the whole display into the tab on each call and keeps no earlier values.
// MinionLab::Update calls it each frame while the tab is open.
void Binding::Write(const MinionLabDisplay& d) const {
  for (int k = 0; k < 8; ++k) {
    const Card& c = cards_[k];
    ui::SetBar(c.slider, d.slider[k]);
    SetText(c.amount, d.amountText[k]);
    SetText(c.level, d.levelText[k]);
    ui::Show(c.autoOff, d.autoOffShown[k]);
    // The button is lit exactly when the "off" label is hidden, since both follow the same flag.
    if (auto* b = ui::As<ui::Button>(c.autoButton)) b->selected = !d.autoOffShown[k];
    // The reason goes along with the state, so a disabled button can say why; it is empty while
    // the button works.
    ui::SetLive(c.add, d.canAdd[k], d.addWhy[k]);
    ui::SetLive(c.lower, d.canLower[k], d.lowerWhy[k]);
  }
  SetText(currentFood_, d.currentFood);
  SetText(currentPoint_, d.currentPoint);
  ui::Show(autoOnOff_, d.autoOnOffShown);
}

// Connects the detail card that Build adds last. The lab buttons and the live values are not
// connected here: MinionLab::TryBind does that with a Binding it keeps.
void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  DetailPanel::BindMinionLab(tab);
}

}  // namespace vork::MinionLabPanel
