// The soul shop's permanent items: every item bought until its cap refuses, the titles and markers at the
// caps, the writes into other features, the hints of the descriptions.
#include <gtest/gtest.h>

#include <map>

#include "ShopScene.h"

namespace vork {
namespace {

using test::ShopScene;

// How many times each item sells from a new game (every other capped item sells once).
const std::map<int, int> kPurchases = {{31, 5}, {32, 3}, {33, 2}, {34, 7}, {35, 7}, {36, 4}, {37, 2}, {40, 9}, {46, 10},
                                       {48, 3}, {51, 2}, {54, 3}, {55, 3}, {57, 9}, {59, 3}, {66, 5}, {67, 2}};

// Turns an item's code into its position in SoulItems(), which is also its index in
// Display.SoldShown. An unknown code gives -1, which must not be used as an index.
int SoldIndex(int code) {
  const auto items = SoulItems();
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k].code == code) return static_cast<int>(k);
  }
  return -1;
}

TEST(SoulItems, EveryItemSellsUpToItsCapAndThenShowsSoldOut) {
  for (const SoulItemRow& item : SoulItems()) {
    // An item whose cap rule is Always never refuses, so it has no last purchase to count.
    if (item.cap.rule == ItemCapRule::Always) continue;
    SCOPED_TRACE(std::string(item.handler));
    // A new scene per item keeps the counts of kPurchases valid, as they hold from a new game.
    ShopScene s;
    s.OpenSoulShop();
    // With this much soul, a refusal can come from the cap but not from the price.
    s.SetSouls(1e12);
    const auto it = kPurchases.find(item.code);
    const int expected = it == kPurchases.end() ? 1 : it->second;
    int bought = 0;
    // Twenty tries lie well above the largest expected count of 10, so a missing cap shows up as
    // 20 purchases instead of an endless loop.
    for (int k = 0; k < 20; ++k) {
      const double before = s.Souls();
      s.Buy(item.code);
      // Unchanged soul is the sign of a refusal, which works because each successful purchase
      // takes a price.
      if (s.Souls() == before) break;
      ++bought;
    }
    EXPECT_EQ(bought, expected);
    EXPECT_TRUE(s.Shop().Display.SoldShown[SoldIndex(item.code)]);
    // ItemCapHolds is true while another purchase is allowed, so it must have turned false once
    // the item is sold out.
    EXPECT_FALSE(s.Shop().ItemCapHolds(item));
  }
}

