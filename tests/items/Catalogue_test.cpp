// The item catalogue file: it reads, keeps the rules every catalogue keeps, holds at the named positions what
// the loot rolls, boss claims, the tutorial and gem crafting expect there, and its stats grow with quality
// and zone. Broken texts give no items and say why.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "items/Armor.h"
#include "items/BagScript.h"
#include "items/ItemCatalogue.h"

namespace vork::test {
namespace {

// The reference reaches into the one loaded catalogue that the tests here share, so a test that
// wants to alter items has to work on a copy, as the broken-rules test does.
const Catalogue& Game() { return AuthoredCatalogue().items; }
// Takes a place in the catalogue, counted from the bag at 0, which is not an itemID: position 99
// is a zone 9 loot piece, while id 99 belongs to a gem. An index past the end throws; an entry
// that is not armor gives null.
const Armor* At(std::size_t position) { return Game().at(position)->AsArmor(); }

// Load errors and rule errors are added as non-fatal failures, so one run lists them all instead
// of stopping at the first.
TEST(ItemCatalogue, TheGameCatalogueReadsAndKeepsEveryRule) {
  for (const std::string& error : AuthoredCatalogue().errors) ADD_FAILURE() << error;
  // Fatal on purpose: a load that failed gives no items, and the checks below would then only
  // repeat that one cause in many forms.
  ASSERT_GE(Game().size(), kCatalogueMinimum);
  for (const std::string& error : ValidateCatalogue(Game())) ADD_FAILURE() << error;
  // Titles are unique but for Terra Scraper's head and accessory, which its log names alike.
  std::set<std::string> titles;
  // insert() reports false for a title already in the set, so the failure lands on the later of
  // two equal titles, and the message names it.
  for (const auto& item : Game())
    EXPECT_TRUE(titles.insert(item->MyTitle).second || item->MyTitle == "Terra Scraper Accessory") << item->MyTitle;
  // The bag's grid size is derived from the items, so a new zone or a longer gem family changes
  // these two numbers and the layout with them.
  const BagGeometry g = GeometryOf(Game());
  EXPECT_EQ(g.gearRows, 51);  // zones 0 to 49, Endavers taking a second row for its second set of nine
  EXPECT_EQ(g.gemRows, 14);   // a gem family's members
}

// The loot table's positions by zone, top tier first: (zone, first, last, quality).
struct Tier {
  // Both ends are inclusive catalogue positions: {0, 1, 8} covers eight pieces, and a single piece
  // repeats its position, as in {0, 9, 9}.
  std::int32_t zone, first, last;
  Quality quality;
};
// Positions do not always rise with the zone: zone 19 holds 198 to 200, ahead of zone 18's 201 to
// 209, and zone 42 sits at 441 to 443, after zone 44. The gaps between ranges belong to boss items
// and gems, so inserting an entry in the catalogue shifts everything behind it and breaks these
// rows.
constexpr Tier kLoot[] = {
    {0, 9, 9, Quality::Legendary},      {0, 1, 8, Quality::Common},          {1, 18, 18, Quality::Legendary},
    {1, 16, 17, Quality::Rare},         {1, 10, 15, Quality::Common},        {2, 27, 27, Quality::Legendary},
    {2, 23, 26, Quality::Rare},         {2, 19, 22, Quality::Common},        {3, 36, 36, Quality::Legendary},
    {3, 35, 35, Quality::Epic},         {3, 30, 34, Quality::Rare},          {3, 28, 29, Quality::Common},
    {4, 45, 45, Quality::Legendary},    {4, 43, 44, Quality::Epic},          {4, 39, 42, Quality::Rare},
    {4, 37, 38, Quality::Common},       {5, 54, 54, Quality::Legendary},     {5, 51, 53, Quality::Epic},
    {5, 48, 50, Quality::Rare},         {5, 46, 47, Quality::Common},        {6, 60, 62, Quality::Crunchy},
    {7, 63, 65, Quality::Crunchy},      {8, 66, 68, Quality::Crunchy},       {9, 107, 107, Quality::Legendary},
    {9, 103, 106, Quality::Epic},       {9, 100, 102, Quality::Rare},        {9, 99, 99, Quality::Common},
    {10, 116, 116, Quality::Heroic},    {10, 114, 115, Quality::Legendary},  {10, 111, 113, Quality::Epic},
    {10, 108, 110, Quality::Rare},      {11, 125, 125, Quality::Heroic},     {11, 123, 124, Quality::Legendary},
    {11, 119, 122, Quality::Epic},      {11, 117, 118, Quality::Rare},       {12, 126, 128, Quality::Unreal},
    {13, 143, 143, Quality::Heroic},    {13, 140, 142, Quality::Legendary},  {13, 137, 139, Quality::Epic},
    {13, 135, 136, Quality::Rare},      {14, 176, 176, Quality::Heroic},     {14, 172, 175, Quality::Legendary},
    {14, 170, 171, Quality::Epic},      {14, 168, 169, Quality::Rare},       {15, 177, 179, Quality::Unreal},
    {16, 188, 188, Quality::Heroic},    {16, 184, 187, Quality::Legendary},  {16, 181, 183, Quality::Epic},
    {16, 180, 180, Quality::Rare},      {17, 197, 197, Quality::Heroic},     {17, 192, 196, Quality::Legendary},
    {17, 190, 191, Quality::Epic},      {17, 189, 189, Quality::Rare},       {18, 209, 209, Quality::Heroic},
    {18, 204, 208, Quality::Legendary}, {18, 202, 203, Quality::Epic},       {18, 201, 201, Quality::Rare},
    {19, 198, 200, Quality::Unreal},    {20, 239, 239, Quality::Mythic},     {20, 237, 238, Quality::Heroic},
    {20, 235, 236, Quality::Legendary}, {20, 231, 234, Quality::Epic},       {21, 250, 250, Quality::Mythic},
    {21, 248, 249, Quality::Heroic},    {21, 245, 247, Quality::Legendary},  {21, 242, 244, Quality::Epic},
    {22, 251, 253, Quality::History},   {23, 263, 263, Quality::Mythic},     {23, 260, 262, Quality::Heroic},
    {23, 258, 259, Quality::Legendary}, {23, 255, 257, Quality::Epic},       {24, 273, 273, Quality::Mythic},
    {24, 270, 272, Quality::Heroic},    {24, 267, 269, Quality::Legendary},  {24, 265, 266, Quality::Epic},
    {25, 274, 276, Quality::History},   {26, 285, 285, Quality::Mythic},     {26, 281, 284, Quality::Heroic},
    {26, 279, 280, Quality::Legendary}, {26, 277, 278, Quality::Epic},       {27, 295, 295, Quality::Mythic},
    {27, 291, 294, Quality::Heroic},    {27, 288, 290, Quality::Legendary},  {27, 287, 287, Quality::Epic},
    {28, 297, 299, Quality::History},   {29, 322, 322, Quality::Mythic},     {29, 317, 321, Quality::Heroic},
    {29, 315, 316, Quality::Legendary}, {29, 314, 314, Quality::Epic},       {30, 331, 331, Quality::Chaos},
    {30, 329, 330, Quality::Mythic},    {30, 327, 328, Quality::Heroic},     {30, 323, 326, Quality::Legendary},
    {31, 341, 341, Quality::Chaos},     {31, 339, 340, Quality::Mythic},     {31, 336, 338, Quality::Heroic},
    {31, 333, 335, Quality::Legendary}, {32, 343, 345, Quality::Cybernetic}, {33, 354, 354, Quality::Chaos},
    {33, 351, 353, Quality::Mythic},    {33, 349, 350, Quality::Heroic},     {33, 346, 348, Quality::Legendary},
    {34, 364, 364, Quality::Chaos},     {34, 361, 363, Quality::Mythic},     {34, 358, 360, Quality::Heroic},
    {34, 356, 357, Quality::Legendary}, {35, 365, 367, Quality::Cybernetic}, {36, 377, 377, Quality::Chaos},
    {36, 373, 376, Quality::Mythic},    {36, 371, 372, Quality::Heroic},     {36, 369, 370, Quality::Legendary},
    {37, 387, 387, Quality::Chaos},     {37, 383, 386, Quality::Mythic},     {37, 380, 382, Quality::Heroic},
    {37, 379, 379, Quality::Legendary}, {38, 388, 390, Quality::Cybernetic}, {39, 400, 400, Quality::Chaos},
    {39, 395, 399, Quality::Mythic},    {39, 393, 394, Quality::Heroic},     {39, 392, 392, Quality::Legendary},
    {40, 409, 409, Quality::Exotic},    {40, 407, 408, Quality::Chaos},      {40, 405, 406, Quality::Mythic},
    {40, 401, 404, Quality::Heroic},    {41, 419, 419, Quality::Exotic},     {41, 417, 418, Quality::Chaos},
    {41, 414, 416, Quality::Mythic},    {41, 411, 413, Quality::Heroic},     {42, 441, 443, Quality::Exa},
    {43, 429, 429, Quality::Exotic},    {43, 426, 428, Quality::Chaos},      {43, 424, 425, Quality::Mythic},
    {43, 421, 423, Quality::Heroic},    {44, 439, 439, Quality::Exotic},     {44, 436, 438, Quality::Chaos},
    {44, 433, 435, Quality::Mythic},    {44, 431, 432, Quality::Heroic},     {45, 444, 446, Quality::Exa},
    {46, 455, 455, Quality::Exotic},    {46, 451, 454, Quality::Chaos},      {46, 449, 450, Quality::Mythic},
    {46, 447, 448, Quality::Heroic},    {47, 465, 465, Quality::Exotic},     {47, 461, 464, Quality::Chaos},
    {47, 458, 460, Quality::Mythic},    {47, 457, 457, Quality::Heroic},     {48, 466, 468, Quality::Exa},
    {49, 470, 487, Quality::Endavers},
};
// The world bosses' items (Dullahan, Galg, Kane, Auburned, Terra Scraper) and the Endavers mount.
constexpr std::int32_t kBossItems[] = {55,  56,  57,  58,  59,  129, 130, 131, 132, 133, 134, 240, 241, 254, 264,
                                       286, 296, 332, 342, 355, 368, 378, 391, 410, 420, 430, 440, 456, 469};
// The ids gem crafting makes, in its families' id runs.
constexpr std::pair<std::int32_t, std::int32_t> kGemIDs[] = {{70, 99}, {145, 168}, {211, 231}, {301, 314}};

// Ties the catalogue's order to the tables above. Loot, boss items and the mount are looked up by
// position, gems by id, so a reordered file fails the first group and a renumbered one the second.
TEST(ItemCatalogue, ThePositionsOtherFeaturesNameHoldWhatTheyExpect) {
  // The bag is the one entry here checked by its class, since the helper for positions looks at
  // armor.
  EXPECT_NE(dynamic_cast<const Bag*>(Game()[0].get()), nullptr);
  std::size_t loot = 0;
  for (const Tier& t : kLoot) {
    for (std::int32_t p = t.first; p <= t.last; ++p, ++loot) {
      const Armor* a = At(static_cast<std::size_t>(p));
      ASSERT_NE(a, nullptr) << p;
      EXPECT_FALSE(IsGemType(static_cast<std::int32_t>(a->armorType))) << p;
      EXPECT_EQ(a->quality, t.quality) << p;
      // Endavers gives eighteen pieces for nine slots: two rows, 49 and 50.
      if (t.zone == 49)
        EXPECT_TRUE(a->ZoneFound == 49 || a->ZoneFound == 50) << p;
      else
        EXPECT_EQ(a->ZoneFound, t.zone) << p;
    }
  }
  // Guards the table rather than the catalogue: a dropped row or a shortened range would otherwise
  // just check less and still pass. The 369 loot pieces, 29 boss items, 89 gems, the bag and the
  // mount add up to 489, positions 0 to 488.
  EXPECT_EQ(loot, 369u);
  EXPECT_EQ(At(9)->armorType, ArmorType::Weapon);  // the tutorial's gift
  for (std::int32_t p : kBossItems) {
    EXPECT_EQ(At(static_cast<std::size_t>(p))->quality, Quality::Unique) << p;
    EXPECT_FALSE(IsGemType(static_cast<std::int32_t>(At(static_cast<std::size_t>(p))->armorType))) << p;
  }
  // The mount follows directly on the Endavers loot, which ends at 487, and is checked apart from
  // the boss items because its quality is Endavers, not Unique.
  EXPECT_EQ(At(488)->armorType, ArmorType::Mount);
  EXPECT_EQ(At(488)->quality, Quality::Endavers);

  // Indexed by itemID because crafting names gems that way. The bag has no armor view and stays
  // out; a repeated id would keep the later item.
  std::map<std::int32_t, const Armor*> byID;
  for (const auto& item : Game())
    if (const Armor* a = item->AsArmor()) byID[a->itemID] = a;
  std::size_t gems = 0;
  for (const auto& [first, last] : kGemIDs) {
    for (std::int32_t id = first; id <= last; ++id, ++gems) {
      // Must be fatal and come before the lookup: operator[] on a missing id would insert a null
      // pointer, which the next line would dereference.
      ASSERT_TRUE(byID.count(id)) << id;
      EXPECT_TRUE(IsGemType(static_cast<std::int32_t>(byID[id]->armorType))) << id;
    }
  }
  // The four inclusive runs hold 30 + 24 + 21 + 14 ids.
  EXPECT_EQ(gems, 89u);
  std::size_t gemsInCatalogue = 0;
  // Counts the other way round, from the catalogue to the runs. Since each of the 89 crafted ids
  // is already known to be a gem, an equal total means no gem lies outside the runs; one stray gem
  // would make it 90.
  for (const auto& [id, a] : byID) gemsInCatalogue += IsGemType(static_cast<std::int32_t>(a->armorType));
  EXPECT_EQ(gemsInCatalogue, 89u);
}

// Strength of the regular qualities, one band above the other; the others have no place in this order.
int Strength(Quality q) {
  // Only the order of these numbers matters. Qualities such as Unique, Crunchy or Exa fall to -1,
  // which keeps them out of the growth comparison.
  switch (q) {
    case Quality::Common: return 0;
    case Quality::Rare: return 1;
    case Quality::Epic: return 2;
    case Quality::Legendary: return 3;
    case Quality::Heroic: return 4;
    case Quality::Mythic: return 5;
    case Quality::Chaos: return 6;
    case Quality::Exotic: return 7;
    case Quality::Endavers: return 8;
    default: return -1;
  }
}

// Works in two passes: the first checks each gear piece on its own and collects those with a
// ranked quality, the second compares the collected pieces pair by pair.
TEST(ItemCatalogue, GearGrowsWithQualityAndZone) {
  std::vector<const Armor*> gear;
  for (const auto& item : Game()) {
    const Armor* a = item->AsArmor();
    if (a == nullptr || IsGemType(static_cast<std::int32_t>(a->armorType))) continue;
    // The sums are tested, not the parts, so a pure weapon with no defense passes. This holds for
    // unranked qualities too, as the filter on strength comes after it.
    EXPECT_GT(a->Power + a->Defense, 0) << a->MyTitle;
    EXPECT_GT(a->PowerIncrease + a->DefenseIncrease, 0) << a->MyTitle;
    if (Strength(a->quality) >= 0) gear.push_back(a);
  }
  // One slot type: a stronger quality in the same or a later zone is stronger; the same quality in a later
  // zone is stronger.
  int compared = 0;
  // Visits ordered pairs, so each two pieces meet both ways round and at most one way is compared.
  // A piece paired with itself is neither weaker nor later and drops out.
  for (const Armor* a : gear) {
    for (const Armor* b : gear) {
      // With a never in the later zone, a strong piece of an early zone against a weak piece of a
      // later one is left open: zone 0 Legendary and zone 1 Common give 3 against 0 and no claim.
      if (a->armorType != b->armorType || a->ZoneFound > b->ZoneFound) continue;
      const int sa = Strength(a->quality), sb = Strength(b->quality);
      // Equal quality in the same zone makes no claim either. For Endavers this means that a piece
      // in row 50 must beat the one for the same slot in row 49.
      const bool later = sa == sb && a->ZoneFound < b->ZoneFound;
      if (sa < sb || later) {
        ++compared;
        EXPECT_LT(a->Power + a->Defense, b->Power + b->Defense) << a->MyTitle << " / " << b->MyTitle;
      }
    }
  }
  // Keeps the test from passing emptily, should the filters above ever let through few pairs or
  // none.
  EXPECT_GT(compared, 1000);
}

// Each case pairs a text with a fragment of the first error expected from it. In the third, entry
// 0 is a valid bag and entry 1 is bad, yet no item may survive: a load is all or nothing.
TEST(ItemCatalogue, ABrokenTextGivesNoItemsAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "not valid JSON"},
      {"{\"entries\": []}", "no \"items\" array"},
      {R"({"items": [{"kind": "Bag", "id": 1, "title": "Bag", "icon": "", "type": "", "quality": "Common",
          "stackSize": 1}, {"id": 2, "title": "x", "icon": "", "type": "", "quality": "Shiny", "stackSize": 1,
          "slot": "Head", "zone": 0}]})",
       "entry 1: unknown quality \"Shiny\""},
      {R"({"items": [{"id": 2, "title": "x", "icon": "", "type": "", "quality": "Common", "stackSize": 1,
          "slot": "Tail", "zone": 0}]})",
       "unknown slot \"Tail\""},
      {R"({"items": [{"id": 2, "title": "x", "icon": "", "type": "", "quality": "Common", "stackSize": 1,
          "slot": "Head", "zone": 0, "stats": {"EvadeChance": [1, 2]}}]})",
       "no per-level part"},
      {R"({"items": [{"id": 2, "title": "x", "icon": "", "type": "", "quality": "Common", "stackSize": 1,
          "slot": "Head", "zone": 0, "stats": {"Luck": 3}}]})",
       "unknown stat \"Luck\""},
      {R"({"items": [{"id": "two", "title": "x", "icon": "", "type": "", "quality": "Common", "stackSize": 1,
          "slot": "Head", "zone": 0}]})",
       "\"id\" has the wrong type"},
  };
  for (const auto& [text, why] : cases) {
    const CatalogueLoad load = ParseCatalogue(text);
    EXPECT_TRUE(load.items.empty()) << text;
    // Fatal because front() on an empty list is undefined.
    ASSERT_FALSE(load.errors.empty()) << text;
    EXPECT_NE(load.errors.front().find(why), std::string::npos) << load.errors.front();
  }
}

