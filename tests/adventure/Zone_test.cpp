// The fifty adventure locations: the numberings of each place, the join and hover rules, the hover texts
// exactly, and the world map's joins, titles and pages.
#include <gtest/gtest.h>

#include <string>

#include "achievements/AchievementBattle.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "adventure/ZoneTable.h"
#include "classes/ClassesMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "prestige/AcceptChallenge.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

// One expected row of the numbering table, keyed by map, the location number. joinIndex is a
// second numbering of the same places and group is the 1-based world map page, so neither may be
// used where a location number is expected. For example, location 6 has join index 2 and sits on
// page 1.
struct Numbering {
  int map;
  const char* code;
  int joinIndex, group;
  const char* hover;
  const char* joinOp;
  const char* spawner;
};

// One row per location number: its code, join index, map group and the names of its hover, join operation
// and live spawner.
const Numbering kNumbering[] = {
    {0, "Z1", 0, 1, "MouseOverZone1", "SelectZone1", "Zone1"},
    {1, "Z2", 1, 1, "MouseOverZone2", "SelectZone2", "Zone2"},
    {2, "Z3", 3, 1, "MouseOverZone3", "SelectZone3", "Zone3"},
    {3, "Z4", 4, 2, "MouseOverZone4", "SelectZone4", "Zone4"},
    {4, "Z5", 6, 2, "MouseOverZone5", "SelectZone5", "Zone5"},
    {5, "Z6", 7, 2, "MouseOverZone6", "SelectZone6", "Zone6"},
    {6, "SZ1", 2, 1, "MouseOverGingerBreadHouse", "SelectGingerBreadHouse", "GingerBreadHouse"},
    {7, "SZ2", 5, 2, "MouseOverGiganticNest", "SelectGiganticNest", "GiganticNest"},
    {8, "SZ3", 8, 1, "MouseOverPhantomFarm", "SelectPhantomFarm", "PhantomFarm"},
    {9, "T1", 9, 2, "MouseOverZone7", "SelectDimensionalPortal", "FuturisticZone"},
    {10, "Z7", 10, 1, "MouseOverZone8", "SelectDim1", "Zone7"},
    {11, "Z8", 11, 1, "MouseOverZone9", "SelectDim2", "Zone8"},
    {12, "SZ4", 12, 1, "MouseOverCampCGI", "SelectCampCGI", "CampCGI"},
    {13, "Z9", 13, 3, "MouseOverZone10", "SelectDim3", "Zone9"},
    {14, "Z10", 14, 3, "MouseOverZone11", "SelectDim4", "Zone10"},
    {15, "SZ5", 15, 3, "MouseOverExcavationSite", "SelectExcavationSite", "ExcavationSite"},
    {16, "Z11", 16, 2, "MouseOverZone12", "SelectDim5", "Zone11"},
    {17, "Z12", 17, 2, "MouseOverZone13", "SelectDim6", "Zone12"},
    {18, "T2", 19, 2, "MouseOverZone14", "SelectDimensionalPortal2", "PrehistoricZone"},
    {19, "SZ6", 18, 3, "MouseOverDeadValley", "SelectDeadValley", "DeadValley"},
    {20, "Z13", 20, 2, "MouseOverZone15", "SelectZone13", "Zone13"},
    {21, "Z14", 21, 1, "MouseOverZone16", "SelectZone14", "Zone14"},
    {22, "SZ7", 22, 1, "MouseOverRaqmu", "SelectRaqmu", "Raqmu"},
    {23, "Z15", 23, 1, "MouseOverZone17", "SelectZone15", "Zone15"},
    {24, "Z16", 24, 1, "MouseOverZone18", "SelectZone16", "Zone16"},
    {25, "SZ8", 25, 1, "MouseOverTikal", "SelectTikal", "Tikal"},
    {26, "Z17", 26, 1, "MouseOverZone19", "SelectZone17", "Zone17"},
    {27, "Z18", 27, 1, "MouseOverZone20", "SelectZone18", "Zone18"},
    {28, "SZ9", 28, 3, "MouseOverBirnat", "SelectBirnat", "Birnat"},
    {29, "T3", 29, 2, "MouseOverZone21", "SelectDimensionalPortal3", "LandOfGiants"},
    {30, "Z19", 30, 3, "MouseOverZone22", "SelectZone19", "Zone19"},
    {31, "Z20", 31, 3, "MouseOverZone23", "SelectZone20", "Zone20"},
    {32, "SZ10", 32, 3, "MouseOverAkademik", "SelectAkademik", "SZ10"},
    {33, "Z21", 33, 1, "MouseOverZone24", "SelectZone21", "Zone21"},
    {34, "Z22", 34, 1, "MouseOverZone25", "SelectZone22", "Zone22"},
    {35, "SZ11", 35, 2, "MouseOverCertipol", "SelectCertipol", "SZ11"},
    {36, "Z23", 36, 2, "MouseOverZone26", "SelectZone23", "Zone23"},
    {37, "Z24", 37, 2, "MouseOverZone27", "SelectZone24", "Zone24"},
    {38, "SZ12", 38, 2, "MouseOverKartnak", "SelectKartnak", "SZ12"},
    {39, "T4", 39, 2, "MouseOverZone28", "SelectDimensionalPortal4", "Syrkatop"},
    {40, "Z25", 40, 2, "MouseOverZone29", "SelectZone25", "Zone25"},
    {41, "Z26", 41, 2, "MouseOverZone30", "SelectZone26", "Zone26"},
    {42, "SZ13", 42, 2, "MouseOverBeturd", "SelectBeturd", "SZ13"},
    {43, "Z27", 43, 3, "MouseOverZone31", "SelectZone27", "Zone27"},
    {44, "Z28", 44, 3, "MouseOverZone32", "SelectZone28", "Zone28"},
    {45, "SZ14", 45, 3, "MouseOverQuitarp", "SelectQuitarp", "SZ14"},
    {46, "Z29", 46, 1, "MouseOverZone33", "SelectZone29", "Zone29"},
    {47, "Z30", 47, 3, "MouseOverZone34", "SelectZone30", "Zone30"},
    {48, "SZ15", 48, 3, "MouseOverCynera", "SelectCynera", "SZ15"},
    {49, "", 49, 3, "MouseOverEndavers", "SelectEndavers", "Zone31"},
};

