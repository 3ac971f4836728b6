// The synergy window: its pages and their locks, the layer unlocks at 1000 pow, the layout locks and the
// labels the window refresh writes.
#include <gtest/gtest.h>

#include "SynergyScene.h"
#include "core/base/StringUtils.h"
#include "synergy/SynergyPanel.h"
#include "synergy/SynergyTexts.h"
#include "ui/Label.h"

namespace vork::test {
namespace {

TEST(SynergyUnlocks, AThousandPowUnlocksTheNextLayerWhileTheWindowShows) {
  SynergyScene s;
  s.Pow(1) = 999.99;
  s.Pow(7) = 1e9;  // the last layer of a page unlocks nothing
  s.OpenTab();
  EXPECT_EQ(s.Unlock(2), 0);
  EXPECT_EQ(s.sym->TotalLayerUnlocked, 0);
  s.Pow(1) = 1000;
  s.Get<OpenCloseFeature>().CloseAll();
  // 1.2 s, long enough for the check that runs once a second while the window shows.
  s.Frames(4, 0.3f);
  EXPECT_EQ(s.Unlock(2), 0) << "the window is closed";
  s.OpenTab();
  EXPECT_EQ(s.Unlock(2), 1) << "the opening checks at once";
  EXPECT_EQ(s.sym->TotalLayerUnlocked, 1);
  // LayerLock counts from 0: entry 1 is layer 2, now open, and entry 2 is layer 3.
  EXPECT_FALSE(s.sym->LayerLock[1]);
  EXPECT_TRUE(s.sym->LayerLock[2]);
}

TEST(SynergyUnlocks, TwoPairsUnlockInOneRunAndTheCheckStopsAtEighteen) {
  SynergyScene s;
  s.OpenTab();
  s.Pow(1) = s.Pow(8) = 2000;
  s.Frames(4, 0.3f);
  EXPECT_EQ(s.Unlock(2), 1);
  EXPECT_EQ(s.Unlock(9), 1);
  EXPECT_EQ(s.sym->TotalLayerUnlocked, 2);
  // The two layers already open are not counted again: 16 more make 18, which is all 21 layers
  // less the first of each page. Reaching that count ends the timer.
  for (int n = 1; n <= SynergyMain::kLayerCount; ++n) s.Pow(n) = 1000;
  s.Frames(4, 0.3f);
  EXPECT_EQ(s.sym->TotalLayerUnlocked, 18);
  EXPECT_FALSE(s.sym->IsInvoking("UnlockCondition"));
}

TEST(SynergyUnlocks, ALoadWithUnlocksToComeChecksAgain) {
  SynergyScene s;
  s.OpenTab();
  for (int n = 1; n <= SynergyMain::kLayerCount; ++n) s.Pow(n) = 1000;
  s.Frames(4, 0.3f);
  // The check must have stopped first, or finding it running after the load would prove nothing.
  ASSERT_FALSE(s.sym->IsInvoking("UnlockCondition"));
  // The count and the layer's own flag go back together: 18 is the count at which the check stops,
  // and layer 21 is the one left to open.
  s.sym->TotalLayerUnlocked = 17;  // a save from before the last unlock
  s.Unlock(21) = 0;
  s.sym->Loaded();
  EXPECT_TRUE(s.sym->IsInvoking("UnlockCondition"));
  s.Frames(4, 0.3f);
  EXPECT_EQ(s.Unlock(21), 1);
  EXPECT_FALSE(s.sym->IsInvoking("UnlockCondition"));
}

TEST(SynergyPages, TheCompletionsOfChallengeThirteenOpenThePages) {
  struct Case {
    int completions;
    bool page2Lock, page3Lock;
    int pageAfter2, pageAfter3;
  };
  // One completion opens the tab with page 1, the second opens page 2 and the third page 3. A
  // press on a locked page leaves the current one: with two completions, Page3Open stays on page
  // 2.
  const Case cases[] = {{1, true, true, 1, 1}, {2, false, true, 2, 2}, {3, false, false, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completions);
    SynergyScene s(c.completions);
    s.OpenTab();
    EXPECT_EQ(s.sym->Page2Lock, c.page2Lock);
    EXPECT_EQ(s.sym->Page3Lock, c.page3Lock);
    s.sym->Page2Open();
    EXPECT_EQ(s.sym->CurrentPage, c.pageAfter2);
    s.sym->Page3Open();
    EXPECT_EQ(s.sym->CurrentPage, c.pageAfter3);
    const int shown = c.pageAfter3;
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(s.sym->PageShown[static_cast<std::size_t>(p - 1)], p == shown) << p;
    s.sym->Page1Open();
    EXPECT_EQ(s.sym->CurrentPage, 1);
  }
  SynergyScene shut(0);
  shut.OpenTab();
  EXPECT_FALSE(shut.Get<OpenCloseFeature>().Shown(TabObject::SynergyFeature));
}

TEST(SynergyPages, TheLayoutLocksFollowTheSoulShopItem) {
  SynergyScene s;
  s.OpenTab();
  EXPECT_TRUE(s.sym->SaveBabyLock);
  EXPECT_TRUE(s.sym->AssignBabyLock);
  s.Get<SoulShop>().SynergyAuto = 1;
  // No frame runs after the purchase, so the opening itself must bring the locks up to date.
  s.OpenTab();
  EXPECT_FALSE(s.sym->SaveBabyLock);
  EXPECT_FALSE(s.sym->AssignBabyLock);
}

TEST(SynergyWindow, TheRefreshWritesTheShownPageWhileTheTabShows) {
  SynergyScene s(3);
  s.sym->SinEnergyCurrent = 77;
  s.sym->CosEnergyCurrent = 1234;
  s.gm->CurrentBabySlaves = 9;
  s.Level(1) = 1'000'000;
  s.Level(2) = 1'000'000;
  s.Bonus(3) = 0.5;
  s.Bonus(4) = 12;
  s.Unlock(5) = 1;
  s.Level(9) = 4;
  s.sym->DisplayUI();
  EXPECT_EQ(s.sym->Display().babies, "") << "a closed window costs one test";
  s.OpenTab();
  const int format = s.gm->NumberFormat;
  // A reference to the live labels: the checks after Page2Open read the new texts through it.
  const SynergyDisplay& d = s.sym->Display();
  EXPECT_EQ(d.energy, "Sin Energy\n77");
  EXPECT_EQ(d.babies, "Baby Demons\n9");
  EXPECT_EQ(d.layers[0].level, "Level " + StringUtils::ToShortString(1e6, 6, 3, format));
  EXPECT_NE(d.layers[0].level, "Level 1,000,000") << "layer 1 goes short from 10^6";
  EXPECT_EQ(d.layers[1].level, "Level 1,000,000");
  EXPECT_EQ(d.layers[2].bonus, "0 (50.00%)");
  // The bonus is a fraction shown as a percentage, so 12 becomes 1200, and at that size it is
  // written in the short form instead of with two decimals.
  EXPECT_EQ(d.layers[3].bonus, "0 (" + StringUtils::ToShortString(1200.0, 6, 3, format) + "%)");
  EXPECT_EQ(d.layers[4].convert, "Convert 2\ninto 1");
  EXPECT_EQ(d.layers[5].convert, "") << "a locked layer keeps its label";
  // The target is still that of level 1, as the test wrote the level field without a level-up.
  EXPECT_EQ(d.layers[0].exp, "0 / 10");
  EXPECT_EQ(d.layers[8].level, "") << "page 2 is not on the screen";
  s.sym->Page2Open();
  EXPECT_EQ(d.energy, "Cos Energy\n" + StringUtils::ToShortString(1234.0, 9, 3, format));
  EXPECT_EQ(d.layers[8].level, "Level 4") << "its cards come up at the press";
  // Layer 14, the last of page 2, is still locked but shows its name.
  EXPECT_EQ(d.layers[13].name, "Generator Bonuses");
}

TEST(SynergyWindow, TheConvertLabelShowsThePowGainInTheNumberFormat) {
  // 4.5 is written whole as "#,0" writes it, while the cycle gives round(4.5) = 4.
  EXPECT_EQ(SynergyTexts::Convert(3, 1.5, StringUtils::NF_ENGINEERING), "Convert 6\ninto 5");
  // There are three pages, and a page number past them gives an empty text.
  EXPECT_EQ(SynergyTexts::Energy(4, 5, StringUtils::NF_ENGINEERING), "");
}

}  // namespace
}  // namespace vork::test

