// The rate derivation: a new game's rates from the start values, every factor on its own at level 1 (or the
// first step away from its neutral value), one golden case with every input distinct, the floors, hell
// mana, and challenge 14's fixed ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "HubScene.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

using test::HubScene;

// Reduces a big value to a double so that gtest can compare it with a plain literal. That suits
// the magnitudes here, the largest being about 2 × 10^7. Where the exact big value matters, as in
// the lab test, the BigValue objects are compared directly instead.
double D(const BigValue& v) { return v.ToDouble(); }

// The expected values are worked out from the formulas by hand; the derivation multiplies factor by factor
// in big values, so the last digits may differ.
void ExpectRel(double actual, double expected, const char* what) {
  // The tolerance scales with the expected value: about 5e-11 for a rate of 50 and about 2e-5 for
  // the golden 20,148,705.87. An expected 0 leaves no tolerance at all, so the dungeon bonus of 0
  // must give exactly 0. Literals passed here need about 13 significant digits or more, or their
  // own rounding would fail the check.
  EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected)) << what;
}

// Start values everywhere must leave every factor neutral: a 0 where 100 is neutral stops the economy.
TEST(GameInfoNewGame, DerivesTheHubsNewGameRatesFromTheStartValues) {
  HubScene s;
  GameManager& gm = *s.gm;
  // All the outputs start at -1, a value the derivation does not give here, so a field that
  // ManaRefresh fails to write cannot pass on what it held before. This matters most for hell mana
  // per tick, whose expected value is 0.
  gm.ManaPerTickBD = gm.ManaPowerBD = BigValue(-1);
  gm.ManaTickTime = gm.PowerTickTime = gm.HellManaTickTime = gm.HellPowerTickTime = gm.HellManaPerTick = -1;
  s.info->ManaRefresh();
  // Exact equality is meant here. With neutral factors the whole chain multiplies by 1, so any
  // deviation from 50 or 15 shows that some factor is not neutral.
  EXPECT_EQ(D(gm.ManaPerTickBD), 50);
  EXPECT_EQ(D(gm.ManaPowerBD), 15);
  EXPECT_EQ(gm.ManaTickTime, 1000);
  EXPECT_EQ(gm.PowerTickTime, 30000);
  EXPECT_EQ(gm.HellManaTickTime, 15000);
  EXPECT_EQ(gm.HellPowerTickTime, 75000);
  EXPECT_EQ(gm.HellManaPerTick, 0);  // no hell well, no hell mana
}

// Checks the timer around the derivation, not the formulas. The bonus is written once before the
// first step, and the time at which it shows in the rate tells when the refresh ran.
TEST(GameInfoNewGame, RefreshesEveryTwentiethOfASecond) {
  HubScene s;
  GameManager& gm = *s.gm;
  // Doubles mana per tick once it is derived: 50 × (1 + 1) = 100. The rate therefore tells the old
  // state from the refreshed one.
  s.Get<ArenaBonus>().ABRefillBonus = 1;
  // 0.04 s is short of the 0.05 s interval, so the rate must still be the 50 that the scene holds
  // before any step.
  s.runtime->Step(0.04f);
  EXPECT_EQ(D(gm.ManaPerTickBD), 50);
  // Brings the total to 0.06 s. Neither step reaches 0.05 s alone, so this passes only if elapsed
  // time is carried over from one step to the next.
  s.runtime->Step(0.02f);
  EXPECT_EQ(D(gm.ManaPerTickBD), 100);
}

// One row of the factor table: a label for failure messages, a change to make on a new game, and
// the four rates expected afterwards. Rows are filled by position and the four numbers share one
// type, so swapping two of them compiles and shows up only as a failing case.
struct FactorCase {
  const char* name;
  // Receives the scene instead of capturing it, because the table is built before any scene exists
  // and each row runs against a scene of its own.
  std::function<void(HubScene&)> set;
  double manaPerTick, manaPower, manaTick, spiritTick;
};

