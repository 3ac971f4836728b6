/*
 * Builds the cooking window as a tree of named elements and later fills it through references
 * found by those names. Build lays out six pages, four with rows of cook lines and two with
 * special lines, plus the box for the fish hover. Binding and HoverBinding look the same names up
 * again, so Build has to run first. Their SetHandlers methods pass clicks and hovers out with the
 * number of what was hit; their Write methods bring texts, times, the page shown and the locks
 * back in.
 */
#include "fishing/CookingPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/screen/ScreenStyle.h"
#include "fishing/CookingDisplay.h"
#include "fishing/CookingTables.h"
#include "fishing/FishingDisplay.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTables.h"
#include "fishing/FishingTexts.h"
#include "fishing/FishingTooltip.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::CookingPanel {
namespace {

constexpr int kCookableSpecials = 6;
constexpr float kTop = 40, kPageW = 990, kPageH = 392, kGap = 12;
// (990 - 24) / 3 = 322 for a row card and (990 - 36) / 4 = 238.5 for a special one, so the cards
// and the gaps between them fill the page's width.
constexpr float kRowW = (kPageW - 2 * kGap) / 3, kSpecialW = (kPageW - 3 * kGap) / 4;
constexpr float kHoverX = kPageW + kGap, kHoverW = 1352 - kHoverX, kHoverH = 432;
// The third entry ends at 92 + 3 * 98 - 6 = 380, inside the card's 392.
constexpr float kLineTop = 92, kLineH = 98;
constexpr std::array<const char*, kPages> kPageCaptions = {"Rows 1-3",   "Rows 4-6",  "Rows 7-9",
                                                           "Rows 10-12", "Special I", "Special II"};

// Which lines and rows the mastery opens (a row's cover also lies over its first line); the others are open
// from the start.
bool LineHasCover(int line) {
  // Asked by BuildRow and by Binding alike, so that a cover is looked up just where one was built.
  for (const fishing::CoverRow& r : fishing::CoverRows())
    if (r.lines[0] == line || r.lines[1] == line) return true;
  return false;
}
bool RowHasCover(int row) {
  for (const fishing::CoverRow& r : fishing::CoverRows())
    if (r.row == row) return true;
  return false;
}

// A cover that is the only lock of what lies under it: it takes the pointer.
void BlockingCover(ui::Element& parent, const std::string& name, ui::Rect rect) {
  // Shown from the start, so what it covers stays shut until Binding::Write brings the state of
  // the lock. As a pointer target it keeps both the click and the hover from what lies below.
  ui::Panel& cover = screen::LockCover(parent, name, rect, 12);
  cover.pointerTarget = true;
  cover.active = true;
}

// An experience text "372\n/\n1.4k" on one line.
std::string OneLine(std::string text) {
  // Works on its own copy; the text in the display keeps its line breaks.
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

ui::Label& Caption(ui::Element& parent, const std::string& name, ui::Rect rect, const std::string& text) {
  ui::Label& l = screen::LineLabel(parent, name, rect, text, 11);
  l.color = screen::kDimText;
  return l;
}

// A number that fits its box: long texts are drawn smaller rather than cut.
ui::Label& Value(ui::Element& parent, const std::string& name, ui::Rect rect, float size, bool bold = false) {
  ui::Label& l = parent.Add<ui::Label>(name, rect, "", size);
  l.bold = bold;
  l.shrinkToFit = true;
  return l;
}

// Level, experience and permanent bonus of a row or a special line, side by side from `y`.
void BuildStats(ui::Element& card, const std::string& stem, float y, float width) {
  const float w = (width - 20) / 3;
  Caption(card, stem + "LevelCaption", ui::Rect::At(10, y, w, 14), "Level");
  Caption(card, stem + "ExpCaption", ui::Rect::At(10 + w, y, w, 14), "Exp");
  Caption(card, stem + "PermaCaption", ui::Rect::At(10 + 2 * w, y, w, 14), "Permanent");
  // The stem ends at the number, so these come out as the names Binding asks for, such as
  // CookingRow3LevelText.
  Value(card, stem + "LevelText", ui::Rect::At(10, y + 16, w, 20), 16, true);
  // On the level's line: "372 / 1.4k" (the text breaks its lines around the slash; the panel joins them).
  auto& exp = Value(card, stem + "ExpText", ui::Rect::At(10 + w, y + 16, w - 6, 20), 12);
  exp.wrap = false;
  Value(card, stem + "PermaText", ui::Rect::At(10 + 2 * w, y + 16, w, 20), 14).color = screen::kExpGreen;
}

// The fish one cook of the line takes, each its picture and name, three to a line (the hover gives how many).
void BuildRecipe(ui::Element& entry, int line) {
  constexpr int kPerLine = 3;
  // A cell is (322 - 28) / 3 = 98 wide. Two lines of 20 from y = 48 end at 88 in an entry 92 high,
  // so six fish fit.
  constexpr float kCellW = (kRowW - 28) / kPerLine, kCellH = 20, kIcon = 18;
  const std::vector<std::int32_t>& recipe = cooking::Lines()[static_cast<std::size_t>(line - 1)].recipe;
  for (std::size_t k = 0; k < recipe.size(); ++k) {
    const float x = 8 + static_cast<float>(k % kPerLine) * kCellW;
    const float y = 48 + static_cast<float>(k / kPerLine) * kCellH;
    const std::string stem = LineName(line, "Fish") + std::to_string(k + 1);
    entry.Add<ui::Image>(stem + "Icon", ui::Rect::At(x, y + 1, kIcon, kIcon), FishingMain::FishIcon(recipe[k]))
        .pointerTarget = false;
    auto& name = entry.Add<ui::Label>(stem + "Name", ui::Rect::At(x + kIcon + 3, y, kCellW - kIcon - 6, kCellH),
                                      FishingTexts::FishName(recipe[k]), 11);
    name.wrap = false;
    name.shrinkToFit = true;
    // Neither picture nor name takes the pointer, so it is left to the entry, which carries the
    // fish hover.
    name.pointerTarget = false;
  }
}

void BuildRow(ui::Element& page, int row, int column) {
  auto& card =
      page.Add<ui::Panel>(RowName(row, ""), ui::Rect::At(static_cast<float>(column) * (kRowW + kGap), 0, kRowW, kPageH),
                          ui::PanelStyle::Card);
  auto& title = screen::LineLabel(card, RowName(row, "Title"), ui::Rect::At(10, 4, kRowW - 20, 20),
                                  "Row " + std::to_string(row), 14, true);
  title.color = screen::kGoldText;
  BuildStats(card, RowName(row, ""), 26, kRowW);
  for (int k = 0; k < 3; ++k) {
    const int line = 3 * row - 2 + k;
    const float y = kLineTop + static_cast<float>(k) * kLineH;
    // The entry is what the pointer rests on for the fish hover; its cover lies over it.
    auto& entry =
        card.Add<ui::Panel>(LineName(line, "Entry"), ui::Rect::At(6, y, kRowW - 12, kLineH - 6), ui::PanelStyle::Inset);
    entry.pointerTarget = true;
    entry.Add<ui::Button>(LineName(line, "Button"), ui::Rect::At(8, 8, 96, 36), "Cook " + std::to_string(line))
        .SetTooltip("Cook 100 of each fish of the line's recipe");
    Value(entry, LineName(line, "BuffText"), ui::Rect::At(112, 6, kRowW - 132, 22), 14, true).color = screen::kExpGreen;
    Value(entry, LineName(line, "TimerText"), ui::Rect::At(112, 30, kRowW - 132, 18), 13);
    BuildRecipe(entry, line);
    // A child of the card, added after the entry with the same rectangle, so it lies over the
    // entry and its button.
    if (LineHasCover(line)) BlockingCover(card, LineName(line, "Lock"), ui::Rect::At(6, y, kRowW - 12, kLineH - 6));
  }
  // Reaches from 24 to 184: the title stays in view, while the figures and the first entry, which
  // ends at 92 + 92 = 184, are covered.
  if (RowHasCover(row))
    BlockingCover(card, RowName(row, "Lock"), ui::Rect::At(6, 24, kRowW - 12, kLineTop + kLineH - 30));
}

void BuildSpecial(ui::Element& page, int s, int column) {
  auto& card = page.Add<ui::Panel>(SpecialName(s, ""),
                                   ui::Rect::At(static_cast<float>(column) * (kSpecialW + kGap), 0, kSpecialW, kPageH),
                                   ui::PanelStyle::Card);
  auto& title = screen::LineLabel(card, SpecialName(s, "Title"), ui::Rect::At(10, 4, kSpecialW - 20, 20),
                                  "Special " + std::to_string(s), 14, true);
  title.color = screen::kGoldText;
  // The entry is what the pointer rests on for the fish hover; its cover lies over it.
  auto& entry =
      card.Add<ui::Panel>(SpecialName(s, "Entry"), ui::Rect::At(0, 24, kSpecialW, kPageH - 30), ui::PanelStyle::Clear);
  entry.pointerTarget = true;
  BuildStats(entry, SpecialName(s, ""), 2, kSpecialW);
  // The cards without a cook still get their level, buff and time labels, as Binding looks those
  // up for the eight lines alike.
  if (s <= kCookableSpecials) {
    entry.Add<ui::Button>(SpecialName(s, "Button"), ui::Rect::At(10, 76, kSpecialW - 20, 36), "Cook")
        .SetTooltip("Cook 250 of each of four fish and 100 of the special one");
  } else {
    Caption(entry, SpecialName(s, "Button"), ui::Rect::At(10, 76, kSpecialW - 20, 36), "Nothing to cook yet").hAlign =
        ui::HAlign::Center;
  }
  Value(entry, SpecialName(s, "BuffText"), ui::Rect::At(10, 122, kSpecialW - 20, 22), 14, true).color =
      screen::kExpGreen;
  Value(entry, SpecialName(s, "TimerText"), ui::Rect::At(10, 148, kSpecialW - 20, 18), 13);
  // Added without a test, unlike the covers in BuildRow: each special line has one, and Binding
  // looks up all eight.
  BlockingCover(card, SpecialName(s, "Lock"), ui::Rect::At(6, 24, kSpecialW - 12, kPageH - 30));
}

}  // namespace

// These names are the contract between Build and the bindings: LineName(5, "BuffText") is
// CookingLine5BuffText. A part renamed in Build has to be renamed in the lookups too. For rows and
// special lines an empty part gives the card's own name and the stem for BuildStats.
std::string LineName(int line, const char* part) { return "CookingLine" + std::to_string(line) + part; }
std::string RowName(int row, const char* part) { return "CookingRow" + std::to_string(row) + part; }
std::string SpecialName(int s, const char* part) { return "CookingSLine" + std::to_string(s) + part; }
std::string PageName(int page) { return "CookingPage" + std::to_string(page); }

void Build(ui::Element& content) {
  screen::LineLabel(content, "CookingLevelText", ui::Rect::At(0, 4, 200, 26), "", 18, true).color = screen::kGoldText;
  screen::LineLabel(content, "CookingExpText", ui::Rect::At(210, 4, 190, 26), "", 14);
  for (int p = 1; p <= kPages; ++p) {
    content.Add<ui::Button>(PageName(p) + "Button", ui::Rect::At(410 + static_cast<float>(p - 1) * 96, 2, 90, 30),
                            kPageCaptions[static_cast<std::size_t>(p - 1)], ui::ButtonStyle::Secondary);
    auto& page = content.Add<ui::Panel>(PageName(p), ui::Rect::At(0, kTop, kPageW, kPageH), ui::PanelStyle::Clear);
    page.active = p == 1;
    if (p <= 4) {
      // Page 2 has rows 4 to 6: 3 * 1 + c + 1 for c from 0 to 2.
      for (int c = 0; c < 3; ++c) BuildRow(page, 3 * (p - 1) + c + 1, c);
    } else {
      for (int c = 0; c < 4; ++c) BuildSpecial(page, 4 * (p - 5) + c + 1, c);
    }
  }
  auto& box =
      content.Add<ui::Panel>("CookingToolTipBox", ui::Rect::At(kHoverX, 0, kHoverW, kHoverH), ui::PanelStyle::Card);
  box.active = false;
  // The box does not take the pointer, so showing it cannot draw the pointer off the entry that
  // opened it.
  box.pointerTarget = false;
  auto column = [&box](const char* name, float x, float w, ui::HAlign align) {
    auto& l = box.Add<ui::Label>(name, ui::Rect::At(x, 8, w, kHoverH - 16), "", 10.5f);
    l.vAlign = ui::VAlign::Top;
    l.hAlign = align;
    // A wrapped line would push those after it down, out of step with the other column.
    l.wrap = false;
    l.shrinkToFit = true;
    l.pointerTarget = false;
  };
  column("CookingToolTipText", 12, kHoverW * 0.62f - 12, ui::HAlign::Left);
  column("CookingToolTip2Text", kHoverW * 0.62f, kHoverW * 0.38f - 12, ui::HAlign::Right);
}

// Does the lookups of both bindings and keeps nothing: the two objects end with the function.
void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  HoverBinding hover(tab);
}

