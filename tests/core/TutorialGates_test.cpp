// The tutorial's gate timer: each lock cover by its rule, the one-way quest buttons and challenge cover,
// the first companion given once, the catch-up of a player ahead of the tutorial and the preset covers.
#include <gtest/gtest.h>

#include <functional>

#include "HubScene.h"

namespace vork {
namespace {

using test::HubScene;
using C = Cover;

TEST(TutorialGates, TheSixStartCoversShowUntilTheFirstRun) {
  HubScene s;
  const TutorialDisplay& d = s.Get<Tutorial>().Display;
  for (C c : {C::ChallengeUnlocking, C::ReincarnationUnlocking, C::OthersMainUnlocking, C::MinionMainUnlocking,
              C::SlimesMainUnlocking, C::LaborMainUnlocking})
    EXPECT_TRUE(d[c]) << kCoverNames[static_cast<std::size_t>(c)];
  EXPECT_FALSE(d[C::TownUnlocking3]);  // the others keep their scene state until the timer runs
  // Two steps are needed: the runtime caps a frame at 1/3 s, and the gate timer first runs after
  // 0.5 s.
  s.runtime->Step(0.3f);
  s.runtime->Step(0.3f);
  EXPECT_TRUE(d[C::TownUnlocking3]);  // step 0 is below 7
}

struct CoverCase {
  C cover;
  std::function<void(HubScene&)> reach;  // from a new game, the change that lifts the cover
};

// The first GameUnlock must show the cover in a new game, so its absence after the second is due
// to the change made by reach alone. The values sit on the thresholds, such as step 7 for the
// town, which catches a comparison that wrongly excludes the limit.
TEST(TutorialGates, EachCoverLiftsByItsOwnRule) {
  const CoverCase cases[] = {
      {C::OthersMainUnlocking, [](HubScene& s) { s.gm->PowerPerTick = 0.5; }},
      {C::SlimesMainUnlocking, [](HubScene& s) { s.gm->PetStage = 40; }},
      {C::LaborMainUnlocking, [](HubScene& s) { s.gm->PetStage = 140; }},
      {C::DungeonUnlocking3, [](HubScene& s) { s.gm->TotalShadow = 1; }},
      {C::GeneratorUnlocking3, [](HubScene& s) { s.gm->TotalPower = 0.1; }},
      {C::TownUnlocking3, [](HubScene& s) { s.Get<Tutorial>().TutorialCount = 7; }},
      {C::ConjuringUnlocking3, [](HubScene& s) { s.gm->MaxStage = 4; }},
      {C::SlavesworkUnlocking3,
       [](HubScene& s) {
         s.gm->MaxStage = 8;
         s.Get<Tutorial>().TutorialCount = 20;
       }},
      {C::MinionUnlocking3, [](HubScene& s) { s.gm->PetStage = 12; }},
      {C::WorldRaidUnlocking3, [](HubScene& s) { s.gm->PetStage = 30; }},
      {C::ReincarnationUnlocking3, [](HubScene& s) { s.gm->MaxStage = 20; }},
      {C::CraftingUnlocking, [](HubScene& s) { s.gm->PetStage = 140; }},
      {C::FishingUnlocking4, [](HubScene& s) { s.gm->PetStage = 175; }},
      {C::BattlefieldUnlocking3, [](HubScene& s) { s.Get<PlazaPrestige>().PlazaPrestigeCount = 1; }},
      {C::WaifuUnlocking3, [](HubScene& s) { s.gm->PetStage = 40; }},
      {C::AlchemyLabUnlocking3, [](HubScene& s) { s.gm->PetStage = 275; }},
      {C::SlimeLabUnlocking3, [](HubScene& s) { s.Get<AlchemyLab>().USlimeLab = 1; }},
      {C::ClassesUnlocking3, [](HubScene& s) { s.gm->PetStage = 225; }},
      {C::PowerV2Unlocking3, [](HubScene& s) { s.gm->PetStage = 380; }},
      {C::SynergyUnlocking4, [](HubScene& s) { s.Get<AcceptChallenge>().Challenge13Completion = 1; }},
      {C::DumpDumpUnlocking3, [](HubScene& s) { s.gm->PetStage = 600; }},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(kCoverNames[static_cast<std::size_t>(c.cover)]);
    // A new scene per case keeps one rule's progress from lifting another case's cover; several
    // rules share PetStage.
    HubScene s;
    Tutorial& tt = s.Get<Tutorial>();
    tt.GameUnlock();
    EXPECT_TRUE(tt.Display[c.cover]);
    c.reach(s);
    tt.GameUnlock();
    EXPECT_FALSE(tt.Display[c.cover]);
  }
}

TEST(TutorialGates, ChallengesKeepTheirCoversAndSomeObjectsChangeOneWayOnly) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  GameManager& gm = *s.gm;
  gm.MaxStage = 10;
  gm.PetStage = 400;
  // Stage 10 is past the 4 that lifts the conjuring cover, so only challenge 4 can be holding it
  // here. Challenge 13 does the same below for PowerV2Unlocking3, whose own limit of 380 is met by
  // 400.
  s.Get<AcceptChallenge>().CurrentChallenge = 4;
  tt.GameUnlock();
  EXPECT_TRUE(tt.Display[C::ConjuringUnlocking3]);
  s.Get<AcceptChallenge>().CurrentChallenge = 13;
  tt.GameUnlock();
  EXPECT_TRUE(tt.Display[C::PowerV2Unlocking3]);
  // This cover is worked out afresh on each run, so it lifts as soon as challenge 4 is no longer
  // the current one.
  EXPECT_FALSE(tt.Display[C::ConjuringUnlocking3]);
  EXPECT_FALSE(tt.Display[C::ChallengeUnlocking]);
  gm.PetStage = 10;  // lower again (a damaged save): the one-way objects stay as they are
  tt.TutorialCount = 40;
  tt.GameUnlock();
  EXPECT_FALSE(tt.Display[C::ChallengeUnlocking]);
  // Step 40 is not enough at PetStage 10. As this object never hides again once shown, it also
  // proves that the earlier run at PetStage 400 but step 0 did not show it: both conditions are
  // needed.
  EXPECT_FALSE(tt.Display[C::QuestGUI]);
  gm.PetStage = 12;
  tt.GameUnlock();
  EXPECT_TRUE(tt.Display[C::QuestGUI]);
  EXPECT_TRUE(tt.Display[C::AutoQuestButton]);
  gm.PetStage = 1;
  tt.GameUnlock();
  EXPECT_TRUE(tt.Display[C::QuestGUI]);
  // Unlike the covers, this object starts hidden and appears with the completion of challenge 12.
  EXPECT_FALSE(tt.Display[C::AutoPlazaUnlocking]);
  s.Get<AcceptChallenge>().Challenge12Completion = 1;
  tt.GameUnlock();
  EXPECT_TRUE(tt.Display[C::AutoPlazaUnlocking]);
}

// PetStage 39 is one short of the limit. At 40 the gate runs five times, as its timer would, and
// must call the hook only once.
TEST(TutorialGates, TheFirstCompanionIsGivenOnce) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  AchievementsWaifu& found = s.Get<AchievementsWaifu>();
  int given = 0;
  tt.Calls.GiveFirstCompanion = [&] {
    ++given;
    found.WaifuFoundCurrent += 1;  // making a companion counts it as found
  };
  s.gm->PetStage = 39;
  tt.GameUnlock();
  EXPECT_EQ(given, 0);
  s.gm->PetStage = 40;
  for (int run = 0; run < 5; ++run) tt.GameUnlock();
  EXPECT_EQ(given, 1);
}

