// The hub's start and frame step: new-game values, tick payment and carry-over, criticals, one soul per
// frame, the header texts, the pre-loader.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "HubScene.h"
#include "core/base/StringUtils.h"

namespace vork {
namespace {

using test::HubScene;

// Runs the hub inside a headless scene that each test builds afresh. Some tests call ManaTick or
// PowerTick directly with a delta, to trace one payment; others let Runtime::Step drive the whole
// frame. Tests that set tick lengths or amounts by hand first call HoldRates, since the derivation
// would overwrite them. Deltas are in seconds, while tick counters and tick lengths are in
// hundredths of a second. Critical rolls follow the scene's seed.
TEST(HubStart, WritesTheNewGameValuesAndStartsTheUpkeepTimers) {
  HubScene s;
  const GameManager& gm = *s.gm;
  EXPECT_EQ(gm.Stage, 1);
  EXPECT_EQ(gm.StartingPlatform, 1);
  EXPECT_EQ(gm.ManaInputBD(), BigValue(1000));
  EXPECT_EQ(gm.CurrentManaBD, BigValue(2050));
  EXPECT_EQ(gm.TotalManaBD, BigValue(2050));
  EXPECT_EQ(gm.ManaLimitBD, BigValue(1000000));
  // Holds only until the need is first recomputed: 1,000,000 / 10,000 = 100 replaces it before the
  // first mana tick is paid.
  EXPECT_EQ(gm.NextLifeManaNeedBD, BigValue(50));
  EXPECT_EQ(gm.NextLifePowerNeed, 10);
  EXPECT_EQ(gm.PowerLimit, 5000);
  EXPECT_EQ(gm.ShadowPrice, 1000);
  EXPECT_EQ(gm.AutoSaveCount, 600);
  EXPECT_EQ(gm.AutoQuestCharges, 1000);
  EXPECT_EQ(gm.AutoQuestChargesTimer, 300);
  EXPECT_EQ(gm.QuestTargetKill, 75);
  EXPECT_EQ(gm.QuestStageGoal, 10);
  EXPECT_EQ(gm.AutoSpellOn, 1);
  for (double bonus : {gm.TempleBonus, gm.HouseGoldBonus, gm.CottageManaTimerBonus, gm.OpenManaPower, gm.IzzyManaPower,
                       gm.SimsaExpBonus, gm.AlakGoldBonus, gm.AbracaManaRefillPower, gm.HocusManaPower})
    EXPECT_EQ(bonus, 100);
  EXPECT_EQ(gm.Challenge4Bonus, 100);
  EXPECT_TRUE(gm.IsInvoking("AutoSave"));
  EXPECT_TRUE(gm.IsInvoking("AntiBreakMain"));
  EXPECT_TRUE(gm.IsInvoking("GameVersionCheck"));
}

TEST(HubStart, AHubInThePreLoaderKeepsItsCreationValuesAndChangesNoTextsOrSouls) {
  HubScene s(7, GameScene::kPreLoaderSceneName);
  GameManager& gm = *s.gm;
  EXPECT_EQ(gm.Stage, 0);
  EXPECT_TRUE(gm.CurrentManaBD.IsZero());
  EXPECT_FALSE(gm.IsInvoking());
  // In the game scene this would be enough for a soul on the next frame; here the step must leave
  // it alone.
  gm.CurrentSpirit = 5000;
  s.runtime->Step(0.1f);
  EXPECT_EQ(gm.CurrentSpirit, 5000);
  EXPECT_EQ(gm.CurrentSoul(), 0);
  EXPECT_EQ(gm.updatesRun, 0);
  EXPECT_TRUE(gm.Display.StageText.empty());
}

TEST(HubFrame, TheFrameCountWrapsAtTheIntegerEdge) {
  HubScene s;
  GameManager& gm = *s.gm;
  s.runtime->Step(1.0f / 30);
  // One more frame must land on the lowest 32-bit value. Signed overflow is undefined in C++, so
  // the increment has to wrap by defined arithmetic.
  gm.updatesRun = std::numeric_limits<std::int32_t>::max();
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(gm.updatesRun, std::numeric_limits<std::int32_t>::min());
}

TEST(HubStart, ANewGameFillsManaAtTheDerivedRate) {
  HubScene s;
  GameManager& gm = *s.gm;
  for (int frame = 0; frame < 300; ++frame) s.runtime->Step(1.0f / 30);  // about 10 s: one mana tick
  EXPECT_DOUBLE_EQ(gm.CurrentManaBD.ToDouble(), 2100);
  EXPECT_EQ(gm.TotalManaGeneratedBD, BigValue(50));
  // The cap of 1,000,000 cost 100 mana per point, so the tick of 50 added half a point; past 1,000,000
  // the next tier's rate of 7,500 holds.
  EXPECT_EQ(gm.NextLifeManaBD, BigValue(0.5));
  // The need counts the cap and the next-life value together, so the half point just gained is
  // already enough to leave the first tier.
  EXPECT_DOUBLE_EQ(gm.NextLifeManaNeedBD.ToDouble(), 1000000.5 / 7500);
  EXPECT_EQ(gm.ManaRefMulti, 1);
  // The count already stands at 1 before the loop's 300 frames.
  EXPECT_EQ(gm.updatesRun, 301);
}

TEST(HubTicks, PaysOneTickAFrameAndCarriesTheSurplus) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  gm.ManaTickTime = 10;
  gm.ManaTick(0.5f);  // 50 hundredths against a tick of 10: one tick, the rest stays
  EXPECT_EQ(gm.ManaTickCurrent, 40);
  EXPECT_DOUBLE_EQ(gm.CurrentManaBD.ToDouble(), 2100);
  // 40 carried + 50 new - 10 paid = 80. A single call never pays two ticks, however much the
  // counter holds.
  gm.ManaTick(0.5f);
  EXPECT_EQ(gm.ManaTickCurrent, 80);  // a tick shorter than a frame: the counter keeps growing
  EXPECT_DOUBLE_EQ(gm.CurrentManaBD.ToDouble(), 2150);
}

TEST(HubTicks, TheCounterStepIsFormedInSinglePrecision) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  const float dt = 1.0f / 30;
  gm.ManaTick(dt);
  // The delta is multiplied by 100 as a float and widened afterwards. Widening first gives
  // different low bits, so the two checks together pin the order of the conversion.
  EXPECT_EQ(gm.ManaTickCurrent, static_cast<double>(dt * 100.0f));
  EXPECT_NE(gm.ManaTickCurrent, static_cast<double>(dt) * 100.0);
}

