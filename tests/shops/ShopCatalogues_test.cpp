// The two shops' tables against the save record and the content files: every handler unique, every field the
// save member it should be (the trophies' four fields and seven markers named otherwise), every text present,
// and the few texts whose letters matter spelled as the game spells them.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <variant>

#include "ShopScene.h"
#include "save/format/GameData.h"
#include "save/snapshot/SnapshotCopies.h"
#include "shops/SoulShopTexts.h"
#include "shops/TrophyTexts.h"

namespace vork {
namespace {

using test::ShopScene;

// The live field the save member `name` holds, or null.
template <class T>
T* SavedField(const GameSceneManagers& m, std::string_view name) {
  // The position in GameDataMembers doubles as the MemberId, so the index of the matching name is
  // cast to ask the snapshot for the live field. Both lists must keep the same order for this to
  // hold.
  const auto members = GameDataMembers();
  for (std::size_t k = 0; k < members.size(); ++k) {
    if (members[k].name != name) continue;
    const snapshot::OwnerField f = snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), m);
    // The variant holds a pointer of the member's own type. A member found under the right name
    // but with another type than T gives null, so the comparison with a real address fails in the
    // test.
    T* const* p = std::get_if<T*>(&f);
    return p != nullptr ? *p : nullptr;
  }
  return nullptr;
}

// Whether some save member holds the live field `field`.
template <class T>
bool Saved(const GameSceneManagers& m, const T* field) {
  // Searches by address instead of by name, for fields whose save member may be called something
  // else. The type has to match as well: a member of another type is passed over.
  for (std::size_t k = 0; k < GameDataMembers().size(); ++k) {
    const snapshot::OwnerField f = snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), m);
    if (T* const* p = std::get_if<T*>(&f); p != nullptr && *p == field) return true;
  }
  return false;
}

TEST(ShopCatalogues, EveryTrophyWritesTheSaveMemberNamedAfterItsHandler) {
  ShopScene s;
  TrophyMain& t = s.Trophies();
  // Handlers listed here break the naming rule for their bonus field. A handler that is absent
  // falls back to its own name plus "Bonus", so Gold100 is expected in Gold100Bonus.
  const std::map<std::string_view, std::string_view> fields = {{"DarkmatterRefCap100", "Darkmatter100Bonus"},
                                                               {"DarkmatterRefCap300", "Darkmatter300Bonus"},
                                                               {"EndaversItemLevel15", "EndaversDrop15Bonus"},
                                                               {"EndaversItemLevel35", "EndaversDrop35Bonus"}};
  // The same kind of exceptions for the markers, whose rule is the handler plus "NotBought". The
  // spelling "NotBoguht" is part of the expected name and must stay as it is.
  const std::map<std::string_view, std::string_view> markers = {
      {"MeditationCost2", "MeditationCost2NotBoguht"},        {"SpecialFishing10", "SpecialFishingTimer10NotBought"},
      {"SpecialFishing20", "SpecialFishingTimer20NotBought"}, {"DarkmatterRefCap100", "Darkmatter100NotBought"},
      {"DarkmatterRefCap300", "Darkmatter300NotBought"},      {"EndaversItemLevel15", "EndaversItemDrop15NotBought"},
      {"EndaversItemLevel35", "EndaversItemDrop35NotBought"}};
  std::set<std::string_view> handlers;
  std::set<std::string> markerNames;
  for (int k = 0; k < kTrophyCount; ++k) {
    const TrophyRow& row = Trophy(k);
    SCOPED_TRACE(std::string(row.handler));
    // insert reports false for a name already in the set, so a copied table row with an unchanged
    // handler fails here; the next line does the same for markers.
    EXPECT_TRUE(handlers.insert(row.handler).second);
    EXPECT_TRUE(markerNames.insert(TrophyMarkerName(row)).second);
    const auto field = fields.find(row.handler);
    const std::string member = field != fields.end() ? std::string(field->second) : std::string(row.handler) + "Bonus";
    // Compares addresses, not values: two trophies whose bonuses happen to be equal would
    // otherwise pass for each other when the table points at the wrong member.
    EXPECT_EQ(SavedField<double>(s.m, member), &(t.*row.bonus));
    const auto marker = markers.find(row.handler);
    EXPECT_EQ(TrophyMarkerName(row),
              marker != markers.end() ? std::string(marker->second) : std::string(row.handler) + "NotBought");
    // Looking up a row by its handler must lead back to the row's own position, which the other
    // trophy tests rely on when they pass a handler to TrophyIndexOf.
    EXPECT_EQ(TrophyIndexOf(row.handler), k);
  }
  EXPECT_EQ(SavedField<std::int32_t>(s.m, "TrophyPoint"), &t.TrophyPoint);
}

