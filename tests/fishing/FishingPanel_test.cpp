// The fishing tab on the headless screen, used with the pointer as a player does: the menu opens it, the
// buttons start fishing, switch boxes, select and eat a fish, equip a pole, confirm a mode in the popup, and a
// pointer resting on a pole or a stock group shows its hover; covers keep locked slots from being used.
#include <gtest/gtest.h>

#include <functional>

#include "FishingScene.h"
#include "core/base/StringUtils.h"
#include "platform/Clipboard.h"
#include "save/SaveManager.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork::test {
namespace {

using TabScene = FishingWindowScene;

TEST(FishingTab, TheMenuOpensItAndItsButtonsWork) {
  TabScene s;
  ASSERT_TRUE(s.Get<OpenCloseFeature>().Shown(TabObject::FishingFeature));
  s.Frames(2);
  // Until the title refresh first picks one for the weight caught, the card keeps its first title.
  EXPECT_EQ(s.TextOf("FishingTitleText"), "Any fish in there?");
  s.fm->WeightTotal = 600;
  s.Frames(40);  // the refresh's first second
  EXPECT_EQ(s.TextOf("FishingFatigueText"), "Endurance: 5,000 / 5,000");
  EXPECT_EQ(s.TextOf("FishingTitleText"), "The fish that got away");
  s.Click("FishingStartStopButton");
  s.Frames(2);
  EXPECT_TRUE(s.Shown("FishingActiveBox"));
  EXPECT_EQ(s.Element<ui::Button>("FishingStartStopButton").Caption().Text(), "STOP");
  EXPECT_FALSE(s.Shown("FishingNukeButton"));
  s.Click("FishingStartStopButton");
  s.Frames(2);
  EXPECT_FALSE(s.Shown("FishingActiveBox"));

  s.fm->Fish1 = 3;
  s.fm->FatigueCurrent = 100;
  s.Click("FishingFishSlot1");
  s.Frames(1);
  EXPECT_EQ(s.TextOf("FishingInfoText"), "Cobalt Jellyfish\n\nEat to gain 5 Endurance");
  s.Click("FishingEat1Button");
  EXPECT_EQ(s.fm->Fish1, 2);
  EXPECT_EQ(s.fm->FatigueCurrent, 105);
  // A locked slot's cover takes the click.
  s.fm->Fish2 = 3;
  s.Click("FishingFishSlot2");
  EXPECT_EQ(s.fm->FishSelect, 1);

  s.Click("FishingRodInventoryButton");
  s.Frames(1);
  EXPECT_TRUE(s.Shown("FishingRodInventory"));
  EXPECT_FALSE(s.Shown("FishingFishInventory"));
  EXPECT_FALSE(s.Shown("FishingInventoryItem"));
  s.Hover("FishingRod1Button");
  s.Frames(1);
  EXPECT_TRUE(s.Shown("FishingRodToolTipBox"));
  EXPECT_EQ(s.TextOf("FishingRodToolTipText"), "<align=center><b>POLE 1</b></align>\n\nNo effect");
  s.Hover("FishingStatus");
  s.Frames(1);
  EXPECT_FALSE(s.Shown("FishingRodToolTipBox"));
  ASSERT_FALSE(s.Element<ui::Button>("FishingRod2Button").interactable);  // not owned: drawn disabled
  // Found while its box is open: its cover still shows the box's last refresh, but the pole is owned, so its
  // button is live and the press reaches it through the cover.
  s.Get<ExpShopSpecial>().ExpSpecialFishingRod1 = 1;
  s.Frames(1);
  ASSERT_TRUE(s.Shown("FishingRod2Lock"));
  ASSERT_TRUE(s.Element<ui::Button>("FishingRod2Button").interactable);
  s.Click("FishingRod2Button");
  s.Frames(1);
  EXPECT_EQ(s.fm->FishingRod, 1);
  EXPECT_EQ(s.TextOf("FishingRod2Text"), "<color=#EE034C>EQUIPPED</color>");
  EXPECT_FALSE(s.Shown("FishingRod2Lock"));

  // A bait not found yet is refused, but its press still ends the idle cast under way.
  s.Click("FishingBaitInventory2Button");
  s.Frames(1);
  ASSERT_TRUE(s.Shown("FishingBait10Lock"));
  s.fm->IdleFishingTimer = 40;
  s.Click("FishingBait10Button");
  EXPECT_EQ(s.fm->CurrentBait, 0);
  EXPECT_EQ(s.fm->IdleFishingTimer, 0);

  s.fm->FishingBulkTier = 1;
  s.Click("FishingBulk2Button");
  s.Frames(1);
  ASSERT_TRUE(s.Shown("FishingBulkPopup"));
  EXPECT_EQ(s.TextOf("FishingBulkDescriptionText"), "Net fishing use 25 endurance\nand bring back 4 fish");
  s.Click("FishingBulkYesButton");
  s.Frames(1);
  EXPECT_FALSE(s.Shown("FishingBulkPopup"));
  EXPECT_EQ(s.fm->FishBulk, 1);
  EXPECT_TRUE(s.Shown("FishingBulk2Active"));

  s.Click("FishingFishInventoryButton");
  s.Frames(1);
  s.Hover("FishingStockGroup1");
  s.Frames(1);
  EXPECT_TRUE(s.Shown("FishingToolTipBox"));
  EXPECT_EQ(s.TextOf("FishingToolTip2Text"), "\n\n2");

  s.Click("FishingCookingButton");
  s.Frames(1);
  EXPECT_TRUE(s.Get<OpenCloseFeature>().Shown(TabObject::CookingFeature));
}

TEST(FishingTab, TheMasterBaitBoxShowsTheQuestWindowAndTheSlot) {
  TabScene s;
  s.Click("FishingMasterBaitInventoryButton");
  s.Frames(2);
  EXPECT_TRUE(s.Shown("FishingMasterBaitLockedWindow"));
  s.mbq->Display.LockedWindow = false;
  s.Frames(1);
  s.Click("FishingFirstQuestButton");
  s.Frames(1);
  EXPECT_EQ(s.mbq->Quest1, 1);
  EXPECT_EQ(s.TextOf("FishingFirstQuestText"),
            "I see you want to prove yourself for the master bait, but it won’t be an easy task...");
  s.mbq->Quest1 = 26;
  s.Frames(1);
  s.Click("FishingFirstQuestButton");
  s.Frames(1);
  EXPECT_TRUE(s.Shown("FishingFirstSlot"));
  EXPECT_EQ(s.TextOf("FishingBox1TitleText"), "1st Slot");
  auto& dropdown = s.Element<ui::Dropdown>("FishingMasterBaitDropdown1");
  ASSERT_EQ(dropdown.Options().size(), 32u);
  EXPECT_EQ(dropdown.Options()[31], "Grimmonite");
  dropdown.SetValue(4);
  s.Frames(1);
  EXPECT_EQ(s.fm->MasterBaitDropdown1, 4);
  EXPECT_EQ(s.fm->bait23[0], 5);
  EXPECT_EQ(s.Element<ui::Image>("FishingMasterBaitSprite1").Sprite(), "Fish5");
}

// ---- the kept texts ---------------------------------------------------------------------------------------

// The status texts and the stock columns are built again only when what they show moves. Each case changes
// one figure (on top of the cases before it) and reads the label that shows it one frame later; the last
// cases go back to values shown before, and the number format moves a column with a large stock.
TEST(FishingTab, EachKeptTextFollowsEachOfItsFigures) {
  TabScene s;
  FishingMain& fm = *s.fm;
  s.Frames(40);  // the refresh's first second
  ASSERT_EQ(s.TextOf("FishingSkillText"), "1");
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* label;  // or, when null, the stocks of kinds first to last down their rows
    std::string text;
    int first = 0, last = 0;
  };
  const Case cases[] = {
      {"mastery", [&] { fm.MasteryCurrent = 500; }, "FishingMasteryText", "Mastery: 500 / 1.0k"},
      {"level: the need", [&] { fm.FishingSkill = 2; }, "FishingMasteryText", "Mastery: 500 / 2.0k"},
      {"level", [] {}, "FishingSkillText", "2"},
      {"endurance", [&] { fm.FatigueCurrent = 1234; }, "FishingFatigueText", "Endurance: 1,234 / 5,000"},
      {"endurance cap", [&] { fm.FatigueMax = 6000; }, "FishingFatigueText", "Endurance: 1,234 / 6,000"},
      {"weight", [&] { fm.WeightTotal = 2500; }, "FishingWeightText", "Weight: 2.5kkg"},
      {"eaten today", [&] { fm.FishEatCurrent = 7; }, "FishingEatFishToday", "You can eat 7\nmore fishes today"},
      {"the daily reset", [&] { fm.ResetDailyEating(); }, "FishingEatFishToday", "You can eat 100\nmore fishes today"},
      {"a column's first kind", [&] { fm.Fish8 = 1234567; }, nullptr, "1,234,567\n0\n0\n0\n0\n0\n0", 8, 14},
      {"a short column's last kind", [&] { fm.Fish20 = 3; }, nullptr, "0\n0\n0\n0\n0\n3", 15, 20},
      {"a large stock", [&] { fm.Fish8 = 1.5e13; }, nullptr, "15.000e12\n0\n0\n0\n0\n0\n0", 8, 14},
      {"the number format", [&] { s.gm->NumberFormat = StringUtils::NF_SCIENTIFIC; }, nullptr,
       "1.500e13\n0\n0\n0\n0\n0\n0", 8, 14},
      {"back to a level shown before", [&] { fm.FishingSkill = 1; }, "FishingSkillText", "1"},
      {"and its need", [] {}, "FishingMasteryText", "Mastery: 500 / 1.0k"},
  };
  for (const Case& c : cases) {
    c.change();
    s.Frames(1);
    EXPECT_EQ(c.label != nullptr ? s.TextOf(c.label) : s.Stocks(c.first, c.last), c.text) << c.what;
  }
  // Every figure changed above left the other labels as they were.
  EXPECT_EQ(s.Stocks(1, 7), "0\n0\n0\n0\n0\n0\n0");
  EXPECT_EQ(s.TextOf("FishingWeightText"), "Weight: 2.5kkg");
}