namespace vork::test {
namespace {

// With the game screen: the clicks a player makes, through the lock covers.
TEST(SynergyScreen, LocksTakeTheClicksUntilTheyOpen) {
  SynergyScene s(1, /*withScreen=*/true);
  s.gm->CurrentBabySlaves = 10;
  s.Amount(2);
  s.OpenTab();
  // Three clicks on locked things: layer 2 lacks its unlock, Save lacks the shop item and page 2
  // lacks the second completion. The buttons are there, but their covers lie on top.
  s.Click(SynergyPanel::LayerName(2, "AddButton"));
  s.Click(SynergyPanel::kSaveButton);
  s.Click(SynergyPanel::PageButtonName(2));
  EXPECT_EQ(s.Babies(2), 0) << "the layer's lock took the click";
  EXPECT_EQ(s.sym->CurrentPage, 1);
  s.Click(SynergyPanel::LayerName(1, "AddButton"));
  EXPECT_EQ(s.Babies(1), 2);

  // The conditions for all three locks are met at once. The 2 babies in layer 1 add far too little
  // in a second to finish a cycle, so its pow stays at 1000 for the check.
  s.Pow(1) = 1000;
  s.Get<SoulShop>().SynergyAuto = 1;
  s.Get<AcceptChallenge>().Challenge13Completion = 2;
  s.Frames(31);  // the unlock check, every second
  s.Click(SynergyPanel::LayerName(2, "AddButton"));
  EXPECT_EQ(s.Babies(2), 2);
  s.Click(SynergyPanel::kSaveButton);
  EXPECT_EQ(s.Saved(2), 2);
  s.OpenTab();  // the page locks follow the completions at the opening
  s.Click(SynergyPanel::PageButtonName(2));
  EXPECT_EQ(s.sym->CurrentPage, 2);
  // The press has already changed CurrentPage; the page elements on the canvas are looked at after
  // two more frames.
  s.Frames(2);
  EXPECT_TRUE(s.canvas.Find(SynergyPanel::PageName(2))->active);
  EXPECT_FALSE(s.canvas.Find(SynergyPanel::PageName(1))->active);
  s.Click(SynergyPanel::LayerName(8, "AddButton"));
  EXPECT_EQ(s.Babies(8), 2);
  const auto* energy = s.canvas.FindAs<ui::Label>(SynergyPanel::kEnergyText);
  ASSERT_NE(energy, nullptr);
  // rfind from position 0 matches only at the start, so this tests the heading and leaves the
  // amount after it open.
  EXPECT_EQ(energy->Text().rfind("Cos Energy\n", 0), 0u) << energy->Text();
}

}  // namespace
}  // namespace vork::test
