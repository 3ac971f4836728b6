// The arena skills: the level laws and their 32-bit limit, the training rate, the buttons, the one-second
// ticks, the texts, and a scripted run through a level-up, a reclaim, a refill, a reincarnation and a load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ArenaScene.h"

namespace vork::test {
namespace {

constexpr int kWarAtk = 0, kDSAtk = 1, kWarCritChance = 2, kDSFreezeChance = 3, kDSFreezeDuration = 5, kDSExp = 9;

double Need(int k, std::int32_t level) {
  double need = -1;
  EXPECT_TRUE(SkillsMain::ExpNeed(k, level, need)) << k << " at " << level;
  return need;
}

TEST(ArenaSkills, NeedsFollowTheBandsAndALevelWhoseNeedWouldWrapIsNeverTaken) {
  struct Case {
    int skill;
    std::int32_t level;
    double need;
  };
  const Case cases[] = {
      {kWarAtk, 0, 2500},
      {kWarAtk, 99, 250000},
      {kWarAtk, 100, 250000},
      {kWarAtk, 199, 745000},
      {kWarAtk, 200, 750000},
      {kWarAtk, 299, 1492500},
      {kWarAtk, 300, 1500000},
      {kWarAtk, 499, 4975000},
      {kWarAtk, 500, 5000000},
      {kWarAtk, 43349, 2147450000},
      {kWarCritChance, 858992, 2147482500},
      {kDSFreezeDuration, 2, 5000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " at " + std::to_string(c.level));
    EXPECT_EQ(Need(c.skill, c.level), c.need);
  }
  double need = 0;
  EXPECT_FALSE(SkillsMain::ExpNeed(kDSAtk, 43350, need));
  EXPECT_FALSE(SkillsMain::ExpNeed(kWarCritChance, 858993, need));

  // A new game starts every skill at its level-0 need, the spare slots at 25,000.
  ArenaScene s;
  SkillsMain& sm = s.Get<SkillsMain>();
  const double starts[] = {2500, 2500, 2500, 2500, 5000, 50000, 10000, 10000, 25000, 25000};
  for (int k = 0; k < SkillsMain::kCount; ++k) EXPECT_EQ(sm.ExpToLevel(k), starts[k]) << k;
  EXPECT_EQ(sm.MonsterPitRewardExpToLevel, 25000);
  EXPECT_EQ(sm.ChampionPitRewardExpToLevel, 25000);

  // At the last level whose need fits, a tick's experience waits instead of wrapping to a negative need.
  sm.WarAtkLevel = 43349;
  sm.WarAtkExpNeed();
  sm.WarAtkCurrentExp = 3e9;
  sm.WarAtkMana = BigValue(10);
  sm.Tick(kWarAtk);
  EXPECT_EQ(sm.WarAtkLevel, 43349);
  EXPECT_EQ(sm.WarAtkExpToLevel, 2147450000);
  EXPECT_GT(sm.WarAtkCurrentExp, 3e9);

  // Past the tenfold law's overflow the target is endless: even endless experience keeps, never NaN.
  const double inf = std::numeric_limits<double>::infinity();
  sm.DSFreezeDurationLevel = 304;
  sm.DSFreezeDurationExpToLevel = sm.DSFreezeDurationCurrentExp = inf;
  sm.DSFreezeDurationMana = BigValue(10);
  sm.Tick(kDSFreezeDuration);
  EXPECT_EQ(sm.DSFreezeDurationLevel, 304);
  EXPECT_EQ(sm.DSFreezeDurationCurrentExp, inf);
}

TEST(ArenaSkills, TheRateGrowsWithTheLogOfManaTimesManaPowerSharedAmongTheTrainedSkills) {
  const BigValue one(1);
  EXPECT_DOUBLE_EQ(SkillsMain::TrainingRate(BigValue(1, 300), one, 0.8), 16);
  EXPECT_DOUBLE_EQ(SkillsMain::TrainingRate(BigValue(1, 150), one, 1.6), 1 / 1.6);
  EXPECT_DOUBLE_EQ(SkillsMain::TrainingRate(BigValue(1, 100), BigValue(1, 50), 0), 1);
  // At 10^140 or less the rate is not positive: the floor of 0.01 trains instead.
  for (const BigValue& product : {BigValue(1, 140), BigValue(1, 20), BigValue(0)})
    EXPECT_EQ(SkillsMain::RateOrFloor(SkillsMain::TrainingRate(product, one, 0.8), 1), 0.01);
}

// A scene with mana to put in, the mana power at 10^150 (rate 1 a skill alone) and the transfer amount at 1e6;
// the hub and its rates stand still.
struct SkillScene : ArenaScene {
  SkillScene() {
    gm->SetEnabled(false);
    Get<GameInfo>().SetEnabled(false);
    gm->ManaPowerBD = BigValue(1, 150);
    gm->TotalManaBD = gm->CurrentManaBD = BigValue(1e9);
    gm->SetManaInputBD(BigValue(1e6));
    sm = &Get<SkillsMain>();
    Frames(1);
  }
  SkillsMain* sm = nullptr;
};

TEST(ArenaSkills, OneTrainedSkillGainsItsRateASecondAndTwoShareIt) {
  SkillScene s;
  SkillsMain& sm = *s.sm;
  sm.AddMana(kWarAtk);
  EXPECT_DOUBLE_EQ(sm.SkillActive, 0.8);
  EXPECT_EQ(sm.TickOn(kWarAtk), 1);
  EXPECT_EQ(s.gm->CurrentManaBD, BigValue(1e9 - 1e6));
  EXPECT_EQ((*s.gm->WarriorSkills)[0], BigValue(1e6));
  s.Seconds(0.95);
  EXPECT_EQ(sm.WarAtkCurrentExp, 0);  // the first tick comes after 1 s
  s.Seconds(0.1);
  const double single = (std::log10(1e6) + 150) / 10 - 14;
  EXPECT_DOUBLE_EQ(sm.WarAtkCurrentExp, single);
  sm.AddMana(kDSFreezeChance);
  EXPECT_DOUBLE_EQ(sm.SkillActive, 1.6);
  s.Seconds(1);
  EXPECT_DOUBLE_EQ(sm.WarAtkCurrentExp, single + single / 1.6);
  EXPECT_DOUBLE_EQ(sm.DSFreezeChanceCurrentExp, single / 1.6);
}

TEST(ArenaSkills, SmallPoolsTickWithoutCountingAndTheButtonsMoveAtMostWhatThereIs) {
  SkillScene s;
  SkillsMain& sm = *s.sm;
  GameManager& gm = *s.gm;
  // 0.5 mana ticks but does not count; 0.1 cannot be taken back.
  gm.CurrentManaBD = BigValue(0.5);
  sm.AddMana(kWarAtk);
  EXPECT_EQ(sm.WarAtkMana, BigValue(0.5));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(0));
  EXPECT_EQ(sm.SkillActive, 0);
  EXPECT_EQ(sm.TickOn(kWarAtk), 1);
  sm.WarAtkMana = BigValue(0.1);
  sm.LowerMana(kWarAtk);
  EXPECT_EQ(sm.WarAtkMana, BigValue(0.1));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(0));
  // An add with 0.1 or less free mana moves nothing, yet still remembers the amount.
  gm.CurrentManaBD = BigValue(0.1);
  sm.AddMana(kDSAtk);
  EXPECT_TRUE(sm.DSAtkMana.IsZero());
  EXPECT_EQ(sm.TickOn(kDSAtk), 0);
  // A lower above the skill's mana returns all of it and stops the timer.
  sm.WarAtkMana = BigValue(300);
  sm.LowerMana(kWarAtk);
  EXPECT_TRUE(sm.WarAtkMana.IsZero());
  EXPECT_NEAR(gm.CurrentManaBD.ToDouble(), 300.1, 1e-9);
  EXPECT_EQ(sm.TickOn(kWarAtk), 0);
  EXPECT_FALSE(sm.IsInvoking("WarAttack"));
  EXPECT_TRUE((*gm.WarriorSkills)[0].IsZero());
}

