// The slime companions: the bonus queries (mood, diminishing, best single source), the level curves, wants and
// their prices, the auto feeder's limits, the confirmation box's actions, the franken-slime's cost, a scripted
// day continued through a save string, and saves the game cannot hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "../support/HeadlessScene.h"
#include "../support/SaveString.h"
#include "companions/AlchemyLab.h"
#include "companions/AutoFeeder.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "crafting/Gathering.h"
#include "economy/PowerMana.h"
#include "prestige/AcceptChallenge.h"
#include "save/format/GameData.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

using W = WaifuMain;

// The scene must be declared first, because the two references below it are bound from it. Each
// test gets a new fixture, so no companion, price or pending box carries over from one test to the
// next.
struct Companions : ::testing::Test {
  test::HeadlessScene s;
  WaifuMain& wm = s.Get<WaifuMain>();
  GameManager& gm = *s.gm;

  Companions() {
    // 300 is past the last step in the wants test below, 275, where slime juice joins the gifts
    // that can be drawn.
    gm.PetStage = 300;
    s.Get<PowerMana>().SlimesExpBonus = 1;  // the generator's factor, as its first pass leaves it
  }

  // A companion of the tutorial's template holding exactly `slots` (id, raw value), at full mood and rarity 0.
  std::shared_ptr<WaifuData> Make(std::vector<std::pair<int, double>> slots, double mood = 1) {
    // CreateWaifu supplies a complete companion. Only the slots and the mood are then replaced, so
    // its template, streams and level stay as created.
    auto w = wm.CreateWaifu(0, 1, 2, 0);
    EXPECT_TRUE(w);
    // The pairs are split into two parallel arrays, where entry k of one belongs to entry k of the
    // other. They must stay equally long, since Loadable refuses a companion with unequal slots.
    std::vector<std::int32_t> ids;
    std::vector<double> values;
    for (auto [id, v] : slots) {
      ids.push_back(id);
      values.push_back(v);
    }
    w->BonusIDs = MakeNetArray(std::move(ids));
    w->BonusValue = MakeNetArray(std::move(values));
    w->Mood = mood;
    return w;
  }
  // The raw slot value whose companion value (before the "+ 1") is `x`, below the limit.
  double RawFor(const WaifuData& w, double x) const { return x / wm.TemplateOf(w)->TierBonus; }
};

// ---- the authored templates ---------------------------------------------------------------------------------

TEST(CompanionTemplates, TheAuthoredFileHoldsWhatTheGameNames) {
  const WaifuTemplateLoad& load = AuthoredWaifuTemplates();
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the messages themselves.
  EXPECT_EQ(load.errors, std::vector<std::string>{});
  std::vector<int> zones;  // the zones the adventure's kills draw companions for
  for (int z = 1; z <= 27; ++z) zones.push_back(z);
  EXPECT_EQ(ValidateWaifuTemplates(load.templates, zones), std::vector<std::string>{});
}