// Reads each row in both directions. JoinIndexOfMap and MapOfJoinIndex must be inverses, so
// location 6 gives join index 2 and 2 gives 6 again, while MapOfHover leads from the hover name
// back to the location number. A new place needs a row here as well as in the zone table.
TEST(ZoneNumberingTest, OneTableTranslatesEveryNumberingOfEveryPlace) {
  // The loop checks just the rows present, so a dropped row would go unnoticed without this count.
  ASSERT_EQ(std::size(kNumbering), 50u);
  int differing = 0;
  for (const Numbering& n : kNumbering) {
    // Puts the location number into any failure message from the loop body, which otherwise would
    // not tell which row failed.
    SCOPED_TRACE(n.map);
    const Zones::Location& l = Zones::At(n.map);
    EXPECT_EQ(l.code, n.code);
    EXPECT_EQ(l.joinIndex, n.joinIndex);
    EXPECT_EQ(l.group, n.group);
    EXPECT_EQ(l.hover, n.hover);
    EXPECT_EQ(l.joinOp, n.joinOp);
    EXPECT_EQ(l.spawner, n.spawner);
    EXPECT_EQ(Zones::JoinIndexOfMap(n.map), n.joinIndex);
    EXPECT_EQ(Zones::MapOfJoinIndex(n.joinIndex), n.map);
    EXPECT_EQ(Zones::MapOfHover(n.hover), n.map);
    // The comparison yields 0 or 1, so the sum counts the places whose two numbers disagree.
    differing += n.joinIndex != n.map;
  }
  // The eight are locations 2 to 7, which take join indices 3, 4, 6, 7, 2 and 5, and the swapped
  // pair 18 and 19. If this were 0, the lookups above could mix up the two numberings and still
  // pass.
  EXPECT_EQ(differing, 8);
  EXPECT_EQ(Zones::At(49).spawner, "Zone31");
  // The nearest numbers on either side of the valid range 0 to 49; both lookups answer -1 for them
  // instead of reading outside the table.
  for (int outside : {-1, 50}) {
    EXPECT_EQ(Zones::MapOfJoinIndex(outside), -1);
    EXPECT_EQ(Zones::JoinIndexOfMap(outside), -1);
  }
  // The numbered hover names end at MouseOverZone34, which is location 47, so this is the first
  // one that names no place.
  EXPECT_EQ(Zones::MapOfHover("MouseOverZone35"), -1);
}

// Checks the texts through Zones directly, with default inputs and no StageMap. It proves that
// texts exist and are filled in for all locations; the exact wording is compared in the hover
// tests below.
TEST(ZoneTexts, EveryLocationHasItsHoverTextsAndFillsThem) {
  Zones::Inputs in;
  for (int map = 0; map < Zones::kLocations; ++map) {
    SCOPED_TRACE(map);
    const Zones::Location& l = Zones::At(map);
    // 1 marks a portal as broken and 0 as standing. The portal maps have a different open text for
    // each state, so the fill decides which of the two OpenText returns.
    in.portalDead.fill(1);
    EXPECT_FALSE(Zones::OpenText(l, in).empty());
    // Comparing the two booleans checks both directions: location 0 must have no locked text, and
    // any other location must have one.
    EXPECT_EQ(Zones::LockedText(l, in).empty(), map == 0);  // the first forest is never locked
    in.portalDead.fill(0);
    // A brace left in the text would be a placeholder that never received its figure.
    EXPECT_EQ(Zones::OpenText(l, in).find('{'), std::string::npos);
  }
}

