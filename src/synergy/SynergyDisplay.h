// What the synergy tab shows: SynergyMain fills it while the tab is open, SynergyPanel writes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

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
  // A press of a layer's add or lower changes something (SynergyMain::CanAdd, CanLower), and why not.
  std::array<bool, content::synergy::kLayerCount> canAdd{}, canLower{};
  std::array<std::string_view, content::synergy::kLayerCount> addWhy{}, lowerWhy{};
};

}  // namespace vork
