// The mana-cap rate text: the five tiers around where the bonus stops reaching the limit, exactly, and the
// hub's one-second rebuild of it.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "HubScene.h"
#include "core/ManaCapRateText.h"

namespace vork {
namespace {

constexpr int kEngineering = 2, kSuffixes = 0;

std::string Green(const char* v) { return std::string("<color=#1C9A00>") + v + "</color>)"; }
std::string Red(const char* v) { return std::string("<color=#FF0000>") + v + "</color>)"; }

TEST(ManaCapRateText, ABonusOfOneShowsTheFirstFiveTiers) {
  const std::string expected = "1 to 1,000,000 Cap: base rate 10,000 (Current " + Green("10,000") +
                               "\n1,000,000 to 10,000,000 Cap: base rate 7,500 (Current " + Green("7,500") +
                               "\n10,000,000 to 50,000,000 Cap: base rate 5,000 (Current " + Red("5,000") +
                               "\n50,000,000 to 100,000,000 Cap: base rate 2,500 (Current " + Red("2,500") +
                               "\n100,000,000 to 250,000,000 Cap: base rate 1,000 (Current " + Red("1,000");
  EXPECT_EQ(ManaCapRateText(1, kEngineering), expected);
}

TEST(ManaCapRateText, TheLimitIsInclusiveAndTheWindowMovesPastIt) {
  const std::string atLimit = "1 to 1,000,000 Cap: base rate 10,000 (Current " + Green("10,000") +
                              "\n1,000,000 to 10,000,000 Cap: base rate 7,500 (Current " + Green("7,500") +
                              "\n10,000,000 to 50,000,000 Cap: base rate 5,000 (Current " + Red("7,500") +
                              "\n50,000,000 to 100,000,000 Cap: base rate 2,500 (Current " + Red("3,750") +
                              "\n100,000,000 to 250,000,000 Cap: base rate 1,000 (Current " + Red("1,500");
  EXPECT_EQ(ManaCapRateText(1.5, kEngineering), atLimit);
  const std::string past = "1,000,000 to 10,000,000 Cap: base rate 7,500 (Current " + Green("7,500") +
                           "\n10,000,000 to 50,000,000 Cap: base rate 5,000 (Current " + Green("7,500") +
                           "\n50,000,000 to 100,000,000 Cap: base rate 2,500 (Current " + Red("4,000") +
                           "\n100,000,000 to 250,000,000 Cap: base rate 1,000 (Current " + Red("1,600") +
                           "\n250,000,000 to 500,000,000 Cap: base rate 500 (Current " + Red("800");
  EXPECT_EQ(ManaCapRateText(1.6, kEngineering), past);
}

TEST(ManaCapRateText, TheLastTiersAndABonusPastEveryTier) {
  const std::string k31 = "5.000e120 to 5.000e135 Cap: base rate tiny (Current " + Green("7,500") +
                          "\n5.000e135 to 5.000e150 Cap: base rate tiny (Current " + Green("7,500") +
                          "\n5.000e150 to 50.000e174 Cap: base rate tiny (Current " + Green("7,500") +
                          "\n50.000e174 to 500.000e198 Cap: base rate tiny (Current " + Red("200") +
                          "\nAbove 500.000e198 Cap: base rate tiny (Current " + Red("2");
  EXPECT_EQ(ManaCapRateText(1e33, kEngineering), k31);
  // Not a number, or past the last tier: all five rows at the limit, the last one included.
  for (double bonus : {std::numeric_limits<double>::quiet_NaN(), 1e40}) {
    const std::string text = ManaCapRateText(bonus, kEngineering);
    EXPECT_EQ(text.rfind("\nAbove 500.000e198 Cap: base rate tiny (Current " + Green("7,500")),
              text.size() - std::string("\nAbove 500.000e198 Cap: base rate tiny (Current " + Green("7,500")).size());
    EXPECT_EQ(text.find("#FF0000"), std::string::npos);
  }
  // The suffixes end at 10^66: beyond, the amounts print in scientific form.
  const std::string suffixed = ManaCapRateText(1e33, kSuffixes);
  EXPECT_NE(suffixed.find("\nAbove 5.000e200 Cap"), std::string::npos);
}

TEST(ManaCapRateText, TheTierThatTestsTwiceItsRateReachesTheLimitAtHalfTheBonus) {
  // Tier 21 pays 1e-8 but is tested with 2e-8: at 4e11 the test gives 8,000 and the tier counts as limited.
  const std::string text = ManaCapRateText(4e11, kEngineering);
  EXPECT_NE(text.find("500.000e45 to 500.000e51 Cap: base rate tiny (Current " + Green("7,500")), std::string::npos);
  EXPECT_NE(text.find("500.000e51 to 5.000e60 Cap: base rate tiny (Current " + Red("8")), std::string::npos);
}

TEST(ManaCapRateText, TheHubRebuildsItEverySecondInThePlayersFormat) {
  test::HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.DisplayWritten = [](const HubDisplay&) {};  // a screen shows the text
  EXPECT_TRUE(gm.ManaCapLimit1.empty());         // nothing before the first second
  s.runtime->Step(0.3f);
  s.runtime->Step(0.3f);
  s.runtime->Step(0.3f);
  EXPECT_TRUE(gm.ManaCapLimit1.empty());
  s.runtime->Step(0.3f);  // a second of frames has passed
  ASSERT_FALSE(gm.ManaCapLimit1.empty());
  EXPECT_EQ(gm.ManaCapLimit1, ManaCapRateText(gm.ManaCapRateBonus, gm.NumberFormat));
}

}  // namespace
}  // namespace vork