TEST(CompanionTemplates, TheValidatorNamesWhatIsMissing) {
  // A copy of its own, so the damage done below stays in this test.
  WaifuTemplateList list = AuthoredWaifuTemplates().templates;
  // Two separate faults are planted here: template 29, which the franken-slime turns its base
  // into, and the templates of zones 40 to 43. Emptying the first entry's pairs below is the
  // third.
  std::erase_if(list, [](const WaifuSO& t) { return t.WaifuID == 29 || (t.ZoneFound >= 40 && t.ZoneFound <= 43); });
  list[0].pairs = {};
  const int zones[] = {43};
  const std::vector<std::string> errors = ValidateWaifuTemplates(list, zones);
  // Matches a part of a message, so the test depends on what is named and not on the full wording.
  auto says = [&errors](const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(says("template 29"));
  EXPECT_TRUE(says("zone 43"));
  EXPECT_TRUE(says("rolls 0 bonus ids"));
}

// ---- the queries -------------------------------------------------------------------------------------------

TEST_F(Companions, MoodScalesTheBonusFromNothingAtPointTwoToAllAtThreeQuarters) {
  // Between the ends the share is (mood - 0.2) / 0.55: a mood of 0.475 gives 0.275 / 0.55 = 0.5.
  // Below 0.2, negative moods included, it stays 0, and above 0.75 it stays 1.
  const std::pair<double, double> cases[] = {{-0.3, 0}, {0.1, 0}, {0.2, 0}, {0.475, 0.5}, {0.75, 1}, {1, 1}};
  for (auto [mood, multi] : cases) {
    SCOPED_TRACE(mood);
    auto w = Make({{W::MANAREFILL, 0}}, mood);
    EXPECT_NEAR(W::MoodMulti(*w), multi, 1e-15);
  }
}

TEST(CompanionDiminishing, EachHalfLimitBandShrinksByOneMorePower) {
  struct Case {
    double effect, value, factor;
  };
  // With limit 1000 and rate 0.85 the thresholds lie at 1000, 1500, 2000 and so on, and each one
  // passed shrinks whatever lies above it. For 2500: 1000 + 1500 * 0.85 = 2275, then 1500 + 775 *
  // 0.85 = 2158.75, then 2000 + 158.75 * 0.85 = 2134.9375, which is below 2500 and ends the walk.
  // The factor is one power ahead of the steps taken: one step for 1100 gives 0.85 squared, three
  // for 2500 give 0.85 to the fourth. At the limit itself nothing shrinks.
  const Case cases[] = {{1000, 1000, 1}, {1100, 1085, 0.7225}, {2500, 2134.9375, 0.52200625}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    // Both forms must meet the hand-worked figures. The next test only compares them with each
    // other, so an error they share would pass there.
    for (auto f : {&W::Diminish, &W::DiminishLoop}) {
      const W::BonusPart d = f(1000, 0.85, c.effect);
      EXPECT_DOUBLE_EQ(d.value, c.value);
      EXPECT_DOUBLE_EQ(d.factor, c.factor);
    }
  }
}

// The fast form takes long runs of bands in closed form: it must agree with the literal walk, including at the
// slowest rate, where a huge effect crosses thousands of bands.
TEST(CompanionDiminishing, TheFastFormAgreesWithTheLiteralLoop) {
  for (double r : {0.05, 0.5, 0.85, 0.9, 0.998})
    for (double limit : {1.0, 10.0, 1000.0, 1e6})
      for (double times : {1.01, 1.5, 3.0, 9.0, 17.5, 40.0, 1e3, 1e5, 1e9}) {
        SCOPED_TRACE(testing::Message() << r << " " << limit << " " << times);
        const W::BonusPart fast = W::Diminish(limit, r, limit * times), slow = W::DiminishLoop(limit, r, limit * times);
        // The tolerance is relative, because the values run from about 1 to very large ones. The
        // factor's has a floor, so that it does not become zero if the factor gets vanishingly
        // small.
        EXPECT_NEAR(fast.value, slow.value, 1e-12 * slow.value);
        EXPECT_NEAR(fast.factor, slow.factor, 1e-12 * std::max(slow.factor, 1e-300));
      }
}

TEST_F(Companions, TheBestSingleSourceWinsAndAwayOnlyTheMuseumCounts) {
  auto current = Make({{W::MANAREFILL, 0}});
  // The value is set after Make because RawFor divides by the tier bonus of the companion's own
  // template, so the companion has to exist first.
  current->BonusValue = MakeNetArray(std::vector<double>{RawFor(*current, 0.5)});
  auto kept = Make({{W::MANAREFILL, 0}, {W::GATHERINGLOG, 0}});
  // The museum's share of a quarter: 1.2 full gives 1.3 in the museum, 8 logs give 2.
  kept->BonusValue = MakeNetArray(std::vector<double>{RawFor(*kept, 1.2), RawFor(*kept, 8)});
  wm.SetCurrentWaifu(current);
  wm.museum.push_back(kept);

  EXPECT_DOUBLE_EQ(wm.MuseumMod(), 0.25);
  EXPECT_NEAR(wm.GetBonusMulti(*kept, W::MANAREFILL, true).value, 1.3, 1e-12);
  // 1.95 would be the product 1.5 * 1.3 and 1.8 the sum of both excesses, 1 + 0.5 + 0.3. Sources
  // do not stack: the larger one is taken alone.
  EXPECT_NEAR(wm.GetBonusMultiMood(W::MANAREFILL, false), 1.5, 1e-12);  // not 1.95, not 1.8
  // The second argument leaves the current companion out, so its higher 1.5 no longer hides the
  // museum's 1.3.
  EXPECT_NEAR(wm.GetBonusMultiMood(W::MANAREFILL, true), 1.3, 1e-12);
  EXPECT_NEAR(wm.GetBonusAddMood(W::GATHERINGLOG, false), 2, 1e-12);
  // An id that no companion holds gives the neutral value of its kind: 1 for a multiplier, 0 for
  // an addition.
  EXPECT_EQ(wm.GetBonusMultiMood(W::MANAPOWER, false), 1);
  EXPECT_EQ(wm.GetBonusAddMood(W::PERMASLAVES, false), 0);

  current->Mood = 0.475;  // half of its excess: 1.25, below the museum's 1.3
  EXPECT_NEAR(wm.GetBonusMultiMood(W::MANAREFILL, false), 1.3, 1e-12);

  // Under either of these challenges both queries fall back to their neutral values, the museum's
  // share included.
  for (int challenge : {13, 14}) {
    s.Get<AcceptChallenge>().CurrentChallenge = challenge;
    EXPECT_EQ(wm.GetBonusMultiMood(W::MANAREFILL, false), 1);
    EXPECT_EQ(wm.GetBonusAddMood(W::GATHERINGLOG, true), 0);
  }
}

TEST_F(Companions, TwoSlotsOfOneIdDiminishApartAndAdd) {
  // Drop chance's limit is 1000: each slot of 1100 gives 1085, the two 2170 (times the tier).
  auto w = Make({{W::DROPCHANCE, 1100}, {W::DROPCHANCE, 1100}});
  const W::BonusPart p = wm.GetBonusMulti(*w, W::DROPCHANCE, false);
  // Added before diminishing, the 2200 would shrink to 2020 and then to 1942 instead of 2170. The
  // tier applies after the diminishing, and the 1 is the multiplier's base.
  EXPECT_NEAR(p.value, 2170 * wm.TemplateOf(*w)->TierBonus + 1, 1e-9);
  // The factor reported is that of a single slot, 0.85 squared, and not the product over both
  // slots.
  EXPECT_DOUBLE_EQ(p.factor, 0.7225);
}

// ---- levels, wants and prices ------------------------------------------------------------------------------

TEST(CompanionCurves, LevelCostsMeetWithoutJumps) {
  EXPECT_EQ(W::WaifuLevelCost(29), 93525);
  // The pair 29 and 30 sits on either side of a change of formula, and both are still 3225 times
  // the level. The ancestry pair 49 and 50 does the same with 85885.
  EXPECT_EQ(W::WaifuLevelCost(30), 96750);
  EXPECT_EQ(W::AncestryLevelCost(49), 85885.0 * 49);
  EXPECT_EQ(W::AncestryLevelCost(50), 85885.0 * 50);
  // At level 200 the exponent has grown to 1.85. The line after it checks that the cost goes on
  // rising past that level.
  EXPECT_DOUBLE_EQ(W::WaifuLevelCost(200), std::pow(3225.0 * 200, 170.0 / 200 + 1));
  EXPECT_GT(W::WaifuLevelCost(201), W::WaifuLevelCost(200));
}

TEST(CompanionWants, WhatIsDrawnFollowsThePetStage) {
  struct Case {
    double stage;
    bool fishRemoved;
    std::set<int> kinds;
  };
  using namespace Wants;
  // 139 against 140 shows that the step is inclusive: the stage itself already unlocks its kinds.
  // The last row removes fish alone and leaves cooked meals in.
  const Case cases[] = {{139, false, {GOLD}},
                        {140, false, {GOLD, LOGS, ORE, GEMS}},
                        {175, false, {GOLD, LOGS, ORE, GEMS, FISH, COOK}},
                        {275, false, {GOLD, LOGS, ORE, GEMS, FISH, COOK, SLIMEJUICE}},
                        {275, true, {GOLD, LOGS, ORE, GEMS, COOK, SLIMEJUICE}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stage << (c.fishRemoved ? " without fish" : ""));
    // A fixed seed makes the draws the same on every run. The sets are compared for equality, so a
    // kind that is never drawn fails the test just as a forbidden one does.
    platform::SeededRandom random(7);
    std::set<int> kinds, fish;
    for (int k = 0; k < 2000; ++k) {
      WantsData w;
      Randomize(w, random, c.stage, c.fishRemoved);
      kinds.insert(w.WantType);
      if (w.WantType == FISH) {
        fish.insert(w.WantSpecific);
      } else {
        // Only a fish want names a specific item, and the other kinds carry -1.
        EXPECT_EQ(w.WantSpecific, -1);
      }
    }
    EXPECT_EQ(kinds, c.kinds);
    if (c.kinds.count(FISH) != 0) {
      EXPECT_EQ(fish, (std::set<int>{SARDINE, GREEDIE}));
    }
  }
}

TEST_F(Companions, GiftsRaiseTheirPriceAndJuiceNeedsMoreThanItsPrice) {
  auto w = Make({{W::MANAREFILL, 1}}, 0.5);
  wm.SetCurrentWaifu(w);
  gm.GoldCurrentBD = BigValue(1e9);
  const WantsData gold{Wants::GOLD, -1}, juice{Wants::SLIMEJUICE, -1};
  EXPECT_EQ(wm.GoldCost(), BigValue(10000));
  // One purchase takes the old price of 10000 from the gold and lifts the next price to 130000, so
  // the order of the cost checks around it matters.
  wm.Buy(gold);
  EXPECT_EQ(wm.GoldCost(), BigValue(130000));
  EXPECT_EQ(gm.GoldCurrentBD, BigValue(1e9 - 10000));
  EXPECT_NEAR(w->Mood, 0.5 + 0.25 * 0.85, 1e-12);  // not wanted: 0.85 of a gift

  EXPECT_EQ(wm.JuiceCost(), 25);
  std::vector<double>& juices = *s.Get<AlchemyLab>().SlimeJuices;
  // Holding exactly the price of 25 is refused and 26 is accepted. The feeder has to apply the
  // same strict rule as the shop, or it would buy what the player could not.
  juices.assign(juices.size(), 25);
  EXPECT_FALSE(wm.CanBuy(juice));
  AutoFeeder& feeder = s.Get<AutoFeeder>();
  // A limit of -1 does not hold the purchase back. The 24 set further down, one below the price of
  // 25, does, although the stock of 26 still covers it.
  feeder.slimelimit = -1;
  w->Wants = std::make_shared<WantsData>(juice);
  EXPECT_FALSE(feeder.CanAutoBuy(*w->Wants));
  juices.assign(juices.size(), 26);
  EXPECT_TRUE(wm.CanBuy(juice));
  EXPECT_TRUE(feeder.CanAutoBuy(*w->Wants));
  feeder.slimelimit = 24;
  EXPECT_FALSE(feeder.CanAutoBuy(*w->Wants));
}

TEST_F(Companions, AGiftOfTheWrongKindGivesLessForEachOfTheLastOnes) {
  auto w = Make({{W::MANAREFILL, 1}}, 0);
  wm.SetCurrentWaifu(w);
  w->Wants = std::make_shared<WantsData>(WantsData{Wants::GOLD, -1});
  // Each unwanted gift of the same kind that is remembered takes 0.1 off 0.85. Only five are
  // remembered, so the benefit bottoms out at 0.85 - 0.5 = 0.35 and the seventh gift gives as much
  // as the sixth.
  const double expected[] = {0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.35};
  for (double b : expected) {
    // The benefit is read before the gift is applied, because applying it adds the gift to the
    // memory that lowers the next one.
    EXPECT_NEAR(W::GetWantsBenefit(*w, WantsData{Wants::FISH, 3}), b, 1e-12);
    wm.ApplyWant(*w, WantsData{Wants::FISH, 3});
  }
  EXPECT_EQ(w->LastGifts->Count(), 5);
  // The wanted kind gives its full benefit however many wrong gifts came before it.
  EXPECT_EQ(W::GetWantsBenefit(*w, WantsData{Wants::GOLD, -1}), 1);
}

// ---- the auto feeder ---------------------------------------------------------------------------------------

TEST_F(Companions, FeederFieldsParseClampAndWaitForTheSoulConfirmation) {
  AutoFeeder& f = s.Get<AutoFeeder>();
  // The field is typed in percent and stored as a fraction, held between 0 and 0.75. The field's
  // text is rewritten to the value kept, so the player sees 75 and not the 80 typed.
  f.SetSoulTriggerLimit("80");
  EXPECT_EQ(f.soultriggerpercent, 0.75);
  EXPECT_EQ(f.FieldText[AutoFeeder::Trigger], "75");
  f.SetSoulTriggerLimit("-5");
  EXPECT_EQ(f.soultriggerpercent, 0);
  EXPECT_EQ(f.FieldText[AutoFeeder::Trigger], "0");
  f.SetSoulTriggerLimit("50");
  EXPECT_EQ(f.soultriggerpercent, 0.5);

  f.SetLogLimit("abc");
  EXPECT_EQ(f.loglimit, 1);
  f.SetLogLimit("NaN");  // a NaN limit would be saved and block every gift
  EXPECT_EQ(f.loglimit, 1);
  f.SetGemLimit("2k");
  EXPECT_EQ(f.gemlimit, 2000);

  f.SetSoulLimit("5000");
  EXPECT_EQ(f.soullimit, 0);  // waits for the box
  // ToAcademy holds the action that the shared confirmation box will carry out. Until
  // DismissWaifuConfirmed runs, the old soul limit stays in force.
  EXPECT_EQ(wm.ToAcademy, W::CONFIRMAUTOFEEDER);
  EXPECT_TRUE(wm.confirmShown);
  wm.DismissWaifuConfirmed();
  EXPECT_EQ(f.soullimit, 5000);
  f.SetSoulLimit("0");
  EXPECT_EQ(f.soullimit, 0);  // at once
  EXPECT_EQ(f.FieldText[AutoFeeder::Soul], "0");
}

TEST_F(Companions, TheSoulFallbackNeedsMoreSoulsThanItsPrice) {
  auto w = Make({{W::MANAREFILL, 1}}, 0.1);
  wm.SetCurrentWaifu(w);
  w->Wants = std::make_shared<WantsData>(WantsData{Wants::LOGS, -1});  // nothing to pay logs with
  s.Get<SoulShop>().AutoSlimeFeeder = 1;
  AutoFeeder& f = s.Get<AutoFeeder>();
  // The mood of 0.1 is under this trigger, and the wanted logs cannot be paid for, so souls are
  // the one way left to feed.
  f.soultriggerpercent = 0.5;
  f.soullimit = -1;
  const double price = wm.SoulsCost();
  gm.SetCurrentSoul(price);
  wm.AutoFeederCheck();
  EXPECT_EQ(w->Mood, 0.1);
  gm.SetCurrentSoul(price + 1);
  wm.AutoFeederCheck();
  // Souls fill the mood completely, unlike the quarter an ordinary gift gives, and the companion's
  // soul cost multiplier goes to 2.
  EXPECT_EQ(w->Mood, 1);
  EXPECT_EQ(gm.CurrentSoul(), 1);
  EXPECT_EQ(w->SoulCostMulti, 2);
}

TEST_F(Companions, AMealWantBelowTheThresholdIsFedForNothing) {
  auto w = Make({{W::MANAREFILL, 1}}, 0.9);
  wm.SetCurrentWaifu(w);
  w->Wants = std::make_shared<WantsData>(WantsData{Wants::COOK, -1});
  s.Get<SoulShop>().AutoSlimeFeeder = 1;
  wm.AutoFeederCheck();
  EXPECT_EQ(w->Mood, 0.9);  // above 0.4: left alone
  w->Mood = 0.3;
  wm.AutoFeederCheck();
  // 0.3 plus the full quarter of a wanted gift. The meal is also remembered as the newest gift, at
  // the end of the list.
  EXPECT_NEAR(w->Mood, 0.55, 1e-12);
  EXPECT_EQ((*w->LastGifts)[w->LastGifts->Count() - 1]->WantType, Wants::COOK);
}

// ---- the box, the museum and the franken-slime -------------------------------------------------------------

TEST_F(Companions, TheConfirmationBoxDoesWhatItsPendingActionSays) {
  struct Case {
    int action;
    std::function<void(Companions&, WaifuData&)> check;
  };
  const Case cases[] = {
      {W::DISMISS, [](Companions& t, WaifuData&) { EXPECT_FALSE(t.wm.currentWaifu); }},
      {W::TOACADEMY,
       [](Companions& t, WaifuData&) {
         EXPECT_FALSE(t.wm.currentWaifu);
         EXPECT_EQ(t.s.Get<SlimeAdventures>().SlimeParty.size(), 1u);
       }},
      {W::CONFIRMSOULS,
       [](Companions&, WaifuData& w) {
         EXPECT_EQ(w.Mood, 1);
         EXPECT_EQ(w.SoulCostMulti, 2);
       }},
      {W::TOMUSEUM,
       [](Companions& t, WaifuData& w) {
         EXPECT_FALSE(t.wm.currentWaifu);
         ASSERT_EQ(t.wm.museum.size(), 1u);
         EXPECT_EQ(w.Mood, 1);
       }},
      {W::CONFIRMAUTOFEEDER, [](Companions& t, WaifuData&) { EXPECT_EQ(t.s.Get<AutoFeeder>().soullimit, 777); }},
      {W::CONFIRMAGGRESSIVETRAINING,
       [](Companions& t, WaifuData& w) {
         EXPECT_EQ(w.AggressiveTrainingLevel, 2);
         EXPECT_EQ(t.wm.currentWaifu.get(), &w);  // the level is no companion's id
       }},
  };
  // Every action starts from an empty slot, museum and party with a new companion, so no result
  // depends on the case before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Companions& t = *this;
    wm.SetCurrentWaifu(nullptr);
    wm.museum.clear();
    s.Get<SlimeAdventures>().SlimeParty.clear();
    // This shared pointer keeps the companion alive after an action has removed it from the game,
    // so the check can still read it.
    auto w = Make({{W::MANAREFILL, 1}}, 0.5);
    wm.SetCurrentWaifu(w);
    gm.SetCurrentSoul(1e12);
    s.Get<AutoFeeder>().settingSoulLimit = 777;
    wm.ToAcademy = c.action;
    // dismissingId has two meanings: the companion's id for most actions, but the new training
    // level for aggressive training. Here that level is 2.
    wm.dismissingId = c.action == W::CONFIRMAGGRESSIVETRAINING ? 2 : w->WaifuID;
    wm.confirmShown = true;
    wm.DismissWaifuConfirmed();
    c.check(t, *w);
    EXPECT_FALSE(wm.confirmShown);
  }
}

