// Auto-conjuring: its step's summaries, class experience and refill clock, the fill rule and its gates, the
// reclaim of the Auto Spell mode, the column and spell switches with their markers, and the Auto Spell
// refill of the training modules and arena skills.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ConjuringScene.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace vork {
namespace {

using test::ConjuringScene;

// A scene whose auto-conjuring refills every switched-on spell of both columns at every step; the hub's own
// mana ticks are stopped so that the current mana is what a test sets.
struct AutoScene : ConjuringScene {
  AutoScene() {
    gm->SetEnabled(false);
    ac = &Get<AutoConjuring>();
    ac->AutoLeft = ac->AutoRight = 1;
    Get<SoulShop>().AutoConjTimer = 3;
    for (ConjuringSpell* s : spells) ac->SwitchOf(s->Id()) = 0;
  }
  // Only these spells are switched on.
  void Only(std::initializer_list<SpellId> ids) {
    for (SpellId id : ids) ac->SwitchOf(id) = 1;
  }
  void Step() { Frames(3, 0.1f / 3); }  // one auto-conjuring step
  AutoConjuring* ac = nullptr;
};

TEST(AutoConjuring, TheStepSumsTheLeftLevelsAndMultipliesTheBonusFactors) {
  ConjuringScene s;
  AutoConjuring& ac = s.Get<AutoConjuring>();
  s.Spell(SpellId::Abraca).Level() = 3;
  s.Spell(SpellId::Shaba).Level() = 4;
  s.Spell(SpellId::Dabra).Level() = 50;  // right levels are not counted
  s.Get<PlazaTown>().MagicSaveLevel = 2;
  s.Get<ClassesMain>().ConjurerConjuringBonus = 0.5;
  s.Get<SynergyMain>().Layer7Bonus = 0.25;
  s.Get<TributeMain>().AtomosConjBonusesLevel = 4;
  s.Get<ArenaBonus>().ABConjuringBonuses = 1;
  s.Get<DarknessMain>().ConjuringBonusAGLevel = 10;
  s.Get<CookingMain>().SRow2Buff = 0.1;
  s.Get<CookingMain>().SRow2Perma = 0.2;
  s.Get<PowerMana>().PowerV2ConjuringBonusesPermanent = 30;
  s.Get<TalentTreeMain>().ConjurerRightBonus = 0.01;
  s.Frames(3);
  EXPECT_EQ(ac.ConjTotalLvl, 7);
  double t = 1.1 * 1.5;
  t *= 1.25;
  t *= std::pow(1.0025, 4);
  t *= 2;
  t *= 1.5;
  t *= 1.1;
  t *= 1.2;
  t *= 1.3;
  t *= 0.07 + 1;
  EXPECT_EQ(ac.ConjuringBonusTotal, t);
  s.Get<AcceptChallenge>().Challenge14Goal = 1 << 30;  // a run that does not complete on its first frame
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  s.Frames(3);
  EXPECT_EQ(ac.ConjuringBonusTotal, 1);
}

TEST(AutoConjuring, RefillsEveryFiftyStepsUnlessTheSoulShopSpeedsItUp) {
  struct Case {
    std::int32_t timer;
    int steps;
  };
  for (const Case c : {Case{0, 50}, Case{1, 25}, Case{2, 10}, Case{3, 1}}) {
    SCOPED_TRACE(c.timer);
    AutoScene s;
    s.Get<SoulShop>().AutoConjTimer = c.timer;
    s.Only({SpellId::Hocus});
    ConjuringSpell& hocus = s.Spell(SpellId::Hocus);
    // The first step comes at 0.05 s, then one every 0.1 s: step k at 0.05 + 0.1 (k − 1).
    s.Frames(10 * (c.steps - 1) + 4, 0.01f);
    EXPECT_TRUE(hocus.Pool().IsZero());
    s.Frames(2, 0.01f);
    EXPECT_EQ(hocus.Pool(), hocus.EffectiveCost());
    EXPECT_EQ(s.ac->AutoSpeedTimer, 0);
  }
}

// The steps since the last refill are a 32-bit count: past the highest it wraps to the lowest, far below any
// refill period, and the refill waits.
TEST(AutoConjuring, TheRefillClockWrapsAtTheIntegerEdge) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t before, after;
    bool refilled;
  } const cases[] = {{std::numeric_limits<std::int32_t>::max(), kMin, false}, {kMin, kMin + 1, false}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    AutoScene s;
    s.Only({SpellId::Hocus});
    s.ac->AutoSpeedTimer = c.before;
    s.Step();
    EXPECT_EQ(s.ac->AutoSpeedTimer, c.after);
    EXPECT_EQ(s.Spell(SpellId::Hocus).Pool().IsZero(), !c.refilled);
  }
}

