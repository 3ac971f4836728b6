// The tab navigation: every opening tests its own unlock rule before it opens anything (a table over all
// openings), every threshold agreeing with the overlays, covers and map places that show it (a table over
// the thresholds), the generator's redirects, the tutorial's moves and rewards, the start-up layout, the
// experience shop's pages, the chat toggle, the training tick and the screen's mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HubScene.h"
#include "battle/StageReward.h"
#include "core/Tutorial.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/TabPanels.h"
#include "prestige/ChallengeCatalogue.h"
#include "ui/Button.h"

namespace vork {
namespace {

using test::HubScene;
using T = TabObject;
using M = BottomMenu;
using Setup = std::function<void(HubScene&)>;

// A game far along: every rule holds and the tutorial is over, so openings move nothing else.
void EverythingReached(HubScene& s) {
  // The values only have to pass the thresholds tested below, with no exact meaning of their own.
  // The rows lock conjuring, demons and reincarnation through MaxStage and the other stage rules
  // through PetStage, so both are raised. A new rule that reads another field needs that field set
  // here, or its opening will stay locked in the tests.
  GameManager& gm = *s.gm;
  gm.MaxStage = gm.PetStage = 1000;
  gm.PowerPerTick = 1;
  gm.HellManaPerTick = 1;
  gm.TotalShadow = 5;
  // A step this far on matches none of the steps at which an opening moves the tutorial or pays a
  // reward, so the state comparisons see the effect of the opening alone.
  s.Get<Tutorial>().TutorialCount = 100;
  s.Get<MonsterPop>().DimensionalDead = s.Get<MonsterPop>().DimensionalDead2 = 1;
  s.Get<AlchemyLab>().USlimeLab = 1;
  s.Get<AcceptChallenge>().Challenge13Completion = 1;
  // Two completions are needed here, because the tribute rule still fails at one; challenge 13
  // needs just one for the synergy tab.
  s.Get<AcceptChallenge>().Challenge14Completion = 2;
}

// Puts the game into challenge c; 0 means that no challenge is running, which the threshold rows
// use as their open side.
void Challenge(HubScene& s, int c) { s.Get<AcceptChallenge>().CurrentChallenge = c; }

// One opening with what it must show. Each entry of locks breaks a single condition while the
// others still hold, so a rule that forgets one of its conditions fails on that entry's index. An
// empty list means the opening has no rule to test.
struct Row {
  const char* opening;
  T shows;
  M menu;                    // the bottom menu after it opens (the spells tab's menu where it keeps the menu)
  std::vector<Setup> locks;  // each makes the rule fail on top of EverythingReached
};

// The rows stand in the order of OpenCloseFeature::Openings(), which the coverage test compares
// index by index, so a new opening needs its row at the same place. Values sit just below the
// limit where possible: 7.9 for a limit of 8, or 329 for 330.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"SpellOpening", T::SpellFeature, M::BottomMainMenu, {}},
      {"ConjuringOpening",
       T::ConjuringFeature,
       M::BottomMainMenu,
       {[](HubScene& s) { s.gm->MaxStage = 3; }, [](HubScene& s) { s.Get<Tutorial>().TutorialCount = 12.5; },
        [](HubScene& s) { Challenge(s, 4); }}},
      {"DemonsOpening",
       T::DemonFeature,
       M::BottomMainMenu,
       {[](HubScene& s) { s.gm->MaxStage = 7.9; }, [](HubScene& s) { Challenge(s, 14); }}},
      {"BabyDemonsOpening",
       T::BabyDemonFeature,
       M::BottomMainMenu,
       {[](HubScene& s) { s.gm->PetStage = 329; }, [](HubScene& s) { s.Get<MonsterPop>().DimensionalDead2 = 0; },
        [](HubScene& s) { Challenge(s, 14); }}},
      {"TownOpening", T::TownFeature, M::BottomMainMenu, {[](HubScene& s) { s.Get<Tutorial>().TutorialCount = 6; }}},
      {"PlazaOpening",
       T::PlazaFeature,
       M::BottomMainMenu,
       {[](HubScene& s) { s.gm->PetStage = 164; }, [](HubScene& s) { s.Get<MonsterPop>().DimensionalDead = 0; },
        [](HubScene& s) { Challenge(s, 13); }, [](HubScene& s) { Challenge(s, 14); }}},
      {"ArenaOpening", T::ArenaFeature, M::BottomArenaMenu, {[](HubScene& s) { s.gm->PetStage = 549; }}},
      {"GeneratorOpening", T::GeneratorFeature, M::BottomUtilityMenu, {[](HubScene& s) {
         // Three fields have to drop together. With spirit income alone removed, the remaining
         // shadows would still bring up the utility menu, and hell mana would still lead to the
         // battlefield, so the button would not be silent.
         s.gm->PowerPerTick = 0.4;
         s.gm->TotalShadow = 0;
         s.gm->HellManaPerTick = 0;
       }}},
      {"DungeonOpening", T::DungeonFeature, M::BottomMainMenu, {[](HubScene& s) { s.gm->PowerPerTick = 0.49; }}},
      {"BattlefieldOpening", T::BattlefieldFeature, M::BottomMainMenu, {[](HubScene& s) {
         s.gm->HellManaPerTick = 0;
       }}},
      {"GeneratorV2Opening",
       T::GeneratorV2Feature,
       M::BottomMainMenu,
       {[](HubScene& s) { s.gm->PetStage = 379; }, [](HubScene& s) { Challenge(s, 13); }}},
      {"ClassesOpening",
       T::ClassesFeature,
       M::BottomMainMenu,
       {[](HubScene& s) { s.gm->PetStage = 224; }, [](HubScene& s) { Challenge(s, 13); },
        [](HubScene& s) { Challenge(s, 14); }}},
      {"MinionOpening", T::MinionFeature, M::BottomMainMenu, {[](HubScene& s) { s.gm->PetStage = 11; }}},
      {"MinionLabOpening",
       T::MinionLabFeature,
       M::BottomMainMenu,
       {[](HubScene& s) { s.gm->PetStage = 11; }, [](HubScene& s) { s.Get<Tutorial>().TutorialCount = 26; }}},
      {"AdventureOpening", T::AdventureFeature, M::BottomMinionMenu, {[](HubScene& s) { s.gm->PetStage = 11; }}},
      {"BossOpening", T::WorldBossEntryFeature, M::BottomMainMenu, {[](HubScene& s) { s.gm->PetStage = 29; }}},
      {"SlimeOpening", T::SlimesFeature, M::BottomSlimesMenu, {[](HubScene& s) { s.gm->PetStage = 39; }}},
      {"SlimeAdventureOpening", T::SlimesAdvFeature, M::BottomMainMenu, {[](HubScene& s) { s.gm->PetStage = 274; }}},
      {"SlimeAlchemyOpening", T::SlimesAlchemyFeature, M::BottomMainMenu, {[](HubScene& s) { s.gm->PetStage = 274; }}},
      {"SlimeLabOpening", T::SlimesLabFeature, M::BottomMainMenu, {[](HubScene& s) {
         s.Get<AlchemyLab>().USlimeLab = 0;
       }}},
      {"GatheringOpening", T::GatheringFeature, M::BottomSkillsMenu, {[](HubScene& s) { s.gm->PetStage = 139; }}},
      {"CraftingOpening", T::CraftingFeature, M::BottomSkillsMenu, {[](HubScene& s) { s.gm->PetStage = 139; }}},
      {"FishingOpening", T::FishingFeature, M::BottomSkillsMenu, {[](HubScene& s) { s.gm->PetStage = 174; }}},
      {"CookingOpening", T::CookingFeature, M::BottomSkillsMenu, {[](HubScene& s) { s.gm->PetStage = 174; }}},
      {"SynergyOpening", T::SynergyFeature, M::BottomSkillsMenu, {[](HubScene& s) {
         s.Get<AcceptChallenge>().Challenge13Completion = 0;
       }}},
      {"TributeOpening", T::TributeFeature, M::None, {[](HubScene& s) {
         s.Get<AcceptChallenge>().Challenge14Completion = 1;
       }}},
      {"DarknessOpening", T::DarknessFeature, M::None, {[](HubScene& s) { s.gm->PetStage = 759; }}},
      {"DailyOpening", T::DailyRewardFeature, M::None, {}},
      {"EventsOpening", T::EventShopFeature, M::None, {}},
      {"EventCurrentOpening", T::EventFeature, M::None, {}},
      {"ReincarnationOpening", T::ReincarnationFeature, M::None, {[](HubScene& s) { s.gm->MaxStage = 19; }}},
      {"ExpShopOpening", T::ExpShopFeature, M::None, {}},
      {"ExpShopManaOpening", T::ExpShopMana, M::BottomMainMenu, {}},
      {"ExpShopSpecialOpening", T::ExpShopSpecial, M::BottomMainMenu, {}},
      {"ExpShopSpecial2Opening", T::ExpShopSpecial2, M::BottomMainMenu, {}},
      {"ExpShopMiscOpening", T::ExpShopMisc, M::BottomMainMenu, {}},
      {"SoulShopOpening", T::SoulShopFeature, M::None, {}},
      {"InfoOpening", T::InfoFeature, M::BottomMoreMenu, {}},
      {"StatsOpening", T::StatsFeature, M::BottomMainMenu, {}},
      {"AchievementsOpening", T::AchievementsFeature, M::BottomMainMenu, {}},
      {"SettingOpening", T::SettingsFeature, M::BottomMainMenu, {}},
      {"ChatOpening", T::ChatFeature, M::BottomMainMenu, {}},
      {"TrophyOpening", T::TrophyFeature, M::None, {[](HubScene& s) { s.gm->PetStage = 99; }}},
      {"DumpDumpOpening", T::DumpDumpFeature, M::None, {[](HubScene& s) { s.gm->PetStage = 599; }}},
      {"ChallengeOpening", T::ChallengeFeature, M::BottomMainMenu, {[](HubScene& s) { s.gm->PetStage = 59; }}},
  };
  return rows;
}

