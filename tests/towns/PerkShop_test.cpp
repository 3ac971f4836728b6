// The perk shop: the table of the 146 perks against the save record, the frame (pages, selection, the buy
// dispatcher), the six families' buy rules, panels and covers, the laws other features read, and a visit with
// the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "TownScene.h"
#include "content/Icons.h"
#include "core/base/StringUtils.h"
#include "save/format/GameData.h"
#include "towns/PerkShopPanel.h"
#include "towns/PerkTable.h"
#include "towns/PerkTexts.h"
#include "ui/Image.h"

namespace vork {
namespace {

using test::TownScene;
using Cover = PerkShopPanel::Cover;

// Selects perk k and presses buy, as the shop's buttons do.
void Press(TownScene& s, int k) {
  // The order matters: ClickPerk sets the CurrentShop number that ClickBuyPerks acts on. A refused
  // buy raises no error, so callers have to check the level or the balance.
  s.t2->ClickPerk(k);
  s.t2->ClickBuyPerks();
}

// Everything a perk may need: the battlefield counters and the previous flags or tiers.
void MeetEveryRequirement(TownScene& s) {
  // Only the battlefield counters are raised here. A row that depends on another perk's field also
  // needs that field raised, which the table test does itself before buying.
  s.Get<BattlefieldAchievements>().BattlefieldUnitBoughtCurrent = 500;
  s.Get<BattlefieldMain>().Unit2Bought = 1000;
  s.Get<BattlefieldAchievements>().BattlefieldHighestWaveCurrent = 150;
}

// This returns a reference to the live panel text, which later clicks rewrite. Tests that compare
// the text before and after a click therefore copy it into a string first.
const std::string& Description(const TownScene& s) { return s.t2->Shop.description; }

TEST(PerkTable, EveryPerkHasARowABuyAPanelItsCoversAndASavedFieldOfItsType) {
  std::map<std::string_view, const MemberInfo*> saved;
  for (const MemberInfo& m : GameDataMembers())
    if (m.owner == "PlazaPrestige") saved[m.field] = &m;
  // One set holds the buy names and the cover names of all rows, so a name used twice, even once
  // as a button and once as a cover, makes insert return false.
  std::set<std::string> names;
  for (int k = 1; k <= kPerkCount; ++k) {
    SCOPED_TRACE("k " + std::to_string(k));
    const PerkRow& row = PerkOf(k);
    ASSERT_EQ(row.k, k);
    // Perks 1-8 and 41-73 are held as integers and the other perks as doubles. The table's pointer
    // and the kind in the save record have to agree on this, and exactly one of the two pointers
    // may be set.
    const bool isInt = k <= 8 || (k >= 41 && k <= 73);
    EXPECT_EQ(row.value.i != nullptr, isInt);
    EXPECT_EQ(row.value.d != nullptr, !isInt);
    ASSERT_TRUE(saved.count(row.field)) << row.field << " is not saved";
    EXPECT_EQ(saved[row.field]->kind, isInt ? MemberKind::Int : MemberKind::Double);
    EXPECT_FALSE(PerkTexts::Title(row).empty());
    EXPECT_NE(content::FindIcon(PerkTexts::Picture(row)), nullptr) << PerkTexts::Picture(row);
    EXPECT_TRUE(names.insert(BuyName(row)).second);
    for (int c = 0; c < 4; ++c) {
      if (PerkShopPanel::HasCover(row, static_cast<Cover>(c))) {
        EXPECT_TRUE(names.insert(PerkShopPanel::CoverName(row, static_cast<Cover>(c))).second);
      }
    }

    // A buy with everything met raises the field by one step, pays and leaves a full panel.
    TownScene s;
    MeetEveryRequirement(s);
    // Going one past the needed value meets the requirement whether the shop compares with "at
    // least" or with "more than".
    if (row.needs.kind == PerkNeed::Field) row.needs.field.Add(*s.pp, row.needs.need + 1);
    // Both amounts are read before the buy because they can depend on the level. The price is what
    // the balance must cover and the paid amount is what leaves it, so the check below uses the
    // second.
    const double price = s.pp->PerkPrice(k), paid = s.pp->PerkPaid(k);
    s.pp->PlazaPrestigePerks = 2 * price;
    Press(s, k);
    EXPECT_EQ(s.pp->PerkLevel(k), 1);
    EXPECT_EQ(s.pp->PlazaPrestigePerks, 2 * price - paid);
    // A brace left in the description means that a placeholder of the text template was not filled
    // in.
    EXPECT_EQ(Description(s).find('{'), std::string::npos) << Description(s);
    EXPECT_FALSE(Description(s).empty());
  }
  for (const char* counter : {"SlimesBedsPerk", "SlimesPartyPerk", "SlimesVatsPerk", "SlimesMuseumBonus"})
    EXPECT_EQ(saved[counter]->kind, MemberKind::Int) << counter;
  // The page of every perk: 1-103 on pages 1, 1a and 2, then pages 3 and 4.
  for (const PerkRow& row : PerkTable()) {
    // Up to perk 103 the expected page is the row's own, so this comparison tests only the later
    // rows. The earlier ones are tested by the bound below, which relies on the first three pages
    // having enum values 0 to 2.
    const PerkPage expected = row.k <= 103 ? row.page : row.k <= 132 ? PerkPage::P3 : PerkPage::P4;
    EXPECT_EQ(row.page, expected) << row.k;
    if (row.k <= 103) {
      EXPECT_LT(static_cast<int>(row.page), 3) << row.k;
    }
  }
}

// ---- the frame ----

TEST(PerkShopFrame, TheSelectionTheDispatcherAndThePages) {
  TownScene s;
  s.pp->PlazaPrestigePerks = 1000;
  s.pp->OpenPlazaShop();
  EXPECT_TRUE(s.pp->PlazaShopShown);
  EXPECT_EQ(s.t2->Shop.info, "Perk Shop Info");
  EXPECT_TRUE(s.t2->Shop.title.empty());
  EXPECT_TRUE(Description(s).empty());
  EXPECT_FALSE(s.t2->Shop.pictureShown);
  s.t2->ClickBuyPerks();  // nothing selected
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 1000);

