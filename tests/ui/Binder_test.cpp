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

// Every way the tree changes after binders of it have shared an index: each binder, old or new, of the whole
// tree or of a part, sees the change at once (asked twice: the first lookup after an edit walks, the second
// uses the index), and still refuses a name that is gone.
TEST(Binder, EveryEditAfterABindIsSeenByEveryBinderOfTheTree) {
  struct Scene {
    Canvas canvas;
    Panel& box = canvas.Add<Panel>("Box", Rect::Sized(10, 10));
    Button& go = box.Add<Button>("Go", Rect::Sized(10, 10), "go");
    Label& leaf = canvas.Add<Label>("Leaf", Rect::Sized(10, 10), "leaf");
  };
  using Check = std::function<void(Scene&, const Binder& whole, const Binder& part)>;
  struct Case {
    const char* what;
    std::function<void(Scene&)> edit;
    Check check;
  };
  const Case cases[] = {
      {"moved into the part", [](Scene& s) { s.leaf.MoveTo(s.box); },
       [](Scene& s, const Binder& whole, const Binder& part) {
         EXPECT_EQ(&part.Bind<Label>("Leaf"), &s.leaf);
         EXPECT_EQ(&whole.Bind<Label>("Leaf"), &s.leaf);
       }},
      {"moved out of the part", [](Scene& s) { s.go.MoveTo(s.canvas); },
       [](Scene& s, const Binder& whole, const Binder& part) {
         EXPECT_EQ(BindMessage([&] { part.Bind<Button>("Go"); }), part.Screen() + ": no Button named \"Go\"");
         EXPECT_EQ(&whole.Bind<Button>("Go"), &s.go);
       }},
      {"renamed", [](Scene& s) { s.leaf.Rename("Renamed"); },
       [](Scene& s, const Binder& whole, const Binder&) {
         EXPECT_EQ(BindMessage([&] { whole.Bind<Label>("Leaf"); }), whole.Screen() + ": no Label named \"Leaf\"");
         EXPECT_EQ(&whole.Bind<Label>("Renamed"), &s.leaf);
       }},
      {"destroyed",
       [](Scene& s) {
         s.canvas.Destroy(s.leaf);
         s.canvas.ApplyDestroys();
       },
       [](Scene& s, const Binder& whole, const Binder&) {
         EXPECT_EQ(BindMessage([&] { whole.Bind<Label>("Leaf"); }), whole.Screen() + ": no Label named \"Leaf\"");
         EXPECT_EQ(&whole.Bind<Button>("Go"), &s.go);
       }},
      {"a second of its name added in the part", [](Scene& s) { s.box.Add<Label>("Leaf", Rect::Sized(1, 1), "b"); },
       [](Scene& s, const Binder& whole, const Binder& part) {
         EXPECT_NE(BindMessage([&] { whole.Bind<Label>("Leaf"); }).find("more than one"), std::string::npos);
         EXPECT_NE(&part.Bind<Label>("Leaf"), &s.leaf);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    const Binder whole{s.canvas, "Whole"};
    const Binder part{s.box, "Part"};
    // Both indexes built (a second name at one state) and left for later binders of these roots.
    for (int ask = 0; ask < 2; ++ask) {
      EXPECT_EQ(&whole.Bind<Label>("Leaf"), &s.leaf);
      EXPECT_EQ(&whole.Bind<Button>("Go"), &s.go);
      EXPECT_EQ(&part.Bind<Button>("Go"), &s.go);
      EXPECT_EQ(BindMessage([&] { part.Bind<Label>("Leaf"); }), "Part: no Label named \"Leaf\"");
    }
    const Binder sharedWhole{s.canvas, "SharedWhole"};  // takes the index already built
    EXPECT_EQ(&sharedWhole.Bind<Label>("Leaf"), &s.leaf);
    c.edit(s);
    const Binder newWhole{s.canvas, "NewWhole"};
    const Binder newPart{s.box, "NewPart"};
    for (int ask = 0; ask < 2; ++ask) {
      c.check(s, whole, part);
      c.check(s, sharedWhole, part);
      c.check(s, newWhole, newPart);
    }
  }
}

TEST(Binder, ExpectAbsentRefusesANameTheScreenHas) {
  Tree t;
  EXPECT_NO_THROW(t.binder.ExpectAbsent("Subtitle", "not shown yet"));
  EXPECT_EQ(BindMessage([&] { t.binder.ExpectAbsent("Title", "not shown yet"); }),
            "TestScreen: \"Title\" is on the screen but left unbound (not shown yet): bind it");
}

}  // namespace
}  // namespace vork::ui
