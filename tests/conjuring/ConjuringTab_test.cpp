// The conjuring tab with the pointer: the add and lower buttons of a row, the texts and bars while the tab
// is open (and Wizzy's and Azam's while it is not), the column switches and the spell switches of the setup
// mode with their markers.
#include <gtest/gtest.h>

#include "ConjuringScene.h"
#include "conjuring/ConjuringPanel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork {
namespace {

using test::ConjuringScene;

struct TabScene : ConjuringScene {
  TabScene() : ConjuringScene(true) {
    gm->SetManaInputBD(BigValue(1000));
    gm->CurrentManaBD = gm->TotalManaBD = BigValue(5000);
    EXPECT_TRUE(screen->OpenTab(ConjuringPanel::kFeature));
    Frames(1);
  }
  std::string Text(SpellId id, const char* part) {
    return canvas.FindAs<ui::Label>(ConjuringPanel::RowName(id, part))->Text();
  }
  bool Shown(const std::string& name) { return canvas.Find(name)->ActiveInHierarchy(); }
};

TEST(ConjuringTab, TheRowButtonsMoveTheTransferAmountAndTheRowShowsThePool) {
  TabScene s;
  ConjuringSpell& dabra = s.Spell(SpellId::Dabra);
  s.Click(ConjuringPanel::RowName(SpellId::Dabra, "Add"));
  s.Click(ConjuringPanel::RowName(SpellId::Dabra, "Add"));
  EXPECT_EQ(dabra.Pool(), BigValue(2000));
  EXPECT_EQ(s.gm->CurrentManaBD, BigValue(3000));
  // A spell's lower button is live only while the spell holds mana to take back.
  s.Frames(1);
  EXPECT_TRUE(s.canvas.FindAs<ui::Button>(ConjuringPanel::RowName(SpellId::Dabra, "Lower"))->IsInteractable());
  EXPECT_FALSE(s.canvas.FindAs<ui::Button>(ConjuringPanel::RowName(SpellId::Abraca, "Lower"))->IsInteractable());
  s.Click(ConjuringPanel::RowName(SpellId::Dabra, "Lower"));
  EXPECT_EQ(dabra.Pool(), BigValue(1000));
  s.Frames(1);
  EXPECT_EQ(s.Text(SpellId::Dabra, "Mana"), "1,000");
  EXPECT_EQ(s.Text(SpellId::Dabra, "Level"), "Lv 0");
  EXPECT_EQ(s.Text(SpellId::Abraca, "Mana"), "0");
}

TEST(ConjuringTab, TheBarFollowsThePowerAndTheLevelTextTheLevels) {
  TabScene s;
  ConjuringSpell& hocus = s.Spell(SpellId::Hocus);
  s.gm->ManaPowerBD = BigValue(15);
  s.gm->SetManaInputBD(BigValue(20));
  s.Click(ConjuringPanel::RowName(SpellId::Hocus, "Add"));
  s.Frames(15);  // 0.5 s: 23 steps of 6 power towards 250
  auto& bar = *s.canvas.FindAs<ui::Slider>(ConjuringPanel::RowName(SpellId::Hocus, "Slider"));
  // The bar is written before the frame's steps: it lags them by at most two steps of 6 / 250.
  EXPECT_NEAR(bar.Value(), (hocus.Power() / hocus.Threshold()).ToDouble(), 0.049);
  EXPECT_GT(bar.Value(), 0.4f);
  s.Frames(15);
  EXPECT_EQ(hocus.Level(), 1);
  EXPECT_EQ(s.Text(SpellId::Hocus, "Level"), "Lv 1");
  EXPECT_EQ(bar.Value(), 0);  // the power starts again after a level
}

TEST(ConjuringTab, WhileTheTabIsClosedOnlyWizzyAndAzamKeepTheirRowsCurrent) {
  TabScene s;
  ASSERT_TRUE(s.screen->OpenTab("SpellFeature"));
  s.Frames(1);
  for (SpellId id : {SpellId::Wizzy, SpellId::Azam, SpellId::Labim}) s.Place(s.Spell(id), BigValue(1, 20));
  s.Frames(1);
  EXPECT_NE(s.Text(SpellId::Wizzy, "Mana"), "0");
  EXPECT_NE(s.Text(SpellId::Azam, "Mana"), "0");
  EXPECT_EQ(s.Text(SpellId::Labim, "Mana"), "0");
  ASSERT_TRUE(s.screen->OpenTab(ConjuringPanel::kFeature));
  s.Frames(1);
  EXPECT_EQ(s.Text(SpellId::Labim, "Mana"), s.Text(SpellId::Wizzy, "Mana"));
}

TEST(ConjuringTab, TheColumnSwitchesAndTheSetupModesSpellSwitchesShowTheirMarkers) {
  TabScene s;
  AutoConjuring& ac = s.Get<AutoConjuring>();
  s.Frames(3);
  EXPECT_TRUE(s.Shown("ConjuringAutoLeftOff"));
  s.Click("ConjuringAutoLeftButton");
  EXPECT_EQ(ac.AutoLeft, 1);
  EXPECT_FALSE(s.Shown("ConjuringAutoLeftOff"));
  EXPECT_TRUE(s.Shown("ConjuringAutoRightOff"));
  // The opening shows the spell markers from the switches.
  ac.AutoConjStates();
  EXPECT_TRUE(s.Shown(ConjuringPanel::RowName(SpellId::Simsa, "On")));
  EXPECT_FALSE(s.Shown(ConjuringPanel::RowName(SpellId::Simsa, "Off")));
  s.Click(ConjuringPanel::RowName(SpellId::Simsa, "Button"));  // setup mode off: nothing
  EXPECT_EQ(ac.SimsaOnOff, 1);
  s.Get<Tooltip>().AutoConjSetting = 1;
  s.Click(ConjuringPanel::RowName(SpellId::Simsa, "Button"));
  EXPECT_EQ(ac.SimsaOnOff, 0);
  EXPECT_FALSE(s.Shown(ConjuringPanel::RowName(SpellId::Simsa, "On")));
  EXPECT_TRUE(s.Shown(ConjuringPanel::RowName(SpellId::Simsa, "Off")));
  // With the left column on, the next refill fills Abraca (switch on) but not Simsa.
  s.Frames(160);
  EXPECT_EQ(s.Spell(SpellId::Abraca).Pool(), s.Spell(SpellId::Abraca).EffectiveCost());
  EXPECT_TRUE(s.Spell(SpellId::Simsa).Pool().IsZero());
}

}  // namespace
}  // namespace vork