  s.t2->ClickPerk(9);
  EXPECT_EQ(s.t2->CurrentShop, 9);
  EXPECT_TRUE(s.t2->Shop.info.empty());
  EXPECT_TRUE(s.t2->Shop.pictureShown);
  EXPECT_EQ(s.t2->Shop.title, "Unit Damage");
  s.pp->OpenPlazaShopPage2();  // a switch clears the selection: a buy right after it does nothing
  EXPECT_EQ(s.t2->CurrentShop, 0);
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->BFAtkPerkI, 0);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 1000);

  // Closed and opened again: the same page, nothing selected.
  s.t2->ClickPerk(74);
  s.pp->ClosePlazaShop();
  // Closing keeps the selection; it is the next opening that resets it to 0 while leaving the page
  // where it was.
  EXPECT_EQ(s.t2->CurrentShop, 74);
  s.pp->OpenPlazaShop();
  EXPECT_EQ(s.pp->ShopPage, PerkPage::P2);
  EXPECT_EQ(s.t2->CurrentShop, 0);

  s.t2->ClickPerk(146);
  EXPECT_EQ(s.t2->Shop.picture, PerkTexts::Picture(PerkOf(146)));
  // Setting the number directly bypasses ClickPerk, so the buy itself has to ignore a number past
  // the last perk, 146.
  s.t2->CurrentShop = 147;  // no perk has that number
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 1000);
}

TEST(PerkShopFrame, OnePerkShortChangesNothingAndTheLastLevelShowsTheCap) {
  TownScene s;
  s.pp->PlazaShopStates();
  s.pp->FSMastPerkI = 49;
  // The second refresh is needed because the field was changed directly: the first one drew the
  // covers of level 0. Covers are indexed by perk number less one, so index 15 belongs to perk 16.
  s.pp->PlazaShopStates();
  const PerkCovers before = s.pp->Covers[15];
  s.pp->PlazaPrestigePerks = 49;  // the price is 50
  s.t2->ClickPerk(16);
  const std::string panel = Description(s);
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->FSMastPerkI, 49);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 49);
  EXPECT_EQ(Description(s), panel);
  EXPECT_EQ(s.pp->Covers[15], before);
  EXPECT_FALSE(before.maxxed || before.notBought);  // C - 1: neither cover

  // The first buy leaves 120 - 50 = 70, still enough for another level, so the second click can be
  // refused only by the cap of 50.
  s.pp->PlazaPrestigePerks = 120;
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->FSMastPerkI, 50);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 70);
  EXPECT_NE(Description(s).find("Current Level: 50/50"), std::string::npos) << Description(s);
  EXPECT_TRUE(s.pp->Covers[15].maxxed);
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->FSMastPerkI, 50);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 70);
}