// The arrays are indexed by the number itself, from 1, so slot 0 stays unused. The display and
// time arrays that Write reads are numbered the same way.
Binding::Binding(const ui::Binder& tab) {
  level_ = tab.Bind<ui::Label>("CookingLevelText").Ref();
  exp_ = tab.Bind<ui::Label>("CookingExpText").Ref();
  for (int p = 1; p <= kPages; ++p) {
    pages_[static_cast<std::size_t>(p)] = tab.Bind<ui::Panel>(PageName(p)).Ref();
    pageButtons_[static_cast<std::size_t>(p)] = tab.Bind<ui::Button>(PageName(p) + "Button").Ref();
  }
  for (int r = 1; r <= kRows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    rowLevel_[i] = tab.Bind<ui::Label>(RowName(r, "LevelText")).Ref();
    rowExp_[i] = tab.Bind<ui::Label>(RowName(r, "ExpText")).Ref();
    rowPerma_[i] = tab.Bind<ui::Label>(RowName(r, "PermaText")).Ref();
    // A row without a cover keeps an empty reference, which Write still hands to ui::Show.
    if (RowHasCover(r)) rowLock_[i] = tab.Bind<ui::Panel>(RowName(r, "Lock")).Ref();
  }
  for (int n = 1; n <= kLines; ++n) {
    const auto i = static_cast<std::size_t>(n);
    lineButton_[i] = tab.Bind<ui::Button>(LineName(n, "Button")).Ref();
    lineBuff_[i] = tab.Bind<ui::Label>(LineName(n, "BuffText")).Ref();
    lineTimer_[i] = tab.Bind<ui::Label>(LineName(n, "TimerText")).Ref();
    if (LineHasCover(n)) lineLock_[i] = tab.Bind<ui::Panel>(LineName(n, "Lock")).Ref();
  }
  for (int s = 1; s <= kSpecialLines; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // For 7 and 8 the name belongs to a label, so their slots stay empty; SetHandlers stops at the
    // same number.
    if (s <= kCookableSpecials) sButton_[i] = tab.Bind<ui::Button>(SpecialName(s, "Button")).Ref();
    sLevel_[i] = tab.Bind<ui::Label>(SpecialName(s, "LevelText")).Ref();
    sExp_[i] = tab.Bind<ui::Label>(SpecialName(s, "ExpText")).Ref();
    sPerma_[i] = tab.Bind<ui::Label>(SpecialName(s, "PermaText")).Ref();
    sBuff_[i] = tab.Bind<ui::Label>(SpecialName(s, "BuffText")).Ref();
    sTimer_[i] = tab.Bind<ui::Label>(SpecialName(s, "TimerText")).Ref();
    sLock_[i] = tab.Bind<ui::Panel>(SpecialName(s, "Lock")).Ref();
  }
}

