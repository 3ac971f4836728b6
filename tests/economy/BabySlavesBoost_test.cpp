// The baby-demon boosts: the fill law, one reward a tick whatever the progress, the rewards, the buttons'
// three shapes, the bars of the open tab, and many ticks at once against the same ticks one by one.
#include "economy/BabySlavesBoost.h"

#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork {
namespace {

using test::EconomyScene;
using B = BabySlavesBoost;

// Each case starts the bar one short of its target, so a single tick with one baby lands exactly
// on it. At 0.5 lengths nothing is paid and the progress stays; at 1 one token is paid; at 3 it is
// still one token, and the two lengths left over are dropped instead of counting towards the next
// bar.
TEST(BabyBoosts, AFullBarPaysOnceATickAndRestartsFromNothing) {
  struct Case {
    double lengths;  // the progress after the tick, in bar lengths
    int paid;
  } const cases[] = {{0.5, 0}, {1, 1}, {3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lengths);
    EconomyScene s;
    BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
    bb.DumpTokenCurrentBaby = 1;  // one progress a tick
    bb.DumpTokenCurrentTime = c.lengths * bb.DumpTokenTime - 1;
    bb.BabyDemonsBoostTick();
    EXPECT_EQ(s.Get<DumpResMain>().DumpToken, c.paid);
    EXPECT_EQ(bb.DumpTokenCurrentTime, c.paid ? 0 : c.lengths * bb.DumpTokenTime);
  }
}

TEST(BabyBoosts, NoBabiesNoProgress) {
  EconomyScene s;
  BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
  s.Frames(60);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(bb.Progress(static_cast<B::Boost>(k)), 0);
  EXPECT_EQ(s.gm->HellPowerPerTick, 0);
}

TEST(BabyBoosts, TheCookingPermaIsCappedInTheFillButNotInTheHellSpiritReward) {
  EconomyScene s;
  BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
  s.Get<CookingMain>().Row8Perma = 20;
  // 3 babies x 10 = 30: the fill's factor stops at 10 although the perma is 20.
  EXPECT_EQ(bb.Step(3), 30);
  s.Get<Reproduction>().ReproductionMaxBabySlaves = 7;  // the reward follows the maximum, not the boost's babies
  bb.HellSpiritCurrentBaby = 1;
  bb.Pay(B::HellSpirit, 1);
  // 147 = 7 x 21, the maximum times 1 + 20, so the reward takes the perma in full. With the fill's
  // factor of 10 it would be 70.
  EXPECT_EQ(s.gm->HellPowerPerTick, 147);
  s.Get<TalentTreeMain>().DemonistBDExpBonus = 0.5;
  s.Get<TrophyMain>().BabyDemonExp15Bonus = 1;
  s.Get<TrophyMain>().BabyDemonExp35Bonus = 1;
  // The capped 10 stays and two factors join it: 1.5 from the talent's 0.5 and 1.5 from the two
  // trophies together.
  EXPECT_DOUBLE_EQ(bb.Step(2), 2 * 10 * 1.5 * 1.5);
}

TEST(BabyBoosts, EachRewardLandsInItsFeature) {
  EconomyScene s;
  BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
  s.Get<BattlefieldAchievements>().BattlefieldDemonicEssenceCurrent = 12500;
  // Rounding comes before the multiplication by the rewards: 2 x 12 = 24, where rounding the
  // product 2 x 12.5 would give 25.
  bb.Pay(B::DemonicEssence, 2);
  EXPECT_EQ(s.Get<BattlefieldMain>().DemonicEssence, 24);  // round(12.5) = 12, halves to even
  EXPECT_EQ(s.Get<BattlefieldMain>().DELife, 24);
  s.Get<PlazaPrestige>().PlazaPrestigeTotalPerks = 30000;
  bb.Pay(B::PlazaPerk, 1);
  EXPECT_EQ(s.Get<PlazaPrestige>().PlazaPrestigePerks, 30);
  s.Get<SlimeAdventures>().HighestJPS = 2;
  s.Get<MasterBaitQuest>().Quest1 = 15;
  s.Get<MasterBaitQuest>().Quest1Item1 = 13;
  bb.Pay(B::FishingEndurance, 3);  // the quest counter stops at 15
  // Three rewards make 120, 40 each at a HighestJPS of 2, while the quest's 13 + 3 = 16 is held at
  // 15.
  EXPECT_EQ((*s.Get<AlchemyLab>().SlimeJuices)[7], 120);
  EXPECT_EQ(s.Get<MasterBaitQuest>().Quest1Item1, 15);
  s.Get<WaifuMain>().AncestryLevel = 2;
  bb.Pay(B::GenealogyExp, 1);
  EXPECT_DOUBLE_EQ(s.Get<WaifuMain>().AncestryExp, 0.01 * 85885 * 2);
  s.Get<ArenaMain>().WarMonsterPitTotalATWarp = 60;
  s.Get<ArenaMain>().DSMonsterPitTotalATWarp = 10;
  bb.Pay(B::ArenaToken, 1);
  EXPECT_EQ(s.Get<ArenaMain>().ArenaToken, 2);  // ceiling(1.4)
  s.Get<SynergyMain>().SinEnergyTotal = 4000;
  s.Get<SynergyMain>().TanEnergyTotal = 1500;
  bb.Pay(B::SynergyEssence, 1);
  EXPECT_EQ(s.Get<SynergyMain>().SinEnergyCurrent, 4);
  EXPECT_EQ(s.Get<SynergyMain>().TanEnergyCurrent, 2);
  s.Get<DumpResMain>().DumpToken = 2147483646;
  bb.Pay(B::DumpToken, 5);  // the stock stops at the largest count instead of wrapping negative
  EXPECT_EQ(s.Get<DumpResMain>().DumpToken, 2147483647);
}

// A press moves the smallest of the amount, the free babies and the room under the boost's
// maximum. With 3 in a boost of 5, 100 free and an amount of 10, the room of 2 decides. Without a
// maximum, an amount of 1e400 still moves just the 100 that are free.
TEST(BabyBoosts, TheButtonsMoveRoundedCountsUpToEachMaximum) {
  struct Case {
    const char* what;
    B::Boost boost;
    double inBoost, free;
    BigValue amount;
    double moved;
  } const cases[] = {
      {"to the maximum of 5", B::FishingEndurance, 3, 100, BigValue(10), 2},
      {"one free baby", B::FishingEndurance, 3, 1, BigValue(10), 1},
      {"at the maximum", B::FishingEndurance, 5, 100, BigValue(10), 0},
      {"within the maximum", B::GenealogyExp, 3, 100, BigValue(10), 10},
      {"no maximum", B::HellSpirit, 3, 100, BigValue(1, 400), 100},
      {"no maximum, the amount", B::PlazaPerk, 0, 100, BigValue(40), 40},
      {"a half left over rounds up, but only what is there moves", B::PlazaPerk, 0, 1.5, BigValue(5), 1.5},
      {"1 beside 1e17 free: the boost gains it", B::HellSpirit, 0, 1e17, BigValue(1), 1},
      {"no free baby", B::HellSpirit, 3, 0, BigValue(1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EconomyScene s;
    BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
    bb.Babies(c.boost) = c.inBoost;
    s.gm->CurrentBabySlaves = c.free;
    s.gm->SetManaInputBD(c.amount);
    // Asked before the press, since the press changes the counts this reads.
    EXPECT_EQ(bb.CanAdd(c.boost), c.moved != 0);  // the look asks what the press does
    bb.BoostAdd(c.boost);
    EXPECT_EQ(bb.Babies(c.boost), c.inBoost + c.moved);
    // Neighbouring doubles near 1e17 are 16 apart, so 1e17 - 1 is 1e17 again: in that case the
    // free count is expected unchanged although the boost gains 1.
    EXPECT_EQ(s.gm->CurrentBabySlaves, c.free - c.moved);
  }
  EconomyScene s;
  BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
  bb.ArenaTokenCurrentBaby = 4;
  s.gm->SetManaInputBD(BigValue(3));
  bb.ArenaTokenBoostLower();
  EXPECT_EQ(bb.ArenaTokenCurrentBaby, 1);
  bb.ArenaTokenBoostLower();  // less than the amount: what is left
  EXPECT_EQ(bb.ArenaTokenCurrentBaby, 0);
  EXPECT_EQ(s.gm->CurrentBabySlaves, 4);
  EXPECT_FALSE(bb.CanLower(B::ArenaToken));
  EXPECT_EQ(bb.WhyNot(B::ArenaToken, false), "No baby demons in this boost to take back");
  bb.ArenaTokenBoostLower();  // empty: nothing
  EXPECT_EQ(s.gm->CurrentBabySlaves, 4);
  // A fraction goes back as it is: 1.5 is under the amount of 3, so the boost ends at 0 and the
  // free babies at 4 + 1.5 = 5.5.
  bb.ArenaTokenCurrentBaby = 1.5;
  bb.ArenaTokenBoostLower();
  EXPECT_EQ(bb.ArenaTokenCurrentBaby, 0);
  EXPECT_EQ(s.gm->CurrentBabySlaves, 5.5);
}

// Advance must reproduce the restart from nothing, which the hell spirit bar shows: 499500 + 1000
// passes 500000 on the first tick and drops the 500 beyond it. From then on a bar takes 500 ticks,
// so the 29999 ticks left give 59 more rewards and leave 499000. Dividing the summed progress by
// the bar length would keep that lost 500 and end elsewhere.
TEST(BabyBoosts, OneBigStepEqualsTheSmallLiveSteps) {
  EconomyScene live, batch;
  for (EconomyScene* s : {&live, &batch}) {
    BabySlavesBoost& bb = s->Get<BabySlavesBoost>();
    bb.HellSpiritCurrentBaby = 1000;  // 1,000 a tick against 500,000
    bb.HellSpiritBoostCurrentTime = 499500;
    bb.DemonicEssenceCurrentBaby = 200000;  // more than a bar a tick: one reward each tick
    bb.PlazaPerkCurrentBaby = 3;
    bb.PlazaPerkCurrentTime = 99998;
    bb.FishingEnduranceCurrentBaby = 5;
    bb.DumpTokenCurrentBaby = 20000;
    bb.DumpTokenTime = 1000000;
    s->Get<Reproduction>().ReproductionMaxBabySlaves = 9;
    s->Get<BattlefieldAchievements>().BattlefieldDemonicEssenceCurrent = 3000;
    s->Get<PlazaPrestige>().PlazaPrestigeTotalPerks = 5000;
    s->Get<SlimeAdventures>().HighestJPS = 1.5;
  }
  const std::int64_t ticks = 30000;
  for (std::int64_t t = 0; t < ticks; ++t) live.Get<BabySlavesBoost>().BabyDemonsBoostTick();
  batch.Get<BabySlavesBoost>().Advance(ticks);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(live.Get<BabySlavesBoost>().Progress(static_cast<B::Boost>(k)),
              batch.Get<BabySlavesBoost>().Progress(static_cast<B::Boost>(k)));
  }
  EXPECT_EQ(live.gm->HellPowerPerTick, batch.gm->HellPowerPerTick);
  EXPECT_GT(live.gm->HellPowerPerTick, 0);
  EXPECT_EQ(live.Get<BattlefieldMain>().DemonicEssence, batch.Get<BattlefieldMain>().DemonicEssence);
  // 3000 gives 3 a reward, and 200000 babies outrun the bar, so the 30000 ticks pay once each:
  // 90000.
  EXPECT_EQ(live.Get<BattlefieldMain>().DemonicEssence, 3 * ticks);
  EXPECT_EQ(live.Get<PlazaPrestige>().PlazaPrestigePerks, batch.Get<PlazaPrestige>().PlazaPrestigePerks);
  EXPECT_EQ((*live.Get<AlchemyLab>().SlimeJuices)[0], (*batch.Get<AlchemyLab>().SlimeJuices)[0]);
  EXPECT_EQ(live.Get<DumpResMain>().DumpToken, batch.Get<DumpResMain>().DumpToken);
  // 1000000 / 20000 = 50 ticks a bar, and 30000 / 50 = 600 tokens.
  EXPECT_EQ(live.Get<DumpResMain>().DumpToken, 600);
}

TEST(BabyBoosts, TheOpenTabsBarsAndTheCountsWrittenEvenWhileItIsClosed) {
  EconomyScene s(true);
  BabySlavesBoost& bb = s.Get<BabySlavesBoost>();
  auto& slow = s.Element<ui::Slider>("FishingEnduranceBoostSlider");
  auto& fast = s.Element<ui::Slider>("HellSpiritBoostSlider");
  bb.FishingEnduranceCurrentBaby = 4;  // 4 a tick of 100,000
  bb.HellSpiritCurrentBaby = 125000;   // a quarter of the bar a tick: redrawn once a cycle
  s.Frames(3);
  EXPECT_EQ(slow.Value(), 0);  // closed: the bars stay
  EXPECT_EQ(s.Element<ui::Label>("FishingEnduranceCurrentBabyText").Text(), "4");
  EXPECT_EQ(s.Element<ui::Label>("FishingEnduranceBoostLimitText").Text(), "max 5");
  ASSERT_TRUE(s.screen->OpenTab("BabyDemonFeature"));
  // The frames above may have added progress, and the ticks counted below need a known start: from
  // 0 the fast bar goes 0.25, 0.5, 0.75, full.
  bb.FishingEnduranceCurrentTime = 0;
  bb.HellSpiritBoostCurrentTime = 0;
  bb.BabyDemonsBoostTick();
  EXPECT_FLOAT_EQ(slow.Value(), 4.0f / 100000);
  EXPECT_FLOAT_EQ(fast.Value(), 0.25f);  // drawn on the first tick, then held
  EXPECT_EQ(bb.AntiFlickering, 1);
  bb.BabyDemonsBoostTick();
  bb.BabyDemonsBoostTick();
  // The progress stands at 375000 of 500000 by now, so a bar that followed it would show 0.75.
  EXPECT_FLOAT_EQ(fast.Value(), 0.25f);
  bb.BabyDemonsBoostTick();  // the completion clears the flag and leaves the bar
  EXPECT_EQ(bb.AntiFlickering, 0);
  EXPECT_EQ(bb.HellSpiritBoostCurrentTime, 0);
  bb.BabyDemonsBoostTick();
  // The new cycle draws 0.25 again, the value the bar already held, so the flag back at 1 is what
  // tells this redraw from a held bar.
  EXPECT_FLOAT_EQ(fast.Value(), 0.25f);
  EXPECT_EQ(bb.AntiFlickering, 1);
}

}  // namespace
}  // namespace vork
