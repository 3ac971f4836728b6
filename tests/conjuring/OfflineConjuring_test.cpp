// Offline conjuring: the allowance tests and the left column's payment, the right column's levels that leave
// the allowance and the spells' total alone, the pool sent back to the current mana, Abraca's whole costs,
// the gates, and the loop's end.
#include <gtest/gtest.h>

#include "ConjuringScene.h"

namespace vork {
namespace {

using test::ConjuringScene;
using test::NearRel;

struct OfflineScene : ConjuringScene {
  OfflineScene() {
    gm->SetEnabled(false);  // the hub's mana ticks stay out of the totals
    off = &Get<OfflineConjuring>();
    // Only the spells a test opens can level: every gate closed by the stage, Crappis and Labala by default.
    gm->MaxStage = 0;
    for (ConjuringSpell* s : spells) s->Level() = 0;
  }
  // Makes every spell but `open` unaffordable, so a test looks at one or two spells.
  void Only(std::initializer_list<SpellId> open) {
    for (ConjuringSpell* s : spells) {
      bool keep = false;
      for (SpellId id : open) keep = keep || s->Id() == id;
      if (!keep) s->Cost() = BigValue(1, 100);
    }
  }
  void Step() { off->Offline(); }
  OfflineConjuring* off = nullptr;
};

TEST(OfflineConjuring, ALeftLevelNeedsMoreThanTwiceItsCostAndPaysTwiceItFromTheAllowance) {
  OfflineScene s;
  s.Only({SpellId::Hocus});
  ConjuringSpell& hocus = s.Spell(SpellId::Hocus);
  s.off->ManaOffline = BigValue(40);  // exactly 2 × 20: not enough
  s.Step();
  EXPECT_EQ(hocus.Level(), 0);
  EXPECT_EQ(s.off->SomethingDone, 2);  // a step without a level ends the loop
  EXPECT_TRUE(s.off->ManaOffline.IsZero());
  s.off->ManaOffline = BigValue(40.5);
  s.Step();
  EXPECT_EQ(hocus.Level(), 1);
  EXPECT_EQ(s.off->SomethingDone, 1);
  EXPECT_TRUE(NearRel(s.off->ManaOffline, BigValue(0.5), 1e-12));
  EXPECT_EQ(s.gm->HocusManaPower, 101);
  EXPECT_EQ(s.gm->TotalSlaves, 1);
  EXPECT_EQ(s.gm->ConjuringTotalManaSpentBD, BigValue(20));
  // The total mana must exceed the cost strictly, and is not lowered.
  s.off->ManaOffline = BigValue(1, 9);
  s.gm->TotalManaBD = hocus.EffectiveCost();
  s.Step();
  EXPECT_EQ(hocus.Level(), 1);
  s.gm->TotalManaBD = hocus.EffectiveCost() * BigValue(1.5);
  const BigValue total = s.gm->TotalManaBD;
  s.off->ManaOffline = BigValue(1, 9);
  s.Step();
  EXPECT_EQ(hocus.Level(), 2);
  EXPECT_EQ(s.gm->TotalManaBD, total);
}

TEST(OfflineConjuring, TheEarlierSpellTakesTheAllowanceFirst) {
  OfflineScene s;
  s.Only({SpellId::Abraca, SpellId::Hocus});
  s.off->ManaOffline = BigValue(60);  // pays one level of 20 twice over, and leaves 20
  s.Step();
  EXPECT_EQ(s.Spell(SpellId::Abraca).Level(), 1);
  EXPECT_EQ(s.Spell(SpellId::Hocus).Level(), 0);
  EXPECT_EQ(s.off->ManaOffline, BigValue(20));
}

// A fault of the game mended: each right level lowered the spells' total by its cost although no pool paid
// it, so the total fell below the pools and, over a long absence, below zero.
TEST(OfflineConjuring, RightLevelsLeaveTheAllowanceAndTheSpellsTotalAlone) {
  OfflineScene s;
  s.Only({SpellId::Dabra});
  ConjuringSpell& dabra = s.Spell(SpellId::Dabra);
  s.Place(s.Spell(SpellId::Pocus), BigValue(777));  // mana elsewhere in the pools stays counted
  s.off->StartOffline(BigValue(1, 9));
  s.Frames(30);
  // Raw costs 100,000, 2,100,000 and 44,100,000; then 926,100,000 × 5 is past the allowance.
  EXPECT_EQ(dabra.Level(), 3);
  EXPECT_TRUE(NearRel(dabra.Cost(), BigValue(926100000), 1e-15));
  EXPECT_TRUE(NearRel(s.gm->ConjuringTotalManaSpentBD, BigValue(46300000), 1e-15));
  EXPECT_EQ(s.gm->PermaSlaves, 30);
  EXPECT_EQ(s.gm->TotalManaSpellBD, BigValue(777));
  EXPECT_EQ(s.gm->TotalManaSpellBD, s.PoolSum());
  EXPECT_EQ(s.off->SomethingDone, 2);
  EXPECT_TRUE(s.off->ManaOffline.IsZero());  // the allowance was never lowered, and ends at 0
  EXPECT_FALSE(s.off->IsInvoking("Offline"));
}

TEST(OfflineConjuring, ALevelSendsTheWholePoolBackToTheCurrentManaAndLeavesTheTickRunning) {
  OfflineScene s;
  s.Only({SpellId::Izzy});
  ConjuringSpell& izzy = s.Spell(SpellId::Izzy);
  s.Place(izzy, BigValue(1234));
  izzy.Power() = BigValue(99);
  const BigValue current = s.gm->CurrentManaBD = BigValue(10);
  s.off->ManaOffline = BigValue(1001);
  s.Step();
  EXPECT_EQ(izzy.Level(), 1);
  EXPECT_TRUE(izzy.Pool().IsZero());
  EXPECT_TRUE(izzy.Power().IsZero());
  EXPECT_EQ(s.gm->CurrentManaBD, current + BigValue(1234));
  EXPECT_TRUE(s.gm->TotalManaSpellBD.IsZero());
  EXPECT_EQ(izzy.TickOn(), 1);  // no tick switch: it runs on the empty pool
  EXPECT_TRUE(izzy.IsInvoking("IzzyTick"));
}

TEST(OfflineConjuring, AbracaKeepsWholeCostsUpToLevelOneHundred) {
  struct Case {
    double level;  // the level reached
    double cost;   // its stored cost
  };
  for (const Case c : {Case{1, 29}, Case{21, 155605}}) {
    OfflineScene s;
    s.Only({SpellId::Abraca});
    ConjuringSpell& abraca = s.Spell(SpellId::Abraca);
    abraca.Level() = c.level - 1;
    abraca.Cost() = BigValue(1);
    s.off->ManaOffline = BigValue(100);
    s.Step();
    ASSERT_EQ(abraca.Level(), c.level);
    EXPECT_EQ(abraca.Cost(), BigValue(c.cost));
  }
  OfflineScene s;  // above 100 the cost is the tick's
  s.Only({SpellId::Abraca});
  ConjuringSpell& abraca = s.Spell(SpellId::Abraca);
  abraca.Level() = 100;
  abraca.Cost() = BigValue(1);
  s.off->ManaOffline = BigValue(100);
  s.Step();
  EXPECT_EQ(abraca.Cost(), NextCost(Spell(SpellId::Abraca), 101, BigValue(1)));
}

TEST(OfflineConjuring, TheGatesOpenWithTheBestStageTheShopSpecialAndThePerk) {
  struct Case {
    SpellId id;
    double stage;  // the best stage that opens it (0: opened by something else)
  };
  const Case cases[] = {{SpellId::Happis, 60},       {SpellId::Bibbidi, 60},  {SpellId::Wizzy, 60},
                        {SpellId::JantarMantar, 80}, {SpellId::Shaba, 80},    {SpellId::Labim, 80},
                        {SpellId::Azam, 120},        {SpellId::Bobbidi, 160}, {SpellId::JaduMantar, 225},
                        {SpellId::Crappis, 0},       {SpellId::Labala, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Spell(c.id).name);
    OfflineScene s;
    s.Only({c.id});
    ConjuringSpell& spell = s.Spell(c.id);
    s.gm->MaxStage = c.stage > 0 ? c.stage - 1 : 1000;
    s.off->ManaOffline = spell.EffectiveCost() * BigValue(100);
    s.Step();
    EXPECT_EQ(spell.Level(), 0);
    if (c.stage > 0) {
      s.gm->MaxStage = c.stage;
    } else {
      s.Get<ExpShopSpecial>().ExpSpecialConjuring1 = 1;
      s.Get<PlazaPrestige>().ConPerkI = 1;
    }
    s.off->ManaOffline = spell.EffectiveCost() * BigValue(100);
    s.Step();
    EXPECT_EQ(spell.Level(), 1);
  }
  OfflineScene s;  // Bibbidi: one level to 35 and no more
  s.Only({SpellId::Bibbidi});
  s.gm->MaxStage = 60;
  ConjuringSpell& bibbidi = s.Spell(SpellId::Bibbidi);
  bibbidi.Level() = 34;
  bibbidi.Cost() = BigValue(1);
  s.off->StartOffline(BigValue(1, 200));
  s.Frames(30);
  EXPECT_EQ(bibbidi.Level(), 35);
}

TEST(OfflineConjuring, TheLoopStepsEveryFiftiethOfASecondAndANewAllowanceJoinsTheOld) {
  OfflineScene s;
  s.Only({SpellId::Labala});
  s.Get<PlazaPrestige>().ConPerkI = 1;
  ConjuringSpell& labala = s.Spell(SpellId::Labala);
  s.off->StartOffline(BigValue(0));
  EXPECT_EQ(s.off->SomethingDone, 2);  // until the first step
  s.Frames(1, 0.06f);                  // the first step at 0.05 s: nothing to buy, the loop ends
  EXPECT_EQ(s.off->SomethingDone, 2);
  EXPECT_FALSE(s.off->IsInvoking("Offline"));
  labala.Cost() = BigValue(1);
  s.off->StartOffline(BigValue(1, 300));
  s.Frames(1, 0.06f);
  EXPECT_EQ(labala.Level(), 1);
  EXPECT_EQ(s.off->SomethingDone, 1);     // one right level keeps it running
  s.off->StartOffline(BigValue(1, 300));  // a new pass while it runs: still one step every 0.02 s
  s.Frames(5, 0.02f);
  EXPECT_EQ(labala.Level(), 6);
  const BigValue left = s.off->ManaOffline;
  s.off->StartOffline(BigValue(3));  // joins the allowance of the running loop
  EXPECT_EQ(s.off->ManaOffline, left + BigValue(3));
  s.off->ManaOffline = BigValue(0);
  s.off->StartOffline(BigValue(3));
  s.Frames(1, 0.02f);
  EXPECT_EQ(labala.Level(), 6);  // 3 is not above 5 × the new cost
  EXPECT_EQ(s.off->SomethingDone, 2);
}

}  // namespace
}  // namespace vork
