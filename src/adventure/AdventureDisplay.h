// What the adventure tab's fight area shows: the minion's and the foe's pictures, bars and labels, the time bar,
// the foe's rarity, the minion's attack and defense line and the combat log. PetFighting fills it while the tab
// shows; AdventurePanel writes it.
#pragma once

#include <cstdint>
#include <string>

namespace vork {

struct AdventureDisplay {
  float PetHPHUD = 1, MonsterHPHUD = 1, TimerLeftSlider = 1;
  std::string PetHPText, MonsterHPText, TimeLeftText;
  std::string MonsterRarity;                    // the foe's rank, written by the spawns
  std::uint32_t MonsterRarityColor = 0xFFFFFF;  // its rank's colour (0xRRGGBB), the foe's picture's aura
  int Portrait = 0;                             // the minion's portrait, as its window shows it
  std::string PetAtkDefText;
  std::string MonsterStats;  // the foe's attack, defense and chances
  std::string CombatLog;
  std::uint64_t CombatLogVersion = 0;  // rises with every line, so the panel copies the log only when it changed
};

}  // namespace vork
