// The detail panels on the game screen: a pick shows the tab's card with its page, the card's buttons, the
// "?" box, and the lock overlays that follow their gates and let the pointer through.
#include <gtest/gtest.h>

#include "PanelScene.h"
#include "core/screen/TutorialLayer.h"
#include "panels/TooltipScreen.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {
namespace {

using OnScreen = test::PanelScreenTest;

TEST_F(OnScreen, APickShowsTheCardWithItsPageUntilItIsClosed) {
  Open("SpellFeature");
  EXPECT_FALSE(Shown("SpellDetail"));
  s.Click("SpellSwordButton");
  s.Frames(1);
  EXPECT_TRUE(Shown("SpellDetail"));
  EXPECT_EQ(t.CurrentSpell, 1);
  EXPECT_TRUE(Text("SpellDescriptionText").starts_with("<size=28>Magic Missile</size>"));
  s.Click("SpellLevelButton");
  s.Frames(1);
  EXPECT_EQ(Text("SpellTitleText"), "Spell Level");
  EXPECT_EQ(Text("SpellDescriptionText"), "");
  s.Click("SpellDetailClose");
  s.Frames(1);
  EXPECT_FALSE(Shown("SpellDetail"));
  s.Click("SpellDetailButton");
  s.Frames(1);
  EXPECT_TRUE(Shown("SpellDetail"));  // the list as it was written
  EXPECT_EQ(Text("SpellTitleText"), "Spell Level");

  // Each tab keeps its own card.
  Open("DemonFeature");
  EXPECT_FALSE(Shown("DemonsDetail"));
  s.Click("BoostAllCaption");
  s.Frames(1);
  EXPECT_TRUE(Text("DemonsDescriptionText").starts_with("<size=28>Boost All</size>"));
}

TEST_F(OnScreen, TheGeneratorCardsSpendChargeButton) {
  Open("GeneratorFeature");
  s.Click("ManaRefillTitle");
  s.Frames(1);
  EXPECT_TRUE(Shown("GenV1SpendCharge"));
  s.Click("PowerIcon");  // the spirit page hides it
  s.Frames(1);
  EXPECT_FALSE(Shown("GenV1SpendCharge"));
  EXPECT_TRUE(Text("GeneratorDescriptionText").starts_with("Current Spirit / Spirit Cap (this life)\n"));
}

TEST_F(OnScreen, TheInfoButtonOpensTheBoxOverTheScreen) {
  Open("DungeonFeature");
  s.Click("DungeonInfoButton");
  s.Frames(1);
  EXPECT_TRUE(s.canvas.Find("InfoBox")->Group().IsOpen());
  EXPECT_TRUE(Text("InfoText").starts_with("<size=28>Dungeon</size>"));
  s.Click("CloseInfoBoxButton");
  s.Frames(1);
  EXPECT_FALSE(s.canvas.Find("InfoBox")->Group().IsOpen());
}

TEST_F(OnScreen, LockOverlaysFollowTheirGatesAndLetThePointerThrough) {
  s.gm->PetStage = 0;
  t.BottomMenuMainUnlock();
  s.Frames(1);
  EXPECT_TRUE(s.Element<ui::Panel>("BottomBossLock").active);
  s.gm->PetStage = 30;
  t.BottomMenuMainUnlock();
  s.Frames(1);
  EXPECT_FALSE(s.Element<ui::Panel>("BottomBossLock").active);
  EXPECT_EQ(s.canvas.Find("BottomBossLock")->Parent()->Name(), "WorldBossEntryFeatureButton");

  Open("DungeonFeature");
  t.DungeonLockUI();
  s.Frames(1);
  EXPECT_TRUE(Shown("DungeonLock1"));
  s.canvas.Layout();
  const ui::Box box = s.canvas.Find("ConjuringAddButton")->WorldBox();
  const ui::Element* hit = s.canvas.HitTest({box.x + box.w / 2, box.y + box.h / 2});
  EXPECT_TRUE(hit != nullptr && s.canvas.Find("ConjuringAddButton")->Contains(hit));  // the owner decides
  // The click goes through, but the hover says what lifts the cover.
  s.canvas.PointerMove({box.x + box.w / 2, box.y + box.h / 2});
  EXPECT_EQ(s.canvas.Tooltip().Owner(), s.canvas.Find("DungeonLock1"));
  EXPECT_EQ(s.canvas.Tooltip().Body().Text(), "Complete Challenge 4 to unlock");
  s.Get<AcceptChallenge>().Challenge4Completion = 1;
  t.DungeonLockUI();
  s.Frames(1);
  EXPECT_FALSE(Shown("DungeonLock1"));
}

// Every lock cover of the screen hides what it covers: opaque, and drawn after (over) every sibling it lies on,
// so a covered label never shows through its "Locked".
TEST_F(OnScreen, EveryLockCoverHidesWhatItCovers) {
  std::vector<std::string> covers;
  for (std::size_t k = 0; k < kBottomLocks; ++k)
    if (*TooltipScreen::kBottomLockTargets[k] != '\0') covers.emplace_back(Tooltip::kBottomLockNames[k]);
  for (const screen::LayerSpot& spot : screen::CoverSpots()) covers.emplace_back(spot.element);
  const std::pair<const char*, int> rows[] = {{"SpellLock", kSpellLocks},
                                              {"ConjuringLock", kConjuringLocks},
                                              {"DungeonLock", kDungeonLocks},
                                              {"GenV1Lock", kGenV1Locks},
                                              {"GenV2Lock", kGenV2Locks}};
  for (const auto& [stem, n] : rows)
    for (int k = 1; k <= n; ++k) covers.push_back(stem + std::to_string(k));
  covers.emplace_back("BabyDemonsSetTwoLock");
  s.canvas.Layout();
  for (const std::string& name : covers) {
    SCOPED_TRACE(name);
    const auto& cover = s.Element<ui::Panel>(name);
    ASSERT_TRUE(cover.fill.has_value());
    EXPECT_EQ(cover.fill->a, 1.0f);
    const ui::Element& parent = *cover.Parent();
    const ui::Box c = cover.WorldBox();
    bool after = false;
    for (const auto& sibling : parent.Children()) {
      if (sibling.get() == &cover) {
        after = true;
        continue;
      }
      const ui::Box b = sibling->WorldBox();
      const bool overlaps = b.x < c.Right() && c.x < b.Right() && b.y < c.Bottom() && c.y < b.Bottom();
      if (after && overlaps && sibling->active) ADD_FAILURE() << sibling->Name() << " is drawn over the cover";
    }
  }
}

// A game well under way: the main bar's generator button opens the tab through the navigation, which runs
// the gates, so its menu's buttons and the tab's rows show open. The generator's button follows the spirit
// refill, not the stage.
TEST_F(OnScreen, AtStage500TheGeneratorMenuAndRowsOpenWithTheirTab) {
  GameManager& gm = *s.gm;
  gm.MaxStage = gm.MaxStageLife = gm.PetStage = 500;
  gm.PowerPerTick = 1;
  s.Click("MainGeneratorButton");
  s.Frames(1);
  ASSERT_TRUE(Shown("GeneratorFeature"));
  for (const char* open : {"BottomGeneratorLock", "BottomGeneratorV2Lock", "BottomDungeonLock"})
    EXPECT_FALSE(Shown(open)) << open;
  // Rows 5 and 10 wait for their purchases; every stage row is open.
  for (int k : {1, 2, 5, 6, 7, 8, 9}) EXPECT_FALSE(Shown(("GenV1Lock" + std::to_string(k)).c_str())) << k;
  for (int k : {3, 4}) EXPECT_TRUE(Shown(("GenV1Lock" + std::to_string(k)).c_str())) << k;
  s.Click("GeneratorV2FeatureButton");
  s.Frames(1);
  ASSERT_TRUE(Shown("GeneratorV2Feature"));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Shown(("GenV2Lock" + std::to_string(k)).c_str())) << k;
}

