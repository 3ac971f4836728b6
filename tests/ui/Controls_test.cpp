// Input fields, toggle groups and the recycling list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/RecyclingList.h"
#include "ui/Toggle.h"

namespace vork::ui {
namespace {

// Digits, one decimal point and the amount suffixes, upper-cased: the shape of the game's amount fields.
char AmountValidator(const std::string& text, int /*position*/, char c) {
  // The returned char is what gets stored and 0 refuses the typed one, so a digit passes through
  // unchanged.
  if (c >= '0' && c <= '9') return c;
  // The point is accepted only while the text so far holds none, which is why the validator needs
  // the text as well as the char.
  if (c == '.' && text.find('.') == std::string::npos) return c;
  // Only the lower-case suffixes are matched: 'k' - 'a' + 'A' gives 'K', while a typed 'K' falls
  // through and is refused.
  if (c == 'k' || c == 'm' || c == 'b') return static_cast<char>(c - 'a' + 'A');
  return 0;
}

TEST(InputField, ValidatorSeesTextAndPositionAndMayReplaceTheChar) {
  InputField field("ManaInput", Rect::Sized(100, 20));
  std::vector<int> positions;
  field.onValidateInput = [&](const std::string& t, int pos, char c) {
    positions.push_back(pos);
    return AmountValidator(t, pos, c);
  };
  int changes = 0;
  field.onValueChanged = [&](const std::string&) { ++changes; };
  field.Focus();
  field.Insert("1x.5.k!");
  EXPECT_EQ(field.Text(), "1.5K");
  // The position is where the char would land, so it advances only after an accepted one: 'x' is
  // refused at 1 and '.' is then offered at 1 too; the second '.' is refused at 3, 'k' lands
  // there, and '!' is offered at 4.
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2, 3, 3, 4}));
  EXPECT_EQ(changes, 1);  // one paste, one change
  field.Insert("é");      // not ASCII: refused when a validator decides
  EXPECT_EQ(field.Text(), "1.5K");
  // The caret stands at 4, after "1.5K"; two steps back put it at 2, right behind the point, so
  // Backspace removes the point and leaves the caret at 1.
  field.MoveCaret(-2);
  field.Backspace();
  EXPECT_EQ(field.Text(), "15K");
  EXPECT_EQ(field.Caret(), 1);
}

TEST(InputField, BuiltInContentTypesAndLimit) {
  struct Case {
    ContentType type;
    const char* typed;
    const char* kept;
  };
  // A minus counts only at the start and a point only once, or not at all for integers. The last
  // literal is written in two pieces because "\x01c" would be read as the single hex escape 0x1C.
  for (const Case& c :
       {Case{ContentType::IntegerNumber, "-12-3.4a", "-1234"}, Case{ContentType::DecimalNumber, "1.2.3-", "1.23"},
        Case{ContentType::Alphanumeric, "a b_c9", "abc9"},
        Case{ContentType::Standard,
             "a\tb\x01"
             "c",
             "abc"}}) {
    InputField field("F", Rect::Sized(100, 20));
    field.contentType = c.type;
    field.Insert(c.typed);
    EXPECT_EQ(field.Text(), c.kept) << c.typed;
  }
  InputField limited("L", Rect::Sized(100, 20));
  limited.characterLimit = 3;
  limited.Insert("abcdef");
  EXPECT_EQ(limited.Text(), "abc");
  // A field that is not interactable ignores edits, so the text keeps all three characters.
  limited.interactable = false;
  limited.Backspace();
  EXPECT_EQ(limited.Text(), "abc");
}

TEST(InputField, CanvasFocusesOnPressAndEndsEditElsewhere) {
  Canvas canvas;
  auto& field = canvas.Add<InputField>("Amount", Rect::At(0, 0, 100, 30));
  auto& button = canvas.Add<Button>("Ok", Rect::At(200, 0, 50, 30));
  std::vector<std::string> ended;
  field.onEndEdit = [&](const std::string& t) { ended.push_back(t); };
  canvas.TextInput("lost");  // nothing focused: dropped
  canvas.ClickAt({10, 10});
  ASSERT_TRUE(canvas.TextFieldFocused());
  canvas.TextInput("42");
  canvas.EditKeyPressed(Canvas::EditKey::Submit);
  EXPECT_FALSE(canvas.TextFieldFocused());
  canvas.ClickAt({10, 10});
  canvas.TextInput("0");
  canvas.ClickAt({210, 10});  // pressing a button takes the focus away
  EXPECT_FALSE(field.IsFocused());
  // Submit and losing the focus each report once with the whole text. Focusing again keeps "42",
  // so the typed "0" makes "420".
  EXPECT_EQ(ended, (std::vector<std::string>{"42", "420"}));
  (void)button;
}

// The toggles are children of the group element, but each test joins them with SetGroup itself, so
// it can set the group's options first. Members initialise in declaration order, so canvas and
// group must stay above the toggles.
struct ToggleFixture : ::testing::Test {
  Canvas canvas;
  ToggleGroup& group = canvas.Add<ToggleGroup>("Speed", Rect::At(0, 0, 300, 30));
  Toggle& slow = group.Add<Toggle>("Slow", Rect::At(0, 0, 30, 30), "Slow");
  Toggle& normal = group.Add<Toggle>("Normal", Rect::At(100, 0, 30, 30), "Normal");
  Toggle& fast = group.Add<Toggle>("Fast", Rect::At(200, 0, 30, 30), "Fast");

  int OnCount() const { return slow.IsOn() + normal.IsOn() + fast.IsOn(); }
};