// A press of + or - has no early return: it moves what it can, stores the pool in its slot, writes its text,
// recounts and refreshes the ten time-left figures and runs its timer switch. It acts while any of those would
// change something: an empty pool already stored and switched off, its figures fresh, leaves nothing to do.
TEST(ArenaSkills, APressActsWhileAnyOfItsStepsWouldChangeSomething) {
  struct Case {
    const char* what;
    double mana, slot;
    std::int32_t tick;
    bool acts;
  };
  const Case cases[] = {
      {"mana to move", 5, 5, 1, true},
      {"empty, stored, timer off", 0, 0, 0, false},
      {"0.1 left, stored, timer on", 0.1, 0.1, 1, false},
      {"0.1 left, timer off: the press starts it", 0.1, 0.1, 0, true},
      {"empty, timer on: the press stops it", 0, 0, 1, true},
      {"empty, slot stale: the press stores it", 0, 7, 0, true},
  };
  for (const bool add : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(add ? "add: " : "lower: ") + c.what);
      SkillScene s;
      SkillsMain& sm = *s.sm;
      if (add) s.gm->CurrentManaBD = BigValue(c.mana);  // the add moves out of the free mana
      sm.WarAtkMana = BigValue(c.mana);
      (*s.gm->WarriorSkills)[0] = BigValue(c.slot);
      sm.TextUpdate();
      sm.SkillActiveProc();
      sm.TickOn(kWarAtk) = c.tick;
      EXPECT_EQ(sm.PressActs(kWarAtk, add), c.acts);
    }
  }

  // Nothing to move, stored and switched off: the refresh alone. Once the mana power has moved, the previews
  // the press would write are new, so it acts; the press writes them and leaves nothing more to do.
  SkillScene s;
  SkillsMain& sm = *s.sm;
  s.gm->CurrentManaBD = BigValue(0);
  sm.TextUpdate();
  sm.SkillActiveProc();
  ASSERT_FALSE(sm.PressActs(kDSExp, false));
  ASSERT_FALSE(sm.PressActs(kWarAtk, false));
  s.gm->ManaPowerBD = s.gm->ManaPowerBD * BigValue(1e40);
  EXPECT_TRUE(sm.PressActs(kWarAtk, false));
  const double before = sm.Exp;
  sm.LowerMana(kWarAtk);
  EXPECT_NE(sm.Exp, before);
  EXPECT_FALSE(sm.PressActs(kWarAtk, false));
  EXPECT_FALSE(sm.PressActs(kWarAtk, true));
  // A tick of another skill leaves its own figures in Target and Exp: a press would put the last skill's back.
  sm.DSAtkMana = BigValue(5);
  sm.ManaChanged(kDSAtk);
  ASSERT_FALSE(sm.PressActs(kWarAtk, false));
  sm.Tick(kDSAtk);
  EXPECT_TRUE(sm.PressActs(kWarAtk, false));
}

