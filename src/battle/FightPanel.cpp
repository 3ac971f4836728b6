/*
 * Lays out the stage fight's strip, finds its elements again by name and copies a FightDisplay
 * into them. BindArea() is the way in: it fills an empty area through Build(), then returns a
 * Binding that holds references to the elements. The caller then sets the click handlers and calls
 * Write() with fresh values. Build() and Binding meet only through the element names, so a name
 * changed in one must change in the other.
 */
#include "battle/FightPanel.h"

#include <string>

#include "core/screen/GameScreen.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::FightPanel {
namespace {

constexpr ui::Color kHeroGreen = ui::Color::Rgb(0x6CCB5F);
// The order Exp/s, Gold/s, Push, Quest is shared by these names, kMarkers, the captions in
// Build(), the first four actions in SetHandlers() and the arrays of FightDisplay. Reordering one
// alone would tie a button to another mode's marker or action.
constexpr const char* kModeButtons[4] = {"StageAutoEPSButton", "StageAutoGPSButton", "StageAutoPushButton",
                                         "StageAutoQuestButton"};
constexpr const char* kMarkers[4] = {"StageAutoEPSOn", "StageAutoGPSOn", "StageAutoPushOn", "StageAutoQuestOn"};
// These follow the mode buttons as entries 4 to 7 of buttons_, in the order of the last four
// actions in SetHandlers().
constexpr const char* kOtherButtons[4] = {"GoldExpSecButton", "StageAutoTTButton", "CloseGoldBoxButton",
                                          "CloseNewStuffBoxButton"};

// One fighter: portrait, bar and the three-line text.
void AddFighter(ui::Element& area, float x, const char* who, const char* bar, const char* text, ui::Color tint) {
  area.Add<ui::Image>(std::string(who) + "Portrait", ui::Rect::At(x, 8, 40, 40), who, tint);
  ui::AddBar(area, bar, ui::Rect::At(x + 48, 3, 250, 5), tint, 1);  // a fighter starts unhurt
  auto& label = area.Add<ui::Label>(text, ui::Rect::At(x + 48, 8, 250, 48), "", screen::kBodyTextSize);
  label.vAlign = ui::VAlign::Top;
  label.wrap = false;
}

}  // namespace

