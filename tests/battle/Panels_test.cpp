// The stage fight's strip and the dungeon tab on the game screen, driven by clicks as the mouse does.
#include <gtest/gtest.h>

#include <string>

#include "battle/FightPanel.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "game/TabPanels.h"
#include "platform/Runtime.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork {
namespace {

// The game scene on a headless game screen, as the desktop runs it.
struct ScreenScene {
  // Declaration order matters: the screen takes a reference to the canvas, and the driver made in
  // the runtime is given the screen. Members are destroyed in reverse, so the runtime goes first,
  // then the screen, then the canvas.
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  platform::Runtime runtime{platform::MakeHeadlessServices(3)};
  // Filled once by the constructor. A test that loads the scene again has to call GameScene::Find
  // for the new scene's managers.
  GameSceneManagers m;

  // The driver is marked to outlive scene loads before the first load happens, so the same screen
  // serves a second scene too. The scene is registered before it is loaded by name, and the
  // managers are looked up only after that load.
  ScreenScene() {
    platform::Runtime::SetCurrent(&runtime);
    auto* driver = runtime.CreateObjectWith<screen::GameScreenDriver>("GameScreen", screen);
    runtime.DontDestroyOnLoad(driver->gameObject());
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(runtime);
    runtime.Step(0.0f);
    // The first seconds' loading cover lies over everything; these tests click at once.
    if (ui::Element* cover = canvas.Find("LoadingScreen")) cover->active = false;
  }
  // Clicks the middle of the named element, after a fresh layout so its box is current. The hit
  // test must land on the element or something inside it, so a covered button fails here instead
  // of passing a click the mouse could not make. A failed ASSERT leaves only this helper; the
  // calling test runs on.
  void Click(std::string_view name) {
    canvas.Layout();
    ui::Element* e = canvas.Find(name);
    ASSERT_NE(e, nullptr) << name;
    ASSERT_TRUE(e->ActiveInHierarchy()) << name;
    const ui::Box box = e->WorldBox();
    const ui::Vec2 at{box.x + box.w / 2, box.y + box.h / 2};
    const ui::Element* hit = canvas.HitTest(at);
    ASSERT_TRUE(hit != nullptr && e->Contains(hit)) << name << " is covered by " << (hit ? hit->Name() : "nothing");
    canvas.ClickAt(at);
  }
  // The label must exist under this name, as the result of the lookup is used unchecked; the same
  // holds for Shown.
  std::string Text(std::string_view label) { return canvas.FindAs<ui::Label>(label)->Text(); }
  bool Shown(std::string_view name) { return canvas.Find(name)->ActiveInHierarchy(); }
};

TEST(FightStrip, ShowsTheFightAndAnswersTheMouse) {
  ScreenScene s;
  Fighting& ft = *s.m.Get<Fighting>();
  GameManager& gm = *s.m.Get<GameManager>();
  SoulShop& soul = *s.m.Get<SoulShop>();
  s.m.Get<HeroDamage>()->SetEnabled(false);
  s.runtime.Step(0.0f);
  EXPECT_EQ(s.Text("HeroHP"), "HP: 250.0\nOffense: 100\nDefense: 50");
  EXPECT_EQ(s.Text("MonsterHP"), "HP: 178.0\nOffense: 49\nDefense: 35");
  s.runtime.Step(0.02f);
  EXPECT_EQ(s.Text("MonsterHP"), "HP: 178\nOffense: 49\nDefense: 35");  // the values before the step's hit
  // The bar is already past the hit while the text is not: 178 - 0.65 = 177.35, so it reads about
  // 0.996.
  EXPECT_FLOAT_EQ(s.canvas.FindAs<ui::Slider>("MonsterHPBar")->Value(), static_cast<float>((178 - 0.65) / 178));

  s.Click("StageAutoPushButton");
  EXPECT_EQ(soul.StageAutoOnOff, 3);
  s.runtime.Step(0.0f);
  EXPECT_TRUE(s.Shown("StageAutoPushOn"));
  EXPECT_FALSE(s.Shown("StageAutoEPSOn"));
  // The same button switches push off again: the mode goes from 3 to 5, and its marker disappears
  // at the next step.
  s.Click("StageAutoPushButton");
  s.runtime.Step(0.0f);
  EXPECT_EQ(soul.StageAutoOnOff, 5);
  EXPECT_FALSE(s.Shown("StageAutoPushOn"));

  s.Click("GoldExpSecButton");
  s.runtime.Step(0.0f);
  EXPECT_TRUE(s.Shown("GPSBox"));
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // changing figures after it out.
  EXPECT_EQ(s.Text("GPSEPS").rfind("Gold/s: ", 0), 0u);
  s.Click("StageAutoTTButton");
  s.runtime.Step(0.0f);
  EXPECT_EQ(s.Text("GPSEPS").rfind("Push go up a stage every 10 kill", 0), 0u);
  s.Click("CloseGoldBoxButton");
  s.runtime.Step(0.0f);
  EXPECT_FALSE(s.Shown("GPSBox"));
  EXPECT_FALSE(ft.GPSbool);

  gm.MaxStage = 5;  // the header's stage arrows, drawn live from the next frame
  s.runtime.Step(0.0f);
  s.Click("NextStageButton");
  s.Click("NextStageButton");
  s.runtime.Step(0.0f);
  EXPECT_EQ(gm.Stage, 3);
  EXPECT_EQ(s.Text("StageText"), "Stage 3");
  // The stage moves within the click itself; only the drawn text needs a step, so none comes
  // before the next check.
  s.Click("PreviousStageButton");
  EXPECT_EQ(gm.Stage, 2);

  s.m.Get<StageReward>()->RodDrop1();
  s.runtime.Step(0.0f);
  EXPECT_TRUE(s.Shown("NewStuffBox"));
  s.Click("CloseNewStuffBoxButton");
  s.runtime.Step(0.0f);
  EXPECT_FALSE(s.Shown("NewStuffBox"));
}

TEST(FightStrip, ASecondSceneBindsTheElementsAlreadyThere) {
  ScreenScene s;
  const std::size_t built = s.canvas.Find(FightPanel::kAreaName)->Children().size();
  ASSERT_GT(built, 0u);
  s.runtime.LoadScene(GameScene::kGameSceneName);
  s.runtime.Step(0.0f);
  s.runtime.Step(0.0f);
  s.canvas.Find("LoadingScreen")->active = false;
  // An equal child count shows that the second scene did not build another set of elements.
  EXPECT_EQ(s.canvas.Find(FightPanel::kAreaName)->Children().size(), built);
  s.Click("StageAutoGPSButton");
  EXPECT_EQ(GameScene::Find(s.runtime).Get<SoulShop>()->StageAutoOnOff, 2);
}

TEST(FightStrip, ARenamedElementMakesTheBindingThrowNamingIt) {
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  ui::Element* area = canvas.Find(FightPanel::kAreaName);
  ASSERT_NE(area, nullptr);
  // No scene is loaded in this test, so the strip is built by hand before one label is renamed.
  FightPanel::Build(*area);
  canvas.Find("MonsterHP")->Rename("MonsterHPText");
  try {
    FightPanel::BindArea(screen);
    FAIL() << "bound";
  } catch (const ui::BindError& e) {
    EXPECT_EQ(std::string(e.what()), "Fighting: no Label named \"MonsterHP\"");
  }
}

TEST(DungeonTab, ShadowButtonsAndTogglesWorkWithTheMouse) {
  ScreenScene s;
  GameManager& gm = *s.m.Get<GameManager>();
  Dungeon& dg = *s.m.Get<Dungeon>();
  gm.PowerPerTick = 1;  // the tab opens once spirit is made
  s.m.Get<OpenCloseFeature>()->DungeonOpening();
  ASSERT_TRUE(gm.TabShown(HubTab::DungeonFeature));
  gm.CurrentShadow = 10;
  gm.SetManaInputBD(BigValue(4));
  s.runtime.Step(0.01f);  // the add buttons are drawn enabled once there are shadows to add
  // Each click moves the input amount of 4, so two place 8 of the 10 shadows. Lowering once
  // returns 4, leaving 4 in Mana and 6 free.
  s.Click("ManaAddButton");
  s.Click("ManaAddButton");
  EXPECT_EQ(dg.ManaShadow, 8);
  s.runtime.Step(0.01f);
  s.Click("ManaLowerButton");
  EXPECT_EQ(dg.ManaShadow, 4);
  EXPECT_EQ(gm.CurrentShadow, 6);
  s.Click("ConjuringAddButton");  // locked
  EXPECT_EQ(dg.ConjuringShadow, 0);
  s.runtime.Step(0.01f);
  EXPECT_EQ(s.Text("ManaShadowText"), "4");
  EXPECT_EQ(s.Text("ManaHealthText"), "3,000,000 HP");
  EXPECT_EQ(s.Text("ManaRewardText"), "+5% Mana Refill/Power");
  EXPECT_EQ(s.Text("ConjuringHealthText"), "<size=12>Unlock after beating No Conjuring Challenge</size>");
  EXPECT_FALSE(s.Shown("ManaToggleButton"));

  s.m.Get<SoulShop>()->DungeonAuto = 1;
  for (int k = 0; k < 10; ++k) s.runtime.Step(0.05f);  // a refresh of the open panel shows the toggles
  ASSERT_TRUE(s.Shown("ManaToggleButton"));
  s.Click("AttackToggleButton");  // Attack left out: the choice puts every shadow into Mana
  EXPECT_EQ((*dg.DungeonAutoToggle)[0], 1);
  // The 4 shadows already in Mana and the 6 free ones make 10.
  EXPECT_EQ(dg.ManaShadow, 10);
  s.runtime.Step(0.2f);
  EXPECT_EQ(s.canvas.FindAs<ui::Button>("AttackToggleButton")->Caption().Text(), "Auto Off");
  EXPECT_EQ(s.canvas.FindAs<ui::Button>("ManaToggleButton")->Caption().Text(), "Auto On");
}

}  // namespace
}  // namespace vork