TEST(PerkShopFrame, ABuyRefreshesOnlyItsOwnPagesCovers) {
  struct Case {
    int k;
    bool pages12, page3, page4;
  };
  for (const Case& c : {Case{9, true, false, false}, Case{104, false, true, false}, Case{133, false, false, true}}) {
    SCOPED_TRACE(c.k);
    TownScene s;
    // All pages are drawn once before the fields move, so each cover checked below starts out
    // stale and changes only if the buy refreshes its group.
    s.pp->PlazaShopStates();
    s.pp->Page3States();
    s.pp->Page4States();
    // Fields moved behind the shop's back show only when their page is refreshed.
    s.pp->BFSpdPerkI = 1;   // k 10: NotBought goes
    s.pp->ManaRefPerk = 1;  // k 105: Bought comes
    s.pp->ArenaToken = 1;   // k 134: NotBought goes
    // The balance has to cover the dearest of the three perks, the page 4 one at 1e36; a refused
    // buy would not show which covers a purchase refreshes.
    s.pp->PlazaPrestigePerks = 1e40;
    Press(s, c.k);
    // The three covers belong to perks 10, 105 and 134, neighbours of the perks bought. The middle
    // check has no negation because page 3 gains a cover with the first level, while the other two
    // lose one.
    EXPECT_EQ(!s.pp->Covers[9].notBought, c.pages12);
    EXPECT_EQ(s.pp->Covers[104].bought, c.page3);
    EXPECT_EQ(!s.pp->Covers[133].notBought, c.page4);
  }
}

TEST(PerkShopFrame, ANewGamesCoversOnEveryPage) {
  TownScene s;
  s.pp->PlazaShopStates();
  s.pp->Page3States();
  s.pp->Page4States();
  for (const PerkRow& row : PerkTable()) {
    SCOPED_TRACE(row.k);
    const PerkCovers& c = s.pp->Covers[static_cast<std::size_t>(row.k - 1)];
    EXPECT_FALSE(c.maxxed);
    switch (row.family) {
      case PerkFamily::UnitSkill: EXPECT_TRUE(c.lock && !c.bought); break;  // no battlefield counter yet
      case PerkFamily::Levelled:
      case PerkFamily::Unlock:
      case PerkFamily::Page4: EXPECT_TRUE(c.notBought && !c.lock && !c.bought); break;
      case PerkFamily::Chance:
        if (row.tier == PerkTier::I) {
          EXPECT_FALSE(c.bought || c.notBought || c.lock);
        } else {
          // The higher tiers of a chance triple carry two covers at once: one for having no level
          // and one for waiting on the tier before. The first tier starts with neither.
          EXPECT_TRUE(c.notBought && c.lock);
        }
        break;
      case PerkFamily::Page3: EXPECT_FALSE(c.bought || c.notBought || c.lock); break;
    }
  }
  // A counter already met leaves the first skill's lock off; reaching it later shows at the next refresh only.
  s.Get<BattlefieldAchievements>().BattlefieldUnitBoughtCurrent = 500;
  EXPECT_TRUE(s.pp->Covers[0].lock);
  s.pp->OpenPlazaShopPage1a();
  EXPECT_FALSE(s.pp->Covers[0].lock);
  // The counter opens only the first skill. The second waits for the first to be bought, so it
  // stays locked after the same refresh.
  EXPECT_TRUE(s.pp->Covers[1].lock);
}

// ---- k 1-8: unit skills ----