// What a locked opening must leave alone: the opacity of each tab object, the bottom menu, the
// tutorial's step and delay, and the current gold. The defaulted comparison is exact even for the
// floating-point members, which is right here because untouched values stay identical.
struct State {
  std::vector<float> shown;
  M menu;
  double step, next;
  BigValue gold;
  bool operator==(const State&) const = default;
};

// Takes a copy by value, so the state before an opening can be held while the opening runs. The
// opacities are stored in the order of TabObject, from 0 up to kTabObjectCount.
State Capture(HubScene& s) {
  const OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  State st{{}, nav.ShownMenu(), s.Get<Tutorial>().TutorialCount, s.Get<Tutorial>().TutorialNext, s.gm->GoldCurrentBD};
  for (std::size_t i = 0; i < kTabObjectCount; ++i) st.shown.push_back(nav.Opacity(static_cast<T>(i)));
  return st;
}

// Looks an opening up by name. An unknown name records a failure and returns the first opening, so
// the caller gets a valid reference and the test goes on instead of crashing; its later checks
// then say nothing about the name asked for.
const OpenCloseFeature::OpeningInfo& OpeningNamed(std::string_view name) {
  for (const auto& o : OpenCloseFeature::Openings())
    if (o.name == name) return o;
  ADD_FAILURE() << "no opening " << name;
  return OpenCloseFeature::Openings()[0];
}

TEST(TabOpenings, TheTableCoversEveryOpeningOnce) {
  // The sizes are asserted first because the loop indexes both tables with one counter; a mismatch
  // stops the test before it can read past the shorter one.
  ASSERT_EQ(Rows().size(), OpenCloseFeature::Openings().size());
  for (std::size_t i = 0; i < Rows().size(); ++i)
    EXPECT_EQ(OpenCloseFeature::Openings()[i].name, Rows()[i].opening) << i;
}

