// The offline pass's arena section: the skills trained over the span with the live laws, their report lines,
// and the four clocks it moves on.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "OfflineScene.h"

namespace vork::test {
namespace {

constexpr int kWarAtk = 0, kDSAtk = 1, kWarCritChance = 2, kDSFreezeDuration = 5, kDSExp = 9;

TEST(OfflineArenaSkills, SkillsTrainFromOneManaAndTheHeadingComesWithTheArena) {
  struct Case {
    double stage, mana;
    bool heading, line;
  };
  for (const Case c : {Case{549, 1, false, true}, Case{550, 1, true, true}, Case{700, 0.9, true, false}}) {
    SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.mana));
    OfflineScene s;
    s.gm->PetStage = c.stage;
    SkillsMain& sm = s.Get<SkillsMain>();
    sm.SkillsExpBonus = 1;
    sm.DSAtkMana = BigValue(c.mana);
    offline::ArenaSkillsAndSynergyV2Clocks(s.PassOf(3600));
    EXPECT_EQ(s.report.find("\nArena Skills\n") != std::string::npos, c.heading) << s.report;
    EXPECT_EQ(s.report.find("DS Atk gained ") != std::string::npos, c.line) << s.report;
    EXPECT_EQ(sm.DSAtkCurrentExp, c.line ? 36 : 0);  // below 10^140: 0.01 a second
  }
}

