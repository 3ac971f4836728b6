// The fishing tab on the headless screen, used with the pointer as a player does: the menu opens it, the
// buttons start fishing, switch boxes, select and eat a fish, equip a pole, confirm a mode in the popup, and a
// pointer resting on a pole or a stock group shows its hover; covers keep locked slots from being used.
#include <gtest/gtest.h>

#include "FishingScene.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork::test {
namespace {

struct TabScene : FishingScene {
  TabScene() : FishingScene(true) {
    Click("MainSkillsButton");
    Click("FishingFeatureButton");
    Frames(2);
  }
  bool Shown(std::string_view name) {
    const ui::Element* e = canvas.Find(name);
    return e != nullptr && e->ActiveInHierarchy();
  }
  std::string TextOf(std::string_view name) { return Element<ui::Label>(name).Text(); }
  void Hover(std::string_view name) {
    canvas.Layout();
    const ui::Box b = canvas.Find(name)->WorldBox();
    canvas.PointerMove({b.x + b.w / 2, b.y + b.h / 2});
  }
};

TEST(FishingTab, TheMenuOpensItAndItsButtonsWork) {
  TabScene s;
  ASSERT_TRUE(s.Get<OpenCloseFeature>().Shown(TabObject::FishingFeature));
  s.Frames(40);  // the refresh's first second
  EXPECT_EQ(s.TextOf("FishingFatigueText"), "Endurance: 5,000 / 5,000");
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
  s.Get<ExpShopSpecial>().ExpSpecialFishingRod1 = 1;
  s.Click("FishingRod2Button");
  s.Frames(1);
  EXPECT_EQ(s.fm->FishingRod, 1);
  EXPECT_EQ(s.TextOf("FishingRod2Text"), "<color=#EE034C>EQUIPPED</color>");
  EXPECT_FALSE(s.Shown("FishingRod2Lock"));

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

}  // namespace
}  // namespace vork::test
