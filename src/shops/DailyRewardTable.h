// The daily reward track's rewards: one row per day of the week, days 1 to 7 paying the rows 1 to 7 and days
// 8 to 13 the rows 1 to 6 again, day 14 (and any count above) the cycle's last row. Amounts per reward level P
// are multiplied by P; the mana bonus is (0.001 P + 0.005) F with F the reward factor.
#pragma once

#include <cstdint>
#include <string_view>

namespace vork {

enum class DailyExtra : std::uint8_t {
  None,
  PetPoints,   // a fifth of the battle achievements' pet points, times F
  Experience,  // a fifth of the stage fight's experience, times F
  Souls,       // 5,000 souls times F
};

// One-hour potions of the soul shop a day adds one of, as bits.
enum DailyPotion : std::uint8_t {
  kManaPot = 1u << 0,    // SoulManaTimeQuantity1h
  kRewardPot = 1u << 1,  // SoulRewardTimeQuantity1h
  kYogaPot = 1u << 2,    // SoulYogaTimeQuantity1h (M.E.D.)
  kCyclePots = 1u << 3,  // the last day's: slimes and gathering (6 h), perks from P 3, classes (12 h) from P 4
};

struct DailyRow {
  std::string_view key;                              // its text in shops/daily.txt
  std::int32_t baseMana, permaSlaves, spiritRefill;  // times P
  bool manaBonus;
  std::uint8_t potions;
  DailyExtra extra;
};

inline constexpr std::int32_t kCyclePerksLevel = 3, kCycleClassesLevel = 4;
inline constexpr double kDailySouls = 5000;

// The row day `day` (1 and above) pays.
const DailyRow& DailyRowOf(std::int32_t day);

}  // namespace vork