TEST_F(Companions, TakingAnIdThreeTimesQuadruplesTheFrankenCosts) {
  auto base = Make({{W::MANAREFILL, 1}, {W::MANAPOWER, 1}});
  base->AncestryLevels = 120;  // four slots
  wm.harem.push_back(base);
  s.Get<SlimeAdventures>().HighestJPS = 1;
  (*wm.frankenSlimeBonuses)[W::GOLDDROP] = 3;
  (*wm.frankenSlimeBonuses)[W::EXPGAIN] = 1;
  // Choosing the base builds one pick row for each bonus id in stock, here gold drop and
  // experience gain. A row offers as many copies as are held: three of the first, one of the
  // second.
  wm.PickFrankenSlimeBase(base->WaifuID);
  ASSERT_EQ(wm.frankenPicks.size(), 2u);
  EXPECT_TRUE(wm.frankenPicks[0].threeAvailable);
  EXPECT_FALSE(wm.frankenPicks[1].twoAvailable);
  wm.ToggleFrankenPick(0, 0);
  wm.ToggleFrankenPick(0, 1);
  wm.ToggleFrankenPick(1, 0);
  // Two copies of one id and one of another still cost the plain price, but they fill only three
  // of the four slots, so the create button stays hidden.
  EXPECT_EQ(wm.FrankenMultiplier(), 1);
  EXPECT_FALSE(wm.createShown);
  wm.ToggleFrankenPick(0, 2);
  EXPECT_EQ(wm.FrankenMultiplier(), 4);
  EXPECT_TRUE(wm.createShown);  // 3 + 1 = the four slots

  std::vector<double>& juices = *s.Get<AlchemyLab>().SlimeJuices;
  // Four times 21600, plus 5. The remainder of 5 proves that exactly the quadrupled amount is
  // taken, as the extra 3 does for the essence.
  juices.assign(juices.size(), 4 * 21600 + 5);
  SlimeAdventures& sa = s.Get<SlimeAdventures>();
  // The unit cost is read before creating, so the expected price is fixed before anything is
  // spent.
  const double essence = 4 * wm.FrankenSlimeEssenceCost();
  sa.SetPrestigePoints(essence + 3);
  wm.CreateButtonClicked();
  wm.CreateSlimeConfirmed();
  EXPECT_EQ(sa.PrestigePoints(), 3);
  EXPECT_EQ(juices[0], 5);
  EXPECT_EQ(*base->BonusIDs, (std::vector<std::int32_t>{W::GOLDDROP, W::GOLDDROP, W::GOLDDROP, W::EXPGAIN}));
  EXPECT_EQ(base->WaifuSOID, 29);
  // The three copies used are taken out of the stock of stored bonuses.
  EXPECT_EQ((*wm.frankenSlimeBonuses)[W::GOLDDROP], 0);
}

