// Rich-text parsing: styles, nesting, broken and unclosed tags.
#include "ui/RichText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "ui/Label.h"

namespace vork::ui {
namespace {

// Size of text outside any size tag, and the base for relative sizes: 50% gives 10, +4 gives 24.
constexpr float kBase = 20;

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores, as GoogleTest requires.
struct PlainCase {
  const char* name;
  const char* input;
  const char* plain;  // text as shown
  // Expected run count; it catches needless splits that the joined text would hide.
  int runs;
};

// Names the case in ctest's listing instead of dumping the struct's bytes.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class RichTextPlain : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RichTextPlain, ShowsTheRightCharacters) {
  const PlainCase& c = GetParam();
  const RichText rt = ParseRichText(c.input, kBase);
  EXPECT_EQ(rt.PlainText(), c.plain);
  EXPECT_EQ(static_cast<int>(rt.runs.size()), c.runs);
}

// A tag that can't be read stays as text without splitting its run, while a closer with nothing
// open vanishes: the bad colour keeps its opener but loses its closer. A line break starts a new
// run even when the line is empty, so "one\ntwo\n\nfour" gives four runs and "a\n" gives two.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextPlain,
    ::testing::Values(
        PlainCase{"Empty", "", "", 0}, PlainCase{"PlainText", "Mana 2,050", "Mana 2,050", 1},
        PlainCase{"ColourSplitsRuns", "a<color=red>b</color>c", "abc", 3},
        PlainCase{"NestedTags", "<b>x<i>y</i></b>z", "xyz", 3}, PlainCase{"UnknownTagIsText", "a<foo>b", "a<foo>b", 1},
        PlainCase{"BadColourIsText", "<color=#12345>x</color>", "<color=#12345>x", 1},
        PlainCase{"UnclosedAngle", "5 < 6 and <b", "5 < 6 and <b", 1},
        PlainCase{"LessThanBeforeTag", "a<<b>c</b>", "a<c", 2},
        PlainCase{"StrayCloserDropped", "olor=#ff0000>cut</color>      ", "olor=#ff0000>cut      ", 1},
        PlainCase{"UnclosedTagStylesRest", "<color=red>all red", "all red", 1},
        PlainCase{"EmptyTag", "a<>b", "a<>b", 1}, PlainCase{"LineBreaks", "one\ntwo\n\nfour", "one\ntwo\n\nfour", 4},
        PlainCase{"TrailingBreak", "a\n", "a\n", 2}, PlainCase{"SizeWithoutValueIsText", "<size=>x", "<size=>x", 1},
        PlainCase{"QuotedValue", "<color=\"yellow\">y</color>", "y", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, StylesFollowTheTags) {
  const RichText rt = ParseRichText("n<color=#ff0000>r<b>rb</b></color><i>i</i>", kBase);
  // Fatal on a mismatch, since the checks below index the runs. They are "n", "r", "rb" and "i":
  // the third inherits red from the enclosing tag, and the last has no colour because both tags
  // are closed by then.
  ASSERT_EQ(rt.runs.size(), 4u);
  EXPECT_FALSE(rt.runs[0].color.has_value());
  EXPECT_EQ(rt.runs[1].color, Color::Rgb(0xFF0000));
  EXPECT_FALSE(rt.runs[1].bold);
  EXPECT_EQ(rt.runs[2].color, Color::Rgb(0xFF0000));
  EXPECT_TRUE(rt.runs[2].bold);
  EXPECT_FALSE(rt.runs[3].color.has_value());
  EXPECT_TRUE(rt.runs[3].italic);
}

TEST(RichText, ColourForms) {
  EXPECT_EQ(ParseColor("#0000ff"), Color::Rgb(0x0000FF));
  // The last two digits are alpha: 0x80 is 128 of 255.
  EXPECT_EQ(ParseColor("#00FF0080"), Color::Rgb(0x00FF00, 128.0f / 255.0f));
  // Short form, each digit doubled: f00 reads as FF0000.
  EXPECT_EQ(ParseColor("#f00"), Color::Rgb(0xFF0000));
  EXPECT_EQ(ParseColor("Orange"), Color::Rgb(0xFFA500));
  EXPECT_FALSE(ParseColor("#gg0000").has_value());
  EXPECT_FALSE(ParseColor("reddish").has_value());
  EXPECT_FALSE(ParseColor("").has_value());
}

// The closing b ends bold although i was opened later, and italic carries on over "y". Closing
// just the innermost tag would leave "y" bold instead.
TEST(RichText, OutOfOrderClosersEndTheStyleTheyName) {
  const RichText rt = ParseRichText("<b><i>x</b>y</i>z", kBase);
  ASSERT_EQ(rt.runs.size(), 3u);
  EXPECT_TRUE(rt.runs[0].bold && rt.runs[0].italic);
  EXPECT_TRUE(!rt.runs[1].bold && rt.runs[1].italic);
  EXPECT_TRUE(!rt.runs[2].bold && !rt.runs[2].italic);
}

TEST(RichText, SizesAbsoluteRelativeAndClamped) {
  // Closing the inner size returns "c" to the enclosing 30, not to the base. "d" comes after both
  // closers, so +4 counts from 20, and the last size is cut to the upper limit of 400.
  const RichText rt = ParseRichText("<size=30>a<size=50%>b</size>c</size><size=+4>d</size><size=99999>e", kBase);
  ASSERT_EQ(rt.runs.size(), 5u);
  EXPECT_FLOAT_EQ(rt.runs[0].size, 30);
  EXPECT_FLOAT_EQ(rt.runs[1].size, 10);  // percent of the label's base size
  EXPECT_FLOAT_EQ(rt.runs[2].size, 30);
  EXPECT_FLOAT_EQ(rt.runs[3].size, 24);
  EXPECT_FLOAT_EQ(rt.runs[4].size, 400);
}

TEST(RichText, AlignAndNewLineMarks) {
  const RichText rt = ParseRichText("<align=center>Title</align>\nbody", kBase);
  ASSERT_EQ(rt.runs.size(), 2u);
  EXPECT_EQ(rt.runs[0].align, HAlign::Center);
  EXPECT_FALSE(rt.runs[0].newLine);
  EXPECT_FALSE(rt.runs[1].align.has_value());
  // The break is held as a mark on the run after it, so one marked run makes two lines.
  EXPECT_TRUE(rt.runs[1].newLine);
  EXPECT_EQ(rt.LineCount(), 2);
}

TEST(RichText, AnyCutOfALogLineNeverBreaksTheParser) {
  const std::string line = "<color=#ff0000>Save failed</color>      \n<color=#0000ff>Retry</color>      \n";
  // The end position is included, so the empty tail is parsed too; substr allows that index.
  for (std::size_t cut = 0; cut <= line.size(); ++cut) {
    const std::string tail = line.substr(cut);
    const RichText rt = ParseRichText(tail, kBase);
    // Nothing shown is invented: every shown character comes from the text.
    EXPECT_LE(rt.PlainText().size(), tail.size()) << tail;
  }
}

TEST(RichText, RandomTagSoupNeverInventsText) {
  // Pieces of tags glued at random: whatever the mix, the parser shows a subset of the characters.
  const std::array<std::string_view, 14> pieces{"<",       ">",    "</",  "b",     "i",      "color", "=",
                                                "#ff0000", "size", "50%", "align", "center", "text ", "\n"};
  // A fixed seed gives the same soups on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition.
  std::uint32_t state = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::string soup;
    for (int k = 0; k < 24; ++k) {
      state = state * 1664525u + 1013904223u;
      // Uses the upper bits, because the low bits of a generator that wraps at a power of two
      // repeat after short cycles.
      soup += pieces[(state >> 16) % pieces.size()];
    }
    const RichText rt = ParseRichText(soup, kBase);
    std::size_t shown = 0;
    // A line break is kept as a flag outside the run's text, yet it used up one input character,
    // so it counts as one.
    for (const TextRun& run : rt.runs) shown += run.text.size() + (run.newLine ? 1 : 0);
    ASSERT_LE(shown, soup.size()) << soup;
    for (const TextRun& run : rt.runs) ASSERT_GE(run.size, 1.0f) << soup;
  }
}

// Setting the same text must leave the revision alone, so code comparing revisions sees no false
// change. Runs hands out a reference, so the first result is checked before the text changes.
TEST(Label, ParsesOnlyAfterAChange) {
  Label label("Mana", Rect::Sized(100, 20), "<b>1</b>", 16);
  const auto rev = label.Revision();
  label.SetText("<b>1</b>");
  EXPECT_EQ(label.Revision(), rev);
  const RichText* first = &label.Runs();
  EXPECT_EQ(first->PlainText(), "1");
  label.SetText("<b>2</b>");
  EXPECT_NE(label.Revision(), rev);
  EXPECT_EQ(label.Runs().PlainText(), "2");
  // The text stays the same here, but runs parsed earlier must not be reused: with rich text off,
  // the tags show as plain characters.
  label.SetRichText(false);
  EXPECT_EQ(label.Runs().PlainText(), "<b>2</b>");
}

}  // namespace
}  // namespace vork::ui