// Each kind's stock is read on its fish's row: the figure shown beside a slot is that kind's, and it lies in the
// slot's band whatever its width (a long stock is drawn smaller, never moved to another row), in both boxes.
TEST(FishingTab, EachStockStandsOnItsFishRow) {
  TabScene s;
  FishingMain& fm = *s.fm;
  for (int kind = 1; kind <= fishing::kKinds; ++kind) *fm.Stock(kind) = kind * 1000.0;
  fm.Fish8 = 123456789;  // wider than its place
  fm.Fish35 = 1.5e13;
  for (const char* box : {"FishingFishInventoryButton", "FishingFishInventory2Button"}) {
    s.Click(box);
    s.Frames(2);
    const int first = box == std::string_view("FishingFishInventoryButton") ? 1 : 21;
    for (int kind = first; kind < first + 20; ++kind) {
      SCOPED_TRACE("kind " + std::to_string(kind));
      const std::string name = "FishingFishStock" + std::to_string(kind) + "Text";
      ASSERT_TRUE(s.Shown(name));
      EXPECT_EQ(s.TextOf(name), StringUtils::ToShortString(*fm.Stock(kind), 9, 3, s.gm->NumberFormat));
      const ui::Box row = s.Element<ui::Button>("FishingFishSlot" + std::to_string(kind)).WorldBox();
      const ui::Box figure = s.Element<ui::Label>(name).WorldBox();
      EXPECT_GE(figure.y, row.y - 0.5f);
      EXPECT_LE(figure.Bottom(), row.Bottom() + 0.5f);
      EXPECT_GE(figure.x, row.Right()) << "beside its fish";
    }
  }
}

