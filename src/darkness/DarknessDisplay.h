// What the darkness tab shows from DarknessMain, filled each frame for the first darkness window shown: the
// counters, the refill bar, each slot's figures and bar, the shop's two balances, the shown windows and the
// lock covers. The info box and the shop's own labels are DarknessInfo's and DarknessShop's.
#pragma once

#include <array>
#include <string>

#include "darkness/DarknessTables.h"

namespace vork {

struct DarknessSlotDisplay {
  std::string invested, level, exp;  // level stays empty for the lab
  float bar = 0;
};

struct DarknessDisplay {
  bool cloningLab = false, antiGravity = false, blackHole = false, shop = false, upgrade = false, feeder = false;
  std::array<bool, darkness::kAGCount> agCovers{};  // shown covers; slots without a lock stage keep false
  std::array<bool, darkness::kBHCount> bhCovers{};
  std::string shadows, babyShadows, darkMatter;
  float refillBar = 0;
  std::array<DarknessSlotDisplay, darkness::kLabCount> lab;
  std::string refillIncrease, capIncrease, boostIncrease;  // the lines under lab slots 3, 4 and 5
  std::array<DarknessSlotDisplay, darkness::kAGCount> ag;
  std::array<DarknessSlotDisplay, darkness::kBHCount> bh;
  std::string souls, refill;  // the shop frame's balances, each in its own label
};

}  // namespace vork
