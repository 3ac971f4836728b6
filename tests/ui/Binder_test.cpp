// The binder: a name binds to its one element of the asked type; a missing name, a name held by another
// type and a name taken twice are refused with a message naming the screen and the element.
#include "ui/Binder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::ui {
namespace {

struct Tree {
  Panel root{"Root", Rect::Sized(100, 100)};
  Label& label = root.Add<Label>("Title", Rect::Sized(10, 10), "t");
  Panel& box = root.Add<Panel>("Box", Rect::Sized(10, 10));
  Button& button = box.Add<Button>("Go", Rect::Sized(10, 10), "go");
  Binder binder{root, "TestScreen"};
};

std::string BindMessage(const std::function<void()>& bind) {
  try {
    bind();
  } catch (const BindError& e) {
    return e.what();
  }
  return "(bound)";
}

TEST(Binder, BindsEachNameToItsElementOfTheAskedType) {
  Tree t;
  EXPECT_EQ(&t.binder.Bind<Label>("Title"), &t.label);
  EXPECT_EQ(&t.binder.Bind<Button>("Go"), &t.button);   // below a child
  EXPECT_EQ(&t.binder.Bind<Element>("Go"), &t.button);  // any element
  EXPECT_EQ(&t.binder.Bind<Panel>("Root"), &t.root);    // the root itself
  EXPECT_EQ(t.binder.Screen(), "TestScreen");
}

TEST(Binder, RefusesAMissingAWronglyTypedOrAnAmbiguousName) {
  Tree t;
  EXPECT_EQ(BindMessage([&] { t.binder.Bind<Label>("Subtitle"); }), "TestScreen: no Label named \"Subtitle\"");
  EXPECT_EQ(BindMessage([&] { t.binder.Bind<Label>("Go"); }),
            "TestScreen: no Label named \"Go\" (the element of that name is a Button)");
  t.box.Add<Label>("Title", Rect::Sized(10, 10), "again");
  EXPECT_EQ(BindMessage([&] { t.binder.Bind<Label>("Title"); }),
            "TestScreen: more than one element named \"Title\"; the Label to bind is ambiguous");
  // A binder over a subtree sees only that subtree.
  const Binder inBox(t.box, "Box");
  EXPECT_EQ(&inBox.Bind<Button>("Go"), &t.button);
  EXPECT_EQ(BindMessage([&] { inBox.Bind<Panel>("Root"); }), "Box: no Panel named \"Root\"");
}

// The binder walks the tree once for many names: an element added, renamed, moved or destroyed after a bind
// is seen by the next one, through the same binder or a copy of it.
TEST(Binder, SeesTheTreeAsItIsAtEachBind) {
  Canvas canvas;
  Panel& box = canvas.Add<Panel>("Box", Rect::Sized(10, 10));
  Button& go = box.Add<Button>("Go", Rect::Sized(10, 10), "go");
  const Binder binder{canvas, "TestScreen"};
  EXPECT_EQ(&binder.Bind<Button>("Go"), &go);
  Label& late = box.Add<Label>("Later", Rect::Sized(10, 10), "l");
  EXPECT_EQ(&binder.Bind<Label>("Later"), &late);
  late.Rename("Renamed");
  EXPECT_EQ(BindMessage([&] { binder.Bind<Label>("Later"); }), "TestScreen: no Label named \"Later\"");
  EXPECT_EQ(&binder.Bind<Label>("Renamed"), &late);
  ASSERT_TRUE(late.MoveTo(canvas));
  EXPECT_EQ(&binder.Bind<Label>("Renamed"), &late);
  canvas.Destroy(late);
  canvas.ApplyDestroys();
  EXPECT_EQ(BindMessage([&] { binder.Bind<Label>("Renamed"); }), "TestScreen: no Label named \"Renamed\"");
  const Binder copy = binder;
  canvas.Add<Button>("Go", Rect::Sized(10, 10), "again");
  // The first name after a change is walked for alone, the next ones read the index: both refuse alike.
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(BindMessage([&] { copy.Bind<Button>("Go"); }),
              "TestScreen: more than one element named \"Go\"; the Button to bind is ambiguous");
    EXPECT_EQ(BindMessage([&] { copy.Bind<Label>("Nowhere"); }), "TestScreen: no Label named \"Nowhere\"");
  }
  EXPECT_EQ(&copy.Bind<Panel>("Box"), &box);
}

TEST(Binder, BindersOfOneRootShareWhatTheySeeButNoOtherRoots) {
  Canvas canvas;
  Panel& box = canvas.Add<Panel>("Box", Rect::Sized(10, 10));
  Button& inside = box.Add<Button>("Inside", Rect::Sized(10, 10), "in");
  Label& outside = canvas.Add<Label>("Outside", Rect::Sized(10, 10), "out");
  const Binder first{canvas, "First"};
  EXPECT_EQ(&first.Bind<Button>("Inside"), &inside);
  EXPECT_EQ(&first.Bind<Label>("Outside"), &outside);  // the second name: the whole canvas indexed
  // A binder of a part of the tree, at the same state, sees only that part.
  const Binder part{box, "Part"};
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(BindMessage([&] { part.Bind<Label>("Outside"); }), "Part: no Label named \"Outside\"");
    EXPECT_EQ(&part.Bind<Button>("Inside"), &inside);
  }
  // A new binder of the canvas finds what the first saw, and what changed after.
  const Binder second{canvas, "Second"};
  EXPECT_EQ(&second.Bind<Label>("Outside"), &outside);
  outside.Rename("Moved");
  Label& again = box.Add<Label>("Outside", Rect::Sized(10, 10), "again");
  const Binder third{canvas, "Third"};
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(&third.Bind<Label>("Outside"), &again);
    EXPECT_EQ(&second.Bind<Label>("Moved"), &outside);
    EXPECT_EQ(&first.Bind<Label>("Outside"), &again);
  }
  EXPECT_EQ(BindMessage([&] { part.Bind<Label>("Moved"); }), "Part: no Label named \"Moved\"");
  EXPECT_EQ(&part.Bind<Label>("Outside"), &again);
}

TEST(Binder, ExpectAbsentRefusesANameTheScreenHas) {
  Tree t;
  EXPECT_NO_THROW(t.binder.ExpectAbsent("Subtitle", "not shown yet"));
  EXPECT_EQ(BindMessage([&] { t.binder.ExpectAbsent("Title", "not shown yet"); }),
            "TestScreen: \"Title\" is on the screen but left unbound (not shown yet): bind it");
}

}  // namespace
}  // namespace vork::ui
