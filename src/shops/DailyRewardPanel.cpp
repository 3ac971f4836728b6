/*
 * Lays out the daily tab and keeps it in step with DailyRewardDisplay. Build creates the elements
 * hidden or with empty texts where their state changes; a Binding later looks them up by name,
 * takes the click handlers and copies the display into them. The names are the only link between
 * the two halves, so a renamed element must be changed in Build, in the Binding constructor and in
 * Bind alike. Build has to run before a Binding is made.
 */
#include "shops/DailyRewardPanel.h"

#include <string>

#include "core/screen/GameScreen.h"
#include "core/screen/ScreenStyle.h"
#include "shops/DailyReward.h"
#include "shops/DailyTexts.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::DailyRewardPanel {
namespace {

constexpr float kDayW = 128, kDayH = 92, kDayGap = 10;
// Seven columns of 138 plus 20 put the side column at x = 986, just right of the card grid.
constexpr float kSideX = 7 * (kDayW + kDayGap) + 20, kSideW = 330;

// Shared by the builder and both binding functions, so the marker names cannot drift apart.
std::string ClaimedName(int day) { return "Day" + std::to_string(day) + "Claimed"; }

// The key picks a fixed text from DailyTexts, set once here and not written again by the Binding.
ui::Label& Caption(ui::Element& parent, const char* name, float y, const char* key) {
  auto& l = parent.Add<ui::Label>(name, ui::Rect::At(kSideX, y, kSideW, 20), DailyTexts::Fixed(key), 13);
  l.color = screen::kDimText;
  return l;
}

// Starts empty; Binding::Write fills it from the display.
ui::Label& Value(ui::Element& parent, const char* name, float y, int size) {
  auto& l = parent.Add<ui::Label>(name, ui::Rect::At(kSideX, y, kSideW, 28), "", size);
  l.bold = true;
  l.color = screen::kGoldText;
  return l;
}

// A breathing dot in the button's top right corner; the pointer passes to the button.
void BuildMarker(ui::Element& button, const char* name) {
  auto& marker =
      button.Add<ui::Panel>(name, ui::Rect::Anchored({1, 0}, {0.5f, 0.5f}, -9, 9, 12, 12), ui::PanelStyle::Clear);
  marker.fill = screen::kDemonRed;
  marker.pointerTarget = false;
  marker.SetTooltip("A daily reward is waiting for you");
  // Hidden until WriteMarkers finds a claim pending.
  marker.active = false;
}

}  // namespace