// Breaks several rules at once in one catalogue and expects a line for each, so the validator has
// to carry on after its first finding.
TEST(ItemCatalogue, TheChecksNameEachBrokenRule) {
  // A deep enough copy is needed because the edits below write through the item pointers, and the
  // shared catalogue must stay intact for the other tests.
  Catalogue items = CopyCatalogue(Game());
  // Of two equal ids the later entry is the one reported, here 3 and not 2.
  items[3]->itemID = items[2]->itemID;
  // Zone and slot together make a duplicate, so both are copied from entry 4; entry 5 is then the
  // second item for that pair.
  items[5]->AsArmor()->ZoneFound = items[4]->AsArmor()->ZoneFound;
  items[5]->AsArmor()->armorType = items[4]->AsArmor()->armorType;
  items[6]->AsArmor()->ManaRefill = -1;
  items[7]->stackSize = 0;
  // One swap breaks two rules: a gear piece now stands where the bag template belongs, and the bag
  // stands at 8, a loot position. Entries 2 to 7 keep their places, so the indexes in the messages
  // still match the edits.
  std::swap(items[0], items[8]);
  const std::vector<std::string> errors = ValidateCatalogue(items);
  const char* expected[] = {"entry 0: the first entry must be the bag template",
                            "entry 3: id",
                            "entry 5: a second item",
                            "entry 6: stat ManaRefill",
                            "entry 7: stack size",
                            "entry 8: not a gear piece"};
  // Looks for each fragment in any line, so neither the order of the messages nor additional ones
  // matter.
  for (const char* e : expected) {
    bool found = false;
    for (const std::string& line : errors) found = found || line.find(e) != std::string::npos;
    EXPECT_TRUE(found) << e;
  }
  // The earlier damage is still in the shortened list, so this also pins the order: the size
  // complaint has to come before the others.
  items.resize(100);
  EXPECT_NE(ValidateCatalogue(items).front().find("fewer than 489"), std::string::npos);
}

}  // namespace
}  // namespace vork::test
