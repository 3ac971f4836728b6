/*
 * Lays out the event window and ties it to the game by element names. Build creates the elements,
 * a Binding made afterwards looks the same names up and keeps references to them, SetHandlers
 * attaches the clicks, and Write copies a GameEventDisplay onto the window. The repeated names
 * come from shared helpers, so that creation and lookup agree; the single ones are spelled out in
 * both places and must be changed together.
 */
#include "shops/EventPanel.h"

#include "core/screen/ScreenStyle.h"
#include "shops/EventTexts.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::EventPanel {
namespace {

// Indexed by bar, 0 to 2, and part of the element names, so the order decides which bar a handler
// or display entry reaches.
constexpr const char* kBarNames[kCandyBarCount] = {"One", "Two", "Three"};
constexpr const char* kBarTitles[kCandyBarCount] = {"bar1", "bar2", "bar3"};
constexpr float kFigure = 58, kFigureGap = 6;
constexpr float kBarsX = 760, kBarW = 560, kBarH = 84;

// BarName(1, "Slider") gives "CandyBarTwoSlider". The index is not checked, so it must stay below
// kCandyBarCount.
std::string BarName(int bar, const char* part) { return "CandyBar" + std::string(kBarNames[bar]) + part; }

}  // namespace

std::string SnowmanName(int k) { return "Snowmen" + std::to_string(k); }
std::string UpgradeName(int bar) { return "EventCandyBar" + std::string(kBarNames[bar]) + "UpgradeButton"; }

void Build(ui::Element& content) {
  auto& title = content.Add<ui::Label>("EventTitle", ui::Rect::At(0, 0, 700, 30), EventTexts::Fixed("title"), 22);
  title.bold = true;
  title.color = screen::kGoldText;
  auto& help = content.Add<ui::Label>("EventHelp", ui::Rect::At(0, 30, 700, 36), EventTexts::Fixed("help"), 12);
  help.color = screen::kDimText;
  auto& level = content.Add<ui::Label>("SpookyMonsterLevelText", ui::Rect::At(0, 70, 700, 28), "", 18);
  level.bold = true;
  ui::AddBar(content, "SpookyMonsterHPSlider", ui::Rect::At(0, 102, 700, 22));
  content.Add<ui::Label>("SpookyMonsterHPText", ui::Rect::At(0, 126, 700, 22), "", 14);
  // The figures of the snowmen built, one for every five, in three rows of seven.
  for (int k = 1; k <= kSnowmenFigures; ++k) {
    // The grid counts from 0 while the names count from 1. Figure 9 has k - 1 = 8: column 8 % 7 =
    // 1 gives x = 64, and row 8 / 7 = 1 gives y = 156 + 64 = 220. The row must be divided as
    // integers before the cast, or the figures would step down a little each instead of by rows.
    const float x = static_cast<float>((k - 1) % 7) * (kFigure + kFigureGap);
    const float y = 156 + static_cast<float>((k - 1) / 7) * (kFigure + kFigureGap);
    auto& figure = content.Add<ui::Image>(SnowmanName(k), ui::Rect::At(x, y, kFigure, kFigure), SnowmanName(k));
    figure.pointerTarget = false;
    // Hidden until a Write finds its SnowmenShown entry set.
    figure.active = false;
  }

  auto& flakesTitle = content.Add<ui::Label>("EventFlakesTitle", ui::Rect::At(kBarsX, 0, 200, 20),
                                             EventTexts::Fixed("flakes.title"), 13);
  flakesTitle.color = screen::kDimText;
  auto& candy = content.Add<ui::Label>("TotalCandyText", ui::Rect::At(kBarsX, 20, 300, 28), "", 20);
  candy.bold = true;
  candy.color = screen::kGoldText;
  content.Add<ui::Button>("EventRewardBoxOpenButton", ui::Rect::At(kBarsX + 400, 10, 160, 36),
                          EventTexts::Fixed("box.open"), ui::ButtonStyle::Secondary);
  for (int bar = 0; bar < kCandyBarCount; ++bar) {
    // Cards are 84 high with a gap of 8, so they start at 60, 152 and 244. The positions inside a
    // card are its own: the button ends at 390 + 160 = 550 of 560.
    const float y = 60 + static_cast<float>(bar) * (kBarH + 8);
    auto& card = content.Add<ui::Panel>(BarName(bar, "Card"), ui::Rect::At(kBarsX, y, kBarW, kBarH));
    auto& name = card.Add<ui::Label>(BarName(bar, "Title"), ui::Rect::At(10, 6, 200, 20),
                                     EventTexts::Fixed(kBarTitles[bar]), 15);
    name.bold = true;
    ui::AddBar(card, BarName(bar, "Slider"), ui::Rect::At(10, 30, 360, 16));
    card.Add<ui::Label>(BarName(bar, "IncomeText"), ui::Rect::At(10, 52, 360, 22), "", 13);
    card.Add<ui::Label>(BarName(bar, "CostText"), ui::Rect::At(390, 6, 160, 22), "", 13);
    card.Add<ui::Button>(UpgradeName(bar), ui::Rect::At(390, 34, 160, 40), EventTexts::Fixed("upgrade"));
  }

  // Covers x 180 to 600 and y 40 to 340, over the level line and part of the figures, and is added
  // after them.
  auto& box = content.Add<ui::Panel>("RewardBox", ui::Rect::At(180, 40, 420, 300), ui::PanelStyle::Window);
  // The last inset, 54, keeps the text clear of the close button, which is 36 high and sits 10
  // from the bottom edge.
  auto& reward = box.Add<ui::Label>("RewardText", ui::Rect::Fill(16, 10, 16, 54), "", 14);
  reward.vAlign = ui::VAlign::Top;
  box.Add<ui::Button>("EventRewardBoxCloseButton", ui::Rect::Anchored({0.5f, 1}, {0.5f, 1}, 0, -10, 140, 36),
                      EventTexts::Fixed("box.close"));
  box.active = false;
}

