// The hub on the game screen: the header serves the screen's open tab and its texts land in the screen's
// labels of the same names, its notices show and answer their buttons; the repair reports what it replaced
// in the log window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HubScene.h"
#include "core/DebugWindowManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/TabPanels.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork {
namespace {

// The game scene on a headless game screen, as the desktop runs it.
struct ScreenScene {
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  platform::Runtime runtime{platform::MakeHeadlessServices(3)};
  GameManager* gm = nullptr;

  ScreenScene() {
    platform::Runtime::SetCurrent(&runtime);
    auto* driver = runtime.CreateObjectWith<screen::GameScreenDriver>("GameScreen", screen);
    runtime.DontDestroyOnLoad(driver->gameObject());
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kGameSceneName);
    gm = GameScene::Find(runtime).Get<GameManager>();
  }
  bool LogShown() const { return canvas.Find("DebugWindow")->GroupIfAny()->IsOpen(); }
  void Click(std::string_view button) {
    canvas.Layout();
    const ui::Box box = canvas.Find(button)->WorldBox();
    canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2});
  }
};

TEST(HubScreen, TheHeaderFollowsTheScreensOpenTabAndWritesItsLabels) {
  ScreenScene s;
  ui::Canvas& canvas = s.canvas;
  screen::GameScreen& screen = s.screen;
  platform::Runtime& runtime = s.runtime;
  GameManager& gm = *s.gm;
  runtime.Step(0.0f);
  ASSERT_TRUE(static_cast<bool>(gm.DisplayWritten));

  ASSERT_TRUE(screen.OpenTab("SpellFeature"));
  gm.CurrentManaBD = BigValue(123456);
  runtime.Step(0.01f);
  EXPECT_EQ(canvas.FindAs<ui::Label>("Mana")->Text(), "123,456 / 1,000,000");
  EXPECT_EQ(canvas.FindAs<ui::Label>("StageText")->Text(), "Stage 1");

  ASSERT_TRUE(screen.OpenTab("GeneratorFeature"));
  gm.CurrentPower = 42;
  gm.TotalPower = 42;
  runtime.Step(0.01f);
  EXPECT_EQ(canvas.FindAs<ui::Label>("Power")->Text(), "42 / 42");
  EXPECT_EQ(canvas.FindAs<ui::Label>("Mana")->Text(), "123,456 / 1,000,000");  // a closed tab keeps its text
}

// The game scene runs the screen: no number is invented, and each shortcut and button has one owner.
TEST(HubScreen, TheGameSceneTakesTheScreenOver) {
  ScreenScene s;
  ui::Canvas& canvas = s.canvas;
  screen::GameScreen& screen = s.screen;
  platform::Runtime& runtime = s.runtime;
  GameManager& gm = *s.gm;
  for (int frame = 0; frame < 90; ++frame) runtime.Step(1.0f / 30);
  EXPECT_EQ(canvas.FindAs<ui::Label>("GoldHeader")->Text(), "0");  // no invented gold after three seconds
  gm.GoldCurrentBD = BigValue(1500);
  runtime.Step(1.0f / 30);
  EXPECT_EQ(canvas.FindAs<ui::Label>("GoldHeader")->Text(), "1,500");

  ASSERT_FALSE(s.LogShown());
  platform::Input& input = *runtime.services().input;
  input.PressKey(platform::Key::LeftBracket);
  runtime.Step(1.0f / 30);
  input.ReleaseKey(platform::Key::LeftBracket);
  runtime.Step(1.0f / 30);
  EXPECT_TRUE(s.LogShown());  // toggled once, not twice
  s.Click("DebugCloseButton");
  EXPECT_FALSE(s.LogShown());
  s.Click("LogButton");
  EXPECT_TRUE(s.LogShown());
  EXPECT_FALSE(screen.ExitBoxShown());
}

TEST(HubScreen, TheNoticesShowWhatTheHubWritesAndTheirButtonsCallIt) {
  ScreenScene s;
  GameManager& gm = *s.gm;
  s.runtime.Step(0.0f);
  ui::Element& rate = *s.canvas.Find("RateTheDamnGame");
  EXPECT_FALSE(rate.active);
  gm.RateGame();
  s.runtime.Step(1.0f / 30);
  ASSERT_TRUE(rate.active);
  EXPECT_EQ(s.canvas.FindAs<ui::Label>("RateTheDamnGameText")->Text(), gm.Display.RateTheDamnGameText);
  const double souls = gm.CurrentSoul();
  s.Click("CloseRateGameButton");
  s.runtime.Step(1.0f / 30);
  EXPECT_FALSE(rate.active);
  EXPECT_EQ(gm.CurrentSoul(), souls + 50000);

  ui::Element& saved = *s.canvas.Find("GameSave");
  gm.Display.GameSave = true;
  gm.Display.GameSaveText = "Game saved";
  s.runtime.Step(1.0f / 30);
  ASSERT_TRUE(saved.active);
  EXPECT_EQ(s.canvas.FindAs<ui::Label>("GameSaveText")->Text(), "Game saved");
  s.Click("CloseGameSavedButton");
  s.runtime.Step(1.0f / 30);
  EXPECT_FALSE(saved.active);
  EXPECT_EQ(s.canvas.FindAs<ui::Label>("GameSaveText")->Text(), "");
}

TEST(HubRepairLog, NamesTheReplacedValuesInTheLogWindow) {
  test::HubScene s;
  s.gm->NextLifePower = std::numeric_limits<double>::quiet_NaN();
  s.gm->AntiBreakMain();
  const std::string log = s.Get<DebugWindowManager>().LogText();
  EXPECT_NE(log.find("Repaired values that were not finite: NextLifePower"), std::string::npos) << log;
  s.gm->AntiBreakMain();
  EXPECT_EQ(s.Get<DebugWindowManager>().LogText(), log);  // nothing broken, nothing logged
}

}  // namespace
}  // namespace vork
