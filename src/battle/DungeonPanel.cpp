/*
 * Builds the dungeon tab as twelve equal cards, finds their elements again by name, and moves
 * clicks and display values between the cards and the dungeon manager. Build gives each element a
 * name made from its dungeon's prefix and a part name. The Binding constructor looks up those same
 * names and keeps the references, so the tab must be built first. From then on SetHandlers sends
 * presses out as an action with a position, and Write copies a DungeonDisplay in. The position is
 * the one index shared by titles, prefixes, cards and display entries.
 */
#include "battle/DungeonPanel.h"

#include <string>

#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::DungeonPanel {
namespace {

// Card titles: what each dungeon's bonus raises.
constexpr std::array<std::string_view, kDungeonCount> kTitles = {
    "Off/Def",   "Mana",          "Conjuring", "Gold/Exp",    "Meditation", "Essence",
    "Gathering", "Reincarnation", "Spirit",    "Battlefield", "Fishing",    "Slimes"};
constexpr ui::Color kShadowGrey = ui::Color::Rgb(0x8C7FA3);
// Colours the reward line, not the automation toggle.
constexpr ui::Color kOnGreen = ui::Color::Rgb(0x6CCB5F);

// Build and Binding both form names here; a part name changed in one must change in the other, or
// the lookup no longer matches.
std::string Name(int p, std::string_view part) { return std::string(kPrefixes[p]) + std::string(part); }

}  // namespace

void Build(ui::Element& content) {
  // The transfer amount's strip at the left (the shadow buttons move that amount), then the twelve cards.
  ManaInputPanel::Build(content, "DungeonFeature", 0, 0);
  content.Add<ui::Button>("ReclaimShadowButton",
                          ui::Rect::At(0, ManaInputPanel::kHeight + 12, ManaInputPanel::kWidth, 36), "Reclaim Shadows",
                          ui::ButtonStyle::Danger);
  constexpr float kLeft = ManaInputPanel::kWidth + 10, kGap = 6, kCardW = 176, kCardH = 172;
  for (int p = 0; p < kDungeonCount; ++p) {
    // Six cards to a row: position 7 falls in column 1 of row 1, so x is kLeft + 182 and y is 178.
    const float x = kLeft + static_cast<float>(p % 6) * (kCardW + kGap);
    const float y = static_cast<float>(p / 6) * (kCardH + kGap);
    auto& card = content.Add<ui::Panel>(Name(p, "Dungeon"), ui::Rect::At(x, y, kCardW, kCardH), ui::PanelStyle::Card);
    auto& title = card.Add<ui::Label>(Name(p, "Title"), ui::Rect::At(8, 4, 98, 22), std::string(kTitles[p]), 14);
    title.bold = true;
    title.color = screen::kGoldText;
    title.wrap = false;
    auto& toggle = card.Add<ui::Button>(Name(p, "ToggleButton"), ui::Rect::At(kCardW - 70, 5, 62, 20), "Auto",
                                        ui::ButtonStyle::Secondary);
    toggle.Caption().SetFontSize(11);
    toggle.SetTooltip("Automatic dungeon choice: take part or leave this dungeon out.");
    // Hidden until Write sees ToggleShown, which a default display entry also leaves false.
    toggle.active = false;
    // The bar is the floor's hit points left.
    auto& barCaption = card.Add<ui::Label>(Name(p, "HPSliderCaption"), ui::Rect::At(8, 26, 50, 16), "Floor HP", 11);
    barCaption.color = screen::kDimText;
    barCaption.wrap = false;
    ui::AddBar(card, Name(p, "HPSlider"), ui::Rect::At(60, 30, kCardW - 68, 8), screen::kDemonRed, 1);  // unhurt
    card.Add<ui::Label>(Name(p, "HealthText"), ui::Rect::At(8, 40, kCardW - 16, 28), "", 13);
    const char* captions[] = {"Floor", "Shadows"};
    const char* parts[] = {"FloorText", "ShadowText"};
    for (int k = 0; k < 2; ++k) {
      // The rows start at 70 and 88, each 18 high, so the second ends at 106, where the reward
      // label begins.
      const float row = 70 + static_cast<float>(k) * 18;
      auto& cap = card.Add<ui::Label>(Name(p, parts[k]) + "Caption", ui::Rect::At(8, row, 62, 18), captions[k], 12);
      cap.color = screen::kDimText;
      auto& value =
          card.Add<ui::Label>(Name(p, parts[k]), ui::Rect::At(70, row, kCardW - 78, 18), k == 0 ? "1" : "0", 13);
      value.wrap = false;
      if (k == 1) value.color = kShadowGrey;
    }
    auto& reward = card.Add<ui::Label>(Name(p, "RewardText"), ui::Rect::At(8, 106, kCardW - 16, 30), "", 12);
    reward.color = kOnGreen;
    // The 22 is two side margins of 8 and a gap of 6: each button is 77 wide, the left one spans 8
    // to 85 and the right one 91 to 168.
    constexpr float kButtonW = (kCardW - 22) / 2;
    card.Add<ui::Button>(Name(p, "LowerButton"), ui::Rect::At(8, 138, kButtonW, 26), "- Shadows",
                         ui::ButtonStyle::Secondary)
        .Caption()
        .SetFontSize(12);
    card.Add<ui::Button>(Name(p, "AddButton"), ui::Rect::At(14 + kButtonW, 138, kButtonW, 26), "+ Shadows")
        .Caption()
        .SetFontSize(12);
  }
  DetailPanel::BuildDungeon(content);  // the detail card and the dungeons' lock overlays
}