void Build(ui::Element& content) {
  for (int day = 1; day <= DailyReward::kCycleDays; ++day) {
    // Seven cards to a row: day 10 has column 9 % 7 = 2 and row 9 / 7 = 1, so it lands at x = 276,
    // y = 102.
    const float x = static_cast<float>((day - 1) % 7) * (kDayW + kDayGap);
    const float y = static_cast<float>((day - 1) / 7) * (kDayH + kDayGap);
    auto& card =
        content.Add<ui::Panel>("DailyDay" + std::to_string(day), ui::Rect::At(x, y, kDayW, kDayH),
                               day == DailyReward::kCycleDays ? ui::PanelStyle::Highlight : ui::PanelStyle::Card);
    auto& label = card.Add<ui::Label>("DailyDay" + std::to_string(day) + "Label", ui::Rect::At(0, 8, kDayW, 24),
                                      DailyTexts::DayLabel(day), 16);
    label.hAlign = ui::HAlign::Center;
    label.bold = true;
    auto& icon = card.Add<ui::Image>("DailyDay" + std::to_string(day) + "Icon",
                                     ui::Rect::At(kDayW / 2 - 20, 36, 40, 40), "DailyGift");
    icon.pointerTarget = false;
    // The last day gets no claimed cover, since claiming it sets both counters back to 0 and
    // clears the whole track at once. That is why the display holds 13 flags for 14 days.
    if (day == DailyReward::kCycleDays) continue;
    auto& claimed = card.Add<ui::Panel>(ClaimedName(day), ui::Rect::Fill(), ui::PanelStyle::Clear);
    claimed.fill = ui::Color::Rgb(0x10301C, 0.85f);
    // The cover fills the card but lets the pointer through, as the icon does.
    claimed.pointerTarget = false;
    claimed.active = false;
    auto& tick = claimed.Add<ui::Label>(ClaimedName(day) + "Text", ui::Rect::At(0, 52, kDayW, 30),
                                        DailyTexts::Fixed("claimed"), 15);
    tick.hAlign = ui::HAlign::Center;
    tick.bold = true;
    tick.color = screen::kGoldText;
  }

  Caption(content, "DailyNextClaimTitle", 0, "title.next");
  Value(content, "DailyNextClaimCounter", 20, 22);
  auto& claim =
      content.Add<ui::Button>("DailyClaimButton", ui::Rect::At(kSideX, 56, 160, 40), DailyTexts::Fixed("claim"));
  BuildMarker(claim, "DailyReady3");
  // While nothing can be claimed a cover takes the button's place.
  auto& cover = content.Add<ui::Panel>("DailyClaimedButton", ui::Rect::At(kSideX, 56, 160, 40), ui::PanelStyle::Inset);
  auto& coverText = cover.Add<ui::Label>("DailyClaimedButtonText", ui::Rect::Fill(), DailyTexts::Fixed("claimed"), 15);
  coverText.hAlign = ui::HAlign::Center;
  coverText.color = screen::kDimText;
  content.Add<ui::Button>("DailyBoxOpenButton", ui::Rect::At(kSideX + 170, 56, 120, 40), DailyTexts::Fixed("box.open"),
                          ui::ButtonStyle::Secondary);
  Caption(content, "DailyPowerTitle", 106, "title.power");
  Value(content, "DailyClaimPowerText", 124, 18);
  Caption(content, "DailyIncreaseTitle", 154, "title.increase");
  Value(content, "DailyNextPowerCounter", 172, 18);

  // Starts at y = 2 * 102 + 4 = 208, just under the two card rows, and is 956 wide, the width of
  // the grid without its last gap.
  auto& lastFrame = content.Add<ui::Panel>(
      "DailyLastRewardFrame", ui::Rect::At(0, 2 * (kDayH + kDayGap) + 4, 7 * (kDayW + kDayGap) - kDayGap, 150),
      ui::PanelStyle::Inset);
  auto& lastTitle = lastFrame.Add<ui::Label>("DailyLastRewardTitle", ui::Rect::At(12, 6, 400, 20),
                                             DailyTexts::Fixed("title.last"), 13);
  lastTitle.color = screen::kDimText;
  auto& last = lastFrame.Add<ui::Label>("DailyLastRewardText", ui::Rect::Fill(12, 28, 12, 6), "", 14);
  last.vAlign = ui::VAlign::Top;

  // Ends at x = 726 + 590 = 1316, the right edge of the side column, so while open it overlaps
  // that column and the last two card columns.
  auto& box = content.Add<ui::Panel>("DailyBox", ui::Rect::At(kSideX - 260, 0, 590, 360), ui::PanelStyle::Window);
  auto& boxText = box.Add<ui::Label>("DailyBoxText", ui::Rect::Fill(16, 14, 16, 56), DailyTexts::Fixed("box"), 14);
  boxText.vAlign = ui::VAlign::Top;
  // Its 36 of height and the gap of 10 below take 46, which fits in the 56 the text leaves free at
  // the bottom.
  box.Add<ui::Button>("DailyBoxCloseButton", ui::Rect::Anchored({0.5f, 1}, {0.5f, 1}, 0, -10, 140, 36),
                      DailyTexts::Fixed("box.close"));
  box.active = false;
}

