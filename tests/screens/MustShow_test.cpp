// Every screen as the player sees it. On the benchmark fixtures (early, mid, late) and a new game, every tab
// is opened as the player's click opens it, and every window its buttons open, at a 1280 x 720 window and at
// the smallest window the program allows (desktop::kMinWindowWidth x kMinWindowHeight). On each, with the painter's own
// text setting (desktop::TextLayouter: the same faces, line breaks and line heights):
//  - every shown text fits its box at its font: no more lines than the box holds, no line wider than the box;
//  - no two shown texts run into each other (unless something opaque drawn between them covers the place);
//  - every shown bar and card says what it is: a word on or beside the bar, a name inside the card;
//  - every figure that belongs to a row of a list (the same list index in its name) is drawn within that row's band;
//  - every shown button drawn enabled acts: a click at its centre changes the game or the screen;
//  - every shown button drawn disabled does not: its handler, run past the look, changes nothing at all;
//  - every shown control drawn disabled says why when the pointer rests on it, and so does every lock cover that
//    reads only "Locked": its hover says what opens it.
// Findings the screens still have are listed in data/known_findings.txt until they are mended; a finding not
// listed fails, and so does a listed one that is no longer found (its line must go).
#include <gtest/gtest.h>

#include <imgui.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../support/Fixture.h"
#include "../support/HeadlessScene.h"
#include "../support/ManagerImage.h"
#include "../support/Pointer.h"
#include "../support/SavedNumbers.h"
#include "ScreenPlay.h"
#include "TextLayout.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaPanel.h"
#include "core/screen/ScreenStyle.h"
#include "core/screen/Tabs.h"
#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "platform/Shell.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"
#include "save/snapshot/SnapshotCopies.h"
#include "ui/Button.h"
#include "ui/Covers.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

namespace vork {
namespace {

using test::HeadlessScene;
using test::kEveryPartOpen;
using test::kSizes;
using test::PathOf;
using test::Place;
using test::Places;
using test::Player;
using test::Size;
using test::Text;

// ==== findings ==============================================================================================

enum class Kind {
  TextDoesNotFit,
  TextsOverlap,
  UnnamedBarOrCard,
  FigureOffItsRow,
  LockSaysOnlyLocked,
  EnabledButCannotAct,
  DisabledButActs,
  DisabledWithoutReason
};
constexpr const char* kKindNames[] = {"text-does-not-fit",  "texts-overlap",          "unnamed-bar-or-card",
                                      "figure-off-its-row", "lock-says-only-locked",  "enabled-but-cannot-act",
                                      "disabled-but-acts",  "disabled-without-reason"};
constexpr int kKinds = 8;

struct Finding {
  Kind kind;
  std::string path;    // the element's names from the canvas down
  std::string reason;  // what was measured
};

std::string Fmt(float v) {
  std::ostringstream out;
  out << std::lround(v);
  return out.str();
}

// A word: two letters or more not written right after a digit (the "e" of "1.5e9" is part of a figure).
bool HasWord(const std::string& text) {
  int run = 0;
  bool afterDigit = false;
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (inTag) {
      if (c == '>') inTag = false;
      run = 0;
      continue;
    }
    const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    if (letter) {
      if (run == 0 && afterDigit) run = -1000;  // a figure's letter
      if (++run >= 2) return true;
    } else {
      run = 0;
      afterDigit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    }
  }
  return false;
}

// ==== the painter's walk ====================================================================================

// A text as drawn: its lines' boxes, clipped by the scroll views above it.
struct DrawnText {
  const ui::Element* element;
  std::vector<ui::Box> lines;  // the ink of each line
  int order;                   // drawing order
  bool word;                   // holds a word (not only figures)
  bool caption;                // a button's caption
};
struct Surface {  // something opaque that hides what was drawn before it
  const ui::Element* element;
  ui::Box box;
  int order;
};

bool Intersect(const ui::Box& a, const ui::Box& b, ui::Box& out) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}
bool Holds(const ui::Box& outer, const ui::Box& inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
         inner.Bottom() <= outer.Bottom() + 0.5f;
}

class Walk {
 public:
  // `measure` false: only the drawing order and the opaque surfaces (whether something is covered).
  explicit Walk(ui::Canvas& canvas, bool measure = true) : canvas_(canvas), measure_(measure) {
    const auto& children = canvas.Children();
    const ui::Box whole{0, 0, canvas.Size().x, canvas.Size().y};
    for (std::size_t i = ui::FirstUncoveredChild(canvas); i < children.size(); ++i) Visit(*children[i], 1, whole);
  }

  std::vector<DrawnText> texts;
  std::vector<Surface> surfaces;
  std::vector<const ui::Element*> bars, cards;
  std::unordered_map<const ui::Element*, int> orders;
  std::vector<std::pair<const ui::Element*, Finding>> fits;  // texts that do not fit, covered or not