// ---- a day, a save at noon, and saves the game cannot hold ------------------------------------------------

// The morning: a companion the feeder keeps fed (gold, logs, ore, gems, juice, and souls as the last resort),
// levelling and wanting, with its own streams.
void Morning(test::HeadlessScene& s) {
  WaifuMain& wm = s.Get<WaifuMain>();
  s.gm->PetStage = 300;
  s.gm->GoldCurrentBD = BigValue(1, 80);
  s.gm->SetCurrentSoul(1e30);
  s.Get<PowerMana>().SlimesExpBonus = 1;
  Gathering& g = s.Get<Gathering>();
  for (double* stock :
       {&g.AstralRessource1, &g.VoidRessource1, &g.DivineRessource1, &g.AstralRessource2, &g.VoidRessource2,
        &g.DivineRessource2, &g.AstralRessource3, &g.VoidRessource3, &g.DivineRessource3})
    *stock = 1e15;
  std::vector<double>& juices = *s.Get<AlchemyLab>().SlimeJuices;
  juices.assign(juices.size(), 1e15);
  s.Get<SoulShop>().AutoSlimeFeeder = 1;
  auto w = wm.CreateWaifu(0, 1, 2, -2);
  // Two streams with different fixed seeds, one for wants and one for level-ups, make the day
  // repeatable and let the test notice if a save mixes them up.
  w->randWant = std::make_shared<platform::SeededRandom>(101);
  w->randLevel = std::make_shared<platform::SeededRandom>(202);
  wm.AddWaifu(w);
  AutoFeeder& f = s.Get<AutoFeeder>();
  // These limits are chosen to be hard to write as text: a very large number, 0.1 + 0.2, which as
  // a double is not 0.3, and infinity. The test reads them back for exact equality.
  f.loglimit = 1e300;
  f.orelimit = 0.1 + 0.2;
  f.gemlimit = std::numeric_limits<double>::infinity();
  f.slimelimit = -1;
  f.soullimit = -1;
  f.soultriggerpercent = 0.3;
}

