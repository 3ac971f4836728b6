// The spells and generator tabs driven by the pointer on the headless game screen: the transfer amount's
// buttons, a module's add and lower buttons and its tooltip, investing spirit, the charges, the releases
// of both generators and their locks.
#include <gtest/gtest.h>

#include <string>

#include "EconomyScene.h"
#include "economy/TrainingModules.h"
#include "economy/TrainingPanel.h"
#include "platform/NumberFormat.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork {
namespace {

using test::EconomyScene;

struct Tabs : EconomyScene {
  Tabs() : EconomyScene(true) { Frames(1); }
  std::string Text(std::string_view label) { return Element<ui::Label>(label).Text(); }
};

TEST(SpellsTab, AModuleTakesManaTrainsAndShowsItsFigures) {
  Tabs t;
  t.Get<OpenCloseFeature>().SpellOpening();
  t.Frames(1);
  ASSERT_EQ(t.screen->OpenTabName(), "SpellFeature");
  t.Click("SpellMana10Button");  // a tenth of the mana cap: more than the new game's 2,050 mana
  t.Click("SpellSwordAdd");
  t.Frames(1);
  TrainingObject& sword = *t.Get<TrainingManager>().GetModule("Sword");
  EXPECT_EQ(sword.currentManaBD(), BigValue(2050));
  EXPECT_EQ(t.gm->CurrentManaBD, BigValue());
  EXPECT_EQ((*t.gm->OffenseGoalBD)[0], BigValue(2050));

  t.Frames(75);    // 2.5 s: the life's first second has passed, then fifty ticks a second
  t.Frames(1, 0);  // the tab shows what the ticks of the last frame did
  EXPECT_GT(sword.currentLevel(), 0);
  EXPECT_EQ(t.Text("SpellSwordLevel"), "Lv " + FormatDouble(sword.currentLevel(), "#,0"));
  {
    // Levels of seven digits in full; past them the short form, in the player's number format.
    const double level = sword.currentLevel();
    sword.SetCurrentLevel(9'999'999);
    t.Frames(1, 0);
    EXPECT_EQ(t.Text("SpellSwordLevel"), "Lv 9,999,999");
    sword.SetCurrentLevel(4'536'531'481);
    t.Frames(1, 0);
    EXPECT_EQ(t.Text("SpellSwordLevel"), "Lv " + StringUtils::ToShortString(4'536'531'481.0, 7, 3, t.gm->NumberFormat));
    EXPECT_LT(t.Text("SpellSwordLevel").size(), 12u);
    sword.SetCurrentLevel(level);
    t.Frames(1, 0);
  }
  ASSERT_TRUE(sword.trainingMana.has_value());
  EXPECT_EQ(t.Text("SpellSwordMana"), StringUtils::ToShortString(*sword.trainingMana, 6, 3, t.gm->NumberFormat));
  EXPECT_GT(t.Get<TrainingManager>().GetModule("Body")->currentLevel(), 0);  // fed by the sword
  EXPECT_EQ(t.Text("SpellTrainingOffense"),
            StringUtils::ToShortString(t.gm->TrainingDamageBD, 9, 3, t.gm->NumberFormat));
  EXPECT_GE(t.Element<ui::Slider>("SpellSwordSlider").Value(), 0);

  // The rows and their tooltips name the spell, not the module.
  EXPECT_EQ(t.Element<ui::Button>("SpellSwordButton").Caption().Text(), "Magic Missile");
  EXPECT_EQ(t.Element<ui::Button>("SpellSword2Button").Caption().Text(), "Disintegrate Water");
  t.Hover("SpellSwordButton");
  t.Frames(1);
  const std::string tip = t.canvas.Tooltip().Body().Text();
  EXPECT_EQ(tip.rfind("<b>Magic Missile</b>\nIncrease your strength by 1 per level\n\nCurrent Level: ", 0), 0u) << tip;
  t.Hover("SpellBodyName");
  t.Frames(1);
  EXPECT_EQ(t.canvas.Tooltip().Body().Text().rfind("<b>Body</b>\nIncrease your defense by 1 per level", 0), 0u);

  t.Click("SpellSwordLower");
  t.Frames(1);
  EXPECT_EQ(sword.currentManaBD(), BigValue());
  EXPECT_EQ(t.gm->CurrentManaBD, BigValue(2050));

  // The mana reclaim under the strip takes the modules' mana back.
  t.Click("SpellSwordAdd");
  EXPECT_EQ(t.gm->CurrentManaBD, BigValue());
  t.Frames(1);  // the reclaim is drawn live once something is placed
  t.Click("ReclaimManaButton");
  EXPECT_EQ(sword.currentManaBD(), BigValue());
  EXPECT_EQ(t.gm->CurrentManaBD, t.gm->TotalManaBD);
}

// A row's level and mana are two texts in two boxes with room between them (late figures once ran into one
// number), each drawn smaller rather than past its box, and both end before the row's buttons.
TEST(SpellsTab, EachRowsLevelAndManaHaveBoxesOfTheirOwn) {
  Tabs t;
  t.canvas.Layout();
  for (const TrainingModuleRow& row : TrainingModules::All()) {
    SCOPED_TRACE(row.name);
    const auto& level = t.Element<ui::Label>(TrainingPanel::RowName(row.name, "Level"));
    const auto& mana = t.Element<ui::Label>(TrainingPanel::RowName(row.name, "Mana"));
    const ui::Box l = level.WorldBox(), m = mana.WorldBox();
    EXPECT_GE(m.x - (l.x + l.w), 6) << "the level's box runs into the mana's";
    EXPECT_TRUE(level.shrinkToFit && mana.shrinkToFit);
    EXPECT_FALSE(level.wrap || mana.wrap);
    const ui::Box lower = t.canvas.Find(TrainingPanel::RowName(row.name, "Lower"))->WorldBox();
    EXPECT_LE(m.x + m.w, lower.x);
  }
}

TEST(GeneratorTab, SpiritGoesInEssenceComesOutAndAReleaseRaisesItsStat) {
  Tabs t;
  t.HoldAchievements();  // the essence below carries no trophy factor
  t.gm->CurrentPower = 5000;
  t.gm->TotalPower = 5000;
  t.gm->PowerPerTick = 1;  // the generator opens once spirit ticks
  t.Click("MainGeneratorButton");
  t.Frames(1);
  ASSERT_EQ(t.screen->OpenTabName(), "GeneratorFeature");
  t.Click("GeneratorMana10Button");
  t.Click("PowerAdd");
  t.Frames(1);
  EXPECT_EQ(t.Get<PowerUse>().PowerInvestedCurrent, 5000);
  EXPECT_EQ(t.Text("PowerInvestedText"), StringUtils::ToShortString(5000.0, 9, 3, t.gm->NumberFormat));
  t.Frames(30);  // a second: two essence ticks of 5,000 / 50 × 25
  EXPECT_EQ(t.Get<PowerUse>().CurrentEssenceBD, BigValue(5000));
  EXPECT_EQ(t.Text("EssenceGeneratedText"), StringUtils::ToShortString(BigValue(5000), 9, 3, t.gm->NumberFormat));
  EXPECT_EQ(t.Text("ChargeCount"), "CHARGE AVAILABLE\n0 / 3");

  t.Get<PowerTimer>().CurrentCharge = 2;
  EXPECT_EQ(t.Text("PowerStrengthPermanentText"), "0.00%");
  t.Click("PowerStrengthReleaseButton");
  t.Frames(1);
  EXPECT_GT(t.Get<PowerMana>().PowerStrengthEssenceBD, BigValue(2000));
  EXPECT_EQ(t.Get<PowerTimer>().CurrentCharge, 1);
  EXPECT_NE(t.Text("PowerStrengthPermanentText"), "0.00%");
  EXPECT_EQ(t.Text("ChargeCount"), "CHARGE AVAILABLE\n1 / 3");

  // A locked stat's cover takes the click.
  EXPECT_TRUE(t.Element<ui::Panel>("PowerMeditationLock").ActiveInHierarchy());
  t.Click("PowerMeditationReleaseButton");
  t.Frames(1);
  EXPECT_EQ(t.Get<PowerTimer>().CurrentCharge, 1);
  t.gm->MaxStageLife = 100;
  t.Get<PowerMana>().GeneratorStates();
  t.Frames(1);
  EXPECT_FALSE(t.Element<ui::Panel>("PowerMeditationLock").ActiveInHierarchy());
  t.Click("PowerMeditationReleaseButton");
  EXPECT_EQ(t.Get<PowerTimer>().CurrentCharge, 0);

  t.Click("PowerLower");
  EXPECT_EQ(t.Get<PowerUse>().PowerInvestedCurrent, 0);
  EXPECT_EQ(t.gm->CurrentPower, 5000);

  // The spirit reclaim takes the whole investment back.
  t.Frames(1);  // the add button is drawn enabled once there is spirit to add
  t.Click("PowerAdd");
  EXPECT_EQ(t.gm->CurrentPower, 0);
  t.Click("ReclaimSpiritButton");
  EXPECT_EQ(t.Get<PowerUse>().PowerInvestedCurrent, 0);
  EXPECT_EQ(t.gm->CurrentPower, 5000);
}

TEST(GeneratorV2Tab, AReleaseAddsPointsFromTheEssence) {
  Tabs t;
  t.gm->PetStage = 380;
  t.Get<PowerUse>().CurrentEssenceBD = BigValue(1, 30);
  t.Get<OpenCloseFeature>().GeneratorV2Opening();
  t.Frames(1);
  ASSERT_EQ(t.screen->OpenTabName(), "GeneratorV2Feature");
  EXPECT_EQ(t.Text("PowerV2DemonsBonusesGainText"), StringUtils::ToShortString(3.0, 9, 3, t.gm->NumberFormat) + "%");
  EXPECT_TRUE(t.Element<ui::Panel>("PowerV2ConjuringBonusesLock").ActiveInHierarchy());
  t.Click("PowerV2DemonsBonusesReleaseButton");
  t.Frames(1);
  EXPECT_EQ(t.Get<PowerMana>().PowerV2DemonsBonusesPermanent, 3);
  EXPECT_EQ(t.Text("PowerV2DemonsBonusesPermanentText"),
            StringUtils::ToShortString(3.0, 9, 3, t.gm->NumberFormat) + "%");
  EXPECT_EQ(t.Text("ChargeV2Count"), "<color=#FFEF00>CHARGE V2 AVAILABLE\n2 / 3</color>");
  EXPECT_EQ(t.Text("EssenceGenerated2Text"),
            StringUtils::ToShortString(BigValue(1, 30) - BigValue(3, 10), 9, 3, t.gm->NumberFormat));
}

}  // namespace
}  // namespace vork