TEST(AutoConjuring, TheFillRaisesAPoolToExactlyOneCostFromTheCurrentManaAndSkipsWhatItCannotPay) {
  AutoScene s;
  GameManager& gm = *s.gm;
  s.Only({SpellId::Simsa, SpellId::Hocus, SpellId::Open, SpellId::Dabra});
  s.Spell(SpellId::Hocus).Pool() = BigValue(15);  // short of its 20
  gm.TotalManaSpellBD = BigValue(15);
  s.Spell(SpellId::Open).Pool() = BigValue(900);  // more than its 500: untouched
  gm.TotalManaSpellBD += BigValue(900);
  gm.CurrentManaBD = BigValue(4000);  // Simsa's 5,000 is out of reach, the others are not
  s.Step();
  EXPECT_TRUE(s.Spell(SpellId::Simsa).Pool().IsZero());
  EXPECT_EQ(s.Spell(SpellId::Hocus).Pool(), BigValue(20));
  EXPECT_EQ(s.Spell(SpellId::Open).Pool(), BigValue(900));
  EXPECT_TRUE(s.Spell(SpellId::Dabra).Pool().IsZero());  // 100,000
  EXPECT_EQ(gm.CurrentManaBD, BigValue(3995));
  EXPECT_TRUE(test::NearRel(gm.TotalManaSpellBD, BigValue(920), 1e-15));
  EXPECT_EQ(s.Spell(SpellId::Hocus).TickOn(), 1);
  // The mana held in pools counts against the total: a fill never makes them exceed it.
  gm.TotalManaBD = BigValue(925);
  s.Only({SpellId::Abraca});
  s.Step();
  EXPECT_TRUE(s.Spell(SpellId::Abraca).Pool().IsZero());
}

TEST(AutoConjuring, GatesKeepLockedSpellsOutOfTheFillAndHappisOnlyInTheSum) {
  AutoScene s;
  GameManager& gm = *s.gm;
  for (ConjuringSpell* spell : s.spells) s.ac->SwitchOf(spell->Id()) = 1;
  gm.MaxStage = 59;
  s.Step();
  for (ConjuringSpell* spell : s.spells) {
    const bool open = spell->Info().unlock.kind == SpellUnlock::Stage && spell->Info().unlock.stage <= 59;
    EXPECT_EQ(!spell->Pool().IsZero(), open) << spell->Info().name;
  }
  s.Get<ExpShopSpecial>().ExpSpecialConjuring1 = 1;
  s.Get<PlazaPrestige>().ConPerkI = 1;
  s.Spell(SpellId::Bibbidi).Level() = 35;  // stopped: neither counted nor filled
  gm.MaxStage = 225;
  s.Step();
  for (ConjuringSpell* spell : s.spells)
    EXPECT_EQ(spell->Pool().IsZero(), spell->Id() == SpellId::Bibbidi) << spell->Info().name;
  // Below stage 4 nothing at all.
  AutoScene low;
  low.Only({SpellId::Abraca});
  low.gm->MaxStage = 3;
  low.Step();
  EXPECT_TRUE(low.Spell(SpellId::Abraca).Pool().IsZero());
}