void Hours(WaifuMain& wm, int hours) {
  // One tick is one second of game time, so twelve hours are 43,200 ticks.
  for (int k = 0; k < hours * 3600; ++k) wm.Tick();
}

TEST(CompanionDay, ASaveAtNoonContinuesTheSameStreams) {
  test::HeadlessScene a;
  Morning(a);
  WaifuMain& wa = a.Get<WaifuMain>();
  wa.currentWaifu->Exp = 1e9;  // levels from the first tick on: the level stream runs all day
  Hours(wa, 12);
  WaifuData& morning = *wa.currentWaifu;
  EXPECT_GT(morning.Level, 10);
  EXPECT_GT(morning.LastGifts->Count(), 0);  // the feeder fed it
  EXPECT_EQ(morning.AgeInTicks, 12 * 3600);  // never starved
  EXPECT_GT(wa.AncestryExp + wa.AncestryLevel, 1);

  const auto record = test::ThroughASaveString(a);
  ASSERT_TRUE(record);
  test::HeadlessScene b;
  b.gm->PetStage = 300;
  ASSERT_TRUE(test::LoadRecordInto(b, *record));
  WaifuMain& wb = b.Get<WaifuMain>();
  ASSERT_TRUE(wb.currentWaifu);
  const AutoFeeder& fb = b.Get<AutoFeeder>();
  EXPECT_EQ(fb.loglimit, 1e300);
  EXPECT_EQ(fb.orelimit, 0.1 + 0.2);
  EXPECT_EQ(fb.gemlimit, std::numeric_limits<double>::infinity());
  EXPECT_EQ(fb.soultriggerpercent, 0.3);

  // The first scene was never reloaded and serves as the uninterrupted reference. Both run the
  // same second half, and a single draw lost or repeated by the save would send their levels,
  // bonus values or wants apart.
  Hours(wa, 12);
  Hours(wb, 12);
  const WaifuData &x = *wa.currentWaifu, &y = *wb.currentWaifu;
  EXPECT_EQ(x.Level, y.Level);
  EXPECT_EQ(x.Mood, y.Mood);
  EXPECT_EQ(x.Exp, y.Exp);
  EXPECT_EQ(*x.BonusValue, *y.BonusValue);
  EXPECT_EQ(x.Wants->WantType, y.Wants->WantType);
  EXPECT_EQ(x.Rarity, y.Rarity);
  EXPECT_EQ(wa.AncestryLevel, wb.AncestryLevel);
}

