// Baby demons into and out of the synergy layers: the add and lower buttons, the chain tick's switch and the
// saved layouts.
#include <gtest/gtest.h>

#include "SynergyScene.h"

namespace vork::test {
namespace {

struct Totals {
  double free, working, layers;
};
Totals TotalsOf(const SynergyScene& s) {
  double layers = 0;
  for (int n = 1; n <= SynergyMain::kLayerCount; ++n) layers += s.Babies(n);
  return {s.gm->CurrentBabySlaves, s.sym->BabyWorking, layers};
}

TEST(SynergyBabies, AnAddMovesTheRoundedAmountOrEveryWholeFreeDemon) {
  struct Case {
    double free;
    const char* amount;
    double moved;
  };
  const Case cases[] = {
      {10, "0.5", 0}, {10, "2.5", 2}, {10, "3.5", 4}, {7, "1e400", 7},
      {10, "10", 10}, {2.5, "10", 2}, {7.5, "10", 7},  // 7.5 rounds to 8, but only 7 are there
      {0, "5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.free << " free, amount " << c.amount);
    SynergyScene s;
    s.gm->CurrentBabySlaves = c.free;
    s.gm->SetManaInputBD(*BigValue::Parse(c.amount));
    s.sym->Layer1AddBaby();
    EXPECT_EQ(s.Babies(1), c.moved);
    EXPECT_EQ(s.sym->BabyWorking, c.moved);
    EXPECT_EQ(s.gm->CurrentBabySlaves, c.free - c.moved);
    EXPECT_GE(s.gm->CurrentBabySlaves, 0);
  }
}

TEST(SynergyBabies, ALowerMovesTheAmountOrEmptiesTheLayer) {
  struct Case {
    const char* amount;
    double left;
  };
  const Case cases[] = {{"3", 0}, {"5", 0}, {"2", 1}, {"1e400", 0}, {"0.5", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    SynergyScene s;
    s.Place(9, 3);
    s.Unlock(9) = 1;
    s.gm->SetManaInputBD(*BigValue::Parse(c.amount));
    s.sym->Layer9LowerBaby();
    EXPECT_EQ(s.Babies(9), c.left);
    EXPECT_EQ(s.sym->BabyWorking, c.left);
    EXPECT_EQ(s.gm->CurrentBabySlaves, 3 - c.left);
  }
}

TEST(SynergyBabies, ALockedLayerIgnoresBothButtons) {
  SynergyScene s;
  s.gm->CurrentBabySlaves = 10;
  s.Amount(5);
  s.Place(3, 4);  // a stored layout can place demons in a locked layer
  s.sym->Layer3AddBaby();
  s.sym->Layer3LowerBaby();
  EXPECT_EQ(s.Babies(3), 4);
  EXPECT_EQ(s.gm->CurrentBabySlaves, 10);
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 0) << "the switch is not asked";
  s.sym->Layer8AddBaby();  // a page's first layer has no lock
  EXPECT_EQ(s.Babies(8), 5);
}

TEST(SynergyBabies, TheChainTickRunsWhileBabyDemonsWork) {
  SynergyScene s;
  s.gm->CurrentBabySlaves = 20;
  s.Amount(10);
  s.sym->Layer1AddBaby();
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 1);
  EXPECT_TRUE(s.sym->IsInvoking("SynergyBabyProgress"));
  s.Frames(1, 0.09f);
  EXPECT_EQ(s.Progress(1), 0) << "the first run comes 0.1 s after the press";
  s.Frames(1, 0.02f);
  EXPECT_EQ(s.Progress(1), 10);
  s.sym->Layer1AddBaby();  // a second add starts no second timer
  s.Frames(3, 0.1f);
  EXPECT_EQ(s.Progress(1), 10 + 3 * 20);
  s.Amount(100);
  s.sym->Layer1LowerBaby();
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 0);
  EXPECT_FALSE(s.sym->IsInvoking("SynergyBabyProgress"));
}

// A press that moves nothing still sets the chain tick's switch: it acts while the switch is out of step.
TEST(SynergyBabies, APressActsWhereItMovesBabyDemonsOrSetsTheSwitch) {
  SynergyScene s;
  s.gm->CurrentBabySlaves = 10;
  s.Amount(0.5);  // rounds to 0: nothing moves
  EXPECT_FALSE(s.sym->CanAdd(1));
  EXPECT_EQ(s.sym->WhyNot(1, true), "The transfer amount is 0");
  s.sym->BabyWorking = 4;  // demons at work with the tick off, as a load leaves it before its restart
  ASSERT_TRUE(s.sym->CanAdd(1));
  s.sym->Layer1AddBaby();
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 1);
  EXPECT_EQ(s.Babies(1), 0);
  EXPECT_FALSE(s.sym->CanAdd(1));
  EXPECT_FALSE(s.sym->CanLower(3));  // locked
  EXPECT_EQ(s.sym->WhyNot(3, false), "This layer is locked");
}