// From a new game (mana per tick 50, mana power 15, ticks 1,000 and 30,000), one input at a time.
TEST(GameInfoFactors, EachBonusEntersInItsOwnForm) {
  // Each row states all four rates, including those that must not move, so a factor that leaks
  // into a neighbouring rate fails too. Percent inputs are neutral at 100: the cottage at 50 %
  // gives 1,000 / 0.5 = 2,000, a longer tick. The floor rows drive the raw tick far below the
  // limit: 1,000 × 1e-6 = 0.001 is lifted to 10, and 30,000 × 1e-6 = 0.03 is lifted to 50 − 10 =
  // 40, since the druid talent lowers the spirit floor.
  const FactorCase cases[] = {
      {"no bonus", [](HubScene&) {}, 50, 15, 1000, 30000},
      // Base sums: the refill sum starts at 50, the power sum at 15.
      {"experience refill bonus 1", [](HubScene& s) { s.Get<ExpShop>().ExpRefillBonusBD = BigValue(1); }, 51, 15, 1000,
       30000},
      {"experience power bonus 1", [](HubScene& s) { s.Get<ExpShop>().ExpPowerBonusBD = BigValue(1); }, 50, 16, 1000,
       30000},
      {"first-step refill", [](HubScene& s) { s.Get<AcceptChallenge>().FirstStepManaRefillBD = BigValue(50); }, 100, 15,
       1000, 30000},
      {"event base mana 100", [](HubScene& s) { s.Get<EventShop>().EventBaseMana = 100; }, 150, 115, 1000, 30000},
      {"daily base mana 1", [](HubScene& s) { s.Get<DailyReward>().DailyBaseMana = 1; }, 51, 16, 1000, 30000},
      // Boosts: sum × (own % / 100 + all % / 100 − 1) + own flat + all flat.
      {"flat boosts",
       [](HubScene& s) { s.Get<BoostMana>().BoostManaRefillPower = 10, s.Get<BoostAll>().BoostManaPower = 5; }, 65, 20,
       1000, 30000},
      {"refill boost percent 150", [](HubScene& s) { s.Get<BoostMana>().BoostManaRefillPower100 = 150; }, 75, 15, 1000,
       30000},
      {"boost-all percent 101", [](HubScene& s) { s.Get<BoostAll>().BoostManaPower100 = 101; }, 50.5, 15.15, 1000,
       30000},  // 50 × 1.01, 15 × 1.01
      {"boost-all flat 1", [](HubScene& s) { s.Get<BoostAll>().BoostManaPower = 1; }, 51, 16, 1000, 30000},
      {"power boost percent 101", [](HubScene& s) { s.Get<BoostMana>().BoostManaPowerPower100 = 101; }, 50, 15.15, 1000,
       30000},
      {"power boost flat 1", [](HubScene& s) { s.Get<BoostMana>().BoostManaPowerPower = 1; }, 50, 16, 1000, 30000},
      // Spell factors: (P / 100 × Dabra − (Dabra − 1)) × conjuring bonus.
      {"Abraca 200 %, Dabra 3",
       [](HubScene& s) { s.gm->AbracaManaRefillPower = 200, s.Get<DabraSpell>().DabraPower = 3; }, 200, 15, 1000,
       30000},  // 50 × (2 × 3 − 2); power: 1 × 3 − 2 = 1
      {"Hocus 200 %, Dabra 3", [](HubScene& s) { s.gm->HocusManaPower = 200, s.Get<DabraSpell>().DabraPower = 3; }, 50,
       60, 1000, 30000},  // 15 × (2 × 3 − 2)
      {"conjuring bonus 2", [](HubScene& s) { s.Get<AutoConjuring>().ConjuringBonusTotal = 2; }, 100, 30, 1000, 30000},
      // Factors of both products.
      {"reincarnation 300 %", [](HubScene& s) { s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(300); }, 150,
       45, 1000, 30000},
      {"one trophy", [](HubScene& s) { s.Get<AchievementBattle>().AchievementTrophy = 1; }, 50.025, 15.0075,
       999.600159936026, 29988.0047980808},  // × (1 / 2,000 + 1); ticks ÷ (1 / 2,500 + 1)
      {"2,000 trophies", [](HubScene& s) { s.Get<AchievementBattle>().AchievementTrophy = 2000; }, 100, 30,
       555.555555555556, 16666.6666666667},  // ticks ÷ 1.8
      {"unique experience bonus 101 %", [](HubScene& s) { s.Get<ExpShop>().ExpUniqueBonusBD = BigValue(101); }, 50.5,
       15.15, 1000, 30000},
      {"event points 1", [](HubScene& s) { s.Get<EventShop>().EventPointBonus = 1; }, 50.5, 15.15, 1000, 30000},
      {"cooking row 2 permanent 1", [](HubScene& s) { s.Get<CookingMain>().Row2Perma = 1; }, 50.5, 15.15, 1000,
       30000},  // / 100 + 1
      {"daily mana bonus 1", [](HubScene& s) { s.Get<DailyReward>().DailyManaBonus = 1; }, 100, 30, 1000, 30000},
      {"soul-shop mana time 2", [](HubScene& s) { s.Get<SoulShop>().SoulManaTimeBonus = 2; }, 100, 30, 1000, 30000},
      // The dungeon product, a factor of both.
      {"dungeon mana bonus 0", [](HubScene& s) { s.Get<Dungeon>().ManaBonus = 0; }, 0, 0, 1000, 30000},
      {"dungeon mana bonus 150", [](HubScene& s) { s.Get<Dungeon>().ManaBonus = 150; }, 75, 22.5, 1000, 30000},
      {"adventure guild level 1", [](HubScene& s) { s.Get<PlazaTown>().AdventureSaveLevel = 1; }, 52.5, 15.75, 1000,
       30000},  // 1 / 20 + 1 = 1.05
      {"generator V2 dungeon permanent 1", [](HubScene& s) { s.Get<PowerMana>().PowerV2DungeonBonusesPermanent = 1; },
       50.5, 15.15, 1000, 30000},
      {"synergy layer 13 at 1", [](HubScene& s) { s.Get<SynergyMain>().Layer13Bonus = 1; }, 100, 30, 1000, 30000},
      {"arena dungeon bonus 1", [](HubScene& s) { s.Get<ArenaBonus>().ABDungeonBonuses = 1; }, 100, 30, 1000, 30000},
      {"darkness dungeon level 1", [](HubScene& s) { s.Get<DarknessMain>().DungeonBonusAGLevel = 1; }, 52.5, 15.75,
       1000, 30000},
      {"cooking S row 3 buff 1", [](HubScene& s) { s.Get<CookingMain>().SRow3Buff = 1; }, 100, 30, 1000, 30000},
      {"cooking S row 3 permanent 1", [](HubScene& s) { s.Get<CookingMain>().SRow3Perma = 1; }, 100, 30, 1000, 30000},
      {"cultist dungeon bonus 1", [](HubScene& s) { s.Get<ClassesMain>().CultistDungeonBonusBonus = 1; }, 100, 30, 1000,
       30000},
      {"Romos dungeon level 1", [](HubScene& s) { s.Get<TributeMain>().RomosDungeonBonusesLevel = 1; }, 50.125, 15.0375,
       1000, 30000},  // 1.0025^1
      // Mana per tick alone.
      {"arena refill 0.5", [](HubScene& s) { s.Get<ArenaBonus>().ABRefillBonus = 0.5; }, 75, 15, 1000, 30000},
      {"druid mana refill 1", [](HubScene& s) { s.Get<ClassesMain>().DruidManaRef = 1; }, 100, 15, 1000, 30000},
      {"synergy layer 10 at 1", [](HubScene& s) { s.Get<SynergyMain>().Layer10Bonus = 1; }, 100, 15, 1000, 30000},
      {"plaza mana refill perk 2", [](HubScene& s) { s.Get<PlazaPrestige>().ManaRefPerk = 2; }, 51.5, 15, 1000,
       30000},  // Tri(2) × 0.01 + 1 = 1.03
      {"druid talent mana refill 1", [](HubScene& s) { s.Get<TalentTreeMain>().DruidManaRefBonus = 1; }, 100, 15, 1000,
       30000},
      {"refill dump bonus 2", [](HubScene& s) { s.Get<DumpResMain>().ManaRefillDumpBonus = 2; }, 100, 15, 1000, 30000},
      {"refill dump ascension bonus 2", [](HubScene& s) { s.Get<DumpResMain>().ManaRefillDumpBonusAscend = 2; }, 100,
       15, 1000, 30000},
      {"arena shop refill level 1", [](HubScene& s) { s.Get<ArenaShop>().ATManaRefLevel = 1; }, 51.25, 15, 1000,
       30000},  // 1.025^1
      {"Comos refill level 1", [](HubScene& s) { s.Get<TributeMain>().ComosManaRefLevel = 1; }, 50.125, 15, 1000,
       30000},  // 1.0025^1
      {"darkness refill level 1", [](HubScene& s) { s.Get<DarknessMain>().ManaRefAGLevel = 1; }, 50.025, 15, 1000,
       30000},  // 1 / 2,000 + 1
      {"two infinite-challenge 3 completions", [](HubScene& s) { s.Get<AcceptChallenge>().IFChallenge3Completion = 2; },
       60.5, 15, 1000, 30000},  // 50 × 1.1²
      {"one IF-3 completion with the IF-15 trophy",
       [](HubScene&
              s) { s.Get<AcceptChallenge>().IFChallenge3Completion = 1, s.Get<TrophyMain>().IFChallenge15Bonus = 1; },
       55.75, 15, 1000, 30000},  // 50 × (0.015 + 1.1)
      {"one IF-3 completion with the IF-35 trophy",
       [](HubScene&
              s) { s.Get<AcceptChallenge>().IFChallenge3Completion = 1, s.Get<TrophyMain>().IFChallenge35Bonus = 1; },
       56.75, 15, 1000, 30000},  // 50 × (1.1 + 0.035)
      {"IF trophies without a completion",
       [](HubScene& s) { s.Get<TrophyMain>().IFChallenge15Bonus = s.Get<TrophyMain>().IFChallenge35Bonus = 1; }, 50, 15,
       1000, 30000},  // raised to the power 0
      // Mana power alone.
      {"soul-shop mana power 2", [](HubScene& s) { s.Get<SoulShop>().SoulManaPowerBonus = 2; }, 50, 30, 1000, 30000},
      {"synergy layer 9 at 1", [](HubScene& s) { s.Get<SynergyMain>().Layer9Bonus = 1; }, 50, 30, 1000, 30000},
      {"arena power bonus 1", [](HubScene& s) { s.Get<ArenaBonus>().ABPowerBonus = 1; }, 50, 30, 1000, 30000},
      {"plaza mana power perk 1", [](HubScene& s) { s.Get<PlazaPrestige>().ManaPowPerk = 1; }, 50, 15.75, 1000,
       30000},  // Tri(1) × 0.05 + 1
      {"power dump bonus 2", [](HubScene& s) { s.Get<DumpResMain>().ManaPowerDumpBonus = 2; }, 50, 30, 1000, 30000},
      {"power dump ascension bonus 2", [](HubScene& s) { s.Get<DumpResMain>().ManaPowerDumpBonusAscend = 2; }, 50, 30,
       1000, 30000},
      {"arena shop power level 1", [](HubScene& s) { s.Get<ArenaShop>().ATManaPowLevel = 1; }, 50, 15.75, 1000,
       30000},  // 1.05^1
      {"Comos power level 1", [](HubScene& s) { s.Get<TributeMain>().ComosManaPowLevel = 1; }, 50, 15.075, 1000,
       30000},  // 1.005^1
      {"darkness power level 1", [](HubScene& s) { s.Get<DarknessMain>().ManaPowAGLevel = 1; }, 50, 15.015, 1000,
       30000},  // 1 / 1,000 + 1
      // Tick lengths.
      {"soul-shop mana speed 0.5", [](HubScene& s) { s.Get<SoulShop>().SoulManaSpeedBonus = 0.5; }, 50, 15, 500, 30000},
      {"cottage 50 %", [](HubScene& s) { s.gm->CottageManaTimerBonus = 50; }, 50, 15, 2000, 30000},
      {"experience speed 200", [](HubScene& s) { s.Get<ExpShopSpecial>().ExpSpeedBonus = 200; }, 50, 15, 500, 30000},
      {"druid perma 1", [](HubScene& s) { s.Get<ClassesMain>().DruidPerma = 1; }, 50, 15, 990.099009900990,
       29702.9702970297},  // ÷ 1.01
      {"druid perma 100", [](HubScene& s) { s.Get<ClassesMain>().DruidPerma = 100; }, 50, 15, 500, 15000},
      {"soul-shop spirit speed 0.5", [](HubScene& s) { s.Get<SoulShop>().SoulPowerSpeedBonus = 0.5; }, 50, 15, 1000,
       15000},
      {"Bibbidi 101 %", [](HubScene& s) { s.Get<BibbidiSpell>().BibbidiPower = 101; }, 50, 15, 1000,
       29702.9702970297},  // ÷ 1.01
      {"Wizzy 3 without a Bibbidi bonus", [](HubScene& s) { s.Get<WizzySpell>().WizzyPower = 3; }, 50, 15, 1000,
       30000},  // 1 × 3 − 2 = 1
      {"Bibbidi 200 %, Wizzy 2",
       [](HubScene& s) { s.Get<BibbidiSpell>().BibbidiPower = 200, s.Get<WizzySpell>().WizzyPower = 2; }, 50, 15, 1000,
       10000},  // ÷ (2 × 2 − 1)
      {"spiritus 100 %", [](HubScene& s) { s.Get<Dungeon>().SpiritusBonus = 100; }, 50, 15, 1000, 15000},
      {"mana speed floor", [](HubScene& s) { s.Get<SoulShop>().SoulManaSpeedBonus = 1e-6; }, 50, 15, 10, 30000},
      {"spirit floor with the druid talent",
       [](HubScene&
              s) { s.Get<SoulShop>().SoulPowerSpeedBonus = 1e-6, s.Get<TalentTreeMain>().DruidSpiritTimerBonus = 10; },
       50, 15, 1000, 40},
  };
  for (const FactorCase& c : cases) {
    // Adds the row's name to any failure inside the loop body. Without it every row would report
    // the same source lines.
    SCOPED_TRACE(c.name);
    // A fresh scene for each row keeps the inputs independent. With a shared scene the bonuses
    // would pile up and the expected numbers, which assume one change from a new game, would no
    // longer hold.
    HubScene s;
    s.info->ManaRefresh();  // the rates kept from the start values must give way to the one changed input
    c.set(s);
    // The second refresh is the one under test. It has to notice an input changed after rates were
    // already derived, so a kept result that ignores that input leaves the old rate in place and
    // fails the row.
    s.info->ManaRefresh();
    ExpectRel(D(s.gm->ManaPerTickBD), c.manaPerTick, "mana per tick");
    ExpectRel(D(s.gm->ManaPowerBD), c.manaPower, "mana power");
    ExpectRel(s.gm->ManaTickTime, c.manaTick, "mana tick");
    ExpectRel(s.gm->PowerTickTime, c.spiritTick, "spirit tick");
  }
}

