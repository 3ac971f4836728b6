// The hub's creation values, the soul accessor pair and the transfer amount's change notice.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

// Builds a bare GameManager with no scene or runtime, so the checks see just what construction and
// the called setters do. The accessors are tested in pairs: a value goes in through the setter and
// is read back through the getter, while a counter hooked to ManaInputChanged shows which writes
// give notice.
TEST(GameManagerCreation, AllocatesTheGoalArraysAndStartsEverythingElseAtZero) {
  const GameManager gm;
  ASSERT_TRUE(gm.OffenseGoalBD && gm.DefenseGoalBD && gm.WarriorSkills && gm.ShadowSkills);
  EXPECT_EQ(gm.OffenseGoalBD->size(), 11u);
  EXPECT_EQ(gm.DefenseGoalBD->size(), 11u);
  EXPECT_EQ(gm.WarriorSkills->size(), 5u);
  EXPECT_EQ(gm.ShadowSkills->size(), 5u);
  EXPECT_NE(gm.OffenseGoalBD, gm.DefenseGoalBD);
  for (const BigValue& v : *gm.OffenseGoalBD) EXPECT_TRUE(v.IsZero());
  EXPECT_EQ(gm.HeightRatio, 1.0);
  EXPECT_EQ(gm.CurrentSoul(), 0.0);
  // Zero souls is held as the offset itself.
  EXPECT_EQ(gm.HeldSoul(), GameManager::kSoulOffset);
  // No start step has run: the new-game values are not there.
  EXPECT_EQ(gm.Stage, 0);
  EXPECT_TRUE(gm.CurrentManaBD.IsZero());
  EXPECT_TRUE(gm.ManaInputBD().IsZero());
  for (auto* ref :
       {static_cast<const void*>(gm.FT), static_cast<const void*>(gm.OCF), static_cast<const void*>(gm.TSC)})
    EXPECT_EQ(ref, nullptr);
}

TEST(GameManagerSouls, ReadsBackWhatWasWrittenAndNeverHoldsTheShownValue) {
  GameManager gm;
  // The comparison is exact, so the offset must come off without rounding, for 2.5 as for 1e15.
  for (double souls : {0.0, 1.0, -3.0, 50000.0, 123456789.0, 1e15, 2.5}) {
    SCOPED_TRACE(souls);
    gm.SetCurrentSoul(souls);
    EXPECT_EQ(gm.CurrentSoul(), souls);
    EXPECT_NE(gm.HeldSoul(), souls);
  }
}

TEST(GameManagerTransferAmount, RaisesTheChangeNoticeOnlyWhenTheAmountDiffers) {
  GameManager gm;
  int raised = 0;
  gm.ManaInputChanged.Add([&] { ++raised; });
  gm.SetManaInputBD(BigValue(1000));
  EXPECT_EQ(raised, 1);
  // Writing the equal amount again leaves the counter at 1.
  gm.SetManaInputBD(BigValue(1000));
  EXPECT_EQ(raised, 1);
  gm.SetManaInputBD(BigValue(5, 300));
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(gm.ManaInputBD(), BigValue(5, 300));
}

TEST(GameManagerTransferAmount, PresetsStoreTheirOwnValueAndRaiseNothing) {
  GameManager gm;
  int raised = 0;
  gm.ManaInputChanged.Add([&] { ++raised; });
  gm.SetSoulManaInput1BD(BigValue(1));
  gm.SetSoulManaInput4BD(BigValue(4));
  EXPECT_EQ(gm.SoulManaInput1BD(), BigValue(1));
  // The second and third presets stay zero, so the four do not share storage.
  EXPECT_TRUE(gm.SoulManaInput2BD().IsZero());
  EXPECT_TRUE(gm.SoulManaInput3BD().IsZero());
  EXPECT_EQ(gm.SoulManaInput4BD(), BigValue(4));
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace vork