TEST(OfflineArenaSkills, TheGainIsTheRateOverTheSpanWithoutTheArenaPotion) {
  struct Case {
    BigValue mana;
    double active, span, gained;
    const char* line;
  };
  const Case cases[] = {
      {BigValue(1, 150), 1.6, 3600, 2250, "War Atk gained 2,250 exp (0 lvl).\n"},
      {BigValue(1, 100), 0.8, 2592000, 25920, "War Atk gained 25,920 exp (4 lvl).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gained);
    OfflineScene s;
    SkillsMain& sm = s.Get<SkillsMain>();
    s.gm->ManaPowerBD = BigValue(1);
    s.Get<SoulShop>().SoulArenaTimeBonus = 3;  // play's potion: not offline
    sm.SkillsExpBonus = 1;
    sm.SkillActive = c.active;
    sm.WarAtkMana = c.mana;
    sm.WarAtkLevel = 0;
    sm.WarAtkExpToLevel = 2500;
    offline::ArenaSkillsAndSynergyV2Clocks(s.PassOf(c.span));
    EXPECT_NE(s.report.find(c.line), std::string::npos) << s.report;
  }
}

TEST(OfflineArenaSkills, EveryLevelTheGainCoversIsTakenWithTheTargetOfEachLevel) {
  OfflineScene s;
  SkillsMain& sm = s.Get<SkillsMain>();
  s.gm->ManaPowerBD = BigValue(1);
  sm.SkillsExpBonus = 1;
  // 0.01 a second for 100 s: one experience point on top of what each skill holds.
  sm.WarAtkMana = sm.DSFreezeDurationMana = sm.DSExpMana = BigValue(1);
  sm.WarAtkLevel = 99;
  sm.WarAtkExpNeed();
  sm.WarAtkCurrentExp = 250000 + 250000 - 2;                     // level 100 needs 250,000 as level 99 did: one short
  sm.DSFreezeDurationCurrentExp = 50000 + 500000 + 5000000 - 1;  // the need grows tenfold a level
  sm.DSExpLevel = 3;
  sm.DSExpExpToLevel = 7;  // a loaded target is the first one used
  sm.DSExpCurrentExp = 7 + 125000 + 150000 - 2;
  offline::ArenaSkillsAndSynergyV2Clocks(s.PassOf(100));
  EXPECT_EQ(sm.WarAtkLevel, 100);
  EXPECT_EQ(sm.WarAtkExpToLevel, 250000);
  EXPECT_EQ(sm.WarAtkCurrentExp, 249999);
  EXPECT_EQ(sm.DSFreezeDurationLevel, 3);
  EXPECT_EQ(sm.DSFreezeDurationExpToLevel, 5e7);
  EXPECT_EQ(sm.DSExpLevel, 5);
  EXPECT_EQ(sm.DSExpExpToLevel, 150000);
  EXPECT_EQ(sm.DSExpCurrentExp, 149999);
  EXPECT_NE(s.report.find("Freeze Duration gained 1 exp (3 lvl).\n"), std::string::npos) << s.report;
  EXPECT_NE(s.report.find("DS Exp gained 1 exp (2 lvl).\n"), std::string::npos) << s.report;
}

// The closed form of the level loop against the loop itself, across band edges and up to the 32-bit limit.
TEST(OfflineArenaSkills, TheBandedLevelStepEqualsTheOneLevelAtATimeLoop) {
  const auto literal = [](int k, std::int32_t level, double exp, double target) {
    SkillsMain::Levels out{level, exp, target, 0};
    double need = 0;
    while (out.exp >= out.target && out.level < std::numeric_limits<std::int32_t>::max() &&
           SkillsMain::ExpNeed(k, out.level + 1, need)) {
      out.exp -= out.target;
      ++out.level;
      ++out.gained;
      out.target = need;
    }
    return out;
  };
  struct Case {
    int skill;
    std::int32_t level;
    double exp;
  };
  const Case cases[] = {
      {kWarAtk, 0, 0.5},           {kWarAtk, 0, 2500},           {kWarAtk, 0, 1234567.25},
      {kWarAtk, 98, 4.9e8},        {kDSAtk, 450, 7.77e10},       {kDSAtk, 0, 1e15 + 0.5},
      {kDSAtk, 43000, 3e12},       {kWarCritChance, 5, 9.99e11}, {kWarCritChance, 0, 4e15},
      {kDSExp, 17, 123456789.125}, {kDSFreezeDuration, 0, 1e30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " from " + std::to_string(c.level) + " with " + std::to_string(c.exp));
    double target = 0;
    ASSERT_TRUE(SkillsMain::ExpNeed(c.skill, c.level, target));
    const SkillsMain::Levels want = literal(c.skill, c.level, c.exp, target);
    const SkillsMain::Levels got = SkillsMain::TakeLevels(c.skill, c.level, c.exp, target);
    EXPECT_EQ(got.level, want.level);
    EXPECT_EQ(got.gained, want.gained);
    EXPECT_EQ(got.exp, want.exp);
    EXPECT_EQ(got.target, want.target);
  }
  // The attack skills stop at 43,349, keeping the rest; endless experience ends at each law's last level.
  const SkillsMain::Levels top = SkillsMain::TakeLevels(kWarAtk, 43000, 1e15, 2130000000);
  EXPECT_EQ(top.level, 43349);
  EXPECT_GT(top.exp, 0);
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(SkillsMain::TakeLevels(kWarCritChance, 0, inf, 2500).level, 858992);
  EXPECT_LT(SkillsMain::TakeLevels(kDSFreezeDuration, 0, inf, 50000).level, 400);
  // A damaged save's level below 0 takes none.
  EXPECT_EQ(SkillsMain::TakeLevels(kDSFreezeDuration, -2000000000, 1e9, 0).gained, 0);
  EXPECT_EQ(SkillsMain::TakeLevels(kDSExp, -5, 1e9, 0).gained, 0);
}

TEST(OfflineArenaSkills, ClocksTakeTheRoundedSpanAndSynergyV2BanksItFromTwoCompletions) {
  struct Case {
    double span, talent;
    std::int32_t completions;
    double talentAfter, bankAfter;
  };
  const Case cases[] = {
      {3600, 100, 2, 0, 3610},  // never below 0
      {2.5, 0, 2, 0, 12},       // a clock at 0 stays; 2.5 rounds to 2
      {3.5, 10, 1, 6, 10},      // 3.5 rounds to 4; one completion banks nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    OfflineScene s;
    GameManager& gm = *s.gm;
    gm.TTM->TalentTreeResetTime = c.talent;
    gm.DRM->DumpResetTimer = c.talent;
    gm.AC->Challenge14Completion = c.completions;
    gm.TRM->TributeTime = gm.TRM->TributeTime2 = 10;
    offline::ArenaSkillsAndSynergyV2Clocks(s.PassOf(c.span));
    EXPECT_EQ(gm.TTM->TalentTreeResetTime, c.talentAfter);
    EXPECT_EQ(gm.DRM->DumpResetTimer, c.talentAfter);
    EXPECT_EQ(gm.TRM->TributeTime, c.bankAfter);
    EXPECT_EQ(gm.TRM->TributeTime2, c.bankAfter);
  }
}

}  // namespace
}  // namespace vork::test