TEST_F(OnScreen, ALaterSceneBindsTheFramesPartsAlreadyBuilt) { EXPECT_NO_THROW(TooltipScreen::Bind(*s.screen, t)); }

}  // namespace
// The bags' dock button stays on screen over every tab: it must leave every other shown button free to click
// (it once sat on the bottom menu's first button).
TEST_F(OnScreen, TheBagsDockButtonCoversNoOtherShownButton) {
  for (const char* tab : {"SpellFeature", "TownFeature", "AdventureFeature"}) {
    SCOPED_TRACE(tab);
    Open(tab);
    s.canvas.Layout();
    const ui::Box dock = s.canvas.Find("InventoryDockButton")->WorldBox();
    std::vector<const ui::Element*> stack{&s.canvas};
    while (!stack.empty()) {
      const ui::Element* e = stack.back();
      stack.pop_back();
      if (!e->active) continue;
      for (const auto& child : e->Children()) stack.push_back(child.get());
      if (e->Kind() != ui::ElementKind::Button || e->Name() == "InventoryDockButton") continue;
      const ui::Box b = e->WorldBox();
      const bool overlaps = b.x < dock.Right() && dock.x < b.Right() && b.y < dock.Bottom() && dock.y < b.Bottom();
      EXPECT_FALSE(overlaps) << e->Name() << " lies under the dock button";
    }
  }
}

}  // namespace vork