TEST(TabOpenings, EachOpeningTestsItsRuleFirstAndThenShowsItsTab) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.opening);
    const auto& opening = OpeningNamed(row.opening);
    // The locked half. Each lock gets a scene of its own, so one broken condition cannot hide
    // behind another left over from the round before.
    for (std::size_t k = 0; k < row.locks.size(); ++k) {
      SCOPED_TRACE(k);
      HubScene s;
      EverythingReached(s);
      OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
      // Opening the spells tab first gives a known tab and menu to lose. An opening that closed
      // the others before testing its rule would then show up as a difference in the captured
      // state.
      nav.SpellOpening();
      row.locks[k](s);
      const State before = Capture(s);
      (nav.*opening.open)();
      EXPECT_TRUE(Capture(s) == before) << "a locked opening changed something";
    }
    // The open half runs the same steps with no lock applied, which proves that the silence above
    // came from the lock and not from an opening that does nothing.
    HubScene s;
    EverythingReached(s);
    OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
    nav.SpellOpening();
    (nav.*opening.open)();
    EXPECT_TRUE(nav.Shown(row.shows));
    // Openings that keep the menu show the main menu here, since the spells tab was open before.
    // The classes are an example: reached from the utility menu, they leave that menu in place.
    EXPECT_EQ(nav.ShownMenu(), row.menu);
    // At most one tab of the screen is shown after an opening that closes the others.
    int shown = 0;
    // Matches the screen's tabs to the tab objects by feature name and counts those that are
    // shown. The limit is one at most rather than exactly one, so a row may open a panel that is
    // not among the screen's tabs.
    for (const screen::TabInfo& tab : screen::Tabs()) {
      for (std::size_t i = 0; i < kTabObjectCount; ++i)
        if (OpenCloseFeature::Objects()[i].name == tab.feature) shown += nav.Shown(static_cast<T>(i)) ? 1 : 0;
    }
    EXPECT_LE(shown, 1);
  }
}

TEST(TabOpenings, TheGeneratorButtonRedirectsByWhatThePlayerHas) {
  HubScene s;
  EverythingReached(s);
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  GameManager& gm = *s.gm;
  nav.InfoOpening();
  // The generator and the dungeon both need 0.5, so 0.4 shuts both, while the 5 shadows set by
  // EverythingReached remain. What is left for the button to do is to change the bottom menu.
  gm.PowerPerTick = 0.4;  // shadows but no spirit income: the dungeon's own rule fails too
  nav.GeneratorOpening();
  EXPECT_EQ(nav.ShownMenu(), M::BottomUtilityMenu);
  EXPECT_TRUE(nav.Shown(T::InfoFeature));  // the tab that was open stays
  EXPECT_FALSE(nav.Shown(T::DungeonFeature));
  gm.TotalShadow = 0;  // no shadows, hell mana: the battlefield
  nav.GeneratorOpening();
  EXPECT_TRUE(nav.Shown(T::BattlefieldFeature));
  EXPECT_FALSE(nav.Shown(T::InfoFeature));
  // With shadows and hell mana both gone, the plaza prestige is the one way left to the
  // battlefield. The daily tab is opened in between because the battlefield was already shown, and
  // the last check would otherwise pass without any redirect.
  gm.HellManaPerTick = 0;
  s.Get<PlazaPrestige>().PlazaPrestigeCount = 1;  // or a plaza prestige
  nav.DailyOpening();
  nav.GeneratorOpening();
  EXPECT_TRUE(nav.Shown(T::BattlefieldFeature));
}

TEST(TabOpenings, TheAdventureButtonOpensTheFactoryDuringTheMinionSteps) {
  HubScene s;
  EverythingReached(s);
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  Tutorial& tt = s.Get<Tutorial>();
  // Step 29 does two things: the button opens the factory instead of the adventure, and the
  // tutorial moves to 30 with a delay of 0.5.
  tt.TutorialCount = 29;
  nav.AdventureOpening();
  EXPECT_TRUE(nav.Shown(T::MinionFeature));
  EXPECT_FALSE(nav.Shown(T::AdventureFeature));
  EXPECT_EQ(nav.ShownMenu(), M::BottomMinionMenu);
  EXPECT_EQ(tt.TutorialCount, 30);
  EXPECT_EQ(tt.TutorialNext, 0.5);
  // At step 31 the redirect still holds but the tutorial stays put. The delay is cleared first, so
  // that the 0.5 left from step 29 cannot be mistaken for a new one.
  tt.TutorialCount = 31;
  tt.TutorialNext = 0;
  nav.AdventureOpening();
  EXPECT_TRUE(nav.Shown(T::MinionFeature));
  EXPECT_EQ(tt.TutorialCount, 31);
  EXPECT_EQ(tt.TutorialNext, 0);
  // Step 32 ends the redirect: the adventure opens at last, and doing so moves the tutorial to 33.
  tt.TutorialCount = 32;
  nav.AdventureOpening();
  EXPECT_TRUE(nav.Shown(T::AdventureFeature));
  EXPECT_EQ(nav.Opacity(T::AdventureFeature), 1);
  EXPECT_EQ(tt.TutorialCount, 33);
}

TEST(TabOpenings, TheSpellsTabStartsTheTutorialAndPaysItsFirstRewardOnce) {
  HubScene s;  // a new game: the first frame opened the spells tab, step -1 became 0
  Tutorial& tt = s.Get<Tutorial>();
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  GameManager& gm = *s.gm;
  EXPECT_EQ(tt.TutorialCount, 0);
  EXPECT_TRUE(nav.Shown(T::SpellFeature));
  EXPECT_TRUE(gm.GoldCurrentBD.IsZero());
  // The step is set directly to the one that pays. Leaving step 9 adds 2500 to current and total
  // gold and to current and total experience, all of which were still at zero in this new game.
  tt.TutorialCount = 9;
  nav.SpellOpening();
  EXPECT_EQ(tt.TutorialCount, 10);
  for (const BigValue* v : {&gm.GoldCurrentBD, &gm.GoldTotalBD, &gm.CurrentExpBD, &gm.ExpTotalBD})
    EXPECT_EQ(*v, BigValue(2500));
  // The step is now 10, so the same call pays nothing; the step itself is what keeps the reward
  // from being paid twice.
  nav.SpellOpening();
  EXPECT_EQ(gm.GoldCurrentBD, BigValue(2500));
  // In a challenge, or on another platform, the tutorial does not move.
  tt.TutorialCount = 9;
  // The two conditions are tried one at a time: first a challenge on the normal platform, then no
  // challenge on platform 2. Each must hold step 9 on its own, and the unchanged gold at the end
  // shows that neither call paid the reward.
  Challenge(s, 3);
  nav.SpellOpening();
  EXPECT_EQ(tt.TutorialCount, 9);
  Challenge(s, 0);
  gm.StartingPlatform = 2;
  nav.SpellOpening();
  EXPECT_EQ(tt.TutorialCount, 9);
  EXPECT_EQ(gm.GoldCurrentBD, BigValue(2500));
}

