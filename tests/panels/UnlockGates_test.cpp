// The unlock gates: each overlay's threshold and the challenges that force it, and that a gate changes its
// overlays only when it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "PanelScene.h"

namespace vork {
namespace {

// The name's position in kBottomLockNames is also the overlay's index in BottomLocks, so the two
// have to keep the same order. A name missing from the list gives names.size(), and at() throws
// for an index past the end of BottomLocks where a plain subscript would read on.
bool BottomLocked(const Tooltip& t, std::string_view name) {
  const auto& names = Tooltip::kBottomLockNames;
  const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  return t.Display.BottomLocks.at(at);
}

// Googletest builds a new fixture for each TEST_F, so nothing one test sets reaches the next.
// Inside a single test the state stays, and rows of a table see what earlier rows left behind.
struct Gates : ::testing::Test {
  // Declared first because members initialise in declaration order and each reference below binds
  // to an object reached through the scene.
  test::PanelScene s;
  Tooltip& t = *s.tip;
  GameManager& gm = *s.gm;
  AcceptChallenge& ac = s.Get<AcceptChallenge>();
  MonsterPop& mp = s.Get<MonsterPop>();
};

// Each row is run just below its threshold and then at it, on one shared game. The setters run in
// table order and nothing is reset between rows, so a setter has to write every field that its own
// overlay needs.
TEST_F(Gates, BottomMenuThresholds) {
  struct Case {
    const char* overlay;
    std::function<void(Gates&, bool open)> set;  // the state just below (false) or at the threshold (true)
  };
  const Case cases[] = {
      {"BottomTownLock", [](Gates& g, bool o) { g.gm.TT->TutorialCount = o ? 10 : 9; }},
      {"BottomConjuringLock", [](Gates& g, bool o) { g.gm.MaxStage = o ? 4 : 3; }},
      {"BottomDemonsLock", [](Gates& g, bool o) { g.gm.MaxStage = o ? 8 : 7.9; }},
      {"BottomPlazaLock",
       [](Gates& g, bool o) {
         // The stage is the same in both states, so the overlay can change only through
         // DimensionalDead. Setting it here also drops whatever stage an earlier row left.
         g.gm.PetStage = 165;
         g.mp.DimensionalDead = o ? 1 : 0;  // the first portal broken
       }},
      {"BottomBabyDemonsLock",
       [](Gates& g, bool o) {
         // As with the plaza, the stage is held at 330 for both calls and DimensionalDead2 alone
         // makes the difference.
         g.gm.PetStage = 330;
         g.mp.DimensionalDead2 = o ? 1 : 0;
       }},
      {"BabyDemonsSetTwoLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 650 : 649; }},
      {"BottomArenaLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 550 : 549; }},
      {"BottomBossLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 30 : 29; }},
      {"BottomDungeonLock", [](Gates& g, bool o) { g.gm.PowerPerTick = o ? 0.5 : 0.4999; }},
      {"BottomBattlefieldLock", [](Gates& g, bool o) { g.gm.PP->PlazaPrestigeCount = o ? 1 : 0; }},
      {"BottomClassesLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 225 : 224; }},
      {"BottomClassesTalentLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 475 : 474; }},
      // The single-precision 0.2 widened: a rate of exactly 0.2 stays locked.
      {"BottomGeneratorLock", [](Gates& g, bool o) { g.gm.PowerPerTick = o ? 0.2000001 : 0.2; }},
      {"BottomGeneratorV2Lock", [](Gates& g, bool o) { g.gm.PetStage = o ? 380 : 379; }},
      {"BottomCookingLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 175 : 174; }},
      {"BottomFishingLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 175 : 174; }},
      {"BottomSynergyV2Lock", [](Gates& g, bool o) { g.ac.Challenge14Completion = o ? 2 : 1; }},
      {"BottomTrophyLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 100 : 99; }},
      {"BottomDarknessLock", [](Gates& g, bool o) { g.gm.PetStage = o ? 760 : 759; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlay);
    // The locked state comes second to an open one for some rows, which proves that a gate closes
    // an overlay as well as opening it. The cooking row ends at stage 175, where fishing is open
    // too; the fishing row then sets 174 and expects the lock back.
    c.set(*this, false);
    t.BottomMenuMainUnlock();
    EXPECT_TRUE(BottomLocked(t, c.overlay));
    c.set(*this, true);
    t.BottomMenuMainUnlock();
    EXPECT_FALSE(BottomLocked(t, c.overlay));
  }
  // The battlefield row left the count at 1, which would open the overlay by itself and hide
  // whether hell mana does.
  gm.PP->PlazaPrestigeCount = 0;
  gm.HellManaPerTick = 0.01;  // hell mana alone opens the battlefield too
  t.BottomMenuMainUnlock();
  EXPECT_FALSE(BottomLocked(t, "BottomBattlefieldLock"));
}

// With every threshold passed first, an overlay that shows afterwards can come only from the
// running challenge.
TEST_F(Gates, TheChallengesForceTheirOverlays) {
  gm.TT->TutorialCount = 100;
  // 1000 lies above the highest stage in the threshold table, 760 for darkness. Plaza prestige is
  // not set, because hell mana per tick opens the battlefield on its own.
  gm.MaxStage = gm.PetStage = 1000;
  gm.HellManaPerTick = 1;
  gm.PowerPerTick = 1;
  mp.DimensionalDead = mp.DimensionalDead2 = 1;
  ac.Challenge14Completion = 2;
  t.BottomMenuMainUnlock();
  // The baseline for the rest of the test: if one overlay were still shown here, the checks below
  // could pass for the wrong reason.
  EXPECT_TRUE(std::none_of(t.Display.BottomLocks.begin(), t.Display.BottomLocks.end(), [](bool b) { return b; }));
  ac.CurrentChallenge = 14;
  t.BottomMenuMainUnlock();
  for (const char* locked :
       {"BottomDemonsLock", "BottomBabyDemonsLock", "BottomPlazaLock", "BottomClassesLock", "BottomClassesTalentLock"})
    EXPECT_TRUE(BottomLocked(t, locked)) << locked;
  // A challenge bars its own tabs and leaves the others alone, so these two have to stay open
  // during challenge 14.
  EXPECT_FALSE(BottomLocked(t, "BottomGeneratorV2Lock"));
  EXPECT_FALSE(BottomLocked(t, "BottomConjuringLock"));
  // Moving from challenge 14 to 13 also has to lift the earlier bars: demons opens again although
  // no stage or portal changed.
  ac.CurrentChallenge = 13;
  t.BottomMenuMainUnlock();
  EXPECT_TRUE(BottomLocked(t, "BottomGeneratorV2Lock"));
  EXPECT_FALSE(BottomLocked(t, "BottomDemonsLock"));
  ac.CurrentChallenge = 4;
  t.BottomMenuMainUnlock();
  EXPECT_TRUE(BottomLocked(t, "BottomConjuringLock"));
}

// A shown lock's hover names what is still missing: the stage, the portal, or the challenge that bars the tab.
TEST_F(Gates, ABottomLockSaysWhatIsStillMissing) {
  // The portal column goes into DimensionalDead2. An empty text in the last column also means that
  // the overlay is expected to be open.
  struct Case {
    const char* lock;
    double maxStage, petStage;
    int portal, challenge;
    const char* says;
  };
  // The baby demons rows take the two conditions apart: 329 without the portal names both, 329
  // with it names the stage, and 330 without it names the portal. The challenge text is expected
  // in rows whose stage and portal are already met.
  const Case cases[] = {
      {"BottomConjuringLock", 3, 0, 0, 0, "Beat Stage 4 to unlock"},
      {"BottomConjuringLock", 4, 0, 0, 4, "Can't use in this Challenge"},
      {"BottomConjuringLock", 4, 0, 0, 0, ""},
      {"BottomDemonsLock", 7, 0, 0, 0, "Beat Stage 8 to unlock"},
      {"BottomDemonsLock", 8, 0, 0, 14, "Can't use in this Challenge"},
      {"BottomBabyDemonsLock", 0, 329, 0, 0, "Beat Stage 330 and break the second dimensional portal to unlock"},
      {"BottomBabyDemonsLock", 0, 329, 1, 0, "Beat Stage 330 to unlock"},
      {"BottomBabyDemonsLock", 0, 330, 0, 0, "Break the second dimensional portal to unlock"},
      {"BottomBabyDemonsLock", 0, 330, 1, 14, "Can't use in this Challenge"},
      {"BottomBabyDemonsLock", 0, 330, 1, 0, ""},
  };
  const auto& names = Tooltip::kBottomLockNames;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lock) + " " + c.says);
    // All four inputs are written for every row, so the rows don't depend on their order.
    // Conjuring and demons read MaxStage, baby demons reads PetStage.
    gm.MaxStage = c.maxStage;
    gm.PetStage = c.petStage;
    mp.DimensionalDead2 = c.portal;
    ac.CurrentChallenge = c.challenge;
    t.BottomMenuMainUnlock();
    // BottomLockReason takes the overlay's index, not its name, so the position is looked up again
    // here.
    const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), c.lock) - names.begin());
    // The one text column decides both checks, which keeps a shown overlay from having no reason
    // and an open one from giving one.
    EXPECT_EQ(BottomLocked(t, c.lock), *c.says != '\0');
    EXPECT_EQ(t.BottomLockReason(at), c.says);
  }
}

// The overlay is a stored flag that the gate writes, not something worked out when it is read.
// Going from 29 to 30 therefore changes nothing until BottomMenuMainUnlock runs again.
TEST_F(Gates, AnOverlayKeepsItsStateUntilItsGateRunsAgain) {
  gm.PetStage = 29;
  t.BottomMenuMainUnlock();
  gm.PetStage = 30;
  EXPECT_TRUE(BottomLocked(t, "BottomBossLock"));
  t.BottomMenuMainUnlock();
  EXPECT_FALSE(BottomLocked(t, "BottomBossLock"));
}

// No cover shows another game's state: a game's first frame runs every gate, and so does each load, before
// any tab opens.
TEST(GatesRun, EveryGateRunsWhenAGameStartsAndWhenOneIsLoaded) {
  // The save is made in a scene of its own, so the second scene can learn of these values only
  // through the snapshot. Stage 10 passes conjuring's 4 and demons' 8, and stage 40 passes the
  // boss tab's 30.
  test::PanelScene saved;
  saved.gm->MaxStage = 10;
  saved.gm->PetStage = 40;
  saved.Get<ExpShopSpecial>().ExpSpecialTraining1 = 1;
  const auto record = saved.Get<GameDataManager>().GetDataSnapshot();

  // The test calls no gate itself. The overlays checked before the load must have been set while
  // the scene was being built, and those after it by the load.
  test::PanelScene s;
  const Tooltip& t = *s.tip;
  EXPECT_FALSE(t.Display.SpellLocks[0]) << "the first spell is open from the first frame";
  EXPECT_TRUE(t.Display.SpellLocks[7]);
  EXPECT_TRUE(BottomLocked(t, "BottomConjuringLock"));
  EXPECT_TRUE(BottomLocked(t, "BottomDemonsLock"));
  EXPECT_TRUE(BottomLocked(t, "BottomBossLock"));
  // ASSERT ends the test if the load fails, since the checks below would then describe the new
  // game and not the saved one.
  ASSERT_TRUE(s.Get<GameDataManager>().LoadDataFromSnapshot(*record));
  EXPECT_FALSE(BottomLocked(t, "BottomConjuringLock"));
  EXPECT_FALSE(BottomLocked(t, "BottomDemonsLock"));
  EXPECT_FALSE(BottomLocked(t, "BottomBossLock"));
  EXPECT_FALSE(t.Display.SpellLocks[7]) << "the eighth spell, bought in the saved game";
}

TEST_F(Gates, SpellOverlaysAndTheAutoSpellLabel) {
  // Draws a range of overlays as text, '#' for locked and '.' for open, so that a failure shows
  // the whole row at once. Spells count from 1 and SpellLocks from 0, hence k - 1.
  auto locked = [&](int first, int last) {
    std::string out;
    for (int k = first; k <= last; ++k) out += t.Display.SpellLocks[static_cast<std::size_t>(k - 1)] ? '#' : '.';
    return out;
  };
  // The flag runs against its name: 1 gives the off label and 0, set further down, gives the on
  // label.
  gm.AutoSpellOn = 1;
  t.SpellLockUI();
  EXPECT_EQ(t.Display.AutoSpellText, "Auto Spell\nOFf");  // the gate's own spelling of the off state
  EXPECT_FALSE(t.Display.AutoSpellOn);
  // Seven dots and fifteen marks: with nothing bought or completed, spells 1 to 7 are open.
  EXPECT_EQ(locked(1, 22), ".......###############");
  gm.ESS->ExpSpecialTraining1 = 5;
  ac.SecondChallengeCompletion = 1;
  ac.Challenge5Completion = 1;
  ac.Challenge9Completion = 1;
  ac.Challenge10Completion = 3;
  gm.AutoSpellOn = 0;
  t.SpellLockUI();
  EXPECT_EQ(t.Display.AutoSpellText, "Auto Spell\nOn");
  // The purchases and completions above open spells 8 to 20, while 21 and 22 stay locked with
  // Challenge10Completion at 3.
  EXPECT_EQ(locked(1, 22), "....................##");
  ac.CurrentChallenge = 13;  // tier 2 barred; tier 1 follows its purchases and completions
  t.SpellLockUI();
  // The row splits after spell 11: 1 to 11 keep their state, and 12 to 22 close although their
  // completions still stand.
  EXPECT_EQ(locked(1, 22), "...........###########");
  ac.CurrentChallenge = 10;
  ac.Challenge10Completion = 4;
  t.SpellLockUI();
  // Challenge 10 closes all 22 while it runs, the first seven included, even with a further
  // completion of it added.
  EXPECT_EQ(locked(1, 22), "######################");
}

TEST_F(Gates, ConjuringDungeonAndGeneratorRows) {
  gm.MaxStage = 79;
  t.ConjuringLockUI();
  // At stage 79 the first three rows are open. The second call, with stage 225 and the purchase,
  // leaves just the last of the eleven locked.
  EXPECT_EQ(t.Display.ConjuringLocks, (std::array<bool, 11>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
  gm.MaxStage = 225;
  gm.ESS->ExpSpecialConjuring1 = 1;
  t.ConjuringLockUI();
  EXPECT_EQ(t.Display.ConjuringLocks, (std::array<bool, 11>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));

  // Overlay 5 follows challenge 7 and overlay 6 challenge 6.
  ac.Challenge6Completion = 1;
  t.DungeonLockUI();
  // Counting from one, as the note above does, overlay 6 is index 5, and it is the one that the
  // single completion opens.
  EXPECT_EQ(t.Display.DungeonLocks, (std::array<bool, 10>{1, 1, 1, 1, 1, 0, 1, 1, 1, 1}));

  // The generator rows 11 to 15 follow the best stage kept through reincarnation, not the minion's.
  gm.MaxStageLife = 350;
  // Far above every generator stage on purpose. If the V1 gate read PetStage, the overlays for
  // 375, 425 and 475 at the end of the row would open as well.
  gm.PetStage = 1000;
  t.GeneratorV1Unlock();
  EXPECT_EQ(t.Display.GenV1Locks, (std::array<bool, 9>{0, 0, 1, 1, 0, 0, 1, 1, 1}));
  // The V2 gate does read PetStage: MaxStageLife is still 350, yet the overlays for 400 and 415
  // open. 429.9 falls short of 430, so the third stays locked and the stage is not rounded up.
  gm.PetStage = 429.9;
  t.GeneratorV2Unlock();
  EXPECT_EQ(t.Display.GenV2Locks, (std::array<bool, 5>{0, 0, 1, 1, 1}));
}

// A generator row that opens at a stage: its overlay and its lock text follow the row's own stage, and the
// stage reward runs the row's gate when a new best stage reaches it.
TEST_F(Gates, EachStageGatedGeneratorRowsOverlayTextAndRerunAgree) {
  // One generator row: the click handler as a member pointer, the overlay's index counted from 0,
  // the stage that opens it, and the text a click gives while it is locked.
  struct Row {
    void (Tooltip::*click)();
    int overlay;
    double stage;
    const char* lockText;
  };
  const Row v1[] = {
      {&Tooltip::ClickGeneratorMeditation, 0, 100, "Beat Stage 100 to unlock Meditation Exp"},
      {&Tooltip::ClickGeneratorDungeon, 1, 125, "Beat Stage 125 to unlock Dungeon Damage"},
      {&Tooltip::ClickGeneratorBattlefield, 4, 225, "Beat Stage 225 to unlock Battlefield Damage"},
      {&Tooltip::ClickGeneratorSlimesExp, 5, 350, "Beat Stage 350 to unlock Slimes Exp"},
      {&Tooltip::ClickGeneratorFishing, 6, 375, "Beat Stage 375 to unlock Fishing Mastery"},
      {&Tooltip::ClickGeneratorClasses, 7, 425, "Beat Stage 425 to unlock Classes Exp"},
      {&Tooltip::ClickGeneratorSynergy, 8, 475, "Beat Stage 475 to unlock Synergy Exp"},
  };
  const Row v2[] = {
      {&Tooltip::ClickGeneratorConjuringBonuses, 0, 400, "Beat Stage 400 to unlock"},
      {&Tooltip::ClickGeneratorDungeonBonuses, 1, 415, "Beat Stage 415 to unlock"},
      {&Tooltip::ClickGeneratorGeneratorBonuses, 2, 430, "Beat Stage 430 to unlock"},
      {&Tooltip::ClickGeneratorSlimeBonuses, 3, 450, "Beat Stage 450 to unlock"},
      {&Tooltip::ClickGeneratorAlchemyBonuses, 4, 475, "Beat Stage 475 to unlock"},
  };
  for (const bool second : {false, true}) {
    // The two tables have different lengths and so different types; a span gives both branches of
    // the conditional one type to loop over.
    for (const Row& r : second ? std::span<const Row>(v2) : std::span<const Row>(v1)) {
      SCOPED_TRACE(r.lockText);
      auto locked = [&] {
        return second ? t.Display.GenV2Locks.at(static_cast<std::size_t>(r.overlay))
                      : t.Display.GenV1Locks.at(static_cast<std::size_t>(r.overlay));
      };
      auto text = [&]() -> const std::string& {
        return second ? t.Display.GeneratorV2DescriptionText : t.Display.GeneratorDescriptionText;
      };
      for (const double stage : {r.stage - 1, r.stage}) {
        const bool open = stage == r.stage;
        // V1 follows MaxStageLife and V2 follows PetStage, so setting both lets one loop drive
        // either gate.
        gm.MaxStageLife = gm.PetStage = stage;
        second ? t.GeneratorV2Unlock() : t.GeneratorV1Unlock();
        EXPECT_EQ(locked(), !open) << stage;
        (t.*r.click)();
        // A click on a locked row writes the lock text, and a click on an open one has to replace
        // it. For meditation, 99 must give the text and 100 must not.
        EXPECT_EQ(text() == r.lockText, !open) << text();
      }
      // The stage reward asks these two functions whether to rerun a gate. A row's stage missing
      // from them would leave its overlay shut after the stage was reached.
      EXPECT_EQ(second ? PowerMana::BonusOpensAt(r.stage) : PowerMana::StatOpensAt(r.stage), true);
    }
  }
  // The first V2 family opens with the tab and has no overlay; no other stage reruns a generator gate.
  EXPECT_FALSE(PowerMana::BonusOpensAt(PowerMana::kV2PetStage));
  // 99 and 101 lie on either side of the first row's 100, and 476 just past the last row's 475, so
  // the functions must match the exact stage and not a range.
  for (const double other : {99.0, 101.0, 200.0, 476.0}) {
    EXPECT_FALSE(PowerMana::StatOpensAt(other)) << other;
    EXPECT_FALSE(PowerMana::BonusOpensAt(other)) << other;
  }
}

TEST_F(Gates, TheAutomaticDungeonLockWritesOnlyWhileNotBought) {
  // The page and title are filled beforehand so that the reset to 0 and to an empty title can be
  // seen.
  t.CurrentDungeon = 4;
  t.Display.DungeonTitleText = "Dungeon Bonuses";
  gm.SS->DungeonAuto = 0;
  t.AutoDungeonLock();
  EXPECT_EQ(t.CurrentDungeon, 0);
  EXPECT_EQ(t.Display.DungeonTitleText, "");
  EXPECT_EQ(t.Display.DungeonDescriptionText, "Buy Dungeon Auto from Soul Shop to unlock it.");
  // Both owned levels have to leave the page alone. The description is given a marker text, so any
  // write by the gate would show.
  for (int owned : {1, 2}) {
    gm.SS->DungeonAuto = owned;
    t.CurrentDungeon = 3;
    t.Display.DungeonDescriptionText = "page";
    t.AutoDungeonLock();
    EXPECT_EQ(t.CurrentDungeon, 3);
    EXPECT_EQ(t.Display.DungeonDescriptionText, "page");
  }
}

}  // namespace
}  // namespace vork