void Binding::SetHandlers(const Handlers& h) const {
  // The lambda holds its own copy of the handler and the number, so h need not outlive this call.
  for (int n = 1; n <= kLines; ++n) ui::OnClick(lineButton_[static_cast<std::size_t>(n)], [f = h.cook, n] { f(n); });
  for (int s = 1; s <= kCookableSpecials; ++s)
    ui::OnClick(sButton_[static_cast<std::size_t>(s)], [f = h.special, s] { f(s); });
  for (int p = 1; p <= kPages; ++p) ui::OnClick(pageButtons_[static_cast<std::size_t>(p)], [f = h.page, p] { f(p); });
}

// The version decides just on the texts taken from d. Times, page and locks come in as separate
// arguments it says nothing about, so they are written on every call.
void Binding::Write(const CookingDisplay& d, const std::array<std::string, kLines + 1>& lineTimes,
                    const std::array<std::string, kSpecialLines + 1>& specialTimes, int page,
                    const FishingDisplay& locks) const {
  // The labels' texts are compared with the shown ones only when one of them was built again.
  const bool texts = !wrote_ || d.Version != wroteVersion_;
  // Without this flag, a first display whose Version equals the starting value of wroteVersion_
  // would stay unwritten until its version changed.
  wrote_ = true;
  wroteVersion_ = d.Version;
  if (texts) {
    ui::SetText(level_, d.CookingLevelText);
    ui::SetText(exp_, d.CookingExpText);
  }
  for (int p = 1; p <= kPages; ++p) {
    ui::Show(pages_[static_cast<std::size_t>(p)], p == page);
    // The page shown is drawn as the chosen one of the row.
    if (auto* b = ui::As<ui::Button>(pageButtons_[static_cast<std::size_t>(p)])) b->selected = p == page;
  }
  for (std::size_t r = 1; r <= kRows; ++r) {
    if (texts) {
      ui::SetText(rowLevel_[r], d.RowLevelText[r]);
      ui::SetText(rowExp_[r], OneLine(d.RowExpText[r]));
      ui::SetText(rowPerma_[r], d.RowPermaText[r]);
    }
    ui::Show(rowLock_[r], locks.CookRowLock[r]);
  }
  for (std::size_t n = 1; n <= kLines; ++n) {
    if (texts) ui::SetText(lineBuff_[n], d.LineBuffText[n]);
    ui::SetText(lineTimer_[n], lineTimes[n]);
    ui::Show(lineLock_[n], locks.LineLock[n]);
  }
  for (std::size_t s = 1; s <= kSpecialLines; ++s) {
    if (texts) {
      ui::SetText(sLevel_[s], d.SLineLevelText[s]);
      ui::SetText(sExp_[s], OneLine(d.SLineExpText[s]));
      ui::SetText(sPerma_[s], d.SLinePermaText[s]);
      ui::SetText(sBuff_[s], d.SLineBuffText[s]);
    }
    ui::SetText(sTimer_[s], specialTimes[s]);
    ui::Show(sLock_[s], locks.SLineLock[s]);
  }
}