// From a hell well of 1,000 (hell mana per tick 1,000, ticks 15,000 and 75,000), one input at a time.
// The lab's bonus enters the kept rates as a value: what only the lab reads (a cooking buff, Pomos's level,
// a challenge that turns it off) still reaches them.
TEST(GameInfoFactors, TheKeptRatesFollowWhatOnlyTheLabReads) {
  // One scene serves all the cases on purpose. Each case switches its input on and off again, and
  // ends by checking that the starting rates are back, so the next case begins from the same
  // state.
  HubScene s;
  AlchemyLab& lab = s.Get<AlchemyLab>();
  (*lab.completedMixes)[WaifuMain::MANAREFILL] = 50;
  (*lab.completedMixes)[WaifuMain::MANAPOWER] = 50;
  // Derives the reference rates with 50 completed mixes of each kind already in the lab. Those
  // mixes have to be there first, or the inputs below would have no lab bonus to change.
  s.info->ManaRefresh();
  // Taken as copies, not references, because later refreshes overwrite both fields and the
  // comparison needs the original values.
  const BigValue perTick = s.gm->ManaPerTickBD, power = s.gm->ManaPowerBD;
  // The flag makes the same function apply and undo the input, so both directions of the change
  // are tested.
  struct Case {
    const char* input;
    std::function<void(HubScene&, bool)> set;
  };
  const Case cases[] = {
      {"a cooking buff", [](HubScene& h, bool on) { h.Get<CookingMain>().SRow6Buff = on ? 1 : 0; }},
      {"Pomos's level", [](HubScene& h, bool on) { h.Get<TributeMain>().PomosAlchemyBonusesLevel = on ? 100 : 0; }},
      {"a challenge without the lab",
       [](HubScene& h, bool on) {
         // This challenge takes the lab's bonus away, whereas the other two inputs alter its size.
         // Challenge 0 means that none is running, which brings the bonus back.
         h.Get<AcceptChallenge>().CurrentChallenge = on ? challenges::kLearnToWalkAgain : 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    c.set(s, true);
    s.info->ManaRefresh();
    // Only the fact of a change is checked, not its size. The point is that the refresh noticed an
    // input which it reads solely through the lab.
    EXPECT_NE(s.gm->ManaPerTickBD, perTick);
    EXPECT_NE(s.gm->ManaPowerBD, power);
    c.set(s, false);
    s.info->ManaRefresh();
    // Compared exactly, as big values. Undoing the input restores the same operands, so the same
    // multiplications must give an identical result. A rate still kept from the switched-on state
    // fails here.
    EXPECT_EQ(s.gm->ManaPerTickBD, perTick);
    EXPECT_EQ(s.gm->ManaPowerBD, power);
  }
}

// Counterpart of the mana factor table for the three hell rates. Gain factors may move only hell
// mana per tick and the demonic speed level only the hell mana tick, while the druid perma
// shortens both ticks.
TEST(GameInfoFactors, EachHellManaBonusEntersInItsOwnForm) {
  struct HellCase {
    const char* name;
    std::function<void(HubScene&)> set;
    double perTick, hellManaTick, hellSpiritTick;
  };
  const HellCase cases[] = {
      {"the well alone", [](HubScene&) {}, 1000, 15000, 75000},
      {"demonic hell mana gain level 1",
       [](HubScene& s) { s.Get<BattlefieldUpgrade>().DemonicUpgradeHellManaGainLevel = 1; }, 1020, 15000,
       75000},  // 1 / 50 + 1
      {"plaza hell mana perk 1", [](HubScene& s) { s.Get<PlazaPrestige>().HellManaPerkI = 1; }, 1010, 15000, 75000},
      {"cooking row 5 permanent 1", [](HubScene& s) { s.Get<CookingMain>().Row5Perma = 1; }, 2000, 15000, 75000},
      {"plaza hell refill perk 2", [](HubScene& s) { s.Get<PlazaPrestige>().HManaRefPerk = 2; }, 1150, 15000,
       75000},  // Tri(2) × 0.05 + 1
      {"arena shop hell mana level 1", [](HubScene& s) { s.Get<ArenaShop>().ATHellManaLevel = 1; }, 1050, 15000,
       75000},  // 1.05^1
      {"druid hell mana refill 1", [](HubScene& s) { s.Get<ClassesMain>().DruidHManaRef = 1; }, 2000, 15000, 75000},
      {"Romos hell refill level 1", [](HubScene& s) { s.Get<TributeMain>().RomosHManaRefLevel = 1; }, 1010, 15000,
       75000},  // 1.01^1
      {"demonic hell speed level 1",
       [](HubScene& s) { s.Get<BattlefieldUpgrade>().DemonicUpgradeHellManaSpeedLevel = 1; }, 1000, 14851.4851485149,
       75000},  // 15,000 / 1.01
      {"druid perma 1", [](HubScene& s) { s.Get<ClassesMain>().DruidPerma = 1; }, 1000, 14851.4851485149,
       74257.4257425743},  // ÷ 1.01
  };
  for (const HellCase& c : cases) {
    SCOPED_TRACE(c.name);
    HubScene s;
    // The well is the base that the other hell factors multiply. At its start value of 0 every row
    // would give 0 and no factor could be seen. A base of 1,000 also keeps these products whole,
    // as in 1,000 × 1.05 = 1,050.
    s.Get<PlazaTown>().HellWellSaveBonus = 1000;
    c.set(s);
    s.info->ManaRefresh();
    // No tolerance is needed, because hell mana per tick is rounded to a whole number. The ticks
    // below are not rounded and take the relative comparison.
    EXPECT_EQ(s.gm->HellManaPerTick, c.perTick);
    ExpectRel(s.gm->HellManaTickTime, c.hellManaTick, "hell mana tick");
    ExpectRel(s.gm->HellPowerTickTime, c.hellSpiritTick, "hell spirit tick");
  }
}

TEST(GameInfoHellMana, RoundsHalvesToEvenAndAddsTheTroopFactorPastTenTroopsWithTheAngelPerk) {
  // The two halves are needed together. Rounding halves up would give 3 and 4, rounding them down
  // would give 2 and 3, and only rounding to even gives 2 and 4. The third pair checks that an
  // empty well stays at 0.
  for (auto [well, perTick] : {std::pair{2.5, 2.0}, {3.5, 4.0}, {0.0, 0.0}}) {
    HubScene s;
    s.Get<PlazaTown>().HellWellSaveBonus = well;
    s.info->ManaRefresh();
    // The well value is appended to the message because this loop sets no trace to tell its passes
    // apart.
    EXPECT_EQ(s.gm->HellManaPerTick, perTick) << well;
  }
  // From here on a single scene is changed step by step, so each check builds on the inputs set
  // before it.
  HubScene s;
  s.Get<PlazaTown>().HellWellSaveBonus = 1000;
  // 100 troops are well past the threshold, so the unchanged 1,000 below can only be due to the
  // missing perk.
  s.Get<BattlefieldMain>().Unit5Quantity = 100;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaPerTick, 1000);  // no angel perk: no troop factor
  s.Get<PlazaPrestige>().AngPerkI = 1;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaPerTick, 1319);  // 1,000 × (log10(1 + 0.9 + 1.5) × 0.6 + 1) = 1,318.89
  // Tests the boundary with the perk still held: exactly ten troops must not bring in the factor,
  // so the comparison in the derivation has to be strict.
  s.Get<BattlefieldMain>().Unit5Quantity = 10;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaPerTick, 1000);
  // Level 100 gives a divisor of 100 / 100 + 1 = 2, and so does the druid perma of 100. Both act
  // on the hell mana tick, but only the druid perma acts on the hell spirit tick, hence 75,000 / 2
  // = 37,500 below.
  s.Get<BattlefieldUpgrade>().DemonicUpgradeHellManaSpeedLevel = 100;
  s.Get<ClassesMain>().DruidPerma = 100;
  s.info->ManaRefresh();
  EXPECT_EQ(s.gm->HellManaTickTime, 3750);  // 15,000 / 2 / 2
  EXPECT_EQ(s.gm->HellPowerTickTime, 37500);
}

