// The tower's modules and the generator through a save string: the training entries by name, the
// generator's fields by the save record's names, and the percentages worked out again right after the load.
#include <gtest/gtest.h>

#include "../support/SaveString.h"
#include "EconomyScene.h"
#include "save/format/GameData.h"

namespace vork {
namespace {

using test::EconomyScene;

TEST(TrainingGeneratorSave, ModulesAndTheGeneratorComeBack) {
  EconomyScene a;
  TrainingManager& from = a.Get<TrainingManager>();
  TrainingObject& sword = *from.GetModule("Sword");
  sword.SetCurrentManaBD(BigValue(1.5, 400));
  sword.SetCurrentPowerBD(BigValue(123.25));
  sword.SetCurrentLevel(77);
  sword.SetCurrentValueBD(BigValue(77));
  sword.SetCurrentBonusBD(BigValue(154));
  from.GetModule("Hammer2")->SetCurrentLevel(3);
  a.Get<PowerUse>().PowerInvestedCurrent = 4321;
  a.Get<PowerUse>().CurrentEssenceBD = BigValue(2, 30);
  a.Get<PowerTimer>().CurrentCharge = 2;
  a.Get<PowerTimer>().Second = 1234;
  a.Get<PowerMana>().PowerStrengthEssenceBD = BigValue(5, 12);
  a.Get<PowerMana>().PowerFishingEssenceBD = BigValue(7, 9);  // saved as PowerFishingEssencesBD
  a.Get<PowerMana>().PowerV2SlimeBonusesPermanent = 12;

  const auto record = test::ThroughASaveString(a);
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->Training);
  EXPECT_EQ(record->Training->Count(), static_cast<std::int32_t>(from.trainingTypes.size()));

  EconomyScene b;
  ASSERT_TRUE(test::LoadRecordInto(b, *record));
  TrainingManager& to = b.Get<TrainingManager>();
  const TrainingObject& back = *to.GetModule("Sword");
  EXPECT_EQ(back.currentManaBD(), BigValue(1.5, 400));
  EXPECT_EQ(back.currentPowerBD(), BigValue(123.25));
  EXPECT_EQ(back.currentLevel(), 77);
  EXPECT_EQ(back.currentValueBD(), BigValue(77));
  EXPECT_EQ(back.currentBonusBD(), BigValue(154));
  EXPECT_EQ(to.GetModule("Hammer2")->currentLevel(), 3);
  EXPECT_EQ(to.GetModule("Axe")->currentLevel(), 0);
  EXPECT_EQ(b.Get<PowerUse>().PowerInvestedCurrent, 4321);
  EXPECT_EQ(b.Get<PowerUse>().CurrentEssenceBD, BigValue(2, 30));
  EXPECT_EQ(b.Get<PowerTimer>().CurrentCharge, 2);
  EXPECT_EQ(b.Get<PowerTimer>().Second, 1234);
  EXPECT_EQ(b.Get<PowerMana>().PowerFishingEssenceBD, BigValue(7, 9));
  EXPECT_EQ(b.Get<PowerMana>().PowerV2SlimeBonusesPermanent, 12);
  // The load ran the pass: the percentages already follow the loaded pools.
  EXPECT_GT(b.Get<PowerMana>().PowerStrengthPermanent, 100);
  EXPECT_EQ(b.Get<PowerMana>().GeneratorBonusBonus, 1);

  // Saved again, the entries are the same.
  const auto again = test::ThroughASaveString(b);
  ASSERT_TRUE(again && again->Training);
  ASSERT_EQ(again->Training->Count(), record->Training->Count());
  for (std::int32_t k = 0; k < record->Training->Count(); ++k) {
    const TrainingData& x = *(*record->Training)[k];
    const TrainingData& y = *(*again->Training)[k];
    EXPECT_EQ(x.Name, y.Name);
    EXPECT_EQ(x.ManaBD, y.ManaBD);
    EXPECT_EQ(x.PowerBD, y.PowerBD);
    EXPECT_EQ(x.Level, y.Level);
    EXPECT_EQ(x.BonusBD, y.BonusBD);
    EXPECT_EQ(x.ValueBD, y.ValueBD);
  }
}

}  // namespace
}  // namespace vork