// Only the fish box shown has its columns built: the other box's columns wait, and show their stock at the
// click that opens the box, before any refresh; a rod or bait box closes both.
TEST(FishingTab, AClosedFishBoxBuildsNoColumnsAndShowsItsStockWhenItOpens) {
  TabScene s;
  FishingMain& fm = *s.fm;
  const std::array<std::string, 6>& columns = fm.Display.FishQuantityText;
  s.Frames(40);
  fm.Fish21 = 5;
  s.Frames(2);
  EXPECT_EQ(columns[3], "") << "never built while its box was closed";
  s.Click("FishingFishInventory2Button");
  EXPECT_EQ(columns[3], "5\n0\n0\n0\n0\n0\n0");
  s.Frames(1);
  EXPECT_EQ(s.Stocks(21, 27), "5\n0\n0\n0\n0\n0\n0");
  fm.Fish1 = 9;
  s.Frames(2);
  EXPECT_EQ(columns[0], "0\n0\n0\n0\n0\n0\n0");
  s.Click("FishingFishInventoryButton");
  s.Frames(1);
  EXPECT_EQ(s.Stocks(1, 7), "9\n0\n0\n0\n0\n0\n0");
  s.Click("FishingRodInventoryButton");
  fm.Fish1 = 10;
  fm.Fish21 = 6;
  s.Frames(2);
  EXPECT_EQ(columns[0], "9\n0\n0\n0\n0\n0\n0");
  EXPECT_EQ(columns[3], "5\n0\n0\n0\n0\n0\n0");
  EXPECT_EQ(s.TextOf("FishingMasteryText").rfind("Mastery: ", 0), 0u) << "the status texts still show";
}