// Fixture that joins one StageMap to the game objects it reads. Tests change those objects
// directly and then hover or join through sm. GoogleTest builds a new fixture for each test, so
// state carries over between the rows of a loop but not between tests.
class ZoneMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // StageMap reaches the other objects through these pointers, so they have to be set before a
    // test calls it. It sees later changes to gm, mp and the others without being told.
    sm.GM = &gm;
    sm.AB = &ab;
    sm.MP = &mp;
    sm.PP = &pp;
    sm.AC = &ac;
    sm.PTF = &pf;
    sm.PM = &pm;
    sm.CLM = &clm;
    sm.SYM = &sym;
    sm.TRM = &trm;
    sm.OCF = &ocf;
    // Fixed here because some hover texts are formatted by this setting; the literals expected
    // below, such as 1.500e9, hold for the engineering form.
    gm.NumberFormat = StringUtils::NF_ENGINEERING;
  }
  // Everything met: every location's hover and join hold.
  void OpenAll() {
    // Far above the highest stage any place is tested with here, 800, so no stage rule can
    // interfere. Tests that care about the stage set it again after OpenAll.
    gm.PetStage = 100000;
    mp.DimensionalDead = mp.DimensionalDead2 = mp.DimensionalDead3 = mp.DimensionalDead4 = 1;
    // From here on the values sit exactly on the minimum that the locked texts quote, such as 150
    // legendary kills or 2.5e6 for 2,500,000. A rule that demanded more than its minimum instead
    // of at least that much would therefore fail the tests that start from OpenAll.
    ab.BattleLegendMobCurrent = 150;
    ab.BattleTotalKillCurrent = 35000;
    pm.SetPetLevel(70);
    pf.UnlockSpecial4 = 56789;
    pp.PlazaPrestigeCount = 3;
    ac.Challenge9Completion = 3;
    clm.BeastmasterLevel = clm.AnimistLevel = clm.MachinistLevel = 25;
    sym.SinEnergyCurrent = 10000;
    sym.CosEnergyCurrent = 1e6;
    sym.TanEnergyCurrent = 2.5e6;
    trm.PureRomosTotal = 2.5e6;
    trm.PureAtomosTotal = 2e7;
    trm.PurePomosTotal = 5e7;
  }
  // Hovers and reads the outcome from SelectMap, which holds the join index of an open place and
  // -1 for a locked one. The comparison is with -1 because 0 is a valid index, that of Z1. The
  // candidate stays in sm, so a following ClickJoin acts on it.
  bool Hover(int map) {
    sm.MouseOverLocation(map);
    return sm.SelectMap != -1;
  }
  // Joins directly, with no hover before it, and passes back whether the join was accepted.
  bool Join(int map) { return sm.SelectLocation(map); }

  StageMap sm;
  GameManager gm;
  AchievementBattle ab;
  MonsterPop mp;
  PlazaPrestige pp;
  AcceptChallenge ac;
  PetFighting pf;
  MinionMain pm;
  ClassesMain clm;
  SynergyMain sym;
  TributeMain trm;
  OpenCloseFeature ocf;
};

// An expected open text. standing is null for places without a portal of their own, and the second
// pass of the test uses that to skip them.
struct OpenText {
  int map;
  const char* open;      // broken, on the portal maps
  const char* standing;  // the portal maps: while the portal stands
};

// Locations 0 to 40 and 49, whose expected texts can be written out in full. Locations 41 to 48
// have figures that change with the number format and are covered by the next test.
const OpenText kOpenTexts[] = {
    {0, "Haunted Forest (Z1)\nDrop 8 common + 1 legendary", nullptr},
    {1, "Magic Glade (Z2)\nAttack: 200 / Defense: 100\nDrop 6 common + 2 rare + 1 legendary", nullptr},
    {2, "Sorrow Valley (Z3)\nAttack: 500 / Defense: 250\nDrop 4 common + 4 rare + 1 legendary", nullptr},
    {3, "Mountain Path (Z4)\nAttack: 950 / Defense: 475\nDrop 2 common + 5 rare + 1 epic + 1 legendary", nullptr},
    {4, "Infernal Canyon (Z5)\nAttack: 1,600 / Defense: 800\nDrop 2 common + 4 rare + 2 epic + 1 legendary", nullptr},
    {5, "Illusion Grotto (Z6)\nAttack: 4,200 / Defense: 2,100\nDrop 2 common + 3 rare + 3 epic + 1 legendary", nullptr},
    {6, "Gingerbread House (SZ1)\nAttack: 600 / Defense: 300\nI forgot what else....", nullptr},
    {7, "Gigantic Nest (SZ2)\nAttack: 1,200 / Defense: 600\nI have real memory problem...", nullptr},
    {8, "Phantom Farm (SZ3)\nAttack: 6,500 / Defense: 3,250\nYou should know now...", nullptr},
    {9, "Futuristic City (T1)\nAttack: 8,500 / Defense: 4,250\nDrop 1 common + 3 rare + 4 epic + 1 legendary",
     "Dimensional Portal\nDefense: 6,200"},
    {10, "Ani-mension (Z7)\nAttack: 13,000 / Defense: 6,500", nullptr},
    {11, "Ani-mension part 2 (Z8)\nAttack: 20,000 / Defense: 10,000", nullptr},
    {12, "Camp CGI (SZ4)\nAttack: 28,000 / Defense: 14,000", nullptr},
    {13, "Idle-mension (Z9)\nAttack: 40,000 / Defense: 20,000", nullptr},
    {14, "Idle-mension 2 (Z10)\nAttack: 60,000 / Defense: 30,000", nullptr},
    {15, "Excavation Site (SZ5)\nAttack: 80,000 / Defense: 40,000", nullptr},
    {16, "Movie-mension 2 (Z11)\nAttack: 100,000 / Defense: 50,000", nullptr},
    {17, "Movie-mension 1 (Z12)\nAttack: 150,000 / Defense: 75,000", nullptr},
    {18, "Prehistoric Village (T2)\nAttack: 220,000 / Defense: 110,000", "Dimensional Portal 2\nDefense: 110,000"},
    {19, "Dead Valley (SZ6)\nAttack: 180,000 / Defense: 90,000", nullptr},
    {20, "Ancient Egypt - 150 BC (Z13)\nAttack: 325,000 / Defense: 250,000", nullptr},
    {21, "Imperium Romanum - 100 AD (Z14)\nAttack: 500,000 / Defense: 375,000", nullptr},
    {22, "Raqmu (SZ7)\nAttack: 650,000 / Defense: 500,000", nullptr},
    {23, "Kattegat - 750 AD (Z15)\nAttack: 1,000,000 / Defense: 800,000", nullptr},
    {24, "Edo - 1200 AD (Z16)\nAttack: 1,500,000 / Defense: 1,200,000", nullptr},
    {25, "Tikal (SZ8)\nAttack: 2,150,000 / Defense: 1,750,000", nullptr},
    {26, "Paris - 1800 AD (Z17)\nAttack: 2,700,000 / Defense: 2,250,000", nullptr},
    {27, "New York - 1944 AD (Z18)\nAttack: 3,600,000 / Defense: 2,900,000", nullptr},
    {28, "Birnat (SZ9)\nAttack: 5,000,000 / Defense: 4,000,000", nullptr},
    {29, "Land Of Giants (T3)\nAttack: 6,000,000 / Defense: 4,500,000", "Dimensional Portal 3\nDefense: 6,500,000"},
    {30, "Vegalas Strip (Z19)\nAttack: 10,000,000 / Defense: 7,500,000", nullptr},
    {31, "Little China (Z20)\nAttack: 15,000,000 / Defense: 12,000,000", nullptr},
    {32, "Akademik (SZ10)\nAttack: 17,500,000 / Defense: 13,000,000", nullptr},
    {33, "Myrddin (Z21)\nAttack: 30,000,000 / Defense: 24,000,000", nullptr},
    {34, "Voudlar (Z22)\nAttack: 60,000,000 / Defense: 48,000,000", nullptr},
    {35, "Certipol (SZ11)\nAttack: 100,000,000 / Defense: 75,000,000", nullptr},
    {36, "Metuchen (Z23)\nAttack: 180,000,000 / Defense: 135,000,000", nullptr},
    {37, "Ocala (Z24)\nAttack: 270,000,000 / Defense: 200,000,000", nullptr},
    {38, "Kartnak (SZ12)\nAttack: 350,000,000 / Defense: 260,000,000", nullptr},
    {39, "Syrkatop (T4)\nAttack: 500,000,000 / Defense: 380,000,000", "Dimensional Portal 4\nDefense: 0"},
    {40, "Krekzug (Z25)\nAttack: 750,000,000 / Defense: 600,000,000", nullptr},
    {49, "<b>Endavers</b>\nYou aren't ready, You will never be!", nullptr},
};

