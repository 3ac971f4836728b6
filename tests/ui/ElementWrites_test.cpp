// The bindings' writes through kept references: each reaches its element, a text changes only when it
// differs, a destroyed element is skipped, and an element of another type than the write needs is refused
// with a BindError naming it (never a cast of the wrong type).
#include "ui/ElementWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/RecyclingList.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork::ui {
namespace {

struct Tree {
  Panel root{"Root", Rect::Sized(100, 100)};
  Label& label = root.Add<Label>("Title", Rect::Sized(10, 10), "t");
  Slider& slider = root.Add<Slider>("HP", Rect::Sized(10, 10));
  Button& button = root.Add<Button>("Go", Rect::Sized(10, 10), "go");
  Toggle& toggle = root.Add<Toggle>("Auto", Rect::Sized(10, 10), "auto");
};

std::string WriteMessage(const std::function<void()>& write) {
  try {
    write();
  } catch (const BindError& e) {
    return e.what();
  }
  return "(written)";
}

TEST(ElementWrites, EachWriteReachesItsElement) {
  Tree t;
  EXPECT_TRUE(SetText(t.label.Ref(), "New"));
  EXPECT_EQ(t.label.Text(), "New");
  const auto revision = t.label.Revision();
  EXPECT_FALSE(SetText(t.label.Ref(), "New"));  // the same text: no change, no new layout
  EXPECT_EQ(t.label.Revision(), revision);

  int notified = 0;
  t.slider.onValueChanged = [&](float) { ++notified; };
  SetBar(t.slider.Ref(), 0.25f);
  EXPECT_FLOAT_EQ(t.slider.Value(), 0.25f);
  EXPECT_EQ(notified, 0);

  Show(t.button.Ref(), false);
  EXPECT_FALSE(t.button.active);
  Show(t.button.Ref(), true);
  EXPECT_TRUE(t.button.active);

  int clicks = 0;
  OnClick(t.button.Ref(), [&] { ++clicks; });
  t.button.Click();
  EXPECT_EQ(clicks, 1);
  const auto captionRevision = t.button.Caption().Revision();
  SetCaption(t.button.Ref(), "go");  // the same caption: no new layout
  EXPECT_EQ(t.button.Caption().Revision(), captionRevision);
  SetCaption(t.button.Ref(), "Stop");
  EXPECT_EQ(t.button.Caption().Text(), "Stop");

  int switched = 0;
  t.toggle.onValueChanged = [&](bool) { ++switched; };
  SetToggle(t.toggle.Ref(), !t.toggle.IsOn());
  EXPECT_TRUE(t.toggle.IsOn());
  EXPECT_EQ(switched, 0);
  EXPECT_EQ(As<Button>(t.button.Ref()), &t.button);
  EXPECT_EQ(As<Element>(t.button.Ref()), &t.button);
}

TEST(ElementWrites, AWriteToAnElementOfAnotherTypeIsRefused) {
  Tree t;
  EXPECT_EQ(WriteMessage([&] { SetText(t.button.Ref(), "x"); }), "\"Go\" is a Button, written as a Label");
  EXPECT_EQ(WriteMessage([&] { SetBar(t.label.Ref(), 1); }), "\"Title\" is a Label, written as a Slider");
  EXPECT_EQ(WriteMessage([&] { OnClick(t.slider.Ref(), [] {}); }), "\"HP\" is a Slider, written as a Button");
  EXPECT_EQ(WriteMessage([&] { SetCaption(t.label.Ref(), "x"); }), "\"Title\" is a Label, written as a Button");
  EXPECT_EQ(WriteMessage([&] { SetToggle(t.button.Ref(), true); }), "\"Go\" is a Button, written as a Toggle");
  EXPECT_EQ(WriteMessage([&] { As<Panel>(t.label.Ref()); }), "\"Title\" is a Label, written as a Panel");
  EXPECT_EQ(t.button.Caption().Text(), "go");  // nothing was written
}

// As<T> trusts a matching kind without a type check, so no element may carry a widget's kind without being
// that widget: a plain element cannot be given one, and no subclass can inherit one.
template <class... W>
constexpr bool AllFinal = (std::is_final_v<W> && ...);
TEST(ElementWrites, OnlyTheWidgetItselfCarriesItsKind) {
  static_assert(!std::is_constructible_v<Element, std::string, Rect, ElementKind>);
  static_assert(AllFinal<Button, Dropdown, Image, InputField, Label, LayoutGroup, Panel, RecyclingList, ScrollView,
                         Slider, Toggle, ToggleGroup>);
  Panel root{"Root", Rect::Sized(100, 100)};
  Element& plain = root.Add<Element>("Plain", Rect::Sized(10, 10));
  EXPECT_EQ(plain.Kind(), ElementKind::Container);
  EXPECT_EQ(WriteMessage([&] { SetText(plain.Ref(), "x"); }), "\"Plain\" is a Container, written as a Label");
}

TEST(ElementWrites, AWriteToADestroyedElementIsSkipped) {
  auto label = std::make_unique<Label>("Gone", Rect::Sized(10, 10), "t");
  auto slider = std::make_unique<Slider>("GoneBar", Rect::Sized(10, 10));
  const ElementRef text = label->Ref(), bar = slider->Ref();
  label.reset();
  slider.reset();
  EXPECT_FALSE(SetText(text, "x"));
  EXPECT_NO_THROW(SetBar(bar, 1));
  EXPECT_NO_THROW(Show(text, false));
  EXPECT_NO_THROW(OnClick(bar, [] {}));  // of another type, but gone: nothing to refuse
  EXPECT_EQ(As<Label>(text), nullptr);
}

}  // namespace
}  // namespace vork::ui