TEST(TabOpenings, TheDemonsTreasureComesOnceWithAOneSecondDelay) {
  HubScene s;
  GameManager& gm = *s.gm;
  Tutorial& tt = s.Get<Tutorial>();
  // Stage 8 is the lowest at which the demons open, so the opening gets past its rule; step 21 is
  // the one that carries the treasure.
  gm.MaxStage = 8;
  tt.TutorialCount = 21;
  // Mana is compared with its earlier value, so the check does not depend on what a new game
  // starts with. The gold total and the two slave counters are compared with the bare reward
  // instead, which relies on their starting at zero.
  const BigValue mana = gm.CurrentManaBD;
  s.Get<OpenCloseFeature>().DemonsOpening();
  EXPECT_EQ(tt.TutorialCount, 22);
  EXPECT_EQ(tt.TutorialNext, 1);
  EXPECT_EQ(gm.CurrentManaBD, mana + BigValue(15000));
  EXPECT_EQ(gm.GoldTotalBD, BigValue(15000));
  EXPECT_EQ(gm.CurrentSlaves, 20);
  EXPECT_EQ(gm.TotalSlaves, 20);
  // The second opening finds step 22 and neither pays nor moves the tutorial again.
  s.Get<OpenCloseFeature>().DemonsOpening();
  EXPECT_EQ(gm.CurrentSlaves, 20);
  EXPECT_EQ(tt.TutorialCount, 22);
}

TEST(TabOpenings, TheExperienceShopOpensOnItsManaPageAndTheChatToggles) {
  HubScene s;
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  std::string description;
  // This call is a replaceable function, so the test can catch the text that the shop sets on
  // opening without needing the real description panel.
  nav.Calls.ExpShopSpecial.SetDescriptionText = [&](std::string_view t) { description = std::string(t); };
  nav.ExpShopOpening();
  nav.ExpShopMiscOpening();
  EXPECT_TRUE(nav.Shown(T::ExpShopMisc));
  EXPECT_FALSE(nav.Shown(T::ExpShopMana));
  // Leaving the shop while its misc page is shown and coming back proves that the page is reset:
  // the shop returns to mana and hides misc instead of remembering the last page.
  nav.DailyOpening();
  nav.ExpShopOpening();
  EXPECT_TRUE(nav.Shown(T::ExpShopMana));
  EXPECT_FALSE(nav.Shown(T::ExpShopMisc));
  EXPECT_EQ(description, "Experience Shop");
  // The same opening both shows and hides the chat, and ChatOpen has to follow the panel: 1 while
  // it is shown and 0 after the second call.
  nav.ChatOpening();
  EXPECT_TRUE(nav.Shown(T::ChatFeature));
  EXPECT_EQ(nav.ChatOpen, 1);
  nav.ChatOpening();
  EXPECT_FALSE(nav.Shown(T::ChatFeature));
  EXPECT_EQ(nav.ChatOpen, 0);
}

TEST(TabOpenings, TheTrainingTickFollowsTheSpellsTabEveryFrame) {
  HubScene s;
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  std::vector<double> ticks;
  // The hook goes in after the scene's first frame, so the list holds just the two steps below.
  // The spells tab is open in the first, giving 0.02, and the daily tab in the second, giving 1.0.
  // An exact list also shows that the value is set once per step, not merely when the tab changes.
  nav.Calls.TrainingManager.SetTickTime = [&](double t) { ticks.push_back(t); };
  s.runtime->Step(1.0f / 30);
  nav.DailyOpening();
  s.runtime->Step(1.0f / 30);
  EXPECT_EQ(ticks, (std::vector<double>{0.02, 1.0}));
}

TEST(TabOpenings, TheFeatureRefreshesRunInTheirOpeningsOrder) {
  HubScene s;
  EverythingReached(s);
  OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
  std::vector<std::string> calls;
  // Makes a hook that appends its label when called. The list is captured by reference and the
  // label by value, so the hooks stay valid after record returns. BottomMenuMainUnlock and
  // ResetDescriptions go by the short labels "locks" and "reset".
  auto record = [&calls](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
  nav.Calls.Tooltip.ClickSpellLevel = record("ClickSpellLevel");
  nav.Calls.Tooltip.ClickSpellLevel2 = record("ClickSpellLevel2");
  nav.Calls.Tooltip.SpellLockUI = record("SpellLockUI");
  nav.Calls.Tooltip.BottomMenuMainUnlock = record("locks");
  nav.Calls.Tooltip.ResetDescriptions = record("reset");
  nav.SpellOpening();
  // The spell refreshes come first, then the bottom menu's locks, then the descriptions. The whole
  // list is compared, so an extra call or a swapped pair fails as well.
  EXPECT_EQ(calls, (std::vector<std::string>{"ClickSpellLevel", "SpellLockUI", "locks", "reset"}));
  calls.clear();
  // One completion of challenge 10 swaps the first refresh for ClickSpellLevel2. The list is
  // cleared before this, or front() would still be the entry from the first opening.
  s.Get<AcceptChallenge>().Challenge10Completion = 1;
  nav.SpellOpening();
  EXPECT_EQ(calls.front(), "ClickSpellLevel2");
}

// The game scene on the screen, its buttons clicked at their centres.
struct ScreenGame {
  // The order of these members matters. The screen is built on the canvas, and the runtime holds a
  // driver that was given the screen; members are destroyed in reverse, so the runtime goes first
  // and the driver never outlives what it was given.
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  platform::Runtime runtime{platform::MakeHeadlessServices(5)};

  // The runtime has to be current before anything is created in it. The driver's object is marked
  // to survive scene changes because it is made before the game scene loads, and loading would
  // otherwise remove it. The closing step of zero seconds runs a first frame without passing time,
  // after which the spells tab is open and the screen shows it.
  ScreenGame() {
    platform::Runtime::SetCurrent(&runtime);
    runtime.DontDestroyOnLoad(runtime.CreateObjectWith<screen::GameScreenDriver>("GameScreen", screen)->gameObject());
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kGameSceneName);
    runtime.Step(0.0f);
  }
  template <class M>
  M& Get() {
    // Dereferences both the scene and the component without a check, so it can be used only once
    // the constructor has loaded the scene.
    return *GameScene::Find(runtime).Get<M>();
  }
  // Clicks through the canvas at a point, as a player would, instead of calling the button's
  // handler. The layout is run first so that the box is up to date after tabs have changed. A box
  // at x 100 with width 40 is clicked at x 120. The name must exist, because the result of Find is
  // used unchecked.
  void Click(std::string_view name) {
    canvas.Layout();
    const ui::Box b = canvas.Find(name)->WorldBox();
    canvas.ClickAt({b.x + b.w / 2, b.y + b.h / 2});
  }
};

