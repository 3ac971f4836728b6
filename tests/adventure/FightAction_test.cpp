// The skill bar: keys and buttons through injected frames, cooldowns and their labels, the skill clock at
// slow frame rates, the timed effects (poison, regeneration, buff), the charges, the portal rule and the two
// automatic modes.
#include <gtest/gtest.h>

#include <string>

#include "AdventureScene.h"
#include "platform/Input.h"
#include "platform/Services.h"

namespace vork {
namespace {

using platform::Key;

// The adventure scene with the adventure tab open, a fixed minion (100 a hit through the foe's defense of 20)
// and a foe that a hit does not kill.
struct SkillScene : test::AdventureScene {
  // The order matters: NewFight spawns the foe with the health set just before it and fills the
  // minion up to the maximum that FixedMinion gave. The tab is opened because the keys act only
  // while the adventure is shown.
  SkillScene() {
    FixedMinion(120, 10, 1000);
    spawner.foe.health = 1e6;
    NewFight();
    m.Get<OpenCloseFeature>()->ShowTab("AdventureFeature");
    input = runtime->services().input;
    // A source separate from the fight's own, so that its count of draws shows this roll alone.
    fa->Rand = &skillRandom;  // the automatic double attack's roll
  }
  // The default of 0.05 s is exactly one skill step, which takes 5 off every running cooldown.
  // Cooldowns are in hundredths of a second, so 250 is 2.5 s and lasts 50 frames.
  void Frame(float dt = 0.05f) { runtime->Step(dt); }
  void Frames(int n, float dt = 0.05f) {
    for (int k = 0; k < n; ++k) Frame(dt);
  }
  // The keys go down together and one frame sees them all. Letting go afterwards makes the next
  // call a new press of the same key. Each call costs one frame, and so one skill step.
  void Press(std::initializer_list<Key> keys) {
    for (Key k : keys) input->PressKey(k);
    Frame();
    for (Key k : keys) input->ReleaseKey(k);
  }
  double FoeHealth() const { return mm->MonsterCurrentHealth; }
  // Fills a new display on each call, so the text comes from the present cooldown and not from an
  // earlier one. The skill's enum value is the index.
  std::string CoolDownText(FightSkill skill) const {
    FightActionDisplay d;
    fa->FillDisplay(d);
    return d.cooldownText[static_cast<int>(skill)];
  }