TEST(PerkUnitSkills, RequirementsPanelsAndTheirLaws) {
  TownScene s;
  s.pp->PlazaPrestigePerks = 1e6;
  auto& bfa = s.Get<BattlefieldAchievements>();
  // One below the threshold of 500. While a requirement is unmet the panel holds just the hint,
  // without price or effect, and buying does nothing despite the large balance.
  bfa.BattlefieldUnitBoughtCurrent = 499;
  s.t2->ClickPerk(1);
  EXPECT_EQ(Description(s), "Unlock 2nd unit in Battlefield");
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->GobPerkI, 0);
  s.t2->ClickPerk(2);
  EXPECT_EQ(Description(s), "Unlock 1st Skill");
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->GobPerkII, 0);

  bfa.BattlefieldUnitBoughtCurrent = 500;
  // The perk is selected again because the counter was changed directly and the panel still shows
  // the old hint.
  s.t2->ClickPerk(1);
  EXPECT_EQ(
      Description(s),
      "Unlock skill that reduces Goblin CoD for each Goblin alive\n(requires 10+ Goblin for the effect to start)\n"
      "(this skill has diminishing returns)\n\nCost\n50 Perks");
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->GobPerkI, 1);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 1e6 - 50);
  EXPECT_EQ(Description(s), "Reduces Goblin CoD for each Goblin alive\n\nBOUGHT");
  EXPECT_TRUE(s.pp->Covers[0].bought);
  s.t2->ClickBuyPerks();  // once only
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 1e6 - 50);
  s.t2->ClickPerk(6);
  EXPECT_EQ(Description(s), "Unlock 1st Skill");
  s.t2->ClickPerk(5);
  EXPECT_EQ(Description(s), "Unlock 4th unit in Battlefield");

  // s(n) and g(n) act only from 11 units on.
  EXPECT_FALSE(PlazaPrestige::UnitSkillActive(10));
  EXPECT_TRUE(PlazaPrestige::UnitSkillActive(11));
  // At 100 units the reduction factor is 1 - 0.1 × 1.0414, about 0.896, and the gain is 1 + 0.6 ×
  // 0.5315, about 1.319. More units push the reduction factor further down.
  EXPECT_DOUBLE_EQ(PlazaPrestige::UnitSkillReduction(100), 1 - 0.1 * std::log10(11.0));
  EXPECT_DOUBLE_EQ(PlazaPrestige::UnitSkillGain(100), 1 + 0.6 * std::log10(3.4));
  EXPECT_LT(PlazaPrestige::UnitSkillReduction(1000), PlazaPrestige::UnitSkillReduction(100));
}

// ---- k 9-40: levelled perks ----

TEST(PerkLevelled, CapsPricesAndBonusForms) {
  TownScene s;
  s.pp->PlazaPrestigePerks = 1e12;
  // The level starts at its cap with a balance that could pay, so the cap alone refuses the buy.
  // Eighty levels of 2.5% make the 200.0% shown, and the cost line stays in the panel even here.
  s.pp->BFAtkPerkI = 80;
  Press(s, 9);
  EXPECT_EQ(s.pp->BFAtkPerkI, 80);
  EXPECT_EQ(
      Description(s),
      "Increase Battlefield unit damage by 2.5%\n\nCurrent Level: 80/80\n\nCurrent Bonus: 200.0%\n\nCost\n10 Perks");

  struct Price {
    double level, price;
  };
  // The price grows by 5,000 a level: 5,000 × (level + 1), so level 249 costs 5,000 × 250 =
  // 1,250,000. That is the last buy before the cap of 250.
  for (const Price& p : {Price{0, 5000}, Price{1, 10000}, Price{249, 1250000}}) {
    s.pp->GathExpPerkI = p.level;
    EXPECT_EQ(s.pp->PerkPrice(33), p.price) << p.level;
  }
  s.t2->ClickPerk(33);
  EXPECT_NE(Description(s).find("Cost\n1,250,000 Perks"), std::string::npos) << Description(s);
  const double before = s.pp->PlazaPrestigePerks;
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->GathExpPerkI, 250);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, before - 1250000);

  // Bonus formats differ by perk: seven levels of 0.02% need two decimals, while three levels of 5
  // in the next check are a plain number without a percent sign.
  s.pp->CritChancePerkI = 7;
  s.t2->ClickPerk(29);
  EXPECT_NE(Description(s).find("Current Bonus: 0.14%"), std::string::npos) << Description(s);
  s.pp->SpiritRefillPerkI = 3;
  s.t2->ClickPerk(21);
  EXPECT_NE(Description(s).find("Current Bonus: 15\n\nCost\n400 Perks"), std::string::npos) << Description(s);

  int priceRefreshes = 0;
  // The callback is replaced by a counter. Buying perk 13 has to call it exactly once, and buying
  // perk 12 must not call it.
  s.Get<OpenCloseFeature>().Calls.BattlefieldUpgrade.UpgradePriceStates = [&priceRefreshes] { ++priceRefreshes; };
  Press(s, 13);
  EXPECT_EQ(priceRefreshes, 1);
  Press(s, 12);
  EXPECT_EQ(priceRefreshes, 1);
}

// ---- k 41-73: unlocks, slots and the reincarnation bonus ----

