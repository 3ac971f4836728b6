// The daily tab's texts, from content/data/shops/daily.txt: the track decides what a claim paid and the
// clock what the status is; these functions word it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/BigValue.h"

namespace vork {
struct DailyRow;
}

namespace vork::DailyTexts {

// What one claim paid, as its text shows it.
struct Paid {
  std::int32_t P = 1;
  double F = 1;
  double totalManaBonus = 0;  // DailyManaBonus after the claim
  double petPoints = 0;
  BigValue experience;
  double souls = 0;
};

std::string Countdown(std::int32_t t);  // "6:15:09", "05:00", "59", "-2"
const std::string& Ready();
std::string PowerCounter(std::int32_t days);  // "1 Day", "28 Days"
std::string Reward(const DailyRow& row, const Paid& paid, int numberFormat);
const std::string& Fixed(const char* key);  // the tab's fixed texts
std::string DayLabel(int day);

}  // namespace vork::DailyTexts
