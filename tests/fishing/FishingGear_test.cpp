// Rods and baits: a locked rod does nothing, an equip sets the rod's factors and drops the round under way,
// a bait needs its unlock and its mastery and is refused with the round dropped all the same, the labels and
// overlays, and the master bait's slots by the quests' finishes.
#include <gtest/gtest.h>

#include "FishingScene.h"

namespace vork::test {
namespace {

// Every field set here is one ExpectNothingUnderWay checks, and each gets a value other than its
// cleared one, so a reset that skips a field shows up as a failure. A new per-round field belongs
// in both helpers.
void SomethingUnderWay(FishingMain& fm) {
  fm.StartFishing();
  fm.FishingRound = 3;
  fm.ActionTimer = 40;
  fm.FishingActionTimer = 12;
  fm.FishingActionRoundTimer = 3;
  fm.IdleRound = 2;
  fm.IdleFishingTimer = 250;
  fm.Display.PromptButtons = {false, true, false, false};
}

void ExpectNothingUnderWay(const FishingMain& fm) {
  EXPECT_EQ(fm.FishingRound, 0);
  EXPECT_EQ(fm.ActionTimer, 0);
  EXPECT_EQ(fm.FishingActionTimer, 0);
  EXPECT_EQ(fm.FishingActionRoundTimer, 0);
  EXPECT_EQ(fm.IdleRound, 0);
  EXPECT_EQ(fm.IdleFishingTimer, 0);
  EXPECT_FALSE(fm.Display.FishingActiveBox);
  EXPECT_EQ(fm.Display.PromptButtons, (std::array<bool, 4>{}));
  EXPECT_TRUE(fm.Display.FishingNukeButton);
}

TEST(FishingRods, ALockedRodChangesNothingAnOwnedOneSetsItsFactors) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  s.OpenTab();
  SomethingUnderWay(fm);
  fm.EquipFishingRodTwo();
  EXPECT_EQ(fm.FishingRod, 0);
  EXPECT_EQ(fm.IdleRound, 2) << "a locked rod leaves the round";
  s.Get<ExpShopSpecial>().ExpSpecialFishingRod1 = 1;
  fm.EquipFishingRodTwo();
  // FishingRod counts from 0 while RodText and RodLock count from 1, so the second rod is stored
  // as 1 and labelled at index 2.
  EXPECT_EQ(fm.FishingRod, 1);
  EXPECT_EQ(fm.IdleFishSpeed, 1.15);
  EXPECT_EQ(fm.ActiveFishSpeed, 1.3);
  EXPECT_EQ(fm.RodMasteryGain, 1.35);
  ExpectNothingUnderWay(fm);
  EXPECT_EQ(fm.Display.RodText[2], "<color=#EE034C>EQUIPPED</color>");
  EXPECT_EQ(fm.Display.RodText[1], "Click to equip");
  EXPECT_FALSE(fm.Display.RodLock[2]);
  EXPECT_TRUE(fm.Display.RodLock[3]);
  const struct {
    int rod;
    double idle, active, mastery;
  } rods[] = {{4, 0.75, 1.5, 1.05}, {5, 0.75, 0.75, 1.2}, {10, 1.8, 2, 2}};
  s.Get<AcceptChallenge>().UnlockFishingRod4 = 1;
  s.Get<PlazaPrestige>().RodPerkI = 1;
  s.Get<PetFighting>().UnlockAdvRod10 = 1;
  // Nothing is reset between the rods, so each equip must replace the previous factors, not scale
  // them: from rod 4 to rod 5 the active speed goes from 1.5 to 0.75.
  for (const auto& r : rods) {
    fm.EquipFishingRod(r.rod);
    EXPECT_EQ(fm.FishingRod, r.rod - 1);
    EXPECT_EQ(fm.IdleFishSpeed, r.idle);
    EXPECT_EQ(fm.ActiveFishSpeed, r.active);
    EXPECT_EQ(fm.RodMasteryGain, r.mastery);
  }
}

TEST(FishingBaits, ABaitNeedsItsUnlockAndItsMasteryAndAnyPressDropsTheRound) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  s.OpenTab();
  s.Get<PetFighting>().UnlockAdvBait9 = 1;  // bait 9: owned, mastery 28 not reached
  fm.FishingSkill = 27;
  fm.FishingRodBaitStates();
  fm.FishingRodBaitText();
  // The cover follows ownership alone. At skill 27 the owned bait 9 is uncovered and only its
  // label tells of the missing level, while bait 10, not owned, stays covered.
  EXPECT_FALSE(fm.Display.BaitLock[9]);
  EXPECT_EQ(fm.Display.BaitText[9], "Fishing Skill 28+ required");
  EXPECT_EQ(fm.Display.BaitText[7], "Fishing Skill 15+ required") << "each bait keeps its own level";
  EXPECT_EQ(fm.Display.BaitText[18], "Fishing Skill 66+ required");
  EXPECT_TRUE(fm.Display.BaitLock[10]);
  SomethingUnderWay(fm);
  // SetBait counts from 0 and the labels from 1, so 8 means bait 9. Skill 27 is one short of the
  // level needed, and 28 itself is enough.
  fm.SetBait(8);
  EXPECT_EQ(fm.CurrentBait, 0);
  ExpectNothingUnderWay(fm);
  fm.FishingSkill = 28;
  fm.SetBait(8);
  EXPECT_EQ(fm.CurrentBait, 8);
  EXPECT_EQ(fm.Display.BaitText[9], "<color=#EE034C>EQUIPPED</color>");
  EXPECT_EQ(fm.Display.BaitText[1], "Click to equip");
  // Valid arguments run from 0 to 23, so these are the nearest values outside at either end. Both
  // leave the equipped bait as it was.
  fm.SetBait(24);
  fm.SetBait(-1);
  EXPECT_EQ(fm.CurrentBait, 8) << "no such bait";
}