TEST_F(Companions, ASavedCompanionTheGameCannotHoldIsLeftOut) {
  struct Case {
    const char* what;
    std::function<void(WaifuData&)> spoil;
  };
  // Each case breaks one rule of a loadable companion: slot arrays of equal length, bonus ids from
  // 0 to 49, and a template that exists.
  const Case cases[] = {
      {"unequal slots", [](WaifuData& w) { w.BonusValue = MakeNetArray(std::vector<double>{1}); }},
      {"id above 49", [](WaifuData& w) { (*w.BonusIDs)[0] = 50; }},
      {"negative id", [](WaifuData& w) { (*w.BonusIDs)[0] = -1; }},
      {"unknown template", [](WaifuData& w) { w.WaifuSOID = 9999; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto good = Make({{W::MANAREFILL, 1}, {W::MANAPOWER, 1}});
    auto bad = Make({{W::MANAREFILL, 1}, {W::MANAPOWER, 1}});
    c.spoil(*bad);
    std::string why;
    EXPECT_FALSE(wm.Loadable(*bad, why));
    EXPECT_FALSE(why.empty());
    std::vector<std::shared_ptr<WaifuData>> list = {good, bad};
    // LoadList filters the list in place and keeps the good companion as the same object, so one
    // bad entry does not cost the player the rest.
    wm.LoadList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], good);
    wm.currentWaifu = bad;
    // A bad current companion leaves the slot empty, and the bonus query then answers with the
    // neutral 1.
    wm.LoadCurrent();
    EXPECT_FALSE(wm.currentWaifu);
    EXPECT_EQ(wm.GetBonusMultiMood(W::MANAREFILL, false), 1);
  }
}

