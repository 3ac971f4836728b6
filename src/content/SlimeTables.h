// The slime adventure's and the slime lab's tuned numbers: the six prestige upgrades (how fast their price
// grows and where a level stops paying) and the six labs (what a cycle eats, how long it takes, how far its
// bonus is divided). The words are companions/slimeadventure.txt and companions/slimelab.txt.
#pragma once

#include <cstdint>
#include <iterator>

namespace vork::content::slimes {

// One prestige upgrade, by its id 0-5: the level from L to L + 1 costs priceFactor x (L + 1); a capped one
// stops where its power law stops paying (the speed and spawn shares), -1 for none.
struct Upgrade {
  double priceFactor;
  std::int32_t cap;
};

// clang-format off
inline constexpr Upgrade kUpgrades[] = {
    // price factor  cap
    {1,              -1},   // 5% more slime damage
    {1,              900},  // faster slime attack speed
    {5,              -1},   // 2.5% more slime juice
    {20,             -1},   // 5% more slime essence
    {2,              450},  // faster respawn of enemies
    {2,              -1},   // 5% more adventure slime exp
};
// clang-format on
static_assert(std::size(kUpgrades) == 6);

// One lab, in the order the labs are processed: the food one cycle eats, the cycle in hundredths of a second
// and the divisor of its bonus (sqrt(level) / (10 x divisor)).
struct Lab {
  double foodPerCycle;
  double cycle;
  double divisor;
};

// clang-format off
inline constexpr Lab kLabs[] = {
    // food   cycle  divisor
    {10,      50,    5},    // attack
    {25,      50,    10},   // experience
    {100,     100,   20},   // juice
    {500,     100,   35},   // essence
    {2500,    250,   50},   // slime bonus
    {50000,   250,   100},  // alchemy bonus
};
// clang-format on
static_assert(std::size(kLabs) == 6);

}  // namespace vork::content::slimes
