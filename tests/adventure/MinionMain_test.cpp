// The minion's protected values: held with an offset, read and written as plain values.
#include <gtest/gtest.h>

#include "adventure/MinionMain.h"

namespace vork {
namespace {

TEST(MinionMainProtectedValues, ReadZeroWhenNewAndReadBackWhatWasWritten) {
  MinionMain pm;
  EXPECT_EQ(pm.PetDamage(), 0.0);
  EXPECT_EQ(pm.PetDefense(), 0.0);
  EXPECT_EQ(pm.PetLevel(), 0.0);
  pm.SetPetDamage(25);
  pm.SetPetDefense(10);
  pm.SetPetLevel(1);
  EXPECT_EQ(pm.PetDamage(), 25.0);
  EXPECT_EQ(pm.PetDefense(), 10.0);
  EXPECT_EQ(pm.PetLevel(), 1.0);
}

}  // namespace
}  // namespace vork