TEST(ArenaSkills, ATickTakesOneLevelKeepingTheSurplusAndRaisesTheFightersStat) {
  SkillScene s;
  SkillsMain& sm = *s.sm;
  sm.WarAtkLevel = 99;
  sm.WarAtkExpNeed();
  EXPECT_EQ(sm.WarAtkExpToLevel, 250000);
  sm.WarAtkCurrentExp = 600000;  // covers two levels
  sm.WarAtkMana = BigValue(1);
  sm.Tick(kWarAtk);
  EXPECT_EQ(sm.WarAtkLevel, 100);
  EXPECT_EQ(sm.WarAtkExpToLevel, 250000);
  EXPECT_GT(sm.WarAtkCurrentExp, 350000);
  EXPECT_DOUBLE_EQ(s.am->WarriorAttack / ArenaMain::LevelFactor(s.am->WarriorLevel), 100 * std::pow(1.01, 100));
  sm.Tick(kWarAtk);
  EXPECT_EQ(sm.WarAtkLevel, 101);
  // The freeze chance of the Dark Shadow follows its skill.
  sm.DSFreezeChanceCurrentExp = 2500;
  sm.DSFreezeChanceMana = BigValue(1);
  sm.Tick(kDSFreezeChance);
  EXPECT_EQ(sm.DSFreezeChanceLevel, 1);
  EXPECT_EQ(sm.DSFreezeChanceExpToLevel, 5000);
  EXPECT_DOUBLE_EQ(s.am->DarkShadowFreezeChance, 1.02 - 1);
}

TEST(ArenaSkills, TimeLeftTexts) {
  struct Case {
    double t;
    const char* text;
  };
  const Case cases[] = {{5.5, "5"},
                        {59.9, "59"},
                        {60, "01:00"},
                        {245, "04:05"},
                        {3600, "1:00:00"},
                        {11045, "3:04:05"},
                        {86400, "1 Days 0:00:00"},
                        {183845, "2 Days 3:04:05"},
                        {-3, "0"},
                        {std::numeric_limits<double>::infinity(), ""}};
  for (const Case& c : cases) EXPECT_EQ(SkillsMain::TimeLeftText(c.t), c.text) << c.t;
}

TEST(ArenaSkills, ASkillWithoutManaPreviewsAllTheManaWithTheTicksFloor) {
  SkillScene s;
  SkillsMain& sm = *s.sm;
  s.Get<SoulShop>().SoulArenaTimeBonus = 2;
  sm.SkillsExpBonus = 1.5;
  sm.WarAtkCurrentExp = 100;
  // All 10^9 mana × 10^150 as one more trained skill.
  sm.Timeleft(kWarAtk);
  EXPECT_EQ(sm.Target, 2400);
  EXPECT_DOUBLE_EQ(sm.Exp, 2 * 1.5 * ((159.0 / 10 - 14) / 1));
  // Too little for a positive rate: the preview takes 0.01, never an infinite or negative time.
  s.gm->ManaPowerBD = BigValue(1);
  sm.Timeleft(kWarAtk);
  EXPECT_DOUBLE_EQ(sm.Exp, 2 * 1.5 * 0.01);
  EXPECT_EQ(SkillsMain::TimeLeftText(sm.Target / sm.Exp), "22:13:20");
}