void Build(ui::Element& area) {
  AddFighter(area, 8, "Hero", "HeroHPBar", "HeroHP", kHeroGreen);
  auto& vs = area.Add<ui::Label>("FightVersus", ui::Rect::At(312, 16, 30, 24), "vs", 14);
  vs.color = screen::kDimText;
  vs.hAlign = ui::HAlign::Center;
  AddFighter(area, 348, "Monster", "MonsterHPBar", "MonsterHP", screen::kDemonRed);

  auto& caption = area.Add<ui::Label>("StageAutoCaption", ui::Rect::At(664, 2, 200, 15), "Auto stage", 12);
  caption.color = screen::kDimText;
  const char* modes[4] = {"Exp/s", "Gold/s", "Push", "Quest"};
  for (int k = 0; k < 4; ++k) {
    // The four buttons start at 664, 754, 844 and 934; the last ends at 1018, just before the
    // per-second button at 1030.
    auto& b = area.Add<ui::Button>(kModeButtons[k], ui::Rect::At(664 + 90.0f * k, 18, 84, 31), modes[k],
                                   ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(14);
    // The marker is a child of its button, a thin line near the lower edge, and stays hidden until
    // Write() turns it on.
    auto& marker = b.Add<ui::Panel>(kMarkers[k], ui::Rect::At(8, 26, 68, 3), ui::PanelStyle::Clear);
    marker.fill = screen::kGoldText;
    marker.active = false;
  }
  area.Add<ui::Button>(kOtherButtons[0], ui::Rect::At(1030, 18, 132, 31), "Gold/Exp per s", ui::ButtonStyle::Secondary)
      .Caption()
      .SetFontSize(13);
  area.Add<ui::Button>(kOtherButtons[1], ui::Rect::At(1168, 18, 31, 31), "?", ui::ButtonStyle::Secondary)
      .SetTooltip("How the auto stage modes move");

  // The per-second box, below the strip on the right.
  auto& box = area.Add<ui::Panel>("GPSBox", ui::Rect::At(872, 60, 420, 86), ui::PanelStyle::Card);
  auto& boxText = box.Add<ui::Label>("GPSEPS", ui::Rect::Fill(12, 8, 40, 8), "", 13);
  boxText.vAlign = ui::VAlign::Top;
  box.Add<ui::Button>(kOtherButtons[2], ui::Rect::Anchored({1, 0}, {1, 0}, -6, 6, 28, 26), "x",
                      ui::ButtonStyle::Secondary);
  // Both boxes start hidden; Write() alone shows or hides them afterwards, from the flags in
  // FightDisplay.
  box.active = false;

  // The new-stuff box, in the middle of the screen.
  auto& stuff = area.Add<ui::Panel>("NewStuffBox", ui::Rect::At(438, 150, 500, 210), ui::PanelStyle::Window, "New!");
  auto& stuffText = stuff.Add<ui::Label>("NewStuffText", ui::Rect::Fill(20, 44, 20, 60), "", 16);
  stuffText.hAlign = ui::HAlign::Center;
  stuff.Add<ui::Button>(kOtherButtons[3], screen::BottomStrip(14, 36, 170), "Close");
  stuff.active = false;
}

Binding::Binding(const ui::Binder& area) {
  heroBar_ = area.Bind<ui::Slider>("HeroHPBar").Ref();
  monsterBar_ = area.Bind<ui::Slider>("MonsterHPBar").Ref();
  heroText_ = area.Bind<ui::Label>("HeroHP").Ref();
  monsterText_ = area.Bind<ui::Label>("MonsterHP").Ref();
  for (int k = 0; k < 4; ++k) {
    markers_[k] = area.Bind<ui::Element>(kMarkers[k]).Ref();
    buttons_[k] = area.Bind<ui::Button>(kModeButtons[k]).Ref();
    // The two close buttons sit inside their boxes, yet they are looked up from the area like the
    // rest.
    buttons_[4 + k] = area.Bind<ui::Button>(kOtherButtons[k]).Ref();
  }
  box_ = area.Bind<ui::Panel>("GPSBox").Ref();
  boxText_ = area.Bind<ui::Label>("GPSEPS").Ref();
  newStuff_ = area.Bind<ui::Panel>("NewStuffBox").Ref();
  newStuffText_ = area.Bind<ui::Label>("NewStuffText").Ref();
}

void Binding::SetHandlers(const std::function<void(Action)>& handler) const {
  constexpr Action kActions[8] = {Action::ExpPerSecond, Action::GoldPerSecond, Action::Push,     Action::Quest,
                                  Action::PerSecondBox, Action::ModeHelp,      Action::CloseBox, Action::CloseNewStuff};
  for (int k = 0; k < 8; ++k) {
    // Each button gets its own copy of the handler and its action, since both the parameter and
    // the loop variable are gone by the time of a click. A reference that does not yield a button
    // is skipped.
    if (auto* b = ui::As<ui::Button>(buttons_[k])) b->SetOnClick([handler, action = kActions[k]] { handler(action); });
  }
}

void Binding::Write(const FightDisplay& d) const {
  ui::SetBar(heroBar_, d.HeroHPBar);
  ui::SetBar(monsterBar_, d.MonsterHPBar);
  SetText(heroText_, d.HeroHP);
  SetText(monsterText_, d.MonsterHP);
  const bool on[4] = {d.StageAutoEPSOn, d.StageAutoGPSOn, d.StageAutoPushOn, d.StageAutoQuestOn};
  for (int k = 0; k < 4; ++k) {
    Show(markers_[k], on[k]);
    // The selected look and the marker come from the same flag, so they agree.
    if (auto* b = ui::As<ui::Button>(buttons_[k])) b->selected = on[k];
    ui::SetLive(buttons_[k], d.StageAutoActs[k], d.StageAutoLock[k], d.StageAutoLiveTip[k]);
  }
  Show(box_, d.GPSBox);
  SetText(boxText_, d.GPSEPS);
  Show(newStuff_, d.NewStuffBox);
  SetText(newStuffText_, d.NewStuffText);
}

std::shared_ptr<Binding> BindArea(screen::GameScreen& screen) {
  ui::Binder frame = screen.FrameBinder("Fighting");
  ui::Element& area = frame.Bind<ui::Element>(kAreaName);
  // A second build would add every element twice under the same names, so an area that already has
  // children is only bound.
  if (area.Children().empty()) Build(area);
  return std::make_shared<Binding>(ui::Binder(area, "Fighting"));
}

}  // namespace vork::FightPanel
