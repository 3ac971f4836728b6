// The screens as the player reads them, on the fixtures, a new game and a new game with its guide up: every tab
// and window the player opens (ScreenPlay.h), in the smallest window the program allows.
//  - Every shown text is drawn at least desktop::kLegibleTextPixels tall in the window: its size, as shrunk to fit
//    its box, times the window's scale.
//  - Every control whose hover shows a tooltip, hovered, gets the tooltip beside it: inside the window, over
//    neither the control nor the element whose text it shows, nor a box of the guide that shows; and its text is
//    as legible as the screen's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenPlay.h"
#include "ui/Covers.h"

namespace vork {
namespace {

using test::kSizes;
using test::PathOf;
using test::Place;
using test::Player;
using test::Text;

const test::Size& Smallest() { return kSizes[1]; }
float WindowScale(const test::Size& size) { return size.w / size.Canvas().x; }

std::string Px(float v) {
  std::ostringstream out;
  out.precision(3);
  out << v;
  return out.str();
}

bool Meet(const ui::Box& a, const ui::Box& b) {
  constexpr float kTouch = 0.5f;  // boxes that only touch, or share a rounded pixel, do not meet
  return a.x + kTouch < b.Right() && b.x + kTouch < a.Right() && a.y + kTouch < b.Bottom() && b.y + kTouch < a.Bottom();
}

// The smallest size a laid-out text draws a letter at (blank runs draw none).
float SmallestRun(const desktop::LaidOutText& laid) {
  float smallest = std::numeric_limits<float>::max();
  for (const desktop::TextLine& line : laid.lines)
    for (const desktop::TextFragment& f : line.fragments)
      if (f.text.find_first_not_of(' ') != std::string::npos) smallest = std::min(smallest, f.size);
  return smallest;
}

// Every shown element the window draws (not under an opaque cover of the whole canvas), with the box its scroll
// views leave it.
void ForEachDrawn(ui::Element& e, float alpha, ui::Box clip,
                  const std::function<void(ui::Element&, const ui::Box& clip)>& visit) {
  if (e.Hidden()) return;
  if (const ui::VisibilityGroup* g = e.GroupIfAny()) alpha *= g->alpha;
  if (alpha <= 0.001f) return;
  const ui::Box b = e.WorldBox();
  const ui::Box seen = b.Intersect(clip);
  if (seen.w <= 0 || seen.h <= 0) return;
  visit(e, clip);
  if (e.Scroller() != nullptr) clip = seen;
  for (const auto& child : e.Children()) ForEachDrawn(*child, alpha, clip, visit);
}
void ForEachDrawn(ui::Canvas& canvas, const std::function<void(ui::Element&, const ui::Box& clip)>& visit) {
  canvas.Layout();
  canvas.Layout();  // a label that takes its text's height knows its width from the first
  const ui::Box whole{0, 0, canvas.Size().x, canvas.Size().y};
  const auto& children = canvas.Children();
  for (std::size_t i = ui::FirstUncoveredChild(canvas); i < children.size(); ++i)
    ForEachDrawn(*children[i], 1, whole, visit);
}

// Each place of the fixture's game, opened as the player opens it, shown in the smallest window.
void ForEachPlace(const std::string& fixture, const std::function<void(Player&, const Place&)>& check) {
  Text();  // the fonts and the measure, before the first layout
  Player p(fixture);
  int opened = 0;
  for (const Place& place : test::Places()) {
    if (p.SceneRebuilt()) break;
    if (!place.open(p)) continue;
    ++opened;
    p.canvas().Resize(Smallest().Canvas());
    p.Frames(3);
    check(p, place);
  }
  EXPECT_GT(opened, 3) << "too few screens opened";
}

void Report(const std::set<std::string>& findings) {
  for (const std::string& f : findings) ADD_FAILURE() << f;
}

class SmallestWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(SmallestWindow, DrawsEveryTextLegibly) {
  const float scale = WindowScale(Smallest());
  std::set<std::string> findings;
  ForEachPlace(GetParam(), [&](Player& p, const Place& place) {
    ForEachDrawn(p.canvas(), [&](ui::Element& e, const ui::Box&) {
      if (e.Kind() != ui::ElementKind::Label) return;
      const auto& label = static_cast<const ui::Label&>(e);
      if (label.Text().empty()) return;
      desktop::LaidOutText laid;
      Text().Fit(label, label.WorldBox().w, label.WorldBox().h, laid);
      const float drawn = SmallestRun(laid) * scale;
      if (drawn < desktop::kLegibleTextPixels - 0.01f)
        findings.insert(PathOf(e) + " is drawn " + Px(drawn) + " px tall in a " + Smallest().name + " window [on " +
                        place.name + "]: \"" + label.Text().substr(0, 40) + "\"");
    });
  });
  Report(findings);
}

// The guide's boxes, read while the player points at what they name.
constexpr const char* kGuideBoxes[] = {"TutorialBox", "TutorialBox2", "TutorialSkipBox", "OpeningScreen"};

class Tooltips : public ::testing::TestWithParam<std::string> {};

TEST_P(Tooltips, OpenBesideTheirControlAndTheGuideInsideTheWindow) {
  const float scale = WindowScale(Smallest());
  std::set<std::string> findings;
  int shown = 0;
  ForEachPlace(GetParam(), [&](Player& p, const Place& place) {
    ui::Canvas& canvas = p.canvas();
    std::vector<ui::ElementRef> controls;
    ForEachDrawn(canvas, [&](ui::Element& e, const ui::Box&) {
      if (e.pointerTarget) controls.push_back(e.Ref());
    });
    for (const ui::ElementRef& ref : controls) {
      ui::Element* control = ref.get();
      if (control == nullptr || !Player::PaintedShown(*control)) continue;
      // Pointed at its middle: itself, not one of its own (each is tried itself) nor what lies over it.
      if (p.Reaches(*control) != control) continue;
      canvas.PointerMove(p.Centre(*control));
      p.Frames(1);  // a tooltip the game puts up takes its text in the frame
      const ui::TooltipWindow& tip = canvas.Tooltip();
      if (!tip.IsShown() || (control = ref.get()) == nullptr) continue;
      ++shown;
      desktop::LaidOutText laid;
      Text().Build(tip.Body(), tip.maxWidth, 1, laid);
      const ui::Box box = canvas.TooltipBox(desktop::TooltipSize(laid));
      const std::string where = PathOf(*control) + "'s tooltip [on " + place.name + "]";
      const ui::Vec2 window = canvas.Size();
      if (box.x < 0 || box.y < 0 || box.Right() > window.x || box.Bottom() > window.y)
        findings.insert(where + " leaves the window");
      canvas.Layout();
      // A tooltip belongs to its owner; a lock cover the pointer passes through over the control owns its own
      // (what opens the lock), which opens beside the cover and may lie over the rest of the locked control.
      const ui::Element* owner = tip.Owner();
      std::vector<const ui::Element*> clear;
      if (owner == nullptr || owner->pointerTarget) clear.push_back(control);
      if (owner != nullptr) clear.push_back(owner);
      for (const char* guide : kGuideBoxes)
        if (const ui::Element* g = canvas.Find(guide); g != nullptr && Player::PaintedShown(*g)) clear.push_back(g);
      for (const ui::Element* e : clear)
        if (Meet(box, e->WorldBox()))
          findings.insert(where + " covers " + PathOf(*e) + " (the tooltip at " + Px(box.x) + "," + Px(box.y) + ", " +
                          Px(box.w) + " x " + Px(box.h) + ")");
      if (SmallestRun(laid) * scale < desktop::kLegibleTextPixels - 0.01f)
        findings.insert(where + " is drawn " + Px(SmallestRun(laid) * scale) + " px tall");
    }
    canvas.PointerMove({-1, -1});
    p.Frames(1);
  });
  EXPECT_GT(shown, 0) << "no control showed a tooltip";
  Report(findings);
}

const auto kFixtures =
    ::testing::Values("early.txt", "mid.txt", "late.txt", "new-game", test::kNewGameWithGuide, test::kEveryPartOpen);
std::string FixtureName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}
INSTANTIATE_TEST_SUITE_P(Fixtures, SmallestWindow, kFixtures, FixtureName);
INSTANTIATE_TEST_SUITE_P(Fixtures, Tooltips, kFixtures, FixtureName);

// The painter's text setting keeps the floor itself: a label that shrinks to fit stops at the smallest text size,
// and a text that still does not fit is cut there (the screen test finds it) rather than drawn too small to read.
TEST(TextSetting, AShrinkingLabelStopsAtTheSmallestTextSize) {
  struct Case {
    float size;
    const char* text;
    float expectedScale;
  };
  const Case cases[] = {
      {15, "Lv 2,490,515", 0.6f},  // 9 px: shrunk as far as the floor lets it
      {12, "Lv 2,490,515", 0.8f},  // 9.6 px: the next tenth would be 8.4
      {9, "Lv 2,490,515", 1.0f},   // at the floor already: not shrunk at all
      {12, "Lv 2", 1.0f},          // fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + Px(c.size));
    ui::Label label("Level", ui::Rect::Sized(40, 20), c.text, c.size);
    label.wrap = false;
    label.shrinkToFit = true;
    desktop::LaidOutText laid;
    Text().Fit(label, 40, 20, laid);
    EXPECT_FLOAT_EQ(laid.scale, c.expectedScale);
    EXPECT_GE(SmallestRun(laid), desktop::kSmallestTextSize - 0.001f);
  }
}

}  // namespace
}  // namespace vork