TEST(TutorialGates, APlayerAheadOfTheTutorialIsCaughtUp) {
  struct Case {
    double step, to;
    std::function<void(HubScene&)> ahead;
    bool box;
  };
  const Case cases[] = {
      {17, 18, [](HubScene& s) { s.gm->MaxStage = 8; }, true},
      {23, 24, [](HubScene& s) { s.gm->MaxStage = 12; }, true},
      {36, 37, [](HubScene& s) { s.gm->MaxStage = 20; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    HubScene s;
    Tutorial& tt = s.Get<Tutorial>();
    // Cleared first, so that a box seen at the end can only come from the catch-up.
    tt.Display.TutorialBox = false;
    tt.TutorialCount = c.step;
    tt.GameUnlock();
    // Without the stage progress the run must leave the step alone; being on the step is not
    // enough.
    EXPECT_EQ(tt.TutorialCount, c.step);
    c.ahead(s);
    tt.GameUnlock();
    EXPECT_EQ(tt.TutorialCount, c.to);
    // The new step starts with its full tap delay, so a tap meant for the old step cannot skip it.
    EXPECT_EQ(tt.TutorialNext, 0.5);
    EXPECT_EQ(tt.Display.TutorialBox, c.box);
  }
  // Only in a game of the starting platform.
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  // With the default platform, step 9 and MaxStage 4 move on to step 10; here the same state must
  // stay at 9.
  s.gm->StartingPlatform = 2;
  tt.TutorialCount = 9;
  s.gm->MaxStage = 4;
  tt.GameUnlock();
  EXPECT_EQ(tt.TutorialCount, 9);
}

// SoulCustomInput counts the usable presets, and the covers lift from the first one on: 2 gives
// two lifted and two showing, 4 lifts them all.
TEST(TutorialGates, ThePresetCoversShowThePresetsNotYetUsable) {
  HubScene s;
  Tutorial& tt = s.Get<Tutorial>();
  auto covers = [&tt] {
    return std::array<bool, 4>{tt.Display[C::SoulInput9], tt.Display[C::SoulInput10], tt.Display[C::SoulInput11],
                               tt.Display[C::SoulInput12]};
  };
  s.Get<SoulShop>().SoulCustomInput = 2;
  tt.GameUnlock();
  EXPECT_EQ(covers(), (std::array<bool, 4>{false, false, true, true}));
  s.Get<SoulShop>().SoulCustomInput = 0;
  tt.GameUnlock();
  EXPECT_EQ(covers(), (std::array<bool, 4>{true, true, true, true}));
  // Tried while all four covers show, so treating 9 as "at least 4" would lift them and fail the
  // test.
  s.Get<SoulShop>().SoulCustomInput = 9;  // any other value: unchanged
  tt.GameUnlock();
  EXPECT_EQ(covers(), (std::array<bool, 4>{true, true, true, true}));
  s.Get<SoulShop>().SoulCustomInput = 4;
  tt.GameUnlock();
  // The empty braces give four false values: no cover is left.
  EXPECT_EQ(covers(), (std::array<bool, 4>{}));
}

}  // namespace
}  // namespace vork