// Runs in two passes: first with all portals broken, then with one portal at a time standing,
// which swaps the portal map's text for that of the portal itself.
TEST_F(ZoneMapTest, EveryOpenHoverRecordsItsJoinIndexAndWritesItsText) {
  OpenAll();
  for (const OpenText& o : kOpenTexts) {
    SCOPED_TRACE(o.map);
    ASSERT_TRUE(Hover(o.map));
    EXPECT_EQ(sm.SelectMap, Zones::At(o.map).joinIndex);
    EXPECT_EQ(sm.ZoneDescription, o.open);
  }
  for (const OpenText& o : kOpenTexts) {
    if (o.standing == nullptr) continue;
    SCOPED_TRACE(o.map);
    // PortalDead gives access to the stored flag, so this assignment changes mp itself. ownPortal
    // counts from 1 to 4.
    mp.PortalDead(Zones::At(o.map).ownPortal) = 0;
    ASSERT_TRUE(Hover(o.map));
    EXPECT_EQ(sm.ZoneDescription, o.standing);
    // The portal has to be broken again before the next row, since later places depend on earlier
    // portals. Location 39 needs portal 3, so leaving it standing after the row for location 29
    // would lock the hover there.
    mp.PortalDead(Zones::At(o.map).ownPortal) = 1;
  }
}

TEST_F(ZoneMapTest, FromZ26OnTheFiguresFollowTheNumberFormat) {
  OpenAll();
  const struct {
    int map;
    const char* first;
    double attack, defense;
  } composed[] = {
      {41, "Aveston (Z26)\nAttack: ", 1.5e9, 1.2e9},     {42, "Beturd (SZ13)\nAttack: ", 2e9, 1.6e9},
      {43, "Valaziel (Z27)\nAttack: ", 3e9, 2.4e9},      {44, "Zhayolm (Z28)\nAttack: ", 4.5e9, 3.6e9},
      {45, "Quitarp (SZ14)\nAttack: ", 5e9, 4e9},        {46, "Habanas (Z29)\nAttack: ", 7.5e9, 6e9},
      {47, "<b>Hellway (Z30)</b>\nAttack: ", 1e10, 8e9}, {48, "<b>Cynera (SZ15)</b>\nAttack: ", 2.5e10, 1.5e10},
  };
  // The expected text is built with the same helper as the figures, so this loop proves that the
  // hover follows the chosen format, not what the format looks like.
  for (int format : {StringUtils::NF_SHORT, StringUtils::NF_SCIENTIFIC, StringUtils::NF_ENGINEERING}) {
    gm.NumberFormat = format;
    for (const auto& c : composed) {
      SCOPED_TRACE(c.map);
      ASSERT_TRUE(Hover(c.map));
      EXPECT_EQ(sm.ZoneDescription, std::string(c.first) + StringUtils::ToShortString(c.attack, 9, 3, format) +
                                        " / Defense: " + StringUtils::ToShortString(c.defense, 9, 3, format));
    }
  }
  gm.NumberFormat = StringUtils::NF_ENGINEERING;
  ASSERT_TRUE(Hover(41));
  // A literal, so that a change in the formatting helper shows up here even though it would alter
  // both sides of the comparison in the loop: 1.5e9 becomes 1.500e9 and 1.2e9 becomes 1.200e9.
  EXPECT_EQ(sm.ZoneDescription, "Aveston (Z26)\nAttack: 1.500e9 / Defense: 1.200e9");
  ASSERT_TRUE(Hover(49));
  EXPECT_EQ(sm.ZoneDescription, "<b>Endavers</b>\nYou aren't ready, You will never be!");
}