TEST(PerkUnlocks, CountersChainsAndTheReincarnationBonus) {
  TownScene s;
  s.pp->PlazaPrestigePerks = 1e20;
  // Three presses raise the counter by only two, because an unlock that is already bought cannot
  // be bought again.
  Press(s, 54);
  Press(s, 58);
  Press(s, 58);
  EXPECT_EQ(s.pp->SlimesBedsPerk, 2);
  Press(s, 72);  // the museum steps are independent
  EXPECT_EQ(s.pp->SlimesMuseumBonus, 1);
  EXPECT_EQ(s.pp->SlimesMuseumBonusPerkV, 1);
  EXPECT_EQ(Description(s), "BOUGHT");

  s.t2->ClickPerk(71);
  EXPECT_EQ(Description(s), "Unlock after buying the previous Perk");
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->SReincPerkII, 0);
  // The bonus goes 1, 10, 100 as the two perks are bought in order. A refused buy of the second
  // leaves it at 1 and opens no tooltip.
  EXPECT_EQ(s.pp->SReincBonus, 1);
  EXPECT_FALSE(s.t2->Shop.tipShown);
  Press(s, 70);
  EXPECT_EQ(s.pp->SReincBonus, 10);
  EXPECT_TRUE(s.t2->Shop.tipShown);
  EXPECT_EQ(s.t2->Shop.tip, "<align=center>Special Reincarnation Bonus\n\n<b>BOUGHT</b></align>");
  s.t2->ClosePlazaShopTT();
  EXPECT_FALSE(s.t2->Shop.tipShown);
  s.t2->ClickPerk(71);
  EXPECT_EQ(Description(s).substr(0, 20), "Increase Stage, Medi");
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->SReincBonus, 100);

  s.t2->ClickPerk(41);
  EXPECT_EQ(Description(s), "Unlock 5th Fishing Rod in Fishing\n\nCost\n150 Perks");
  s.t2->ClickPerk(69);
  EXPECT_EQ(Description(s).substr(0, 29), "Unlock 22th Bait in Fishing\n\n");
  EXPECT_EQ(Description(s).find("25,000,000,000"), std::string::npos) << "at 10^9 and more: the short form";
  s.t2->ClickPerk(65);
  // A price of 75,000,000 is below 10^9 and so is written out in full with separators, unlike the
  // one before it.
  EXPECT_EQ(Description(s), "Unlock 14th Bait in Fishing\n\nCost\n75,000,000 Perks");
}

// ---- k 74-103: chance triples ----