  // Whether something opaque drawn after `e` covers the whole of its box (a lock cover, in it or over it);
  // `ownToo` false: only something that is not part of `e` (its own lock cover lets the pointer through to it).
  bool Covered(const ui::Element& e, bool ownToo = true) const {
    const auto it = orders.find(&e);
    if (it == orders.end()) return false;
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const Surface& s) {
      return s.order > it->second && !s.element->Contains(&e) && (ownToo || !e.Contains(s.element)) &&
             Holds(s.box, e.WorldBox());
    });
  }

 private:
  void Visit(ui::Element& e, float alpha, ui::Box clip) {
    if (e.Hidden()) return;
    if (const ui::VisibilityGroup* g = e.GroupIfAny()) alpha *= g->alpha;
    if (alpha <= 0.001f) return;
    const ui::Box& b = e.WorldBox();
    ui::Box seen;
    const bool inView = Intersect(b, clip, seen) || (b.w <= 0 || b.h <= 0);
    orders[&e] = ++order_;
    if (!measure_ && e.Kind() == ui::ElementKind::Label) return;
    switch (e.Kind()) {
      case ui::ElementKind::Label:
        if (inView) Label(static_cast<const ui::Label&>(e), clip);
        break;
      case ui::ElementKind::Panel: {
        const auto& panel = static_cast<const ui::Panel&>(e);
        if (inView && panel.style == ui::PanelStyle::Card) cards.push_back(&e);
        const bool opaque = panel.style == ui::PanelStyle::Window || panel.style == ui::PanelStyle::Card
                                ? !panel.fill || panel.fill->a >= 0.99f
                                : panel.style == ui::PanelStyle::Clear && panel.fill && panel.fill->a >= 0.99f;
        if (opaque && alpha >= 0.99f && inView) surfaces.push_back({&e, seen, order_});
        break;
      }
      case ui::ElementKind::Button:
        if (inView && alpha >= 0.99f && static_cast<const ui::Button&>(e).style != ui::ButtonStyle::Flat)
          surfaces.push_back({&e, seen, order_});
        break;
      case ui::ElementKind::Slider:
        if (inView && b.w > 0 && b.h > 0) bars.push_back(&e);
        break;
      case ui::ElementKind::InputField: {
        const auto& field = static_cast<const ui::InputField&>(e);
        const std::string& shown = field.Text().empty() ? field.placeholder : field.Text();
        const float w = Text().Width(shown, false, field.Text().empty(), desktop::kControlTextSize);
        if (inView && !field.masked && desktop::kControlTextInset + w > b.w - 2)
          Add(Kind::TextDoesNotFit, e,
              "the field's text \"" + shown.substr(0, 40) + "\" is " + Fmt(w) + " px wide, its field shows " +
                  Fmt(b.w - 2 - desktop::kControlTextInset));
        break;
      }
      case ui::ElementKind::Dropdown: {
        const auto& dd = static_cast<const ui::Dropdown&>(e);
        const float w = Text().Width(dd.CaptionText(), false, false, desktop::kControlTextSize);
        if (inView && desktop::kControlTextInset + w > b.w - 24)  // the arrow takes the right end
          Add(Kind::TextDoesNotFit, e,
              "the dropdown's \"" + dd.CaptionText() + "\" is " + Fmt(w) + " px wide, it shows " +
                  Fmt(b.w - 24 - desktop::kControlTextInset));
        break;
      }
      default: break;
    }
    if (e.Scroller() != nullptr) {
      ui::Box inner;
      if (!Intersect(clip, b, inner)) return;
      clip = inner;
    }
    for (const auto& child : e.Children()) Visit(*child, alpha, clip);
  }

  void Label(const ui::Label& label, const ui::Box& clip) {
    if (label.Text().empty()) return;
    const ui::Box& b = label.WorldBox();
    desktop::LaidOutText laid;
    Text().Fit(label, b.w, b.h, laid);
    const float size = label.FontSize() * laid.scale;
    // A box may leave out the last line's leading: the ink of a line is about its font size tall.
    if (laid.height - b.h > (desktop::LineHeight(size) - size) + 0.5f) {
      Add(Kind::TextDoesNotFit, label,
          std::to_string(laid.lines.size()) + (laid.lines.size() == 1 ? " line" : " lines") + " need " +
              Fmt(laid.height) + " px, the box is " + Fmt(b.h) + " px tall" + Quote(label));
    }
    if (laid.width > b.w + 1) {
      Add(Kind::TextDoesNotFit, label,
          "cut: a line is " + Fmt(laid.width) + " px wide, the box " + Fmt(b.w) + " px" + Quote(label));
    }
    DrawnText drawn{&label,
                    {},
                    order_,
                    HasWord(label.Text()),
                    label.Parent() != nullptr && label.Parent()->Kind() == ui::ElementKind::Button};
    float y = b.y;
    if (label.vAlign == ui::VAlign::Middle) y += (b.h - laid.height) / 2;
    if (label.vAlign == ui::VAlign::Bottom) y += b.h - laid.height;
    for (const desktop::TextLine& line : laid.lines) {
      float x = b.x;
      if (line.align == ui::HAlign::Center) x += (b.w - line.width) / 2;
      if (line.align == ui::HAlign::Right) x += b.w - line.width;
      // The ink: the line less the leading above and below its letters.
      const float lead = line.height * (1 - 1 / 1.22f) / 2;
      ui::Box ink{x, y + lead, line.width, line.height - 2 * lead}, seen;
      if (line.width > 0 && Intersect(ink, clip, seen)) drawn.lines.push_back(seen);
      y += line.height;
    }
    if (!drawn.lines.empty()) texts.push_back(std::move(drawn));
  }

  static std::string Quote(const ui::Label& label) {
    std::string t = label.Text().substr(0, 60);
    std::replace(t.begin(), t.end(), '\n', '|');
    return ": \"" + t + "\"";
  }
  void Add(Kind kind, const ui::Element& e, std::string reason) {
    fits.push_back({&e, {kind, PathOf(e), std::move(reason)}});
  }

  ui::Canvas& canvas_;
  bool measure_;
  int order_ = 0;
};

// Two texts overlap when their ink meets by more than a pixel either way, and nothing opaque drawn after the
// first and before the second covers the place.
void Overlaps(const Walk& w, std::vector<Finding>& out) {
  for (std::size_t i = 0; i < w.texts.size(); ++i) {
    for (std::size_t j = i + 1; j < w.texts.size(); ++j) {
      const DrawnText& a = w.texts[i];
      const DrawnText& b = w.texts[j];
      if (a.element->Contains(b.element) || b.element->Contains(a.element)) continue;
      ui::Box meet;
      bool found = false;
      for (const ui::Box& la : a.lines) {
        for (const ui::Box& lb : b.lines) {
          if (Intersect(la, lb, meet) && meet.w > 1 && meet.h > 1) {
            found = true;
            break;
          }
        }
        if (found) break;
      }
      if (!found) continue;
      const bool covered = std::any_of(w.surfaces.begin(), w.surfaces.end(), [&](const Surface& s) {
        return s.order > a.order && s.order <= b.order && !s.element->Contains(a.element) && Holds(s.box, meet);
      });
      if (covered) continue;
      out.push_back({Kind::TextsOverlap, PathOf(*b.element),
                     "runs into " + PathOf(*a.element) + " (" + Fmt(meet.w) + " x " + Fmt(meet.h) + " px at " +
                         Fmt(meet.x) + "," + Fmt(meet.y) + ")"});
    }
  }
}

// A bar says what it is with a word on it, beside it in its row, or on the line just above or below it; a card
// with a name inside it (a label, not a button's caption) or a window title.
void Names(const Walk& w, std::vector<Finding>& out) {
  for (const ui::Element* bar : w.bars) {
    if (w.Covered(*bar)) continue;
    const ui::Box b = bar->WorldBox();
    const ui::Box near{b.x - 160, b.y - 26, b.w + 320, b.h + 52};
    const bool named = std::any_of(w.texts.begin(), w.texts.end(), [&](const DrawnText& t) {
      if (!t.word || t.caption) return false;
      ui::Box meet;
      return std::any_of(t.lines.begin(), t.lines.end(), [&](const ui::Box& l) { return Intersect(l, near, meet); });
    });
    if (!named) out.push_back({Kind::UnnamedBarOrCard, PathOf(*bar), "a bar with no word on or beside it"});
  }
  for (const ui::Element* card : w.cards) {
    if (w.Covered(*card)) continue;
    // A word drawn over the card: a label in it or laid on it (a lock cover's), or the caption of a button
    // across its top (a title button).
    const ui::Box c = card->WorldBox();
    const int order = w.orders.at(card);
    const bool named = std::any_of(w.texts.begin(), w.texts.end(), [&](const DrawnText& t) {
      if (!t.word || t.order < order) return false;
      const ui::Box& first = t.lines.front();
      if (t.caption && first.y > c.y + 32) return false;
      return std::all_of(t.lines.begin(), t.lines.end(), [&](const ui::Box& l) { return Holds(c, l); });
    });
    if (!named) out.push_back({Kind::UnnamedBarOrCard, PathOf(*card), "a card with no name in it"});
  }
}