// Stage 0 keeps all the places tried here locked, so the progress figures can be given any value,
// even one beyond its goal, and the locked text still appears.
TEST_F(ZoneMapTest, LockedHoversTellWhatIsMissingWithTheProgress) {
  gm.PetStage = 0;
  const struct {
    int map;
    const char* text;
  } plain[] = {
      {1, "Beat Stage 30 to unlock"},
      {9, "Beat Stage 165 to unlock"},
      {47, "Beat Stage 775 to unlock"},
      {6, "The Sages of the forest know how to get here, beat it out of them! (Kill 150 Legendary monsters)"},
      {7,
       "A monster legion blocks your way to the nest! You need to reduce their numbers first! (Kill 35,000 "
       "monsters)"},
      {8, "Do you really think your Minion is strong enough!? (Minion level 70+)"},
      {49, "One days... will come the time.... where you going to get rekt in this place hahaha!"},
  };
  for (const auto& p : plain) {
    SCOPED_TRACE(p.map);
    // A stale candidate is planted before each hover. Without it the -1 left by the previous row
    // would let the check pass even if a locked hover forgot to clear SelectMap.
    sm.SelectMap = 7;
    EXPECT_FALSE(Hover(p.map));
    EXPECT_EQ(sm.ZoneDescription, p.text);
  }
  // The values are picked to show how each text prints its number: 1234 stays without a comma, 2.5
  // keeps its fraction, 1234.6 is rounded to 1,235, and 2e9 takes the short form while its goal is
  // written out as 1,000,000.
  pf.UnlockSpecial4 = 1234;
  pp.PlazaPrestigeCount = 2.5;
  ac.Challenge9Completion = 1;
  clm.BeastmasterLevel = 1234.6;
  clm.AnimistLevel = 3;
  clm.MachinistLevel = 0;
  sym.SinEnergyCurrent = 5000;
  sym.CosEnergyCurrent = 2e9;
  trm.PurePomosTotal = 1234567;
  const auto shortForm = [](double v) { return StringUtils::ToShortString(v, 9, 3, StringUtils::NF_ENGINEERING); };
  const struct {
    int map;
    std::string text;
  } composed[] = {
      {12, "I'm sure there is something i can do to get here (1234/56789)\n(Need to beat stage 200 also)"},
      {15, "This is a painful task (2.5/3)\n(Need to beat stage 240 also)"},
      {19, "This is another painful task (1/3)\n(Need to beat stage 300 also)"},
      {22, "Anima, Animus, Anivos!! ...It didn't work... (1,235/25)\n(Need to beat stage 370 also)"},
      {25, "It might be related to slime knowledge (3/25)\n(Need to beat stage 400 also)"},
      {28, "When machine rise, Human fall (0/25)\n(Need to beat stage 430 also)"},
      {32, "Some essence can't be described  (5,000/10,000)\n(Need to beat stage 490 also)"},
      {35, "I forgot what it was.... (" + shortForm(2e9) + "/1,000,000)\n(Need to beat stage 550 also)"},
      {38, "I bet you remember.... (0/2,500,000)\n(Need to beat stage 610 also)"},
      {42, "To infinity... and beyond (or not) (0/2,500,000)\n(Need to beat stage 690 also)"},
      {45, "Did you go beyond infinity? Go even further!!! (0/20,000,000)\n(Need to beat stage 730 also)"},
      {48, "I bet you almost reach the limit (1,234,567/50,000,000)\n(Need to beat stage 775 also)"},
  };
  // Some rows already exceed their goal, such as 1,235 of 25 for location 22, and are still
  // refused because the stage is missing. Both conditions have to hold.
  for (const auto& c : composed) {
    SCOPED_TRACE(c.map);
    EXPECT_FALSE(Hover(c.map));
    EXPECT_EQ(sm.ZoneDescription, c.text);
  }
}

// Opens the fixture's protected members to the case tables. Their lambdas receive a ZoneRuleTest
// reference, and C++ does not let a derived test class reach protected members through a reference
// to its base, hence the public accessors.
class ZoneRuleTest : public ZoneMapTest {
 public:
  GameManager& Gm() { return gm; }
  MonsterPop& Mp() { return mp; }
  StageMap& Sm() { return sm; }
  PlazaPrestige& Pp() { return pp; }
  AcceptChallenge& Ac() { return ac; }
  PetFighting& Pf() { return pf; }
  ClassesMain& Clm() { return clm; }
  SynergyMain& Sym() { return sym; }
  AchievementBattle& Ab() { return ab; }
};

