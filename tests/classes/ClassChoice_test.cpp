// The change popup: its texts for each situation, the free change with its charge, the paid change with its
// rising price and whole-number souls, the sub class, and what a change that finds nothing to change leaves.
#include <gtest/gtest.h>

#include "ClassesScene.h"
#include "core/GameManager.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

using test::ClassesScene;
namespace cl = classes;

struct Popup : ClassesScene {
  Popup() { AllAt(400); }
  const ClassesDisplay& d() { return c().Display; }
};

TEST(ClassChoice, ThePopupTellsWhatEachButtonWouldDo) {
  Popup p;
  p.c().Choose(cl::kConjurer);
  EXPECT_EQ(p.d().popupTitle, "Conjurer");
  EXPECT_EQ(p.d().changeFree, "Set as main class for free\nCharge Left: 1/1");
  EXPECT_EQ(p.d().changeSoul, "Pay 10,000 Soul and set as main class now");
  EXPECT_EQ(p.d().changeSub, "Set as sub\nclass now");
  // Both charge trophies raise the cap the text shows.
  p.Get<TrophyMain>().ClassesCharge1Bonus = p.Get<TrophyMain>().ClassesCharge2Bonus = 1;
  p.c().Choose(cl::kConjurer);
  EXPECT_EQ(p.d().changeFree, "Set as main class for free\nCharge Left: 1/3");
  // No charge left: when the next one comes.
  p.c().ChangeFreeCharge = 0;
  p.c().NextReset = "1:02:05";
  p.c().Choose(cl::kBattleMage);
  EXPECT_EQ(p.d().changeFree, "Set as main class\nfor free in\n1:02:05");
  // The main and the sub class themselves.
  p.c().CurrentMainClass = cl::kConjurer;
  p.c().CurrentSubClass = cl::kDruid;
  p.c().Choose(cl::kConjurer);
  EXPECT_EQ(p.d().changeFree, "Conjurer is already your main class");
  EXPECT_EQ(p.d().changeSoul, "Conjurer is already your main class");
  EXPECT_EQ(p.d().changeSub, "Can't set main class as sub class");
  p.c().Choose(cl::kDruid);
  EXPECT_EQ(p.d().changeSub, "Druid is already your sub class");
}

// A free change spends the charge, takes the class out of the sub slot and closes the popup; without a
// charge the button does nothing at all.
TEST(ClassChoice, AFreeChangeSpendsTheCharge) {
  Popup p;
  p.c().CurrentSubClass = cl::kDemonist;
  p.c().Choose(cl::kDemonist);
  p.c().MainClassesFree();
  EXPECT_EQ(p.c().CurrentMainClass, cl::kDemonist);
  EXPECT_EQ(p.c().CurrentSubClass, 0);
  EXPECT_EQ(p.c().ChangeFreeCharge, 0);
  EXPECT_FALSE(p.d().popupShown);
  EXPECT_EQ(p.c().ClassesSelect, 0);
  EXPECT_DOUBLE_EQ(p.c().DemonistMeditationBonus, 8.0);
  p.c().Choose(cl::kAnimist);
  p.c().MainClassesFree();
  EXPECT_EQ(p.c().CurrentMainClass, cl::kDemonist);
  EXPECT_TRUE(p.d().popupShown);
  EXPECT_EQ(p.c().ClassesSelect, cl::kAnimist);
}

// Paid changes cost 10,000 souls, then 20,000; souls that round to the price pay it and keep 0, never less;
// souls short of it change nothing.
TEST(ClassChoice, PaidChangesCostMoreEachTimeInWholeSouls) {
  Popup p;
  p.gm->SetCurrentSoul(35000);
  p.c().Choose(cl::kDruid);
  p.c().MainClassesSoul();
  EXPECT_EQ(p.c().CurrentMainClass, cl::kDruid);
  EXPECT_DOUBLE_EQ(p.gm->CurrentSoul(), 25000);
  EXPECT_EQ(p.c().ChangeSoulCost, 20000);
  p.c().Choose(cl::kConjurer);
  p.c().MainClassesSoul();
  EXPECT_EQ(p.c().CurrentMainClass, cl::kConjurer);
  EXPECT_DOUBLE_EQ(p.gm->CurrentSoul(), 5000);
  EXPECT_EQ(p.c().ChangeSoulCost, 30000);
  EXPECT_EQ(p.c().ChangeFreeCharge, 1) << "a paid change keeps the charge";

  p.gm->SetCurrentSoul(29999.4);
  p.c().Choose(cl::kDemonist);
  p.c().MainClassesSoul();
  EXPECT_EQ(p.c().CurrentMainClass, cl::kConjurer);
  EXPECT_TRUE(p.d().popupShown);
  p.gm->SetCurrentSoul(29999.6);
  p.c().MainClassesSoul();
  EXPECT_EQ(p.c().CurrentMainClass, cl::kDemonist);
  EXPECT_DOUBLE_EQ(p.gm->CurrentSoul(), 0);
}

// With nothing to change (the main class picked again) a change pays nothing and leaves the popup open with
// no class picked.
TEST(ClassChoice, AChangeThatFindsNothingToChangeLeavesThePopupOpen) {
  Popup p;
  p.c().CurrentMainClass = cl::kConjurer;
  p.gm->SetCurrentSoul(50000);
  p.c().Choose(cl::kConjurer);
  p.c().MainClassesSoul();
  EXPECT_DOUBLE_EQ(p.gm->CurrentSoul(), 50000);
  EXPECT_EQ(p.c().ChangeSoulCost, 10000);
  EXPECT_TRUE(p.d().popupShown);
  EXPECT_EQ(p.c().ClassesSelect, 0);
  p.c().Choose(cl::kConjurer);
  p.c().MainClassesFree();
  EXPECT_EQ(p.c().ChangeFreeCharge, 1);
  EXPECT_TRUE(p.d().popupShown);
}

// The sub class is free and any class but the main one; the set-as-sub button closes the popup in any case.
TEST(ClassChoice, TheSubClassIsFreeAndNeverTheMainClass) {
  Popup p;
  p.c().CurrentMainClass = cl::kCultist;
  p.c().Choose(cl::kCultist);
  p.c().SubClasses();
  EXPECT_EQ(p.c().CurrentSubClass, 0);
  EXPECT_FALSE(p.d().popupShown);
  p.c().Choose(cl::kAnimist);
  p.c().SubClasses();
  EXPECT_EQ(p.c().CurrentSubClass, cl::kAnimist);
  EXPECT_EQ(p.c().ChangeFreeCharge, 1);
  p.c().Choose(cl::kNecromancer);
  p.c().CloseChangeClass();
  EXPECT_FALSE(p.d().popupShown);
  EXPECT_EQ(p.c().ClassesSelect, 0);
  EXPECT_EQ(p.c().CurrentSubClass, cl::kAnimist);
}

}  // namespace
}  // namespace vork
