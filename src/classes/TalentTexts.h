// The talent page's texts, from the talent levels and points: each side's description, cost and button
// label by its level, the points line and the reset countdown.
#pragma once

#include <cstdint>
#include <string>

namespace vork::TalentTexts {

enum class Side : std::uint8_t { Active, Perma };

// Level 0 to 5 of the class's talent on `side`.
std::string Description(std::int32_t id, Side side, std::int32_t level);
std::string Cost(std::int32_t level);
std::string UpgradeLabel(std::int32_t level);
std::string SelectAClass();
std::string Points(std::int32_t current, std::int32_t spent, std::int32_t next, const std::string& reset,
                   int numberFormat);
std::string ResetTime(double seconds);

}  // namespace vork::TalentTexts
