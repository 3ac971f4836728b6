/*
 * Keeps the rows of the trophy shop in one compile-time array and answers lookups on it. A
 * trophy's index is its place in that array, and the header derives page and position from the
 * index by division, so inserting a row shifts every row behind it. The helpers on top build the
 * optional last arguments of a row, whose types pick the TrophyRow constructor. Assertions check
 * the row count and the contents of each row while compiling. The functions at the end read
 * constant data alone, so they need no set-up and no order of calls.
 */
#include "shops/TrophyTable.h"

#include <iterator>

#include "shops/TrophyMain.h"

namespace vork {
namespace {

using TM = TrophyMain;

// The two rows using this pass the same number as value and as amount, 3 with 3 and 6 with 6. The
// value goes to the bonus field and the amount to the immediate effect, so a change to one has to
// be made to the other to keep them equal.
constexpr TrophySide ReproductionCap(double demons) { return {TrophySideKind::ReproductionCap, demons}; }
// Here too the amount repeats the row's value: 1 with 1 and 3 with 3. The total paid depends on
// the conjuring level at the time of purchase, so the table can hold only the rate.
constexpr TrophySide ConjuringDemons(double perLevel) { return {TrophySideKind::ConjuringDemons, perLevel}; }
// The amount is in seconds, 1800 and 3600 in the table, while both rows write a plain 1 into their
// bonus field. The size of the cut therefore can't be read from the row's value.
constexpr TrophySide GenV2Countdown(double seconds) { return {TrophySideKind::GenV2Countdown, seconds}; }
// Needs no number of its own, so it is a constant and not a function; amount keeps its default of
// 0 and means nothing for this kind.
constexpr TrophySide kMeditationCosts{TrophySideKind::MeditationCosts};
// As with the meditation costs, the kind alone says what to do and amount stays 0. What differs
// between the two rows is the value in the bonus field, 1 or 2.
constexpr TrophySide kDemonMarketPrices{TrophySideKind::DemonMarketPrices};
// The wrapper type makes a fifth argument select the TrophyRow constructor that takes a marker,
// after which a side effect may still follow, as in the MeditationCost2 row. The name is held as a
// view and not copied, so it has to be a string literal or other text that outlives the table.
constexpr TrophyMarker Marker(std::string_view name) { return {name}; }

// Each row: handler, bonus field, cost, value; then the marker's own name and the side effect where they exist.
// The pairs on a page are a first and a stronger second trophy of one bonus.
// clang-format off
constexpr TrophyRow kTable[] = {
    // Page 1.
    {"Spell25", &TM::Spell25Bonus, 10, 0.25},
    {"Spell100", &TM::Spell100Bonus, 60, 1},
    {"Gold25", &TM::Gold25Bonus, 10, 0.25},
    {"Gold100", &TM::Gold100Bonus, 60, 1},
    {"Exp10", &TM::Exp10Bonus, 15, 0.1},
    {"Exp50", &TM::Exp50Bonus, 90, 0.5},
    {"MinionAtk5", &TM::MinionAtk5Bonus, 20, 0.05},
    {"MinionAtk10", &TM::MinionAtk10Bonus, 60, 0.1},
    {"MinionDrop5", &TM::MinionDrop5Bonus, 20, 0.05},
    {"MinionDrop15", &TM::MinionDrop15Bonus, 70, 0.15},
    {"Dungeon15", &TM::Dungeon15Bonus, 25, 0.15},
    {"Dungeon50", &TM::Dungeon50Bonus, 120, 0.5},
    {"SlimeExp10", &TM::SlimeExp10Bonus, 25, 0.1},
    {"SlimeExp25", &TM::SlimeExp25Bonus, 85, 0.25},
    {"SlimeBed1", &TM::SlimeBed1Bonus, 30, 1},
    {"SlimeBed2", &TM::SlimeBed2Bonus, 90, 2},
    // Page 2.
    {"MinionCrit5", &TM::MinionCrit5Bonus, 40, 5},
    {"MinionCrit10", &TM::MinionCrit10Bonus, 100, 10},
    {"MinionDouble5", &TM::MinionDouble5Bonus, 40, 5},
    {"MinionDouble10", &TM::MinionDouble10Bonus, 100, 10},
    {"ReproductionCap1", &TM::ReproductionCap1Bonus, 50, 3, ReproductionCap(3)},
    {"ReproductionCap3", &TM::ReproductionCap3Bonus, 125, 6, ReproductionCap(6)},
    {"ConjuringDemons1", &TM::ConjuringDemons1Bonus, 60, 1, ConjuringDemons(1)},
    {"ConjuringDemons3", &TM::ConjuringDemons3Bonus, 150, 3, ConjuringDemons(3)},
    {"GeneratorCharge1", &TM::GeneratorCharge1Bonus, 40, 1},
    {"GeneratorCharge2", &TM::GeneratorCharge2Bonus, 100, 2},
    {"DungeonHP5", &TM::DungeonHP5Bonus, 40, 0.2},
    {"DungeonHP25", &TM::DungeonHP25Bonus, 200, 0.8},
    {"GatheringRes10", &TM::GatheringRes10Bonus, 30, 0.1},
    {"GatheringRes50", &TM::GatheringRes50Bonus, 180, 0.5},
    {"GatheringExp20", &TM::GatheringExp20Bonus, 40, 0.2},
    {"GatheringExp100", &TM::GatheringExp100Bonus, 250, 1},
    // Page 3.
    {"SlimeMood5", &TM::SlimeMood5Bonus, 60, 0.05},
    {"SlimeMood15", &TM::SlimeMood15Bonus, 240, 0.15},
    {"TrainingExp10", &TM::TrainingExp10Bonus, 80, 0.1},
    {"TrainingExp25", &TM::TrainingExp25Bonus, 300, 0.25},
    {"GatheringSpeed10", &TM::GatheringSpeed10Bonus, 100, 0.1},
    {"GatheringSpeed25", &TM::GatheringSpeed25Bonus, 300, 0.25},
    {"GeneratorTime15", &TM::GeneratorTime15Bonus, 120, 900},
    {"GeneratorTime45", &TM::GeneratorTime45Bonus, 400, 2700},
    {"SlimeAdvSlot1", &TM::SlimeAdvSlot1Bonus, 100, 1},
    {"SlimeAdvSlot2", &TM::SlimeAdvSlot2Bonus, 200, 1},
    {"Vats3", &TM::Vats3Bonus, 80, 3},
    {"Vats6", &TM::Vats6Bonus, 200, 6},
    {"BFDmg25", &TM::BFDmg25Bonus, 100, 0.25},
    {"BFDmg100", &TM::BFDmg100Bonus, 300, 1},
    {"FishMastery10", &TM::FishMastery10Bonus, 125, 0.1},
    {"FishMastery50", &TM::FishMastery50Bonus, 350, 0.5},
    // Page 4.
    {"TempleMax1", &TM::TempleMax1Bonus, 120, 1},
    {"TempleMax3", &TM::TempleMax3Bonus, 400, 3},
    {"SanctuaryMax5", &TM::SanctuaryMax5Bonus, 80, 5},
    {"SanctuaryMax20", &TM::SanctuaryMax20Bonus, 360, 20},
    {"Perks10", &TM::Perks10Bonus, 100, 0.1},
    {"Perks30", &TM::Perks30Bonus, 350, 0.3},
    {"BFDE10", &TM::BFDE10Bonus, 100, 0.1},
    {"BFDE30", &TM::BFDE30Bonus, 350, 0.3},
    {"ClassesExp10", &TM::ClassesExp10Bonus, 150, 0.1},
    {"ClassesExp25", &TM::ClassesExp25Bonus, 425, 0.25},
    {"BFSMN5", &TM::BFSMN5Bonus, 100, 0.05},
    {"BFSMN20", &TM::BFSMN20Bonus, 450, 0.2},
    {"MinionCritDmg5", &TM::MinionCritDmg5Bonus, 125, 0.05},
    {"MinionCritDmg20", &TM::MinionCritDmg20Bonus, 500, 0.2},
    {"FishCaught1", &TM::FishCaught1Bonus, 200, 1},
    {"FishCaught2", &TM::FishCaught2Bonus, 600, 2},
    // Page 5.
    {"SpellLevel1", &TM::SpellLevel1Bonus, 350, 1},
    {"SpellLevel3", &TM::SpellLevel3Bonus, 1200, 3},
    {"MinionLabLevel1", &TM::MinionLabLevel1Bonus, 250, 1},
    {"MinionLabLevel2", &TM::MinionLabLevel2Bonus, 700, 2},
    {"SlimeLabLevel1", &TM::SlimeLabLevel1Bonus, 600, 1},
    {"SlimeLabLevel2", &TM::SlimeLabLevel2Bonus, 1750, 2},
    {"BossTime5", &TM::BossTime5Bonus, 550, 300},
    {"BossTime10", &TM::BossTime10Bonus, 1600, 600},
    {"ClassesCharge1", &TM::ClassesCharge1Bonus, 300, 1},
    {"ClassesCharge2", &TM::ClassesCharge2Bonus, 750, 1},
    {"BFTimer10", &TM::BFTimer10Bonus, 400, 0.1},
    {"BFTimer20", &TM::BFTimer20Bonus, 1000, 0.2},
    {"FasterStage1", &TM::FasterStage1Bonus, 500, 0.2},
    {"FasterStage2", &TM::FasterStage2Bonus, 1250, 0.3},
    {"BDRequirement100", &TM::BDRequirement100Bonus, 750, 100},
    {"BDRequirement200", &TM::BDRequirement200Bonus, 2000, 200},
    // Page 6.
    {"SynergyExp10", &TM::SynergyExp10Bonus, 300, 0.1},
    {"SynergyExp20", &TM::SynergyExp20Bonus, 800, 0.2},
    {"SynergySpeed5", &TM::SynergySpeed5Bonus, 550, 0.05},
    {"SynergySpeed10", &TM::SynergySpeed10Bonus, 1300, 0.1},
    {"SynergyPow10", &TM::SynergyPow10Bonus, 450, 0.1},
    {"SynergyPow20", &TM::SynergyPow20Bonus, 1100, 0.2},
    {"MinionRarity10", &TM::MinionRarity10Bonus, 350, 0.1},
    {"MinionRarity20", &TM::MinionRarity20Bonus, 900, 0.2},
    {"GenV2Charge2", &TM::GenV2Charge2Bonus, 400, 2},
    {"GenV2Charge4", &TM::GenV2Charge4Bonus, 1000, 4},
    {"GenV2Time1", &TM::GenV2Time1Bonus, 500, 1, GenV2Countdown(1800)},
    {"GenV2Time2", &TM::GenV2Time2Bonus, 1200, 1, GenV2Countdown(3600)},
    {"MinionLabCap1", &TM::MinionLabCap1Bonus, 250, 1},
    {"MinionLabCap2", &TM::MinionLabCap2Bonus, 700, 1},
    {"ReprodV2Timer1", &TM::ReprodV2Timer1Bonus, 400, 1000},
    {"ReprodV2Timer2", &TM::ReprodV2Timer2Bonus, 1000, 1000},
    // Page 7.
    {"MeditationCost1", &TM::MeditationCost1Bonus, 700, 0.2, kMeditationCosts},
    {"MeditationCost2", &TM::MeditationCost2Bonus, 1500, 0.3, Marker("MeditationCost2NotBoguht"), kMeditationCosts},
    {"AutoQuestLimit5k", &TM::AutoQuestLimit5kBonus, 700, 5000},
    {"AutoQuestLimit10k", &TM::AutoQuestLimit10kBonus, 1500, 10000},
    {"SlimeAutoAdvance3", &TM::SlimeAutoAdvance3Bonus, 750, 3},
    {"SlimeAutoAdvance7", &TM::SlimeAutoAdvance7Bonus, 1750, 6},
    {"GenV2Bonus15", &TM::GenV2Bonus15Bonus, 1000, 0.15},
    {"GenV2Bonus35", &TM::GenV2Bonus35Bonus, 2500, 0.35},
    {"AlchVats1", &TM::AlchVats1Bonus, 1000, 1},
    {"AlchVats2", &TM::AlchVats2Bonus, 2500, 2},
    {"SpecialFishing10", &TM::SpecialFishing10Bonus, 750, 600, Marker("SpecialFishingTimer10NotBought")},
    {"SpecialFishing20", &TM::SpecialFishing20Bonus, 1800, 1200, Marker("SpecialFishingTimer20NotBought")},
    {"DailyReward30", &TM::DailyReward30Bonus, 1200, 0.3},
    {"DailyReward70", &TM::DailyReward70Bonus, 3250, 0.7},
    {"DemonMarket1", &TM::DemonMarket1Bonus, 2000, 1, kDemonMarketPrices},
    {"DemonMarket2", &TM::DemonMarket2Bonus, 5000, 2, kDemonMarketPrices},
    // Page 8.
    {"AutoFeeder3", &TM::AutoFeeder3Bonus, 250, 1},
    {"AutoFeeder9", &TM::AutoFeeder9Bonus, 1000, 1},
    {"SynergyEnergy30", &TM::SynergyEnergy30Bonus, 500, 0.3},
    {"SynergyEnergy70", &TM::SynergyEnergy70Bonus, 1750, 0.7},
    {"ArenaSkill30", &TM::ArenaSkill30Bonus, 750, 0.3},
    {"ArenaSkill70", &TM::ArenaSkill70Bonus, 2500, 0.7},
    {"ArenaTokenReward15", &TM::ArenaTokenReward15Bonus, 750, 0.15},
    {"ArenaTokenReward35", &TM::ArenaTokenReward35Bonus, 2500, 0.35},
    {"ArenaExp15", &TM::ArenaExp15Bonus, 750, 0.15},
    {"ArenaExp35", &TM::ArenaExp35Bonus, 2500, 0.35},
    {"ArenaNuke5", &TM::ArenaNuke5Bonus, 1000, 1},
    {"ArenaNuke15", &TM::ArenaNuke15Bonus, 3500, 1},
    {"DumpResetTimer6", &TM::DumpResetTimer6Bonus, 750, 21600},
    {"DumpResetTimer18", &TM::DumpResetTimer18Bonus, 2500, 64800},
    {"DumpReset1", &TM::DumpReset1Bonus, 1500, 1},
    {"DumpReset3", &TM::DumpReset3Bonus, 5000, 1},
    // Page 9.
    {"SynV2RefBonus30", &TM::SynV2RefBonus30Bonus, 1000, 1},
    {"SynV2RefBonus70", &TM::SynV2RefBonus70Bonus, 3000, 1},
    {"SynV2PureBonus30", &TM::SynV2PureBonus30Bonus, 1000, 1},
    {"SynV2PureBonus70", &TM::SynV2PureBonus70Bonus, 3000, 1},
    {"SynV2MechExp30", &TM::SynV2MechExp30Bonus, 1000, 1},
    {"SynV2MechExp70", &TM::SynV2MechExp70Bonus, 3000, 1},
    {"BabyDemonExp15", &TM::BabyDemonExp15Bonus, 2500, 1},
    {"BabyDemonExp35", &TM::BabyDemonExp35Bonus, 7500, 1},
    {"ShadowCostReduc5", &TM::ShadowCostReduc5Bonus, 2000, 1},
    {"ShadowCostReduc15", &TM::ShadowCostReduc15Bonus, 7500, 1},
    {"ClassesExp50", &TM::ClassesExp50Bonus, 2000, 1},
    {"ClassesExp150", &TM::ClassesExp150Bonus, 7500, 1},
    {"ReincBonus50", &TM::ReincBonus50Bonus, 5000, 1},
    {"ReincBonus150", &TM::ReincBonus150Bonus, 12500, 1},
    {"SpellGoldExpDung50", &TM::SpellGoldExpDung50Bonus, 4000, 1},
    {"SpellGoldExpDung150", &TM::SpellGoldExpDung150Bonus, 10000, 1},
    // Page 10.
    {"AMBoostBaby5", &TM::AMBoostBaby5Bonus, 10000, 1},
    {"AMBoostBaby15", &TM::AMBoostBaby15Bonus, 40000, 1},
    {"BHLvlReduceBHCost1", &TM::BHLvlReduceBHCost1Bonus, 15000, 1},
    {"BHLvlReduceBHCost3", &TM::BHLvlReduceBHCost3Bonus, 60000, 1},
    {"NukeFishing200", &TM::NukeFishing200Bonus, 5000, 1},
    {"NukeFishing500", &TM::NukeFishing500Bonus, 15000, 1},
    {"SlimeAutoRecycle15", &TM::SlimeAutoRecycle15Bonus, 7500, 1},
    {"SlimeAutoRecycle35", &TM::SlimeAutoRecycle35Bonus, 20000, 1},
    {"DarkmatterRefCap100", &TM::Darkmatter100Bonus, 5000, 1, Marker("Darkmatter100NotBought")},
    {"DarkmatterRefCap300", &TM::Darkmatter300Bonus, 15000, 1, Marker("Darkmatter300NotBought")},
    {"IFChallenge15", &TM::IFChallenge15Bonus, 10000, 1},
    {"IFChallenge35", &TM::IFChallenge35Bonus, 25000, 1},
    {"EndaversItemLevel15", &TM::EndaversDrop15Bonus, 5000, 1, Marker("EndaversItemDrop15NotBought")},
    {"EndaversItemLevel35", &TM::EndaversDrop35Bonus, 10000, 1, Marker("EndaversItemDrop35NotBought")},
};
// clang-format on

static_assert(std::size(kTable) == kTrophyCount, "one row per trophy");
// Worked through: (10 - 1) * 16 + 14 - 1 = 157, the last index of 158 rows, while position 15
// would give 158 and so yields -1. Adding a trophy to page 10 means changing kTrophyCount and this
// line together with the table.
static_assert(TrophyIndex(10, 14) == kTrophyCount - 1 && TrophyIndex(10, 15) == -1, "page 10 holds fourteen");

// Being constexpr, it lets the assertion below loop over the table during compilation, so the
// check costs nothing at run time. One bad row is enough to fail the build, but the message does
// not say which row it was.
constexpr bool ValuesWritten() {
  for (const TrophyRow& row : kTable) {
    // The cost must be above 0, so no row can be free or pay points out. A null member pointer
    // would compile in a row without complaint and only go wrong when a purchase writes through
    // it.
    if (row.value == 0 || row.cost <= 0 || row.bonus == nullptr) return false;
  }
  return true;
}
static_assert(ValuesWritten(), "a bought trophy is told by its field not being 0");

// Indexed by page - 1, so the 300 in fourth place belongs to page 4. The array takes its size from
// kTrophyPageCount: if that grows and no stage is added here, the new entry is silently 0 and the
// page counts as open from the start.
constexpr int kPageStage[kTrophyPageCount] = {0, 150, 225, 300, 350, 425, 500, 600, 700, 800};

}  // namespace

// The span points at the static table itself, so it stays valid for the whole run and may be kept.
// Its length is kTrophyCount, as asserted above.
std::span<const TrophyRow> Trophies() { return kTable; }
// The index is not checked and must lie between 0 and kTrophyCount - 1. TrophyIndex and
// TrophyIndexOf answer -1 for no trophy, so their result has to be tested before it is passed on
// here.
const TrophyRow& Trophy(int index) { return kTable[index]; }

// A plain search from the first row, comparing the full handler with case counted. "Gold25" is the
// third row and gives 2, while "gold25" or an empty string gives -1. Were two rows to share a
// handler, the earlier would win.
int TrophyIndexOf(std::string_view handler) {
  for (int k = 0; k < kTrophyCount; ++k) {
    if (kTable[k].handler == handler) return k;
  }
  return -1;
}

// Builds a new string on each call, so the result does not depend on the row's lifetime. "Spell25"
// has no marker and gives "Spell25NotBought"; "DarkmatterRefCap100" has one and gives
// "Darkmatter100NotBought".
std::string TrophyMarkerName(const TrophyRow& row) {
  // An empty marker is the sign that the row has none. The stored name is otherwise returned
  // letter for letter, with nothing appended, so a row must spell it out in full, ending included.
  return row.marker.empty() ? std::string(row.handler) + "NotBought" : std::string(row.marker);
}

// The range test keeps page - 1 inside the array: page 10 reads entry 9 and gives 800. A page
// outside 1 to 10 gives 0, the same answer as page 1, so a caller can't recognise a wrong page by
// the result.
int TrophyPageStage(int page) { return page >= 1 && page <= kTrophyPageCount ? kPageStage[page - 1] : 0; }

}  // namespace vork
