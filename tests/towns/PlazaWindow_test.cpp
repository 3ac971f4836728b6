// The plaza window: the building entries' texts in both forms and their exceptions, the lock and help texts,
// the build, prestige and shop buttons, the tab lock's tooltip, and the whole tab used with the pointer.
#include <gtest/gtest.h>

#include "TownScene.h"
#include "prestige/ChallengeCatalogue.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"

namespace vork {
namespace {

using test::TownScene;

// Returns a reference to the live description, so each call sees the text of the latest click.
const std::string& Text(const TownScene& s) { return s.t2->Display.description; }
// Looks for a part only, so a test can check the lines it cares about and leave the prices that
// follow them out.
bool Has(const TownScene& s, const std::string& part) { return Text(s).find(part) != std::string::npos; }

// The number shown is the requirement less the prestiges made: the Library needs 2 and the Market
// 5, so a count of 3 leaves the Market 2 more. At 1 the wording turns singular.
TEST(PlazaEntries, TheLibraryAndTheMarketCountThePrestigesTheyStillNeed) {
  struct Case {
    PlazaId id;
    double count;
    const char* text;
  };
  const Case cases[] = {
      {PlazaId::AncientLibrary, 0, "Prestige 2 more times to unlock"},
      {PlazaId::AncientLibrary, 1, "Prestige 1 more time to unlock"},
      {PlazaId::DemonMarket, 3, "Prestige 2 more times to unlock"},
      {PlazaId::DemonMarket, 4, "Prestige 1 more time to unlock"},
  };
  for (const Case& c : cases) {
    TownScene s;
    s.pp->PlazaPrestigeCount = c.count;
    // The button is switched on first, so that finding it hidden afterwards proves the click on a
    // locked building hid it.
    s.pt->ShowPlazaBuyButton(true);
    s.t2->ClickBuilding(c.id);
    EXPECT_EQ(Text(s), c.text);
    EXPECT_EQ(s.t2->CurrentPlaza, 0);
    EXPECT_FALSE(s.pt->PlazaBuyButtonShown);
  }
}

TEST(PlazaEntries, EachBuildingsPanelWithItsExceptions) {
  TownScene s;
  s.Level(PlazaId::HellWell, 5);
  s.Level(PlazaId::Aqueduct, 5);
  s.Level(PlazaId::Arena, 3);
  // The expected Log cost is read from ArenaGatheringCost, so that field must match level 3 before
  // the panel is drawn.
  s.pt->PlazaPrice();
  s.t2->ClickArena();
  EXPECT_EQ(s.t2->CurrentPlaza, 3);
  EXPECT_TRUE(s.pt->PlazaBuyButtonShown);
  // The Arena gives 10% a level, so level 3 reads +30%. The Aqueduct below gives 5% a level, has
  // no plus sign, and breaks the line after its cost label instead of adding a colon and the
  // price.
  EXPECT_TRUE(Has(s, "Level: 3\n\nBonus: +30%\n\nMana Cap Cost\n"));
  EXPECT_TRUE(
      Has(s, "Log Cost Each: " + StringUtils::ToShortString(s.pt->ArenaGatheringCost, 9, 3, s.gm->NumberFormat)));
  s.Level(PlazaId::Aqueduct, 3);
  s.t2->ClickAqueduct();
  EXPECT_TRUE(Has(s, "Level: 3\n\nBonus: 15%\n\nMana Cap Cost\n"));
  EXPECT_TRUE(Has(s, "Log Cost Each\n"));
  s.Level(PlazaId::HellWell, 4);
  // 10 is 1 + 2 + 3 + 4, the sum for level 4. The next bonus shown is the level plus one, +5.
  s.pt->HellWellBonus = 10;
  s.t2->ClickHellWell();
  EXPECT_TRUE(Has(s, "Level: 4\n\nNext Bonus: +5\n\nBonus: 10\n\nMana Cap Cost\n"));
  // The ore and gem buildings show their own box.
  s.Level(PlazaId::CommandoPost, 5);
  // The Hell Well is at 4 and the Aqueduct at 3 by now, yet the Magic Circle opens: its panel asks
  // only for the pair directly before it, not for the whole chain.
  s.Level(PlazaId::Arena, 5);
  s.t2->ClickMagicCircle();
  EXPECT_EQ(s.t2->Display.resourceBox, 2);
  EXPECT_TRUE(Has(s, "Ore Cost Each\n"));
  // A pair not yet open shows what it needs.
  s.t2->ClickDwarvenWorkshop();
  EXPECT_EQ(Text(s), "Own 5 Magic Circle and 5 Genetic Laboratory to unlock");
  EXPECT_FALSE(s.pt->PlazaBuyButtonShown);
}

TEST(PlazaEntries, TheSavePerksLongFormShowsTheHighLevels) {
  TownScene s;
  s.pp->PlazaSavePerk = 1;
  // Level 5 in the first eight buildings opens the pair after them. The Trainings Dummy itself
  // stays at level 0, so its current and high values differ clearly.
  for (int k = 0; k < 8; ++k) s.Level(static_cast<PlazaId>(k), 5);
  s.pt->TrainingSaveLevel = 7;
  s.t2->ClickTrainingsDummy();
  EXPECT_TRUE(Has(s, "Level: 0 (High: 7)\n\nBonus: +0% (High: 70%)\n\nMana Cap Cost\n"));
  s.pt->HellWellSaveLevel = 9;
  s.pt->HellWellSaveBonus = 45;
  s.t2->ClickHellWell();
  // The current bonus reads 0 because the level was written directly and HellWellBonus was never
  // summed up; the panel shows the stored sum and does not derive it from the level. The saved 45
  // is 1 + 2 + … + 9.
  EXPECT_TRUE(Has(s, "Level: 5 (High: 9)\n\nNext Bonus: +6\n\nBonus: 0 (High: 45)\n\n"));
  s.pt->AqueductSaveLevel = 8;
  s.t2->ClickAqueduct();
  EXPECT_TRUE(Has(s, "Level: 5 (High: 8)\n\nBonus: 25% (High: 40%)\n\n"));
}

TEST(PlazaEntries, BuildHelpPrestigeAndShopButtons) {
  TownScene s;
  s.gm->PetStage = 165;
  s.Mana(1e12, 1e12);
  s.Stocks(1e9);
  s.t2->ClickPlazaInfo();
  EXPECT_EQ(Text(s), "Plaza Info");
  s.pt->ShowPlazaBuyButton(true);
  s.t2->ClickPlazaBuild();  // nothing selected: the button stays and buys nothing
  EXPECT_TRUE(s.pt->PlazaBuyButtonShown);
  EXPECT_EQ(s.pt->HellWellLevel, 0.0);
  s.t2->ClickHellWell();
  s.t2->ClickPlazaBuild();
  EXPECT_EQ(s.pt->HellWellLevel, 1.0);
  // Building redraws the open panel, so the new level shows without selecting the building again.
  EXPECT_TRUE(Has(s, "Level: 1\n"));
  // A cap of 1,000,000 is already below the 5,000,000 that must remain after paying, so no price
  // could be met.
  s.Mana(1e6, 1e6);  // not affordable: only the redraw
  s.t2->ClickPlazaBuild();
  EXPECT_EQ(s.pt->HellWellLevel, 1.0);

  s.t2->ClickPrestige();
  EXPECT_EQ(Text(s), "Own 2 Blazing Fields and 2 Underworld Academy to unlock");
  // While locked, the button only writes the requirement into the description and leaves the box
  // closed.
  EXPECT_FALSE(s.pp->PrestigeBoxShown);
  s.t2->ClickPlazaShop();
  EXPECT_EQ(Text(s), "Own 2 Blazing Fields and 2 Underworld Academy to unlock\n(stays unlocked after 1 prestige)");
  s.Level(PlazaId::BlazingFields, 2);
  s.Level(PlazaId::UnderworldAcademy, 2);
  s.t2->ClickPrestige();
  EXPECT_TRUE(s.pp->PrestigeBoxShown);
  // With the Blazing Fields back at 0 the building requirement fails again, so only the one
  // prestige can be what opens the shop here.
  s.Level(PlazaId::BlazingFields, 0);
  s.pp->PlazaPrestigeCount = 1;
  s.t2->ClickPlazaShop();
  EXPECT_TRUE(s.pp->PlazaShopShown);
}

TEST(PlazaEntries, TheTabLocksTooltipSaysWhy) {
  struct Case {
    int challenge;
    const char* text;
  };
  for (const Case& c : {Case{challenges::kLearnToWalkAgain, "Locked while in Learn To Walk Challenge"},
                        Case{challenges::kHardestChallengeEver, "Locked while in Hardest Challenge Ever"},
                        Case{challenges::kNone, "Reach Stage 165 and explore the new adventure zone"}}) {
    // No challenge is the last case: the tooltip then falls back to the pet stage hint.
    TownScene s;
    s.ac->CurrentChallenge = c.challenge;
    s.t2->MouseOverPlazaLock();
    EXPECT_TRUE(s.t2->Display.lockTipShown);
    EXPECT_EQ(s.t2->Display.lockTip, c.text);
    s.t2->CloseTown2TT();
    EXPECT_FALSE(s.t2->Display.lockTipShown);
  }
}

// The tab as a player reaches it: past the portal, at pet stage 165, with mana and logs.
TEST(PlazaTab, ThePlazaWorksWithThePointer) {
  // The two tests that go through the canvas pass true; the others call the window's methods
  // directly.
  TownScene s(true);
  s.gm->PetStage = 170;
  // The portal and the pet stage are set before the menu is unlocked. The last test unlocks it
  // without them and finds the tab locked.
  s.Get<MonsterPop>().DimensionalDead = 1;
  s.Get<Tooltip>().BottomMenuMainUnlock();
  s.Mana(1e12, 1e12);
  s.Stocks(1e9);
  s.Frames(1);
  s.Click("PlazaFeatureButton");
  ASSERT_TRUE(s.Get<OpenCloseFeature>().Shown(TabObject::PlazaFeature));
  // Labels and visibility are refreshed by the frame, so a click is followed by a frame before the
  // elements are read.
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>("PlazaDescriptionText").Text(), "Plaza Info");
  EXPECT_FALSE(s.canvas.Find("PlazaBuyButton")->active);
  EXPECT_TRUE(s.canvas.Find("PlazaUnlock1")->active);

