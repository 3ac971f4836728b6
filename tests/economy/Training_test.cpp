// The mage tower: the authored module list, the level purchase of one update (the cap per span, the inverse
// triangle at and around triangular numbers), the tick with its fed modules, the totals, the soul grant,
// the add and lower buttons, the saved form and the tab's tick period.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "EconomyScene.h"
#include "core/base/KeyedTexts.h"
#include "core/base/Utils.h"
#include "economy/TrainingModules.h"

namespace vork {
namespace {

using test::EconomyScene;

TrainingObject Module(double base, double level = 0, const BigValue& power = BigValue()) {
  TrainingModuleRow row;
  row.name = "Sword";
  row.EXPBase = base;
  row.EXPMultiplier = base;
  TrainingObject m(row);
  m.SetCurrentLevel(level);
  m.SetCurrentPowerBD(power);
  return m;
}

TEST(TrainingModules, TheShippedListHasEveryModuleTheGameLooksUp) {
  const auto all = TrainingModules::All();
  auto find = [&](std::string_view name) -> const TrainingModuleRow* {
    for (const TrainingModuleRow& row : all)
      if (row.name == name) return &row;
    return nullptr;
  };
  for (const char* weapon :
       {"Sword", "Axe", "Bow", "Spear", "Claymore", "Mace", "Partisan", "Crossbow", "Katana", "Guisarme", "Hammer"}) {
    SCOPED_TRACE(weapon);
    ASSERT_NE(find(weapon), nullptr);
    ASSERT_NE(find(std::string(weapon) + "2"), nullptr);
    EXPECT_EQ(find(weapon)->position, find(std::string(weapon) + "2")->position);  // the twins share a slot index
  }
  for (const char* weapon : {"Sword", "Axe", "Bow", "Spear"}) {
    const TrainingModuleRow* fed = find(TrainingManager::FedModule(weapon));
    ASSERT_NE(fed, nullptr) << weapon;
    EXPECT_EQ(fed->type, TrainingType::Defense);
  }
  for (const TrainingModuleRow& row : all) EXPECT_GT(row.EXPBase, 0) << row.name;
}

// What the spells tab calls each module: the spell it teaches. The partner modules have no spell and keep
// their names.
TEST(TrainingModules, EachWeaponModuleCarriesTheTitleOfItsSpell) {
  const std::pair<const char*, const char*> kTitles[] = {
      {"Sword", "Magic Missile"},
      {"Axe", "Fire Bolt"},
      {"Bow", "Lightning Bolt"},
      {"Spear", "Poison Cloud"},
      {"Claymore", "Ice Lance"},
      {"Mace", "Sleep"},
      {"Partisan", "Firewall"},
      {"Crossbow", "Phantom Soldiers"},
      {"Katana", "Animated Blades"},
      {"Guisarme", "Suffocation"},
      {"Hammer", "Summon Dragon"},
      {"Sword2", "Disintegrate Water"},
      {"Axe2", "Fire Ball"},
      {"Bow2", "Chain Lightning"},
      {"Spear2", "Acid Bath"},
      {"Claymore2", "Devil's Fork"},
      {"Mace2", "Coma"},
      {"Partisan2", "Blazing Invocation"},
      {"Crossbow2", "Revenants"},
      {"Katana2", "Blade Fury"},
      {"Guisarme2", "Death Grip"},
      {"Hammer2", "Summon Hydra"},
      {"Body", "Body"},
      {"Dodge", "Dodge"},
  };
  for (const auto& [module, title] : kTitles) EXPECT_EQ(TrainingModules::TitleOf(module), title) << module;
  EXPECT_EQ(TrainingModules::TitleOf("Unknown"), "Unknown");
}

TEST(TrainingModules, ABadRowNamesItsLine) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"Sword Attack 0 100 100\n", "six fields"},
      {"# comment\n\nSword Magic 0 100 100 1\n", ":3: the type"},
      {"Sword Attack 11 100 100 1\n", "position"},
      {"Sword Attack 1.5 100 100 1\n", "position"},
      {"Sword Attack 0 0 100 1\n", "EXPBase"},
      {"Sword Attack 0 1e999 100 1\n", "EXPBase"},
      {"Sword Attack 0 100 -1 1\n", "EXPMultiplier"},
      {"Sword Attack 0 100 100 x\n", "bonusIncrement"},
      {"Sword Attack 0 100 100 1\nSword Defense 1 100 100 1\n", ":2: the name \"Sword\""},
      {"Sword Attack 0 100 100 1 \"Magic Missile\n", "the title is the last field"},
      {"Sword Attack 0 100 100 \"Magic\" 1\n", "the title is the last field"},
      {"Sword Attack 0 100 100 1 \"\"\n", "the title is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      TrainingModules::Parse("training/test.txt", c.text);
      ADD_FAILURE() << "parsed";
    } catch (const content::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
  const auto rows =
      TrainingModules::Parse("t", "  Bow\tDefense 10 2.5e3 0 -3\r\nAxe Attack 1 1 1 1 \"Fire Bolt\" \r\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].title, "Bow");
  EXPECT_EQ(rows[1].title, "Fire Bolt");
  EXPECT_EQ(rows[0].type, TrainingType::Defense);
  EXPECT_EQ(rows[0].position, 10);
  EXPECT_EQ(rows[0].EXPBase, 2500);
  EXPECT_EQ(rows[0].bonusIncrement, -3);
}

TEST(TrainingUpdate, AtMostOneLevelPerFiftiethOfASecondAtSpeedOne) {
  struct Case {
    double time;
    double spellLevelBonus;  // trophy-shop speed
    double levels;
  };
  const Case cases[] = {
      {1, 0, 50},  {static_cast<double>(0.02f), 0, 1}, {0.5, 0, 25},
      {1, 1, 100}, {static_cast<double>(0.02f), 1, 2}, {3600, 0, 180000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EconomyScene s;
    s.Get<TrophyMain>().SpellLevel1Bonus = c.spellLevelBonus;
    TrainingObject& m = *s.Get<TrainingManager>().GetModule("Sword");
    m.SetCurrentPowerBD(BigValue(1, 40));
    EXPECT_EQ(m.Update(c.time), c.levels);
    EXPECT_EQ(m.currentLevel(), c.levels);
  }
}

TEST(TrainingUpdate, TooLittlePowerBuysWhatItCovers) {
  TrainingObject m = Module(10, 0, BigValue(35));  // the cap, 50 levels, would cost 12,750
  EXPECT_EQ(m.Update(1), 2);
  EXPECT_EQ(m.currentLevel(), 2);
  EXPECT_EQ(m.currentPowerBD(), BigValue(5));
  EXPECT_EQ(m.currentValueBD(), BigValue(2));
  EXPECT_EQ(m.currentBonusBD(), BigValue(2));  // no bonus sources: the value itself
  EXPECT_EQ(m.Update(1), 0);
  EXPECT_EQ(m.powerRequiredBD(), BigValue(10 + 2 * 10));
  EXPECT_EQ(Module(250).powerRequiredBD(), BigValue(250));  // level 0: the base alone
}

// Power that is exactly the price of n levels buys n: the inverse triangle through a square root lands a hair
// below a triangular number often enough that a plain floor would buy one level too few.
TEST(TrainingUpdate, ThePriceOfNLevelsBuysNAtAndAroundTriangularNumbers) {
  int checked = 0;
  for (double base : {1.0, 3.0, 10.0, 7.77, 100.0, 1e12, 2e5, 0.3}) {
    for (double level : {0.0, 1.0, 6.0, 44.0, 1234.0, 98765.0, 3.1e6}) {
      for (double n : {1.0, 2.0, 3.0, 9.0, 10.0, 27.0, 49.0, 50.0}) {
        const BigValue price = Module(base).LevelCost(level, n);
        SCOPED_TRACE(std::to_string(base) + " from " + std::to_string(level) + " buying " + std::to_string(n));
        TrainingObject exact = Module(base, level, price);
        ASSERT_EQ(exact.Update(1), n);
        ASSERT_EQ(exact.currentPowerBD(), BigValue());
        TrainingObject short1 = Module(base, level, price * BigValue(1 - 1e-12));
        ASSERT_EQ(short1.Update(1), n - 1);
        ASSERT_GE(short1.currentPowerBD(), BigValue());
        if (n < 50) {
          TrainingObject over = Module(base, level, price * BigValue(1 + 1e-12));
          ASSERT_EQ(over.Update(1), n);
          ASSERT_GT(over.currentPowerBD(), BigValue());
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 8 * 7 * 8);
}

TEST(TrainingUpdate, OneLongSpanBuysWhatManyShortOnesDo) {
  // Power, not the cap, is the limit: a second at once and fifty fiftieths end on the same level and power.
  TrainingObject once = Module(10, 3, Module(10).LevelCost(3, 30) + BigValue(7));
  TrainingObject steps = once;
  EXPECT_EQ(once.Update(1), 30);
  double total = 0;
  for (int k = 0; k < 50; ++k) total += steps.Update(static_cast<double>(0.02f));
  EXPECT_EQ(total, 30);
  EXPECT_EQ(steps.currentLevel(), once.currentLevel());
  EXPECT_NEAR(steps.currentPowerBD().ToDouble(), once.currentPowerBD().ToDouble(), 1e-9);  // the same 7 left
}

TEST(TrainingUpdate, AttackLevelsRaiseBothTotalsDefenseLevelsNeither) {
  EconomyScene s;
  TrainingManager& t = s.Get<TrainingManager>();
  TrainingObject& axe = *t.GetModule("Axe");  // bonusIncrement 5
  TrainingObject& body = *t.GetModule("Body");
  axe.SetCurrentPowerBD(axe.LevelCost(0, 3));
  body.SetCurrentPowerBD(body.LevelCost(0, 4));
  EXPECT_EQ(body.Update(1), 4);
  EXPECT_EQ(s.gm->TrainingDamageBD, BigValue());
  EXPECT_EQ(s.gm->TrainingDefenseBD, BigValue());
  EXPECT_EQ(axe.Update(1), 3);
  EXPECT_EQ(s.gm->TrainingDamageBD, BigValue(15));
  EXPECT_EQ(s.gm->TrainingDefenseBD, BigValue(15));
  const TrainingAchievement& ta = s.Get<TrainingAchievement>();
  EXPECT_EQ(ta.TrainingStrLevelCurrent, 3);
  EXPECT_EQ(ta.TrainingDefLevelCurrent, 3);
  EXPECT_EQ(ta.TrainingStrBonusCurrent, 15);
  EXPECT_EQ(ta.TrainingDefBonusCurrent, 15);
  EXPECT_EQ(t.GetLevels(TrainingType::Attack), 3);
  EXPECT_EQ(t.GetLevels(TrainingType::Defense), 4);
  EXPECT_EQ(t.GetBonuses(TrainingType::Attack), BigValue(15));
}

TEST(TrainingUpdate, TheBonusTakesEverySourceAndTheBaseValueTheTrainingOnes) {
  EconomyScene s;
  TrainingObject& sword = *s.Get<TrainingManager>().GetModule("Sword");
  s.Get<AcceptChallenge>().SecondChallengeCompletion = 2;       // × 2
  s.Get<AcceptChallenge>().Challenge5Completion = 1;            // × 2
  s.Get<SchoolTown>().SchoolBonus = 150;                        // × 1.5
  s.Get<TrophyMain>().Spell25Bonus = 0.25;                      // × 1.25
  s.Get<BattlefieldUpgrade>().DemonicUpgradeTrainingLevel = 1;  // × 2
  sword.SetCurrentPowerBD(sword.LevelCost(0, 2));
  sword.Update(1);
  EXPECT_DOUBLE_EQ(sword.currentBonusBD().ToDouble(), 2 * 2 * 2 * 1.5 * 1.25 * 2);
  EXPECT_DOUBLE_EQ(sword.CalcBaseValue(), 1 * 2 * 2 * 2 * 1.25);  // no school factor
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  EXPECT_DOUBLE_EQ(sword.CalcBaseValue(), 1 * 2 * 2 * 1.25);  // only the challenges and the trophy
}

TEST(TrainingUpdate, LevelsGrantSoulProgressBelowTheDailyCap) {
  struct Case {
    double soulLimit;
    double granted;
  };
  // Five levels at speed 2 make 5 / 2 × 0.02 = 0.05; the cap is 10,000 without the arena-shop level.
  for (const Case& c : {Case{0, 0.05}, Case{9999.97, 0.03}, Case{10000, 0}, Case{10001, 0}}) {
    SCOPED_TRACE(c.soulLimit);
    EconomyScene s;
    s.Get<TrophyMain>().SpellLevel3Bonus = 1;
    s.gm->SoulLimit = c.soulLimit;
    TrainingObject& m = *s.Get<TrainingManager>().GetModule("Sword");
    m.SetCurrentPowerBD(m.LevelCost(0, 5));
    EXPECT_EQ(m.Update(1), 5);
    EXPECT_NEAR(s.gm->CurrentSpirit, c.granted, 1e-9);
    EXPECT_NEAR(s.gm->SoulLimit, c.soulLimit + c.granted / 1000, 1e-9);
  }
}

TEST(TrainingTick, ManaTrainsItsModuleAndEachWeaponFeedsItsPair) {
  EconomyScene s;
  TrainingManager& t = s.Get<TrainingManager>();
  t.SetTickTime(1);  // a new game opens on the spells tab, whose period is a fiftieth
  s.gm->Second = 5;
  s.gm->ManaPowerBD = BigValue(15);
  t.GetModule("Sword")->SetCurrentManaBD(BigValue(2));  // 30 power a second: below Sword's first level (100)
  t.GetModule("Body")->SetCurrentManaBD(BigValue(1));   // 15 of its own
  t.GetModule("Shield")->SetCurrentManaBD(BigValue(3));
  t.Tick();
  EXPECT_EQ(t.GetModule("Sword")->currentPowerBD(), BigValue(30));
  EXPECT_EQ(t.GetModule("Body")->currentPowerBD(), BigValue(45));
  EXPECT_EQ(t.GetModule("Shield")->currentPowerBD(), BigValue(45));  // Axe feeds nothing without mana
  EXPECT_EQ(t.GetModule("Axe")->currentPowerBD(), BigValue());

  // A list without the fed module: the weapon trains alone.
  t.trainingTypes.erase(t.trainingTypes.begin() + 11);  // Body
  ASSERT_EQ(t.GetModule("Body"), nullptr);
  t.Tick();
  EXPECT_EQ(t.GetModule("Sword")->currentPowerBD(), BigValue(60));

  // Nothing in a life's first second.
  s.gm->Second = 0;
  t.Tick();
  EXPECT_EQ(t.GetModule("Sword")->currentPowerBD(), BigValue(60));
}

TEST(TrainingTick, TheSpellsTabTrainsFiftyTimesASecond) {
  EconomyScene s;
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  nav.CloseAll();  // a new game opens on the spells tab
  s.Frames(1, 0.1f);
  EXPECT_EQ(s.Get<TrainingManager>().TickTime(), 1.0f);
  s.gm->Second = 5;
  TrainingObject& sword = *s.Get<TrainingManager>().GetModule("Sword");
  sword.SetCurrentPowerBD(BigValue(1, 30));
  nav.SpellOpening();
  s.Frames(1, 0.1f);  // the navigation sets the period; the tick restarts from now
  EXPECT_EQ(s.Get<TrainingManager>().TickTime(), 0.02f);
  s.Frames(2, 0.1f);
  EXPECT_EQ(sword.currentLevel(), 10);  // one level a fiftieth of a second
  nav.CloseAll();
  s.Frames(5, 0.1f);
  EXPECT_EQ(s.Get<TrainingManager>().TickTime(), 1.0f);
  EXPECT_EQ(sword.currentLevel(), 10);  // the once-a-second tick has not come yet
  s.Frames(6, 0.1f);
  EXPECT_EQ(sword.currentLevel(), 60);
}

TEST(TrainingButtons, TheTransferAmountMovesAndBecomesTheGoal) {
  EconomyScene s;
  TrainingManager& t = s.Get<TrainingManager>();
  GameManager& gm = *s.gm;
  gm.CurrentManaBD = BigValue(2500);
  gm.SetManaInputBD(BigValue(1000));
  t.ClickAdd("Sword");
  t.ClickAdd("Sword");
  EXPECT_EQ(t.GetModule("Sword")->currentManaBD(), BigValue(2000));
  EXPECT_EQ((*gm.OffenseGoalBD)[0], BigValue(2000));
  t.ClickAdd("Axe2");  // less than the amount left: all of it
  EXPECT_EQ(t.GetModule("Axe2")->currentManaBD(), BigValue(500));
  EXPECT_EQ(gm.CurrentManaBD, BigValue());
  EXPECT_EQ((*gm.DefenseGoalBD)[1], BigValue(500));
  t.ClickLower("Sword");
  EXPECT_EQ(t.GetModule("Sword")->currentManaBD(), BigValue(1000));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(1000));
  EXPECT_EQ((*gm.OffenseGoalBD)[0], BigValue(1000));
  t.ClickLower("Sword");  // exactly the amount: all of it, and nothing left
  EXPECT_EQ(t.GetModule("Sword")->currentManaBD(), BigValue());
  EXPECT_EQ(gm.CurrentManaBD, BigValue(2000));

  gm.SetManaInputBD(BigValue(2000));  // the amount equals the mana: all of it moves, none stays
  t.ClickAdd("Bow");
  EXPECT_EQ(gm.CurrentManaBD, BigValue());
  EXPECT_EQ(t.GetModule("Bow")->currentManaBD(), BigValue(2000));

  s.Get<AcceptChallenge>().CurrentChallenge = 10;  // the buttons do nothing
  t.ClickLower("Bow");
  EXPECT_EQ(t.GetModule("Bow")->currentManaBD(), BigValue(2000));
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  t.ClickAdd("Nothing");                                                // no such module
  gm.OffenseGoalBD = MakeNetArray<BigValue>(std::vector<BigValue>(2));  // a damaged save's short array
  t.ClickLower("Hammer");
  EXPECT_EQ(gm.OffenseGoalBD->size(), 2u);
}

// A press acts where it moves mana either way or records a goal that differs; the look asks the same.
TEST(TrainingButtons, APressActsWhereItMovesManaOrRecordsAnotherGoal) {
  EconomyScene s;
  TrainingManager& t = s.Get<TrainingManager>();
  GameManager& gm = *s.gm;
  BigValue& goal = (*gm.OffenseGoalBD)[0];
  gm.CurrentManaBD = BigValue(1e20);
  gm.SetManaInputBD(BigValue(1000));  // 17 orders below the pool: the pool keeps its value, the module gains
  ASSERT_TRUE(t.CanAdd("Sword"));
  t.ClickAdd("Sword");
  EXPECT_EQ(t.GetModule("Sword")->currentManaBD(), BigValue(1000));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(1e20));
  EXPECT_EQ(goal, BigValue(1000));

  gm.CurrentManaBD = BigValue();
  EXPECT_FALSE(t.CanAdd("Sword"));  // nothing moves and the goal is the module's mana
  EXPECT_EQ(t.WhyNot("Sword", true), "No free mana to add");
  goal = BigValue(7);
  ASSERT_TRUE(t.CanAdd("Sword"));  // nothing moves, but the press records the goal again
  t.ClickAdd("Sword");
  EXPECT_EQ(goal, BigValue(1000));
  EXPECT_EQ(t.GetModule("Sword")->currentManaBD(), BigValue(1000));

  t.GetModule("Sword")->SetCurrentManaBD(BigValue());
  goal = BigValue();
  EXPECT_FALSE(t.CanLower("Sword"));
  EXPECT_EQ(t.WhyNot("Sword", false), "This module holds no mana to take back");
  s.Get<AcceptChallenge>().CurrentChallenge = 10;
  gm.CurrentManaBD = BigValue(5000);
  EXPECT_FALSE(t.CanAdd("Sword"));
  EXPECT_EQ(t.WhyNot("Sword", true), "Training is closed during the OPM Challenge");
}

TEST(TrainingSave, RecordsGoByNameWithTheLegacyValuesFirst) {
  EconomyScene s;
  TrainingManager& t = s.Get<TrainingManager>();
  // Two modules of one name: the look-up finds the later, a record reaches both.
  t.trainingTypes.push_back(t.trainingTypes[0]);
  t.trainingTypes.back().SetCurrentLevel(9);
  EXPECT_EQ(t.GetModule("Sword"), &t.trainingTypes.back());

  auto legacy = std::make_shared<TrainingData>();
  legacy->Name = "Sword";
  legacy->Mana = 5;
  legacy->ManaBD = BigValue(1, 400);
  legacy->PowerBD = BigValue::Raw(123, 5);  // not normal: normalised on the way in
  legacy->Level = 7;
  legacy->ValueBD = BigValue(3);
  auto later = std::make_shared<TrainingData>();
  later->Name = "Sword";
  later->Level = 8;
  auto stray = std::make_shared<TrainingData>();
  stray->Name = "Lute";
  auto unnamed = std::make_shared<TrainingData>();
  t.Load({legacy, stray, unnamed, nullptr});
  EXPECT_EQ(t.trainingTypes[0].currentManaBD(), BigValue(5));
  EXPECT_EQ(t.trainingTypes.back().currentManaBD(), BigValue(5));
  EXPECT_EQ(t.trainingTypes[0].currentPowerBD(), BigValue(1.23, 7));
  EXPECT_EQ(t.trainingTypes[0].currentLevel(), 7);
  EXPECT_EQ(t.trainingTypes[0].currentValueBD(), BigValue(3));
  t.Load({legacy, later});
  EXPECT_EQ(t.trainingTypes[0].currentLevel(), 8);  // the later record of a name wins

  // A damaged entry's values that are not amounts are not taken; the finite ones are.
  auto damaged = std::make_shared<TrainingData>();
  damaged->Name = "Axe";
  damaged->Level = std::nan("");
  damaged->PowerBD = BigValue::PositiveInfinity();
  damaged->ManaBD = BigValue(42);
  t.GetModule("Axe")->SetCurrentLevel(4);
  t.Load({damaged});
  EXPECT_EQ(t.GetModule("Axe")->currentLevel(), 4);
  EXPECT_EQ(t.GetModule("Axe")->currentPowerBD(), BigValue());
  EXPECT_EQ(t.GetModule("Axe")->currentManaBD(), BigValue(42));
  damaged->Level = -3;
  t.Load({damaged});
  EXPECT_EQ(t.GetModule("Axe")->currentLevel(), 4);

  const auto saved = t.Save();
  ASSERT_EQ(saved.size(), t.trainingTypes.size());
  EXPECT_EQ(*saved[0]->Name, "Sword");
  EXPECT_EQ(saved[0]->Mana, 0);             // legacy doubles are never written
  EXPECT_EQ(saved[0]->ManaBD, BigValue());  // the later record's
  EXPECT_EQ(saved[0]->Level, 8);
  EXPECT_EQ(saved.back()->Level, 8);
  EXPECT_EQ(*saved[1]->Name, "Axe");

  t.Reset();
  EXPECT_EQ(t.GetLevels(TrainingType::Attack), 0);
  EXPECT_EQ(t.trainingTypes[0].currentManaBD(), BigValue());
}

// The stored values hold what they are given, bit for bit: the same as adding the canonical big zero would
// leave, for every value the big-number operations give (zero as any of them makes it, not-a-number of either
// sign, the infinities, values at the exponent's ends). A record's zero of another form (a negative zero, a
// zero with an exponent) is made the canonical zero on the way in, as the sum with the big zero made it.
TEST(TrainingSave, StoredValuesKeepEveryFormTheOperationsGiveBitForBit) {
  const auto bits = [](const BigValue& v) {
    return std::make_pair(std::bit_cast<std::uint64_t>(v.mantissa), v.exponent);
  };
  const BigValue huge = BigValue::Raw(9.5, std::numeric_limits<std::int64_t>::max());
  const BigValue tiny = BigValue::Raw(1, std::numeric_limits<std::int64_t>::min());
  const BigValue inf = BigValue::PositiveInfinity();
  const BigValue values[] = {BigValue(),
                             BigValue(-0.0),
                             BigValue(5) - BigValue(5),
                             -BigValue(),
                             BigValue(-0.0, 9),
                             BigValue(2.5) * BigValue(-0.0),
                             *BigValue::Parse("-0"),
                             BigValue(std::numeric_limits<double>::denorm_min()),
                             BigValue(-1e-310),
                             *BigValue::Parse("1.5e-400"),
                             BigValue::MaxDouble(),
                             huge,
                             huge * BigValue(10),
                             -huge * BigValue(10),
                             tiny / BigValue(10),
                             BigValue(-3.25, 7),
                             BigValue::Raw(123, 5).Normalized(),
                             BigValue::NaN(),
                             inf - inf,
                             -BigValue::NaN(),
                             inf * BigValue(0.0),
                             inf,
                             -inf};
  for (const BigValue& v : values) {
    SCOPED_TRACE(::testing::Message() << v << " (" << bits(v).first << ", " << v.exponent << ")");
    const BigValue shifted = (v + BigValue()) - BigValue();  // what a store and a read by the big zero give
    ASSERT_EQ(bits(shifted), bits(v));
    TrainingObject m = Module(1);
    m.SetCurrentValueBD(v);
    m.SetCurrentManaBD(v);
    m.SetCurrentPowerBD(v);
    m.SetCurrentBonusBD(v);
    m.AddPowerBD(BigValue());
    const std::shared_ptr<TrainingData> d = m.ToData();
    for (const BigValue& stored : {m.currentValueBD(), m.currentManaBD(), m.currentPowerBD(), m.currentBonusBD(),
                                   d->ValueBD, d->ManaBD, d->PowerBD, d->BonusBD})
      EXPECT_EQ(bits(stored), bits(shifted));
  }

  TrainingData record;
  record.ValueBD = BigValue::Raw(-0.0, 3);
  record.ManaBD = BigValue::Raw(-0.0, 0);
  record.PowerBD = BigValue::Raw(0.0, -2);
  record.BonusBD = BigValue::Raw(-0.0, std::numeric_limits<std::int64_t>::min());
  TrainingObject m = Module(1, 0, BigValue(8));
  m.FromData(&record);
  for (const BigValue& stored : {m.currentValueBD(), m.currentManaBD(), m.currentPowerBD(), m.currentBonusBD()})
    EXPECT_EQ(bits(stored), bits(BigValue()));
}

}  // namespace
}  // namespace vork