// ---- rows and their figures ----
// A list's rows and what stands on them share the row's index in their names: the row is the panel, button or box
// whose name ends in its index ("CookingLine2", "FishingFishSlot7"), and a
// figure on it (a text with a digit) is named from the row's name on, a new word after the index
// ("CookingLine2Fish1Name"; "ExpLimit1mText" belongs to no row "ExpLimit1"). The rows of one stem form a list when
// there are two or more and no two overlap (pages stacked on one place are no list). A figure of a list's row stands
// within that row's band, from its top to its bottom.
struct RowKey {
  std::string key;   // "CookingLine2"
  std::size_t stem;  // where its index starts
};
// The row names a figure's name may belong to, the longest first: each prefix ending a run of digits that a capital
// letter, or the end of the name, follows.
std::vector<RowKey> KeysIn(const std::string& name) {
  std::vector<RowKey> keys;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(name[i])) == 0) continue;
    const std::size_t start = i;
    while (i + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[i + 1])) != 0) ++i;
    const bool wordEnds = i + 1 == name.size() || std::isupper(static_cast<unsigned char>(name[i + 1])) != 0;
    if (start > 0 && wordEnds) keys.insert(keys.begin(), {name.substr(0, i + 1), start});
  }
  return keys;
}
// Figures named apart from their rows: the figure's stem and the stem of the rows it stands on.
constexpr std::pair<std::string_view, std::string_view> kFiguresBesideRows[] = {
    {"FishingFishStock", "FishingFishSlot"},  // a fish's stock, right of its slot
};

bool Overlap(const ui::Box& a, const ui::Box& b) {
  return std::min(a.Right(), b.Right()) - std::max(a.x, b.x) > 1 &&
         std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y) > 1;
}

void RowBands(const Walk& w, std::vector<Finding>& out) {
  std::unordered_map<std::string, const ui::Element*> rows;
  std::unordered_map<std::string, std::vector<ui::Box>> stems;  // the boxes of each stem's rows
  for (const auto& [e, order] : w.orders) {
    const ui::ElementKind kind = e->Kind();
    if (kind != ui::ElementKind::Panel && kind != ui::ElementKind::Button && kind != ui::ElementKind::Container)
      continue;
    const std::vector<RowKey> keys = KeysIn(e->Name());
    const ui::Box b = e->WorldBox();
    if (keys.empty() || keys.front().key != e->Name() || b.h <= 0 || b.w <= 0) continue;
    if (rows.emplace(e->Name(), e).second) stems[e->Name().substr(0, keys.front().stem)].push_back(b);
  }
  auto isList = [&](const std::string& stem) {
    const std::vector<ui::Box>& boxes = stems[stem];
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        if (Overlap(boxes[i], boxes[j])) return false;
    return boxes.size() >= 2;
  };
  for (const DrawnText& t : w.texts) {
    const std::string& text = static_cast<const ui::Label*>(t.element)->Text();
    if (std::none_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
      continue;
    for (RowKey k : KeysIn(t.element->Name())) {
      for (const auto& [figure, row] : kFiguresBesideRows)
        if (k.key.compare(0, k.stem, figure) == 0 && k.stem == figure.size())
          k = {std::string(row) + k.key.substr(k.stem), row.size()};
      const auto it = rows.find(k.key);
      if (it == rows.end()) continue;
      if (!isList(k.key.substr(0, k.stem))) break;  // not a list: its number is no index
      const ui::Box band = it->second->WorldBox();
      for (const ui::Box& line : t.lines) {
        if (line.y >= band.y - 1 && line.Bottom() <= band.Bottom() + 1) continue;
        out.push_back({Kind::FigureOffItsRow, PathOf(*t.element),
                       "a line of \"" + text.substr(0, 30) + "\" at " + Fmt(line.y) + " to " + Fmt(line.Bottom()) +
                           ", its row " + PathOf(*it->second) + " from " + Fmt(band.y) + " to " + Fmt(band.Bottom())});
        break;
      }
      break;
    }
  }
}

std::vector<Finding> CheckScreen(ui::Canvas& canvas) {
  // Twice, as two frames do: a label that takes its text's height knows its width from the first.
  canvas.Layout();
  canvas.Layout();
  Walk w(canvas);
  std::vector<Finding> out;
  for (auto& [e, f] : w.fits)
    if (!w.Covered(*e)) out.push_back(std::move(f));
  Overlaps(w, out);
  Names(w, out);
  RowBands(w, out);
  return out;
}

// ==== does a button act =====================================================================================

// What a click may change: every scalar the game saves, and each element's look (shown, faded, enabled,
// chosen, its text or value).
struct State {
  std::vector<double> numbers;
  std::string record;  // the whole save record, arrays and nested records too
  std::string clipboard;
  std::size_t pagesOpened = 0;
  int windowSizes = 0;
  std::unordered_map<const ui::Element*, std::size_t> looks;
};
void Look(const ui::Element& e, State& s) {
  std::size_t h = std::hash<std::string>()(e.Name());
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(e.active);
  if (const ui::VisibilityGroup* g = e.GroupIfAny()) mix(std::hash<float>()(g->alpha)), mix(g->interactable);
  if (auto* l = dynamic_cast<const ui::Label*>(&e)) mix(std::hash<std::string>()(l->Text()));
  if (auto* b = dynamic_cast<const ui::Button*>(&e)) {
    mix(b->interactable), mix(b->selected);
    for (float c : {b->colors.normal.r, b->colors.normal.g, b->colors.normal.b, b->colors.colorMultiplier})
      mix(std::hash<float>()(c));
  }
  if (auto* l = dynamic_cast<const ui::Label*>(&e))
    mix(std::hash<float>()(l->color.r + 2 * l->color.g + 4 * l->color.b));
  if (auto* sl = dynamic_cast<const ui::Slider*>(&e)) mix(std::hash<float>()(sl->Value()));
  if (auto* f = dynamic_cast<const ui::InputField*>(&e)) mix(std::hash<std::string>()(f->Text()));
  if (auto* d = dynamic_cast<const ui::Dropdown*>(&e)) mix(std::hash<int>()(d->Value()));
  s.looks[&e] = h;
  if (!e.active) return;  // what lies under a closed element does not show
  for (const auto& child : e.Children()) Look(*child, s);
}
State Read(Player& p, bool withRecord = false) {
  State s;
  s.numbers.resize(snapshot::kMemberCount, 0);
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k)
    test::NumberOf(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), p.scene->m), s.numbers[k]);
  const platform::Services& services = p.scene->runtime->services();
  s.windowSizes = p.windowSizes;
  if (withRecord) {
    GameDataManager& gdm = p.scene->Get<GameDataManager>();
    gdm.SetManagers(p.scene->m);
    if (const std::shared_ptr<GameData> record = gdm.GetDataSnapshot()) s.record = ToJson(*record).dump();
  }
  if (services.clipboard != nullptr) s.clipboard = services.clipboard->GetText();
  if (auto* urls = dynamic_cast<const platform::RecordingUrlOpener*>(services.urls))
    s.pagesOpened = urls->opened().size();
  p.canvas().ApplyDestroys();
  Look(p.canvas(), s);
  return s;
}
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
// What the click itself changed, read before any frame ran: anything in the record (a module's mana in its
// record too), any element's look.
bool ChangedAtOnce(const State& before, const State& now) {
  if (now.record != before.record || now.clipboard != before.clipboard || now.pagesOpened != before.pagesOpened ||
      now.windowSizes != before.windowSizes)
    return true;
  for (const auto& [e, h] : now.looks) {
    const auto b = before.looks.find(e);
    if (b == before.looks.end() || b->second != h) return true;
  }
  return now.looks.size() != before.looks.size();
}
// Whether `after` differs from `before` in something that did not also move by itself from `still` to `before`.
bool Changed(const State& still, const State& before, const State& after) {
  if (after.clipboard != before.clipboard || after.pagesOpened != before.pagesOpened ||
      after.windowSizes != before.windowSizes)
    return true;
  for (std::size_t k = 0; k < after.numbers.size(); ++k)
    if (!Same(after.numbers[k], before.numbers[k]) && Same(still.numbers[k], before.numbers[k])) return true;
  if (after.looks.size() != before.looks.size()) return true;
  for (const auto& [e, h] : after.looks) {
    const auto b = before.looks.find(e);
    if (b == before.looks.end()) return true;
    const auto s = still.looks.find(e);
    if (b->second != h && s != still.looks.end() && s->second == b->second) return true;
  }
  return false;
}