TEST(ShopCatalogues, TrophyPagesHoldSixteenAndTheLastFourteen) {
  for (int page = 1; page <= kTrophyPageCount; ++page) {
    int count = 0;
    // Positions count from 1, and a negative index means that the page has no trophy there, which
    // is how the last page comes to 14 of its 16 places.
    for (int pos = 1; pos <= kTrophiesPerPage; ++pos) count += TrophyIndex(page, pos) >= 0 ? 1 : 0;
    EXPECT_EQ(count, page < kTrophyPageCount ? 16 : 14) << page;
  }
  EXPECT_EQ(TrophyIndex(1, 0), -1);
  // Five full pages of 16 come before it, so index 80 is the first place of page 6.
  EXPECT_EQ(TrophyIndexOf("SynergyExp10"), 80);  // 6.1
  EXPECT_EQ(TrophyPage(80), 6);
  EXPECT_EQ(TrophyPosition(kTrophyCount - 1), 14);
}

TEST(ShopCatalogues, TrophyCostsAreWrittenPlainOnPagesOneToFiveAndGroupedFromSixOn) {
  // regex_match needs the whole string to fit. The grouped form also accepts up to three digits
  // without a comma, so a cost of 900 passes on either side, while 1300 must be written 1,300 from
  // page six on.
  const std::regex plain("[0-9]+"), grouped("[0-9]{1,3}(,[0-9]{3})*");
  for (int k = 0; k < kTrophyCount; ++k) {
    const std::string cost = TrophyTexts::Cost(k);
    SCOPED_TRACE(cost);
    EXPECT_TRUE(std::regex_match(cost, TrophyPage(k) <= 5 ? plain : grouped));
    std::string digits = cost;
    // stoi stops at the first character that is not a digit, so "1,300" would read as 1 if the
    // comma stayed in.
    std::erase(digits, ',');
    EXPECT_EQ(std::stoi(digits), Trophy(k).cost);
  }
  EXPECT_EQ(TrophyTexts::Cost(TrophyIndexOf("BDRequirement200")), "2000");
  EXPECT_EQ(TrophyTexts::Cost(TrophyIndexOf("SynergySpeed10")), "1,300");
}

TEST(ShopCatalogues, EveryEntryHasItsTexts) {
  // A table entry without its text is expected to show itself as an exception, so calling each
  // text function once is enough to find a gap after a row is added.
  for (int k = 0; k < kTrophyCount; ++k) EXPECT_NO_THROW(TrophyTexts::Description(k)) << k;
  for (const PotionSizeRow& size : PotionSizes()) {
    EXPECT_NO_THROW(SoulShopTexts::PotionDescription(size, "50")) << size.handler;
    EXPECT_NO_THROW(SoulShopTexts::PotionButton(size, 0, "00:00")) << size.handler;
  }
  for (const SoulItemRow& item : SoulItems()) {
    EXPECT_NO_THROW(SoulShopTexts::ItemTitle(item)) << item.handler;
    EXPECT_NO_THROW(SoulShopTexts::ItemDescription(item, true)) << item.handler;
    // A hinted description where, and only where, the item has a hint.
    EXPECT_EQ(SoulShopTexts::ItemDescription(item, true) != SoulShopTexts::ItemDescription(item, false),
              item.hint.Any())
        << item.handler;
    EXPECT_NO_THROW(SoulShopTexts::ItemDescription(item, false)) << item.handler;
  }
  for (const ItemCounter& c : ItemCounters()) EXPECT_NO_THROW(SoulShopTexts::CounterText(c, 1)) << c.label;
}