TEST_F(Companions, ALoadedCompanionMissingOneStreamGetsAFreshOneForIt) {
  auto w = Make({{W::MANAREFILL, 1}});
  w->randLevel = nullptr;
  // This is a handle to the original's own want stream. It is not drawn from until the comparison,
  // so both streams stand at the same point there.
  const auto want = w->randWant;
  wm.harem.push_back(w);
  const auto record = test::ThroughASaveString(s);
  ASSERT_TRUE(record);
  test::HeadlessScene b;
  ASSERT_TRUE(test::LoadRecordInto(b, *record));
  WaifuMain& wb = b.Get<WaifuMain>();
  ASSERT_EQ(wb.harem.size(), 1u);
  ASSERT_TRUE(wb.harem[0]->randWant);
  ASSERT_TRUE(wb.harem[0]->randLevel);
  // The saved stream continues where it was.
  EXPECT_EQ(wb.harem[0]->randWant->NextDouble(), want->NextDouble());
  wb.EquipWaifu(wb.harem[0]->WaifuID);
  wb.currentWaifu->Exp = 1e12;
  wb.Tick();  // the first level-up draws from the fresh stream
  // The experience would pay for many levels, but a single tick takes only one.
  EXPECT_EQ(wb.currentWaifu->Level, 2);
}