TEST(HubTicks, HellTicksAndSpiritTicksWaitForAPositiveAmount) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  // With no hell mana per tick the counter must neither advance nor reset, so an odd starting
  // value makes either visible.
  gm.HellManaTickCurrent = 123;
  gm.PowerTickCurrent = 1e9;
  gm.HellPowerTickCurrent = 456;
  for (int frame = 0; frame < 10; ++frame) s.runtime->Step(0.1f);
  EXPECT_EQ(gm.HellManaTickCurrent, 123);
  EXPECT_EQ(gm.HellPowerTickCurrent, 456);
  EXPECT_EQ(gm.PowerTickCurrent, 1e9);  // never paid with no spirit per tick
  EXPECT_EQ(gm.CurrentPower, 0);
  gm.HellManaPerTick = 3;
  gm.HellManaTickTime = 130;
  gm.ManaTick(0.1f);  // the hell counter resumes from its old value: 133 ≥ 130 pays
  EXPECT_EQ(gm.HellMana, 3);
  // This 3 is the remainder, 133 - 130, and not the amount paid, which happens to be 3 as well.
  EXPECT_EQ(gm.HellManaTickCurrent, 3);
  EXPECT_EQ(s.Get<BattlefieldAchievements>().BattlefieldHellManaCurrent, 3);
}

TEST(HubTicks, HellSpiritPaysWholePointsHalvesToEven) {
  // 2.5 goes down to 2 and 3.5 up to 4, so rounding halves away from zero would fail on the first
  // pair.
  for (auto [perTick, gained] : {std::pair{2.5, 2.0}, {3.5, 4.0}, {1.2, 1.0}}) {
    HubScene s;
    s.HoldRates();
    GameManager& gm = *s.gm;
    gm.HellPowerPerTick = perTick;
    gm.HellPowerTickTime = 5;
    // 0.1 s is 10 hundredths, enough for two ticks of 5, but one call pays one tick, so the gain
    // is a single rounded amount.
    gm.PowerTick(0.1f);
    EXPECT_EQ(gm.HellPower, gained) << perTick;
  }
}

// Criticals of the four ticks at chance 0 and 100 (first perk 0 or 10), with the multiplier perk at 1.
struct CritCase {
  const char* tick;
  void (*setPerks)(PlazaPrestige&, double perkI);  // first perk and multiplier perk of the tick
  // A pointer to member lets one loop read whichever multiplier belongs to the tick under test.
  double GameManager::*multiplier;
  // The critical multiplier before the multiplier perk; one level of that perk doubles it, so a
  // base of 10 is expected as 20.
  double base;
};

