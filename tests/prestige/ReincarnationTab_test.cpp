// The reincarnation tab: the "current" and "next" columns with their colours and number forms, the
// description by challenge completions, the confirmation box (open, cancel, accept) on the headless screen,
// the texts written by every refresh and the labels written only while the tab is open.
#include "prestige/ReincarnationPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "PrestigeScene.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {
namespace {

using test::PrestigeScene;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ReincarnationTab, NextColumnColoursAndTexts) {
  PrestigeScene s;
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  s.gm->NumberFormat = StringUtils::NF_SCIENTIFIC;
  rb.LifeStageBonusBD = BigValue(120);  // stage 60 banked before
  rb.RBRefresh();
  s.gm->MaxStage = 150;
  s.gm->ConjuringTotalManaSpentBD = BigValue(1e8);
  rb.WritePanelTexts();
  EXPECT_EQ(rb.Stage, "<color=#06D200>Highest Stage:\n150 (Bonus: 50.00%)\n</color>");
  EXPECT_EQ(rb.Conj, "<color=#06D200>Mana spent on Conjuring:\n100,000,000 (Bonus: 21.67%)\n</color>");
  // No meditation: a term of 0 equals the bonus of 0 held, so the line still raises nothing but is green.
  EXPECT_EQ(rb.Medit, "<color=#06D200>Demons meditation level:\n0 (Bonus: 0.00%)\n</color>");
  EXPECT_EQ(rb.DemEss, "");
  EXPECT_TRUE(Contains(rb.NextBonus, "<size=28><color=#06D200>Next Reincarnation Bonus:\n"));
  s.gm->MaxStage = 30;                            // 10 below the 20 banked
  s.gm->ConjuringTotalManaSpentBD = BigValue(0);  // 11 in all, below the 20 held
  rb.WritePanelTexts();
  EXPECT_EQ(rb.Stage, "<color=#960000>Highest Stage:\n30 (Bonus: 10.00%)\n</color>");
  EXPECT_TRUE(Contains(rb.NextBonus, "<color=#960000>"));
  // The caps as they will be after the reincarnation.
  s.gm->ManaLimitBD = BigValue(1000000);
  s.gm->NextLifeManaBD = BigValue(500);
  s.gm->PowerLimit = 5000;
  s.gm->NextLifePower = 25;
  rb.WritePanelTexts();
  EXPECT_TRUE(Contains(rb.NewBonus, "\nMana Cap:\n1,000,500\nSpirit Cap:\n5,025\n\n<size=28>"));
}