// The screen mirrors the navigation, and its buttons are the openings (a locked one changes nothing).
TEST(TabOpenings, TheScreensButtonsCallTheOpenings) {
  ScreenGame g;
  ui::Canvas& canvas = g.canvas;
  screen::GameScreen& screen = g.screen;
  auto click = [&g](std::string_view name) { g.Click(name); };
  OpenCloseFeature& nav = g.Get<OpenCloseFeature>();
  EXPECT_EQ(screen.OpenTabName(), "SpellFeature");
  EXPECT_EQ(screen.ShownBottomMenu(), "BottomMainMenu");
  click("ConjuringFeatureButton");  // locked before stage 4
  EXPECT_EQ(screen.OpenTabName(), "SpellFeature");
  click("MainMoreButton");
  EXPECT_TRUE(nav.Shown(T::InfoFeature));
  EXPECT_EQ(screen.OpenTabName(), "InfoFeature");
  EXPECT_EQ(screen.ShownBottomMenu(), "BottomMoreMenu");
  EXPECT_TRUE(canvas.FindAs<ui::Button>("InfoFeatureButton")->selected);
  click("SettingsButton");
  // Settings lie over the open tab instead of replacing it. The navigation records them as shown,
  // while the screen still names InfoFeature as its open tab, and closing them clears both flags.
  EXPECT_TRUE(nav.Shown(T::SettingsFeature));
  EXPECT_TRUE(screen.SettingsShown());
  EXPECT_EQ(screen.OpenTabName(), "InfoFeature");
  click("CloseSettingsButton");
  EXPECT_FALSE(screen.SettingsShown());
  EXPECT_FALSE(nav.Shown(T::SettingsFeature));
  click("StatsButton");
  EXPECT_EQ(nav.Opacity(T::StatsFeature), 1);
  EXPECT_EQ(screen.OpenTabName(), "StatsFeature");
  // A tab shown directly (the desktop's start option) is recorded by the navigation too.
  screen.OpenTab("TownFeature");
  // OpenTab goes to the screen and not to an opening, yet the navigation must end in the same
  // state: the new tab shown, the earlier one closed and the main menu back.
  EXPECT_TRUE(nav.Shown(T::TownFeature));
  EXPECT_FALSE(nav.Shown(T::StatsFeature));
  EXPECT_EQ(nav.ShownMenu(), M::BottomMainMenu);
}

// Below stage 550 the arena's opening is silent: the tab shown and its menu stay, and the main bar's arena
// button, which has no lock cover, is drawn disabled saying why. The classes open from 225 through their own
// button in the utility menu. From 550 the arena button opens the arena under its menu.
TEST(TabOpenings, BelowItsStageTheArenaButtonIsSilentAndTheClassesOpenFromTheUtilityMenu) {
  ScreenGame g;
  GameManager& gm = g.Get<GameManager>();
  const screen::GameScreen& screen = g.screen;
  // Stage 300 lies between the two limits: past 225, where the classes open, and short of 550 for
  // the arena.
  gm.PetStage = 300;
  gm.PowerPerTick = 0.5;                             // the generator and its menu are open
  for (int k = 0; k < 3; ++k) g.runtime.Step(0.3f);  // the gate timer lifts the generator's cover
  // The button is held by reference across the whole test, so the later check sees the same object
  // change from disabled to enabled.
  const auto& arena = *g.canvas.FindAs<ui::Button>("MainArenaButton");
  EXPECT_FALSE(arena.IsInteractable());
  EXPECT_NE(arena.Tooltip().find("550"), std::string::npos) << arena.Tooltip();
  // Silence is tried twice, once by calling the opening directly and once by clicking its button,
  // so neither the rule nor the disabled button can cover for the other.
  g.Get<OpenCloseFeature>().ArenaOpening();
  g.Click("MainArenaButton");
  EXPECT_EQ(screen.OpenTabName(), "SpellFeature");
  EXPECT_EQ(screen.ShownBottomMenu(), "BottomMainMenu");
  g.Click("MainGeneratorButton");
  ASSERT_EQ(screen.ShownBottomMenu(), "BottomUtilityMenu");
  g.Click("ClassesFeatureButton");
  EXPECT_EQ(screen.OpenTabName(), "ClassesFeature");
  // The classes keep the menu they were opened from, so the utility menu stays. In the table of
  // openings the same tab is paired with the main menu, because there it is opened from the spells
  // tab.
  EXPECT_EQ(screen.ShownBottomMenu(), "BottomUtilityMenu");
  g.Get<AcceptChallenge>().CurrentChallenge = challenges::kLearnToWalkAgain;  // shut in challenge 13
  // The classes tab is still open when the challenge begins, so the test first goes back to the
  // spells tab and in again through the generator; otherwise the tab left open would be taken for
  // a new opening.
  g.Click("MainSpellsButton");
  g.Click("MainGeneratorButton");
  g.Click("ClassesFeatureButton");
  EXPECT_NE(screen.OpenTabName(), "ClassesFeature");
  g.Get<AcceptChallenge>().CurrentChallenge = challenges::kNone;
  gm.PetStage = 550;
  // The button's state is brought up to date by the running frames and not by setting the stage,
  // so a step has to pass before the check and the click.
  g.runtime.Step(0.1f);
  EXPECT_TRUE(arena.IsInteractable());
  g.Click("MainArenaButton");
  EXPECT_EQ(screen.OpenTabName(), "ArenaFeature");
  EXPECT_EQ(screen.ShownBottomMenu(), "BottomArenaMenu");
}

