// The trophy shop: selection texts, purchases at and below the cost, bought trophies, the page gates and the
// selection they clear, the side effects that act at once, and the per-frame texts of the open tab.
#include <gtest/gtest.h>

#include "ShopScene.h"

namespace vork {
namespace {

using test::ShopScene;

int Index(std::string_view handler) {
  const int k = TrophyIndexOf(handler);
  EXPECT_GE(k, 0) << handler;
  return k;
}

struct TrophyScene : ShopScene {
  TrophyScene() { OpenTrophies(1'000); }
  TrophyMain& t = Trophies();
  // Opens the trophy's page, selects it and presses the purchase button.
  void Buy(std::string_view handler) {
    const int k = Index(handler);
    t.OpenTrophyPage(TrophyPage(k));
    t.Select(k);
    t.ClickPurchase();
  }
};

TEST(TrophyShop, WithExactlyTheCostThePurchaseLeavesNoPointsAndTheTrophyBought) {
  TrophyScene s;
  s.t.TrophyPoint = 10;
  s.t.Select(Index("Spell25"));
  EXPECT_EQ(s.t.CurrentTrophy, 1);
  EXPECT_TRUE(s.t.Display.PurchaseButtonShown);
  EXPECT_EQ(s.t.Display.TrophyDescriptionText,
            "<size=25><color=#FF9600>NEWBIE SPELL\nTROPHY</color></size>\n\nIncrease Spell\nBonus by 25%");
  EXPECT_EQ(s.t.Display.TrophyCostText, "<color=green>Cost : 10 Trophy</color>");
  EXPECT_EQ(s.t.Display.TrophyBoughtText, "PURCHASE");
  EXPECT_TRUE(s.t.Display.NotBoughtShown[0]);
  s.t.ClickPurchase();
  EXPECT_EQ(s.t.TrophyPoint, 0);
  EXPECT_EQ(s.t.Spell25Bonus, 0.25);
  EXPECT_FALSE(s.t.Display.NotBoughtShown[0]);
  EXPECT_EQ(s.t.Display.TrophyCostText, "Cost : 0 Trophy");
  EXPECT_EQ(s.t.Display.TrophyBoughtText, "<color=red>BOUGHT</color>");
  EXPECT_EQ(s.t.CurrentTrophy, 0);
  EXPECT_TRUE(s.t.Display.PurchaseButtonShown);  // the button stays, and does nothing until a new selection

  s.t.TrophyPoint = 1'000;
  s.t.ClickPurchase();
  s.t.Select(Index("Spell25"));  // a bought trophy: free and "BOUGHT", and buys nothing again
  EXPECT_EQ(s.t.Display.TrophyCostText, "Cost : 0 Trophy");
  EXPECT_EQ(s.t.Display.TrophyBoughtText, "<color=red>BOUGHT</color>");
  s.t.ClickPurchase();
  EXPECT_EQ(s.t.TrophyPoint, 1'000);
}

TEST(TrophyShop, OnePointShortTheCostShowsRedAndNothingIsBought) {
  TrophyScene s;
  s.t.TrophyPoint = 59;
  s.t.Select(Index("Spell100"));
  EXPECT_EQ(s.t.Display.TrophyCostText, "<color=red>Cost : 60 Trophy</color>");
  s.t.ClickPurchase();
  EXPECT_EQ(s.t.TrophyPoint, 59);
  EXPECT_EQ(s.t.Spell100Bonus, 0);
  // Points that arrive while the trophy stays selected leave the colour as it was, and the purchase goes through.
  s.t.TrophyPoint = 60;
  s.Frames(2);
  EXPECT_EQ(s.t.Display.TrophyCostText, "<color=red>Cost : 60 Trophy</color>");
  s.t.ClickPurchase();
  EXPECT_EQ(s.t.Spell100Bonus, 1);
}

TEST(TrophyShop, CostsAreWrittenAsTheirPagesWriteThem) {
  TrophyScene s;
  s.t.TrophyPoint = 5'000;
  s.t.Select(Index("SpellLevel3"));
  EXPECT_EQ(s.t.Display.TrophyCostText, "<color=green>Cost : 1200 Trophy</color>");
  s.t.Select(Index("SynergySpeed10"));
  EXPECT_EQ(s.t.Display.TrophyCostText, "<color=green>Cost : 1,300 Trophy</color>");
  s.t.TrophyPoint = 0;
  s.t.Select(Index("EndaversItemLevel35"));
  EXPECT_EQ(s.t.Display.TrophyCostText, "<color=red>Cost : 10,000 Trophy</color>");
}

TEST(TrophyShop, APageOpeningClearsTheSelectionSoOnlyTheShownPagesTrophiesSell) {
  TrophyScene s;
  s.t.TrophyPoint = 100'000;
  s.t.OpenTrophyPage(9);
  s.t.Select(Index("SpellGoldExpDung50"));  // 9.15
  EXPECT_EQ(s.t.CurrentTrophy, 15);
  s.t.OpenTrophyPage(10);  // positions 15 and 16 do not exist there
  EXPECT_EQ(s.t.CurrentTrophy, 0);
  EXPECT_FALSE(s.t.Display.PurchaseButtonShown);
  EXPECT_EQ(s.t.Display.TrophyDescriptionText, "Click on a\ntrophy for\nmore details");
  s.t.CurrentTrophy = 15;  // not reachable by a button: still nothing to buy
  s.t.ClickPurchase();
  s.t.CurrentTrophy = 16;
  s.t.ClickPurchase();
  EXPECT_EQ(s.t.TrophyPoint, 100'000);
  EXPECT_EQ(s.t.SpellGoldExpDung50Bonus, 0);

  // A selection made on one page is gone once another page opens.
  s.t.OpenTrophyPage(1);
  s.t.Select(Index("Spell25"));
  s.t.OpenTrophyPage(2);
  s.t.ClickPurchase();
  EXPECT_EQ(s.t.Spell25Bonus, 0);
  EXPECT_EQ(s.t.TrophyPoint, 100'000);
  s.t.CloseTrophyPage();
  s.t.Select(Index("Spell25"));
  s.t.ClickPurchase();  // no page shown
  EXPECT_EQ(s.t.Spell25Bonus, 0);
}

TEST(TrophyShop, PagesOpenFromTheirPetStage) {
  const int stages[] = {0, 150, 225, 300, 350, 425, 500, 600, 700, 800};
  const char* labels[] = {"",       "RARE",      "EPIC",   "LEGENDARY", "UNIQUE",
                          "HEROIC", "UNIQUE V2", "MYTHIC", "CHAOS",     "UNIQUE V3"};
  TrophyScene s;
  for (int page = 2; page <= kTrophyPageCount; ++page) {
    SCOPED_TRACE(page);
    s.t.OpenTrophyPage(1);
    s.t.Select(0);
    s.gm->PetStage = stages[page - 1] - 0.5;
    s.t.OpenTrophyPage(page);
    EXPECT_EQ(s.t.ShownPage(), 1);  // nothing at all changes
    EXPECT_EQ(s.t.CurrentTrophy, 1);
    s.Frames(1);
    EXPECT_EQ(s.t.Display.PageButtonText[page - 1],
              "<color=white>STAGE " + std::to_string(stages[page - 1]) + "</color>");
    s.gm->PetStage = stages[page - 1];
    s.t.OpenTrophyPage(page);
    EXPECT_EQ(s.t.ShownPage(), page);
    EXPECT_EQ(s.t.CurrentTrophy, 0);
    s.Frames(1);
    EXPECT_EQ(s.t.Display.PageButtonText[page - 1], labels[page - 1]);
  }
}

TEST(TrophyShop, PurchasesThatActAtOnce) {
  TrophyScene s;
  s.t.TrophyPoint = 1'000'000;
  s.Get<AutoConjuring>().ConjTotalLvl = 1'000;
  const double demons = s.gm->CurrentSlaves, total = s.gm->TotalSlaves;
  s.Buy("ConjuringDemons3");
  EXPECT_EQ(s.gm->CurrentSlaves, demons + 3'000);
  EXPECT_EQ(s.gm->TotalSlaves, total + 3'000);

  s.Get<PowerTimer>().V2Second = 2'000;
  s.Buy("GenV2Time2");
  EXPECT_EQ(s.Get<PowerTimer>().V2Second, -1'600);
  EXPECT_EQ(s.t.GenV2Time2Bonus, 1);

  const double cap = s.Get<Reproduction>().ReproductionMaxSlaves;
  s.Buy("ReproductionCap1");
  s.Buy("ReproductionCap3");
  EXPECT_EQ(s.Get<Reproduction>().ReproductionMaxSlaves, cap + 9);

  int plazaPrices = 0;
  s.t.Calls.PlazaPrice = [&] { ++plazaPrices; };
  s.Buy("DemonMarket1");
  s.Buy("DemonMarket2");
  EXPECT_EQ(plazaPrices, 2);
  EXPECT_EQ(s.t.DemonMarket2Bonus, 2);

  Meditation& md = s.Get<Meditation>();
  md.ManaLevel = 10;
  md.CheckExp();
  const BigValue before = md.ManaExpToLevelBD;
  s.Buy("MeditationCost1");  // the need takes the lower exponent at once
  EXPECT_LT(md.ManaExpToLevelBD, before);
  EXPECT_EQ(md.ManaExpToLevelBD, md.LevelCost(Meditation::Track::Mana, 10));
}

TEST(TrophyShop, TheOpenTabShowsThePointsAndTheNextDailyAward) {
  ShopScene s;
  s.OpenTrophies(100);
  s.Trophies().TrophyPoint = 1'234'567;
  s.gm->PetStage = 50;  // below 100 the daily reset pays nothing, but the text still says what it would
  s.Frames(1);
  EXPECT_EQ(s.Trophies().Display.TrophyCurrentText, "Trophy : 1234567");
  EXPECT_EQ(s.Trophies().Display.TrophyInfoText,
            "Earn Trophy daily\nbased on your\nhighest stage\nreached\n(Stage / 5)\n\nTrophy on next\ndaily reset\n10");
  s.gm->PetStage = 999;
  s.Shop().SoulTrophyStage = 1;
  s.Get<ArenaShop>().ATDailyTrophy = 25;
  s.Get<TributeShop>().TSDailyTrophy = 25;
  EXPECT_EQ(s.Trophies().StageDivisor(), 4);
  EXPECT_EQ(s.Trophies().NextDailyTrophies(), 561);  // floor(999 / 4 × 1.5 × 1.5 = 561.94)

  // A closed tab writes nothing.
  s.OpenSoulShop();
  s.Trophies().TrophyPoint = 1;
  s.Frames(1);
  EXPECT_EQ(s.Trophies().Display.TrophyCurrentText, "Trophy : 1234567");
}

TEST(TrophyShop, TheTabsOpeningShowsPageOneWithTheMarkersOfTheSave) {
  ShopScene s;
  s.Trophies().Gold25Bonus = -1;  // a damaged save's value still counts as bought
  s.gm->PetStage = 99;
  s.Tabs().TrophyOpening();
  EXPECT_FALSE(s.Tabs().Shown(TabObject::TrophyFeature));
  s.OpenTrophies(100);
  EXPECT_TRUE(s.Tabs().Shown(TabObject::TrophyFeature));
  EXPECT_EQ(s.Trophies().ShownPage(), 1);
  EXPECT_FALSE(s.Trophies().Display.NotBoughtShown[Index("Gold25")]);
  EXPECT_TRUE(s.Trophies().Display.NotBoughtShown[Index("Gold100")]);
  EXPECT_EQ(s.Trophies().Display.TrophyDescriptionText, "Click on a\ntrophy for\nmore details");
  EXPECT_EQ(s.Trophies().Display.TrophyCostText, "");
  EXPECT_FALSE(s.Trophies().Display.PurchaseButtonShown);
}

}  // namespace
}  // namespace vork
