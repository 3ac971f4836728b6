// The conjuring card, the adventure monster info box and the minion lab card on the game screen: a spell's
// name opens its ritual page beside its auto-conjuring switch, the card's buttons, the rows' lock overlays,
// the monster box's switch and the labs' titles.
#include <gtest/gtest.h>

#include "PanelScene.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TooltipWindow.h"

namespace vork {
namespace {

struct ConjuringAdventureScreen : test::PanelScreenTest {
  void ClickAndFrame(const char* name) {
    s.Click(name);
    s.Frames(1);
  }
};

TEST_F(ConjuringAdventureScreen, ASpellsNameOpensItsRitualBesideItsAutoSwitch) {
  s.gm->MaxStage = 4;
  s.Get<OpenCloseFeature>().ConjuringOpening();
  s.Frames(1);
  EXPECT_EQ(t.CurrentConjuring, 1);  // the opening shows the level list
  EXPECT_FALSE(Shown("ConjuringDetail"));
  ClickAndFrame("ConjuringAbracaButton");
  EXPECT_TRUE(Shown("ConjuringDetail"));
  EXPECT_EQ(t.CurrentConjuring, 3);
  EXPECT_TRUE(Text("ConjuringDescriptionText").starts_with("<size=28>Abraca</size>\n\nSacrifice "));

  // With the setup on, the same click also switches the spell's auto-conjuring.
  t.AutoConjSettingFunc();
  ASSERT_EQ(t.AutoConjSetting, 1);
  const std::int32_t before = s.Get<AutoConjuring>().AbracaOnOff;
  ClickAndFrame("ConjuringAbracaButton");
  EXPECT_NE(s.Get<AutoConjuring>().AbracaOnOff, before);
  EXPECT_EQ(t.CurrentConjuring, 3);

  ClickAndFrame("ConjuringLevel2Button");
  EXPECT_EQ(Text("ConjuringTitleText"), "Conjuring Level Right");
  EXPECT_EQ(Text("ConjuringDescriptionText"), "");
  ClickAndFrame("ConjuringManaInfoButton");
  EXPECT_TRUE(Text("ConjuringDescriptionText").starts_with("Current Mana / Mana Cap\n"));
  ClickAndFrame("ConjuringHappisButton");  // stage 4: the hint
  EXPECT_EQ(Text("ConjuringDescriptionText"), "Beat Stage 60");
}

TEST_F(ConjuringAdventureScreen, TheRowsLockOverlaysFollowTheirGateAndSayWhatOpensThem) {
  s.gm->MaxStage = 4;
  Open("ConjuringFeature");
  t.ConjuringLockUI();
  s.Frames(1);
  EXPECT_TRUE(Shown("ConjuringLock1"));
  EXPECT_TRUE(Shown("ConjuringLock11"));
  auto hoverSays = [&](const char* lock) -> std::string {
    s.Hover(lock);
    s.Frames(1);
    const ui::TooltipWindow& tip = s.canvas.Tooltip();
    return tip.IsShown() && tip.Owner() != nullptr ? tip.Owner()->Tooltip() : "";
  };
  EXPECT_EQ(hoverSays("ConjuringLock1"), "Beat Stage 60 to unlock");
  EXPECT_EQ(hoverSays("ConjuringLock7"), "Beat Stage 120 to unlock");         // Azam
  EXPECT_EQ(hoverSays("ConjuringLock10"), "Buy in the Exp Shop to unlock");   // Crappis
  EXPECT_EQ(hoverSays("ConjuringLock11"), "Buy in the Perk Shop to unlock");  // Labala
  // The overlay keeps letting the pointer through: the + under it still feeds the closed ritual.
  s.gm->CurrentManaBD = BigValue(1000);
  s.Click("ConjuringHappisAdd");
  EXPECT_LT(s.gm->CurrentManaBD, BigValue(1000));

  s.gm->MaxStage = 60;
  t.ConjuringLockUI();
  s.Frames(1);
  EXPECT_FALSE(Shown("ConjuringLock1"));
  EXPECT_FALSE(Shown("ConjuringLock3"));  // Wizzy
  EXPECT_TRUE(Shown("ConjuringLock4"));
  EXPECT_EQ(hoverSays("ConjuringLock1"), "") << "an open ritual's row says nothing of a lock";
  EXPECT_EQ(hoverSays("ConjuringLock4"), "Beat Stage 80 to unlock");  // Jantar Mantar
}

TEST_F(ConjuringAdventureScreen, TheMonsterSwitchOpensTheLiveInfoBox) {
  Open("AdventureFeature");
  EXPECT_FALSE(Shown("AdventureMonsterInfo"));
  ClickAndFrame("AdventureMonsterInfoButton");
  EXPECT_TRUE(Shown("AdventureMonsterInfo"));
  EXPECT_EQ(t.CurrentAdventure, 1);
  EXPECT_TRUE(Text("AdventureMonsterInfoText").starts_with("Attack: "));
  ClickAndFrame("AdventureMonsterInfoClose");
  EXPECT_FALSE(Shown("AdventureMonsterInfo"));
  EXPECT_EQ(t.CurrentAdventure, 0);
}

TEST_F(ConjuringAdventureScreen, ALabsTitleOpensItsEntryOnTheLabCard) {
  Open("MinionLabFeature");
  EXPECT_FALSE(Shown("MinionLabDetail"));
  ClickAndFrame("MinionLabRespawnTitle");
  EXPECT_TRUE(Shown("MinionLabDetail"));
  EXPECT_EQ(t.CurrentMinionLab, 8);
  EXPECT_TRUE(Text("MinionLabDescriptionText").starts_with("Decrease respawn time of monster in the adventure"));
  ClickAndFrame("MinionLabDetailClose");         // the card lies over the pools
  ClickAndFrame("MinionLabCurrentFoodCaption");  // a fixed text: the refresh stops
  EXPECT_TRUE(Shown("MinionLabDetail"));
  EXPECT_EQ(t.CurrentMinionLab, 0);
}

}  // namespace
}  // namespace vork