// The kill that first reaches stage 550 makes the arena button live at once; it then opens the arena.
TEST(TabOpenings, TheKillThatOpensTheArenaMakesItsButtonLive) {
  ScreenGame g;
  GameManager& gm = g.Get<GameManager>();
  // The three stage records start one short of the arena's limit, so the kill at stage 550 is the
  // first to reach it.
  gm.MaxStage = gm.MaxStageLife = gm.PetStage = 549;
  g.runtime.Step(0.1f);
  const auto& arena = *g.canvas.FindAs<ui::Button>("MainArenaButton");
  ASSERT_FALSE(arena.IsInteractable());
  gm.Stage = 550;
  // The stage goes through the reward for a kill instead of being written to PetStage. The test
  // therefore also covers the raising of the record that the arena's rule reads, and a single step
  // must then be enough for the button.
  g.Get<StageReward>().MonsterReward();
  g.runtime.Step(0.1f);
  EXPECT_TRUE(arena.IsInteractable());
  g.Click("MainArenaButton");
  EXPECT_EQ(g.screen.OpenTabName(), "ArenaFeature");
}

// Every place that shows whether a tab is open asks the tab's own rule: for each threshold, just below it and
// at it, the openings that follow it, the bottom menu's overlays, the tutorial's covers and the world map's
// places agree. A threshold the game gives two places on purpose (the town's, the generator's) has a row of
// its own for each.
struct Threshold {
  // One limit seen from both sides. The shut and open setups should differ in nothing but the
  // value under test, or the row would no longer show which condition decides. The empty lists
  // mark places that do not follow this limit, so a row without openings still checks its overlays
  // or covers.
  const char* what;
  Setup shut, open;  // each on top of EverythingReached
  // Each opening is paired with the tab it must show. The tab can differ from the opening's own,
  // as when the generator button leads to the battlefield, and T::Count stands for the talent
  // page.
  std::vector<std::pair<const char*, T>> openings;
  std::vector<const char*> overlays;
  std::vector<Cover> covers;
  std::vector<std::pair<const char*, const char*>> places;  // a map hover and its text while locked
};

// Closes all four ways in: spirit income, shadows, hell mana and plaza prestiges. The rows add
// back the one they test, since any other left over from EverythingReached could open the menu in
// its place. The battlefield row uses this function directly as its shut side.
void NoWayIntoTheUtilityMenu(HubScene& s) {
  s.gm->PowerPerTick = s.gm->TotalShadow = s.gm->HellManaPerTick = 0;
  s.Get<PlazaPrestige>().PlazaPrestigeCount = 0;
}
// These small factories return a setup for a single value. The value is captured by copy, because
// the setup is stored in a static table and runs long after the factory has returned.
Setup PetStage(double v) {
  return [v](HubScene& s) { s.gm->PetStage = v; };
}
Setup MaxStage(double v) {
  return [v](HubScene& s) { s.gm->MaxStage = v; };
}
Setup Step(double v) {
  return [v](HubScene& s) { s.Get<Tutorial>().TutorialCount = v; };
}
Setup InChallenge(int c) {
  return [c](HubScene& s) { Challenge(s, c); };
}
// Clears the other ways in first, so that spirit income alone decides. Two limits rely on it: the
// generator tab opens at 0.5 itself, while the overlay needs more than 0.2, which is why its row
// uses 0.2 as shut and 0.2000001 as open.
Setup Spirit(double perTick) {
  return [perTick](HubScene& s) {
    NoWayIntoTheUtilityMenu(s);
    s.gm->PowerPerTick = perTick;
  };
}

