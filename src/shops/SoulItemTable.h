// The soul shop's 47 permanent items (codes 25 to 70 and 93): one shape over one table. A row holds the price,
// the field its cap tests and its effect changes, the cap, the effect, the write into another feature that
// some purchases make, the sold-out marker and the hint its description gains while the item is not yet of
// use. Seventeen counted items show their count on their button. Texts are in content/data/shops/soulitems.txt
// under the handler.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vork {

class SoulShop;

inline constexpr int kSoulItemCount = 47;
inline constexpr int kSoldMarkerCount = 46;  // every item but Battlefield Time Warp, which has no cap
inline constexpr int kItemCounterCount = 17;

// The field an item buys: one of the shop's counts or factors, or the loadout bar's soul loadouts.
struct ItemField {
  std::int32_t SoulShop::*count = nullptr;
  double SoulShop::*factor = nullptr;
  bool soulLoadouts = false;  // LoadoutUnlocked.SoulLoadoutUnlock
};

// The cap test made together with the price test; the sold-out marker shows exactly while it fails.
enum class ItemCapRule : std::uint8_t { Equals, AtMost, AtLeast, RoundedBelow, Always };
struct ItemCap {
  ItemCapRule rule;
  double limit = 0;
};

enum class ItemEffectRule : std::uint8_t { None, Set, Add };
struct ItemEffect {
  ItemEffectRule rule = ItemEffectRule::None;
  double amount = 0;
};

// What a purchase changes besides its field, named by the feature it reaches.
enum class ItemExtra : std::uint8_t {
  None,
  MinionLabFoodSlot,    // one more food slot of the minion lab
  MinionLabPointSlot,   // one more point slot
  GeneratorCountdown,   // the running charge countdown an hour shorter
  StageAutoBought,      // counts the Stage Auto purchases
  DemonsToManaRefill,   // automatic demons go to the mana refill boost
  FishingBulkTier,      // the next bulk fishing tier
  BattlefieldTimeWarp,  // six hours more time-warp bank
  BattlefieldTimers,    // the reset timers stop at 0 until clicked
  DungeonAuto,          // the dungeon panel refreshed and the shadows assigned at once
};

// The description tells what to reach first while the pet stage is below `stage`, or while no challenge 13 was
// completed.
struct ItemHint {
  double stage = 0;
  bool challenge = false;
  constexpr bool Any() const { return stage > 0 || challenge; }
};

// Souls; for the slime bed, per bed owned before the purchase.
struct ItemPrice {
  double souls;
  bool perCount = false;
};

struct SoulItemRow {
  int code;
  std::string_view handler;  // its button's selection handler; the key of its texts
  ItemPrice price;
  ItemField field;
  ItemCap cap;
  ItemEffect effect;
  ItemExtra extra;
  std::string_view sold;  // the sold-out marker, none for Battlefield Time Warp
  ItemHint hint;
};

// A counted item's title label: its count (a whole number) of the maximum the text names.
struct ItemCounter {
  int code;
  std::string_view label;  // the label's name; the key of its text
  double (*count)(const SoulShop& shop);
};

std::span<const SoulItemRow> SoulItems();
// The item selected by `code`, or none (0, a potion, a code no item has).
const SoulItemRow* SoulItemOf(int code);
std::span<const ItemCounter> ItemCounters();

}  // namespace vork