// With no time banked the injector still takes the levels the experience already covers, one cost at a time,
// and only then has nothing left to do.
TEST_F(Companions, TheInjectorTakesTheLevelsAlreadyEarnedWithNoTimeBanked) {
  auto w = Make({{W::MANAREFILL, 1}});
  wm.SetCurrentWaifu(w);
  wm.OfflineTime = 0;
  w->Exp = 10 * WaifuMain::WaifuLevelCost(1);  // levels 1, 2 and 3 cost 3,225, 6,450 and 9,675
  ASSERT_TRUE(wm.InjectionActs());
  wm.ExpInjection();
  // From 32,250 the three levels take 19,350 and leave 12,900, which is exactly the cost of level
  // 4. Experience must exceed the cost, so the injector stops there.
  EXPECT_EQ(w->Level, 4);
  EXPECT_EQ(w->Exp, WaifuMain::WaifuLevelCost(4));  // exactly the next cost: no further level
  EXPECT_EQ(wm.OfflineTime, 0);
  EXPECT_FALSE(wm.InjectionActs());
  wm.OfflineTime = 50;
  // Banked time is a second reason for the injector to act, even when the experience covers no
  // further level.
  EXPECT_TRUE(wm.InjectionActs());
  w->Mood = 0;  // nothing to spend the time on
  EXPECT_FALSE(wm.InjectionActs());
  wm.SetCurrentWaifu(nullptr);
  EXPECT_FALSE(wm.InjectionActs());
}

// The injection takes half its seconds off the slime pot whether or not offline pots are on; an empty pot
// dips below 0 until the soul shop's next second sets it back.
TEST_F(Companions, TheInjectorSpendsPotionTimeWhetherOrNotPotionsAreOn) {
  auto w = Make({{W::MANAREFILL, 1}});
  wm.SetCurrentWaifu(w);
  SoulShop& ss = s.Get<SoulShop>();
  ss.SoulSlimesTime = 500;
  // The slime pot is not refilled between the two rounds: 100 seconds take 50 each time, so 500
  // becomes 450 and then 400.
  for (const auto& [pots, left] : {std::pair{0, 450}, std::pair{1, 400}}) {
    ss.OfflinePots = pots;
    wm.OfflineTime = 100;
    wm.ExpInjection();
    EXPECT_EQ(wm.OfflineTime, 0) << "pots " << pots;
    EXPECT_EQ(ss.SoulSlimesTime, left) << "pots " << pots;
  }
  EXPECT_GT(w->Exp, 0);
  ss.OfflinePots = 0;
  ss.SoulSlimesTime = 0;
  wm.OfflineTime = 100;
  wm.ExpInjection();
  // Half of the 100 seconds comes off an empty pot without a floor at 0, and the next CountDown
  // restores it.
  EXPECT_EQ(ss.SoulSlimesTime, -50);
  ss.CountDown(1);
  EXPECT_EQ(ss.SoulSlimesTime, 0);
}

}  // namespace
}  // namespace vork