// Where a tab has several conditions, each has a row of its own with the others satisfied; the
// baby demons have one for the stage, one for the portal and one for challenge 14. Tutorial steps
// are split off in the same way, because the conjuring opening waits for step 13 while its overlay
// and cover are not listed for that step.
const std::vector<Threshold>& Thresholds() {
  using C = Cover;
  constexpr T kT = T::Count;  // the talent page is shown by the class window's switch, not by an opening
  static const std::vector<Threshold> rows = {
      {"town tab", Step(6), Step(7), {{"TownOpening", T::TownFeature}}, {}, {C::TownUnlocking3}, {}},
      {"town overlay", Step(9), Step(10), {}, {"BottomTownLock"}, {}, {}},
      {"conjuring",
       MaxStage(3.9),
       MaxStage(4),
       {{"ConjuringOpening", T::ConjuringFeature}},
       {"BottomConjuringLock"},
       {C::ConjuringUnlocking3},
       {}},
      {"conjuring in challenge 4",
       InChallenge(4),
       InChallenge(0),
       {{"ConjuringOpening", T::ConjuringFeature}},
       {"BottomConjuringLock"},
       {C::ConjuringUnlocking3},
       {}},
      {"conjuring's tutorial step", Step(12.5), Step(13), {{"ConjuringOpening", T::ConjuringFeature}}, {}, {}, {}},
      {"demons",
       MaxStage(7.9),
       MaxStage(8),
       {{"DemonsOpening", T::DemonFeature}},
       {"BottomDemonsLock"},
       {C::SlavesworkUnlocking3},
       {}},
      {"demons in challenge 14",
       InChallenge(14),
       InChallenge(0),
       {{"DemonsOpening", T::DemonFeature}},
       {"BottomDemonsLock"},
       {C::SlavesworkUnlocking3},
       {}},
      {"demons' cover's tutorial step", Step(19), Step(20), {}, {}, {C::SlavesworkUnlocking3}, {}},
      {"baby demons",
       PetStage(329),
       PetStage(330),
       {{"BabyDemonsOpening", T::BabyDemonFeature}},
       {"BottomBabyDemonsLock"},
       {},
       {}},
      {"baby demons' portal",
       [](HubScene& s) { s.Get<MonsterPop>().DimensionalDead2 = 0; },
       [](HubScene& s) { s.Get<MonsterPop>().DimensionalDead2 = 1; },
       {{"BabyDemonsOpening", T::BabyDemonFeature}},
       {"BottomBabyDemonsLock"},
       {},
       {}},
      {"baby demons in challenge 14",
       InChallenge(14),
       InChallenge(0),
       {{"BabyDemonsOpening", T::BabyDemonFeature}},
       {"BottomBabyDemonsLock"},
       {},
       {}},
      {"baby demons' second set", PetStage(649), PetStage(650), {}, {"BabyDemonsSetTwoLock"}, {}, {}},
      {"plaza", PetStage(164), PetStage(165), {{"PlazaOpening", T::PlazaFeature}}, {"BottomPlazaLock"}, {}, {}},
      {"plaza in challenge 13",
       InChallenge(13),
       InChallenge(0),
       {{"PlazaOpening", T::PlazaFeature}},
       {"BottomPlazaLock"},
       {},
       {}},
      {"arena", PetStage(549), PetStage(550), {{"ArenaOpening", T::ArenaFeature}}, {"BottomArenaLock"}, {}, {}},
      {"generator tab",
       Spirit(0.49),
       Spirit(0.5),
       {{"GeneratorOpening", T::GeneratorFeature}},
       {},
       {C::OthersMainUnlocking},
       {}},
      {"generator overlay", Spirit(0.2), Spirit(0.2000001), {}, {"BottomGeneratorLock"}, {}, {}},
      {"dungeons", Spirit(0.49), Spirit(0.5), {{"DungeonOpening", T::DungeonFeature}}, {"BottomDungeonLock"}, {}, {}},
      {"shadows bought",
       [](HubScene& s) {
         // Shadows are counted from one whole shadow, so 0.9 is still shut. The row lists no
         // opening because shadows lift the covers but do not open the dungeon, whose own rule
         // asks for spirit income.
         NoWayIntoTheUtilityMenu(s);
         s.gm->TotalShadow = 0.9;
       },
       [](HubScene& s) {
         NoWayIntoTheUtilityMenu(s);
         s.gm->TotalShadow = 1;
       },
       {},
       {},
       {C::DungeonUnlocking3, C::OthersMainUnlocking},
       {}},
      {"battlefield",
       NoWayIntoTheUtilityMenu,
       [](HubScene& s) {
         // A single plaza prestige is enough without any hell mana. Both the battlefield's own
         // opening and the generator's redirect must then arrive at the battlefield.
         NoWayIntoTheUtilityMenu(s);
         s.Get<PlazaPrestige>().PlazaPrestigeCount = 1;
       },
       {{"BattlefieldOpening", T::BattlefieldFeature}, {"GeneratorOpening", T::BattlefieldFeature}},
       {"BottomBattlefieldLock"},
       {C::BattlefieldUnlocking3, C::OthersMainUnlocking},
       {}},
      {"generator V2",
       PetStage(379),
       PetStage(380),
       {{"GeneratorV2Opening", T::GeneratorV2Feature}},
       {"BottomGeneratorV2Lock"},
       {C::PowerV2Unlocking3},
       {}},
      {"generator V2 in challenge 13 (14 keeps it)",
       InChallenge(13),
       InChallenge(14),
       {{"GeneratorV2Opening", T::GeneratorV2Feature}},
       {"BottomGeneratorV2Lock"},
       {C::PowerV2Unlocking3},
       {}},
      {"classes",
       PetStage(224),
       PetStage(225),
       {{"ClassesOpening", T::ClassesFeature}},
       {"BottomClassesLock"},
       {C::ClassesUnlocking3},
       {}},
      {"classes in challenge 14",
       InChallenge(14),
       InChallenge(0),
       {{"ClassesOpening", T::ClassesFeature}},
       {"BottomClassesLock"},
       {C::ClassesUnlocking3},
       {}},
      {"talents", PetStage(474), PetStage(475), {{"ClassesOpening", kT}}, {"BottomClassesTalentLock"}, {}, {}},
      {"minion",
       PetStage(11),
       PetStage(12),
       {{"MinionOpening", T::MinionFeature},
        {"MinionLabOpening", T::MinionLabFeature},
        {"AdventureOpening", T::AdventureFeature}},
       {},
       {C::MinionMainUnlocking, C::MinionUnlocking3, C::AdventureUnlocking3, C::PetShopUnlocking3},
       {}},
      {"minion lab's tutorial step", Step(26), Step(27), {{"MinionLabOpening", T::MinionLabFeature}}, {}, {}, {}},
      {"world bosses",
       PetStage(29),
       PetStage(30),
       {{"BossOpening", T::WorldBossEntryFeature}},
       {"BottomBossLock"},
       {C::WorldRaidUnlocking3},
       {}},
      {"slimes",
       PetStage(39),
       PetStage(40),
       {{"SlimeOpening", T::SlimesFeature}},
       {},
       {C::SlimesMainUnlocking, C::WaifuUnlocking3},
       {}},
      {"slime adventure and alchemy",
       PetStage(274),
       PetStage(275),
       {{"SlimeAdventureOpening", T::SlimesAdvFeature}, {"SlimeAlchemyOpening", T::SlimesAlchemyFeature}},
       {},
       {C::SlimeAdventureUnlocking3, C::AlchemyLabUnlocking3},
       {}},
      {"slime lab",
       [](HubScene& s) { s.Get<AlchemyLab>().USlimeLab = 0; },
       [](HubScene& s) { s.Get<AlchemyLab>().USlimeLab = 1; },
       {{"SlimeLabOpening", T::SlimesLabFeature}},
       {},
       {C::SlimeLabUnlocking3},
       {}},
      {"gathering and crafting",
       PetStage(139),
       PetStage(140),
       {{"GatheringOpening", T::GatheringFeature}, {"CraftingOpening", T::CraftingFeature}},
       {},
       {C::LaborMainUnlocking, C::GemUnlocking, C::GatheringUnlocking, C::CraftingUnlocking, C::GatheringUnlocking4},
       {{"MouseOverGatheringZone", "You need to work hard to get here (Beat Stage 140)"},
        {"MouseOverCraftingZone", "If you can get here, your life is going to change (Beat Stage 140)"}}},
      {"fishing and cooking",
       PetStage(174),
       PetStage(175),
       {{"FishingOpening", T::FishingFeature}, {"CookingOpening", T::CookingFeature}},
       {"BottomFishingLock", "BottomCookingLock"},
       {C::CookingUnlocking, C::FishingUnlocking, C::CookingUnlocking4, C::FishingUnlocking4},
       {{"MouseOverFishing", "Want to swim?"}, {"MouseOverCooking", "This is a Kitchen Nightmares"}}},
      {"synergy",
       [](HubScene& s) { s.Get<AcceptChallenge>().Challenge13Completion = 0; },
       [](HubScene& s) { s.Get<AcceptChallenge>().Challenge13Completion = 1; },
       {{"SynergyOpening", T::SynergyFeature}},
       {},
       {C::SynergyUnlocking, C::SynergyUnlocking4},
       {}},
      {"Synergy V2",
       [](HubScene& s) { s.Get<AcceptChallenge>().Challenge14Completion = 1; },
       [](HubScene& s) { s.Get<AcceptChallenge>().Challenge14Completion = 2; },
       {{"TributeOpening", T::TributeFeature}},
       {"BottomSynergyV2Lock"},
       {},
       {}},
      {"darkness",
       PetStage(759),
       PetStage(760),
       {{"DarknessOpening", T::DarknessFeature}},
       {"BottomDarknessLock"},
       {},
       {}},
      {"reincarnation",
       MaxStage(19),
       MaxStage(20),
       {{"ReincarnationOpening", T::ReincarnationFeature}},
       {},
       {C::ReincarnationUnlocking, C::ReincarnationUnlocking3},
       {}},
      {"trophies", PetStage(99), PetStage(100), {{"TrophyOpening", T::TrophyFeature}}, {"BottomTrophyLock"}, {}, {}},
      {"Dump Bump",
       PetStage(599),
       PetStage(600),
       {{"DumpDumpOpening", T::DumpDumpFeature}},
       {},
       {C::DumpDumpUnlocking3},
       {}},
      {"challenges",
       PetStage(59),
       PetStage(60),
       {{"ChallengeOpening", T::ChallengeFeature}},
       {},
       {C::ChallengeUnlocking},
       {}},
  };
  return rows;
}