// Needs the tree that Build made. The element type asked for has to match the one created under
// that name, and the bars added with AddBar are looked up as sliders.
Binding::Binding(const ui::Binder& tab) {
  for (int k = 1; k <= kSnowmenFigures; ++k)
    snowmen_[static_cast<std::size_t>(k - 1)] = tab.Bind<ui::Image>(SnowmanName(k)).Ref();
  for (int bar = 0; bar < kCandyBarCount; ++bar) {
    const auto b = static_cast<std::size_t>(bar);
    sliders_[b] = tab.Bind<ui::Slider>(BarName(bar, "Slider")).Ref();
    income_[b] = tab.Bind<ui::Label>(BarName(bar, "IncomeText")).Ref();
    cost_[b] = tab.Bind<ui::Label>(BarName(bar, "CostText")).Ref();
    upgrade_[b] = tab.Bind<ui::Button>(UpgradeName(bar)).Ref();
  }
  level_ = tab.Bind<ui::Label>("SpookyMonsterLevelText").Ref();
  hp_ = tab.Bind<ui::Label>("SpookyMonsterHPText").Ref();
  hpSlider_ = tab.Bind<ui::Slider>("SpookyMonsterHPSlider").Ref();
  candy_ = tab.Bind<ui::Label>("TotalCandyText").Ref();
  box_ = tab.Bind<ui::Panel>("RewardBox").Ref();
  reward_ = tab.Bind<ui::Label>("RewardText").Ref();
  openBox_ = tab.Bind<ui::Button>("EventRewardBoxOpenButton").Ref();
  closeBox_ = tab.Bind<ui::Button>("EventRewardBoxCloseButton").Ref();
}

void Binding::SetHandlers(const Handlers& h) const {
  // The lambda copies both the handler and the bar number, since it runs long after the loop and
  // the caller's Handlers may be gone.
  for (int bar = 0; bar < kCandyBarCount; ++bar)
    ui::OnClick(upgrade_[static_cast<std::size_t>(bar)], [up = h.upgrade, bar] { up(bar); });
  ui::OnClick(openBox_, h.openBox);
  ui::OnClick(closeBox_, h.closeBox);
}

// One-way and complete: every shown value is set from the display on each call, and nothing is
// read back from the window.
void Binding::Write(const GameEventDisplay& d) const {
  ui::SetText(level_, d.SpookyMonsterLevelText);
  ui::SetText(hp_, d.SpookyMonsterHPText);
  ui::SetBar(hpSlider_, d.HPSlider);
  ui::SetText(candy_, d.TotalCandyText);
  ui::SetText(reward_, d.RewardText);
  ui::Show(box_, d.RewardBoxShown);
  // The four arrays of bar references share one length, so the size of sliders_ serves for them
  // all.
  for (std::size_t b = 0; b < sliders_.size(); ++b) {
    ui::SetBar(sliders_[b], d.BarSlider[b]);
    ui::SetText(income_[b], d.IncomeText[b]);
    ui::SetText(cost_[b], d.CostText[b]);
    // The reason text goes along with the flag, so both have to be filled for the same state.
    ui::SetLive(upgrade_[b], d.CanUpgrade[b], d.UpgradeWhyNot[b]);
  }
  // Entry 0 is "Snowmen1", matching the k - 1 used when the references were stored.
  for (std::size_t k = 0; k < snowmen_.size(); ++k) ui::Show(snowmen_[k], d.SnowmenShown[k]);
}

// Runs the lookups and drops the references: no handler is attached and nothing is written. To
// drive the window, keep a Binding instead.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::EventPanel
