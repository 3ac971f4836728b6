// The adventure monster info and the minion lab's entries for fixed states: the info text and its refresh
// while the box is open, the labs' caps with the trophy bonuses, their figures and the time-to-complete text.
#include <gtest/gtest.h>

#include "PanelScene.h"

namespace vork {
namespace {

struct AdventurePages : ::testing::Test {
  test::PanelScene s;
  Tooltip& t = *s.tip;
  GameManager& gm = *s.gm;
  MinionLab& lab = s.Get<MinionLab>();
  const std::string& labText = t.Display.MinionLabDescriptionText;
  std::string Short(double v) const { return StringUtils::ToShortString(v, 9, 3, gm.NumberFormat); }
};

TEST_F(AdventurePages, TheMonsterInfoListsTheFoesStatsAndItsReward) {
  MonsterMain& foe = *gm.MM;
  foe.MonsterAttack = 1234.5;
  foe.MonsterDefense = 2e12;
  foe.MonsterCriticalChance = 3.25;
  foe.MonsterCriticalDamage = 37.5;
  foe.MonsterEvadeChance = 7;
  gm.PTF->ExpGained = 1234567.5;  // a whole number with groups, the half away from zero
  t.ClickMonsterInfo();
  EXPECT_EQ(t.CurrentAdventure, 0);  // it writes no selection
  EXPECT_EQ(t.Display.AdventureMonsterInfoText, "Attack: " + Short(1234.5) + "\nDefense: " + Short(2e12) +
                                                    "\nCritical Chance: 3.3\nCritical Damage: 37.5%\nEvade Chance: "
                                                    "7.0%\nReward: 1,234,568");
  // The drop-chance panel's last text closes it, unchanged.
  s.Get<DropRarity>().DropList = "\n\nItem Chance: 0%";
  t.ClickMonsterInfo();
  EXPECT_TRUE(t.Display.AdventureMonsterInfoText.ends_with("\nReward: 1,234,568\n\nItem Chance: 0%"));

  // Refreshed each frame while the adventure tab shows and the box is open, and only then.
  s.Show("AdventureFeature");
  t.ClickOpenMonsterInfo();
  EXPECT_EQ(t.CurrentAdventure, 1);
  foe.MonsterEvadeChance = 12.25;
  s.Frames(1);
  EXPECT_NE(t.Display.AdventureMonsterInfoText.find("Evade Chance: 12.3%"), std::string::npos);
  t.ClickOpenMonsterInfo();
  EXPECT_EQ(t.CurrentAdventure, 0);
  foe.MonsterEvadeChance = 1;
  s.Frames(1);
  EXPECT_NE(t.Display.AdventureMonsterInfoText.find("Evade Chance: 12.3%"), std::string::npos);
}

TEST_F(AdventurePages, TheLabsCapsGrowWithTheTrophiesExceptTheFixedOnes) {
  struct Case {
    void (Tooltip::*entry)();
    int number;
    const char* opening;
    double cap0, cap1;  // 0: the cap is in the opening text
  };
  const Case cases[] = {
      {&Tooltip::ClickMinionLabAttack, 1, "Consume 10 Pet Food every 0.5s (Max level ", 5e7, 1e8},
      {&Tooltip::ClickMinionLabDefense, 2, "Consume 10 Pet Food every 0.5s (Max level ", 5e7, 1e8},
      {&Tooltip::ClickMinionLabCritDmg, 3, "Consume 100 Pet Food every 1s (Max level 10,000,000)\n\n", 0, 0},
      {&Tooltip::ClickMinionLabSpeed, 4, "Consume 500 Pet Food every 2s (Max level 5,000,000)\n\n", 0, 0},
      {&Tooltip::ClickMinionLabAdvExp, 5, "Increase adventure experience earned (Max level ", 2.5e7, 5e7},
      {&Tooltip::ClickMinionLabDrop, 6, "Increase drop chance in the adventure (Max level ", 1e7, 2.5e7},
      {&Tooltip::ClickMinionLabRarity, 7, "Increase monster rarity chance in the adventure (Max level ", 1e7, 2.5e7},
      {&Tooltip::ClickMinionLabRespawn, 8,
       "Decrease respawn time of monster in the adventure (Max level 5,000,000)\n\nCurrent multiplier: ", 0, 0},
  };
  for (double trophies : {0.0, 1.0}) {
    gm.TM->MinionLabCap1Bonus = gm.TM->MinionLabCap2Bonus = trophies;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.number);
      (t.*c.entry)();
      EXPECT_EQ(t.CurrentMinionLab, c.number);
      const double cap = trophies == 0 ? c.cap0 : c.cap1;
      EXPECT_TRUE(labText.starts_with(std::string(c.opening) + (cap > 0 ? Short(cap) + ")\n\n" : ""))) << labText;
    }
  }
}

TEST_F(AdventurePages, EachLabShowsItsBonusAndThePetPointLabsTheirTime) {
  lab.AttackBonus = 0.25;
  t.ClickMinionLabAttack();
  EXPECT_EQ(labText, "Consume 10 Pet Food every 0.5s (Max level " + Short(5e7) +
                         ")\n\nIn return you get a bonus to your adventure attack\n\nCurrent Bonus: 25.00%");
  t.ClickMinionLabSpeed();  // a bonus of 0 is the multiplier 1
  EXPECT_EQ(labText,
            "Consume 500 Pet Food every 2s (Max level 5,000,000)\n\nIn return you get a bonus to your adventure "
            "speed\n\nCurrent multiplier: 1.0000");
  lab.CritDmgBonus = 1.5;
  t.ClickMinionLabCritDmg();
  EXPECT_TRUE(labText.ends_with("critical damage\n\nCurrent Bonus: 150.00%"));

  // The entry shows the time the frame computed last, possibly another lab's, until the next frame.
  t.Timecs = "stale";
  lab.DropBonus = 0.125;
  t.ClickMinionLabDrop();
  EXPECT_EQ(labText, "Increase drop chance in the adventure (Max level " + Short(1e7) +
                         ")\n\nCurrent Bonus: 12.50%\n\nTime To Complete: stale");
  s.Show("MinionLabFeature");
  lab.DropCurrentFood = 2;
  lab.DropExpToLevel = 25;
  lab.DropCurrentExp = 0;
  s.Frames(1);
  EXPECT_TRUE(labText.ends_with("Current Bonus: 12.50%\n\nTime To Complete: 12.5s")) << labText;

  lab.RespawnBonus = 1;
  lab.RespawnCurrentFood = 0;
  lab.RespawnExpToLevel = 90;
  gm.FP->TotalPetPoint = 1;
  t.ClickMinionLabRespawn();
  s.Frames(1);
  EXPECT_EQ(labText,
            "Decrease respawn time of monster in the adventure (Max level 5,000,000)\n\nCurrent multiplier: "
            "0.5000\n\nTime To Complete: 01:30 with (" +
                Short(1.0) + " Pet Point)");

  // The lab's fixed texts stop the refresh.
  t.ClickMinionLabInfo();
  EXPECT_EQ(t.CurrentMinionLab, 0);
  const std::string info = labText;
  s.Frames(1);
  EXPECT_EQ(labText, info);
}

}  // namespace
}  // namespace vork
