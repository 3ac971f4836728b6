/*
 * Lays out the achievements tab from the catalogue and keeps it up to date. Build creates the
 * elements under names made from item and statistic numbers, and the Binding constructor finds
 * them again by those same names, so Build has to come first. SetHandlers turns clicks into an
 * Action with a number, while Write pushes a Display into the elements. Binding remembers the page
 * and the levels last written, which lets Write skip labels that already match.
 */
#include "achievements/AchievementsPanel.h"

#include "content/AchievementCatalogue.h"
#include "core/screen/ScreenStyle.h"
#include "platform/NumberFormat.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::AchievementsPanel {
namespace {

namespace ca = content::achievements;

constexpr float kPagesW = 190, kGap = 10;
constexpr float kViewX = kPagesW + kGap, kViewW = 790, kViewH = 372;
// The description takes what is left of 1352: it starts at 200 + 790 + 10 = 1000 and is 352 wide.
constexpr float kDescX = kViewX + kViewW + kGap, kDescW = 1352 - kDescX;
constexpr int kColumns = 4;
constexpr float kEntryGap = 6, kEntryH = 40;
// Four columns need five gaps, counting both edges: (790 - 5 * 6) / 4 = 190.
constexpr float kEntryW = (kViewW - (kColumns + 1) * kEntryGap) / kColumns;

// An entry's caption: the notice's label without its closing "Level", else the heading's words.
std::string Caption(const ca::StatRow& r) {
  std::string s;
  if (r.notice != nullptr) {
    s = r.notice;
    while (!s.empty() && (s.back() == ' ' || s.back() == ',')) s.pop_back();
    // The order matters: trailing spaces and commas go first so that the suffix is really at the
    // end, and again afterwards for any that stood before it. "Mana, Level, " becomes "Mana,
    // Level", then "Mana,", then "Mana". A label that is nothing but the suffix is kept.
    if (s.size() > 6 && s.ends_with(" Level")) s.resize(s.size() - 6);
    while (!s.empty() && (s.back() == ' ' || s.back() == ',')) s.pop_back();
    return s;
  }
  s = r.heading;
  // Each search starts again from the front after an erase, until no copy of the tag is left.
  for (std::string_view tag : {"<b>", "</b>", "\n"})
    for (auto at = s.find(tag); at != std::string::npos; at = s.find(tag)) s.erase(at, tag.size());
  return s;
}

void BuildPage(ui::Element& content, const ca::Page& page) {
  auto& view =
      content.Add<ui::Panel>(PageName(page.item), ui::Rect::At(kViewX, 0, kViewW, kViewH), ui::PanelStyle::Inset);
  // Page 1 is the one visible before the first Write, matching the manager's starting page.
  view.active = page.item == 1;
  int k = 0;
  for (const ca::StatRow& r : page.rows) {
    // k fills the grid row by row: k = 5 is column 1, row 1, so x = 6 + 196 = 202 and y = 6 + 46 =
    // 52.
    const float x = kEntryGap + static_cast<float>(k % kColumns) * (kEntryW + kEntryGap);
    const float y = kEntryGap + static_cast<float>(k / kColumns) * (kEntryH + kEntryGap);
    auto& b =
        view.Add<ui::Button>(StatName(r.number), ui::Rect::At(x, y, kEntryW, kEntryH), "", ui::ButtonStyle::Secondary);
    auto& caption =
        b.Add<ui::Label>(StatName(r.number) + "Caption", ui::Rect::At(8, 2, kEntryW - 52, kEntryH - 4), Caption(r), 12);
    caption.hAlign = ui::HAlign::Left;
    // Neither label is a pointer target, so a press on the text counts for the button beneath.
    caption.pointerTarget = false;
    auto& level = b.Add<ui::Label>(StatLevelName(r.number), ui::Rect::At(kEntryW - 46, 2, 40, kEntryH - 4), "0", 14);
    level.hAlign = ui::HAlign::Right;
    level.bold = true;
    level.color = screen::kGoldText;
    level.wrap = false;
    level.pointerTarget = false;
    ++k;
  }
}

}  // namespace

std::string PageButtonName(int item) { return "AchievementsPageButton" + std::to_string(item); }
std::string PageName(int item) { return "AchievementsPage" + std::to_string(item); }
std::string StatName(int number) { return "AchievementsStat" + std::to_string(number); }
std::string StatLevelName(int number) { return StatName(number) + "Level"; }