TEST_F(ToggleFixture, ExactlyOneStaysOn) {
  for (Toggle* t : {&slow, &normal, &fast}) t->SetGroup(&group);
  EXPECT_TRUE(slow.IsOn());  // a group that must have one turns its first member on
  std::vector<std::string> changes;
  // The callbacks are attached after joining, so the switch-on of the first member is not in the
  // recorded changes.
  for (Toggle* t : {&slow, &normal, &fast}) {
    t->onValueChanged = [&, t](bool on) { changes.push_back(t->Name() + (on ? "+" : "-")); };
  }
  canvas.ClickAt({210, 10});
  EXPECT_TRUE(fast.IsOn());
  EXPECT_EQ(OnCount(), 1);
  // The others switch off before the new one reports.
  EXPECT_EQ(changes, (std::vector<std::string>{"Slow-", "Fast+"}));
  canvas.ClickAt({210, 10});  // clicking the one that is on keeps it on
  // Switching off the only active toggle is refused without a report, so the count of changes
  // stays at two.
  fast.SetIsOn(false);
  EXPECT_TRUE(fast.IsOn());
  EXPECT_EQ(changes.size(), 2u);
  normal.SetIsOn(true);
  EXPECT_EQ(group.ActiveToggle(), &normal);
  EXPECT_EQ(OnCount(), 1);
}

TEST_F(ToggleFixture, SwitchOffAllowedAndTogglesOutsideAGroup) {
  // This must be set before the toggles join, or the first one to join would be turned on.
  group.allowSwitchOff = true;
  for (Toggle* t : {&slow, &normal, &fast}) t->SetGroup(&group);
  EXPECT_EQ(OnCount(), 0);
  // The first click turns Normal on and the second turns it off again, leaving the group with
  // none.
  canvas.ClickAt({110, 10});
  canvas.ClickAt({110, 10});
  EXPECT_FALSE(group.AnyOn());
  fast.SetGroup(nullptr);
  normal.SetIsOn(true);
  fast.SetIsOn(true);
  // Normal is on inside the group and Fast outside it, so neither switches the other off.
  EXPECT_EQ(OnCount(), 2);
  fast.interactable = false;
  canvas.ClickAt({210, 10});
  EXPECT_TRUE(fast.IsOn());
}

// The binder logs each index it is asked to fill, so the tests can check which rows were bound and
// in what order. The list is a pointer because it is only created in SetUp.
struct ListFixture : ::testing::Test {
  Canvas canvas;
  std::vector<int> binds;
  RecyclingList* list = nullptr;

  void SetUp() override {
    list = &canvas.Add<RecyclingList>(
        "Fish", Rect::At(0, 0, 300, 100), 20,
        [](int slot) { return std::make_unique<Label>("Row" + std::to_string(slot), Rect::Sized(0, 20)); },
        [this](Element& row, int index) {
          binds.push_back(index);
          static_cast<Label&>(row).SetText("Fish " + std::to_string(index + 1));
        });
    list->spacing = 5;  // stride 25: four rows fit, five exist
    list->SetItemCount(40);
  }
};

TEST_F(ListFixture, OnlyVisibleRowsExistAndBindOnce) {
  canvas.Layout();
  EXPECT_EQ(list->MaterialisedRows(), 5);
  EXPECT_EQ(binds, (std::vector<int>{0, 1, 2, 3, 4}));
  canvas.Layout();
  EXPECT_EQ(binds.size(), 5u);  // an unchanged list binds nothing per frame
  binds.clear();
  list->Scroll().ScrollBy({0, 25});
  canvas.Layout();
  // An offset of 25 is exactly one stride: item 0 leaves, and its row is reused for item 5 while
  // items 1 to 4 keep theirs.
  EXPECT_EQ(binds, std::vector<int>{5});  // one row scrolled in, one bound
  EXPECT_EQ(list->FirstVisibleIndex(), 1);
  EXPECT_EQ(list->MaterialisedRows(), 5);
  auto* row5 = canvas.FindAs<Label>("Row0");  // slot 0 now shows item 5
  ASSERT_NE(row5, nullptr);
  EXPECT_EQ(row5->Text(), "Fish 6");
  // Item 5 starts at 5 * 25 = 125 in the content, less the 25 scrolled: 100, just at the lower
  // edge of the view.
  EXPECT_EQ(row5->WorldBox().y, 100);
}

TEST_F(ListFixture, CountChangesAndScrollLimits) {
  canvas.Layout();
  list->ScrollToIndex(1000);
  canvas.Layout();
  // The last row has no spacing after it, so the content is 995 high and the offset stops at 895.
  // The first visible index is then 895 / 25 = 35.8, rounded down.
  EXPECT_EQ(list->Scroll().Offset().y, 40 * 25 - 5 - 100);
  EXPECT_EQ(list->FirstVisibleIndex(), 35);
  binds.clear();
  list->SetItemCount(2);
  canvas.Layout();
  // Two rows need only 45 of the 100 in view, so the old offset of 895 is pulled back to 0 and
  // both rows are bound afresh.
  EXPECT_EQ(list->Scroll().Offset().y, 0);
  EXPECT_EQ(binds, (std::vector<int>{0, 1}));
  int shown = 0;
  // Spare rows stay in the tree as inactive children, so the shown ones are counted by their
  // active flag and not by the number of children.
  for (const auto& child : list->Children()) shown += child->active ? 1 : 0;
  EXPECT_EQ(shown, 2);
  list->SetItemCount(0);
  canvas.Layout();
  for (const auto& child : list->Children()) EXPECT_FALSE(child->active);
  list->rowHeight = 0;  // broken sizes lay out without dividing by zero
  list->spacing = -5;
  list->SetItemCount(3);
  canvas.Layout();
  // With height 0 and spacing -5 the stride is negative, and the number of rows must still stay
  // within the five made before.
  EXPECT_LE(list->MaterialisedRows(), 5);
}

}  // namespace
}  // namespace vork::ui