// The hover is bound to the entries, not the buttons, so resting on the recipe or the figures
// opens the box too. Where a cover is shown, it takes the pointer and the entry gets no hover.
HoverBinding::HoverBinding(const ui::Binder& tab) {
  box_ = tab.Bind<ui::Panel>("CookingToolTipBox").Ref();
  names_ = tab.Bind<ui::Label>("CookingToolTipText").Ref();
  quantities_ = tab.Bind<ui::Label>("CookingToolTip2Text").Ref();
  for (int n = 1; n <= kLines; ++n)
    lines_[static_cast<std::size_t>(n)] = tab.Bind<ui::Panel>(LineName(n, "Entry")).Ref();
  for (int s = 1; s <= kSpecialLines; ++s)
    specials_[static_cast<std::size_t>(s)] = tab.Bind<ui::Panel>(SpecialName(s, "Entry")).Ref();
}

void HoverBinding::SetHandlers(const HoverHandlers& h) const {
  // The reference to h is used just while this function runs; the elements keep copies of enter
  // and close.
  auto hover = [&h](const ui::ElementRef& ref, std::function<void()> enter) {
    if (ui::Element* e = ref.get()) {
      e->On(ui::PointerEventType::Enter, [enter](const ui::PointerEvent&) { enter(); });
      e->On(ui::PointerEventType::Exit, [close = h.close](const ui::PointerEvent&) { close(); });
    }
  };
  for (int n = 1; n <= kLines; ++n) hover(lines_[static_cast<std::size_t>(n)], [f = h.line, n] { f(n); });
  for (int s = 1; s <= kSpecialLines; ++s) hover(specials_[static_cast<std::size_t>(s)], [f = h.special, s] { f(s); });
}

void HoverBinding::Write(const FishingTooltipDisplay& d) const {
  ui::Show(box_, d.CookingToolTipBox);
  // While the box is hidden its texts are left as they were; they are written on the call that
  // shows it again.
  if (!d.CookingToolTipBox) return;
  ui::SetText(names_, d.CookingToolTipText);
  ui::SetText(quantities_, d.CookingToolTip2Text);
}

}  // namespace vork::CookingPanel
