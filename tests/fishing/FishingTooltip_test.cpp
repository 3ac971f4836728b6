// The hovers and the mode popup: the pole and bait texts by their unlocks, the popup's counts and buttons and
// what its confirmation does, the stock and eating hovers with their opening levels, and the live table that
// rebuilds the open hover every frame.
#include <gtest/gtest.h>

#include "FishingScene.h"

namespace vork::test {
namespace {

// RodText and BaitText read the unlock fields on each call, so a field set here changes the next
// text with no frame between. While pole 2 is locked, the line saying how to get it stands in the
// title's place above the same effects.
TEST(FishingHovers, APoleOrBaitShowsHowToGetItUntilItIsOwned) {
  FishingScene s;
  FishingTooltip& t = *s.tip;
  EXPECT_EQ(t.RodText(1), "<align=center><b>POLE 1</b></align>\n\nNo effect");
  EXPECT_EQ(t.RodText(2), "Buy in the Exp Shop\n\nIdle speed +15%\nActive speed +30%\nMastery +35%");
  s.Get<ExpShopSpecial>().ExpSpecialFishingRod1 = 1;
  EXPECT_EQ(t.RodText(2), "<align=center><b>POLE 2</b></align>\n\nIdle speed +15%\nActive speed +30%\nMastery +35%");
  EXPECT_EQ(t.RodText(4), "Finish No Conjuring Challenge 3\n\nIdle speed -25%\nActive speed +50%\nMastery +5%")
      << "pole 4's idle line states its factor of 0.75";
  EXPECT_EQ(t.BaitText(1), "<align=center><b>BAIT 1</b></align>\n\nTarget:\n\nAll Fish");
  s.Get<PetFighting>().UnlockAdvBait9 = 1;  // owned below its mastery: already the titled text
  EXPECT_EQ(t.BaitText(9),
            "<align=center><b>BAIT 9</b></align>\n\nTarget:\n\nCobalt Jellyfish\nCrayfish\nBlindfish\nBibikibo");
  EXPECT_EQ(t.BaitText(14), "Buy in the Plaza Shop & Fishing skill 62+\n\n\nGold Lobster\nIcefish\nRed Terrapin");
  EXPECT_EQ(t.BaitText(16),
            "Buy in the Plaza Shop & Fishing skill 70+\n\nTarget:\n\nBlindfish\nIce Fish\nRed Terrapin\nBluetail");
  EXPECT_EQ(t.BaitText(2), "Buy in the Exp Shop & Fishing skill 11+\n\nBastore Sardine\nMoat Carp\nYellow Globe");
  // Baits share the poles' box. The close between the two hovers is needed: the first leaves the
  // flag up, and only from a lowered flag does the last check show that the second opened nothing.
  t.BaitHover(24);
  EXPECT_TRUE(t.Display.FishingRodToolTipBox);
  EXPECT_EQ(t.Display.FishingRodToolTipText, "SECRET UNLOCK");
  t.CloseFishingTT();
  s.mbq->Quest1Done = 1;
  t.BaitHover(24);
  EXPECT_FALSE(t.Display.FishingRodToolTipBox) << "the master bait explains itself no more";
}

TEST(FishingPopup, EachModeSaysWhatItCostsAndBrings) {
  FishingScene s;
  FishingTooltip& t = *s.tip;
  FishingMain& fm = *s.fm;
  // With one bonus a normal catch is 2 fish. The counts expected below are multiples of it: 8 is 4
  // times 2 for 5 times the endurance, and 40 is 20 times 2 for 25 times.
  s.Get<TrophyMain>().FishCaught1Bonus = 1;
  t.BulkFishingOneTT();
  EXPECT_EQ(t.Display.BulkDescriptionText, "Normal fishing use 5 endurance\nand bring back 2 fish");
  EXPECT_TRUE(t.Display.BulkCloseButton && !t.Display.BulkYesButton) << "normal is already chosen";
  t.BulkFishingTwoTT();
  EXPECT_EQ(t.Display.BulkDescriptionText, "Unlock in the Exp or Soul Shop");
  EXPECT_EQ(t.CurrentBulk, 0);
  fm.FishingBulkTier = 2;
  t.BulkFishingTwoTT();
  EXPECT_EQ(t.Display.BulkDescriptionText, "Net fishing use 25 endurance\nand bring back 8 fish");
  EXPECT_TRUE(t.Display.BulkYesButton && t.Display.BulkNoButton && !t.Display.BulkCloseButton);
  // CurrentBulk holds the popup's number and FishBulk the mode in use, which for the net are 2 and
  // 1. Yes applies the choice and keeps CurrentBulk; No sets CurrentBulk back to 0 and leaves
  // FishBulk alone.
  t.ClickYes();
  EXPECT_EQ(fm.FishBulk, 1);
  EXPECT_FALSE(t.Display.BulkPopup);
  EXPECT_EQ(t.CurrentBulk, 2) << "the choice stays";
  t.BulkFishingTwoTT();
  EXPECT_TRUE(t.Display.BulkCloseButton && !t.Display.BulkYesButton) << "net is chosen now";
  t.BulkFishingThreeTT();
  EXPECT_EQ(t.Display.BulkDescriptionText, "Dynamite fishing use 125 endurance\nand bring back 40 fish");
  t.ClickNo();
  EXPECT_EQ(t.CurrentBulk, 0);
  EXPECT_EQ(fm.FishBulk, 1);
  t.ClickYes();  // nothing pending: only closes
  EXPECT_EQ(fm.FishBulk, 1);
}

TEST(FishingPopup, TheNukeSaysItsCountAndNeedsLevel100) {
  FishingScene s;
  FishingTooltip& t = *s.tip;
  FishingMain& fm = *s.fm;
  fm.FishingSkill = 99;
  t.NukeFishingTT();
  EXPECT_EQ(t.Display.BulkDescriptionText, "Require Fishing Skill 100");
  EXPECT_EQ(t.CurrentBulk, 0);
  fm.FishingSkill = 100;
  // Rows one and two differ in the pole alone: 100 endurance brings 5 fish, and pole 4 doubles
  // that to 10. Row three puts 1 in both trophy fields and gets 12 from the same endurance.
  const struct {
    double endurance;
    int rod;
    double nukeTrophies;
    const char* fish;
  } cases[] = {{100, 4, 0, "10"}, {100, 0, 0, "5"}, {100, 0, 1, "12"}, {0, 0, 0, "0"}};
  // The order of the rows matters: the last one leaves 0 endurance behind, and the press after the
  // loop relies on that.
  for (const auto& c : cases) {
    fm.FatigueCurrent = c.endurance;
    fm.FishingRod = c.rod;
    s.Get<TrophyMain>().NukeFishing200Bonus = s.Get<TrophyMain>().NukeFishing500Bonus = c.nukeTrophies;
    t.NukeFishingTT();
    EXPECT_EQ(t.Display.BulkDescriptionText,
              std::string("Nuke fishing use all endurance\nand bring back ") + c.fish + " fish");
    EXPECT_TRUE(t.Display.BulkYesButton);
  }
  fm.FishLevel = 2;
  t.ClickYes();  // 0 endurance: nothing is caught
  EXPECT_EQ(fm.FishTotalQty, 0);
  EXPECT_FALSE(t.Display.BulkPopup);
}

TEST(FishingHovers, AStockHoverListsTheKindsTheMasteryReached) {
  FishingScene s;
  FishingTooltip& t = *s.tip;
  FishingMain& fm = *s.fm;
  fm.Fish1 = 1234;
  t.TotalFishQty();
  EXPECT_EQ(t.FishingTT, FishingTooltip::kTotalFishQty);
  EXPECT_TRUE(t.Display.FishingToolTipBox);
  EXPECT_EQ(t.Display.FishingToolTipText, "FISH QUANTITY\n\nCobalt Jellyfish:");
  EXPECT_EQ(t.Display.FishingToolTip2Text, "\n\n1,234");
  const struct {
    double skill;
    int group;
    int lines;  // 0: the hover does not open
    const char* last;
  } cases[] = {{21, 2, 0, ""},         {22, 2, 1, "Blindfish:"},      {25, 2, 2, "Giant Catfish:"},
               {49, 2, 9, "Istakoz:"}, {50, 2, 10, "Cone Calamary:"}, {54, 3, 1, "Icefish:"},
               {99, 4, 0, ""},         {240, 4, 10, "Crocodilos:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " group " << c.group);
    // Each row starts from a closed hover. Otherwise the id left by the row before could still
    // stand where a closed group must leave FishingTT at 0.
    t.CloseFishingTT();
    fm.FishingSkill = c.skill;
    t.StockHover(c.group);
    const bool second = c.group % 2 == 0;
    const std::string& names = second ? t.Display.FishingToolTipText2 : t.Display.FishingToolTipText;
    const std::string& quantities = second ? t.Display.FishingToolTip2Text2 : t.Display.FishingToolTip2Text;
    EXPECT_EQ(second ? t.Display.FishingToolTipBox2 : t.Display.FishingToolTipBox, c.lines > 0);
    if (c.lines == 0) {
      EXPECT_EQ(t.FishingTT, 0);
      continue;
    }
    EXPECT_TRUE(names.ends_with("\n" + std::string(c.last))) << names;
    // A title, an empty line and one line per kind make 1 + lines breaks: 2 for one kind, 11 for
    // ten. The quantities open with two breaks as well, which keeps them level with the names.
    EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), 1 + c.lines);
    EXPECT_EQ(std::count(quantities.begin(), quantities.end(), '\n'), 1 + c.lines);
  }
}

TEST(FishingHovers, TheOpenLiveHoverIsRebuiltEveryFrameUntilThePointerLeaves) {
  FishingScene s;
  s.OpenTab();
  FishingTooltip& t = *s.tip;
  FishingMain& fm = *s.fm;
  s.Get<DailyReward>().DailyTimer = 3725;
  t.EatingTT();
  EXPECT_EQ(t.Display.FishingToolTipText,
            "Eating a fish refill your endurance\n\nYou can eat 100 more fish today\n\nNext reset in: 1:02:05");
  EXPECT_EQ(t.Display.FishingToolTip2Text, "");
  fm.FishEatCurrent = 97;
  // Nothing calls EatingTT again: the frame alone brings the new allowance into the text. The
  // check looks for that part only, so it does not depend on the reset clock.
  s.Frames(1);
  EXPECT_TRUE(t.Display.FishingToolTipText.find("You can eat 97 more") != std::string::npos);
  // Cooking's lines take their ids in the same table.
  int rebuilt = 0;
  const std::int32_t id = FishingTooltip::CookLineHoverId(19);
  EXPECT_EQ(id, 27);
  EXPECT_EQ(FishingTooltip::CookLineHoverId(18), 22);
  EXPECT_EQ(FishingTooltip::SpecialCookHoverId(8), 52);
  // SetLiveHover ties the rebuild to an id, and FishingTT picks the one that runs. Three frames
  // with this id give three calls; after the close, two more frames add none.
  t.SetLiveHover(id, [&] { ++rebuilt; });
  t.FishingTT = id;
  s.Frames(3);
  EXPECT_EQ(rebuilt, 3);
  t.CloseFishingTT();
  s.Frames(2);
  EXPECT_EQ(rebuilt, 3);
  EXPECT_FALSE(t.Display.FishingToolTipBox);
  // A group not open yet leaves the live hover that was open.
  t.EatingTT();
  t.Eating4TT();
  EXPECT_EQ(t.FishingTT, FishingTooltip::kEatingTT);
  s.Get<OpenCloseFeature>().SpellOpening();
  s.Frames(1);
  EXPECT_EQ(t.FishingTT, 0) << "the hover ends with its tab";
}

}  // namespace
}  // namespace vork::test