Binding::Binding(const ui::Binder& tab, screen::GameScreen& screen) {
  // Slot day - 1 matches the index ClaimStatus uses for the same day in DayClaimed.
  for (int day = 1; day <= 13; ++day)
    claimed_[static_cast<std::size_t>(day - 1)] = tab.Bind<ui::Panel>(ClaimedName(day)).Ref();
  claim_ = tab.Bind<ui::Button>("DailyClaimButton").Ref();
  claimedCover_ = tab.Bind<ui::Panel>("DailyClaimedButton").Ref();
  next_ = tab.Bind<ui::Label>("DailyNextClaimCounter").Ref();
  power_ = tab.Bind<ui::Label>("DailyClaimPowerText").Ref();
  increase_ = tab.Bind<ui::Label>("DailyNextPowerCounter").Ref();
  last_ = tab.Bind<ui::Label>("DailyLastRewardText").Ref();
  box_ = tab.Bind<ui::Panel>("DailyBox").Ref();
  openBox_ = tab.Bind<ui::Button>("DailyBoxOpenButton").Ref();
  closeBox_ = tab.Bind<ui::Button>("DailyBoxCloseButton").Ref();
  ready3_ = tab.Bind<ui::Panel>("DailyReady3").Ref();
  // The main button belongs to the canvas, not to this tab, so it is looked up there and may be
  // absent.
  ui::Element* mainButton = screen.GetCanvas().Find(kMainButton);
  // The marker is added only when the canvas has none yet, so binding the tab a second time does
  // not put two dots on the button.
  if (mainButton != nullptr && screen.GetCanvas().Find("DailyReadyMain") == nullptr) {
    BuildMarker(*mainButton, "DailyReadyMain");
    screen.Pulse(*screen.GetCanvas().Find("DailyReadyMain"));
  }
  // Bound through the frame's binder because this marker lies outside the tab's own elements.
  readyMain_ = screen.FrameBinder("DailyReward").Bind<ui::Panel>("DailyReadyMain").Ref();
  if (ui::Element* e = ready3_.get()) screen.Pulse(*e);
}

// The cover gets no handler; DailyClaim also checks for itself that a claim is pending.
void Binding::SetHandlers(const Handlers& h) const {
  ui::OnClick(claim_, h.claim);
  ui::OnClick(openBox_, h.openBox);
  ui::OnClick(closeBox_, h.closeBox);
}

// Called by Update only while the tab is shown, so it may rewrite every text and flag without
// tracking changes.
void Binding::Write(const DailyRewardDisplay& d) const {
  ui::SetText(next_, d.NextClaimCounter);
  ui::SetText(power_, d.ClaimPowerText);
  ui::SetText(increase_, d.NextPowerCounter);
  ui::SetText(last_, d.LastRewardText);
  ui::Show(claimedCover_, d.ClaimedButtonShown);
  ui::Show(claim_, !d.ClaimedButtonShown);  // the cover's word in its place, not over its caption
  for (std::size_t k = 0; k < claimed_.size(); ++k) ui::Show(claimed_[k], d.DayClaimed[k]);
  // Opening or closing the box only sets the flag; the panel itself changes here, on the next
  // write.
  ui::Show(box_, d.DailyBoxShown);
}

// Kept apart from Write because Update calls it whether or not the tab is shown: the dot on the
// main button must work from other tabs.
void Binding::WriteMarkers(const DailyRewardDisplay& d) const {
  ui::Show(ready3_, d.DailyReady3);
  ui::Show(readyMain_, d.DailyReadyMain);
}

// Asks for the tab's names without keeping the references. DailyReadyMain is left out because it
// sits on the main button, and the captions because nothing writes to them after Build.
void Bind(const ui::Binder& tab) {
  for (int day = 1; day <= 13; ++day) tab.Bind<ui::Panel>(ClaimedName(day));
  for (const char* name : {"DailyClaimButton", "DailyBoxOpenButton", "DailyBoxCloseButton"}) tab.Bind<ui::Button>(name);
  for (const char* name : {"DailyClaimedButton", "DailyBox", "DailyReady3"}) tab.Bind<ui::Panel>(name);
  for (const char* name :
       {"DailyNextClaimCounter", "DailyClaimPowerText", "DailyNextPowerCounter", "DailyLastRewardText"})
    tab.Bind<ui::Label>(name);
}

}  // namespace vork::DailyRewardPanel
