// The seasonal event's texts, from content/data/shops/event.txt: the event and its shop decide the numbers,
// these functions word them.
#pragma once

#include <cstdint>
#include <string>

namespace vork::EventTexts {

enum class RewardCase : std::uint8_t { Milestone, Point, Plain, Late };

std::string Level(std::int32_t level);  // "Snowman #3", or the finished text past the last
std::string Snowballs(double hp, bool finished, int numberFormat);
std::string Cost(std::int32_t cost, int numberFormat);
std::string Income(int bar, std::int32_t income, int numberFormat);
const std::string& NewGameReward();
std::string Reward(RewardCase c, std::int32_t number, double pct, double total, double souls, int numberFormat);
const std::string& Fixed(const char* key);
// The event point panel.
std::string Points(double total, double special, int numberFormat);
std::string Mana(std::int32_t B);
std::string GoldExp(std::int32_t B);
std::string MedEssDun(std::int32_t B);

}  // namespace vork::EventTexts