TEST(ShopCatalogues, TextsAsTheGameSpellsThem) {
  EXPECT_EQ(TrophyTexts::Title(TrophyIndexOf("AutoQuestLimit10k")), "PRO AUTO\nQUESt TROPHY");
  EXPECT_EQ(TrophyTexts::Title(TrophyIndexOf("ReprodV2Timer2")), "NEWBIE REPROD\nV2 TIMER TROPHY");
  EXPECT_EQ(TrophyTexts::Text(TrophyIndexOf("FishCaught2")), "Increase Fish\nCaught by 2\n(IDLE ONLY!!!)");
  // The hinted version is not simply the plain text with a line added: it says "testout mixes"
  // where the unhinted one says "test out mixes", so the two have to be kept apart.
  EXPECT_EQ(SoulShopTexts::ItemDescription(*SoulItemOf(69), true),
            "<size=28>Alchemy Experiment Auto</size>\n\nLet your lab familiar take care of testing out the different "
            "potion combinations, like watch your lab familiar testout mixes!\n\nYou should beat stage 275 before "
            "buying it.");
  EXPECT_EQ(SoulShopTexts::ItemTitle(*SoulItemOf(58)), "Boss Auto");
  // The bonus comes in as text and lands in front of the percent sign.
  EXPECT_EQ(SoulShopTexts::PotionDescription(*PotionSizeOf(13), "50"),
            "<size=28>Farm Potion (6h)</size>\n\nThis potion give you a 50% bonus to Gathering speed, exp & resource "
            "for 6 hours\n\nBuy 1 Potion for 20,000 Soul");
}

TEST(ShopCatalogues, SoulShopEntriesAreUniqueAndTheirFieldsSaved) {
  ShopScene s;
  SoulShop& shop = s.Shop();
  // Potions and items go into the same handler set, so a potion and an item cannot share a handler
  // either.
  std::set<std::string_view> handlers, markers;
  for (const PotionSizeRow& size : PotionSizes()) {
    EXPECT_TRUE(handlers.insert(size.handler).second) << size.handler;
    EXPECT_TRUE(Saved(s.m, &(shop.*size.stock))) << size.handler;
    // CodeOf must agree with the code in the row, since a purchase selects its entry by that
    // number.
    EXPECT_EQ(SoulShopTime::CodeOf(size.handler), size.code);
  }
  // The live factors are saved as 1, by hand; the offline averages not at all.
  for (const PotionKindRow& kind : PotionKinds()) {
    EXPECT_TRUE(Saved(s.m, &(shop.*kind.time))) << kind.name;
    // A null pointer marks a potion kind that has no offline average, so there is nothing to look
    // up.
    if (kind.offline != nullptr) {
      EXPECT_FALSE(Saved(s.m, &(shop.*kind.offline))) << kind.name;
    }
  }
  for (const SoulItemRow& item : SoulItems()) {
    SCOPED_TRACE(std::string(item.handler));
    EXPECT_TRUE(handlers.insert(item.handler).second);
    EXPECT_EQ(SoulShopTime::CodeOf(item.handler), item.code);
    // An empty name means that the item has no sold marker. Without this test, two such items
    // would count as duplicates.
    if (!item.sold.empty()) {
      EXPECT_TRUE(markers.insert(item.sold).second);
    }
    // A row may name a whole-number field, a factor or neither, so both pointers are checked
    // before they are used.
    if (item.field.count != nullptr) {
      EXPECT_TRUE(Saved(s.m, &(shop.*item.field.count)));
    }
    if (item.field.factor != nullptr) {
      EXPECT_TRUE(Saved(s.m, &(shop.*item.field.factor)));
    }
  }
  // Ties the constant to the table: an item added with a new marker has to raise kSoldMarkerCount
  // too.
  EXPECT_EQ(markers.size(), static_cast<std::size_t>(kSoldMarkerCount));
  // The save knows this field as SoulMuseumMin although the shop calls it SoulAutoFeederMin, so
  // renaming either side to match would break the link.
  EXPECT_EQ(SavedField<std::int32_t>(s.m, "SoulMuseumMin"), &shop.SoulAutoFeederMin);
}

}  // namespace
}  // namespace vork
