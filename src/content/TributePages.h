// The pages of the Synergy V2 window as data: the exchange's prices, the converter's twenty panels, the
// thirty-six mech panels with their handlers' names as the game spells them, and the nine page openers. The
// shapes that use them are in synergy/ (TributeMain, TributePageTexts).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vork::content::tribute {

// A resource is an index from 0 to 3 in this order, shared by the rows of kExchangePrices,
// ConverterPanel::resource, ConverterCode, the mech table's blocks of nine and
// Opener::mechResource, so the resources can only be reordered in all of them together.
inline constexpr int kResources = 4;  // Comos, Romos, Atomos, Pomos
inline constexpr int kEnergies = 3;   // Sin, Cos, Tan
inline constexpr std::array<std::string_view, kResources> kResourceNames{"Comos", "Romos", "Atomos", "Pomos"};
inline constexpr std::array<std::string_view, kEnergies> kEnergyNames{"Sin", "Cos", "Tan"};

// ---- the exchange ------------------------------------------------------------------------------------------

// Energy per unit of resource, by resource then energy: 5 : 2.5 : 1 for Sin, Cos and Tan.
// clang-format off
inline constexpr std::array<std::array<double, kEnergies>, kResources> kExchangePrices{{
    //   Sin              Cos              Tan
    {    5'000'000,       2'500'000,       1'000'000},  // Comos
    {   25'000'000,      12'500'000,       5'000'000},  // Romos
    {  250'000'000,     125'000'000,      50'000'000},  // Atomos
    {5'000'000'000,   2'500'000'000,   1'000'000'000},  // Pomos
}};
// clang-format on
static_assert(kExchangePrices[3][0] == 5 * kExchangePrices[3][2] && kExchangePrices[0][1] * 2 == kExchangePrices[0][0]);

// ---- the converter -----------------------------------------------------------------------------------------

// The five panels of a resource's row, in their order: code = 5 × resource index + kind + 1.
enum class ConverterKind : std::uint8_t { RawBox, RawTier, RefinedBox, RefinedTier, PureBox };
// Four resources times five kinds. ConverterInOrder walks this many rows, and a row missing from
// the table would be value-initialised with code 0, which makes that check fail at compile time.
inline constexpr int kConverterPanels = 20;
inline constexpr int kPanelsPerResource = 5;

// One selectable panel of the converter. The code counts from 1 while the table counts from 0, so
// the row of a code is at code - 1; row 0 holds code 1, the raw Comos box.
struct ConverterPanel {
  int code;      // CurrentConverter while the panel is selected
  int resource;  // 0 Comos ... 3 Pomos
  ConverterKind kind;
  std::string_view handler;  // its click handler
  std::string_view title;    // written into ConverterTitleText
  std::string_view mark;     // its selection mark
  bool upgrade;              // the tier panels show the upgrade button
};

// Builds a row whose upgrade flag is false, as Tier builds one where it is true, whatever the kind
// passed in. It is ConverterInOrder that stops the build when Box is given a tier kind or Tier a
// box kind.
constexpr ConverterPanel Box(int code, int r, ConverterKind k, std::string_view handler, std::string_view title,
                             std::string_view mark) {
  return {code, r, k, handler, title, mark, false};
}
constexpr ConverterPanel Tier(int code, int r, ConverterKind k, std::string_view handler, std::string_view title,
                              std::string_view mark) {
  return {code, r, k, handler, title, mark, true};
}

using CK = ConverterKind;
// clang-format off
// code, resource, kind, handler, title, selection mark
inline constexpr std::array<ConverterPanel, kConverterPanels> kConverterPanelTable{{
  Box (1,  0, CK::RawBox,      "ClickComosBox",              "Comos",                  "ComosSelected2"),
  Tier(2,  0, CK::RawTier,     "ClickComosTierLevel",        "Comos Tier & Level",     "ComosLevelSelected"),
  Box (3,  0, CK::RefinedBox,  "ClickRefinedComosBox",       "Ref Comos",              "RefinedComosSelected"),
  Tier(4,  0, CK::RefinedTier, "ClickRefinedComosTierLevel", "Ref Comos Tier & Level", "RefinedComosLevelSelected"),
  Box (5,  0, CK::PureBox,     "ClickPureComosBox",          "Pure Comos",             "PureComosSelected"),
  Box (6,  1, CK::RawBox,      "ClickRomosBox",              "Romos",                  "RomosSelected2"),
  Tier(7,  1, CK::RawTier,     "ClickRomosTierLevel",        "Romos Tier & Level",     "RomosLevelSelected"),
  Box (8,  1, CK::RefinedBox,  "ClickRefinedRomosBox",       "Ref Romos",              "RefinedRomosSelected"),
  Tier(9,  1, CK::RefinedTier, "ClickRefinedRomosTierLevel", "Ref Romos Tier & Level", "RefinedRomosLevelSelected"),
  Box (10, 1, CK::PureBox,     "ClickPureRomosBox",          "Pure Romos",             "PureRomosSelected"),
  Box (11, 2, CK::RawBox,      "ClickAtomosBox",             "Atomos",                 "AtomosSelected2"),
  Tier(12, 2, CK::RawTier,     "ClickAtomosTierLevel",       "Atomos Tier & Level",    "AtomosLevelSelected"),
  Box (13, 2, CK::RefinedBox,  "ClickRefinedAtomosBox",      "Ref Atomos",             "RefinedAtomosSelected"),
  Tier(14, 2, CK::RefinedTier, "ClickRefinedAtomosTierLevel","Ref Atomos Tier & Level","RefinedAtomosLevelSelected"),
  Box (15, 2, CK::PureBox,     "ClickPureAtomosBox",         "Pure Atomos",            "PureAtomosSelected"),
  Box (16, 3, CK::RawBox,      "ClickPomosBox",              "Pomos",                  "PomosSelected2"),
  Tier(17, 3, CK::RawTier,     "ClickPomosTierLevel",        "Pomos Tier & Level",     "PomosLevelSelected"),
  Box (18, 3, CK::RefinedBox,  "ClickRefinedPomosBox",       "Ref Pomos",              "RefinedPomosSelected"),
  Tier(19, 3, CK::RefinedTier, "ClickRefinedPomosTierLevel", "Ref Pomos Tier & Level", "RefinedPomosLevelSelected"),
  Box (20, 3, CK::PureBox,     "ClickPurePomosBox",          "Pure Pomos",             "PurePomosSelected"),
}};
// clang-format on

constexpr bool ConverterInOrder() {
  // Compares each row with what its position implies, so that ConverterCode and ConverterPanelOf
  // can compute instead of search. Row 7, for example, must have code 8, resource 7 / 5 = 1 and
  // kind 7 % 5 = 2, which is the refined Romos box.
  for (int k = 0; k < kConverterPanels; ++k) {
    const ConverterPanel& p = kConverterPanelTable[static_cast<std::size_t>(k)];
    // The kind test relies on ConverterKind's values running from 0 to 4 in the table's order, so
    // reordering the kinds changes the codes too. The last test works both ways: a tier without
    // the upgrade button fails, and so does a box with it.
    if (p.code != k + 1 || p.resource != k / kPanelsPerResource || static_cast<int>(p.kind) != k % kPanelsPerResource ||
        p.upgrade != (p.kind == CK::RawTier || p.kind == CK::RefinedTier))
      return false;
  }
  return true;
}
static_assert(ConverterInOrder(), "codes 1 to 20, five panels a resource in kind order");

// Gives a panel's code from its resource index, 0 to 3, and its kind. The refined tier of Atomos
// is 2 * 5 + 3 + 1 = 14, and ConverterPanelOf(14) returns that row. The caller keeps the resource
// in range; one outside it gives a code that belongs to no panel.
constexpr int ConverterCode(int resource, ConverterKind kind) {
  return resource * kPanelsPerResource + static_cast<int>(kind) + 1;
}
// The code must be from 1 to 20. At 0 the subtraction gives -1, which the cast turns into a huge
// index far outside the table.
constexpr const ConverterPanel& ConverterPanelOf(int code) {
  return kConverterPanelTable[static_cast<std::size_t>(code - 1)];
}

// ---- the mechs ---------------------------------------------------------------------------------------------

inline constexpr int kMechs = 36;

// One mech of the window. The table holds nine mechs for each resource, in resource order, so the
// mech at index k belongs to resource k / 9 and stands at place k % 9 + 1 within it: index 20 is
// AtomosMCR, the third of Atomos.
struct MechPanel {
  // Begins with the resource's name in every row, and a locked mech's lock panel is this stem
  // followed by Lock.
  std::string_view stem;     // the mech's field stem
  std::string_view title;    // its panel's title
  // The factor compounds, so levels do not simply add up: at 1.01, ten levels give 1.01^10 =
  // 1.1046, a bonus of 10.46 % and not 10 %. Level 0 gives f^0 = 1 and a bonus of 0 %. The head
  // states the same step in words (1.0025 goes with 0.25%), so f and head must be changed
  // together.
  double f;                  // its factor per level: the bonus is (f^L - 1) × 100 %
  std::string_view head;     // the description's first part
  std::string_view lock;     // its lock panel; mech 1 of a resource has none
  // Stored in full because it cannot be built from the stem and the resource: RomosPF, a Romos
  // mech, has RomosPFAddComos, and AtomosConjBonuses has AtomosConjBonusesAddRomos. The remover's
  // ending may differ again on the same row, so take each name from the table and leave its
  // spelling alone.
  std::string_view adder;    // its add button's handler
  std::string_view remover;  // its remove button's handler
  std::string_view effect;   // what its level multiplies, where the reading feature applies f^L
};

// clang-format off
// stem, title, f, description head, lock, adder, remover, what the level multiplies
inline constexpr std::array<MechPanel, kMechs> kMechPanels{{
  {"ComosOffDef", "Offense & Defense", 1.01, "Multiply Off & Def by 1% per level.\n\nCurrent Bonus\n", "",
   "ComosOffDefAddComos", "ComosOffDefRemoveComos", "the hero's damage and defence in the stage fight"},
  {"ComosGold", "Gold", 1.005, "Multiply Gold by 0.5% per level.\n\nCurrent Bonus\n", "ComosGoldLock",
   "ComosGoldAddComos", "ComosGoldRemoveComos", "the stage fight's gold rewards and gold per second"},
  {"ComosManaPow", "Mana Power", 1.005, "Multiply Mana Power by 0.5% per level.\n\nCurrent Bonus\n",
   "ComosManaPowLock", "ComosManaPowAddComos", "ComosManaPowRemoveComos", "mana power"},
  {"ComosMeditation", "Meditation", 1.01, "Multiply Meditation by 1% per level.\n\nCurrent Bonus\n",
   "ComosMeditationLock", "ComosMeditationAddComos", "ComosMeditationRemoveComos", "the three meditation rates"},
  {"ComosManaRef", "Mana Refill", 1.0025, "Multiply Mana Refill by 0.25% per level.\n\nCurrent Bonus\n",
   "ComosManaRefLock", "ComosManaRefAddComos", "ComosManaRefRemoveComos", "mana refill"},
  {"ComosTraining", "Training Exp", 1.005, "Multiply Training Exp by 0.5% per level.\n\nCurrent Bonus\n",
   "ComosTrainingLock", "ComosTrainingAddComos", "ComosTrainingRemoveComos", "the companions' ancestry experience"},
  {"ComosExp", "Exp", 1.0025, "Multiply Exp by 0.25% per level.\n\nCurrent Bonus\n", "ComosExpLock",
   "ComosExpAddComos", "ComosExpRemoveComos", "the stage fight's experience rewards and experience per second"},
  {"ComosDungeon", "Dungeon", 1.005, "Multiply Dungeon damage by 0.5% per level.\n\nCurrent Bonus\n",
   "ComosDungeonLock", "ComosDungeonAddComos", "ComosDungeonRemoveComos", "dungeon attack damage"},
  {"ComosEssence", "Essence", 1.0025, "Multiply Essence by 0.25% per level.\n\nCurrent Bonus\n",
   "ComosEssenceLock", "ComosEssenceAddComos", "ComosEssenceRemoveComos", "the generator's essence"},
  {"RomosHManaRef", "Hell Mana Refill", 1.01, "Multiply Hell Mana Refill by 1% per level.\n\nCurrent Bonus\n", "",
   "RomosHManaRefAddComos", "RomosHManaRefRemoveRomos", "hell mana refill"},
  {"RomosSlimeExp", "Slime Exp", 1.01, "Multiply Slime Exp by 1% per level.\n\nCurrent Bonus\n",
   "RomosSlimeExpLock", "RomosSlimeExpAddRomos", "RomosSlimeExpRemoveRomos", "the dungeon's slime experience term"},
  {"RomosPF", "Pet Food", 1.005, "Multiply Pet Food by 0.5% per level.\n\nCurrent Bonus\n", "RomosPFLock",
   "RomosPFAddComos", "RomosPFRemoveRomos", "the minion pet's food income"},
  {"RomosBFDmg", "Battlefield Damage", 1.01, "Multiply Battlefield Damage by 1% per level.\n\nCurrent Bonus\n",
   "RomosBFDmgLock", "RomosBFDmgAddComos", "RomosBFDmgRemoveRomos", "the battlefield units' attack bonus"},
  {"RomosDemonsBonuses", "Demon Bonuses", 1.0025, "Multiply Demon Bonuses by 0.25% per level.\n\nCurrent Bonus\n",
   "RomosDemonsBonusesLock", "RomosDemonsBonusesAddRomos", "RomosDemonsBonusesRemoveRomos", "the demon boosts"},
  // The gathering runs multiply their experience by 1.05 a level, so the panel states that factor.
  {"RomosGathExp", "Gathering Exp", 1.05, "Multiply Gathering Exp by 5% per level.\n\nCurrent Bonus\n",
   "RomosGathExpLock", "RomosGathExpAddRomos", "RomosGathExpRemoveRomos", "every gathering run's experience"},
  {"RomosArenaPoint", "Arena Point", 1.0025, "Multiply Arena Point by 0.25% per level.\n\nCurrent Bonus\n",
   "RomosArenaPointLock", "RomosArenaPointAddRomos", "RomosArenaPointRemoveRomos", "the arena points of pit fights"},
  {"RomosClassExp", "Classes Exp", 1.005, "Multiply Classes Exp by 0.5% per level.\n\nCurrent Bonus\n",
   "RomosClassExpLock", "RomosClassExpAddRomos", "RomosClassExpRemoveRomos", "class and sub-class experience"},
  {"RomosDungeonBonuses", "Dungeon Bonuses", 1.0025,
   "Multiply Dungeon Bonuses by 0.25% per level.\n\nCurrent Bonus\n", "RomosDungeonBonusesLock",
   "RomosDungeonBonusesAddComos", "RomosDungeonBonusesRemoveRomos", "every dungeon bonus"},
  {"AtomosHSpiRef", "Hell Spirit Refill", 1.01, "Multiply Hell Spirit Refill by 1% per level.\n\nCurrent Bonus\n",
   "", "AtomosHSpiRefAddAtomos", "AtomosHSpiRefRemoveAtomos", "the hell spirit baby demons refill"},
  {"AtomosSlimeAtk", "Slime Attack", 1.01, "Multiply Slime Attack by 1% per level.\n\nCurrent Bonus\n",
   "AtomosSlimeAtkLock", "AtomosSlimeAtkAddAtomos", "AtomosSlimeAtkRemoveAtomos", "slime fighters' attack"},
  {"AtomosMCR", "MCR", 1.005, "Multiply MCR by 0.5% per level.\n\nCurrent Bonus\n", "AtomosMCRLock",
   "AtomosMCRAddAtomos", "AtomosMCRRemoveAtomos", "the mana cap rate bonus"},
  {"AtomosBFSmn", "Battlefield Summon", 1.01, "Multiply Battlefield Summon by 1% per level.\n\nCurrent Bonus\n",
   "AtomosBFSmnLock", "AtomosBFSmnAddAtomos", "AtomosBFSmnRemoveAtomos", "the battlefield buildings' summoning"},
  {"AtomosConjBonuses", "Conjuring Bonuses", 1.0025,
   "Multiply Conjuring Bonuses by 0.25% per level.\n\nCurrent Bonus\n", "AtomosConjBonusesLock",
   "AtomosConjBonusesAddRomos", "AtomosConjBonusesRemoveRomos", "the total conjuring bonus"},
  {"AtomosArenaToken", "Arena Token", 1.0025, "Multiply Arena Token by 0.25% per level.\n\nCurrent Bonus\n",
   "AtomosArenaTokenLock", "AtomosArenaTokenAddAtomos", "AtomosArenaTokenRemoveAtomos", "the arena tokens of pit fights"},
  {"AtomosSlimeJuice", "Slime Juice", 1.01, "Multiply Slime Juice by 1% per level.\n\nCurrent Bonus\n",
   "AtomosSlimeJuiceLock", "AtomosSlimeJuiceAddAtomos", "AtomosSlimeJuiceRemoveAtomos", "the slime party's juice"},
  {"AtomosSynExp", "Synergy Exp", 1.01, "Multiply Synergy Exp by 1% per level.\n\nCurrent Bonus\n",
   "AtomosSynExpLock", "AtomosSynExpAddAtomos", "AtomosSynExpRemoveAtomos", "the synergy experience gain"},
  {"AtomosSlimeBonuses", "Slime Bonuses", 1.0025, "Multiply Slime Bonuses by 0.25% per level.\n\nCurrent Bonus\n",
   "AtomosSlimeBonusesLock", "AtomosSlimeBonusesAddAtomos", "AtomosSlimeBonusesRemoveAtomos",
   "a companion's summed bonus values"},
  {"PomosDE", "Demonic Essence", 1.0025, "Multiply Demonic Essence by 0.25% per level.\n\nCurrent Bonus\n", "",
   "PomosDEAddPomos", "PomosDERemovePomos", "the battlefield's demonic essence"},
  {"PomosSlimeEss", "Slime Essence", 1.01, "Multiply Slime Essence by 1% per level.\n\nCurrent Bonus\n",
   "PomosSlimeEssLock", "PomosSlimeEssAddPomos", "PomosSlimeEssRemovePomos", "slime essence"},
  {"PomosGathRes", "Gathering Resource", 1.01, "Multiply Gathering Resource by 1% per level.\n\nCurrent Bonus\n",
   "PomosGathResLock", "PomosGathResAddPomos", "PomosGathResRemovePomos", "the gathering resource bonus"},
  {"PomosPerk", "Perk", 1.005, "Multiply Perk by 0.5% per level.\n\nCurrent Bonus\n", "PomosPerkLock",
   "PomosPerkAddPomos", "PomosPerkRemovePomos", "the perks a plaza prestige pays"},
  {"PomosSynPow", "Synergy Power", 1.005, "Multiply Synergy Power by 0.5% per level.\n\nCurrent Bonus\n",
   "PomosSynPowLock", "PomosSynPowAddPomos", "PomosSynPowRemovePomos", "the synergy pow gain"},
  {"PomosArenaExp", "Arena Exp", 1.0025, "Multiply Arena Exp by 0.25% per level.\n\nCurrent Bonus\n",
   "PomosArenaExpLock", "PomosArenaExpAddPomos", "PomosArenaExpRemovePomos", "both arena fighters' experience"},
  {"PomosAlchemyBonuses", "Alchemy Bonuses", 1.0025,
   "Multiply Alchemy Bonuses by 0.25% per level.\n\nCurrent Bonus\n", "PomosAlchemyBonusesLock",
   "PomosAlchemyBonusesAddPomos", "PomosAlchemyBonusesRemovePomos", "the alchemy lab's bonus values"},
  {"PomosReinc", "Reincarnation", 1.005, "Multiply Reincarnation by 0.5% per level.\n\nCurrent Bonus\n",
   "PomosReincLock", "PomosReincAddPomos", "PomosReincRemovePomos", "the reincarnation bonus"},
  {"PomosGeneratorBonuses", "Generator Bonuses", 1.0025,
   "Multiply Generator Bonuses by 0.25% per level.\n\nCurrent Bonus\n", "PomosGeneratorBonusesLock",
   "PomosGeneratorBonusesAddPomos", "PomosGeneratorBonusesRemoveGeneratoromos", "the generator's bonus multiplier"},
}};
// clang-format on

constexpr bool MechLocksInPlace() {
  for (int k = 0; k < kMechs; ++k) {
    // Nine is kMechs / kResources, 36 / 4, so a change in either count must be carried over here.
    // At k = 9, RomosHManaRef, the remainder is 0 and the lock must be empty; at k = 10,
    // RomosSlimeExp, it is 1 and a name is required.
    if (kMechPanels[static_cast<std::size_t>(k)].lock.empty() != (k % 9 == 0)) return false;
  }
  return true;
}
// Also catches a table with too few rows: the missing ones would be value-initialised with an
// empty lock, and the last index, 35, must have one.
static_assert(MechLocksInPlace(), "every mech but the first of its resource has a lock");

// ---- the page openers --------------------------------------------------------------------------------------

// The seven pages of the window and the three pages of its shop, as bits.
enum Page : std::uint16_t {
  // Each page has a bit of its own, so a set of pages fits in one 16-bit number. The enum is
  // unscoped, so | and ~ work on the names directly and give an int.
  kExchange = 1 << 0,
  kConverter = 1 << 1,
  kComosMech = 1 << 2,
  kRomosMech = 1 << 3,
  kAtomosMech = 1 << 4,
  kPomosMech = 1 << 5,
  kShop = 1 << 6,
  // The shop's pages are kept apart from kShop: that bit stands for the shop as a page of the
  // window, and these choose what is open inside it. The openers of pages 2 and 3 change only
  // these bits.
  kShopPage1 = 1 << 7,
  kShopPage2 = 1 << 8,
  kShopPage3 = 1 << 9,
};
// The pages that replace one another, 0x7F together. An opener takes its own bit out to get its
// hides: kWindowPages & ~kConverter is 127 - 2 = 125. The & also drops the high bits that ~ sets
// in the int, so the result fits 16 bits. A new window page must be added here, or the other
// openers will not hide it.
inline constexpr std::uint16_t kWindowPages =
    kExchange | kConverter | kComosMech | kRomosMech | kAtomosMech | kPomosMech | kShop;
inline constexpr std::uint16_t kShopPages = kShopPage1 | kShopPage2 | kShopPage3;

// What an opener clears and which labels it rewrites: none, the converter's, a mech window's, the shop's.
enum class OpenerReset : std::uint8_t { None, Converter, Mech, Shop };

// What one opener does, as data. A page in neither mask keeps its state: OpenTributeShopPage2
// shows 256 and hides 128 + 512, so the shop itself stays as it was. No row has the same page in
// both masks.
struct Opener {
  std::string_view name;
  std::uint16_t shows;  // shown after the hides
  // For a window page this holds the other six, so one page remains whichever was open before.
  // OpenTributeShop also hides shop pages 2 and 3, so the shop opens on page 1 even if it was left
  // on another.
  std::uint16_t hides;
  OpenerReset reset;
  // It is 0 or more exactly in the rows whose reset is Mech, so check reset before using it as an
  // index.
  int mechResource;   // the mech window's resource (0 to 3), -1 for the other openers
  bool shopCounters;  // the shop's item counters are refreshed (the shop's own page 1 opener)
};

// clang-format off
inline constexpr std::array<Opener, 9> kOpeners{{
  {"OpenExchange",         kExchange,              kWindowPages & ~kExchange,   OpenerReset::None,      -1, false},
  {"OpenConverter",        kConverter,             kWindowPages & ~kConverter,  OpenerReset::Converter, -1, false},
  {"OpenComosMech",        kComosMech,             kWindowPages & ~kComosMech,  OpenerReset::Mech,       0, false},
  {"OpenRomosMech",        kRomosMech,             kWindowPages & ~kRomosMech,  OpenerReset::Mech,       1, false},
  {"OpenAtomosMech",       kAtomosMech,            kWindowPages & ~kAtomosMech, OpenerReset::Mech,       2, false},
  {"OpenPomosMech",        kPomosMech,             kWindowPages & ~kPomosMech,  OpenerReset::Mech,       3, false},
  {"OpenTributeShop",      kShopPage1 | kShop,     (kWindowPages & ~kShop) | kShopPage2 | kShopPage3,
                                                                                OpenerReset::Shop,      -1, true},
  {"OpenTributeShopPage2", kShopPage2,             kShopPage1 | kShopPage3,     OpenerReset::Shop,      -1, false},
  {"OpenTributeShopPage3", kShopPage3,             kShopPage1 | kShopPage2,     OpenerReset::Shop,      -1, false},
}};
// clang-format on
enum class OpenerId : std::uint8_t {
  // The values are indices into kOpeners, so both lists must keep the same nine entries in the
  // same order. An entry inserted in only one of them shifts each later id onto the wrong opener.
  Exchange,
  Converter,
  ComosMech,
  RomosMech,
  AtomosMech,
  PomosMech,
  // Stands for OpenTributeShop, which shows the shop and its page 1 together, so page 1 has no id
  // of its own.
  Shop,
  ShopPage2,
  ShopPage3
};
// Indexes directly by the id's number: AtomosMech is 4 and gives kOpeners[4], OpenAtomosMech. The
// id must be one of the nine enumerators.
constexpr const Opener& OpenerOf(OpenerId id) { return kOpeners[static_cast<std::size_t>(id)]; }

}  // namespace vork::content::tribute