// Whether a right click on `b` reaches a handler of the game's (its left click is the button's own action).
bool TakesRightClick(const ui::Button& b) {
  return b.ui::Element::Wants(ui::PointerEventType::Click) || b.ui::Element::Wants(ui::PointerEventType::Down);
}

// Controls that leave the program or start another game are not clicked here.
bool LeavesTheGame(const std::string& name) {
  static const std::set<std::string> names = {"ExitQuitButton", "ExitSaveButton"};
  return names.contains(name);
}

// ==== the walk over every screen ============================================================================

struct Report {
  std::map<std::string, std::string> findings;  // key -> reason and where first seen
  std::set<std::string> opened, notOpened;
  int pressedDisabled = 0;  // buttons drawn disabled, pressed through their handlers
  double pressSeconds = 0;  // what their places, copies and frames took
};

std::string KeyOf(const Finding& f, const std::string& fixture, const std::string& size) {
  return std::string(kKindNames[static_cast<int>(f.kind)]) + " | " + fixture + " | " + size + " | " + f.path;
}

void Record(Report& r, const std::vector<Finding>& found, const std::string& fixture, const std::string& size,
            const std::string& where) {
  for (const Finding& f : found) r.findings.try_emplace(KeyOf(f, fixture, size), f.reason + "  [on " + where + "]");
}

// The three checks at both window sizes; the game is left at the first.
void CheckBothSizes(Player& p, Report& r, const std::string& fixture, const std::string& where) {
  for (const Size& size : kSizes) {
    p.canvas().Resize(size.Canvas());
    p.Frames(1);
    Record(r, CheckScreen(p.canvas()), fixture, size.name, where);
  }
  p.canvas().Resize(kSizes[0].Canvas());
  p.Frames(1);
}

// Whether `e` lies in `root`, or (an empty root) in the frame: in no place's own element.
bool InScope(const ui::Element& e, const std::string& root, const std::set<std::string>& roots) {
  for (const ui::Element* p = &e; p != nullptr; p = p->Parent()) {
    if (!root.empty() && p->Name() == root) return true;
    if (root.empty() && roots.contains(p->Name())) return false;
  }
  return root.empty();
}

// Whether `b` is drawn as a control to click: shown, enabled, not the chosen one of its row (the open tab, the
// page shown), and reached by the pointer (not under another window or a lock cover, which lets it through).
bool Live(Player& p, const Walk& drawn, ui::Button& b) {
  if (!Player::PaintedShown(b) || !b.IsInteractable() || b.selected) return false;
  ui::Element* hit = p.Reaches(b);
  return hit != nullptr && b.Contains(hit) && !drawn.Covered(b);
}

// Every enabled button of the place's own (or, with an empty root, of the frame), clicked in turn in a game of
// its own: the paths of those whose click changes nothing, which should have been drawn disabled. A click that
// changes something checks what the screen shows then, at both sizes (the windows the buttons open).
// The record of the fixture's game as it stands before any place is opened, made once per fixture.
const GameData& StartOf(const std::string& fixture) {
  static std::map<std::string, std::shared_ptr<GameData>> starts;
  std::shared_ptr<GameData>& start = starts[fixture];
  if (!start) {
    Player p(fixture);
    GameDataManager& gdm = p.scene->Get<GameDataManager>();
    gdm.SetManagers(p.scene->m);
    start = gdm.GetDataSnapshot();
  }
  return *start;
}

// The shown button at `path`, or none.
ui::Button* ButtonAt(ui::Element& e, const std::string& path) {
  if (e.Hidden()) return nullptr;
  if (auto* b = dynamic_cast<ui::Button*>(&e); b != nullptr && PathOf(e) == path) return b;
  for (const auto& child : e.Children())
    if (ui::Button* found = ButtonAt(*child, path)) return found;
  return nullptr;
}

