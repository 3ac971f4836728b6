// The darkness families as tables: the five cloning-lab slots, the ten anti-gravity slots, the six black-hole
// slots and the fifteen shop items. Each row names its fields on DarknessMain / DarknessShop by member pointer
// and holds the numbers that differ; the texts are darkness/texts.txt, keyed by the row's stem.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vork {
class DarknessMain;
class DarknessShop;
}  // namespace vork

namespace vork::darkness {

using Field = double DarknessMain::*;
using ShopField = double DarknessShop::*;

inline constexpr double kUnlockStage = 760;  // minion stage from which the feature runs

// ---- the cloning lab ----
enum class LabSlot : std::uint8_t { BabyCreation, CapCreation, RefillCreation, CapBoost, AntigravityBoost };
inline constexpr std::size_t kLabCount = 5;
enum class LabPool : std::uint8_t { Shadow, Baby };  // shadows from the hub's free pool, or baby shadows
// How many levels one tick may grant.
enum class LabLevels : std::uint8_t { One, AllAtOnce, UpToFifty };

struct LabRow {
  LabSlot slot;
  std::string_view stem;  // the texts' and the panel's key, and the info builder's stem
  int selection;
  LabPool pool;
  Field invested, exp, required;
  double startRequired;
  LabLevels levels;
};
const std::array<LabRow, kLabCount>& LabRows();
const LabRow& RowOf(LabSlot s);

// ---- the anti-gravity slots ----
enum class AGSlot : std::uint8_t { OffDef, Meditation, Gold, Exp, Dungeon, ManaPow, ManaRef, Classes, SynV2, Essence };
inline constexpr std::size_t kAGCount = 10;

struct AGRow {
  AGSlot slot;
  std::string_view stem;  // "OffDef" ...: the fields' prefix, the texts' key and the panel's
  int selection;
  double k;          // the slot weight: price k × (level + 100)
  double lockStage;  // 0: never covered
  double divisor;    // the info text's bonus: level ÷ divisor percent
  Field invested, exp, required, level;
  ShopField keep;  // the shop's keep-level upgrade
};
const std::array<AGRow, kAGCount>& AGRows();
const AGRow& RowOf(AGSlot s);

// ---- the black-hole slots ----
enum class BHSlot : std::uint8_t { Demons, Conjuring, Dungeon, Alchemy, Slimes, Generator };
inline constexpr std::size_t kBHCount = 6;

struct BHRow {
  BHSlot slot;
  std::string_view stem;  // "Demons" ...; the fields are stem + "Bonus..."
  int selection;
  double E, C;  // experience and cost bases of level 0
  double lockStage;
  Field invested, requiredCap, exp, requiredExp, level;
};
const std::array<BHRow, kBHCount>& BHRows();
const BHRow& RowOf(BHSlot s);

// ---- the shop ----
inline constexpr std::size_t kShopCount = 15;
enum class Currency : std::uint8_t { Refill, Souls };

struct ShopRow {
  int number;             // CurrentPurchase, 1 to 15
  std::string_view stem;  // the item button is "Click" + stem + "Upgrade"; the texts' key
  ShopField count;
  Currency currency;
  double base;    // keep-level items: the n-th purchase costs n × base; the others: the price
  bool perLevel;  // the price grows with the count
  double cap;
};
const std::array<ShopRow, kShopCount>& ShopRows();
const ShopRow& ShopRowOf(int number);  // 1 to 15
double PriceOf(const ShopRow& row, double count);

// The selection numbers of the info box that name no slot.
inline constexpr int kNoSelection = 0;
inline constexpr int kDarkMatterSelection = 100;

}  // namespace vork::darkness