TEST(AutoConjuring, WithAutoSpellOnItReclaimsEverythingWhenTheSpellsNeedMoreThanIsFree) {
  AutoScene s;
  GameManager& gm = *s.gm;
  TrainingObject& sword = *s.Get<TrainingManager>().GetModule("Sword");
  s.Only({SpellId::Happis});  // counted from stage 4, filled only from 60
  gm.MaxStage = 10;
  gm.TotalManaBD = BigValue(1000000);
  gm.CurrentManaBD = BigValue(10000);  // less than Happis' 15,000, with nothing in the spells
  sword.SetCurrentManaBD(BigValue(990000));
  (*gm.OffenseGoalBD)[0] = BigValue(500000);
  gm.AutoSpellOn = 1;  // off: nothing is reclaimed
  s.Step();
  EXPECT_EQ(sword.currentManaBD(), BigValue(990000));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(10000));
  gm.AutoSpellOn = 0;
  s.Step();
  // Everything reclaimed, the goals kept: the module is refilled to its goal from the reclaimed mana.
  EXPECT_EQ(sword.currentManaBD(), BigValue(500000));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(500000));
  EXPECT_TRUE(s.Spell(SpellId::Happis).Pool().IsZero());  // and Happis still not filled below stage 60
}

TEST(AutoConjuring, ChallengeFourAndARunningOfflineLoopHoldTheRefillWhichComesAtOnceAfter) {
  AutoScene s;
  s.Get<SoulShop>().AutoConjTimer = 0;
  s.Only({SpellId::Abraca});
  s.gm->MaxStage = 100;  // short of the challenge's goal, so the run does not complete on its first frame
  s.Get<AcceptChallenge>().CurrentChallenge = 4;
  s.Frames(60, 0.1f);  // 60 steps: past the 50 of a refill
  EXPECT_TRUE(s.Spell(SpellId::Abraca).Pool().IsZero());
  EXPECT_GE(s.ac->AutoSpeedTimer, 50);
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  s.gm->OFC->SomethingDone = 1;  // a loop runs
  s.Step();
  EXPECT_TRUE(s.Spell(SpellId::Abraca).Pool().IsZero());
  s.gm->OFC->SomethingDone = 2;
  s.Step();
  EXPECT_EQ(s.Spell(SpellId::Abraca).Pool(), BigValue(20));
}

TEST(AutoConjuring, ConjuringClassesGetTheirExperienceOnceASecond) {
  ConjuringScene s;
  ClassesMain& c = s.Get<ClassesMain>();
  c.CurrentMainClass = 3;  // Conjurer
  c.CurrentSubClass = 4;   // Demonist
  c.ConjurerLevel = 85;
  c.ClassesMulti = 2;
  s.Spell(SpellId::Izzy).Level() = 100;
  s.Frames(9, 0.1f);  // steps at 0.05, 0.15, ... 0.85: nine
  EXPECT_EQ(c.ConjurerCurrentExp, 0);
  s.Frames(1, 0.1f);  // the tenth
  EXPECT_EQ(c.ConjurerCurrentExp, std::pow(100, 100 / 5000.0 + 1) * 2 * 1.5);
  // The Necromancer as sub class below its pairing level: (L + 1)^((L + 1)/5000 + 1) × the sub multiplier,
  // which the classes' refresh has derived by now (a new game's tenth).
  c.CurrentSubClass = 9;
  s.Get<BattlefieldMain>().BattlefieldLevel = 0;
  s.Frames(10, 0.1f);
  EXPECT_DOUBLE_EQ(c.SubClassesMulti, 0.1);
  EXPECT_DOUBLE_EQ(c.NecromancerCurrentExp, 1 * 0.1);
}

