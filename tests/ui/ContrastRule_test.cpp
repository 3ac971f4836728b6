// The contrast rule of the text renderer: every colour the game writes into a rich text, on every surface the
// screen paints, is drawn with at least 4.5 : 1 contrast and its own hue; a colour that already reads is left
// as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ui/Color.h"
#include "ui/Palette.h"

namespace vork::ui {
namespace {

namespace fs = std::filesystem;

// The game's sources and content, found from this folder's data path (tests/ui/data).
fs::path SourceRoot() { return fs::path(VORK_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "src"; }

std::string Hex(Color c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return text;
}

// Every colour a rich text of the game names: the colour tags written in code and content, and the "#RRGGBB"
// values that code puts into tags (the item qualities' table).
std::set<std::string> RichTextColours() {
  std::set<std::string> found;
  const std::regex tag(R"(<color=([#0-9A-Za-z]+)>)"), literal(R"re("(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?)")re");
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".txt" && ext != ".json")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (const std::regex* re : {&tag, &literal})
      for (auto it = std::sregex_iterator(s.begin(), s.end(), *re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
  }
  return found;
}

float HueDistance(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

TEST(ContrastRule, EveryRichTextColourReadsOnEverySurfaceInItsOwnHue) {
  const std::set<std::string> colours = RichTextColours();
  // The world-boss and combat lines' dark blue, the log window's warning blue, the quality colours.
  for (const char* expected : {"#0A0087", "#0000ff", "#5970d9", "#FF4400", "#8C4B01"})
    EXPECT_TRUE(colours.count(expected)) << expected << " was not found in the game's texts";
  int checked = 0;
  for (const std::string& text : colours) {
    const std::optional<Color> parsed = ParseColor(text);
    if (!parsed) continue;  // a tag the renderer shows as plain text
    for (const Color backdrop : palette::Backdrops()) {
      SCOPED_TRACE(text + " on " + Hex(backdrop));
      const Color drawn = ReadableOn(*parsed, backdrop);
      EXPECT_GE(ContrastRatio(drawn, backdrop), kMinTextContrast) << Hex(drawn);
      EXPECT_EQ(drawn.a, parsed->a);
      const Hsl before = ToHsl(*parsed), after = ToHsl(drawn);
      if (before.s > 0.02f && before.l > 0.01f && before.l < 0.99f) {
        EXPECT_LT(HueDistance(before.h, after.h), 1.0f) << Hex(drawn);
        EXPECT_NEAR(before.s, after.s, 0.01f) << Hex(drawn);
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(ContrastRule, AReadableColourStaysAndTheChangeIsTheLeastThatReads) {
  const Color night = palette::kWindowFill;
  const Color gold = Color::Rgb(0xE8C36A);
  EXPECT_EQ(ReadableOn(gold, night), gold);
  // Dark blue on the night: lifted toward white, just to the ratio (a little less would not read).
  const Color blue = Color::Rgb(0x0A0087);
  const Color lifted = ReadableOn(blue, night);
  EXPECT_GT(Luminance(lifted), Luminance(blue));
  EXPECT_NEAR(ContrastRatio(lifted, night), kMinTextContrast, 0.01f);
  // On a light surface a pale text darkens instead.
  const Color paper = Color::Rgb(0xF0F0F0);
  const Color pale = Color::Rgb(0xFFFF80);
  const Color darkened = ReadableOn(pale, paper);
  EXPECT_LT(Luminance(darkened), Luminance(pale));
  EXPECT_GE(ContrastRatio(darkened, paper), kMinTextContrast);
  // Greys keep no hue to lose.
  EXPECT_GE(ContrastRatio(ReadableOn(Color::Rgb(0x575757), Color::Rgb(0x000000)), Color::Rgb(0x000000)), 4.5f);
  EXPECT_NEAR(ContrastRatio(Color{0, 0, 0}, Color{1, 1, 1}), 21.0f, 0.01f);
}

TEST(ContrastRule, HslRoundTripsTheGamesColours) {
  for (const std::uint32_t rgb : {0xFF4400u, 0x0A0087u, 0x06D200u, 0x8C4B01u, 0x808080u, 0xFFFFFFu, 0x000000u}) {
    const Color c = Color::Rgb(rgb);
    const Color back = FromHsl(ToHsl(c));
    EXPECT_NEAR(back.r, c.r, 1e-4f) << std::hex << rgb;
    EXPECT_NEAR(back.g, c.g, 1e-4f) << std::hex << rgb;
    EXPECT_NEAR(back.b, c.b, 1e-4f) << std::hex << rgb;
  }
}

}  // namespace
}  // namespace vork::ui