// Challenge 14 from a new game (50 and 15), one input at a time; the ticks stay 100 and 250 throughout.
TEST(GameInfoChallenge14, EachFactorEntersInItsOwnForm) {
  // Has no tick columns, unlike the table for the normal path, because in this challenge the ticks
  // are constants that the loop checks for every row.
  struct Case {
    const char* name;
    std::function<void(HubScene&)> set;
    double manaPerTick, manaPower;
  };
  const Case cases[] = {
      {"no bonus", [](HubScene&) {}, 50, 15},
      {"experience refill bonus 1", [](HubScene& s) { s.Get<ExpShop>().ExpRefillBonusBD = BigValue(1); }, 51, 15},
      {"experience power bonus 1", [](HubScene& s) { s.Get<ExpShop>().ExpPowerBonusBD = BigValue(1); }, 50, 16},
      {"event base mana 100", [](HubScene& s) { s.Get<EventShop>().EventBaseMana = 100; }, 51, 16},  // 100 / 100
      {"daily base mana 100", [](HubScene& s) { s.Get<DailyReward>().DailyBaseMana = 100; }, 51, 16},
      {"Abraca 200 %", [](HubScene& s) { s.gm->AbracaManaRefillPower = 200; }, 100, 15},
      {"Hocus 200 %, Dabra 3", [](HubScene& s) { s.gm->HocusManaPower = 200, s.Get<DabraSpell>().DabraPower = 3; }, 50,
       60},  // 15 × (2 × 3 − 2)
      {"conjuring bonus 2", [](HubScene& s) { s.Get<AutoConjuring>().ConjuringBonusTotal = 2; }, 100, 30},
      {"reincarnation 200 %", [](HubScene& s) { s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(200); }, 100,
       30},
      {"500 trophies", [](HubScene& s) { s.Get<AchievementBattle>().AchievementTrophy = 500; }, 50.5,
       15.15},  // 500 / 50,000 + 1
      {"unique experience bonus 200 %", [](HubScene& s) { s.Get<ExpShop>().ExpUniqueBonusBD = BigValue(200); }, 100,
       30},
      {"event points 1", [](HubScene& s) { s.Get<EventShop>().EventPointBonus = 1; }, 50.5, 15.15},
      {"daily mana bonus 1", [](HubScene& s) { s.Get<DailyReward>().DailyManaBonus = 1; }, 100, 30},
      {"soul-shop mana time 2", [](HubScene& s) { s.Get<SoulShop>().SoulManaTimeBonus = 2; }, 100, 30},
      {"soul-shop mana power 2", [](HubScene& s) { s.Get<SoulShop>().SoulManaPowerBonus = 2; }, 50, 30},
      {"the other branch's own factors",
       [](HubScene& s) {
         // Each input in this group moves a rate or a tick on the normal path. They can be set
         // together because the expected result is that nothing moves. The dungeon bonus of 0 is
         // the sharpest of them, as it would turn both rates into 0 if the dungeon product were
         // still applied.
         s.Get<AcceptChallenge>().FirstStepManaRefillBD = BigValue(50);
         s.Get<Dungeon>().ManaBonus = 0;
         s.Get<BoostMana>().BoostManaRefillPower = 10;
         s.Get<BoostAll>().BoostManaPower = 10;
         s.Get<ArenaBonus>().ABRefillBonus = 1;
         s.Get<ArenaBonus>().ABPowerBonus = 1;
         s.Get<DumpResMain>().ManaRefillDumpBonus = 2;
         s.Get<DumpResMain>().ManaPowerDumpBonus = 2;
         s.Get<SoulShop>().SoulManaSpeedBonus = 0.5;
         s.Get<ExpShopSpecial>().ExpSpeedBonus = 500;
       },
       50, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HubScene s;
    // Selects the branch before the row's input is applied and before the only refresh, so no rate
    // from the normal path is derived first.
    s.Get<AcceptChallenge>().CurrentChallenge = 14;
    c.set(s);
    s.info->ManaRefresh();
    ExpectRel(D(s.gm->ManaPerTickBD), c.manaPerTick, "mana per tick");
    ExpectRel(D(s.gm->ManaPowerBD), c.manaPower, "mana power");
    // Must hold in the last row too, where halved mana speed and an experience speed of 500 would
    // otherwise shorten the tick.
    EXPECT_EQ(s.gm->ManaTickTime, 100);
    EXPECT_EQ(s.gm->PowerTickTime, 250);
  }
}

// Follows one scene into the challenge and out again through the runtime's own stepping, without
// calling ManaRefresh directly. It shows which fields the challenge branch writes, which it leaves
// alone, and that the normal derivation takes over again afterwards.
TEST(GameInfoChallenge14, FixesTheTicksKeepsTheHellValuesAndLeavingRestoresTheDerivedOnes) {
  HubScene s;
  GameManager& gm = *s.gm;
  s.Get<ExpShopSpecial>().ExpSpeedBonus = 500;
  s.Get<EventShop>().EventBaseMana = 100;
  s.Get<ArenaBonus>().ABRefillBonus = 1;  // not a factor of this branch
  // Chosen to give round factors on both sides: 50,000 / 50,000 + 1 = 2 inside the challenge, and
  // 50,000 / 2,500 + 1 = 21 as the tick divisor outside it.
  s.Get<AchievementBattle>().AchievementTrophy = 50000;
  // A marker that the derivation would not give here. If it survives the step inside the
  // challenge, that branch did not write the field. Its replacement by 15,000 after leaving shows
  // that the normal branch did.
  gm.HellManaTickTime = 123;
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  // A single step of exactly one interval must already trigger the refresh, so reaching the
  // interval counts, not just passing it.
  s.runtime->Step(0.05f);
  EXPECT_EQ(gm.ManaTickTime, 100);
  EXPECT_EQ(gm.PowerTickTime, 250);
  EXPECT_DOUBLE_EQ(D(gm.ManaPerTickBD), 102);  // (50 + 100 / 100) × (50,000 / 50,000 + 1)
  EXPECT_DOUBLE_EQ(D(gm.ManaPowerBD), 32);     // (15 + 100 / 100) × 2
  EXPECT_EQ(gm.HellManaTickTime, 123);         // hell values keep their last values
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  s.runtime->Step(0.05f);
  // 1,000 / 21 = 47.6, and the experience speed of 500 divides that by 5 to give 9.52, which the
  // floor lifts to 10.
  EXPECT_EQ(gm.ManaTickTime, 10);  // 1,000 / 21 / 5 is below the floor
  EXPECT_EQ(gm.HellManaTickTime, 15000);
}

// Every input of the derivation at a value of its own, so a factor dropped, swapped with another or taken
// from the wrong field changes a result. Tri(n) = n (n + 1) / 2.
TEST(GameInfoGolden, EveryInputDistinct) {
  HubScene s;
  GameManager& gm = *s.gm;
  // Multiplies the tick, so a value below 1 shortens it. The other mana tick inputs set below,
  // from the cottage to the druid perma, all divide.
  s.Get<SoulShop>().SoulManaSpeedBonus = 0.9;
  gm.CottageManaTimerBonus = 125;
  s.Get<AchievementBattle>().AchievementTrophy = 1234;
  s.Get<ExpShopSpecial>().ExpSpeedBonus = 130;
  ClassesMain& clm = s.Get<ClassesMain>();
  clm.DruidPerma = 7;
  ExpShop& es = s.Get<ExpShop>();
  es.ExpRefillBonusBD = BigValue(11);
  es.ExpPowerBonusBD = BigValue(41);
  es.ExpUniqueBonusBD = BigValue(170);
  s.Get<AcceptChallenge>().FirstStepManaRefillBD = BigValue(13);
  // Two completions make the exponent visible. With one, a factor raised to a power could not be
  // told from a factor applied once.
  s.Get<AcceptChallenge>().IFChallenge3Completion = 2;
  s.Get<EventShop>().EventBaseMana = 17;
  s.Get<EventShop>().EventPointBonus = 31;
  DailyReward& daily = s.Get<DailyReward>();
  daily.DailyBaseMana = 19;
  daily.DailyManaBonus = 0.67;
  BoostMana& bm = s.Get<BoostMana>();
  // Percent and flat boosts get different values because they enter at different places: own and
  // shared percentages are added and scale the base sum, while the flat amounts are added after
  // that. Mixing up the two kinds of field changes the 222.5 or the 210 worked out below.
  bm.BoostManaRefillPower100 = 140;
  bm.BoostManaRefillPower = 23;
  bm.BoostManaPowerPower100 = 135;
  bm.BoostManaPowerPower = 43;
  s.Get<BoostAll>().BoostManaPower100 = 115;
  s.Get<BoostAll>().BoostManaPower = 29;
  gm.AbracaManaRefillPower = 160;
  gm.HocusManaPower = 150;
  // Shared by both spells: 1.6 × 1.5 − 0.5 = 1.9 for Abraca and 1.5 × 1.5 − 0.5 = 1.75 for Hocus,
  // each then multiplied by the conjuring bonus of 1.3.
  s.Get<DabraSpell>().DabraPower = 1.5;
  s.Get<AutoConjuring>().ConjuringBonusTotal = 1.3;
  s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(240);
  CookingMain& cm = s.Get<CookingMain>();
  cm.Row2Perma = 37;
  cm.SRow3Buff = 0.79;
  cm.SRow3Perma = 0.83;
  cm.Row5Perma = 0.22;
  clm.DruidManaRef = 0.41;
  clm.CultistDungeonBonusBonus = 0.89;
  clm.DruidHManaRef = 0.26;
  SynergyMain& sym = s.Get<SynergyMain>();
  sym.Layer10Bonus = 0.43;
  sym.Layer13Bonus = 0.71;
  sym.Layer9Bonus = 0.97;
  ArenaBonus& ab = s.Get<ArenaBonus>();
  ab.ABRefillBonus = 0.47;
  ab.ABDungeonBonuses = 0.73;
  ab.ABPowerBonus = 1.03;
  PlazaPrestige& pp = s.Get<PlazaPrestige>();
  // The two mana perks and the hell refill perk count as triangular numbers, so levels 3, 2 and 4
  // stand for 6, 3 and 10 steps. From level 2 up, this tells them apart from perks that grow by
  // the same amount per level, such as HellManaPerkI, where 21 gives 1.21.
  pp.ManaRefPerk = 3;
  pp.ManaPowPerk = 2;
  pp.HellManaPerkI = 21;
  pp.HManaRefPerk = 4;
  pp.AngPerkI = 1;
  s.Get<TalentTreeMain>().DruidManaRefBonus = 0.53;
  // Only lowers the floor of the spirit tick, from 50 to 34. The derived tick is far above that,
  // so the effect of this input is checked by the floor row of the factor table and not here.
  s.Get<TalentTreeMain>().DruidSpiritTimerBonus = 16;
  DumpResMain& drm = s.Get<DumpResMain>();
  drm.ManaRefillDumpBonus = 1.59;
  drm.ManaRefillDumpBonusAscend = 1.61;
  drm.ManaPowerDumpBonus = 1.07;
  drm.ManaPowerDumpBonusAscend = 1.09;
  ArenaShop& as = s.Get<ArenaShop>();
  // Arena shop and tribute levels compound, so each level above 1 tests the power: 13 levels at
  // 1.05 give about 1.886, where adding up the steps would give 1.65. The darkness levels further
  // down add up instead, as in 6 / 2,000 + 1.
  as.ATManaRefLevel = 4;
  as.ATManaPowLevel = 13;
  as.ATHellManaLevel = 24;
  TributeMain& trm = s.Get<TributeMain>();
  trm.ComosManaRefLevel = 5;
  trm.ComosManaPowLevel = 14;
  trm.RomosDungeonBonusesLevel = 12;
  trm.RomosHManaRefLevel = 27;
  DarknessMain& dam = s.Get<DarknessMain>();
  dam.ManaRefAGLevel = 6;
  dam.DungeonBonusAGLevel = 10;
  dam.ManaPowAGLevel = 15;
  s.Get<TrophyMain>().IFChallenge15Bonus = 2;
  s.Get<TrophyMain>().IFChallenge35Bonus = 3;
  SoulShop& sos = s.Get<SoulShop>();
  sos.SoulManaTimeBonus = 1.7;
  sos.SoulManaPowerBonus = 1.11;
  sos.SoulPowerSpeedBonus = 0.95;
  Dungeon& dg = s.Get<Dungeon>();
  dg.ManaBonus = 120;
  dg.SpiritusBonus = 45;
  s.Get<PlazaTown>().AdventureSaveLevel = 8;
  s.Get<PlazaTown>().HellWellSaveBonus = 250;
  s.Get<PowerMana>().PowerV2DungeonBonusesPermanent = 9;
  s.Get<BibbidiSpell>().BibbidiPower = 180;
  s.Get<WizzySpell>().WizzyPower = 1.25;
  BattlefieldUpgrade& bfu = s.Get<BattlefieldUpgrade>();
  bfu.DemonicUpgradeHellManaGainLevel = 18;
  bfu.DemonicUpgradeHellManaSpeedLevel = 28;
  // Takes effect only together with the angel perk set above. Without either of them hell mana
  // would stay at about 4,002.
  s.Get<BattlefieldMain>().Unit5Quantity = 100;

  // One refresh after all the inputs are in place. The checks down to the change of challenge all
  // read the result of this single derivation.
  s.info->ManaRefresh();
  // Mana tick: 0.9 × 1,000 / 1.25 / (1,234 / 2,500 + 1 = 1.4936) / 1.3 / (7 / 100 + 1 = 1.07).
  ExpectRel(gm.ManaTickTime, 346.554116158009, "mana tick");
  // Dungeon product D: 1.2 × (8 / 20 + 1 = 1.4) × 1.09 × 1.71 × 1.73 × (10 / 20 + 1 = 1.5) × 1.79 × 1.83 × 1.89
  // × 1.0025^12 = 51.8379421434519.
  // Mana per tick: S = 50 + 11 + 13 + 17 + 19 = 110; boosted = 110 × (1.4 + 1.15 − 1) + 23 + 29 = 222.5;
  // × spell (1.6 × 1.5 − 0.5) × 1.3 = 2.47 × D × 2.4 × (1,234 / 2,000 + 1 = 1.617) × 1.7 × 1.31 × 1.37
  // × 1.41 × 1.43 × 1.47 × (Tri(3) × 0.01 + 1 = 1.06) × 1.53 × 1.59 × 1.61 × 1.67 × 1.025^4 × 1.0025^5
  // × (6 / 2,000 + 1 = 1.003) × (2 × 0.015 + 1.1 + 3 × 0.035 = 1.235)^2 × 1.7.
  ExpectRel(D(gm.ManaPerTickBD), 20148705.8694617, "mana per tick");
  // Mana power: S' = 15 + 41 + 17 + 19 = 92; boosted = 92 × (1.35 + 1.15 − 1) + 43 + 29 = 210;
  // × spell (1.5 × 1.5 − 0.5) × 1.3 = 2.275 × D × 2.4 × 1.617 × 1.7 × 1.31 × 1.37 × 1.97 × 2.03
  // × (Tri(2) × 0.05 + 1 = 1.15) × 1.07 × 1.09 × 1.67 × 1.05^13 × 1.005^14 × (15 / 1,000 + 1 = 1.015)
  // × 1.11 × 1.7.
  ExpectRel(D(gm.ManaPowerBD), 10172344.0449233, "mana power");
  // Spirit tick: 30,000 / (1.8 × 1.25 − 0.25 = 2) / 1.4936 / 1.45 / 1.07 × 0.95, above the floor 50 − 16.
  ExpectRel(gm.PowerTickTime, 6149.34387148191, "spirit tick");
  // Hell mana: 250 × (18 / 50 + 1 = 1.36) × 1.21 × 1.22 × (Tri(4) × 0.05 + 1 = 1.5) × 1.05^24 × 1.26 × 1.01^27
  // = 4,002.268 × troop factor (log10(1 + 0.9 + 1.5) × 0.6 + 1 = 1.318887) = 5,278.54.
  EXPECT_EQ(gm.HellManaPerTick, 5279);
  ExpectRel(gm.HellManaTickTime, 10952.1028037383, "hell mana tick");     // 15,000 / 1.28 / 1.07
  ExpectRel(gm.HellPowerTickTime, 70093.4579439252, "hell spirit tick");  // 75,000 / 1.07

  // The same inputs in challenge 14.
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  // Runs on the same scene with nothing reset, so this also shows what the challenge leaves out.
  // The first-step 13 drops out of the sum, 17 and 19 count only as hundredths, and the boosts,
  // the dungeon product, and the arena, dump and level factors are gone.
  s.info->ManaRefresh();
  // (50 + 11 + 17 / 100 + 19 / 100 = 61.36) × 2.47 × 2.4 × (1,234 / 50,000 + 1 = 1.02468) × 1.7 × 1.31 × 1.67
  // × 1.7.
  ExpectRel(D(gm.ManaPerTickBD), 2356.49984253972, "challenge 14 mana per tick");
  // (15 + 41 + 0.17 + 0.19 = 56.36) × 2.275 × 2.4 × 1.02468 × 1.7 × 1.31 × 1.67 × 1.11 × 1.7.
  ExpectRel(D(gm.ManaPowerBD), 2212.89330621148, "challenge 14 mana power");
  EXPECT_EQ(gm.ManaTickTime, 100);
  EXPECT_EQ(gm.PowerTickTime, 250);
  // Still the value from the refresh before the challenge. The challenge branch does not derive
  // hell rates, so they stay as they were last written.
  EXPECT_EQ(gm.HellManaPerTick, 5279);
  ExpectRel(gm.HellManaTickTime, 10952.1028037383, "hell mana tick kept");
}

}  // namespace
}  // namespace vork
