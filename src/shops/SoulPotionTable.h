// The soul shop's timed potions: nine kinds, each with one countdown, one live factor and (all but Arena) one
// offline average, and 24 sizes that souls buy into a stock and a use pours into their kind's countdown.
// A kind's factor grows with the hero's best stage from its threshold on (the ladder). Texts are in
// content/data/shops/soulshop.txt, under the kind's name and the size's handler.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vork {

class SoulShop;

// In the order every pass walks them.
enum class PotionKind : std::uint8_t { Mana, Reward, Yoga, Farm, Slime, Perks, Classes, Synergy, Arena };
inline constexpr int kPotionKindCount = 9;
inline constexpr int kPotionSizeCount = 24;  // selection codes 1 to 24

struct PotionKindRow {
  PotionKind kind;
  std::string_view name;         // the key of its effect words
  std::int32_t SoulShop::*time;  // whole seconds left
  double SoulShop::*bonus;       // the live factor, 1 while idle
  double SoulShop::*offline;     // the offline average; none for Arena, which never runs while away
  double threshold, offset;      // the ladder's T and O
};

struct PotionSizeRow {
  int code;  // CurrentBuy of its button
  PotionKind kind;
  std::string_view handler;  // its button's selection handler; the key of its texts
  std::int32_t SoulShop::*stock;
  std::int32_t duration;  // seconds a use adds
  double price;           // souls
};

std::span<const PotionKindRow> PotionKinds();
const PotionKindRow& PotionKindOf(PotionKind kind);
std::span<const PotionSizeRow> PotionSizes();
// The size selected by `code`, or none outside 1 to 24.
const PotionSizeRow* PotionSizeOf(int code);

// The ladder: 1.5 below the kind's threshold, else 1 + 0.5 × 1.2^k with k = floor((maxStage − O) / 100);
// the boost is the part above 1.
double PotionBoost(const PotionKindRow& kind, double maxStage);
double PotionLadder(const PotionKindRow& kind, double maxStage);

}  // namespace vork