// Every enabled button of the place's own (or, with an empty root, of the frame), clicked in turn in a game of
// its own: the paths of those whose click changes nothing, which should have been drawn disabled. A click that
// changes something checks what the screen shows then, at both sizes (the windows the buttons open).
std::set<std::string> ProbeButtons(const std::string& fixture, const Place& place, const std::string& root,
                                   const std::set<std::string>& roots, Report& r) {
  std::set<std::string> idle;
  const GameData& start = StartOf(fixture);
  std::vector<std::string> paths;
  {
    Player p(fixture, &start);
    if (!place.open(p)) return idle;
    p.Frames(9);  // as each trial sees it
    // Only the buttons drawn live here: each trial's game is this one again, so the others stay as they are.
    const Walk drawn(p.canvas(), false);
    std::function<void(ui::Element&)> collect = [&](ui::Element& e) {
      if (e.Hidden()) return;
      if (auto* b = dynamic_cast<ui::Button*>(&e);
          b != nullptr && !LeavesTheGame(b->Name()) && InScope(e, root, roots) && Live(p, drawn, *b))
        if (std::string path = PathOf(e); std::find(paths.begin(), paths.end(), path) == paths.end())
          paths.push_back(std::move(path));
      for (const auto& child : e.Children()) collect(*child);
    };
    collect(p.canvas());
  }
  // Each button is tried in a game of its own, started from the same record and opened the same way: neither
  // what the clicks before it changed nor what the pointer left behind (the last thing pointed at) carries over.
  for (const std::string& path : paths) {
    Player p(fixture, &start);
    if (!place.open(p)) continue;
    p.Frames(9);  // the frames the place's own buttons were collected after
    ui::Button* button = ButtonAt(p.canvas(), path);
    if (button == nullptr || !Live(p, Walk(p.canvas(), false), *button)) continue;
    const test::ManagerImage image(p.scene->m, *p.scene->runtime);
    p.canvas().PointerMove(p.Centre(*button));
    p.Frames(2);
    const State still = Read(p);
    p.Frames(2);
    const State before = Read(p, true);
    const std::string imageBefore = image.Take();  // only the click runs between the two images
    p.Press();
    const std::string imageNow = image.Take();
    const State now = Read(p, true);
    p.Frames(2);
    if (p.SceneRebuilt()) continue;
    State after = Read(p);
    const auto heap = test::ManagerImage::HeapRanges();
    bool acts = !image.Differences(imageBefore, imageNow, &heap).empty() || ChangedAtOnce(before, now) ||
                Changed(still, before, after);
    if (!acts && TakesRightClick(*button)) {
      // A right click is a control's action too (a transfer preset saves the amount with it): tried only on a
      // button with a handler that sees it, and judged against frames of its own, as the left click was.
      const State stillRight = Read(p);
      p.Frames(2);
      const State beforeRight = Read(p, true);
      const std::string imageBeforeRight = image.Take();
      p.Press(true);
      const std::string imageNowRight = image.Take();
      const State nowRight = Read(p, true);
      p.Frames(2);
      if (p.SceneRebuilt()) continue;
      after = Read(p);
      acts = !image.Differences(imageBeforeRight, imageNowRight, &heap).empty() ||
             ChangedAtOnce(beforeRight, nowRight) || Changed(stillRight, beforeRight, after);
    }
    if (!acts && button->ui::Element::Wants(ui::PointerEventType::Down)) {
      // A hold is a control's action too (an experience-shop size switches its auto-buy on a long press).
      const State stillHold = Read(p);
      p.Frames(22);  // as long as the hold: what moves by itself in that time is not the hold's doing
      const State beforeHold = Read(p, true);
      p.Hold(20);  // past the half second a long press takes
      p.Frames(2);
      if (p.SceneRebuilt()) continue;
      after = Read(p);
      acts = Changed(stillHold, beforeHold, after);
    }
    if (!acts) {
      idle.insert(path);
    } else {
      CheckBothSizes(p, r, fixture, place.name + " after " + button->Name());
    }
  }
  return idle;
}

// ==== does a button drawn disabled act ======================================================================

// A button drawn disabled drops its click; it may look so only where its handler would change nothing at all.
// Each one is pressed through its handler, as a live button would run it, in a copy of this process (fork):
// the copy shares the parent's address space, so the bytes of every manager object (saved fields or not:
// kill counts, goals, cast timers) compare as they are. Two comparisons:
//  - at once: the image of the managers and the runtime (timers, flows) just before and just after the
//    handler, with no frame between them, and the screen's looks; nothing but the handler ran, so every
//    difference is its doing;
//  - after a few frames: what a twin copy shows, forked at the same moment and given the same reads and the
//    same frames without the press, against what the pressed copy shows: the record (arrays and nested
//    records too), the looks, the open tab, the clipboard, the log and the managers' image; what the frames
//    move by themselves moves alike in both.
// Both set aside the words that point into the heap in both images: where an allocation landed is not state
// (a text made again with the same letters moves). What a field holds on the heap (a vector's items, a long
// string's letters) is seen where it reaches the record or the screen.

// What the copy reads: the managers' image, each element's look by its path, and the rest as text.
struct Seen {
  std::string image, record, tab, clipboard, log;
  // Where this copy's heap lay when it read: a pointer of the twin's may point where only the twin allocated.
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> heap;
  std::size_t pages = 0, timers = 0;
  int windowSizes = 0;
  std::map<std::string, std::string> looks;
};