// The short form starts where the preview reaches a million: 999,999.5 still reads "N2".
TEST(ReincarnationTab, NumberFormsAtAMillion) {
  struct Case {
    double maxStage;  // the stage term is a third, plus 1 for nothing spent
    const char* sum;
  } const cases[] = {{2999995.5, "999,999.50%"}, {2999997, "1,000,000%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    PrestigeScene s;
    ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
    s.gm->MaxStage = c.maxStage;
    rb.RBRefresh();
    rb.WritePanelTexts();
    EXPECT_TRUE(Contains(rb.NextBonus, std::string("Next Reincarnation Bonus:\n") + c.sum)) << rb.NextBonus;
  }
}

// Right after a reincarnation the current column shows the life just banked; the next one starts again.
TEST(ReincarnationTab, CurrentColumnAfterAReincarnation) {
  PrestigeScene s;
  s.Frames(31);
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  s.gm->MaxStage = 30;
  s.gm->ConjuringTotalManaSpentBD = BigValue(1e8);
  s.Get<AcceptReincarnation>().Reincarnate();
  rb.RBRefresh();
  rb.WritePanelTexts();
  EXPECT_TRUE(Contains(rb.OldBonus,
                       "Highest Stage:\n30 (Bonus: 10.00%)\nMana spent on Conjuring:\n100,000,000 (Bonus: 21.67%)\n"
                       "Demons meditation level:\n0 (Bonus: 0.00%)\n\nMana Cap:\n"))
      << rb.OldBonus;
  EXPECT_TRUE(Contains(rb.OldBonus, "\n\n<size=28>Current Reincarnation Bonus:\n31.67%</size>")) << rb.OldBonus;
  EXPECT_EQ(rb.Stage, "<color=#960000>Highest Stage:\n0 (Bonus: 0.00%)\n</color>");
}

TEST(ReincarnationTab, EssenceLinesNeedTwoCompletionsOfChallengeEleven) {
  PrestigeScene s;
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  s.Get<BattlefieldMain>().DELife = 1e4;
  ac.Challenge11Completion = 1;
  rb.RBRefresh();
  rb.WritePanelTexts();
  EXPECT_EQ(rb.DemEss, "");
  EXPECT_EQ(rb.CurrentDemEss, "");
  ac.Challenge11Completion = 2;
  rb.RBRefresh();
  rb.WritePanelTexts();
  EXPECT_TRUE(Contains(rb.DemEss, "Demonic Essence:\n10,000 (Bonus: ")) << rb.DemEss;
  EXPECT_EQ(rb.CurrentDemEss, "Demonic Essence:\n0 (Bonus: 0%)\n");
  EXPECT_TRUE(Contains(rb.OldBonus, "%)\nDemonic Essence:\n0 (Bonus: 0%)\n\nMana Cap:"));
  // the line follows its figures from one refresh to the next
  s.Get<AcceptReincarnation>().DEBonusBD = BigValue(2500);
  rb.RBRefresh();
  EXPECT_EQ(rb.CurrentDemEss, "Demonic Essence:\n2,500 (Bonus: 0%)\n");
  rb.LifeDEBonusBD = BigValue(112);
  rb.RBRefresh();
  EXPECT_EQ(rb.CurrentDemEss, "Demonic Essence:\n2,500 (Bonus: 12%)\n");
  ac.CurrentChallenge = 14;
  rb.RBRefresh();
  rb.WritePanelTexts();
  EXPECT_EQ(rb.DemEss, "");
  EXPECT_EQ(rb.CurrentDemEss, "");
}

TEST(ReincarnationTab, DescriptionByCompletions) {
  PrestigeScene s;
  Reincarnation& button = s.Get<ReincarnationBonus>().ReincarnateButton;
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  EXPECT_EQ(button.ReincDescription, Reincarnation::kTextC);
  struct Case {
    int c8, c11;
    const char* text;
  } const cases[] = {{1, 1, Reincarnation::kTextC}, {2, 1, Reincarnation::kTextB}, {2, 0, Reincarnation::kTextA}};
  for (const Case& c : cases) {
    ac.Challenge8Completion = c.c8;
    ac.Challenge11Completion = c.c11;
    button.RCDescription();
    EXPECT_EQ(button.ReincDescription, c.text);
  }
  // The timer: first after 5 s.
  ac.Challenge8Completion = 2;
  ac.Challenge11Completion = 0;
  button.ReincDescription = Reincarnation::kTextC;
  s.Frames(5 * 30 + 2);
  EXPECT_EQ(button.ReincDescription, Reincarnation::kTextA);
}

TEST(ReincarnationTab, ButtonOpensTheBoxFromStageTwenty) {
  PrestigeScene s;
  ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
  EXPECT_FALSE(rb.ConfirmationBox.shown);
  s.gm->MaxStage = 19;
  rb.ReincarnateButton.ToggleVisibility();
  EXPECT_FALSE(rb.ConfirmationBox.shown);
  s.gm->MaxStage = 20;
  s.Get<AcceptChallenge>().CurrentChallenge = 11;
  rb.ReincarnateButton.ToggleVisibility();
  EXPECT_FALSE(rb.ConfirmationBox.shown);
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  rb.ReincarnateButton.ToggleVisibility();
  EXPECT_TRUE(rb.ConfirmationBox.shown);
  rb.ReincarnateButton.ToggleVisibility();  // pressed again: stays open
  EXPECT_TRUE(rb.ConfirmationBox.shown);
  rb.CancelButton.ToggleVisibility();
  EXPECT_FALSE(rb.ConfirmationBox.shown);
}

// The challenge window's confirmation buttons: each shows its own object and closes the other two.
TEST(ReincarnationTab, ChallengeConfirmationButtons) {
  SceneObject dialog, close2{true};
  DialogPanel close1{true}, cancelled{true};
  CancelChallenge cancel;
  cancel.Dialog = &cancelled;
  cancel.Start();
  EXPECT_FALSE(cancelled.shown);
  ConfirmationChallenge confirm;
  confirm.Dialog = &dialog;
  confirm.Close1 = &close1;
  confirm.Close2 = &close2;
  confirm.Start();
  EXPECT_TRUE(dialog.active);
  EXPECT_TRUE(close1.shown);  // Start touches only its own object
  ConfirmationClose close;
  close.Dialog = &dialog;
  close.Close1 = &close1;
  close.Close2 = &close2;
  close.Start();
  EXPECT_FALSE(dialog.active);
  close.ToggleVisibility();
  EXPECT_TRUE(dialog.active);
  EXPECT_FALSE(close1.shown);
  EXPECT_FALSE(close2.active);
  dialog.active = false;
  close1.shown = true;
  close2.active = true;
  confirm.ToggleVisibility();
  EXPECT_TRUE(dialog.active);
  EXPECT_FALSE(close1.shown);
  EXPECT_FALSE(close2.active);
}

// On the screen: the tab opens from stage 20, the button opens the box, cancel closes it, accept
// reincarnates and closes it; the columns' texts are built and written while the tab is open only.
TEST(ReincarnationTab, ConfirmationFlowOnTheScreen) {
  PrestigeScene s(true);
  s.Frames(31);
  s.gm->MaxStage = 40;
  s.gm->Stage = 35;
  ui::Label& next = s.Element<ui::Label>("ReincarnationNewBonus");
  s.Frames(2);
  EXPECT_EQ(next.Text(), "");  // closed: nothing written
  s.Get<OpenCloseFeature>().ReincarnationOpening();
  ASSERT_TRUE(s.Get<OpenCloseFeature>().Shown(TabObject::ReincarnationFeature));
  s.Frames(1);
  // No refresh built texts while the tab was closed: the first frame it shows builds them.
  EXPECT_TRUE(Contains(next.Text(), "Highest Stage:\n40 ")) << next.Text();
  EXPECT_FALSE(s.canvas.Find("ReincarnationConfirmBox")->ActiveInHierarchy());

  s.Click("ReincarnationButton");
  s.Frames(1);
  EXPECT_TRUE(s.canvas.Find("ReincarnationConfirmBox")->ActiveInHierarchy());
  s.Click("ReincarnationCancel");
  s.Frames(1);
  EXPECT_FALSE(s.canvas.Find("ReincarnationConfirmBox")->ActiveInHierarchy());
  EXPECT_EQ(s.Get<RCAchievements>().RCRebirthCountCurrent, 0);

  s.Click("ReincarnationButton");
  s.Frames(1);
  s.Click("ReincarnationAccept");
  s.Frames(7);  // past the next refresh
  EXPECT_EQ(s.Get<RCAchievements>().RCRebirthCountCurrent, 1);
  EXPECT_EQ(s.gm->MaxStageEver, 40);
  EXPECT_EQ(s.gm->Stage, 1);
  EXPECT_FALSE(s.canvas.Find("ReincarnationConfirmBox")->ActiveInHierarchy());
  EXPECT_TRUE(Contains(s.Element<ui::Label>("ReincarnationOldBonus").Text(), "Highest Stage:\n40 (Bonus: "));

  // Closed again, the texts stay as they were while the values move on: the refreshes build none.
  s.Get<OpenCloseFeature>().CloseAll();
  const std::string before = next.Text();
  s.gm->MaxStage = 77;
  s.Frames(7);
  EXPECT_EQ(next.Text(), before);
  EXPECT_FALSE(Contains(s.Get<ReincarnationBonus>().Stage, "Highest Stage:\n77 "));
  s.Get<OpenCloseFeature>().ReincarnationOpening();
  s.Frames(1);
  EXPECT_TRUE(Contains(next.Text(), "Highest Stage:\n77 ")) << next.Text();
}

}  // namespace
}  // namespace vork