TEST(PerkChances, TheLawTheTiersAndTheirPrices) {
  TownScene s;
  // With no tier bought the average is 1, so multiplying by it changes nothing.
  EXPECT_EQ(s.pp->ChanceOf(ChanceSkill::Goldx10).Average(), 1);
  s.pp->Goldx10PerkI = 1;
  EXPECT_TRUE(s.pp->ChanceOf(ChanceSkill::Goldx10).Hits(10));  // a draw of exactly 10 multiplies
  EXPECT_FALSE(s.pp->ChanceOf(ChanceSkill::Goldx10).Hits(10.01));
  EXPECT_EQ(s.pp->ChanceOf(ChanceSkill::Goldx10).Factor(10), 10);
  // A hundred levels of tier II add 40 points to the base chance of 10, giving 50. Fifteen levels
  // of tier III double the base multiplier fifteen times: 10 × 32,768 = 327,680. The average is
  // then 1 + 0.5 × 327,680 = 163,841.
  s.pp->Goldx10PerkII = 100;
  s.pp->Goldx10PerkIII = 15;
  EXPECT_EQ(s.pp->ChanceOf(ChanceSkill::Goldx10).chance, 50);
  EXPECT_EQ(s.pp->ChanceOf(ChanceSkill::Goldx10).multiplier, 327680);
  EXPECT_EQ(s.pp->ChanceOf(ChanceSkill::Goldx10).Average(), 1 + 0.5 * 327680);
  // tier III's power of two, on the whole tiers kept worked out and on any other
  for (const double tier : {0.0, 1.0, 15.0, 63.0, 64.0, 70.0, 2.5, -1.0, -0.0})
    EXPECT_EQ(PlazaPrestige::ChanceTriple(0, 0, tier, 10).multiplier, 10 * std::pow(2.0, tier)) << tier;

  TownScene t;
  t.pp->PlazaPrestigePerks = 1e15;
  struct Price {
    int k;
    double level, price;
  };
  // Tier II of gold is linear, 2,500 + 250 × level, so level 99 costs 27,250. Perk 76 grows by 15%
  // from level 0 to 1, and perk 82 doubles between levels 5 and 6.
  for (const Price& p : {Price{75, 0, 2500}, Price{75, 99, 27250}, Price{76, 0, 1e7}, Price{76, 1, 11500000},
                         Price{85, 9, 228881835938}, Price{82, 5, 960000000}, Price{82, 6, 1920000000}}) {
    // The field handle is moved with Add, so the difference from the present level is added to
    // land on the wanted one.
    PerkOf(p.k).value.Add(*t.pp, p.level - t.pp->PerkLevel(p.k));
    EXPECT_EQ(t.pp->PerkPrice(p.k), p.price) << p.k << " at " << p.level;
  }
  t.pp->GatherExpx10PerkII = 99;
  t.t2->ClickPerk(82);
  EXPECT_EQ(Description(t), "Max 2nd Skill");
  t.t2->ClickBuyPerks();
  // The 6 was left by the last row of the price table. With tier II at 99 of 100 the third tier
  // stays closed, so the buy must not move it.
  EXPECT_EQ(t.pp->GatherExpx10PerkIII, 6);
  t.pp->GatherExpx10PerkII = 100;
  t.pp->GatherExpx10PerkIII = 5;
  t.t2->ClickPerk(82);
  EXPECT_NE(Description(t).find("Cost\n960,000,000 Perks"), std::string::npos) << Description(t);
  EXPECT_NE(Description(t).find("Current Level: 5/10\n\nCurrent Bonus: X320\n"), std::string::npos);
  t.t2->ClickPerk(78);
  EXPECT_EQ(Description(t), "Unlock 1st Skill");

  // Tier II of gold from 0 to 100 pays the sum of its hundred prices; III opens at 100.
  TownScene u;
  u.pp->PlazaPrestigePerks = 5e5 + 1487500;
  u.pp->PlazaShopStates();
  Press(u, 74);
  EXPECT_FALSE(u.pp->Covers[74].lock);
  EXPECT_TRUE(u.pp->Covers[74].notBought);
  EXPECT_TRUE(u.pp->Covers[75].lock);
  // One press more than there are levels: the last finds the tier at its cap and the balance
  // empty, and has to change nothing.
  for (int n = 0; n < 101; ++n) Press(u, 75);
  EXPECT_EQ(u.pp->Goldx10PerkII, 100);
  EXPECT_EQ(u.pp->PlazaPrestigePerks, 0);
  EXPECT_TRUE(u.pp->Covers[74].maxxed);
  EXPECT_FALSE(u.pp->Covers[75].lock);
  EXPECT_NE(Description(u).find("Current Level: 100/100\n\nCurrent Bonus: 40.0%"), std::string::npos) << Description(u);
}

// ---- k 104-132: page 3 ----