  s.Click("PlazaHellWellButton");
  s.Frames(1);
  ASSERT_TRUE(s.canvas.Find("PlazaBuyButton")->ActiveInHierarchy());
  for (int k = 0; k < 5; ++k) s.Click("PlazaBuyButton");
  s.Click("PlazaAqueductButton");
  for (int k = 0; k < 5; ++k) s.Click("PlazaBuyButton");
  s.Frames(2);  // the counters show the gain of the frame before
  EXPECT_EQ(s.pt->HellWellLevel, 5.0);
  EXPECT_EQ(s.pt->AqueductLevel, 5.0);
  EXPECT_EQ(s.Element<ui::Label>("PlazaP1Current").Text(), "5");
  EXPECT_FALSE(s.canvas.Find("PlazaUnlock1")->active);  // the Arena opens
  // Five Hell Well and five Aqueduct levels at one perk each make the 10.
  EXPECT_NE(s.Element<ui::Label>("PlazaPerksPointEarnedText").Text().find("(+10)"), std::string::npos);

  // A prestige with the three confirmations.
  s.Level(PlazaId::BlazingFields, 2);
  s.Level(PlazaId::UnderworldAcademy, 2);
  // Lets the gain follow the levels just written. The two new pairs of levels add 40 to the 10
  // from before, which gives the 50 that the box quotes and the prestige then pays.
  s.Frames(1);
  s.Click("PlazaPrestigeButton");
  s.Frames(1);
  ASSERT_TRUE(s.canvas.Find("PlazaPrestigeBox")->ActiveInHierarchy());
  EXPECT_NE(s.Element<ui::Label>("PlazaPrestigeText").Text().find("Prestige for 50 perks."), std::string::npos);
  for (int k = 0; k < 3; ++k) {
    s.Click("PlazaPrestigeYesButton");
    s.Frames(1);
  }
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 1.0);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 50.0);
  EXPECT_FALSE(s.canvas.Find("PlazaPrestigeBox")->active);
  EXPECT_FALSE(s.canvas.Find("PlazaAutoPlazaLock")->active);

  // The automatic plaza's settings: a maximum typed and a switch pressed.
  s.Click("PlazaAutoButton");
  s.Frames(1);
  ASSERT_TRUE(s.canvas.Find("PlazaAutoPanel")->ActiveInHierarchy());
  EXPECT_EQ(s.Element<ui::InputField>("PlazaMaxArenaInput").Text(), "-1");
  ASSERT_TRUE(s.Type("PlazaMaxArenaInput", "9"));
  s.Click("PlazaAutoBuildButton");  // the click ends the field's edit, then switches
  s.Frames(1);
  EXPECT_EQ(s.ap->MaxArena, 9);
  EXPECT_EQ(s.ap->AutoPlazaOn, 1);
  EXPECT_EQ(s.Element<ui::Image>("PlazaAutoBuildImage").Sprite(), "On");
  s.Click("PlazaAutoBuildHelp");
  s.Frames(1);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // help text begins with its heading.
  EXPECT_EQ(s.Element<ui::Label>("PlazaAutoDescriptionText").Text().rfind("<size=25>Auto Build</size>", 0), 0u);
  s.Click("PlazaAutoCloseButton");
  s.Frames(1);
  EXPECT_FALSE(s.canvas.Find("PlazaAutoPanel")->active);

  s.Click("PlazaShopButton");
  s.Frames(1);
  EXPECT_TRUE(s.canvas.Find("PlazaShop")->ActiveInHierarchy());
  EXPECT_EQ(s.Element<ui::Label>("PlazaShopPerksText").Text(), "50");
  s.Click("PlazaShopCloseButton");
  s.Click("PlazaLogButton");
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>("PlazaDescriptionText").Text(),
            "The lowest of the 3 Gathering resources that you own.");
}

TEST(PlazaTab, TheLockedTabExplainsItselfUnderThePointer) {
  TownScene s(true);
  s.Get<Tooltip>().BottomMenuMainUnlock();
  s.Frames(1);
  ui::Element* button = s.canvas.Find("PlazaFeatureButton");
  // An assertion rather than an expectation: the pointer is dereferenced below, so the test must
  // end here if the button is not found.
  ASSERT_NE(button, nullptr);
  s.Hover("PlazaFeatureButton");
  s.Frames(1);
  EXPECT_EQ(button->Tooltip(), "Reach Stage 165 and explore the new adventure zone");
  // Moving the pointer off the button must clear the tooltip again, not merely stop updating it.
  s.canvas.PointerMove({1, 1});
  s.Frames(1);
  EXPECT_EQ(button->Tooltip(), "");
}

}  // namespace
}  // namespace vork