TEST(SynergyLayouts, SaveNeedsTheItemAndStoresRoundedCounts) {
  SynergyScene s;
  s.Place(1, 2.5);
  s.Place(2, 3.5);
  s.Saved(5) = 9;
  s.sym->SaveBaby();
  EXPECT_EQ(s.Saved(1), 0) << "not bought: nothing stored";
  EXPECT_EQ(s.Saved(5), 9);
  s.Get<SoulShop>().SynergyAuto = 1;
  s.sym->SaveBaby();
  EXPECT_EQ(s.Saved(1), 2);
  EXPECT_EQ(s.Saved(2), 4);
  EXPECT_EQ(s.Saved(5), 0) << "an empty layer stores 0";
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 0) << "Save leaves the tick alone";
}

TEST(SynergyLayouts, AssignServesTheLayersInOrderWhileTheFreeDemonsLast) {
  struct Case {
    double free;
    double layer1, layer2, layer3, left;
  };
  const Case cases[] = {{25, 10, 10, 5, 0}, {40, 10, 10, 10, 10}, {0, 0, 0, 0, 0}, {17.5, 10, 7, 0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    SynergyScene s;
    s.Saved(1) = s.Saved(2) = s.Saved(3) = 10;
    s.gm->CurrentBabySlaves = c.free;
    s.sym->AssignBaby();
    EXPECT_EQ(s.Babies(1), c.layer1);
    EXPECT_EQ(s.Babies(2), c.layer2);
    EXPECT_EQ(s.Babies(3), c.layer3);
    EXPECT_EQ(s.gm->CurrentBabySlaves, c.left);
    const Totals t = TotalsOf(s);
    EXPECT_EQ(t.working, t.layers);
    EXPECT_EQ(s.sym->BabyWorkingOnOff, c.layer1 > 0 ? 1 : 0);
  }
}

TEST(SynergyLayouts, AssignAddsOnTopAndPassesStoredZeros) {
  SynergyScene s;
  s.Saved(1) = 0;
  s.Saved(2) = 10;
  s.Saved(4) = 3;   // a locked layer is placed all the same
  s.Saved(5) = -4;  // a damaged layout takes nothing back
  s.Place(2, 5);
  s.gm->CurrentBabySlaves = 100;
  s.sym->AssignBaby();
  EXPECT_EQ(s.Babies(1), 0);
  EXPECT_EQ(s.Babies(2), 15);
  EXPECT_EQ(s.Babies(4), 3);
  EXPECT_EQ(s.Babies(5), 0);
  s.sym->AssignBaby();
  EXPECT_EQ(s.Babies(2), 25);
  EXPECT_EQ(s.gm->CurrentBabySlaves, 100 - 26);
  EXPECT_EQ(s.Saved(2), 10) << "the layout stays";
}

TEST(SynergyLayouts, ReclaimEmptiesEveryLayerAndAssignRestoresTheLayout) {
  SynergyScene s;
  s.gm->CurrentBabySlaves = 30;
  s.Saved(1) = 4;
  s.Saved(9) = 6;
  s.Saved(21) = 20;
  s.sym->AssignBaby();
  s.Level(9) = 7;
  ASSERT_EQ(s.sym->BabyWorkingOnOff, 1);
  s.sym->ReclaimBaby();
  EXPECT_EQ(s.gm->CurrentBabySlaves, 30);
  EXPECT_EQ(s.sym->BabyWorking, 0);
  EXPECT_EQ(s.sym->BabyWorkingOnOff, 0);
  EXPECT_EQ(s.Level(9), 7) << "the layers keep their levels";
  s.sym->ReclaimBaby();  // nothing to take: only the switch
  EXPECT_EQ(s.gm->CurrentBabySlaves, 30);
  s.sym->AssignBaby();
  EXPECT_EQ(s.Babies(1), 4);
  EXPECT_EQ(s.Babies(9), 6);
  EXPECT_EQ(s.Babies(21), 20);
  EXPECT_EQ(s.gm->CurrentBabySlaves, 0);
}

}  // namespace
}  // namespace vork::test