TEST(PerkPage3, PowerPricesPatternsAndTheTooltip) {
  TownScene s;
  s.t2->ClickPerk(104);
  EXPECT_EQ(Description(s), "Increase Off & Def\n\nCurrent Level: 0\n\nCurrent Bonus: 0%\n\nNext Bonus: 5%\n\nCost\n" +
                                StringUtils::ToShortString(1e10, 9, 3, s.gm->NumberFormat) + " Perks");
  EXPECT_EQ(s.pp->PerkPrice(104), 1e10);
  EXPECT_EQ(s.pp->PerkPrice(132), 1e15);
  s.pp->PlazaPrestigePerks = 1e10;  // exactly the price
  s.t2->ClickBuyPerks();
  EXPECT_EQ(s.pp->OffDefPerk, 1);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 0);
  // The first level costs exactly 1e10. For the second the base doubles and the exponent rises to
  // 1.004, which makes about 2.2e10.
  EXPECT_EQ(s.pp->PerkPrice(104), cs::Round(std::pow(2e10, 1.004)));
  // The steps grow with the level: 5% at level 1 and 15% at level 2, not 10%. The essence perk
  // below does the same, with 7.5% at level 2 and 15.0% at level 3.
  EXPECT_NE(Description(s).find("Current Bonus: 5%\n\nNext Bonus: 15%\n\nCost\n"), std::string::npos);
  // The tooltip and the panel differ only before the price.
  const std::string panel = Description(s), tip = s.t2->Shop.tip;
  EXPECT_TRUE(s.t2->Shop.tipShown);
  EXPECT_EQ(tip.substr(0, tip.find("Cost")), panel.substr(0, panel.find("Cost")));
  // The offsets skip "Cost: " with its six characters in the tooltip and "Cost" plus a line break,
  // five characters, in the panel; what follows has to be the same price text.
  EXPECT_EQ(tip.substr(tip.find("Cost") + 6), panel.substr(panel.find("Cost") + 5));
  EXPECT_NE(tip.find("%\n\nCost: "), std::string::npos);
  s.t2->ClickBuyPerks();  // too few perks: nothing, not even the tooltip
  s.t2->ClosePlazaShopTT();
  // The tooltip was still open from the successful buy, so only after closing it can a second
  // refused click show that it does not bring it back.
  s.t2->ClickBuyPerks();
  EXPECT_FALSE(s.t2->Shop.tipShown);

  // With an infinite balance only the cap can refuse the buy. The prefix checked below also shows
  // that a capped perk has no line for the next bonus.
  s.pp->PlazaPrestigePerks = std::numeric_limits<double>::infinity();
  s.pp->AdvCritPerk = 50;
  Press(s, 112);
  EXPECT_EQ(s.pp->AdvCritPerk, 50);
  EXPECT_EQ(
      Description(s).rfind(
          "Increase Minion Critical Chance by 1%\n\nCurrent Level: 50 (Max 50)\n\nCurrent Bonus: 50%\n\nCost\n", 0),
      0u)
      << Description(s);
  s.pp->AdvDoublePerk = 60;
  s.t2->ClickPerk(113);
  EXPECT_NE(Description(s).find("Current Bonus: 30.0%"), std::string::npos);
  s.pp->EssencePerk = 2;
  s.t2->ClickPerk(108);
  EXPECT_NE(Description(s).find("Current Bonus: 7.5%\n\nNext Bonus: 15.0%"), std::string::npos) << Description(s);
  s.t2->ClickPerk(110);
  EXPECT_EQ(Description(s).find("Next Bonus"), std::string::npos);

  // A price past the largest double stops the row, even for an infinite balance.
  s.pp->SynergyPowPerk = 2000;
  EXPECT_TRUE(std::isinf(s.pp->PerkPrice(132)));
  // A balance comparison alone would let this through, since infinity is not less than infinity,
  // and subtracting the price would turn the balance into NaN.
  Press(s, 132);
  EXPECT_EQ(s.pp->SynergyPowPerk, 2000);
  EXPECT_TRUE(std::isinf(s.pp->PlazaPrestigePerks));
}

// ---- k 133-146: page 4 ----

TEST(PerkPage4, GeometricPricesCapsAndBonusForms) {
  TownScene s;
  s.pp->PlazaPrestigePerks = 1e36;
  Press(s, 133);
  EXPECT_EQ(s.pp->ArenaPoint, 1);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 0);
  // The price doubles with the first level, from 1e36 to 2e36, and both buys are made with a
  // balance equal to the price.
  EXPECT_EQ(s.pp->PerkPrice(133), 2e36);
  s.pp->PlazaPrestigePerks = 2e36;
  Press(s, 133);
  EXPECT_EQ(s.pp->ArenaPoint, 2);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 0);
  s.pp->PlazaPrestigePerks = 1e100;
  // Fifty doublings of 1e36 are about 1.1e51, far below the balance of 1e100, so it is the cap of
  // 50 that refuses this buy.
  s.pp->ArenaPoint = 50;
  Press(s, 133);
  EXPECT_EQ(s.pp->ArenaPoint, 50);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 1e100);

  // Some page 4 bonuses are reductions and carry a minus sign: three levels of 2 show as -6. A
  // percentage keeps two decimals, 3 × 0.5 = 1.50%, and level 0 shows a bare 0.
  s.pp->ArenaNukePrice = 3;
  s.t2->ClickPerk(135);
  EXPECT_NE(Description(s).find("Current Level: 3/25\n\nCurrent Bonus: -6\n\nCost\n"), std::string::npos)
      << Description(s);
  s.pp->BabyDemonsRate = 1;
  s.t2->ClickPerk(144);
  EXPECT_NE(Description(s).find("Current Bonus: -2\n\nCost\n"), std::string::npos) << Description(s);
  s.pp->DumpBumpBonus = 3;
  s.t2->ClickPerk(137);
  EXPECT_NE(Description(s).find("Current Bonus: 1.50%\n\nCost\n"), std::string::npos) << Description(s);
  s.t2->ClickPerk(145);
  EXPECT_NE(Description(s).find("Current Bonus: 0\n\nCost\n"), std::string::npos) << Description(s);

  Press(s, 138);
  // On this page the tooltip's wording can differ from the panel's: only the tooltip carries
  // "(Floor)", so the two texts are checked separately.
  EXPECT_EQ(s.t2->Shop.tip.substr(0, 46), "Increase Dump Bump Token earned by 5% (Floor)\n");
  EXPECT_EQ(Description(s).substr(0, 38), "Increase Dump Bump Token earned by 5%\n");
}