TEST(HubCriticals, NeverAtChanceZeroAlwaysAtChanceHundred) {
  const CritCase cases[] = {
      {"mana", [](PlazaPrestige& p, double v) { p.ManaRefx10PerkI = v, p.ManaRefx10PerkIII = 1; },
       &GameManager::ManaRefMulti, 10},
      {"hell mana", [](PlazaPrestige& p, double v) { p.HellManaRefx5PerkI = v, p.HellManaRefx5PerkIII = 1; },
       &GameManager::HellManaRefMulti, 5},
      {"spirit", [](PlazaPrestige& p, double v) { p.SpiritRefx10PerkI = v, p.SpiritRefx10PerkIII = 1; },
       &GameManager::SpiritRefMulti, 10},
      {"hell spirit", [](PlazaPrestige& p, double v) { p.HellSpiritRefx5PerkI = v, p.HellSpiritRefx5PerkIII = 1; },
       &GameManager::HellSpiritRefMulti, 5},
  };
  // Each level of the first perk is worth 10 points of chance, so 10 levels make every roll a
  // critical.
  for (double perkI : {0.0, 10.0}) {
    for (const CritCase& c : cases) {
      SCOPED_TRACE(std::string(c.tick) + " with first perk " + std::to_string(perkI));
      HubScene s(11);
      s.HoldRates();
      GameManager& gm = *s.gm;
      c.setPerks(s.Get<PlazaPrestige>(), perkI);
      // A step of 0.05 s brings 5 hundredths against ticks of 1, so each of the 200 frames pays,
      // and rolls, every tick.
      gm.ManaTickTime = gm.HellManaTickTime = gm.PowerTickTime = gm.HellPowerTickTime = 1;
      // These three ticks do not run at a zero amount, so they need one before they can roll.
      gm.HellManaPerTick = gm.PowerPerTick = gm.HellPowerPerTick = 1;
      for (int frame = 0; frame < 200; ++frame) {
        s.runtime->Step(0.05f);
        // Without a critical the multiplier is reset to 1, not left at the previous roll's value.
        ASSERT_EQ(gm.*c.multiplier, perkI == 0 ? 1 : c.base * 2) << "frame " << frame;
      }
    }
  }
}

TEST(HubCriticals, ACriticalManaTickPaysTheMultipliedAmount) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  s.Get<PlazaPrestige>().ManaRefx10PerkII = 250;  // 250 × 0.4 = 100: every tick
  gm.ManaTickTime = 10;
  gm.ManaTick(0.1f);
  EXPECT_EQ(gm.ManaRefMulti, 10);
  // 2,050 + 50 × 10 = 2,550; the generated total below counts the multiplied 500 as well.
  EXPECT_DOUBLE_EQ(gm.CurrentManaBD.ToDouble(), 2550);
  EXPECT_EQ(gm.TotalManaGeneratedBD, BigValue(500));
}

TEST(HubCriticals, TheSameSeedRollsTheSameCriticals) {
  auto run = [](std::uint64_t seed) {
    HubScene s(seed);
    s.HoldRates();
    s.Get<PlazaPrestige>().ManaRefx10PerkI = 5;  // half the ticks
    // The shortest tick makes each frame roll, so the string holds one mark per roll.
    s.gm->ManaTickTime = 1;
    std::string rolls;
    for (int frame = 0; frame < 64; ++frame) {
      s.runtime->Step(0.05f);
      rolls += s.gm->ManaRefMulti > 1 ? 'x' : '.';
    }
    return rolls;
  };
  std::string first = run(3);
  EXPECT_EQ(first, run(3));
  // Both marks must occur, or two runs that never rolled a critical would also compare equal.
  EXPECT_NE(first.find('x'), std::string::npos);
  EXPECT_NE(first.find('.'), std::string::npos);
}

TEST(HubSouls, OneSoulPerFrameFromSoulProgress) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.CurrentSpirit = 3500;
  // Each soul takes 1,000 of the 3,500. The fourth frame finds 500 left and adds nothing, hence
  // the repeated 3.
  for (double souls : {1.0, 2.0, 3.0, 3.0}) {
    s.runtime->Step(0.01f);
    EXPECT_EQ(gm.CurrentSoul(), souls);
  }
  EXPECT_EQ(gm.CurrentSpirit, 500);
  EXPECT_EQ(gm.TotalSoul, 3);
}

TEST(HubNeeds, RecomputedOncePerFrameWhateverTheDelta) {
  HubScene s;
  s.HoldRates();
  GameManager& gm = *s.gm;
  // The formula cannot give -1, so a skipped recomputation would show.
  gm.NextLifePowerNeed = -1;
  s.runtime->Step(0.2f);
  EXPECT_EQ(gm.NextLifePowerNeed, 10);  // (5,000 + 0) / 500
  // The delta of 0.2 s holds several periods of 0.05 s, yet just one is taken off, so a long frame
  // does not repeat the work.
  EXPECT_EQ(gm.DeltaPass2, 0.2f - 0.05f);
  EXPECT_EQ(gm.DeltaPass3, 0.2f);
}