TEST(SoulItems, CountedItemsAtTheirCaps) {
  ShopScene s;
  s.OpenSoulShop();
  s.SetSouls(1e9);
  // Titles are stored in the order of ItemCounters(), so the label is looked up there first. An
  // unknown label gives "?", which fails the comparison with a readable value.
  const auto title = [&](std::string_view label) {
    const auto counters = ItemCounters();
    for (std::size_t k = 0; k < counters.size(); ++k) {
      if (counters[k].label == label) return s.Shop().Display.TitleTexts[k];
    }
    return std::string("?");
  };
  EXPECT_EQ(title("CustomInputTitleText"), "Custom Input 0/3");  // the first input is free
  // The free first bed is counted in this title, whereas the free first input is left out of the
  // one above.
  EXPECT_EQ(title("SlimeBedSlotTitleText"), "Slime Bed 1/10");

  const std::int32_t foodSlots = s.Get<MinionLab>().FoodChargeMax;
  // One try more than the cap of three, so the last one has to be refused.
  for (int k = 0; k < 4; ++k) s.Buy(32);
  EXPECT_EQ(s.Shop().SoulFoodSlot, 3);
  EXPECT_EQ(s.Get<MinionLab>().FoodChargeMax, foodSlots + 3);
  EXPECT_EQ(title("FoodSlotTitleText"), "Yum Yum ! 3/3");

  for (int k = 0; k < 4; ++k) s.Buy(54);
  // StageAutoKill ends at 1 after three purchases, so the title has to take its 3/3 from
  // StageAutoBought.
  EXPECT_EQ(s.Shop().StageAutoKill, 1);
  EXPECT_EQ(s.Shop().StageAutoBought, 3);
  EXPECT_EQ(title("AutoStageTitleText"), "Stage Auto 3/3");
  EXPECT_TRUE(s.Shop().Display.SoldShown[SoldIndex(54)]);

  // High enough that four cuts of 3,600 seconds fit in full: 20,000 - 14,400 leaves 5,600, and the
  // exact subtraction can be checked.
  s.Get<PowerTimer>().Second = 20'000;
  for (int k = 0; k < 5; ++k) s.Buy(36);
  EXPECT_EQ(s.Shop().SoulGenSpeed, 14'400);
  EXPECT_EQ(s.Get<PowerTimer>().Second, 20'000 - 4 * 3'600);
  EXPECT_EQ(title("GenSpeedTitleText"), "Generator Speed 4/4");

  for (int k = 0; k < 3; ++k) s.Buy(59);
  // The field includes the free input, 1 + 3 = 4, while the title shows the three bought.
  EXPECT_EQ(s.Shop().SoulCustomInput, 4);
  EXPECT_EQ(title("CustomInputTitleText"), "Custom Input 3/3");
}

TEST(SoulItems, EachSlimeBedCostsTheBedsOwnedTimes25000) {
  ShopScene s;
  s.OpenSoulShop();
  s.Shop().WaifuSlot = 9;
  EXPECT_EQ(s.Shop().ItemPriceOf(*SoulItemOf(40)), 225'000);
  // One soul short of 9 * 25,000, so the purchase must be refused and the beds stay at nine.
  s.SetSouls(224'999);
  s.Buy(40);
  EXPECT_EQ(s.Shop().WaifuSlot, 9);
  EXPECT_EQ(s.Shop().Display.SoulWaifuSlotPriceText, "225,000 Soul");
  s.SetSouls(225'000);
  s.Buy(40);
  EXPECT_EQ(s.Shop().WaifuSlot, 10);
  EXPECT_EQ(s.Souls(), 0);
  EXPECT_EQ(s.Shop().Display.SoulWaifuSlotPriceText, "225,000 Soul");  // at ten beds it keeps its last text
  EXPECT_TRUE(s.Shop().Display.SoldShown[SoldIndex(40)]);
}

TEST(SoulItems, AnItemItsFeatureSwitchedOffStaysBought) {
  ShopScene s;
  s.OpenSoulShop();
  s.SetSouls(1e6);
  // 2 means bought but switched off by its feature. A cap that looked for exactly 1 would take
  // soul again and switch it back on.
  s.Shop().SoulAutoSlaves = 2;
  s.Buy(56);
  EXPECT_EQ(s.Souls(), 1e6);
  EXPECT_EQ(s.Shop().SoulAutoSlaves, 2);
  EXPECT_TRUE(s.Shop().Display.SoldShown[SoldIndex(56)]);
}

TEST(SoulItems, BattlefieldTimeWarpSellsWithoutEnd) {
  ShopScene s;
  s.OpenSoulShop();
  const double limit = s.Get<BattlefieldMain>().BattlefieldTimeWarpLimit;
  // Pays for twelve purchases and leaves 24,999, one short of a thirteenth, so the last try fails
  // on price.
  s.SetSouls(25'000 * 12 + 24'999);
  for (int k = 0; k < 13; ++k) s.Buy(60);
  // Each purchase adds 21,600 seconds, six hours, to the limit.
  EXPECT_EQ(s.Get<BattlefieldMain>().BattlefieldTimeWarpLimit, limit + 12 * 21'600);
  EXPECT_EQ(s.Souls(), 24'999);
}

TEST(SoulItems, PurchasesThatReachOtherFeatures) {
  ShopScene s;
  s.SetSouls(1e9);
  s.gm->CurrentShadow = 50;
  s.Buy(65);  // Dungeon Auto assigns the shadows at once
  EXPECT_EQ(s.Shop().DungeonAuto, 1);
  EXPECT_EQ(s.gm->CurrentShadow, 0);
  EXPECT_EQ(s.Get<Dungeon>().InvestedShadow, 50);

  s.Buy(56);
  EXPECT_EQ(s.Shop().SoulAutoSlaves, 1);
  EXPECT_EQ(s.gm->AutoSlavesSelect, 1);
  s.Buy(61);
  EXPECT_EQ(s.Get<BattlefieldMain>().UnitResetOn, 1);
  EXPECT_EQ(s.Get<BattlefieldMain>().WaveResetOn, 1);
  s.Buy(45);
  EXPECT_EQ(s.Get<FishingMain>().FishingBulkTier, 1);
  // Read before buying so that the check is on the growth by one and does not depend on how many
  // loadouts a new game has.
  const std::int32_t loadouts = s.Get<LoadoutUnlocked>().UsableLoadouts();
  s.Buy(34);
  EXPECT_EQ(s.Get<LoadoutUnlocked>().UsableLoadouts(), loadouts + 1);
  const std::int32_t points = s.Get<MinionLab>().PointChargeMax;
  s.Buy(33);
  EXPECT_EQ(s.Get<MinionLab>().PointChargeMax, points + 1);
  s.Buy(25);
  EXPECT_EQ(s.Shop().SoulManaSpeedBonus, 0.75);
  s.Buy(39);
  EXPECT_EQ(s.Shop().SoulMainClassExp, 0.25);
  s.Buy(42);
  EXPECT_EQ(s.Shop().SoulSubClassExp, 2);
}

TEST(SoulItems, TheDropAndRarityCapTakesTheRoundedLevel) {
  ShopScene s;
  s.SetSouls(1e6);
  s.Shop().DropRarity = 4.5;  // rounds to 4 (halves to even): one more
  s.Buy(31);
  EXPECT_EQ(s.Shop().DropRarity, 5.5);
  // 5.5 rounds to 6, past the cap, so this try is refused. At 4.5, rounding halves up would have
  // given 5 and stopped the purchase before.
  s.Buy(31);
  EXPECT_EQ(s.Shop().DropRarity, 5.5);
}

TEST(SoulItems, DescriptionsGainTheirHintUntilTheItemIsOfUse) {
  ShopScene s;
  // Selecting an entry is what writes DescriptionText, so a change of stage shows once an entry is
  // selected again.
  const auto text = [&](int code) {
    s.Shop().SST.Select(code);
    return s.Shop().SST.DescriptionText;
  };
  // One stage below 140. The same pattern follows at 274 and 275: the hint is there just under the
  // limit and gone on reaching it.
  s.gm->PetStage = 139;
  EXPECT_EQ(text(29),
            "<size=28>Farmer Life</size>\n\nYou always dreamed to be a farmer? This is the perfecter starter pack\n\n"
            "+25% Gathering Speed Forever\n\nYou should beat stage 140 before buying it.");
  // This text goes on with a line break after the hint and the farmer one does not. ends_with
  // makes such differences count, so the texts cannot share one common ending.
  EXPECT_TRUE(text(30).ends_with("1%\n\nYou should beat stage 140 before buying it.\n"));
  EXPECT_TRUE(text(60).ends_with("play at all!!!\n\nYou should beat stage 165 portal before buying it."));
  s.gm->PetStage = 274;
  EXPECT_NE(text(69).find("testout mixes!\n\nYou should beat stage 275 before buying it."), std::string::npos);
  EXPECT_EQ(text(46),
            "<size=28>Vats</size>\n\nFor every vat you own, you can mix 1 more recipe at a time.\n\n"
            "You should beat stage 275 before buying it.");
  EXPECT_TRUE(text(68).ends_with("next stage.\n\nYou should beat stage 275 before buying it.\n"));
  s.gm->PetStage = 275;
  EXPECT_EQ(text(46), "<size=28>Vats</size>\n\nFor every vat you own, you can mix 1 more recipe at a time.\n");
  EXPECT_NE(text(69).find("test out mixes!"), std::string::npos);
  EXPECT_EQ(text(29).find("You should"), std::string::npos);

  // These hints depend on a completed challenge instead of the stage, so the stage of 275 set
  // above does not remove them.
  s.Get<AcceptChallenge>().Challenge13Completion = 0;
  EXPECT_NE(text(52).find("\n\nYou should complete a challenge before buying it."), std::string::npos);
  s.Get<AcceptChallenge>().Challenge13Completion = 1;
  EXPECT_EQ(text(53).find("You should"), std::string::npos);
  EXPECT_EQ(s.Shop().CurrentBuy, 53);
  // The last selected entry, 53, is an item, so the button for items shows and the one for potions
  // stays hidden.
  EXPECT_TRUE(s.Pages().Pages.BuyOthersButton);
  EXPECT_FALSE(s.Pages().Pages.BuyPotionButton);
}

TEST(SoulItems, HintsDoNotStopAPurchase) {
  ShopScene s;
  // Far below the stage 140 named in this item's hint; the hint is advice and plays no part in
  // whether the purchase goes through.
  s.gm->PetStage = 0;
  s.SetSouls(125'000);
  s.Buy(29);
  // 1.25 is the factor for the 25% that the description promises.
  EXPECT_EQ(s.Shop().SoulGatheringExpBonus, 1.25);
}

}  // namespace
}  // namespace vork