TEST(AutoConjuringSwitches, ColumnButtonsFlipTheirColumnAndShowItsOffMarkerAtOnce) {
  ConjuringScene s;
  AutoConjuring& ac = s.Get<AutoConjuring>();
  EXPECT_EQ(ac.AutoLeft, 0);  // a new game refills nothing until a column is switched on
  ac.AutoLeftOnOff();
  EXPECT_EQ(ac.AutoLeft, 1);
  EXPECT_FALSE(ac.Markers.leftOff);
  ac.AutoLeftOnOff();
  EXPECT_EQ(ac.AutoLeft, 0);
  EXPECT_TRUE(ac.Markers.leftOff);
  EXPECT_EQ(ac.AbracaOnOff, 1);  // the spell switches keep their values
  ac.AutoRight = 2;              // not a switch value: the button leaves it
  ac.AutoRightOnOff();
  EXPECT_EQ(ac.AutoRight, 2);
  s.Get<SoulShop>().AutoConj = 0;  // not owned: nothing
  ac.AutoLeftOnOff();
  EXPECT_EQ(ac.AutoLeft, 0);
}

TEST(AutoConjuringSwitches, SpellButtonsWorkOnlyInTheSetupModeAndTheOpeningShowsTheMarkers) {
  ConjuringScene s;
  AutoConjuring& ac = s.Get<AutoConjuring>();
  const auto k = static_cast<std::size_t>(IndexOf(SpellId::Azam));
  ac.AzamOnOffClick();  // setup mode off
  EXPECT_EQ(ac.AzamOnOff, 1);
  s.Get<Tooltip>().AutoConjSetting = 1;
  ac.AzamOnOffClick();
  EXPECT_EQ(ac.AzamOnOff, 0);
  EXPECT_FALSE(ac.Markers.on[k]);
  EXPECT_TRUE(ac.Markers.off[k]);
  ac.LabalaOnOff = 3;  // from a save: left alone, shown as on
  ac.LabalaOnOffClick();
  EXPECT_EQ(ac.LabalaOnOff, 3);
  ac.AutoConjStates();
  const auto labala = static_cast<std::size_t>(IndexOf(SpellId::Labala));
  EXPECT_TRUE(ac.Markers.on[labala]);
  EXPECT_FALSE(ac.Markers.off[labala]);
  EXPECT_TRUE(ac.Markers.off[k]);
  s.Get<SoulShop>().AutoConj = 0;
  ac.AutoConjStates();
  for (std::size_t j = 0; j < kSpellCount; ++j) EXPECT_FALSE(ac.Markers.on[j] || ac.Markers.off[j]);
}

// ---- the Auto Spell refill ------------------------------------------------------------------------------

struct RefillScene : AutoScene {
  RefillScene() {
    gm->AutoSpellOn = 0;
    gm->MaxStage = 2;  // no spell in the way: only the modules and skills
    training = &Get<TrainingManager>();
  }
  TrainingObject& Module(const char* name) { return *training->GetModule(name); }
  void Goal(bool defense, std::size_t i, double goal) {
    (*(defense ? gm->DefenseGoalBD : gm->OffenseGoalBD))[i] = BigValue(goal);
  }
  TrainingManager* training = nullptr;
};

