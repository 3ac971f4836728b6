// The hub on the game screen: the header serves the screen's open tab and its texts land in the screen's
// labels of the same names; the repair reports what it replaced in the log window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HubScene.h"
#include "core/DebugWindowManager.h"
#include "ui/Canvas.h"
#include "ui/GameScreen.h"
#include "ui/GameScreenDriver.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork {
namespace {

// The game scene on a headless game screen, as the desktop runs it.
struct ScreenScene {
  ui::Canvas canvas;
  ui::GameScreen screen{canvas};
  platform::Runtime runtime{platform::MakeHeadlessServices(3)};
  GameManager* gm = nullptr;

  ScreenScene() {
    platform::Runtime::SetCurrent(&runtime);
    auto* driver = runtime.CreateObjectWith<ui::GameScreenDriver>("GameScreen", screen);
    runtime.DontDestroyOnLoad(driver->gameObject());
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kGameSceneName);
    gm = GameScene::Find(runtime).Get<GameManager>();
  }
};

TEST(HubScreen, TheHeaderFollowsTheScreensOpenTabAndWritesItsLabels) {
  ScreenScene s;
  ui::Canvas& canvas = s.canvas;
  ui::GameScreen& screen = s.screen;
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

// Once the game scene runs on the screen, the screen's stand-in numbers stop and each shortcut has one owner.
TEST(HubScreen, TheGameSceneTakesTheScreenOver) {
  ScreenScene s;
  ui::Canvas& canvas = s.canvas;
  ui::GameScreen& screen = s.screen;
  platform::Runtime& runtime = s.runtime;
  GameManager& gm = *s.gm;
  for (int frame = 0; frame < 90; ++frame) runtime.Step(1.0f / 30);
  EXPECT_EQ(canvas.FindAs<ui::Label>("GoldHeader")->Text(), "0");  // no invented gold after three seconds
  gm.GoldCurrentBD = BigValue(1500);
  runtime.Step(1.0f / 30);
  EXPECT_EQ(canvas.FindAs<ui::Label>("GoldHeader")->Text(), "1,500");

  ASSERT_FALSE(screen.LogWindowShown());
  platform::Input& input = *runtime.services().input;
  input.PressKey(platform::Key::LeftBracket);
  runtime.Step(1.0f / 30);
  input.ReleaseKey(platform::Key::LeftBracket);
  runtime.Step(1.0f / 30);
  EXPECT_TRUE(screen.LogWindowShown());  // toggled once, not twice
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