TEST(ArenaSkills, TheDescriptionBoxShowsTheBonusInTwoDecimalsUntilItReachesAThousand) {
  ArenaScene s;
  SkillsMain& sm = s.Get<SkillsMain>();
  struct Case {
    int skill;
    std::int32_t level;
    const char* bonus;
  };
  const Case cases[] = {
      {kWarAtk, 240, "\n\nBonus\n989.26%\n\nExp\n"},        {kWarAtk, 241, "\n\nBonus\n1,000%\n\nExp\n"},
      {kWarCritChance, 121, "\n\nBonus\n998.05%\n\nExp\n"}, {kWarCritChance, 122, "\n\nBonus\n1,020%\n\nExp\n"},
      {kDSFreezeDuration, 3, "\n\nBonus\n3s\n\nExp\n"},     {4, 7, "\n\nBonus\n14%\n\nExp\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    sm.Level(c.skill) = c.level;
    sm.ClickSkill(c.skill);
    EXPECT_EQ(sm.SkillSelected, c.skill + 1);
    EXPECT_NE(sm.Display().description.find(c.bonus), std::string::npos) << sm.Display().description;
  }
  sm.WarAtkLevel = 5;
  sm.WarAtkCurrentExp = 12;
  sm.ClickSkill(kWarAtk);
  EXPECT_EQ(sm.Display().title, "<color=#FF3F39>War Attack</color>");
  EXPECT_EQ(sm.Display().description.rfind("Multiply Warrior Attack by 1% per level.\n\nLevel\n5\n\nBonus\n", 0), 0u);
  EXPECT_EQ(sm.Display().description.substr(sm.Display().description.size() - 11), "\n12 / 2,500");
}

// While the window is hidden the ticks skip the box; showing the window again shows the selected skill as it is.
TEST(ArenaSkills, TheSelectedSkillsBoxIsCurrentWhenTheWindowShowsAgain) {
  ArenaScene s(true);
  SkillsMain& sm = s.Get<SkillsMain>();
  s.Get<OpenCloseFeature>().ArenaOpening();
  s.am->SkillsWindowOpening();
  s.Frames(1);
  ASSERT_TRUE(sm.WindowShown());
  EXPECT_EQ(sm.Display().title, "");
  EXPECT_EQ(sm.Display().description, "Click a skills\nfor more info");  // the opening's prompt
  sm.ClickSkill(kWarAtk);
  s.Get<OpenCloseFeature>().SetPanelShown(TabObject::ArenaFeature, false);  // as the pit window does
  s.Frames(1);
  ASSERT_FALSE(sm.WindowShown());
  sm.WarAtkCurrentExp = 2500;
  sm.WarAtkMana = BigValue(1);
  sm.Tick(kWarAtk);
  ASSERT_EQ(sm.WarAtkLevel, 1);
  s.Get<OpenCloseFeature>().SetPanelShown(TabObject::ArenaFeature, true);
  s.Frames(1);
  ASSERT_TRUE(sm.WindowShown());
  EXPECT_EQ(sm.Display().description.rfind("Multiply Warrior Attack by 1% per level.\n\nLevel\n1\n\nBonus\n", 0), 0u)
      << sm.Display().description;
}

TEST(ArenaSkills, TheExperienceBonusIsTheProductOfItsFourFactorsEachFrame) {
  ArenaScene s;
  SkillsMain& sm = s.Get<SkillsMain>();
  s.Frames(1);
  EXPECT_EQ(sm.SkillsExpBonus, 1);
  s.Get<ArenaShop>().SoulSkillsSpeed = 2;
  s.Get<TrophyMain>().ArenaSkill30Bonus = 0.1;
  s.Get<TrophyMain>().ArenaSkill70Bonus = 0.2;
  s.Get<TributeShop>().TSArenaSkillExp = 3;
  s.Get<PlazaPrestige>().ArenaSkill = 4;
  s.Frames(1);
  EXPECT_DOUBLE_EQ(sm.SkillsExpBonus, 1.5 * 1.3 * 1.3 * 1.2);
}

// Two skills across a level-up, a reclaim, an automatic refill, a reincarnation and a save and load, on the
// runtime's own clock.
TEST(ArenaSkills, ScriptedRunOfTwoSkillsKeepsTheirTimersWithTheirMana) {
  SkillScene s;
  SkillsMain& sm = *s.sm;
  GameManager& gm = *s.gm;
  // The automatic refill comes with the next auto-conjuring step while switched on.
  gm.AutoSpellOn = 0;
  s.Get<SoulShop>().AutoConj = 0;
  s.Get<SoulShop>().AutoConjTimer = 3;
  auto refill = [&s] {
    s.Get<SoulShop>().AutoConj = 1;
    s.Seconds(0.1);
    s.Get<SoulShop>().AutoConj = 0;
  };
  gm.SetManaInputBD(BigValue(1, 6));
  sm.AddMana(kWarAtk);
  sm.AddMana(kDSFreezeChance);
  const double shared = ((std::log10(1e6) + 150) / 10 - 14) / 1.6;
  sm.WarAtkCurrentExp = 2500 - shared / 2;
  s.Seconds(1.05);
  EXPECT_EQ(sm.WarAtkLevel, 1);  // the level-up
  EXPECT_EQ(sm.WarAtkExpToLevel, 5000);
  EXPECT_NEAR(sm.WarAtkCurrentExp, shared / 2, 1e-9);
  EXPECT_DOUBLE_EQ(sm.DSFreezeChanceCurrentExp, shared);

  // The reclaim empties both and stops them; the remembered amounts stay.
  s.Get<ReclaimMana>().ReclaimManaClick(false);
  EXPECT_EQ(sm.SkillActive, 0);
  EXPECT_FALSE(sm.IsInvoking("WarAttack") || sm.IsInvoking("DSFreezeChance"));
  s.Seconds(2);
  EXPECT_DOUBLE_EQ(sm.DSFreezeChanceCurrentExp, shared);

  // The automatic refill tops them up again from the free mana, and they tick a second later.
  refill();
  EXPECT_EQ(sm.WarAtkMana, BigValue(1, 6));
  EXPECT_EQ(sm.DSFreezeChanceMana, BigValue(1, 6));
  EXPECT_DOUBLE_EQ(sm.SkillActive, 1.6);
  s.Seconds(1.05);
  EXPECT_NEAR(sm.DSFreezeChanceCurrentExp, 2 * shared, 1e-12);

  // The reincarnation's arena reset takes the mana, never the levels.
  s.Get<AcceptReincarnation>().ArenaReset();
  EXPECT_TRUE(sm.WarAtkMana.IsZero());
  EXPECT_EQ(sm.TickOn(kWarAtk), 0);
  EXPECT_EQ(sm.WarAtkLevel, 1);
  refill();

  // A load restores the mana and the count, and the ticks resume 1 s after it.
  ArenaScene b;
  ASSERT_TRUE(s.LoadedInto(b));
  SkillsMain& loaded = b.Get<SkillsMain>();
  EXPECT_EQ(loaded.WarAtkMana, BigValue(1, 6));
  EXPECT_DOUBLE_EQ(loaded.SkillActive, 1.6);
  EXPECT_EQ(loaded.WarAtkLevel, 1);
  const double before = loaded.DSFreezeChanceCurrentExp;
  b.gm->SetEnabled(false);
  b.Get<GameInfo>().SetEnabled(false);
  b.gm->ManaPowerBD = BigValue(1, 150);
  b.Seconds(0.95);
  EXPECT_EQ(loaded.DSFreezeChanceCurrentExp, before);
  b.Seconds(0.1);
  EXPECT_DOUBLE_EQ(loaded.DSFreezeChanceCurrentExp, before + shared);
}

TEST(ArenaSkills, TheSpareSlotsComeBackFromASaveUnchanged) {
  ArenaScene s;
  SkillsMain& sm = s.Get<SkillsMain>();
  sm.MonsterPitRewardLevel = 7;
  sm.MonsterPitRewardMana = BigValue(123);
  sm.MonsterPitRewardCurrentExp = 4.5;
  sm.ChampionPitRewardExpToLevel = 9;
  auto b = s.SavedAndLoaded();
  ASSERT_NE(b, nullptr);
  const SkillsMain& loaded = b->Get<SkillsMain>();
  EXPECT_EQ(loaded.MonsterPitRewardLevel, 7);
  EXPECT_EQ(loaded.MonsterPitRewardMana, BigValue(123));
  EXPECT_EQ(loaded.MonsterPitRewardCurrentExp, 4.5);
  EXPECT_EQ(loaded.ChampionPitRewardExpToLevel, 9);
  EXPECT_EQ(loaded.ChampionPitRewardCurrentExp, 0);
}

}  // namespace
}  // namespace vork::test
