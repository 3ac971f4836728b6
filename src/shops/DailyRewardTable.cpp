#include "shops/DailyRewardTable.h"

#include <array>

namespace vork {
namespace {

using X = DailyExtra;

// clang-format off
// key, base mana, permanent demons, spirit refill (each times P), mana bonus, potions, extra
constexpr std::array<DailyRow, 8> kRows{{
    {"day1", 15, 0, 0, true,  kManaPot,                       X::None},
    {"day2",  0, 0, 0, false, 0,                              X::PetPoints},
    {"day3",  0, 0, 3, false, kRewardPot,                     X::None},
    {"day4",  0, 0, 0, false, 0,                              X::Experience},
    {"day5",  0, 6, 0, false, kYogaPot,                       X::None},
    {"day6",  0, 0, 0, false, 0,                              X::Souls},
    {"day7",  5, 2, 1, true,  kManaPot | kRewardPot | kYogaPot, X::None},
    {"day14", 15, 6, 3, true, kManaPot | kRewardPot | kYogaPot | kCyclePots, X::None},
}};
// clang-format on
static_assert(kRows[6].key == "day7" && kRows[7].key == "day14");

}  // namespace

const DailyRow& DailyRowOf(std::int32_t day) {
  if (day >= 14) return kRows[7];
  if (day < 1) day = 1;
  return kRows[static_cast<std::size_t>((day - 1) % 7)];
}

}  // namespace vork