TEST(AutoSpellRefill, ModulesGetTheirGoalsOrShareTheManaByTheirShortfalls) {
  {
    RefillScene s;
    s.Goal(false, 10, 30);  // Hammer, served first
    s.Goal(false, 2, 10);   // Bow
    s.gm->CurrentManaBD = BigValue(20);
    s.Step();
    EXPECT_EQ(s.Module("Hammer").currentManaBD(), BigValue(15));  // 20 × 30 / 40
    EXPECT_EQ(s.Module("Bow").currentManaBD(), BigValue(5));      // 20 × 10 / 40
    EXPECT_TRUE(s.gm->CurrentManaBD.IsZero());
  }
  {
    RefillScene s;
    s.Goal(true, 10, 10);  // Hammer2, short by 10: filled at once
    s.Goal(true, 2, 30);   // Bow2 gets its share of 15 cut to the 10 left
    s.gm->CurrentManaBD = BigValue(20);
    s.Step();
    EXPECT_EQ(s.Module("Hammer2").currentManaBD(), BigValue(10));
    EXPECT_EQ(s.Module("Bow2").currentManaBD(), BigValue(10));
  }
  {
    RefillScene s;  // a module above its goal keeps its mana and lowers the total, so the shares grow
    s.Goal(false, 10, 30);
    s.Goal(false, 2, 10);
    s.Goal(false, 0, 0);
    s.Module("Sword").SetCurrentManaBD(BigValue(20));
    s.gm->CurrentManaBD = BigValue(20);
    s.Step();
    EXPECT_EQ(s.Module("Sword").currentManaBD(), BigValue(20));
    EXPECT_EQ(s.Module("Hammer").currentManaBD(), BigValue(20));  // min(20 × 30 / 20, 20)
    EXPECT_TRUE(s.Module("Bow").currentManaBD().IsZero());
  }
  {
    RefillScene s;  // covered goals end exactly at the goal
    s.Goal(false, 4, 123.5);
    s.Goal(true, 4, 77);
    s.gm->CurrentManaBD = BigValue(1000);
    s.Step();
    EXPECT_EQ(s.Module("Claymore").currentManaBD(), BigValue(123.5));
    EXPECT_EQ(s.Module("Claymore2").currentManaBD(), BigValue(77));
    EXPECT_TRUE(test::NearRel(s.gm->CurrentManaBD, BigValue(799.5), 1e-15));
  }
}

TEST(AutoSpellRefill, ANonPositiveShortfallTotalGivesAShortModuleWhatIsLeft) {
  RefillScene s;
  s.Goal(false, 10, 30);
  s.Goal(false, 0, 0);
  s.Module("Sword").SetCurrentManaBD(BigValue(50));  // 20 over: the total is −20
  s.gm->CurrentManaBD = BigValue(12);
  s.Step();
  EXPECT_EQ(s.Module("Hammer").currentManaBD(), BigValue(12));
  EXPECT_TRUE(s.gm->CurrentManaBD.IsZero());
}

TEST(AutoSpellRefill, ArenaSkillsAreRefilledOrLoweredToTheirGoalsAlsoInChallengeTen) {
  RefillScene s;
  s.Get<AcceptChallenge>().CurrentChallenge = 10;
  s.Goal(false, 10, 30);
  SkillsMain& skills = s.Get<SkillsMain>();
  (*s.gm->WarriorSkills)[0] = BigValue(40);
  (*s.gm->WarriorSkills)[3] = BigValue(5);
  skills.WarSpeedMana = BigValue(9);  // above its goal of 5: lowered
  (*s.gm->ShadowSkills)[4] = BigValue(100);
  skills.DSAtkMana = BigValue(7);  // goal 0: skipped
  s.gm->CurrentManaBD = BigValue(50);
  s.Step();
  EXPECT_TRUE(s.Module("Hammer").currentManaBD().IsZero());  // the modules wait out challenge 10
  EXPECT_EQ(skills.WarAtkMana, BigValue(40));
  EXPECT_EQ(skills.WarSpeedMana, BigValue(5));
  EXPECT_EQ(skills.DSExpMana, BigValue(14));  // what was left: 50 − 40 + 4
  EXPECT_EQ(skills.DSAtkMana, BigValue(7));
  EXPECT_TRUE(s.gm->CurrentManaBD.IsZero());
  // With Auto Spell off nothing is touched.
  s.gm->AutoSpellOn = 1;
  s.gm->CurrentManaBD = BigValue(1000);
  s.Step();
  EXPECT_EQ(skills.DSExpMana, BigValue(14));
}

}  // namespace
}  // namespace vork