// ---- header texts ----

TEST(HubHeader, WritesTheOpenTabsPoolTextInThePlayersNumberFormat) {
  HubScene s;
  GameManager& gm = *s.gm;
  // Without this callback the hub builds no header text at all, so even an empty one is needed
  // here.
  gm.DisplayWritten = [](const HubDisplay&) {};  // a screen shows the header
  HubTab open = HubTab::SpellFeature;
  // The tab is captured by reference, so assigning open later switches tabs without a new
  // callback.
  gm.TabShown = [&open](HubTab tab) { return tab == open; };
  gm.NumberFormat = StringUtils::NF_SCIENTIFIC;
  gm.CurrentManaBD = BigValue(1.5, 12);
  // The cap shown is the sum of this limit and the hub's own 1,000,000.
  s.Get<ExpShop>().ExpManaLimitBD = BigValue(5e11);
  // A step of zero seconds refreshes the texts without moving the tick counters.
  s.runtime->Step(0.0f);
  const std::string expected =
      StringUtils::ToShortString(BigValue(1.5, 12), 9, 3, StringUtils::NF_SCIENTIFIC) + " / " +
      StringUtils::ToShortString(BigValue(5e11) + BigValue(1e6), 9, 3, StringUtils::NF_SCIENTIFIC);
  EXPECT_EQ(gm.Display.Mana, expected);
  EXPECT_TRUE(gm.Display.Mana2.empty());  // closed tabs are not written
  EXPECT_TRUE(gm.Display.Power.empty());

  open = HubTab::GeneratorV2Feature;
  gm.CurrentPower = 1234;
  gm.TotalPower = 4321;
  gm.PowerTickTime = 30000;
  gm.PowerTickCurrent = 15000;
  s.runtime->Step(0.0f);
  // The format is still scientific, but numbers this small are written out with commas.
  EXPECT_EQ(gm.Display.PowerB, "1,234 / 4,321");
  EXPECT_EQ(gm.Display.PowerSliderB, 0.5f);
  EXPECT_TRUE(gm.Display.Power.empty());

  open = HubTab::DungeonFeature;
  gm.CurrentShadow = -2;
  gm.TotalShadow = 3;
  s.runtime->Step(0.0f);
  // A negative free count, which a shadow recount can produce, is shown as 0.
  EXPECT_EQ(gm.Display.Shadow, "0 / 3");
  EXPECT_TRUE(gm.Display.NextShadow.empty());  // no spirit income: no next-shadow text
  gm.PowerPerTick = 1;
  gm.ShadowPrice = 2000;
  s.runtime->Step(0.0f);
  EXPECT_EQ(gm.Display.NextShadow, "Next Shadow in 2,000 Spirit");
}

TEST(HubHeader, WritesTheSoulsStageAndChallengeTextsEveryFrame) {
  HubScene s;
  GameManager& gm = *s.gm;
  gm.SetCurrentSoul(1234567);
  gm.Stage = 42;
  gm.CurrentSpirit = 250;
  s.runtime->Step(0.0f);
  EXPECT_TRUE(gm.Display.StageText.empty()) << "no screen: no header text is built";
  gm.DisplayWritten = [](const HubDisplay&) {};
  s.runtime->Step(0.0f);
  // Both Spirit texts carry the souls. CurrentSpirit is the progress to the next soul and feeds
  // the slider: 250 / 1,000 = 0.25.
  EXPECT_EQ(gm.Display.Spirit, "1,234,567");
  EXPECT_EQ(gm.Display.Spirit2, "1,234,567");
  EXPECT_EQ(gm.Display.StageText, "Stage 42");
  EXPECT_EQ(gm.Display.SpiritSlider, 0.25f);
  EXPECT_EQ(gm.Display.ChallengeTimer, "Reinc &\nChallenge");
  s.Get<AcceptChallenge>().CurrentChallenge = 6;
  gm.Second = 1700;
  s.runtime->Step(0.0f);
  // This challenge counts down from 1,800 seconds: 1,800 - 1,700 = 100.
  EXPECT_EQ(gm.Display.ChallengeTimer, "100s");
  gm.Second = 1900;
  s.runtime->Step(0.0f);
  // Past the limit the countdown runs on below zero instead of stopping at 0.
  EXPECT_EQ(gm.Display.ChallengeTimer, StringUtils::ToShortString(-100.0, 9, 3, gm.NumberFormat) + "s");
}

}  // namespace
}  // namespace vork