std::string Figure(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// An element's look as words, to name what changed.
std::string LookOf(const ui::Element& e) {
  std::string s = e.active ? "" : "hidden ";
  if (const ui::VisibilityGroup* g = e.GroupIfAny())
    s += "alpha " + Figure(g->alpha) + (g->interactable ? " " : " inert ");
  if (auto* l = dynamic_cast<const ui::Label*>(&e))
    s += "\"" + l->Text() + "\" in " + Figure(l->color.r) + "," + Figure(l->color.g) + "," + Figure(l->color.b);
  if (auto* b = dynamic_cast<const ui::Button*>(&e)) {
    s += b->interactable ? "live" : "disabled";
    if (b->selected) s += " chosen";
    s += " tint " + Figure(b->colors.normal.r) + "," + Figure(b->colors.normal.g) + "," + Figure(b->colors.normal.b);
  }
  if (auto* sl = dynamic_cast<const ui::Slider*>(&e)) s += "at " + Figure(sl->Value());
  if (auto* f = dynamic_cast<const ui::InputField*>(&e)) s += "holds \"" + f->Text() + "\"";
  if (auto* d = dynamic_cast<const ui::Dropdown*>(&e)) s += "option " + std::to_string(d->Value());
  if (!e.Tooltip().empty()) s += " hover \"" + e.Tooltip() + "\"";
  return s;
}
void Looks(const ui::Element& e, const std::string& parent, std::map<std::string, std::string>& out) {
  const std::string path = e.Parent() == nullptr || e.Name().empty() ? parent
                           : parent.empty()                          ? e.Name()
                                                                     : parent + "/" + e.Name();
  std::string key = path;
  for (int n = 2; out.contains(key); ++n) key = path + "#" + std::to_string(n);
  out.emplace(std::move(key), LookOf(e));
  if (!e.active) return;  // what lies under a closed element does not show
  for (const auto& child : e.Children()) Looks(*child, path, out);
}

// Reads only (no frame, no pending destruction applied), so that the reads themselves change nothing.
Seen SeenNow(Player& p, const test::ManagerImage& image, bool withRecord) {
  Seen s;
  s.image = image.Take();
  const platform::Services& services = p.scene->runtime->services();
  if (withRecord) {
    GameDataManager& gdm = p.scene->Get<GameDataManager>();
    gdm.SetManagers(p.scene->m);
    if (const std::shared_ptr<GameData> record = gdm.GetDataSnapshot()) s.record = ToJson(*record).dump();
  }
  s.tab = p.OpenTab();
  if (services.clipboard != nullptr) s.clipboard = services.clipboard->GetText();
  if (auto* urls = dynamic_cast<const platform::RecordingUrlOpener*>(services.urls)) s.pages = urls->opened().size();
  if (auto* log = dynamic_cast<const platform::MemoryLog*>(services.log); log && !log->entries().empty())
    s.log = std::to_string(log->entries().size()) + " lines, the last \"" + log->entries().back().message + "\"";
  s.timers = p.scene->runtime->timers().size();
  s.windowSizes = p.windowSizes;
  Looks(p.canvas(), "", s.looks);
  return s;
}

// The twin's reading goes from its copy to the parent, and on to the pressed copies, as plain bytes.
void Put(std::string& out, const std::string& s) {
  const std::uint64_t n = s.size();
  out.append(reinterpret_cast<const char*>(&n), sizeof n).append(s);
}
std::string Get(std::string_view& in) {
  std::uint64_t n = 0;
  std::memcpy(&n, in.data(), sizeof n);
  std::string s(in.substr(sizeof n, n));
  in.remove_prefix(sizeof n + n);
  return s;
}
std::string Pack(const Seen& s) {
  std::string out;
  for (const std::string* t : {&s.image, &s.record, &s.tab, &s.clipboard, &s.log}) Put(out, *t);
  for (std::size_t n : {s.pages, s.timers, static_cast<std::size_t>(s.windowSizes), s.looks.size()})
    Put(out, std::to_string(n));
  for (const auto& [path, look] : s.looks) Put(out, path), Put(out, look);
  std::string heap;
  for (const auto& [from, to] : s.heap) {
    const std::uintptr_t range[2] = {from, to};
    heap.append(reinterpret_cast<const char*>(range), sizeof range);
  }
  Put(out, heap);
  return out;
}
Seen Unpack(std::string_view in) {
  Seen s;
  for (std::string* t : {&s.image, &s.record, &s.tab, &s.clipboard, &s.log}) *t = Get(in);
  s.pages = std::stoull(Get(in));
  s.timers = std::stoull(Get(in));
  s.windowSizes = std::stoi(Get(in));
  for (std::size_t n = std::stoull(Get(in)); n > 0; --n) {
    std::string path = Get(in);
    s.looks.emplace(std::move(path), Get(in));
  }
  const std::string heap = Get(in);
  for (std::size_t at = 0; at + 2 * sizeof(std::uintptr_t) <= heap.size(); at += 2 * sizeof(std::uintptr_t)) {
    std::uintptr_t range[2];
    std::memcpy(range, heap.data() + at, sizeof range);
    s.heap.emplace_back(range[0], range[1]);
  }
  return s;
}

// The record's members whose values differ, by name.
std::string RecordChanges(const std::string& a, const std::string& b) {
  const auto ja = nlohmann::ordered_json::parse(a), jb = nlohmann::ordered_json::parse(b);
  std::string out;
  for (const auto& [key, value] : jb.items())
    if (!ja.contains(key) || ja[key] != value) out += (out.empty() ? "" : ", ") + key;
  return "the saved " + (out.empty() ? std::string("record") : out);
}

// What differs from `a` to `b`, one line each; `heap` set: two copies compared (see above).
std::vector<std::string> Differences(const Seen& a, const Seen& b, const test::ManagerImage& image,
                                     const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>* heap) {
  std::vector<std::string> out = image.Differences(a.image, b.image, heap);
  if (b.timers != a.timers)
    out.push_back("the running timers: " + std::to_string(a.timers) + " -> " + std::to_string(b.timers));
  if (b.record != a.record) out.push_back(RecordChanges(a.record, b.record));
  if (b.tab != a.tab) out.push_back("the open tab: " + a.tab + " -> " + b.tab);
  if (b.clipboard != a.clipboard) out.push_back("the clipboard: \"" + b.clipboard.substr(0, 60) + "\"");
  if (b.pages != a.pages) out.push_back("a page opened");
  if (b.windowSizes != a.windowSizes) out.push_back("the window's size");
  if (b.log != a.log) out.push_back("the log: " + b.log.substr(0, 120));
  for (const auto& [path, look] : b.looks) {
    const auto was = a.looks.find(path);
    if (was == a.looks.end())
      out.push_back(path + " appeared: " + look.substr(0, 120));
    else if (was->second != look)
      out.push_back(path + ": " + was->second.substr(0, 120) + " -> " + look.substr(0, 120));
  }
  for (const auto& [path, look] : a.looks)
    if (!b.looks.contains(path)) out.push_back(path + " went");
  return out;
}

// Runs `work` in a copy of this process and hands back what it returned; the copy's game ends with it. False
// (and why in `out`) when the copy did not finish.
bool InCopy(const std::function<std::string()>& work, std::string& out) {
  std::cout.flush();
  std::fflush(nullptr);
  int fds[2];
  if (pipe(fds) != 0) {
    out = "no pipe";
    return false;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    out = "no fork";
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    alarm(120);  // a copy caught in a loop ends
    std::string text;
    try {
      text = work();
    } catch (const std::exception& e) {
      text = std::string("\x01threw ") + e.what();
    }
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) _exit(2);
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  out.clear();
  char buffer[1 << 16];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    out = WIFSIGNALED(status) ? "the copy died of signal " + std::to_string(WTERMSIG(status)) : "the copy failed";
    return false;
  }
  if (!out.empty() && out[0] == '\x01') {
    out = "the handler " + out.substr(1);
    return false;
  }
  return true;
}

// The reads and frames of a trial, with the press or (the twin) without it; `twin` set: the pressed copy's
// differences from it, else the twin's own reading.
constexpr int kFramesAfterPress = 3;
std::string Trial(Player& p, const test::ManagerImage& image, ui::Button* press, const Seen* twin) {
  const Seen before = SeenNow(p, image, false);
  if (press != nullptr) {
    const ui::Button::Action action = press->OnClick();  // as Button::Click runs it, past its look
    action();
  }
  const Seen now = SeenNow(p, image, false);
  const auto heap = test::ManagerImage::HeapRanges();
  std::vector<std::string> changed = Differences(before, now, image, &heap);
  p.Frames(kFramesAfterPress);
  p.canvas().ApplyDestroys();
  Seen after = SeenNow(p, image, true);
  // The frames may have grown the heap or mapped more of it, here and in the twin.
  after.heap = test::ManagerImage::HeapRanges();
  if (twin == nullptr) return Pack(after);
  if (changed.empty()) {
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> both = after.heap;
    both.insert(both.end(), twin->heap.begin(), twin->heap.end());
    changed = Differences(*twin, after, image, &both);
    if (!changed.empty())
      changed.front() = "after " + std::to_string(kFramesAfterPress) + " frames, " + changed.front();
  }
  std::string out;
  const std::size_t shown = std::min<std::size_t>(changed.size(), 8);
  for (std::size_t k = 0; k < shown; ++k) out += (k ? "; " : "") + changed[k];
  if (changed.size() > shown) out += "; and " + std::to_string(changed.size() - shown) + " more";
  return out;
}

