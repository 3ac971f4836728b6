// Gem crafting: the run (resources, maximum levels, craft times with the cooking divisors, the queue to
// "Empty"), the skill roll's draws and steps, the toggles and the replay of the time away, the gates, locks
// and maxed gems, the selection, the hovers' texts, and a gem the catalogue lacks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CraftingScene.h"
#include "core/base/StringUtils.h"

namespace vork {
namespace {

using test::CraftingScene;

// Drives crafting by hand. The timers are stopped unless a test asks for them, so progress comes
// from these ticks or from the replay that runs with the frames.
struct RunScene : CraftingScene {
  using CraftingScene::CraftingScene;
  // The amount has to be set before the selection, which reads it to fill the queue. Queueing the
  // same gem again adds to what is left, and a gem whose gate is shut queues nothing.
  void Queue(int gem, double amount) {
    Amount(amount);
    cr->Select(gem);
  }
  void Ticks(int n) {
    for (int k = 0; k < n; ++k) cr->CraftItem();
  }
};

TEST(CraftingRun, AGemAdvancesOnlyWhileItsResourcesCoverTheCost) {
  RunScene s;
  s.Queue(1, 1);
  // One log short of the cost of 5, so the ticks pass without any progress being made.
  s.gt->VoidRessource1 = 4;
  s.Ticks(3);
  EXPECT_EQ(s.cr->CraftingTime, 0);
  s.gt->VoidRessource1 = 5;
  // Four of the five ticks a craft takes, so the bar stands at 4 / 5 = 0.8.
  s.Ticks(4);
  EXPECT_EQ(s.cr->CraftingTime, 4);
  EXPECT_FLOAT_EQ(s.cr->CraftingSlider, 0.8f);
  s.Ticks(1);  // the fifth tick finishes it
  EXPECT_EQ(s.gt->VoidRessource1, 0);
  EXPECT_EQ(s.cr->Level(1), 1);
  EXPECT_EQ(s.cr->CraftingTime, 0);
  EXPECT_EQ(s.cr->CraftingSlider, 0);
  EXPECT_EQ(s.cr->CraftingItem, 0);
  EXPECT_EQ(s.cr->CurrentCraftText, "Empty");
  EXPECT_EQ(s.Get<GathCraftAchievement>().CraftingTotalItemCurrent, 1);
}

TEST(CraftingRun, AQueueOfOneAndAHalfEndsAfterTwoCraftsBelowZero) {
  RunScene s;
  s.Queue(1, 1.5);
  s.gt->VoidRessource1 = 100;
  s.Ticks(5);
  // The first craft takes 1 from 1.5. The 0.5 left is still above zero, so a whole second craft
  // runs and takes the queue to -0.5, which ends it. Both crafts pay the full 5 logs: 100 - 10 =
  // 90.
  EXPECT_EQ(s.cr->CraftingQueue, 0.5);
  EXPECT_EQ(s.cr->CurrentCraftText,
            StringUtils::ToShortString(0.5, 9, 3, s.gm->NumberFormat) + " <color=white>Celeris</color>");
  s.Ticks(5);
  EXPECT_EQ(s.cr->CraftingQueue, -0.5);
  EXPECT_EQ(s.cr->CraftingItem, 0);
  EXPECT_EQ(s.cr->CurrentCraftText, "Empty");
  EXPECT_EQ(s.gt->VoidRessource1, 90);
}

TEST(CraftingRun, CookingShortensACraftAndTheLastTickRoundsUp) {
  struct Case {
    double line22, row8;
    int ticks;
  };
  // Ticks are whole, so a craft time that is not whole ends on the next tick: half of five is 2.5,
  // which takes three. The row with neither buff is the plain five.
  for (const Case& c : {Case{1, 0, 3}, Case{0, 1, 3}, Case{1, 1, 2}, Case{0, 0, 5}}) {
    RunScene s;
    s.Get<CookingMain>().Line22Buff = c.line22;
    s.Get<CookingMain>().Row8Perma = c.row8;
    s.Queue(1, 1);
    s.gt->VoidRessource1 = 5;
    // Stopping one tick early and then adding the last one pins the exact tick, neither sooner nor
    // later.
    s.Ticks(c.ticks - 1);
    EXPECT_EQ(s.cr->Level(1), 0) << c.line22 << " " << c.row8;
    s.Ticks(1);
    EXPECT_EQ(s.cr->Level(1), 1) << c.line22 << " " << c.row8;
  }
}

TEST(CraftingRun, PairAndCosmicGemsStopAtTheirMaximumSingleGemsGoOnPaying) {
  RunScene s;
  s.cr->VoidCraftingSkill = s.cr->AstralCraftingSkill = 6;
  // Gem 43 has its maximum at 100, so thirty ticks neither advance the craft nor take any ore.
  s.SetLevel(43, 100);
  s.gt->VoidRessource2 = s.gt->AstralRessource2 = 1000;
  s.Queue(43, 5);
  s.Ticks(30);
  EXPECT_EQ(s.cr->CraftingTime, 0);
  EXPECT_EQ(s.gt->VoidRessource2, 1000);

  s.SetLevel(1, 250);
  // Gem 1's rolls stop at 5 above its base of 0, so the skill of 6 is reset to let them happen.
  s.cr->VoidCraftingSkill = 0;
  // Enough for two crafts, which the ten ticks below complete. Gem 1 is already full, yet both are
  // paid for and both roll for skill.
  s.gt->VoidRessource1 = 10;
  s.Queue(1, 5);
  s.Ticks(10);
  EXPECT_EQ(s.gt->VoidRessource1, 0);
  EXPECT_EQ(s.cr->Level(1), 250);                  // the gem bag keeps the count at the stack size
  EXPECT_DOUBLE_EQ(s.cr->VoidCraftingSkill, 0.6);  // two rolls at the lower ends: +0.3 each
}

// A draw succeeds at or below 50 / (skill above the base + 1), and each miss moves on to the next
// smaller step with a new draw. At the base the limit is 50, so 50 succeeds and 50.5 fails. At
// 4.99 above it is 50 / 5.99 = 8.347, so 8.34 still succeeds.
TEST(CraftingSkill, TheRollsDrawsAndSteps) {
  struct Case {
    const char* what;
    double above;  // the skill above the gem's base
    std::vector<float> draws;
    double gained;
    std::size_t drawn;
  };
  const Case cases[] = {
      {"0.3 at 50 / d", 0, {50}, 0.30, 1},
      {"then 0.2", 0, {50.5f, 50}, 0.20, 2},
      {"then 0.1", 0, {50.5f, 50.5f, 50}, 0.10, 3},
      {"nothing", 0, {50.5f, 50.5f, 50.5f}, 0, 3},
      {"4.99 above still rolls", 4.99, {8.34f}, 0.30, 1},
      {"5 above never rolls", 5, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CraftingScene s;
    // The roll measures the Astral skill against this value, which a selection would normally set
    // to the gem's base. No gem is needed here.
    s.cr->CraftingSkill = 10;
    s.cr->AstralCraftingSkill = 10 + c.above;
    for (float r : c.draws) s.rand.Push(r);
    s.cr->SkillUpAstral();
    EXPECT_NEAR(s.cr->AstralCraftingSkill, 10 + c.above + c.gained, 1e-12);
    // The number of draws shows that rolling stops at the first success, and that nothing is drawn
    // once the skill is 5 above the base.
    EXPECT_EQ(s.rand.Draws(), c.drawn);
  }
}

TEST(CraftingToggles, OffKeepsTheRunAndTheReplayCountsDown) {
  RunScene s;
  s.OpenCrafting();
  s.Queue(1, 10);
  s.gt->VoidRessource1 = 1000;
  s.Ticks(2);
  s.cr->CraftOnOffB();
  EXPECT_EQ(s.cr->CraftOnOff, 0);
  EXPECT_TRUE(s.cr->CraftOnOffLockShown);
  // With crafting off, the 25 ticks are used up over three frames, at ten a frame, without
  // touching the craft that is two ticks in.
  s.cr->OfflineCraft = 25;
  s.Frames(3);
  EXPECT_EQ(s.cr->OfflineCraft, 0);
  EXPECT_EQ(s.cr->CraftingTime, 2);
  // Two ticks were made and nothing was paid: the cost is taken when a craft finishes, not when it
  // starts.
  EXPECT_EQ(s.gt->VoidRessource1, 1000);
  s.cr->CraftOnOffB();
  EXPECT_FALSE(s.cr->CraftOnOffLockShown);
  s.cr->TurnGemMaxOnOff();
  EXPECT_EQ(s.cr->GemMaxOnOff, 1);
  // The marker shows while the toggle is off, so turning it on hides it.
  EXPECT_FALSE(s.cr->GemMaxOnOffLockShown);
}

TEST(CraftingToggles, TheTimeAwayIsReplayedTenTicksAFrame) {
  RunScene s;
  s.Queue(1, 100);
  s.gt->VoidRessource1 = 1000;
  s.cr->OfflineCraft = 25;
  struct Frame {
    double left;
    int level;
  };
  // Ten ticks are two crafts of five, so the level rises by two a frame. The last five ticks give
  // one more, and the fourth row shows that the replay then rests at zero.
  for (const Frame& f : {Frame{15, 2}, Frame{5, 4}, Frame{0, 5}, Frame{0, 5}}) {
    s.Frames(1);
    EXPECT_EQ(s.cr->OfflineCraft, f.left);
    EXPECT_EQ(s.cr->Level(1), f.level);
  }
  // The count goes 2.5, 1.5, 0.5, -0.5: a tick runs as long as it is above zero, which makes
  // three.
  s.cr->OfflineCraft = 2.5;  // a fractional rest still gets its tick
  s.Frames(1);
  EXPECT_EQ(s.cr->OfflineCraft, -0.5);
  EXPECT_EQ(s.cr->CraftingTime, 3);
}

// A gem with the three skills and the gem levels (gem number, level) to set up first, and whether
// its gate should then be open.
struct Gate {
  const char* what;
  int gem;
  double voidSkill, astral, divine;
  std::vector<std::pair<int, int>> levels;
  bool holds;
};

TEST(CraftingGates, SkillsAtTheGateLessTwoHundredthsAndGemsAtTheirMaximum) {
  // Comparisons with NaN are false, so a gate that needs its skill to reach a limit stays shut.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Neighbouring rows sit on either side of one condition. Gem 82 asks for skill 31 in all three,
  // so 30.98 passes and 30.97 fails, and it also needs gem 81 at 50 and gems 47, 59 and 71 at 150.
  // A single shortfall shuts the gate.
  const Gate gates[] = {
      {"gem 2 at 4.97", 2, 4.97, 0, 0, {}, false},
      {"gem 2 at 4.98", 2, 4.98, 0, 0, {}, true},
      {"a skill that is not a number", 2, nan, 0, 0, {}, false},
      {"gem 1 has no gate", 1, 0, 0, 0, {}, true},
      {"gem 47 with Eolis + 3 short", 47, 30, 30, 0, {{46, 99}}, false},
      {"gem 47", 47, 30, 30, 0, {{46, 100}}, true},
      {"gem 47 with Astral short", 47, 30, 29.97, 0, {{46, 100}}, false},
      {"gem 53 at 64.98", 53, 64.98, 64.98, 0, {{52, 200}}, true},
      {"gem 54 with gem 53 short", 54, 69.98, 69.98, 0, {{53, 249}}, false},
      {"gem 54", 54, 69.98, 69.98, 0, {{53, 250}}, true},
      {"gem 82", 82, 30.98, 30.98, 30.98, {{81, 50}, {47, 150}, {59, 150}, {71, 150}}, true},
      {"gem 82 with High Teleris short", 82, 30.98, 30.98, 30.98, {{81, 50}, {47, 150}, {59, 150}, {71, 149}}, false},
      {"gem 82 with Divine short", 82, 30.98, 30.98, 30.97, {{81, 50}, {47, 150}, {59, 150}, {71, 150}}, false},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.what);
    RunScene s;
    s.cr->VoidCraftingSkill = g.voidSkill;
    s.cr->AstralCraftingSkill = g.astral;
    s.cr->DivineCraftingSkill = g.divine;
    for (const auto& [gem, level] : g.levels) s.SetLevel(gem, level);
    EXPECT_EQ(s.cr->GateHolds(g.gem), g.holds);
    s.Queue(g.gem, 3);  // the selection tests the same gate
    // A refused selection leaves both the gem and its queue at zero, so nothing is half set.
    EXPECT_EQ(s.cr->CraftingItem, g.holds ? g.gem : 0);
    EXPECT_EQ(s.cr->CraftingQueue, g.holds ? 3 : 0);
  }
}

TEST(CraftingLocks, LocksOpenWhileTheTabShowsAndNeverCloseAgain) {
  RunScene s;
  // Enough for gem 2, whose gate is 5 less 0.02. Its lock must still stay shown until the tab
  // opens, although the skill total of 4.98 + 1 is already counted.
  s.cr->VoidCraftingSkill = 4.98;
  s.cr->AstralCraftingSkill = 1;
  s.cr->CraftUnlock();  // closed: only the skill total
  EXPECT_DOUBLE_EQ(s.Get<GathCraftAchievement>().CraftingTotalSkillCurrent, 5.98);
  EXPECT_TRUE(s.cr->LockShown[1]);
  s.OpenCrafting();  // the opening runs both refreshes
  EXPECT_FALSE(s.cr->LockShown[1]);
  // The lists start at 0, so index 2 is gem 3, whose gate this skill does not reach.
  EXPECT_TRUE(s.cr->LockShown[2]);
  EXPECT_FALSE(s.cr->LockShown[0]);  // gem 1 has none
  // The refresh only takes locks away. A skill that drops back to 0 does not bring gem 2's lock
  // back.
  s.cr->VoidCraftingSkill = 0;
  s.cr->CraftUnlock();
  EXPECT_FALSE(s.cr->LockShown[1]);
}

TEST(CraftingLocks, TheGemMaxToggleHidesMaxedGemsAndShowsAllAgain) {
  RunScene s;
  // Gems 1 and 13 are at their maximum, while gem 6 at 499 is still short of its own. The list
  // index is the gem's number less one.
  s.SetLevel(1, 250);
  s.SetLevel(6, 499);
  s.SetLevel(13, 1000);
  s.cr->TurnGemMaxOnOff();
  EXPECT_FALSE(s.cr->ButtonShown[0]);
  EXPECT_TRUE(s.cr->ButtonShown[5]);
  EXPECT_FALSE(s.cr->ButtonShown[12]);
  s.cr->TurnGemMaxOnOff();
  for (bool shown : s.cr->ButtonShown) EXPECT_TRUE(shown);
  EXPECT_TRUE(s.cr->GemMaxOnOffLockShown);
}

TEST(CraftingSelection, TheSameGemAddsToItsQueueAnotherStartsAfresh) {
  RunScene s;
  s.Queue(1, 5);
  // Progress is set by hand to show that topping up the queue, 5 + 2 = 7, keeps the craft under
  // way.
  s.cr->CraftingTime = 3;
  s.cr->CraftingSlider = 0.6f;
  s.Queue(1, 2);
  EXPECT_EQ(s.cr->CraftingQueue, 7);
  EXPECT_EQ(s.cr->CraftingTime, 3);
  EXPECT_FLOAT_EQ(s.cr->CraftingSlider, 0.6f);
  s.cr->AstralCraftingSkill = 5;
  // A different gem replaces the queue instead of adding to it, drops the progress and takes over
  // the new gem's base skill, here 5.
  s.Queue(16, 0.5);  // fractional amounts queue fractions
  EXPECT_EQ(s.cr->CraftingItem, 16);
  EXPECT_EQ(s.cr->CraftingQueue, 0.5);
  EXPECT_EQ(s.cr->CraftingTime, 0);
  EXPECT_EQ(s.cr->CraftingSlider, 0);
  EXPECT_EQ(s.cr->CraftingSkill, 5);

  // 1e400 does not fit in a double, so the queue takes the largest double instead of infinity.
  s.gm->SetManaInputBD(BigValue::Parse("1e400").value());
  s.cr->Select(17 - 2);  // a switch to gem 15
  EXPECT_EQ(s.cr->CraftingQueue, std::numeric_limits<double>::max());
  EXPECT_EQ(s.cr->CraftingSkill, 0);
  s.cr->Select(17 - 2);  // a plain sum: the largest queue again makes an endless one, and the label says so
  EXPECT_EQ(s.cr->CraftingQueue, std::numeric_limits<double>::infinity());
  EXPECT_EQ(s.cr->CurrentCraftText.rfind("Infinity <color=", 0), 0u) << s.cr->CurrentCraftText;

  s.cr->VoidCraftingSkill = 59.98;
  s.Queue(13, 5);
  EXPECT_EQ(s.cr->CurrentCraftText, "5 <color=#F9FF00>Master Celeris</color>");

  // The select button acts on the gem hovered last; without one it does nothing.
  s.cr->CurrentSelect = 0;
  s.Amount(4);
  // No gem is selected, so the queue stays at 5 and the new amount of 4 is not used.
  s.cr->ClickSelect();
  EXPECT_EQ(s.cr->CraftingQueue, 5);
  // The hover makes gem 2 the one the button acts on. Its gate is open because the Void skill
  // still stands at 59.98.
  s.cr->MouseOver(2);
  s.cr->ClickSelect();
  EXPECT_EQ(s.cr->CraftingItem, 2);
  EXPECT_EQ(s.cr->CraftingQueue, 4);
}

TEST(CraftingHovers, SingleGemsShowTheirLevelEffectChanceAndCost) {
  RunScene s;
  s.cr->MouseOver(1);
  EXPECT_EQ(s.cr->ItemDescription,
            "<color=white>Celeris</color> (0/250)\n0.50% Respawn + 0.002% / level\nChance to skill: 40.00%");
  EXPECT_EQ(s.cr->ItemRequierement[1], "Void Log: <color=#850000>0/5</color>\n");
  EXPECT_EQ(s.cr->VoidLog, s.cr->ItemRequierement[1]);
  EXPECT_EQ(s.cr->CurrentSelect, 1);
  EXPECT_EQ(s.cr->Ressource, 1);

  struct Chance {
    double skill;
    const char* text;
  };
  // The chance is 40 / (skill above the base + 1): 40 / 5.99 gives 6.68% at 4.99. From 5 above the
  // base it is zero, as no roll is made there.
  for (const Chance& c : {Chance{4.99, "6.68%"}, Chance{5, "0%"}, Chance{0, "40.00%"}}) {
    s.cr->VoidCraftingSkill = c.skill;
    s.cr->MouseOver(1);
    const std::string& d = s.cr->ItemDescription;
    // Takes what follows the last colon of the description, which is the percentage.
    EXPECT_EQ(d.substr(d.rfind(": ") + 2), c.text) << c.skill;
  }
  // The colour goes by the exact amount held, so 4.999 is still red and 5 turns green.
  for (double logs : {4.999, 5.0}) {
    s.gt->VoidRessource1 = logs;
    s.cr->MouseOver(1);
    EXPECT_EQ(s.cr->ItemRequierement[1].substr(0, 25),
              logs < 5 ? "Void Log: <color=#850000>" : "Void Log: <color=#00A60D>");
  }

  // A locked gem writes its lock text only.
  s.cr->VoidCraftingSkill = 4.97;
  // The selection and the cost line stay those of gem 1, so the select button still acts on the
  // last gem that was open.
  s.cr->MouseOver(2);
  EXPECT_EQ(s.cr->ItemDescription, "<b>Require Void Skill 5</b>");
  EXPECT_EQ(s.cr->CurrentSelect, 1);
  EXPECT_NE(s.cr->ItemRequierement[1], "");
  s.cr->VoidCraftingSkill = 4.98;
  s.cr->MouseOver(2);
  // At 4.98 the skill is 0.02 below the base of 5, so the chance comes out slightly above 40%: 40
  // / 0.98 = 40.82%.
  EXPECT_EQ(s.cr->ItemDescription,
            "<color=white>Celeris + 1</color> (0/250)\n1.00% Respawn + 0.002% / level\nChance to skill: 40.82%");

  // The Master gems: the hover's colour follows the tier, the maximum is grouped, the cost is short.
  s.cr->VoidCraftingSkill = 64.98;
  s.cr->MouseOver(14);
  EXPECT_EQ(s.cr->ItemDescription.substr(0, 52), "<color=#820000>Master Celeris + 1</color> (0/1,000)\n");
  // The 5 logs held are left over from the colour check above. The cost is formatted with the
  // game's current number format, so the expected text is built the same way.
  EXPECT_EQ(s.cr->ItemRequierement[1], "Void Log: <color=#850000>5/" +
                                           StringUtils::ToShortString(2.5e40, 9, 3, s.gm->NumberFormat) + "</color>\n");
  s.cr->MouseOver(10);
  EXPECT_EQ(s.cr->ItemRequierement[1], "Void Log: <color=#850000>5/100,000,000</color>\n");
}

TEST(CraftingHovers, PairAndCosmicGemsShowTheirLinesAndWhatTheyNeed) {
  RunScene s;
  s.cr->VoidCraftingSkill = s.cr->AstralCraftingSkill = s.cr->DivineCraftingSkill = 30;
  s.gt->VoidRessource2 = 5;
  s.gt->AstralRessource2 = 4;
  // A pair gem writes its two costs to the fourth and fifth labels, and each is coloured on its
  // own: 5 of 5 is green, 4 of 5 is red.
  s.cr->MouseOver(43);
  EXPECT_EQ(s.cr->ItemRequierement[3], "Void Ore: <color=#00A60D>5/5</color>\n");
  EXPECT_EQ(s.cr->ItemRequierement[4], "Astral Ore: <color=#850000>4/5</color>\n");
  // Compares just the last line. The skills of 30 are too far above the gem's base for it to teach
  // anything.
  EXPECT_EQ(s.cr->ItemDescription.substr(s.cr->ItemDescription.size() - 20), "\nChance to skill: 0%");
  EXPECT_EQ(s.cr->AstralLog, s.cr->ItemRequierement[4]);

  // The skills meet gem 47's gate and only gem 46 is one level short, yet the lock text names
  // every requirement.
  s.SetLevel(46, 99);
  s.cr->MouseOver(47);
  EXPECT_EQ(s.cr->ItemDescription, "<b>Require Void & Astral Skill 30\nEolis + 3 (99/100)</b>");
  s.cr->MouseOver(82);
  EXPECT_EQ(s.cr->ItemDescription,
            "<b>Require Void, Divine & Astral Skill 31\nMevolis + 2 (0/50)\nHigh Eolis (0/150)\nHigh Yzelis (0/150)\n"
            "High Teleris (0/150)</b>");

  // Three gem lines, then a single gem's one line: the other labels are emptied first.
  s.gt->VoidRessource3 = s.gt->AstralRessource3 = 1;
  // Half a Divine gem does not cover the cost of 1. Only the colour is compared, not how the half
  // is written.
  s.gt->DivineRessource3 = 0.5;
  s.cr->MouseOver(79);
  EXPECT_EQ(s.cr->ItemRequierement[0], "Void Gem: <color=#00A60D>1/1</color>\n");
  EXPECT_EQ(s.cr->ItemRequierement[1], "Astral Gem: <color=#00A60D>1/1</color>\n");
  EXPECT_EQ(s.cr->ItemRequierement[2].substr(0, 27), "Divine Gem: <color=#850000>");
  EXPECT_EQ(s.cr->ItemRequierement[3], "");
  s.cr->MouseOver(1);
  // Gem 1 fills the second label only, so lines left from the cosmic gem would otherwise stand
  // beside its cost.
  for (int k : {0, 2, 3, 4}) EXPECT_EQ(s.cr->ItemRequierement[static_cast<std::size_t>(k)], "") << k;
  EXPECT_NE(s.cr->ItemRequierement[1], "");

  // The panel's other hovers.
  s.cr->MouseOverCraftOnOff();
  EXPECT_EQ(s.cr->CurrentSelect, 1);
  EXPECT_TRUE(s.cr->CraftingTooltipShown);
  EXPECT_EQ(s.cr->CraftingTooltipText, "Turn off to stop crafting gems");
  s.cr->CloseToolTip();
  EXPECT_FALSE(s.cr->CraftingTooltipShown);
  // This hover writes its own text in the gem's description, so it clears the selection. The hover
  // over the crafting switch uses a separate tooltip and leaves the selection at gem 1.
  s.cr->MouseOverGemMaxOnOff();
  EXPECT_EQ(s.cr->CurrentSelect, 0);
  EXPECT_EQ(s.cr->ItemDescription, "Toggle ON/OFF to show/hide\nall the gems that are maxed");
  s.cr->MouseOver(1);
  s.cr->ClickItemRequierement();
  EXPECT_EQ(s.cr->CurrentSelect, 0);
  s.cr->MouseExit();
  for (const std::string& label : s.cr->ItemRequierement) EXPECT_EQ(label, "");
}

TEST(CraftingCatalogue, AGemTheCatalogueLacksCountsAsLevelZeroAndIsNotCrafted) {
  RunScene s;
  // The item is removed from a copy, which the inventory then takes over, so the authored
  // catalogue stays whole.
  Catalogue items = CopyCatalogue(AuthoredCatalogue().items);
  // Gem 1 is looked up as item 70, as the logged message further down shows.
  std::erase_if(items, [](const std::unique_ptr<Item>& item) { return item->itemID == 70; });
  s.inv->UseCatalogue(std::move(items));
  s.Queue(1, 1);
  s.gt->VoidRessource1 = 100;
  // Time and logs for two crafts, yet no progress is made and nothing is paid.
  s.Ticks(10);
  EXPECT_EQ(s.cr->Level(1), 0);
  EXPECT_EQ(s.cr->CraftingTime, 0);
  EXPECT_EQ(s.gt->VoidRessource1, 100);
  EXPECT_NE(DebugWindowManager::i()->LogText().find("no item 70 for Celeris"), std::string::npos);
  s.SetLevel(2, 3);  // the others are found again in the new catalogue
  EXPECT_EQ(s.cr->Level(2), 3);
}

// Gem 1 on the fake clock with the seeded random: three crafts of five seconds, each with its roll.
TEST(CraftingScripted, GemOneCraftsToEmptyWithItsSkillRolls) {
  // The second argument keeps the timers running, so this run goes through the real ticks and not
  // through direct calls.
  CraftingScene s(false, true);
  s.cr->Rand = s.runtime->services().random;
  s.Amount(3);
  s.cr->Select(1);
  // Exactly the cost of three crafts, so logs and queue run out together.
  s.gt->VoidRessource1 = 15;
  // At thirty frames a second this is 15.2 seconds, which takes in sixteen ticks. The three crafts
  // need fifteen, and the last tick finds nothing to do.
  s.Frames(30 * 15 + 6);  // the timer's ticks at 0.1 s, 1.1 s, ... 15.1 s
  EXPECT_EQ(s.cr->CurrentCraftText, "Empty");
  EXPECT_EQ(s.cr->Level(1), 3);
  EXPECT_EQ(s.gt->VoidRessource1, 0);
  const double skill = s.cr->VoidCraftingSkill;
  EXPECT_GE(skill, 0);
  // Three rolls of at most 0.3 each; the small margin allows for rounding in the sum.
  EXPECT_LE(skill, 0.9 + 1e-9);
  EXPECT_NEAR(std::round(skill * 10), skill * 10, 1e-9);  // steps of 0.1, 0.2 or 0.3
  CraftingScene again(false, true);                       // the same seed rolls the same
  // The whole set-up is repeated in the same order, so that the second scene makes the same draws
  // at the same ticks.
  again.cr->Rand = again.runtime->services().random;
  again.Amount(3);
  again.cr->Select(1);
  again.gt->VoidRessource1 = 15;
  again.Frames(30 * 15 + 6);
  EXPECT_EQ(again.cr->VoidCraftingSkill, skill);
}

}  // namespace
}  // namespace vork
