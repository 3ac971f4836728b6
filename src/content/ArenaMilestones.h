// The arena's eighteen milestone bonuses: the level each unlocks at, its step, and the bonus panel's words.
// A value is step × (L − from) + step once the arena level L reaches the milestone; the panel shows 100 × that
// (so "5 × L − 20" for the essence). ArenaBonus pairs each row with its field, in this order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace vork::content::arena {

enum class ShownAs : std::uint8_t { Short, N1, N2 };

struct Milestone {
  std::int32_t level;  // unlocks at this arena level
  std::int32_t from;   // the level the growth counts from (0 for the first two, else the milestone)
  double step;         // the value at the milestone and its growth per level
  const char* piece;   // the panel's words before the value (the first one's are the header's)
  ShownAs shown;
  const char* next;  // the panel's name of this bonus while it is the next to come
};

// clang-format off
inline constexpr Milestone kMilestones[] = {
    // level from  step    piece before the value      shown           next-bonus name
    {1,    0,   0.05,   "",                          ShownAs::Short, "Mana Refill"},
    {3,    0,   0.05,   "%\nMana Power +",           ShownAs::Short, "Mana Power"},
    {5,    5,   0.05,   "%\nEssence +",              ShownAs::Short, "Essence"},
    {10,   10,  0.02,   "%\nBonus Perk +",           ShownAs::Short, "Bonus Perk"},
    {15,   15,  0.02,   "%\nTraining Exp +",         ShownAs::Short, "Training Exp"},
    {20,   20,  0.02,   "%\nClasses Exp +",          ShownAs::Short, "Classes Exp"},
    {25,   25,  0.02,   "%\nReinc Bonus +",          ShownAs::Short, "Reincarnation Bonus"},
    {30,   30,  0.02,   "%\nDE Bonus +",             ShownAs::Short, "Demonic Essence"},
    {40,   40,  0.02,   "%\nGather Res +",           ShownAs::Short, "Gathering Resource"},
    {50,   50,  0.02,   "%\nSynergy Exp +",          ShownAs::Short, "Synergy Exp"},
    {75,   75,  0.01,   "%\nArena Dmg +",            ShownAs::Short, "Arena Damage"},
    {100,  100, 0.005,  "%\nSlimes Essence +",       ShownAs::N1,    "Slimes Essence"},
    {150,  150, 0.005,  "%\nDemons Bonuses +",       ShownAs::N1,    "Demons Bonuses"},
    {200,  200, 0.005,  "%\nConjuring Bonuses +",    ShownAs::N1,    "Conjuring Bonuses"},
    {250,  250, 0.005,  "%\nDungeon Bonuses +",      ShownAs::N1,    "Dungeon Bonuses"},
    {300,  300, 0.0025, "%\nGenerator Bonuses +",    ShownAs::N2,    "Generator Bonuses"},
    {400,  400, 0.0025, "%\nSlimes Bonuses +",       ShownAs::N2,    "Slimes Bonuses"},
    {500,  500, 0.0025, "%\nAlchemy Bonuses +",      ShownAs::N2,    "Alchemy Bonuses"},
};
// clang-format on
inline constexpr std::size_t kMilestoneCount = 18;
static_assert(std::size(kMilestones) == kMilestoneCount);
static_assert(kMilestones[0].level == 1 && kMilestones[17].level == 500);

// The panel's text sizes by band of the arena level: the header's and the tail's tags around the values.
struct BonusBand {
  std::int32_t from;    // the band holds levels from this one up to the next band's
  const char* header;   // before the first value
  const char* tail;     // after the last value, up to the next milestone's level (none in the last band)
  const char* tailMid;  // between that level and the next bonus's name
};

// clang-format off
inline constexpr BonusBand kBonusBands[] = {
    {1,   "CURRENT BONUS<size=22><color=white>\nMana Refill +",
          "%</size></color>\nNEXT BONUS AT LVL ", "<size=22><color=white>\n"},
    {100, "<size=22>CURRENT BONUS<size=18><color=white>\nMana Refill +",
          "%<size=22></color>\nNEXT BONUS AT LVL ", "<size=18><color=white>\n"},
    {300, "<size=18>CURRENT BONUS<size=16><color=white>\nMana Refill +",
          "%<size=18></color>\nNEXT BONUS AT LVL ", "<size=16><color=white>\n"},
    {500, "<size=19>CURRENT BONUS<size=17><color=white>\nMana Refill +", "%", nullptr},
};
// clang-format on
static_assert(std::size(kBonusBands) == 4);
inline constexpr const char* kNoBonusYet = "NEXT BONUS AT LVL 1<size=22><color=white>\nMana Refill";

}  // namespace vork::content::arena
