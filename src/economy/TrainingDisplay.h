// What the spells tab shows of the mage tower: one entry per training module, in the authored order, and
// the hero's training totals. TrainingManager fills it while the tab is open; TrainingPanel writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vork {

struct TrainingModuleDisplay {
  std::string level;                      // "Lv " and the level
  std::string mana;                       // the module's mana label (trainingMana)
  float bar = 0;                          // power over the shown requirement (trainingSlider)
  bool canAdd = false, canLower = false;  // a press changes something (TrainingManager::CanAdd, CanLower)
  std::string_view addWhy, lowerWhy;      // why not, while it does not
};

struct TrainingDisplay {
  std::vector<TrainingModuleDisplay> modules;
  std::string offense;  // GameManager.TrainingDamageBD
  std::string defense;  // GameManager.TrainingDefenseBD
};

}  // namespace vork
