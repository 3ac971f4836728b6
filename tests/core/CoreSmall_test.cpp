// The core's small parts: the keyed-text format of the content files and its placeholders, the training modules'
// tooltip, the two-value repair, the loading cover and the game-driven tooltip window.
#include <gtest/gtest.h>

#include "HubScene.h"
#include "ScreenScene.h"
#include "core/base/KeyedTexts.h"
#include "ui/Panel.h"

namespace vork {
namespace {

TEST(KeyedTexts, QuotedTextsKeepEveryBlankAndRefuseAMalformedLine) {
  // Unescaped, the input holds a note, an empty line and two entries. The note and the empty line
  // are skipped, blanks around the key and the equals sign are optional, and the blank before a
  // closing quote belongs to the text.
  const auto texts = content::ParseKeyedTexts("t.txt", "# note\n\na = \"one \\\"two\\\"\\nthree \"\n b=\"\\\\\"\n");
  EXPECT_EQ(texts.at("a"), "one \"two\"\nthree ");
  EXPECT_EQ(texts.at("b"), "\\");
  const std::pair<const char*, const char*> bad[] = {{"a \"x\"\n", "t.txt:1: a line without '='"},
                                                     {"a = x\n", "t.txt:1: the text is not in quotes"},
                                                     {"\na = \"x\n", "t.txt:2: the text has no closing quote"},
                                                     {"a = \"x\" y\n", "t.txt:1: something follows the closing quote"},
                                                     {"a = \"\\t\"\n", "t.txt:1: unknown escape"},
                                                     {"a = \"x\"\na = \"y\"\n", "t.txt:2: the key a is given twice"}};
  for (const auto& [text, message] : bad) {
    try {
      // Reached only when the parser accepted the text; the failure is not fatal, so the remaining
      // cases still run.
      content::ParseKeyedTexts("t.txt", text);
      ADD_FAILURE() << text;
    } catch (const content::ContentError& e) {
      // The whole message is compared, so a change of wording or of the file and line prefix must
      // be made here as well.
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(KeyedTexts, PlaceholdersTakeTheirValuesAndAnUnknownOneIsAContentFault) {
  EXPECT_EQ(content::Fill("k", "{a} of {b}, {a}!", {{"a", "1"}, {"b", "two"}, {"unused", "x"}}), "1 of two, 1!");
  EXPECT_EQ(content::Fill("k", "no placeholder", {}), "no placeholder");
  EXPECT_EQ(content::Fill("k", "{a}", {{"a", "{b}"}}), "{b}");  // a value is not read again
  // Four ways to fail: a name with no value, a known name whose brace never closes, an empty name,
  // and a lone brace at the very end.
  for (const char* text : {"{c}", "open {a", "{}", "tail {"}) {
    try {
      content::Fill("key", text, {{"a", "1"}});
      ADD_FAILURE() << text;
    } catch (const content::ContentError& e) {
      // Searching backwards from position 0 can match only at the start, so this tests the prefix
      // and leaves the reported place open.
      EXPECT_EQ(std::string(e.what()).rfind("key: no value for the placeholder at ", 0), 0u) << e.what();
    }
  }
  // This file must exist among the contents, since the constructor itself throws for a missing
  // one, as the last line shows.
  const content::KeyedTextFile file("settings/links.txt");
  EXPECT_THROW(file["no such key"], content::ContentError);
  EXPECT_THROW(content::KeyedTextFile("no/such/file.txt"), content::ContentError);
}

TEST(TrainingTooltip, AModulesFiguresInItsTooltip) {
  TrainingModuleView defense;
  defense.trainingType = 1;
  defense.bonusIncrement = 5;
  defense.currentLevel = 12;
  defense.currentBonusBD = BigValue(60);
  defense.currentPowerBD = BigValue(1234);
  defense.powerRequiredBD = BigValue(2e9);
  // In the short format 1234 is still written out with a comma, while 2e9 shrinks to 2.000B.
  EXPECT_EQ(TooltipUGUI::Text(defense, StringUtils::NF_SHORT),
            "Increase your defense by 5 per level\n\nCurrent Level: 12\n\nCurrent Bonus: 60\n\nExp: 1,234/2.000B");
  defense.trainingType = 0;
  EXPECT_EQ(TooltipUGUI::Text(defense, StringUtils::NF_SHORT).substr(0, 22), "Increase your strength");
}

TEST(TrainingTooltip, TheWindowFollowsTheModuleWhileThePointerIsOverItsButton) {
  test::ScreenScene s;
  TooltipManager& tips = s.Get<TooltipManager>();
  TrainingModuleView sword;
  sword.currentLevel = 3;
  // Captured by reference, so the level raised further down is what the next lookup returns.
  tips.Calls.GetModule = [&sword](std::string_view name) -> std::optional<TrainingModuleView> {
    if (name == "Sword") return sword;
    return std::nullopt;
  };
  auto& button = s.canvas.Find("SpellFeatureContent")->Add<ui::Panel>("SwordButton", ui::Rect::At(0, 0, 60, 60));
  tips.AttachModuleTooltip(button, "Sword");
  EXPECT_FALSE(tips.IsShown());
  s.PastLoadingCover();
  // The button was only just added, so its box is read after a layout.
  s.canvas.Layout();
  const ui::Box b = button.WorldBox();
  s.canvas.PointerMove({b.x + 5, b.y + 5});
  s.Frames(1);
  EXPECT_TRUE(tips.IsShown());
  EXPECT_NE(tips.Body().find("Current Level: 3"), std::string::npos);
  EXPECT_TRUE(s.canvas.Tooltip().IsShown());
  // The pointer stays still here: the new level can show only if the text is rebuilt while the
  // button is hovered.
  sword.currentLevel = 4;
  s.Frames(1);
  EXPECT_NE(s.canvas.Tooltip().Body().Text().find("Current Level: 4"), std::string::npos);
  s.canvas.PointerMove({1300, 700});
  s.Frames(1);
  EXPECT_FALSE(tips.IsShown());
}

// The screen outlives the scene: a module's button hovered after its scene ended reaches no tooltip, and
// the next scene's tooltips work on the same buttons.
TEST(TrainingTooltip, AButtonHoveredAfterItsSceneEndedCallsNothing) {
  test::ScreenScene s;
  auto& button = s.canvas.Find("SpellFeatureContent")->Add<ui::Panel>("SwordButton", ui::Rect::At(0, 0, 60, 60));
  s.Get<TooltipManager>().AttachModuleTooltip(button, "Sword");
  s.canvas.Layout();
  // Measured before the scene change, because the same spot is hovered both after the scene ends
  // and in the next one.
  const ui::Box b = button.WorldBox();
  s.runtime->LoadScene(GameScene::kPreLoaderSceneName);
  s.Frames(1);
  // Both entering and leaving are tried, as either could call back into the manager of the ended
  // scene.
  s.canvas.PointerMove({b.x + 5, b.y + 5});
  s.canvas.PointerMove({1300, 700});
  s.Frames(1);
  EXPECT_FALSE(s.canvas.Tooltip().IsShown());

  s.runtime->LoadScene(GameScene::kGameSceneName);
  s.Frames(1);
  // Fetched again from the runtime, because the manager used above went with its scene.
  TooltipManager& tips = *GameScene::Find(*s.runtime).Get<TooltipManager>();
  tips.AttachModuleTooltip(button, "Sword");
  s.PastLoadingCover();
  s.canvas.PointerMove({b.x + 5, b.y + 5});
  s.Frames(1);
  EXPECT_TRUE(tips.IsShown());
  EXPECT_TRUE(s.canvas.Tooltip().IsShown());
}

TEST(Repairs, ANegativeCapOrNextLifeManaIsMendedAfterTheLoad) {
  test::HubScene s;
  GameManager& gm = *s.gm;
  Newthing& repair = s.Get<Newthing>();
  gm.ManaLimitBD = BigValue(0);
  gm.NextLifeManaBD = BigValue(0);
  repair.LoadUpdate();
  EXPECT_TRUE(gm.ManaLimitBD.IsZero());  // zero is left alone
  gm.ManaLimitBD = BigValue(-1);
  gm.NextLifeManaBD = BigValue(-5);
  // Seven steps of a third of a second make about 2.33 seconds, clear of rounding at the
  // two-second mark.
  for (int k = 0; k < 7; ++k) s.runtime->Step(1.0f / 3);  // it runs once, two seconds in
  // The two repairs differ: a negative cap becomes 500, a negative next-life amount becomes zero.
  EXPECT_EQ(gm.ManaLimitBD, BigValue(500));
  EXPECT_TRUE(gm.NextLifeManaBD.IsZero());
}

TEST(LoadingCover, CoversTheFirstFiveSecondsOfTheScene) {
  test::ScreenScene s;
  EXPECT_TRUE(s.Active("LoadingScreen"));
  // Five seconds are 150 frames at 30 a second: 149 stop just short of the limit, and two more
  // pass it.
  s.Frames(149);
  EXPECT_TRUE(s.Active("LoadingScreen"));
  s.Frames(2);
  EXPECT_FALSE(s.Active("LoadingScreen"));
  EXPECT_FALSE(s.Get<CloseLoadingScreen>().ScreenToClose);
}

}  // namespace
}  // namespace vork
