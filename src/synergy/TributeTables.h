// The families of synergy V2, each one shape over a table of what differs: the eight refining stages (a raw and
// a refined stage per resource), the thirty-six mechs and the twenty-four shop items. The numbers live here;
// the names and texts the screen shows are content (synergy/tribute.txt, TributeTexts).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vork {
class TributeMain;
class TributeShop;
}  // namespace vork

namespace vork::tribute {

// ---- the four resources -------------------------------------------------------------------------------------

enum class Resource : std::uint8_t { Comos, Romos, Atomos, Pomos };
inline constexpr int kResourceCount = 4;
inline constexpr std::array<std::string_view, kResourceCount> kResourceNames{"Comos", "Romos", "Atomos", "Pomos"};
// The resource's index r in the mechs' experience targets: 1 for Comos ... 4 for Pomos.
constexpr int IndexOf(Resource r) { return static_cast<int>(r) + 1; }

// ---- the refining stages ------------------------------------------------------------------------------------

// In the order the refining clock visits them: each resource's raw stage, then its refined stage.
enum class Stage : std::uint8_t {
  ComosRaw,
  ComosRefined,
  RomosRaw,
  RomosRefined,
  AtomosRaw,
  AtomosRefined,
  PomosRaw,
  PomosRefined,
};
inline constexpr int kStageCount = 8;

// Experience a stage needs at level L: round(step × L + step) × growth^L.
struct LevelLaw {
  double step, growth;
};

struct StageRow {
  Stage stage;
  Resource resource;
  bool refined;                   // the refined stage (pure output), else the raw one (refined output)
  float TributeMain::*timer;      // seconds gathered on the bar, whole seconds
  double length;                  // the bar is full when the rounded timer reaches it
  double outputBase, expBase;     // output and experience are base ^ log10(invested)
  double timeFactor;              // a full bar pays t × timeFactor bars' worth (1 for a bar filled second by second)
  LevelLaw law;                   // the stage's level target
  double TributeMain::*invested;  // what the bar refines; never consumed
  double TributeMain::*tier;
  double TributeMain::*level;
  double TributeMain::*exp;
  double TributeMain::*output;       // both receive every bar's output
  double TributeMain::*outputTotal;  // ... the running total
};

const StageRow& StageOf(Stage s);
constexpr Stage StageAt(int k) { return static_cast<Stage>(k); }
// The experience stage `s` needs for its next level at `level` (the level test compares with it unrounded).
double StageTarget(Stage s, double level);

// ---- the mechs ----------------------------------------------------------------------------------------------

// The thirty-six mechs by field stem: nine per resource in place order (place 1 to 9), the resources in their
// order. This is the order of MechId and the order in which the mech clock visits them.
// clang-format off
#define VORK_TRIBUTE_MECHS(X)                                                                                      \
  X(ComosOffDef) X(ComosGold) X(ComosManaPow) X(ComosMeditation) X(ComosManaRef) X(ComosTraining) X(ComosExp)      \
  X(ComosDungeon) X(ComosEssence)                                                                                  \
  X(RomosHManaRef) X(RomosSlimeExp) X(RomosPF) X(RomosBFDmg) X(RomosDemonsBonuses) X(RomosGathExp)                 \
  X(RomosArenaPoint) X(RomosClassExp) X(RomosDungeonBonuses)                                                       \
  X(AtomosHSpiRef) X(AtomosSlimeAtk) X(AtomosMCR) X(AtomosBFSmn) X(AtomosConjBonuses) X(AtomosArenaToken)          \
  X(AtomosSlimeJuice) X(AtomosSynExp) X(AtomosSlimeBonuses)                                                        \
  X(PomosDE) X(PomosSlimeEss) X(PomosGathRes) X(PomosPerk) X(PomosSynPow) X(PomosArenaExp)                         \
  X(PomosAlchemyBonuses) X(PomosReinc) X(PomosGeneratorBonuses)
// clang-format on

#define VORK_TRIBUTE_MECH_ID(stem) stem,
enum class MechId : std::uint8_t { VORK_TRIBUTE_MECHS(VORK_TRIBUTE_MECH_ID) };
#undef VORK_TRIBUTE_MECH_ID
inline constexpr int kMechCount = 36;
inline constexpr int kMechsPerResource = 9;

constexpr MechId MechAt(int k) { return static_cast<MechId>(k); }
constexpr Resource ResourceOf(MechId m) { return static_cast<Resource>(static_cast<int>(m) / kMechsPerResource); }
constexpr int PlaceOf(MechId m) { return static_cast<int>(m) % kMechsPerResource + 1; }
constexpr MechId MechOf(Resource r, int place) {
  return static_cast<MechId>(static_cast<int>(r) * kMechsPerResource + place - 1);
}
// K of the experience target: 500 × r × place.
constexpr double MechK(MechId m) { return 500.0 * IndexOf(ResourceOf(m)) * PlaceOf(m); }
// g of the experience target by place (index place - 1): each the double nearest its decimal, written as that
// decimal, never summed at run time.
inline constexpr std::array<double, kMechsPerResource> kMechGrowth{1.002,  1.0025, 1.003,  1.0035, 1.004,
                                                                   1.0045, 1.005,  1.0055, 1.006};
constexpr double MechGrowth(MechId m) { return kMechGrowth[static_cast<std::size_t>(PlaceOf(m) - 1)]; }

struct MechRow {
  std::string_view stem;
  double TributeMain::*qty;  // pure resource parked in the mech: earns experience, never consumed
  double TributeMain::*exp;
  double TributeMain::*level;
};
const MechRow& MechRowOf(MechId m);

// T(L): the experience a mech at level L needs, round(Triangle(L + 1) × K × g^L), ties to even. The fills, the
// panels and the sliders all compare with this one number.
double MechTarget(MechId m, double level);

// ---- the shop -----------------------------------------------------------------------------------------------

// Items by number 1 to 24 (TributeShop::CurrentPurchase): 1 to 3 are paid with souls, 4 to 24 with pure Comos.
inline constexpr int kShopItemCount = 24;
inline constexpr int kSoulItemCount = 3;
inline constexpr double kSoulItemPrice = 250'000;
inline constexpr int kSoulItemMax = 2;
inline constexpr int kShopPageCount = 3;
inline constexpr int kItemsPerShopPage = 8;

constexpr bool IsSoulItem(int n) { return n >= 1 && n <= kSoulItemCount; }
constexpr bool IsShopItem(int n) { return n >= 1 && n <= kShopItemCount; }
// The shop page (1 to 3) that shows item n.
constexpr int ShopPageOf(int n) { return (n - 1) / kItemsPerShopPage + 1; }

struct ShopRow {
  int number;
  double TributeShop::*level;
  std::string_view field;    // the level field's name: the key of its texts and its elements
  std::string_view handler;  // its select handler
  std::string_view counter;  // its counter label
  double b, m;               // a pure Comos item's price at level L: R(b^L × m)
  int maximum;
  bool bonusLine;  // the description shows the bonus 1.05^L - 1
};
const ShopRow& ShopRowOf(int n);  // n from 1 to 24

}  // namespace vork::tribute