// A save imported over the running game writes the fields wholesale (and the load's number format): the labels
// show the loaded figures, not the ones built before the import.
TEST(FishingTab, TheKeptTextsShowASaveImportedOverTheGame) {
  TabScene s;
  FishingMain& fm = *s.fm;
  s.Frames(40);
  fm.MasteryCurrent = 500;
  fm.FatigueCurrent = 1234;
  fm.Fish2 = 1.5e13;
  s.Frames(1);
  const std::string save = s.Get<SaveManager>().GetExportData();
  fm.MasteryCurrent = 0;
  fm.FatigueCurrent = 10;
  fm.Fish2 = 0;
  s.gm->NumberFormat = StringUtils::NF_SHORT;
  s.Frames(1);
  ASSERT_EQ(s.TextOf("FishingFatigueText"), "Endurance: 10 / 5,000");
  s.runtime->services().clipboard->SetText(save);
  s.Get<SaveManager>().ImportFromClipboard();
  ASSERT_EQ(s.fm->FatigueCurrent, 1234);
  s.Frames(1);
  EXPECT_EQ(s.TextOf("FishingFatigueText"), "Endurance: 1,234 / 5,000");
  EXPECT_EQ(s.TextOf("FishingMasteryText"), "Mastery: 500 / 1.0k");
  ASSERT_EQ(s.gm->NumberFormat, StringUtils::NF_ENGINEERING);  // the saved one
  EXPECT_EQ(s.Stocks(1, 7), "0\n15.000e12\n0\n0\n0\n0\n0");
}

// Below the minion stage that opens fishing the refresh builds no texts, and the frame's own refresh neither:
// the shown labels keep what they showed (a save from before fishing imported over the open tab) until the
// stage is reached again.
TEST(FishingTab, BelowTheFishingStageTheLabelsKeepTheirTexts) {
  TabScene s;
  FishingMain& fm = *s.fm;
  s.Frames(40);
  ASSERT_EQ(s.TextOf("FishingFatigueText"), "Endurance: 5,000 / 5,000");
  s.gm->PetStage = 174;
  fm.FatigueCurrent = 1234;
  fm.Fish21 = 5;
  s.Frames(2);
  EXPECT_EQ(s.TextOf("FishingFatigueText"), "Endurance: 5,000 / 5,000");
  s.Click("FishingFishInventory2Button");
  s.Frames(1);
  EXPECT_NE(s.Stocks(21, 27), "5\n0\n0\n0\n0\n0\n0") << "nor the columns of a box opened";
  s.gm->PetStage = 175;
  s.Frames(2);
  EXPECT_EQ(s.TextOf("FishingFatigueText"), "Endurance: 1,234 / 5,000");
  EXPECT_EQ(s.Stocks(21, 27), "5\n0\n0\n0\n0\n0\n0");
}

}  // namespace
}  // namespace vork::test
