/*
 * Keeps the adventure locations as a table fixed at compile time and answers questions about them
 * from one row plus an Inputs snapshot, so no player state lives here. Static assertions check the
 * join indices and a few fixed rows during the build, and a reverse map from join index to row is
 * derived from the same table. JoinOpen and HoverOpen share the portal and extra-condition helpers
 * but treat the hover's portal and the unlock flag differently. The text functions build a key
 * from the row, look it up in a text file loaded on first use and fill in the figures.
 */
#include "adventure/ZoneTable.h"

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"

namespace vork::Zones {
namespace {

// One portal serves the join and the hover: Stage(180, 1) gives {180, 1, 1}. Stage(30) leaves both
// portals at 0, which PortalBroken takes as no portal needed. A third argument, even 0, picks the
// other overload, so Stage(240, 1, 0) asks for portal 1 on joining and for none on hovering.
constexpr Gate Stage(double stage, int portal = 0) { return {stage, portal, portal}; }
// The hover asks for another portal than the join.
constexpr Gate Stage(double stage, int portal, int hoverPortal) { return {stage, portal, hoverPortal}; }
// Works on a copy of the Stage result, so the calls nest inside a row and stay constant
// expressions. Leaving out the unlock flag gives 0, which makes JoinOpen and HoverOpen pass over
// the flag.
constexpr Gate Needs(Gate g, Extra extra, double threshold, int unlockFlag = 0) {
  g.extra = extra;
  g.threshold = threshold;
  g.unlockFlag = unlockFlag;
  return g;
}
// The portal that stands on this map is not the portal its gate asks for: T2 owns portal 2 but
// needs portal 1 broken. The row's own name is kept as the broken name and may carry a size tag,
// while frameName is the plain form.
constexpr Location Portal(Location l, int own, std::string_view standingName, std::string_view frameName) {
  l.ownPortal = own;
  l.standingName = standingName;
  l.frameName = frameName;
  return l;
}
// Rows without this wrapper keep 0 for both figures.
constexpr Location Figures(Location l, double attack, double defense) {
  l.attack = attack;
  l.defense = defense;
  return l;
}
using X = Extra;

// Each row: code, name, map group, join index, the rule (Stage(best stage, portal[, hover's portal]), with
// Needs(extra condition, threshold[, unlock flag])), then the hover, join and spawner names; Portal(...) adds
// a portal map's portal and names, Figures(...) the foes' figures.
// clang-format off
constexpr std::array<Location, kLocations> kTable = {{
    {"Z1", "Haunted Forest", 1, 0, Stage(0), "MouseOverZone1", "SelectZone1", "Zone1"},
    {"Z2", "Magic Glade", 1, 1, Stage(30), "MouseOverZone2", "SelectZone2", "Zone2"},
    {"Z3", "Sorrow Valley", 1, 3, Stage(60), "MouseOverZone3", "SelectZone3", "Zone3"},
    {"Z4", "Mountain Path", 2, 4, Stage(90), "MouseOverZone4", "SelectZone4", "Zone4"},
    {"Z5", "Infernal Canyon", 2, 6, Stage(120), "MouseOverZone5", "SelectZone5", "Zone5"},
    {"Z6", "Illusion Grotto", 2, 7, Stage(150), "MouseOverZone6", "SelectZone6", "Zone6"},
    {"SZ1", "Gingerbread House", 1, 2, Needs(Stage(30), X::LegendKills, 150),
     "MouseOverGingerBreadHouse", "SelectGingerBreadHouse", "GingerBreadHouse"},
    {"SZ2", "Gigantic Nest", 2, 5, Needs(Stage(90), X::TotalKills, 35000),
     "MouseOverGiganticNest", "SelectGiganticNest", "GiganticNest"},
    {"SZ3", "Phantom Farm", 1, 8, Needs(Stage(150), X::PetLevel, 70),
     "MouseOverPhantomFarm", "SelectPhantomFarm", "PhantomFarm"},
    Portal({"T1", "Futuristic City", 2, 9, Stage(165),
            "MouseOverZone7", "SelectDimensionalPortal", "FuturisticZone"},
           1, "Dimensional Portal", "Futuristic City"),
    {"Z7", "Ani-mension", 1, 10, Stage(180, 1), "MouseOverZone8", "SelectDim1", "Zone7"},
    {"Z8", "Ani-mension part 2", 1, 11, Stage(200, 1), "MouseOverZone9", "SelectDim2", "Zone8"},
    {"SZ4", "Camp CGI", 1, 12, Needs(Stage(200, 1), X::Special4, 56788),
     "MouseOverCampCGI", "SelectCampCGI", "CampCGI"},
    {"Z9", "Idle-mension", 3, 13, Stage(220, 1), "MouseOverZone10", "SelectDim3", "Zone9"},
    {"Z10", "Idle-mension 2", 3, 14, Stage(240, 1), "MouseOverZone11", "SelectDim4", "Zone10"},
    {"SZ5", "Excavation Site", 3, 15, Needs(Stage(240, 1, 0), X::PlazaPrestige, 3),
     "MouseOverExcavationSite", "SelectExcavationSite", "ExcavationSite"},
    {"Z11", "Movie-mension 2", 2, 16, Stage(270, 1), "MouseOverZone12", "SelectDim5", "Zone11"},
    {"Z12", "Movie-mension 1", 2, 17, Stage(300, 1), "MouseOverZone13", "SelectDim6", "Zone12"},
    Portal({"T2", "Prehistoric Village", 2, 19, Stage(330, 1),
            "MouseOverZone14", "SelectDimensionalPortal2", "PrehistoricZone"},
           2, "Dimensional Portal 2", "Prehistoric Village"),
    {"SZ6", "Dead Valley", 3, 18, Needs(Stage(300, 1, 0), X::Challenge9, 2),
     "MouseOverDeadValley", "SelectDeadValley", "DeadValley"},
    {"Z13", "<size=25>Ancient Egypt - 150 BC</size>", 2, 20, Stage(350, 2),
     "MouseOverZone15", "SelectZone13", "Zone13"},
    {"Z14", "<size=20>Imperium Romanum - 100 AD</size>", 1, 21, Stage(370, 2),
     "MouseOverZone16", "SelectZone14", "Zone14"},
    {"SZ7", "Raqmu", 1, 22, Needs(Stage(370, 2), X::Beastmaster, 25), "MouseOverRaqmu", "SelectRaqmu", "Raqmu"},
    {"Z15", "<size=25>Kattegat - 750 AD</size>", 1, 23, Stage(385, 2), "MouseOverZone17", "SelectZone15", "Zone15"},
    {"Z16", "Edo - 1200 AD", 1, 24, Stage(400, 2), "MouseOverZone18", "SelectZone16", "Zone16"},
    {"SZ8", "Tikal", 1, 25, Needs(Stage(400, 2), X::Animist, 25), "MouseOverTikal", "SelectTikal", "Tikal"},
    {"Z17", "<size=25>Paris - 1800 AD</size>", 1, 26, Stage(415, 2), "MouseOverZone19", "SelectZone17", "Zone17"},
    {"Z18", "<size=25>New-York - 1944 AD</size>", 1, 27, Stage(430, 2), "MouseOverZone20", "SelectZone18", "Zone18"},
    {"SZ9", "Birnat", 3, 28, Needs(Stage(430, 2), X::Machinist, 25), "MouseOverBirnat", "SelectBirnat", "Birnat"},
    Portal({"T3", "<size=25>Land Of Giants</size>", 2, 29, Stage(450, 2),
            "MouseOverZone21", "SelectDimensionalPortal3", "LandOfGiants"},
           3, "Dimensional Portal 3", "Land Of Giants"),
    {"Z19", "Vegalas Strip", 3, 30, Stage(470, 3, 2), "MouseOverZone22", "SelectZone19", "Zone19"},
    {"Z20", "Little China", 3, 31, Stage(490, 3, 2), "MouseOverZone23", "SelectZone20", "Zone20"},
    {"SZ10", "Akademik", 3, 32, Needs(Stage(490, 3, 2), X::SinEnergy, 10000, 10),
     "MouseOverAkademik", "SelectAkademik", "SZ10"},
    {"Z21", "Myrddin", 1, 33, Stage(520, 3, 2), "MouseOverZone24", "SelectZone21", "Zone21"},
    {"Z22", "Voudlar", 1, 34, Stage(550, 3, 2), "MouseOverZone25", "SelectZone22", "Zone22"},
    {"SZ11", "Certipol", 2, 35, Needs(Stage(550, 3, 2), X::CosEnergy, 1e6, 11),
     "MouseOverCertipol", "SelectCertipol", "SZ11"},
    {"Z23", "Metuchen", 2, 36, Stage(580, 3, 2), "MouseOverZone26", "SelectZone23", "Zone23"},
    {"Z24", "Ocala", 2, 37, Stage(610, 3, 2), "MouseOverZone27", "SelectZone24", "Zone24"},
    {"SZ12", "Kartnak", 2, 38, Needs(Stage(610, 3, 2), X::TanEnergy, 2.5e6, 12),
     "MouseOverKartnak", "SelectKartnak", "SZ12"},
    Portal({"T4", "<size=25>Syrkatop</size>", 2, 39, Stage(640, 3),
            "MouseOverZone28", "SelectDimensionalPortal4", "Syrkatop"},
           4, "Dimensional Portal 4", "Syrkatop"),
    {"Z25", "Krekzug", 2, 40, Stage(670, 4), "MouseOverZone29", "SelectZone25", "Zone25"},
    Figures({"Z26", "Aveston", 2, 41, Stage(690, 4), "MouseOverZone30", "SelectZone26", "Zone26"}, 1.5e9, 1.2e9),
    Figures({"SZ13", "Beturd", 2, 42, Needs(Stage(690, 4, 2), X::PureRomos, 2.5e6, 13),
             "MouseOverBeturd", "SelectBeturd", "SZ13"}, 2e9, 1.6e9),
    Figures({"Z27", "Vanaziel", 3, 43, Stage(710, 4), "MouseOverZone31", "SelectZone27", "Zone27"}, 3e9, 2.4e9),
    Figures({"Z28", "Zhayolm", 3, 44, Stage(730, 4), "MouseOverZone32", "SelectZone28", "Zone28"}, 4.5e9, 3.6e9),
    Figures({"SZ14", "Quitarp", 3, 45, Needs(Stage(730, 4, 2), X::PureAtomos, 2e7, 14),
             "MouseOverQuitarp", "SelectQuitarp", "SZ14"}, 5e9, 4e9),
    Figures({"Z29", "Habanas", 1, 46, Stage(750, 4), "MouseOverZone33", "SelectZone29", "Zone29"}, 7.5e9, 6e9),
    Figures({"Z30", "Hellway", 3, 47, Stage(775, 4), "MouseOverZone34", "SelectZone30", "Zone30"}, 1e10, 8e9),
    Figures({"SZ15", "Cynera", 3, 48, Needs(Stage(775, 4, 2), X::PurePomos, 5e7, 15),
             "MouseOverCynera", "SelectCynera", "SZ15"}, 2.5e10, 1.5e10),
    {"", "Endavers", 3, 49, Stage(800), "MouseOverEndavers", "SelectEndavers", "Zone31"},
}};
// clang-format on

constexpr bool JoinIndicesArePermutation() {
  // With as many rows as indices, being in range and free of duplicates is enough to prove that
  // each index occurs exactly once.
  std::array<bool, kLocations> seen{};
  for (const Location& l : kTable) {
    if (l.joinIndex < 0 || l.joinIndex >= kLocations || seen[static_cast<std::size_t>(l.joinIndex)]) return false;
    seen[static_cast<std::size_t>(l.joinIndex)] = true;
  }
  return true;
}
// MakeMapOfJoin relies on this: a repeated index would overwrite one row's entry and leave another
// slot at 0, which would read as map 0.
static_assert(JoinIndicesArePermutation(), "every join index names one location");
// A row's position is its location number, so a row inserted or removed further up would renumber
// what follows. These rows are pinned so that such a shift stops the build.
static_assert(kTable[9].ownPortal == 1 && kTable[18].ownPortal == 2 && kTable[29].ownPortal == 3 &&
                  kTable[39].ownPortal == 4,
              "the portal maps in location order");
static_assert(kTable[49].spawner == "Zone31" && kTable[49].code.empty(), "Endavers last");

constexpr std::array<int, kLocations> MakeMapOfJoin() {
  std::array<int, kLocations> out{};
  // Inverts the joinIndex column: SZ1 is row 6 with join index 2, so out[2] becomes 6.
  for (int m = 0; m < kLocations; ++m) out[static_cast<std::size_t>(kTable[static_cast<std::size_t>(m)].joinIndex)] = m;
  return out;
}
constexpr std::array<int, kLocations> kMapOfJoin = MakeMapOfJoin();

// A hover text of adventure/zones.txt.
const std::string& Text(std::string_view key) {
  // Constructed on the first call and kept for the rest of the program, so later lookups reuse the
  // same object.
  static const content::KeyedTextFile texts("adventure/zones.txt");
  return texts[key];
}

// Portals count from 1 and the array from 0, and the test for 0 must come first so that the index
// never becomes -1. Only the value 1 opens a gate, whereas LocationName and OpenText treat just 0
// as standing, so the two tests are not interchangeable.
bool PortalBroken(const Inputs& in, int portal) {
  return portal == 0 || in.portalDead[static_cast<std::size_t>(portal - 1)] == 1;
}

// Covers the six resources whose locations also carry an unlock flag. ExtraHolds and LockedText
// both reach it through their default case, so the rule and the shown progress read the same
// number.
double Amount(Extra e, const Inputs& in) {
  switch (e) {
    case Extra::SinEnergy: return in.sinEnergy;
    case Extra::CosEnergy: return in.cosEnergy;
    case Extra::TanEnergy: return in.tanEnergy;
    case Extra::PureRomos: return in.pureRomos;
    case Extra::PureAtomos: return in.pureAtomos;
    case Extra::PurePomos: return in.purePomos;
    default: return 0;
  }
}

// Flags 10..15 map to slots 0..5, so flag 12 reads slot 2. The lower bound is tested first because
// a row without a flag holds 0, which would index at -10.
bool FlagSet(const Location& l, const Inputs& in) {
  return l.gate.unlockFlag >= 10 && in.szUnlock[static_cast<std::size_t>(l.gate.unlockFlag - 10)] > 0;
}

// The extra condition alone (the energy and pure-resource ones without their unlock flag).
bool ExtraHolds(const Location& l, const Inputs& in) {
  // A new Extra value without its own case here falls to the default and is compared as the amount
  // 0 until Amount knows it too.
  switch (l.gate.extra) {
    case Extra::None: return true;
    case Extra::LegendKills: return in.legendKills >= l.gate.threshold;
    case Extra::TotalKills: return in.totalKills >= l.gate.threshold;
    case Extra::PetLevel: return in.petLevel >= l.gate.threshold;
    // Strictly greater, unlike most of the other conditions: with the threshold 56788, the value
    // 56788 still fails and 56789 passes.
    case Extra::Special4: return in.unlockSpecial4 > l.gate.threshold;
    case Extra::PlazaPrestige:
      // Rounding comes before the comparison, so with the threshold 3 a count of 2.6 becomes 3 and
      // passes, while 2.5 goes to the even 2 and fails.
      return static_cast<double>(cs::Round(cs::Single(in.plazaPrestigeCount))) >= l.gate.threshold;
    // Also strict: the threshold 2 needs a completion of 3.
    case Extra::Challenge9: return in.challenge9Completion > l.gate.threshold;
    // The old-player value replaces only the level requirement; the callers still ask for the
    // stage and the portal.
    case Extra::Beastmaster: return in.beastmaster >= l.gate.threshold || in.oldPlayerSZ7 > 0;
    case Extra::Animist: return in.animist >= l.gate.threshold;
    case Extra::Machinist: return in.machinist >= l.gate.threshold;
    default: return Amount(l.gate.extra, in) >= l.gate.threshold;
  }
}

}  // namespace

// Indexes without a range check, so the caller must hold a valid map number. JoinIndexOfMap tests
// its argument before it calls this.
const Location& At(int map) { return kTable[static_cast<std::size_t>(map)]; }
const std::array<Location, kLocations>& All() { return kTable; }

int MapOfJoinIndex(int joinIndex) {
  return joinIndex < 0 || joinIndex >= kLocations ? -1 : kMapOfJoin[static_cast<std::size_t>(joinIndex)];
}
int JoinIndexOfMap(int map) { return map < 0 || map >= kLocations ? -1 : At(map).joinIndex; }

// Compares the whole name, case included, and returns the first row that matches.
int MapOfHover(std::string_view hover) {
  for (int m = 0; m < kLocations; ++m)
    if (At(m).hover == hover) return m;
  return -1;
}

bool JoinOpen(const Location& l, const Inputs& in) {
  // The negated >= also refuses a stage that is not a number, which a plain < would let through.
  if (!(in.petStage >= l.gate.stage) || !PortalBroken(in, l.gate.portal)) return false;
  // The flag stands in for the extra condition alone. SZ10 still needs stage 490 and portal 3
  // broken, and then either 10000 of its energy or its flag.
  if (l.gate.unlockFlag != 0) return ExtraHolds(l, in) || FlagSet(l, in);
  return ExtraHolds(l, in);
}

// Asks for hoverPortal where JoinOpen asks for portal. The flag sits outside the whole conjunction
// here, so a flagged SZ10 opens its hover even at stage 100, where JoinOpen still refuses.
bool HoverOpen(const Location& l, const Inputs& in) {
  // The six flagged places: once joined, the flag alone opens the hover.
  if (l.gate.unlockFlag != 0)
    return (in.petStage >= l.gate.stage && PortalBroken(in, l.gate.hoverPortal) && ExtraHolds(l, in)) || FlagSet(l, in);
  return in.petStage >= l.gate.stage && PortalBroken(in, l.gate.hoverPortal) && ExtraHolds(l, in);
}

std::string_view TextKey(const Location& l) { return l.code.empty() ? l.name : l.code; }

std::string OpenText(const Location& l, const Inputs& in) {
  // Testing ownPortal first keeps the index from becoming -1 on maps without a portal of their
  // own.
  const bool standing = l.ownPortal != 0 && in.portalDead[static_cast<std::size_t>(l.ownPortal - 1)] == 0;
  // T1 reads "T1.standing" while its portal flag is 0 and "T1.open" afterwards; a map without a
  // portal, such as Z5, uses "Z5.open" throughout.
  const std::string key = std::string(TextKey(l)) + (standing ? ".standing" : ".open");
  const std::string attack = StringUtils::ToShortString(l.attack, 9, 3, in.numberFormat);
  const std::string defense = StringUtils::ToShortString(l.defense, 9, 3, in.numberFormat);
  // Both figures are passed for every location, formatted from 0 where the row has none.
  return content::Fill(key, Text(key), {{"attack", attack}, {"defense", defense}});
}

std::string LockedText(const Location& l, const Inputs& in) {
  const std::string key = std::string(TextKey(l)) + ".locked";
  std::string value;  // the player's progress towards the extra condition
  // Each case formats the same input that ExtraHolds compares. The default serves the six
  // resources; for the kill counts, the pet level and rows without a condition, Amount yields 0.
  switch (l.gate.extra) {
    case Extra::Special4: value = std::to_string(in.unlockSpecial4); break;
    // Shows the count as it is, not the rounded value the rule compares.
    case Extra::PlazaPrestige: value = FormatDouble(in.plazaPrestigeCount); break;
    case Extra::Challenge9: value = std::to_string(in.challenge9Completion); break;
    case Extra::Beastmaster: value = FormatDouble(in.beastmaster, "N0"); break;
    case Extra::Animist: value = FormatDouble(in.animist, "N0"); break;
    case Extra::Machinist: value = FormatDouble(in.machinist, "N0"); break;
    default: value = StringUtils::ToShortString(Amount(l.gate.extra, in), 9, 3, in.numberFormat); break;
  }
  return content::Fill(key, Text(key), {{"value", value}});
}

std::string_view LocationName(const Location& l, const Inputs& in) {
  // The same standing test as in OpenText, so name and description change together. The returned
  // view points at the table's string literals and stays valid after the call.
  if (l.ownPortal != 0 && in.portalDead[static_cast<std::size_t>(l.ownPortal - 1)] == 0) return l.standingName;
  return l.name;
}

}  // namespace vork::Zones