TEST_F(ZoneRuleTest, HoverAndJoinRulesAtTheirThresholds) {
  // p1 to p4 are the portal flags, with 1 for broken. hover and join are separate expectations
  // because the two rules differ for some places: with portal 3 standing, location 30 can be
  // hovered at stage 470 but not joined.
  struct Case {
    const char* what;
    int map;
    double stage;
    int p1, p2, p3, p4;
    bool hover, join;
  };
  // Stage and portal thresholds; everything else met.
  const Case cases[] = {
      {"Z2 at 29", 1, 29, 1, 1, 1, 1, false, false},
      {"Z2 at 30", 1, 30, 1, 1, 1, 1, true, true},
      {"T1 at 165 with its portal standing", 9, 165, 0, 0, 0, 0, true, true},
      {"Z7 needs portal 1", 10, 180, 0, 1, 1, 1, false, false},
      {"T2 needs portal 1 only", 18, 330, 1, 0, 0, 0, true, true},
      {"Z19 hovers on portal 2, joins on portal 3", 30, 470, 1, 1, 0, 1, true, false},
      {"Z24 the same", 37, 610, 1, 1, 0, 1, true, false},
      {"Z19 at 469", 30, 469, 1, 1, 1, 1, false, false},
      {"T4 needs portal 3", 39, 640, 1, 1, 0, 1, false, false},
      {"Z25 needs portal 4", 40, 670, 1, 1, 1, 0, false, false},
      {"SZ5 hovers without portal 1", 15, 240, 0, 1, 1, 1, true, false},
      {"SZ6 hovers without portal 1", 19, 300, 0, 1, 1, 1, true, false},
      {"SZ13 hovers on portal 2", 42, 690, 1, 1, 0, 0, true, false},
      {"Endavers at 800 without portals", 49, 800, 0, 0, 0, 0, true, true},
      {"Endavers at 799", 49, 799, 1, 1, 1, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come before the row's own values, since it overwrites the stage and all four portal
    // flags. It also undoes what the previous row changed.
    OpenAll();
    gm.PetStage = c.stage;
    mp.DimensionalDead = c.p1;
    mp.DimensionalDead2 = c.p2;
    mp.DimensionalDead3 = c.p3;
    mp.DimensionalDead4 = c.p4;
    EXPECT_EQ(Hover(c.map), c.hover);
    // Asks the join rule about the state that Gather collects, without joining, so the current map
    // and the unlock flags stay as they are from row to row.
    EXPECT_EQ(Zones::JoinOpen(Zones::At(c.map), sm.Gather()), c.join);
  }
}

// Each case starts from everything met, then changes one thing.
TEST_F(ZoneRuleTest, TheExtraConditionsAtTheirThresholds) {
  // set changes one thing on the fixture. A lambda without captures converts to this plain
  // function pointer. One expected result is enough because hover and join agree in these cases.
  struct Case {
    const char* what;
    int map;
    void (*set)(ZoneRuleTest&);
    bool open;
  };
  // Rounding differs between the conditions. The prestige count is rounded before it is compared
  // with 3, so 2.5 becomes 2 and fails while 2.51 becomes 3 and passes. The Animist level is not,
  // so 24.9 stays below 25.
  const Case cases[] = {
      {"149 legendaries", 6, [](ZoneRuleTest& t) { t.Ab().BattleLegendMobCurrent = 149; }, false},
      {"34,999 kills", 7, [](ZoneRuleTest& t) { t.Ab().BattleTotalKillCurrent = 34999; }, false},
      {"56,788 special kills", 12, [](ZoneRuleTest& t) { t.Pf().UnlockSpecial4 = 56788; }, false},
      {"56,789 special kills", 12, [](ZoneRuleTest& t) { t.Pf().UnlockSpecial4 = 56789; }, true},
      {"2.5 prestiges round to 2", 15, [](ZoneRuleTest& t) { t.Pp().PlazaPrestigeCount = 2.5; }, false},
      {"2.51 prestiges round to 3", 15, [](ZoneRuleTest& t) { t.Pp().PlazaPrestigeCount = 2.51; }, true},
      {"challenge 9 twice", 19, [](ZoneRuleTest& t) { t.Ac().Challenge9Completion = 2; }, false},
      {"Beastmaster 24", 22, [](ZoneRuleTest& t) { t.Clm().BeastmasterLevel = 24; }, false},
      {"Beastmaster 0 with the old player's pass", 22,
       [](ZoneRuleTest& t) {
         // The pass replaces the level condition altogether, which is why even level 0 is let in.
         t.Clm().BeastmasterLevel = 0;
         t.Sm().OldPlayerSZ7 = 1;
       },
       true},
      {"Animist 24.9", 25, [](ZoneRuleTest& t) { t.Clm().AnimistLevel = 24.9; }, false},
      {"Machinist 24", 28, [](ZoneRuleTest& t) { t.Clm().MachinistLevel = 24; }, false},
      {"sin energy 9,999", 32, [](ZoneRuleTest& t) { t.Sym().SinEnergyCurrent = 9999; }, false},
      {"sin energy spent once joined", 32,
       [](ZoneRuleTest& t) {
         // With the flag set the energy is no longer asked for, so a player who has spent it can
         // still return.
         t.Sym().SinEnergyCurrent = 0;
         t.Sm().SZ10Unlock = 1;
       },
       true},
      {"cos energy spent once joined", 35,
       [](ZoneRuleTest& t) {
         t.Sym().CosEnergyCurrent = 0;
         t.Sm().SZ11Unlock = 1;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenAll();
    // OpenAll does not touch these flags on sm, so one set by an earlier row would stay on and
    // could open a place that a later row expects to be locked.
    sm.OldPlayerSZ7 = 0;
    sm.SZ10Unlock = sm.SZ11Unlock = 0;
    c.set(*this);
    EXPECT_EQ(Hover(c.map), c.open);
    EXPECT_EQ(Zones::JoinOpen(Zones::At(c.map), sm.Gather()), c.open);
  }
}

// Shows that a hover which succeeds does not promise a join: ClickJoin applies the join rule again
// to the place recorded by the hover.
TEST_F(ZoneMapTest, AJoinedFlagOpensTheHoverAloneButTheJoinStillNeedsStageAndPortal) {
  sm.SZ10Unlock = 1;
  gm.PetStage = 0;
  EXPECT_TRUE(Hover(32));
  EXPECT_EQ(sm.SelectMap, 32);
  EXPECT_EQ(sm.ZoneDescription, "Akademik (SZ10)\nAttack: 17,500,000 / Defense: 13,000,000");
  sm.ClickJoin();
  // Still on Z1, although SelectMap names Akademik, because stage 0 fails the join rule.
  EXPECT_EQ(sm.CurrentMap, 0);
  gm.PetStage = 490;
  mp.DimensionalDead3 = 1;
  mp.DimensionalDead = mp.DimensionalDead2 = 1;
  // No second hover is needed, as the refused click left the candidate in place. The sine energy
  // was never set in this test, so the flag alone stands in for it.
  sm.ClickJoin();
  EXPECT_EQ(sm.CurrentMap, 32);
}

TEST_F(ZoneMapTest, ANewGameIsOnZ1AndJoinsZ1BeforeAnyHover) {
  sm.CurrentLocation();
  EXPECT_EQ(sm.MapNameText, "Haunted Forest");
  EXPECT_EQ(sm.Map[0].alpha, 1);
  EXPECT_TRUE(sm.Map[0].interactable && sm.Map[0].blocksRaycasts);
  EXPECT_FALSE(sm.Map[1].interactable || sm.Map[1].blocksRaycasts || sm.Map[2].interactable);
  // A sum of 0 covers both other pages at once; just the page of the current place is visible.
  EXPECT_EQ(sm.Map[1].alpha + sm.Map[2].alpha, 0);
  sm.ClickJoin();
  EXPECT_EQ(sm.CurrentMap, 0);
  // The current map was 0 before the click too, so this flag is what shows that the join really
  // went through.
  EXPECT_TRUE(pf.FightLost);
}

// Uses places whose join index differs from their location number. Hovering Gingerbread House
// records 2, and the click must turn that back into location 6; taking 2 as a location number
// would lead to Sorrow Valley.
TEST_F(ZoneMapTest, JoinsGoThroughTheJoinIndex) {
  OpenAll();
  const struct {
    int hoverMap, joinIndex;
    const char* name;
    int group;
  } joins[] = {{6, 2, "Gingerbread House", 1},
               {19, 18, "Dead Valley", 3},
               {18, 19, "Prehistoric Village", 2},
               {2, 3, "Sorrow Valley", 1},
               {29, 29, "<size=25>Land Of Giants</size>", 2}};
  for (const auto& j : joins) {
    SCOPED_TRACE(j.name);
    // Both values are reset in each round, so the checks below see what this join did and not what
    // the previous one left behind.
    pf.FightLost = false;
    sm.MainMapShown = true;
    ASSERT_TRUE(Hover(j.hoverMap));
    EXPECT_EQ(sm.SelectMap, j.joinIndex);
    sm.ClickJoin();
    EXPECT_EQ(sm.CurrentMap, j.hoverMap);
    EXPECT_EQ(sm.MapNameText, j.name);
    // Groups count from 1 and the Map array from 0, so Dead Valley in group 3 lights Map[2].
    EXPECT_EQ(sm.Map[static_cast<std::size_t>(j.group - 1)].alpha, 1);
    EXPECT_TRUE(pf.FightLost);
    EXPECT_FALSE(sm.MainMapShown);
  }
  // The next frame writes the portal map's name without its size tag.
  sm.Update(0.02f);
  EXPECT_EQ(sm.MapNameText, "Land Of Giants");
}

TEST_F(ZoneMapTest, ALockedHoverLeavesNoCandidateAndTheOtherPlacesKeepIt) {
  gm.PetStage = 29;
  EXPECT_FALSE(Hover(1));
  sm.MouseOverGatheringZone();
  EXPECT_EQ(sm.SelectMap, -1);
  EXPECT_EQ(sm.ZoneDescription, "You need to work hard to get here (Beat Stage 140)");
  // With no candidate the click does nothing, and the untouched FightLost flag shows it.
  sm.ClickJoin();
  EXPECT_FALSE(pf.FightLost);
  gm.PetStage = 175;
  EXPECT_TRUE(Hover(1));
  // The lake is not a place to join, so it changes the description and leaves the candidate at 1.
  // The click that follows therefore still joins Z2.
  sm.MouseOverFishing();
  EXPECT_EQ(sm.SelectMap, 1);
  EXPECT_EQ(sm.ZoneDescription,
            "The Lake\nLearn to be patient, relaxation is the key\nDon't cast spell on this lake to speed thing!!!");
  sm.ClickJoin();
  EXPECT_EQ(sm.CurrentMap, 1);
  // Unlike the lake, this hover drops the candidate.
  sm.MouseOverComingSoon();
  EXPECT_EQ(sm.SelectMap, -1);
  EXPECT_EQ(sm.ZoneDescription, "Coming Soon");
  EXPECT_TRUE(sm.MouseOver("MouseOverCooking"));
  EXPECT_EQ(sm.ZoneDescription,
            "King Kitchen\nI know you aren't really good at cooking, in the worst scenario\nif you burn everything "
            "there is a lake not too far");
  // A name that belongs to no place is reported by returning false.
  EXPECT_FALSE(sm.MouseOver("MouseOverNowhere"));
}

// Kills waiting in OfflineMobKilled hold the minion on its map. A pending 0.5 still lets it go,
// while 1.5 does not.
TEST_F(ZoneMapTest, BankedKillsRefuseJoinsExceptOnAStandingPortal) {
  OpenAll();
  const struct {
    double pending;
    bool joins;
  } cases[] = {{0.5, true}, {1.5, false}, {2.5, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pending);
    // Puts the minion back on Z1 for each row; otherwise a refused join could look accepted
    // because the previous row had already moved it to map 1.
    sm.CurrentMap = 0;
    pf.OfflineMobKilled = c.pending;
    ASSERT_TRUE(Hover(1));
    sm.ClickJoin();
    EXPECT_EQ(sm.CurrentMap, c.joins ? 1 : 0);
  }
  sm.CurrentMap = 9;
  // A broken portal makes map 9 an ordinary map where 40 waiting kills refuse the join. Setting
  // the flag back to 0 lifts that, and the second click succeeds with the same candidate and the
  // same kills.
  mp.DimensionalDead = 1;
  pf.OfflineMobKilled = 40;
  ASSERT_TRUE(Hover(1));
  sm.ClickJoin();
  EXPECT_EQ(sm.CurrentMap, 9);
  mp.DimensionalDead = 0;
  sm.ClickJoin();
  EXPECT_EQ(sm.CurrentMap, 1);
}

TEST_F(ZoneMapTest, KillsBankedOnTheMapLeftAreNotPaidOnTheNewOne) {
  OpenAll();
  mp.DimensionalDead = 0;
  sm.CurrentMap = 9;  // the standing portal lets the minion leave with kills waiting
  pf.OfflineMobKilled = 300;
  ASSERT_TRUE(Hover(1));
  sm.ClickJoin();
  ASSERT_EQ(sm.CurrentMap, 1);
  EXPECT_EQ(pf.OfflineMobKilled, 0);
  // Joining the map one is on keeps them for it.
  pf.OfflineMobKilled = 0.4;
  // The candidate is still map 1, the map the minion is on. A pending 0.4 is too small to refuse
  // the join, so the amount survives because the map does not change.
  sm.ClickJoin();
  EXPECT_EQ(pf.OfflineMobKilled, 0.4);
}

TEST_F(ZoneMapTest, JoiningAFlaggedPlaceSetsItsFlagForGood) {
  OpenAll();
  const struct {
    int map;
    // A pointer to a data member, which lets one loop read a different flag of sm for each place.
    std::int32_t StageMap::*flag;
  } flagged[] = {{32, &StageMap::SZ10Unlock}, {35, &StageMap::SZ11Unlock}, {38, &StageMap::SZ12Unlock},
                 {42, &StageMap::SZ13Unlock}, {45, &StageMap::SZ14Unlock}, {48, &StageMap::SZ15Unlock}};
  for (const auto& f : flagged) {
    SCOPED_TRACE(f.map);
    // Member access binds tighter than the .* operator, so this reads the member of sm that f.flag
    // points to.
    EXPECT_EQ(sm.*f.flag, 0);
    ASSERT_TRUE(Join(f.map));
    EXPECT_EQ(sm.*f.flag, 1);
  }
  // The flag set by the first join now replaces the energy condition. The two calls after this one
  // use numbers just outside 0 to 49, which are refused.
  sym.SinEnergyCurrent = 0;
  EXPECT_TRUE(Join(32));
  EXPECT_FALSE(Join(50));
  EXPECT_FALSE(Join(-1));
}

// brokenNow is the title CurrentLocation writes and brokenFrame the one Update writes on the next
// frame. They differ for the last two portal maps, where the first carries a size tag and the
// second does not.
TEST_F(ZoneMapTest, PortalMapTitlesFollowTheirFlag) {
  const struct {
    int map;
    const char* standing;
    const char* brokenNow;
    const char* brokenFrame;
  } portals[] = {{9, "Dimensional Portal", "Futuristic City", "Futuristic City"},
                 {18, "Dimensional Portal 2", "Prehistoric Village", "Prehistoric Village"},
                 {29, "Dimensional Portal 3", "<size=25>Land Of Giants</size>", "Land Of Giants"},
                 {39, "Dimensional Portal 4", "<size=25>Syrkatop</size>", "Syrkatop"}};
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(portals[p].map);
    sm.CurrentMap = portals[p].map;
    sm.CurrentLocation();
    EXPECT_EQ(sm.MapNameText, portals[p].standing);
    // Portal numbers start at 1 while p starts at 0. Portals broken in earlier rounds stay broken,
    // so each standing title also shows that it depends on its own portal's flag.
    mp.PortalDead(p + 1) = 1;
    sm.CurrentLocation();
    EXPECT_EQ(sm.MapNameText, portals[p].brokenNow);
    sm.Update(0.02f);
    EXPECT_EQ(sm.MapNameText, portals[p].brokenFrame);
  }
  // 50 is one past the last location. Both calls leave the title alone, so the one from the last
  // round remains.
  sm.CurrentMap = 50;
  sm.CurrentLocation();
  sm.Update(0.02f);
  EXPECT_EQ(sm.MapNameText, "Syrkatop");
}

TEST_F(ZoneMapTest, TheWorldMapTurnsItsThreePages) {
  sm.OpenMiniMap();
  EXPECT_TRUE(sm.MainMapShown);
  ASSERT_NE(sm.OCF, nullptr);
  EXPECT_TRUE(sm.OCF->MinionMenuHidden());  // the map covers the minion menu while it is open
  EXPECT_TRUE(sm.BMapShown[0] && sm.IMapShown[0]);
  // Already on the first page, so this changes nothing; the page number does not wrap round to the
  // last one.
  sm.ArrowPrevious();
  EXPECT_EQ(sm.SelectArea, 0);
  sm.ArrowNext();
  sm.ArrowNext();
  // One step more than there are pages left: from page 0 the three calls give 1, 2 and again 2.
  sm.ArrowNext();
  EXPECT_EQ(sm.SelectArea, 2);
  EXPECT_TRUE(sm.BMapShown[2] && sm.IMapShown[2]);
  EXPECT_FALSE(sm.BMapShown[0] || sm.BMapShown[1] || sm.IMapShown[1]);
  sm.CloseMiniMap();
  // Closing has to give the minion menu back, since opening the map hid it.
  EXPECT_FALSE(sm.OCF->MinionMenuHidden());
  sm.OpenMiniMap();
  EXPECT_EQ(sm.SelectArea, 2);  // it opens on the page last turned to
}

}  // namespace
}  // namespace vork