// ---- a visit with the pointer ----

TEST(PerkShopVisit, PagesPanelsBuyAndCoversWithThePointer) {
  // The scene is built with a screen so that named elements can be clicked and read. Frames are
  // run between steps so that the widgets follow the state before they are checked.
  TownScene s(true);
  s.gm->PetStage = 170;
  s.Get<MonsterPop>().DimensionalDead = 1;
  s.Get<Tooltip>().BottomMenuMainUnlock();
  s.pp->PlazaPrestigeCount = 1;
  s.pp->PlazaPrestigePerks = 1000;
  s.Frames(1);
  s.Click("PlazaFeatureButton");
  s.Frames(1);
  s.Click("PlazaShopButton");
  s.Frames(1);
  ASSERT_TRUE(s.canvas.Find("PlazaShop")->active);
  EXPECT_EQ(s.Element<ui::Label>("PlazaShopDescription2Text").Text(), "Perk Shop Info");
  EXPECT_FALSE(s.canvas.Find("PlazaShopPerksImageO")->active);
  EXPECT_TRUE(s.canvas.Find("PlazaShopPage1")->active);
  // The open page hides its own tab button. After the switch to page 4 the button of page 1 has to
  // appear again.
  EXPECT_FALSE(s.canvas.Find("PlazaShopPage1InactiveButton")->active);
  EXPECT_TRUE(s.canvas.Find("PlazaShopBFAtkPerkINotBought")->active);

  s.Click("PlazaShopBFAtkPerkIButton");
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>("PlazaShopTitleText").Text(), "Unit Damage");
  EXPECT_TRUE(s.canvas.Find("PlazaShopPerksImageO")->active);
  EXPECT_EQ(s.Element<ui::Label>("PlazaShopDescription2Text").Text(), "");
  s.Click("PlazaShopBuyButton");
  s.Frames(1);
  EXPECT_EQ(s.pp->BFAtkPerkI, 1);
  EXPECT_NE(s.Element<ui::Label>("PlazaShopDescriptionText").Text().find("Current Level: 1/80"), std::string::npos);
  EXPECT_FALSE(s.canvas.Find("PlazaShopBFAtkPerkINotBought")->active);

  s.Click("PlazaShopPage4InactiveButton");
  s.Frames(1);
  EXPECT_TRUE(s.canvas.Find("PlazaShopPage4")->active);
  EXPECT_FALSE(s.canvas.Find("PlazaShopPage1")->active);
  EXPECT_TRUE(s.canvas.Find("PlazaShopPage1InactiveButton")->active);
  // The general shop text comes back because changing the page clears the selection made on page
  // 1.
  EXPECT_EQ(s.Element<ui::Label>("PlazaShopDescription2Text").Text(), "Perk Shop Info");
  EXPECT_TRUE(s.canvas.Find("PlazaShopArenaPointNotBought")->active);
  s.Click("PlazaShopSpiritRefillBonusButton");
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Image>("PlazaShopPerksImage").Sprite(), PerkTexts::Picture(PerkOf(146)));

  // Page 3 starts at 1e10, which the 1000 perks from the start of the visit could not pay. The
  // next three clicks follow each other without a Frames call between them.
  s.pp->PlazaPrestigePerks = 1e12;
  s.Click("PlazaShopPage3InactiveButton");
  s.Click("PlazaShopOffDefPerkButton");
  s.Click("PlazaShopBuyButton");
  s.Frames(1);
  EXPECT_TRUE(s.canvas.Find("PlazaShopTT")->active);
  EXPECT_TRUE(s.canvas.Find("PlazaShopOffDefPerkBought")->active);
  s.Click("PlazaShopTTCloseButton");
  s.Frames(1);
  EXPECT_FALSE(s.canvas.Find("PlazaShopTT")->active);
  s.Click("PlazaShopCloseButton");
  s.Frames(1);
  EXPECT_FALSE(s.canvas.Find("PlazaShop")->active);
  EXPECT_EQ(s.Element<ui::Label>("PlazaDescriptionText").Text(), "Plaza Info");
}

}  // namespace
}  // namespace vork