// SetHandlers covers only the buttons on the cards, so the reclaim button's click has to be
// attached through this reference.
ui::ElementRef ReclaimButton(const ui::Binder& tab) { return tab.Bind<ui::Button>("ReclaimShadowButton").Ref(); }

Binding::Binding(const ui::Binder& tab) {
  for (int p = 0; p < kDungeonCount; ++p) {
    Card& c = cards_[p];
    c.slider = tab.Bind<ui::Slider>(Name(p, "HPSlider")).Ref();
    c.floor = tab.Bind<ui::Label>(Name(p, "FloorText")).Ref();
    c.shadow = tab.Bind<ui::Label>(Name(p, "ShadowText")).Ref();
    c.health = tab.Bind<ui::Label>(Name(p, "HealthText")).Ref();
    c.reward = tab.Bind<ui::Label>(Name(p, "RewardText")).Ref();
    c.toggle = tab.Bind<ui::Button>(Name(p, "ToggleButton")).Ref();
    c.add = tab.Bind<ui::Button>(Name(p, "AddButton")).Ref();
    c.lower = tab.Bind<ui::Button>(Name(p, "LowerButton")).Ref();
  }
}

// Each click closure holds its own copy of the handler, action and position, so it stays valid
// after this call returns; whatever the handler itself refers to must outlive the buttons.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  for (int p = 0; p < kDungeonCount; ++p) {
    const Card& c = cards_[p];
    auto set = [&](const ui::ElementRef& ref, Action action) {
      ui::OnClick(ref, [handler, action, p] { handler(action, p); });
    };
    set(c.add, Action::Add);
    set(c.lower, Action::Lower);
    set(c.toggle, Action::Toggle);
  }
}

// Overwrites every card from the display, with no check for what changed. Health and reward texts
// that are still empty blank their labels.
void Binding::Write(const DungeonDisplay& d) const {
  for (int p = 0; p < kDungeonCount; ++p) {
    const Card& c = cards_[p];
    const DungeonDisplay::Entry& e = d.Dungeons[p];
    ui::SetBar(c.slider, e.HPSlider);
    ui::SetText(c.floor, e.FloorText);
    ui::SetText(c.shadow, e.ShadowText);
    ui::SetText(c.health, e.HealthText);
    ui::SetText(c.reward, e.RewardText);
    if (auto* b = ui::As<ui::Button>(c.toggle)) {
      b->active = e.ToggleShown;
      // ToggleOff means left out of the automatic choice, so the selected look is its inverse.
      b->SetCaption(e.ToggleOff ? "Auto Off" : "Auto On");
      b->selected = !e.ToggleOff;
    }
    ui::SetLive(c.add, e.CanAdd, e.AddWhy);
    ui::SetLive(c.lower, e.CanLower, e.LowerWhy);
  }
}

void Bind(const ui::Binder& tab) {
  ReclaimButton(tab);
  // The binding is local and dropped on return: its lookups run, but no handler is attached and no
  // value written through it.
  Binding binding(tab);
  DetailPanel::BindDungeon(tab);
}

}  // namespace vork::DungeonPanel