void Build(ui::Element& content) {
  for (const ca::Page& page : ca::kPages) {
    const float y = static_cast<float>(page.item - 1) * 46;
    content.Add<ui::Button>(PageButtonName(page.item), ui::Rect::At(0, y, kPagesW, 40), page.title,
                            ui::ButtonStyle::Secondary);
    BuildPage(content, page);
  }
  auto& desc =
      content.Add<ui::Panel>("AchievementsDescription", ui::Rect::At(kDescX, 0, kDescW, kViewH), ui::PanelStyle::Card);
  auto& caption = desc.Add<ui::Label>("AchievementsTrophyCaption", ui::Rect::At(12, 8, 120, 28), "Trophies", 15);
  caption.color = screen::kDimText;
  auto& trophies = desc.Add<ui::Label>("AchievementsTrophyCount", ui::Rect::At(132, 8, kDescW - 144, 28), "0", 18);
  trophies.hAlign = ui::HAlign::Right;
  trophies.bold = true;
  trophies.color = screen::kGoldText;
  auto& progress = desc.Add<ui::Label>("AchievementsProgressText", ui::Rect::At(12, 48, kDescW - 24, 60), "", 15);
  progress.vAlign = ui::VAlign::Top;
  auto& tasks = desc.Add<ui::Label>("AchievementsTasksText", ui::Rect::At(12, 116, kDescW - 24, 120), "", 14);
  tasks.vAlign = ui::VAlign::Top;
}

// Makes the same lookups as a real Binding, then drops the result; no handlers are attached.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

Binding::Binding(const ui::Binder& tab) {
  for (const ca::Page& page : ca::kPages) {
    // Items count from 1 and the arrays from 0, so each catalogue item must lie between 1 and
    // kPageCount.
    const auto at = static_cast<std::size_t>(page.item - 1);
    pageButtons_[at] = tab.Bind<ui::Button>(PageButtonName(page.item)).Ref();
    pages_[at] = tab.Bind<ui::Panel>(PageName(page.item)).Ref();
    for (const ca::StatRow& r : page.rows)
      entries_.push_back({r.number, page.item, tab.Bind<ui::Button>(StatName(r.number)).Ref(),
                          tab.Bind<ui::Label>(StatLevelName(r.number)).Ref()});
  }
  trophies_ = tab.Bind<ui::Label>("AchievementsTrophyCount").Ref();
  progress_ = tab.Bind<ui::Label>("AchievementsProgressText").Ref();
  tasks_ = tab.Bind<ui::Label>("AchievementsTasksText").Ref();
}

// Each callback holds its own copy of handler and of its number, so the caller's function object
// need not outlive this call.
void Binding::SetHandlers(const std::function<void(Action, int)>& handler) const {
  for (int item = 1; item <= kPageCount; ++item)
    ui::OnClick(pageButtons_[static_cast<std::size_t>(item - 1)], [handler, item] { handler(Action::Page, item); });
  for (const Entry& e : entries_) {
    const int number = e.number;
    ui::OnClick(e.button, [handler, number] { handler(Action::Stat, number); });
  }
  // The adventure page's own background takes the press, so that its release comes back to it.
  if (ui::Element* adventure = pages_[0].get()) {
    adventure->pointerTarget = true;
    adventure->On(ui::PointerEventType::Down, [](const ui::PointerEvent&) {});
    adventure->On(ui::PointerEventType::Up, [handler](const ui::PointerEvent&) { handler(Action::Release, 0); });
  }
}

void Binding::Write(const Display& d) {
  // page_ starts at 0, which is no page's item, so the first Write sets every panel's visibility
  // and every button's selection.
  if (d.page != page_) {
    page_ = d.page;
    for (int item = 1; item <= kPageCount; ++item) {
      const auto at = static_cast<std::size_t>(item - 1);
      ui::Show(pages_[at], item == page_);
      if (auto* b = ui::As<ui::Button>(pageButtons_[at])) b->selected = item == page_;
    }
  }
  for (Entry& e : entries_) {
    // Levels are asked for the shown page alone. Entries of other pages keep their old shown value
    // and are compared again when their page comes up.
    if (e.page != page_) continue;
    const double level = d.level(e.number);
    // The starting value of -1 differs from any level of 0 or more, so the first pass writes even
    // a level of 0.
    if (level == e.shown) continue;
    e.shown = level;
    ui::SetText(e.level, FormatDouble(level));
  }
  ui::SetText(trophies_, d.trophies);
  ui::SetText(progress_, d.progress);
  ui::SetText(tasks_, d.tasks);
}

// Changes no label itself: the shown page's labels follow at the next Write, the other pages' once
// they are shown.
void Binding::Forget() {
  for (Entry& e : entries_) e.shown = -1;
}

}  // namespace vork::AchievementsPanel
