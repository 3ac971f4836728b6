// The dungeons' words: the panel's health and reward labels and the notice of a cleared floor, one row of
// words per dungeon position, formatted from the numbers the rules hand in (Dungeon); nothing here reads a
// rule.
#pragma once

#include <string>
#include <string_view>

#include "platform/BigValue.h"

namespace vork::DungeonTexts {

// The health label: the dungeon's locked text, or its hit points left.
std::string Health(int position, bool unlocked, const BigValue& hitPoints, int numberFormat);
// What unlocks a locked dungeon (its health label's words while locked).
std::string_view Locked(int position);
// The reward label: what the next clear adds (`multiplied`: times the dungeon bonus multiplier, shown as a
// number whatever the dungeon); empty while locked.
std::string Reward(int position, bool unlocked, double nextBonus, bool multiplied, int numberFormat);
// The notice of a cleared floor.
std::string FloorCleared(int position, double clearedFloor);

}  // namespace vork::DungeonTexts
