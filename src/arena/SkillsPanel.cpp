/*
 * Builds the skills window as a tree of named elements, then finds the same elements by name and
 * drives them. Build creates the window and the description box hidden; a Binding turns each name
 * into a reference, SetHandlers sends the buttons of every row to one handler with an action and a
 * row index, and Write copies a SkillsDisplay onto the elements. The name functions are the link
 * between the two halves, so both must go through them.
 */
#include "arena/SkillsPanel.h"

#include "arena/SkillsMain.h"
#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::SkillsPanel {
namespace {

namespace A = content::arena;

// Over the pit cards and, for the description, over the side window (the arena panel's layout).
constexpr float kInfoX = 930, kInfoW = 422;
// The rows start to the right of the amount strip. Ten rows of 29 from y 6 put the last one at
// 267, and its 25 high controls end at 292, inside the window's 302.
constexpr float kRowsX = ManaInputPanel::kWidth + 14, kRowH = 29;

std::string Named(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  return "Arena" + std::string(a) + std::string(b) + std::string(c);
}

}  // namespace

std::string DescribeButton(int k) { return Named("Click", A::kSkills[k].button); }
std::string AddButton(int k) { return Named(A::kSkills[k].button, "AddMana"); }
std::string LowerButton(int k) { return Named(A::kSkills[k].button, "LowerMana"); }
// Labels and bars take their names from other columns of the table than the buttons do, so a
// change to one column renames only some of a row's elements.
std::string ManaText(int k) { return Named(A::kSkills[k].prefix, "ManaText"); }
std::string TimeleftText(int k) { return Named(A::kSkills[k].refresh, "TimeleftText"); }
std::string ExpBar(int k) { return Named(A::kSkills[k].prefix, "ExpBar"); }

void Build(ui::Element& content) {
  auto& window = content.Add<ui::Panel>(std::string(kWindow), ui::Rect::At(0, 72, 920, 302), ui::PanelStyle::Card);
  window.active = false;
  ManaInputPanel::Build(window, kFeature, 6, 6);
  for (int k = 0; k < SkillsMain::kCount; ++k) {
    const float y = 6 + static_cast<float>(k) * kRowH;
    float x = kRowsX;
    // Each call returns a cell at the current x and moves x past it by the width plus 6, so the
    // order of the Add calls below is the order of the columns.
    auto place = [&](float w, float h = kRowH - 4, float down = 0) {
      const ui::Rect r = ui::Rect::At(x, y + down, w, h);
      x += w + 6;
      return r;
    };
    // The name without its colour tag.
    std::string name = A::kSkills[k].title;
    // A title without a tag comes through whole: find gives npos, npos + 1 wraps to 0, and the
    // second cut then takes everything.
    name = name.substr(name.find('>') + 1);
    name = name.substr(0, name.find('<'));
    window.Add<ui::Button>(DescribeButton(k), place(150), name, ui::ButtonStyle::Flat);
    auto& mana = window.Add<ui::Label>(ManaText(k), place(110), "0", 13);
    mana.shrinkToFit = true;
    window.Add<ui::Button>(AddButton(k), place(40), "+", ui::ButtonStyle::Secondary);
    window.Add<ui::Button>(LowerButton(k), place(40), "-", ui::ButtonStyle::Secondary);
    auto& left = window.Add<ui::Label>(TimeleftText(k), place(120), "", 13);
    left.shrinkToFit = true;
    ui::AddBar(window, ExpBar(k), place(150, 10, 8), screen::kManaBlue);
  }
  auto& info = content.Add<ui::Panel>(std::string(kInfo), ui::Rect::At(kInfoX, 34, kInfoW, 340), ui::PanelStyle::Inset);
  info.active = false;
  info.pointerTarget = false;
  auto& title = info.Add<ui::Label>(std::string(kTitle), ui::Rect::At(8, 6, kInfoW - 16, 28), "", 16);
  title.bold = true;
  auto& text = info.Add<ui::Label>(std::string(kDescription), ui::Rect::At(8, 40, kInfoW - 16, 292), "", 13);
  text.vAlign = ui::VAlign::Top;
  text.shrinkToFit = true;
}

Binding::Binding(const ui::Binder& tab) {
  window_ = tab.Bind<ui::Panel>(std::string(kWindow)).Ref();
  info_ = tab.Bind<ui::Panel>(std::string(kInfo)).Ref();
  title_ = tab.Bind<ui::Label>(std::string(kTitle)).Ref();
  description_ = tab.Bind<ui::Label>(std::string(kDescription)).Ref();
  for (std::size_t k = 0; k < kCount; ++k) {
    const int i = static_cast<int>(k);
    describe_[k] = tab.Bind<ui::Button>(DescribeButton(i)).Ref();
    add_[k] = tab.Bind<ui::Button>(AddButton(i)).Ref();
    lower_[k] = tab.Bind<ui::Button>(LowerButton(i)).Ref();
    mana_[k] = tab.Bind<ui::Label>(ManaText(i)).Ref();
    timeleft_[k] = tab.Bind<ui::Label>(TimeleftText(i)).Ref();
    bars_[k] = tab.Bind<ui::Slider>(ExpBar(i)).Ref();
  }
}

// Each closure holds its own copy of the handler and its row index, so the argument need not
// outlive this call.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  for (std::size_t k = 0; k < kCount; ++k) {
    const int i = static_cast<int>(k);
    ui::OnClick(describe_[k], [handler, i] { handler(Action::Describe, i); });
    ui::OnClick(add_[k], [handler, i] { handler(Action::Add, i); });
    ui::OnClick(lower_[k], [handler, i] { handler(Action::Lower, i); });
  }
}

// Hiding stops here because the display is filled only while the window shows; the hidden elements
// keep their last texts until the next shown write.
void Binding::Write(const SkillsDisplay& d, bool shown) const {
  ui::Show(window_, shown);
  ui::Show(info_, shown);
  if (!shown) return;
  ui::SetText(title_, d.title);
  ui::SetText(description_, d.description);
  for (std::size_t k = 0; k < kCount; ++k) {
    ui::SetText(mana_[k], d.mana[k]);
    ui::SetText(timeleft_[k], d.timeLeft[k]);
    ui::SetBar(bars_[k], d.bars[k]);
    ui::SetLive(add_[k], d.canAdd[k], d.addWhyNot[k]);
    ui::SetLive(lower_[k], d.canLower[k], d.lowerWhyNot[k]);
  }
}

}  // namespace vork::SkillsPanel