TEST(FishingBaits, TheMasterBaitOpensWithTheFirstQuest) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  const std::string before = fm.Display.BaitText[24];
  fm.FishingRodBaitStates();
  fm.FishingRodBaitText();
  EXPECT_TRUE(fm.Display.BaitLock[24]);
  EXPECT_EQ(fm.Display.BaitText[24], before) << "its own text while locked";
  fm.SetBait(23);
  EXPECT_EQ(fm.CurrentBait, 0);
  s.mbq->Quest1Done = 1;
  // No refresh is called after this press, so SetBait itself must bring the cover and the label up
  // to date.
  fm.SetBait(23);
  EXPECT_EQ(fm.CurrentBait, 23);
  EXPECT_FALSE(fm.Display.BaitLock[24]);
  EXPECT_EQ(fm.Display.BaitText[24], "<color=#EE034C>EQUIPPED</color>");
}

// The slots: without the second quest every entry is the first dropdown's kind; with it the third entry
// copies the first or the second, drawn before every cast.
TEST(FishingBaits, TheMasterBaitsSlotsFollowTheQuests) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.FishingSkill = 110;
  fm.Fish7 = 1234567;
  // A dropdown's value counts from 0 and the kinds from 1, so 6 stands for kind 7 and 20 for kind
  // 21.
  fm.MasterBaitDropdown1 = 6;
  fm.MasterBaitDropdown2 = 20;
  fm.OnValueChanged1();
  fm.OnValueChanged2();
  EXPECT_EQ(fm.bait23, (std::array<std::int32_t, 3>{7, 7, 7}));
  EXPECT_EQ(fm.Display.MasterBaitSprite[0], "Fish7");
  EXPECT_EQ(fm.Display.MasterBaitSprite[1], "Fish21") << "the second dropdown's icon follows its value";
  EXPECT_EQ(fm.Display.MasterBaitFishQty[0], "1,234,567");
  s.mbq->Quest2Done = 1;
  fm.OnValueChanged2();
  // The two scripted draws serve the two UpdateBait calls in turn: 1 copies the second entry,
  // giving 21, and 0 copies the first, giving 7.
  s.random.ints = {1, 0};
  fm.UpdateBait();
  EXPECT_EQ(fm.bait23, (std::array<std::int32_t, 3>{7, 21, 21}));
  fm.UpdateBait();
  EXPECT_EQ(fm.bait23, (std::array<std::int32_t, 3>{7, 21, 7}));
  // Casts with the master bait draw one kind of the three entries.
  s.random.ints = {1, 1, 1, 1, 1, 1};
  // Clears the draws made by the UpdateBait calls above, so that the count below covers the six
  // casts alone.
  s.random.intDraws = 0;
  for (int k = 0; k < 6; ++k) {
    // The kind itself is picked from the fish stream, not from these scripted integers, so either
    // kind is accepted and the pick adds nothing to intDraws.
    const int kind = fm.NextFish(23);
    EXPECT_TRUE(kind == 7 || kind == 21) << kind;
  }
  EXPECT_EQ(s.random.intDraws, 6) << "one slot draw before every cast";
  // Set last, because the third quest ends the redraw that the checks above rely on. UpdateBait
  // then leaves the entries as the last cast left them.
  s.mbq->Quest3Done = 1;
  const auto frozen = fm.bait23;
  fm.UpdateBait();
  EXPECT_EQ(fm.bait23, frozen);
}

TEST(FishingBaits, ALoadHoldsTheDropdownsToTheThirtyTwoFish) {
  FishingScene s;
  FishingMain& fm = *s.fm;
  fm.MasterBaitDropdown1 = 40;
  fm.MasterBaitDropdown2 = -3;
  fm.MasterBaitDropdown3 = 31;
  // Holds each value to 0 to 31, so 40 becomes 31, -3 becomes 0 and 31 stays. It also rebuilds the
  // first entry and its icon from the corrected value, 31 + 1 = 32, with no OnValueChanged1 call
  // needed.
  fm.BaitDropdownsLoaded();
  EXPECT_EQ(fm.MasterBaitDropdown1, 31);
  EXPECT_EQ(fm.MasterBaitDropdown2, 0);
  EXPECT_EQ(fm.MasterBaitDropdown3, 31);
  EXPECT_EQ(fm.bait23[0], 32);
  EXPECT_EQ(fm.Display.MasterBaitSprite[0], "Fish32");
}

}  // namespace
}  // namespace vork::test