  platform::Input* input = nullptr;
  test::ScriptedRandom skillRandom;
};

TEST(SkillBarKeys, EachKeyFiresItsSkillOnceAndSetsItsCooldown) {
  struct Case {
    Key key;
    FightSkill skill;
    float cooldown;
    double foeHealthLost;
  };
  // A plain hit takes 120 - 20 = 100 and the double attack lands two of them. The debuff does not
  // hit but takes a quarter of the foe's health. Healing is absent because at full health it would
  // do nothing; it has its own test.
  const Case cases[] = {
      {Key::Q, FightSkill::BasicAttack, 250, 100},    {Key::W, FightSkill::DoubleAttack, 600, 200},
      {Key::E, FightSkill::PoisonAttack, 3000, 100},  {Key::R, FightSkill::ParalyzeAttack, 2000, 100},
      {Key::A, FightSkill::BlockAttack, 4000, 0},     {Key::S, FightSkill::AbsorbAttack, 3000, 0},
      {Key::D, FightSkill::CounterAttack, 5000, 0},   {Key::F, FightSkill::ParryAttack, 3000, 0},
      {Key::X, FightSkill::Regen, 9000, 0},           {Key::C, FightSkill::Buff, 8000, 0},
      {Key::V, FightSkill::Debuff, 8000, 1e6 * 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::KeyName(c.key)));
    // A new scene for each key, so no cooldown, charge or poison of an earlier case reaches this
    // one.
    SkillScene s;
    const double before = s.FoeHealth();
    s.Press({c.key});
    // The frame's skill step ran before the keys, so the fresh cooldown is untouched.
    EXPECT_EQ(s.fa->CoolDown(c.skill), c.cooldown);
    EXPECT_EQ(before - s.FoeHealth(), c.foeHealthLost);
    s.Press({c.key});  // not ready: nothing more
    EXPECT_EQ(before - s.FoeHealth(), c.foeHealthLost);
    // The refused press did not restart the cooldown, and its frame took one step off: 250 becomes
    // 245.
    EXPECT_EQ(s.fa->CoolDown(c.skill), c.cooldown - 5);
  }
}

TEST(SkillBarKeys, KeysOfOneFrameAllActAndSetTheirCharges) {
  SkillScene s;
  s.Press({Key::A, Key::S, Key::D, Key::F, Key::R});
  // Two charges, one for each of the two monster attacks the skill blocks; the other skills hold a
  // single one.
  EXPECT_EQ(s.fa->BlockAttackOnOff, 2);
  EXPECT_EQ(s.fa->AbsorbAttackOnOff, 1);
  EXPECT_EQ(s.fa->CounterAttackOnOff, 1);
  EXPECT_EQ(s.fa->ParryAttackOnOff, 1);
  EXPECT_EQ(s.fa->ParalyzeOnOff, 1);
  EXPECT_EQ(s.LastLine(), "\n<color=#56008E>You paralyzed the monster.</color>");
}

TEST(SkillBarKeys, IgnoredWhileTypingOrWhileTheAdventureIsNotFullyShown) {
  SkillScene s;
  s.input->SetTextFieldFocused(true);
  s.Press({Key::Q});
  EXPECT_EQ(s.fa->BasicAttackCD, 0.0f);
  // The focus is cleared before the tab is changed, so each of the two conditions is seen to block
  // the key alone.
  s.input->SetTextFieldFocused(false);
  s.m.Get<OpenCloseFeature>()->ShowTab("MinionFeature");
  s.Press({Key::Q});
  EXPECT_EQ(s.fa->BasicAttackCD, 0.0f);
  // The button works whatever the screen shows.
  s.fa->BasicAttack();
  EXPECT_EQ(s.fa->BasicAttackCD, 250.0f);
}

TEST(SkillBarCooldowns, BasicAttackCountsDownInFiftyStepsAndItsLabelFollows) {
  SkillScene s;
  s.Press({Key::Q});
  EXPECT_EQ(s.CoolDownText(FightSkill::BasicAttack), "2.5 s");
  // 49 steps take 245, leaving 5. That is 0.05 s, which the label shows rounded up as 0.1; at zero
  // the label is empty.
  s.Frames(49);
  EXPECT_EQ(s.fa->BasicAttackCD, 5.0f);
  EXPECT_EQ(s.CoolDownText(FightSkill::BasicAttack), "0.1 s");
  s.Frame();
  EXPECT_EQ(s.fa->BasicAttackCD, 0.0f);
  EXPECT_EQ(s.CoolDownText(FightSkill::BasicAttack), "");
}

TEST(SkillBarCooldowns, AtTenFramesASecondOneStepAFrameAndTheBacklogWaits) {
  SkillScene s;
  // Called directly, so no frame has passed when the slow ones begin.
  s.fa->BasicAttack();
  s.Frames(10, 0.1f);  // one second of slow frames: ten steps, not twenty
  // Each frame adds 0.1 s but runs only one step of 0.05 s. Ten frames therefore take off 50, and
  // the other half second stays in DeltaSkill.
  EXPECT_EQ(s.fa->BasicAttackCD, 200.0f);
  EXPECT_FLOAT_EQ(s.fa->DeltaSkill, 0.5f);
  for (int k = 1; k <= 5; ++k) {  // the backlog, one step a frame
    // A frame of no length adds no time, so each step here is paid from the backlog.
    s.Frame(0.0f);
    EXPECT_EQ(s.fa->BasicAttackCD, 200.0f - 5 * k);
  }
  // More frames than the remaining backlog needs. The value is then read rather than written out,
  // since the float remainder may end just under one step.
  s.Frames(10, 0.0f);
  const float worked = s.fa->BasicAttackCD;
  EXPECT_LT(s.fa->DeltaSkill, 0.05f);
  s.Frame(0.0f);
  EXPECT_EQ(s.fa->BasicAttackCD, worked) << "nothing left to work off";
}

TEST(SkillBarCooldowns, BuffTalentOfEightThousandLeavesTheBuffReadyAtOnce) {
  SkillScene s;
  s.m.Get<TalentTreeMain>()->BeastmasterBuffStatsBonus = 8000;
  s.fa->Buff();
  EXPECT_EQ(s.fa->IncreaseStatsCD, 0.0f);
  // The effect is cleared by hand, so that 1,200 afterwards can only come from the second call.
  s.fa->IncreaseStatsOnOff = 0;
  s.fa->Buff();
  EXPECT_EQ(s.fa->IncreaseStatsOnOff, 1200);
}

// ---- effects -------------------------------------------------------------------------------------------------

TEST(SkillBarEffects, PoisonHitsTwoPercentEverySecondFromOneSecondOn) {
  SkillScene s;
  s.fa->PoisonAttack();
  // Taken after the skill's own hit of 100, so that the differences below hold the poison alone.
  const double after = s.FoeHealth();
  s.Frames(19);
  EXPECT_EQ(s.FoeHealth(), after);
  s.Frame();
  EXPECT_EQ(after - s.FoeHealth(), 1e6 / 50);
  EXPECT_EQ(s.LastLine(), "\n<color=#00A200>The poison damage the monster for 20,000 HP.</color>");
  s.Frames(20);
  // The second hit is again 20,000 to the unit, although the foe is no longer full: the two
  // percent are of its maximum health, not of what is left.
  EXPECT_EQ(after - s.FoeHealth(), 2 * 1e6 / 50);
  // A dead foe stops the phase.
  s.ptf->MonsterDead = true;
  // The phase counter is compared over one direct step. With a dead foe it must neither advance
  // nor start again.
  const std::int32_t phase = s.fa->PoisonOnOff;
  s.fa->Skill();
  EXPECT_EQ(s.fa->PoisonOnOff, phase);
}

TEST(SkillBarEffects, PortalRuleStopsPoisonAndDebuffButNotTheAttacks) {
  SkillScene s;
  s.sm->CurrentMap = 18;  // its portal (the second) stands
  s.fa->PoisonAttack();
  s.fa->Debuff();
  // A refused skill costs nothing: its cooldown stays at zero, so the poison can be used as soon
  // as the portal is down.
  EXPECT_EQ(s.fa->PoisonAttackCD, 0.0f);
  EXPECT_EQ(s.fa->WeakenMonsterCD, 0.0f);
  EXPECT_EQ(s.fa->PoisonOnOff, 0);
  s.fa->ParalyzeAttack();
  EXPECT_EQ(s.fa->ParalyzeAttackCD, 2000.0f);
  s.mp->DimensionalDead2 = 1;
  s.fa->PoisonAttack();
  EXPECT_EQ(s.fa->PoisonOnOff, 1);
}

TEST(SkillBarEffects, DebuffCutsTheFoesStatsButNotItsMaximumHealth) {
  SkillScene s;
  s.fa->Debuff();
  // Each value is three quarters of the spawner's: attack 30 becomes 22.5, defense 20 becomes 15.
  // The maximum stays, so shares taken of it, such as the poison's, do not shrink.
  EXPECT_EQ(s.mm->MonsterCurrentHealth, 750000.0);
  EXPECT_EQ(s.mm->MonsterMaxHealth, 1e6);
  EXPECT_EQ(s.mm->MonsterAttack, 22.5);
  EXPECT_EQ(s.mm->MonsterDefense, 15.0);
  EXPECT_EQ(s.mm->MonsterCriticalChance, 3.75);
  EXPECT_EQ(s.mm->MonsterCriticalDamage, 37.5);
  EXPECT_EQ(s.mm->MonsterEvadeChance, 3.75);
  EXPECT_EQ(s.fa->WeakenMonsterOnOff, 1);
}

TEST(SkillBarEffects, HealHalfOrToFullAndNothingAtFullHealth) {
  struct Case {
    double health, after;
    float cooldown;
    const char* line;
  };
  // The heal is half the maximum of 1,000, cut to what is missing: 300 becomes 800, but 900 gains
  // 100, and the line names that 100. A null line means a refusal, with no log entry and no
  // cooldown.
  const Case cases[] = {
      {1000, 1000, 0, nullptr},
      {500, 1000, 7500, "\n<color=#00FF00>You heal yourself for 500 HP.</color>"},
      {300, 800, 7500, "\n<color=#00FF00>You heal yourself for 500 HP.</color>"},
      {900, 1000, 7500, "\n<color=#00FF00>You heal yourself for 100 HP.</color>"},
      {1250, 1250, 0, nullptr},  // above the maximum once a stat buff ends: left alone, not cut down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    SkillScene s;
    s.pm->PetCurrentHealth = c.health;
    const std::string last = s.LastLine();
    s.fa->Heal();
    EXPECT_EQ(s.pm->PetCurrentHealth, c.after);
    EXPECT_EQ(s.fa->HealCD, c.cooldown);
    EXPECT_EQ(s.LastLine(), c.line != nullptr ? std::string(c.line) : last);
  }
}

TEST(SkillBarEffects, RegenHealsAtMostSixTimesAndWaitsAtFullHealth) {
  SkillScene s;
  s.pm->PetCurrentHealth = 100;
  s.fa->Regen();
  s.Frames(19);
  EXPECT_EQ(s.pm->PetCurrentHealth, 100.0);
  s.Frame();
  EXPECT_EQ(s.pm->PetCurrentHealth, 150.0);
  EXPECT_EQ(s.LastLine(), "\n<color=#00FF00>Regen heal you for 50 HP.</color>");
  // Regeneration starts at 600 and loses 5 a step, so it ends after 120 steps with six heals of
  // 50: 100 + 300 = 400. The extra frames show that no seventh follows.
  s.Frames(200);
  EXPECT_EQ(s.pm->PetCurrentHealth, 400.0) << "six heals of 5 % over 6 s";
  EXPECT_EQ(s.fa->RegenOnOff, 0);

  // At full health the time runs but the phase waits; the missing rest is healed in full.
  SkillScene f;
  f.fa->Regen();
  f.Frames(10);
  // The time left fell by 50 in ten frames, but the phase is still at its first value, so time
  // spent at full health is lost for healing.
  EXPECT_EQ(f.fa->RegenCount, 1);
  EXPECT_EQ(f.fa->RegenOnOff, 550);
  f.pm->PetCurrentHealth = 980;
  // The phase starts to move only now, and the heal comes with the twentieth frame. It would be 50
  // but is cut to the missing 20.
  f.Frames(20);
  EXPECT_EQ(f.pm->PetCurrentHealth, 1000.0);
  EXPECT_EQ(f.LastLine(), "\n<color=#00FF00>Regen heal you for 20 HP.</color>");
  // Above the maximum the phase waits too, and the health is not cut down to it.
  f.pm->PetCurrentHealth = 1250;
  const std::int32_t phase = f.fa->RegenCount;
  // Twice the time between two heals, so a phase that did not wait would show.
  f.Frames(40);
  EXPECT_EQ(f.pm->PetCurrentHealth, 1250.0);
  EXPECT_EQ(f.fa->RegenCount, phase);
}

TEST(SkillBarEffects, BuffRaisesTheStatsForTwelveSeconds) {
  SkillScene s;
  s.fa->Buff();
  EXPECT_EQ(s.LastLine(), "\n<color=#004B5E>You buff yourself increasing stats by 25%.</color>");
  // The buff's 1,200 lose 5 a step, so 239 steps leave 5 and the next ends it.
  s.Frames(239);
  EXPECT_EQ(s.fa->IncreaseStatsOnOff, 5);
  s.Frame();
  EXPECT_EQ(s.fa->IncreaseStatsOnOff, 0);
}

TEST(SkillBarEffects, DefensiveSkillsNeedALiveMinionRegenAndBuffDoNot) {
  SkillScene s;
  s.ptf->PetDead = true;
  for (Key k : {Key::A, Key::S, Key::D, Key::F, Key::Q, Key::Z}) s.Press({k});
  EXPECT_EQ(s.fa->BlockAttackOnOff + s.fa->AbsorbAttackOnOff + s.fa->CounterAttackOnOff + s.fa->ParryAttackOnOff, 0);
  EXPECT_EQ(s.fa->BasicAttackCD, 0.0f);
  // Both start while the minion is dead. The frame's skill step comes before the keys, so the two
  // times are still whole.
  s.Press({Key::X, Key::C});
  EXPECT_EQ(s.fa->RegenOnOff, 600);
  EXPECT_EQ(s.fa->IncreaseStatsOnOff, 1200);
}

// ---- automatic modes and switches ----------------------------------------------------------------------------

TEST(SkillBarAuto, BasicAttackAndBlockRunWhileHiddenAndTheBlockAlsoWhileDead) {
  SkillScene s;
  s.m.Get<OpenCloseFeature>()->ShowTab("MinionFeature");
  // 1 means bought and switched on. The hidden tab stops the keys but not this mode.
  s.m.Get<SoulShop>()->BABlockAuto = 1;
  const double before = s.FoeHealth();
  s.Frame();
  EXPECT_EQ(before - s.FoeHealth(), 100.0);
  EXPECT_EQ(s.fa->BlockAttackOnOff, 2);
  s.Frames(49);
  EXPECT_EQ(before - s.FoeHealth(), 100.0);
  // The step that brings the cooldown to zero also lets the next attack go in the same frame, so
  // the hits are exactly 50 frames apart.
  s.Frame();
  EXPECT_EQ(before - s.FoeHealth(), 200.0) << "every 2.5 s";
  s.ptf->PetDead = true;
  s.fa->BlockAttackOnOff = 0;
  // The block's cooldown is 4,000 and would hide the result, so it is cleared by hand. The same is
  // done again after the switch.
  s.fa->BlockAttackCD = 0;
  s.Frame();
  EXPECT_EQ(s.fa->BlockAttackOnOff, 2);
  // Switched off: nothing more.
  s.fa->BABlockAutoOnOff();
  // 2 means bought but switched off, so the purchase is not lost.
  EXPECT_EQ(s.m.Get<SoulShop>()->BABlockAuto, 2);
  s.fa->BlockAttackOnOff = 0;
  s.fa->BlockAttackCD = 0;
  s.Frame();
  EXPECT_EQ(s.fa->BlockAttackOnOff, 0);
}

TEST(SkillBarAuto, SwitchesFlipOnlyTheirTwoValues) {
  SkillScene s;
  SoulShop& sos = *s.m.Get<SoulShop>();
  s.fa->BABlockAutoOnOff();
  // From 0 the switch must not move, or it would give the mode to a player who has not bought it.
  EXPECT_EQ(sos.BABlockAuto, 0) << "not bought";
  sos.BABlockAuto = 1;
  s.fa->BABlockAutoOnOff();
  EXPECT_EQ(sos.BABlockAuto, 2);
  s.fa->BABlockAutoOnOff();
  EXPECT_EQ(sos.BABlockAuto, 1);
  s.fa->TTOnOff();
  EXPECT_EQ(s.fa->SkillTooltipOnOff, 1);
  s.fa->TTOnOff();
  EXPECT_EQ(s.fa->SkillTooltipOnOff, 0);
  s.fa->SkillTooltipOnOff = 5;
  s.fa->TTOnOff();
  // A value that is neither 0 nor 1 is left alone.
  EXPECT_EQ(s.fa->SkillTooltipOnOff, 5);
}

TEST(SkillBarAuto, DoubleAttackRollsAfterSixSecondsAndWaitsThroughADeadFoe) {
  SkillScene s;
  s.m.Get<TalentTreeMain>()->BeastmasterDoubleAutoBonus = 30;
  // The chance is 30, and a roll equal to it counts as a hit.
  s.skillRandom.Add({30.5f, 30});  // a miss (restarts the six seconds), then a hit exactly on the chance
  // The steps whose summed 0.05 s first reach six seconds (the double sum falls just short at 120).
  int steps = 0;
  // Adds 0.05 as a double, the same way the skill's timer does. Writing 120 instead would put
  // every check below one frame too early.
  for (double t = 0; t < 6; t += 0.05) ++steps;
  ASSERT_EQ(steps, 121);
  s.Frames(steps - 1);
  EXPECT_EQ(s.skillRandom.taken, 0);
  s.Frame();
  EXPECT_EQ(s.skillRandom.taken, 1);
  EXPECT_EQ(s.fa->DoubleAttackTime, 0.0);
  EXPECT_EQ(s.fa->AutoDoubleAttack, 0);
  // The timer and the roll go on with a dead foe; only the attack itself waits.
  s.ptf->MonsterDead = true;
  s.Frames(steps);
  EXPECT_EQ(s.skillRandom.taken, 2);
  EXPECT_EQ(s.fa->AutoDoubleAttack, 1) << "armed, waiting for a live foe";
  const double before = s.FoeHealth();
  s.Frame();
  EXPECT_EQ(s.fa->AutoDoubleAttack, 1);
  s.ptf->MonsterDead = false;
  s.Frame();
  // Two hits of 100 in the first frame with a live foe. The attack then sets its normal cooldown
  // and disarms, so one won roll gives one attack.
  EXPECT_EQ(before - s.FoeHealth(), 200.0);
  EXPECT_EQ(s.fa->DoubleAttackCD, 600.0f);
  EXPECT_EQ(s.fa->AutoDoubleAttack, 0);
}

TEST(SkillBarDisplay, IconsFollowTheirCountersAndTheTooltipsKeepTheirTexts) {
  SkillScene s;
  s.fa->ParalyzeAttack();
  s.fa->Regen();
  FightActionDisplay d;
  s.fa->FillDisplay(d);
  // The second icon belongs to the paralysis and the seventh to the regeneration; the other seven
  // have empty counters.
  EXPECT_EQ(d.buffShown, (std::array<bool, 9>{false, true, false, false, false, false, true, false, false}));
  EXPECT_TRUE(d.babBlockOffShown);
  s.fa->TTBlockAttack();
  EXPECT_EQ(s.fa->FightSkillText, "Block 25% of the next\n2 monster attacks");
  s.fa->BABlockAutoInfo();
  EXPECT_EQ(s.fa->FightSkillText, "Turn ON/OFF Basic attack\n& Block Auto\n(if purchased)");
}

}  // namespace
}  // namespace vork
