// What the Synergy V2 tab shows, filled by TributeMain while the tab is open: the shown pages and the shop's
// labels (the labels keep the texts their operations last wrote).
#pragma once

#include <array>
#include <string>

#include "synergy/TributeTables.h"

namespace vork {

struct TributeDisplay {
  bool shopWindow = false;
  std::array<bool, tribute::kShopPageCount> shopPages{};
  std::string stock;  // CurrentResourceText
  std::string title, description, purchaseCaption;
  bool purchaseShown = false;
  std::array<std::string, tribute::kShopItemCount> counters;  // by item number - 1
};

}  // namespace vork