// The offsets of every scroll view: a press is judged against a twin forked at the same scrolling.
std::string Scrolling(ui::Element& e) {
  std::string s;
  if (auto* view = dynamic_cast<ui::ScrollView*>(&e)) {
    const ui::Vec2 o = view->Scroll().Offset();
    s += Figure(o.x) + "," + Figure(o.y) + ";";
  }
  for (const auto& child : e.Children()) s += Scrolling(*child);
  return s;
}

// Every button of the place's own (or, with an empty root, of the frame) drawn disabled where the player sees
// it, at either size (a button shown at both is pressed at the first), pressed through its handler: a press
// that changes anything is a finding, named by what it changed.
void ProbeDisabled(const std::string& fixture, const Place& place, const std::string& root,
                   const std::set<std::string>& roots, Report& r) {
  Player p(fixture, &StartOf(fixture));
  if (!place.open(p)) return;
  p.Frames(9);
  const test::ManagerImage image(p.scene->m, *p.scene->runtime);
  std::set<std::string> pressed;
  for (const Size& size : kSizes) {
    p.canvas().Resize(size.Canvas());
    p.Frames(1);
    std::vector<ui::Button*> candidates;
    std::function<void(ui::Element&)> collect = [&](ui::Element& e) {
      if (e.Hidden()) return;
      if (auto* b = dynamic_cast<ui::Button*>(&e);
          b != nullptr && !b->IsInteractable() && b->OnClick() && !LeavesTheGame(b->Name()) && InScope(e, root, roots))
        candidates.push_back(b);
      for (const auto& child : e.Children()) collect(*child);
    };
    collect(p.canvas());
    std::string twinScrolling;
    std::optional<Seen> twin;
    for (ui::Button* b : candidates) {
      const std::string path = PathOf(*b);
      if (pressed.contains(path) || !Player::PaintedShown(*b)) continue;
      ui::Element* hit = p.Reaches(*b);  // scrolled into its views, as the player would
      if (hit == nullptr || !b->Contains(hit) || Walk(p.canvas(), false).Covered(*b, false)) continue;
      pressed.insert(path);
      ++r.pressedDisabled;
      const std::string where = place.name + " (" + size.name + ")";
      if (!twin || Scrolling(p.canvas()) != twinScrolling) {
        std::string packed;
        if (!InCopy([&] { return Trial(p, image, nullptr, nullptr); }, packed)) {
          ADD_FAILURE() << fixture << " " << where << ": the twin copy did not finish: " << packed;
          return;
        }
        twin = Unpack(packed);
        twinScrolling = Scrolling(p.canvas());
      }
      std::string changed;
      const bool finished = InCopy([&] { return Trial(p, image, b, &*twin); }, changed);
      if (!finished || !changed.empty())
        r.findings.try_emplace(std::string(kKindNames[static_cast<int>(Kind::DisabledButActs)]) + " | " + fixture +
                                   " | " + size.name + " | " + path,
                               (finished ? "drawn disabled, its press changes " : "drawn disabled, pressed: ") +
                                   changed + "  [on " + where + "]");
    }
  }
}

// ==== does a control drawn disabled say why =================================================================

// The words the screen shows, by the path of each label.
std::map<std::string, std::string> ShownWords(ui::Element& e, std::map<std::string, std::string>&& out = {}) {
  if (e.Hidden()) return std::move(out);
  if (e.Kind() == ui::ElementKind::Label) {
    const std::string& text = static_cast<const ui::Label&>(e).Text();
    if (HasWord(text)) out.emplace(PathOf(e), text);
  }
  for (const auto& child : e.Children()) out = ShownWords(*child, std::move(out));
  return std::move(out);
}

bool DrawnDisabled(const ui::Element& e) {
  if (const auto* b = dynamic_cast<const ui::Button*>(&e)) return !b->IsInteractable();
  if (const auto* d = dynamic_cast<const ui::Dropdown*>(&e)) return !d->IsInteractable();
  return false;
}

// A lock cover (screen::LockCover: an opaque plate and its text) that reads only "Locked". The mana-cap presets'
// covers are left out: a preset not bought yet shows no tooltip by its own rule, so its cover is all it says.
bool OnlyLocked(const ui::Element& e) {
  const auto* cover = dynamic_cast<const ui::Panel*>(&e);
  if (cover == nullptr || cover->fill != screen::kLockCoverFill) return false;
  if (cover->Name().starts_with("SoulInput")) return false;
  const auto* text = dynamic_cast<const ui::Label*>(cover->Find(cover->Name() + "Text"));
  return text != nullptr && text->Text() == "Locked";
}

