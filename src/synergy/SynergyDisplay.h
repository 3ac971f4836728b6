// What the synergy tab shows: SynergyMain fills it while the tab is open, SynergyPanel writes it.
#pragma once

#include <array>
#include <string>

#include "content/SynergyLayers.h"

namespace vork {

struct SynergyLayerDisplay {
  float expSlider = 0, progressSlider = 0;
  std::string level, exp, babies, name, bonus, convert;
};

struct SynergyDisplay {
  std::string energy, babies;
  std::array<SynergyLayerDisplay, content::synergy::kLayerCount> layers;
  std::array<bool, content::synergy::kPageCount> pages{true, false, false};
  bool page2Lock = true, page3Lock = true, saveLock = true, assignLock = true;
  std::array<bool, content::synergy::kLayerCount> layerLocks{};
};

}  // namespace vork
