// Pointer routing: enter/exit, down/up/click, drag, buttons that cannot be pressed, visibility groups
// that block or pass the pointer, tooltips and the dropdown list.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Dropdown.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

namespace vork::ui {
namespace {

struct Recorder {
  std::vector<std::string> log;
  void Watch(Element& e) {
    for (auto [type, tag] : {std::pair{PointerEventType::Enter, "enter"},
                             {PointerEventType::Exit, "exit"},
                             {PointerEventType::Down, "down"},
                             {PointerEventType::Up, "up"},
                             {PointerEventType::Click, "click"},
                             {PointerEventType::Drag, "drag"}}) {
      const std::string name = e.Name() + " " + tag;
      e.On(type, [this, name](const PointerEvent& ev) {
        log.push_back(name + (ev.button == PointerButton::Right ? " R" : ""));
      });
    }
  }
};

struct EventsFixture : ::testing::Test {
  Canvas canvas;
  Panel& back = canvas.Add<Panel>("Back", Rect::At(0, 0, 400, 400));
  Panel& front = canvas.Add<Panel>("Front", Rect::At(100, 100, 200, 200));
  Button& button = front.Add<Button>("Buy", Rect::At(10, 10, 80, 30), "Buy");
  int clicks = 0;
  Recorder rec;