// Translates an overlay's name into its flag by using the position in kBottomLockNames as the
// index into BottomLocks, so the two must keep the same order. A name that is not found gives the
// position past the last name, and at() throws for an index outside the flags instead of reading
// beyond them.
bool BottomLocked(const Tooltip& t, std::string_view name) {
  const auto& names = Tooltip::kBottomLockNames;
  const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  return t.Display.BottomLocks.at(at);
}

TEST(TabGates, EachThresholdOpensTheTabItsOverlayItsCoversAndItsMapPlacesTogether) {
  for (const Threshold& row : Thresholds()) {
    SCOPED_TRACE(row.what);
    for (const bool open : {false, true}) {
      SCOPED_TRACE(open ? "just open" : "just shut");
      // Both sides start from a new scene, so nothing unlocked on one side can carry over to the
      // other.
      HubScene s;
      EverythingReached(s);
      OpenCloseFeature& nav = s.Get<OpenCloseFeature>();
      // The spells tab is opened before the setup runs. The row's own tab is therefore known to be
      // hidden, and on the shut side it has to stay hidden.
      nav.SpellOpening();
      (open ? row.open : row.shut)(s);
      for (const auto& [opening, tab] : row.openings) {
        (nav.*OpeningNamed(opening).open)();
        // The opening named in the row shows the classes tab, and the talent page is then
        // requested through the class window. Both sides of that row are past stage 225, so the
        // talent limit of 475 is what decides.
        if (tab == T::Count) {  // the talent page, through the class window's switch
          s.Get<ClassesMain>().ClassesTalentOpening();
          EXPECT_EQ(nav.Shown(T::ClassesTalentFeature), open) << opening;
        } else {
          EXPECT_EQ(nav.Shown(tab), open) << opening;
        }
      }
      Tooltip& tip = s.Get<Tooltip>();
      // Overlays are recomputed here rather than read as they stand. A row without openings has
      // changed the game since the last refresh, and its flags would still describe the state
      // before the setup.
      tip.BottomMenuMainUnlock();
      for (const char* overlay : row.overlays) EXPECT_EQ(BottomLocked(tip, overlay), !open) << overlay;
      Tutorial& tt = s.Get<Tutorial>();
      // The covers need their own refresh for the same reason. A flag that is true means the cover
      // is still drawn, so it has to be the opposite of open.
      tt.GameUnlock();
      for (const Cover c : row.covers) EXPECT_EQ(tt.Display[c], !open) << kCoverNames[static_cast<std::size_t>(c)];
      StageMap& map = s.Get<StageMap>();
      for (const auto& [hover, locked] : row.places) {
        // The hover writes its text into ZoneDescription, which the checks below read. It is
        // asserted because an unhandled name would leave an older text there to be compared. On
        // the open side the text need only differ from the locked one, so the table does not have
        // to repeat the unlocked descriptions.
        ASSERT_TRUE(map.MouseOver(hover));
        if (open)
          EXPECT_NE(map.ZoneDescription, locked) << hover;
        else
          EXPECT_EQ(map.ZoneDescription, locked) << hover;
      }
    }
  }
}

// Runs from the screen to the navigation, the other way round from the table tests: a tab added to
// the screen without an opening fails here under its own name. The tabs skipped are the two that
// are shown by other means.
TEST(TabOpenings, EveryScreenButtonHasAnOpening) {
  for (const screen::TabInfo& tab : screen::Tabs()) {
    // The talent page has no button of its own: the class window's switch shows it.
    if (tab.feature == "ClassesTalentFeature") continue;
    if (tab.feature == "ArenaPitFeature") continue;  // nor the arena's pit window: the entry buttons show it
    EXPECT_NE(OpenCloseFeature::OpeningFor(tab.feature), nullptr) << tab.feature;
  }
  // The lookup goes by the feature's name and not by the opening's, and the two need not match:
  // SettingsFeature belongs to SettingOpening, without the s. An unknown feature gives null, so
  // callers have to test the result.
  EXPECT_EQ(OpenCloseFeature::OpeningFor("SettingsFeature")->name, "SettingOpening");
  EXPECT_EQ(OpenCloseFeature::OpeningFor("NoSuchFeature"), nullptr);
}

}  // namespace
}  // namespace vork