// Every control of the place's own (or, with an empty root, of the frame) drawn disabled where the player sees it,
// at both sizes, pointed at as the player points: its hover says why. A tooltip of its own says it (or one the game
// puts up for it), and so does a text that the screen shows only while the pointer rests on it (a hover box); a
// tooltip of what holds it says nothing of the control. A control under a lock cover shows the cover's text.
void ProbeReasons(const std::string& fixture, const Place& place, const std::string& root,
                  const std::set<std::string>& roots, Report& r) {
  Player p(fixture, &StartOf(fixture));
  if (!place.open(p)) return;
  p.Frames(9);
  ui::Canvas& canvas = p.canvas();
  for (const Size& size : kSizes) {
    canvas.Resize(size.Canvas());
    p.Frames(1);
    std::vector<ui::ElementRef> candidates;
    std::function<void(ui::Element&)> collect = [&](ui::Element& e) {
      if (e.Hidden()) return;
      if ((DrawnDisabled(e) || OnlyLocked(e)) && !LeavesTheGame(e.Name()) && InScope(e, root, roots))
        candidates.push_back(e.Ref());
      for (const auto& child : e.Children()) collect(*child);
    };
    collect(canvas);
    for (const ui::ElementRef& ref : candidates) {
      ui::Element* control = ref.get();
      if (control == nullptr || !Player::PaintedShown(*control)) continue;
      const bool lock = OnlyLocked(*control);
      if (!lock && !DrawnDisabled(*control)) continue;
      // A cover lets the pointer through to what it covers: that, or what holds both, speaks for it.
      const ui::Element* speaker = lock ? control->Parent() : control;
      ui::Element* hit = p.Reaches(*control);
      if (hit == nullptr || !speaker->Contains(hit) || Walk(canvas, false).Covered(*control)) continue;
      canvas.PointerMove({-1, -1});
      p.Frames(1);
      const std::map<std::string, std::string> away = ShownWords(canvas);
      p.Frames(1);
      const std::map<std::string, std::string> still = ShownWords(canvas);
      canvas.PointerMove(p.Centre(*control));
      p.Frames(1);  // a text the game puts up takes its words in the frame
      if ((control = ref.get()) == nullptr || (lock ? !OnlyLocked(*control) : !DrawnDisabled(*control))) continue;
      speaker = lock ? control->Parent() : control;
      const ui::TooltipWindow& tip = canvas.Tooltip();
      bool says = tip.IsShown() && (tip.Owner() == nullptr || speaker->Contains(tip.Owner()));
      // A hover box: words that came with the pointer, where nothing changed by itself the frame before.
      for (const auto& [path, text] : ShownWords(canvas)) {
        const auto was = still.find(path);
        const auto before = away.find(path);
        const bool steady =
            (was == still.end()) == (before == away.end()) && (was == still.end() || was->second == before->second);
        if (steady && (was == still.end() || was->second != text)) says = true;
      }
      if (!says)
        r.findings.try_emplace(
            std::string(kKindNames[static_cast<int>(lock ? Kind::LockSaysOnlyLocked : Kind::DisabledWithoutReason)]) +
                " | " + fixture + " | " + size.name + " | " + PathOf(*control),
            std::string(lock ? "a lock cover reading only \"Locked\", its hover " : "drawn disabled, its hover ") +
                (tip.IsShown() ? "shows only " + PathOf(*tip.Owner()) + "'s tooltip" : "says nothing") + "  [on " +
                place.name + " (" + size.name + ")]");
    }
    canvas.PointerMove({-1, -1});
    p.Frames(1);
  }
}

// What the presses of the disabled buttons cost, for the summary line.
void TimedPresses(Report& r, const std::function<void()>& probe) {
  const auto started = std::chrono::steady_clock::now();
  probe();
  r.pressSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void RecordIdle(Report& r, const std::set<std::string>& idle, const std::string& fixture, const std::string& where) {
  for (const std::string& path : idle)
    Record(r, {{Kind::EnabledButCannotAct, path, "drawn enabled, a click changes nothing"}}, fixture, kSizes[0].name,
           where);
}

// The allow-list: one key a line (kind | fixture | size | path), "#" starts a comment.
std::set<std::string> KnownFindings(const std::string& fixture) {
  std::ifstream in(std::string(VORK_TEST_DATA_DIR) + "/known_findings.txt");
  std::set<std::string> keys;
  for (std::string line; std::getline(in, line);) {
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())) != 0) line.pop_back();
    if (line.empty()) continue;
    if (line.find(" | " + fixture + " | ") != std::string::npos) keys.insert(line);
  }
  return keys;
}

class MustShow : public ::testing::TestWithParam<std::string> {};

TEST_P(MustShow, EveryScreenFitsItsTextsNamesItsBarsAndDrawsOnlyLiveControlsEnabled) {
  const std::string fixture = GetParam();
  Text();  // the fonts and the measure, before the first layout
  const std::vector<Place> places = Places();
  Report r;
  {
    Player p(fixture);
    for (const Place& place : places) {
      if (p.SceneRebuilt()) break;
      if (!place.open(p)) {
        r.notOpened.insert(place.name);
        continue;
      }
      r.opened.insert(place.name);
      p.Frames(3);
      CheckBothSizes(p, r, fixture, place.name);
    }
  }
  std::set<std::string> roots;
  for (const Place& place : places) roots.insert(place.Root());
  std::vector<const Place*> opened;
  for (const Place& place : places) {
    if (!r.opened.contains(place.name)) continue;
    opened.push_back(&place);
    RecordIdle(r, ProbeButtons(fixture, place, place.Root(), roots, r), fixture, place.name);
    TimedPresses(r, [&] { ProbeDisabled(fixture, place, place.Root(), roots, r); });
    ProbeReasons(fixture, place, place.Root(), roots, r);
  }
  // The frame's buttons (header, menus, main bar, fight strip) from two places: a button that opens the place
  // shown has nothing to do there, but it must act from elsewhere.
  if (opened.size() >= 2) {
    const std::set<std::string> first = ProbeButtons(fixture, *opened.front(), "", roots, r);
    const std::set<std::string> second = ProbeButtons(fixture, *opened.back(), "", roots, r);
    std::set<std::string> both;
    for (const std::string& path : first)
      if (second.contains(path)) both.insert(path);
    RecordIdle(r, both, fixture, opened.front()->name + " and " + opened.back()->name);
  }
  if (!opened.empty()) {
    TimedPresses(r, [&] { ProbeDisabled(fixture, *opened.front(), "", roots, r); });
    ProbeReasons(fixture, *opened.front(), "", roots, r);
  }

  int perKind[kKinds] = {};
  for (const auto& [key, why] : r.findings)
    for (int k = 0; k < kKinds; ++k)
      if (key.rfind(kKindNames[k], 0) == 0) ++perKind[k];
  std::cout << "[ screens  ] " << fixture << ": " << r.opened.size() << " screens opened, " << r.findings.size()
            << " findings (";
  for (int k = 0; k < kKinds; ++k) std::cout << (k ? ", " : "") << kKindNames[k] << " " << perKind[k];
  std::cout << ")\n[ screens  ] " << r.pressedDisabled << " buttons drawn disabled pressed, in "
            << std::lround(r.pressSeconds) << " s\n[ screens  ] not opened:";
  for (const std::string& name : r.notOpened) std::cout << " " << name;
  std::cout << "\n";
  if (const char* out = std::getenv("VORK_SCREEN_FINDINGS")) {
    std::ofstream file(std::string(out) + "/" + fixture + ".txt");
    for (const auto& [key, why] : r.findings) file << key << "  # " << why << "\n";
  }

  const std::set<std::string> known = KnownFindings(fixture);
  for (const auto& [key, why] : r.findings)
    if (!known.contains(key)) ADD_FAILURE() << key << "\n    " << why;
  for (const std::string& key : known)
    if (!r.findings.contains(key)) ADD_FAILURE() << "no longer found, remove it from known_findings.txt: " << key;
  EXPECT_GT(r.opened.size(), fixture == "new-game" ? 3u : 10u) << "too few screens opened";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MustShow,
                         ::testing::Values("early.txt", "mid.txt", "late.txt", "new-game", kEveryPartOpen),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace vork