  void SetUp() override {
    button.SetOnClick([this] { ++clicks; });
  }
  static constexpr Vec2 kOnButton{130, 130};
  static constexpr Vec2 kOnFront{250, 250};
  static constexpr Vec2 kOnBack{50, 50};
};

TEST_F(EventsFixture, ClickRunsTheActionOnceOnRelease) {
  canvas.PointerMove(kOnButton);
  canvas.PointerDown(PointerButton::Left);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(button.StateTint(), button.colors.pressed);
  canvas.PointerUp(PointerButton::Left);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(button.StateTint(), button.colors.highlighted);
  button.interactable = false;
  EXPECT_EQ(button.StateTint(), button.colors.disabled);
}

TEST_F(EventsFixture, ReleaseElsewhereOrOtherButtonDoesNotClick) {
  canvas.PointerMove(kOnButton);
  canvas.PointerDown(PointerButton::Left);
  canvas.PointerMove(kOnFront);
  canvas.PointerUp(PointerButton::Left);
  canvas.ClickAt(kOnButton, PointerButton::Right);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventsFixture, CancelledPressReleasesWithoutClicking) {
  canvas.PointerMove(kOnButton);
  canvas.PointerDown(PointerButton::Left);
  canvas.CancelPointer();
  EXPECT_FALSE(button.IsPressed());
  canvas.PointerUp(PointerButton::Left);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventsFixture, NonInteractableButtonSwallowsTheClick) {
  rec.Watch(front);
  button.interactable = false;
  canvas.ClickAt(kOnButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(rec.log.size() == 1 && rec.log[0] == "Front enter");  // nothing reached the panel
  button.interactable = true;
  front.Group().interactable = false;  // a group above has the same effect
  canvas.ClickAt(kOnButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventsFixture, SwappedActionRunsInsteadOfTheOldOne) {
  int other = 0;
  const Button::Action saved = button.OnClick();
  button.SetOnClick([&] { ++other; });
  canvas.ClickAt(kOnButton);
  button.SetOnClick(saved);
  canvas.ClickAt(kOnButton);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsFixture, EnterAndExitFollowTheElementChain) {
  rec.Watch(back);
  rec.Watch(front);
  rec.Watch(button);
  canvas.PointerMove(kOnButton);
  canvas.PointerMove(kOnFront);
  canvas.PointerMove(kOnBack);
  canvas.PointerMove({900, 600});
  const std::vector<std::string> want{"Buy enter", "Front enter", "Buy exit", "Front exit", "Back enter", "Back exit"};
  EXPECT_EQ(rec.log, want);
}

TEST_F(EventsFixture, DownUpClickAndDragCarryTheButton) {
  rec.Watch(front);
  canvas.PointerMove(kOnFront);
  canvas.PointerDown(PointerButton::Right);
  canvas.PointerMove({kOnFront.x + 20, kOnFront.y});
  canvas.PointerUp(PointerButton::Right);
  const std::vector<std::string> want{"Front enter", "Front down R", "Front drag R", "Front up R", "Front click R"};
  EXPECT_EQ(rec.log, want);
}

TEST_F(EventsFixture, ClosedGroupLetsThePointerThroughOpenOneBlocks) {
  int backClicks = 0;
  back.On(PointerEventType::Click, [&](const PointerEvent&) { ++backClicks; });
  front.Group().Close();
  canvas.ClickAt(kOnButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(backClicks, 1);
  EXPECT_TRUE(front.Dormant());
  front.Group().Open();
  canvas.ClickAt(kOnButton);
  EXPECT_EQ(clicks, 1);
  // Visible but not blocking: the pointer passes to the panel behind.
  front.Group().blocksPointer = false;
  canvas.ClickAt(kOnButton);
  EXPECT_EQ(backClicks, 2);
  // Invisible but blocking: nothing behind it is reached.
  front.Group().blocksPointer = true;
  front.Group().alpha = 0;
  canvas.ClickAt(kOnFront);
  EXPECT_EQ(backClicks, 2);
  EXPECT_TRUE(front.Hidden());
}

TEST_F(EventsFixture, InactivePanelIsNeverHit) {
  front.active = false;
  EXPECT_EQ(canvas.HitTest(kOnButton), &back);
  front.active = true;
  EXPECT_EQ(canvas.HitTest(kOnButton), &button);
}

TEST_F(EventsFixture, TooltipShowsForHoveredElementAndFollowsThePointer) {
  front.SetTooltip("<b>Front</b> panel");
  canvas.PointerMove(kOnButton);  // the button inherits its parent's tooltip
  EXPECT_TRUE(canvas.Tooltip().IsShown());
  EXPECT_EQ(canvas.Tooltip().Body().Runs().PlainText(), "Front panel");
  canvas.PointerMove(kOnFront);
  EXPECT_EQ(canvas.Tooltip().Anchor(), kOnFront);
  canvas.PointerMove(kOnBack);
  EXPECT_FALSE(canvas.Tooltip().IsShown());
  // A tooltip the game shows itself is not hidden by hovering.
  canvas.Tooltip().Text("Sword");
  canvas.Tooltip().Show();
  canvas.PointerMove({kOnBack.x + 1, kOnBack.y});
  EXPECT_TRUE(canvas.Tooltip().IsShown());
}

// While the pointer rests on a control, its tooltip follows what the control says now: a reason written the frame
// it turns disabled, a text changed or cleared, without the pointer moving.
TEST_F(EventsFixture, TheTooltipFollowsItsControlsTextWhileThePointerRests) {
  front.SetTooltip("The front");
  struct Step {
    const char* what;
    std::string buttonTip;
    const char* shown;
  };
  const Step steps[] = {
      {"its own text is given", "Buy one sword", "Buy one sword"},
      {"the text changes as it turns disabled", "Not enough gold", "Not enough gold"},
      {"its text is cleared: its parent's shows", "", "The front"},
      {"a text is given again", "Sold out", "Sold out"},
  };
  canvas.PointerMove(kOnButton);
  ASSERT_EQ(canvas.Tooltip().Body().Text(), "The front");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    button.SetTooltip(step.buttonTip);
    ASSERT_TRUE(canvas.Tooltip().IsShown());
    EXPECT_EQ(canvas.Tooltip().Body().Text(), step.shown);
    EXPECT_EQ(canvas.Tooltip().Owner(), step.buttonTip.empty() ? static_cast<const Element*>(&front) : &button);
  }
  front.SetTooltip("");
  button.SetTooltip("");
  EXPECT_FALSE(canvas.Tooltip().IsShown());
}

// A plate over a control that lets the pointer through (a lock cover) still says its own words on hover, while
// the click reaches the control under it; without words of its own the control's tooltip shows.
TEST_F(EventsFixture, APlateThatLetsThePointerThroughSaysItsOwnHoverText) {
  button.SetTooltip("Buy a sword");
  Panel& plate = front.Add<Panel>("Plate", Rect::At(0, 0, 100, 50), PanelStyle::Clear);
  plate.pointerTarget = false;
  canvas.PointerMove(kOnButton);
  EXPECT_EQ(canvas.Tooltip().Owner(), &button);
  plate.SetTooltip("Beat Stage 40 to unlock");
  plate.pointerTarget = false;  // a hover text makes an element take the pointer unless told otherwise
  EXPECT_EQ(canvas.Tooltip().Owner(), &plate);
  EXPECT_EQ(canvas.Tooltip().Body().Text(), "Beat Stage 40 to unlock");
  canvas.PointerDown(PointerButton::Left);
  canvas.PointerUp(PointerButton::Left);
  EXPECT_EQ(clicks, 1);
  // Only where the plate lies, and only while it shows.
  canvas.PointerMove(kOnFront);
  EXPECT_FALSE(canvas.Tooltip().IsShown());
  canvas.PointerMove(kOnButton);
  plate.active = false;
  EXPECT_EQ(canvas.Tooltip().Owner(), &button);
  // A plate behind the control says nothing over it.
  plate.active = true;
  plate.MoveTo(back);
  plate.rect = Rect::At(100, 100, 100, 50);
  EXPECT_EQ(canvas.Tooltip().Owner(), &button);
}

TEST(Dragging, ScrollViewTakesTheDragAndCancelsTheButtonsClick) {
  Canvas canvas;
  auto& view = canvas.Add<ScrollView>("List", Rect::At(0, 0, 200, 100));
  int clicks = 0;
  for (int i = 0; i < 10; ++i) {
    view.Content().Add<Button>("Row" + std::to_string(i), Rect::Sized(0, 30)).SetOnClick([&] { ++clicks; });
  }
  canvas.PointerMove({50, 90});
  canvas.PointerDown(PointerButton::Left);
  canvas.PointerMove({50, 60});
  canvas.PointerUp(PointerButton::Left);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(view.Scroll().Offset().y, 30);
  canvas.Wheel(-1);
  EXPECT_EQ(view.Scroll().Offset().y, 70);
  // Rows scrolled out of the viewport are clipped from hit-testing.
  EXPECT_EQ(canvas.HitTest({50, 150}), nullptr);
}

TEST(Dragging, InteractableSliderFollowsThePointerProgressBarDoesNot) {
  Canvas canvas;
  auto& slider = canvas.Add<Slider>("Volume", Rect::At(0, 0, 100, 20), 0, 10, 0);
  float notified = -1;
  slider.onValueChanged = [&](float v) { notified = v; };
  canvas.PointerMove({25, 10});
  canvas.PointerDown(PointerButton::Left);
  EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
  canvas.PointerMove({80, 10});
  canvas.PointerUp(PointerButton::Left);
  EXPECT_FLOAT_EQ(slider.Value(), 8);
  EXPECT_FLOAT_EQ(notified, 8);
  slider.interactable = false;
  canvas.ClickAt({10, 10});
  EXPECT_FLOAT_EQ(slider.Value(), 8);
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(slider.Value(), 0);
  // A panel's bar stays where its binding writes it, whatever the pointer does.
  auto& bar = AddBar(canvas, "HP", Rect::At(0, 40, 100, 20), Color::Rgb(0xD9534F), 1);
  canvas.PointerMove({25, 50});
  canvas.PointerDown(PointerButton::Left);
  canvas.PointerMove({5, 50});
  canvas.PointerUp(PointerButton::Left);
  EXPECT_FLOAT_EQ(bar.Value(), 1);
}

TEST(DropdownRouting, OpensChoosesAndClosesOnOutsideClick) {
  Canvas canvas;
  auto& dd = canvas.Add<Dropdown>("Bait", Rect::At(10, 10, 120, 24), std::vector<std::string>{"Worm", "Fly", "Spoon"});
  int changed = -1;
  dd.onValueChanged = [&](int v) { changed = v; };
  canvas.ClickAt({20, 20});
  ASSERT_TRUE(dd.IsExpanded());
  EXPECT_EQ(canvas.OpenDropdown(), &dd);
  canvas.ClickAt({20, 10 + 24 * 3 + 5});  // third option: rows start under the caption
  EXPECT_FALSE(dd.IsExpanded());
  EXPECT_EQ(dd.Value(), 2);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(dd.CaptionText(), "Spoon");
  canvas.ClickAt({20, 20});
  canvas.ClickAt({600, 600});
  EXPECT_FALSE(dd.IsExpanded());
  EXPECT_EQ(dd.Value(), 2);
  dd.ClearOptions();
  EXPECT_EQ(dd.CaptionText(), "");
  dd.SetValue(5);
  EXPECT_EQ(dd.Value(), 0);
}

// A list taller than the room on either side wraps into columns, so the last option can still be chosen.
TEST(DropdownRouting, AListTallerThanTheScreenWrapsIntoColumns) {
  Canvas canvas;
  std::vector<std::string> fish;
  for (int k = 1; k <= 32; ++k) fish.push_back("Fish " + std::to_string(k));
  auto& dd = canvas.Add<Dropdown>("Kinds", Rect::At(100, 260, 150, 28), fish);
  canvas.Layout();
  const float h = canvas.Size().y;
  ASSERT_LT(h, 28 * 32 + 288) << "the list cannot fit in one column";
  for (int k = 0; k < 32; ++k) {
    const Box b = dd.OptionBox(k, h);
    EXPECT_GE(b.y, 288);
    EXPECT_LE(b.Bottom(), h) << k;
  }
  EXPECT_GT(dd.OptionBox(31, h).x, dd.OptionBox(0, h).x);
  canvas.ClickAt({110, 270});
  const Box last = dd.OptionBox(31, h);
  canvas.ClickAt({last.x + 5, last.y + 5});
  EXPECT_EQ(dd.Value(), 31);
}

}  // namespace
}  // namespace vork::ui

namespace vork::ui {
namespace {

TEST(TreeChanges, DestroyDuringAClickIsAppliedAfterIt) {
  Canvas canvas;
  auto& popup = canvas.Add<Panel>("Popup", Rect::At(0, 0, 200, 100));
  auto& close = popup.Add<Button>("Close", Rect::At(10, 10, 50, 30), "Close");
  const ElementRef ref = popup.Ref();
  close.SetOnClick([&] { canvas.Destroy(popup); });
  canvas.ClickAt({20, 20});
  EXPECT_TRUE(ref);  // still there until the next layout
  canvas.PointerMove({21, 20});
  EXPECT_FALSE(ref);
  EXPECT_EQ(canvas.Find("Close"), nullptr);
  EXPECT_EQ(canvas.Hovered(), nullptr);
  canvas.ClickAt({20, 20});  // nothing left to click, nothing dangles
  canvas.Destroy(canvas);    // the root stays
  canvas.Layout();
}

TEST(TreeChanges, MoveToReparentsButRefusesCycles) {
  Canvas canvas;
  auto& a = canvas.Add<Element>("A", Rect::At(0, 0, 100, 100));
  auto& b = canvas.Add<Element>("B", Rect::At(200, 0, 100, 100));
  auto& item = a.Add<Element>("Item", Rect::At(10, 10, 10, 10));
  EXPECT_TRUE(item.MoveTo(b));
  EXPECT_EQ(item.Parent(), &b);
  EXPECT_TRUE(a.Children().empty());
  canvas.Layout();
  EXPECT_EQ(item.WorldBox().x, 210);
  EXPECT_FALSE(b.MoveTo(item));
  EXPECT_FALSE(canvas.MoveTo(a));
  EXPECT_NE(a.Id(), b.Id());
}

}  // namespace
}  // namespace vork::ui
