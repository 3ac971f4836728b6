// The panel builders of the game screen's tabs, one row for every tab (see docs/ARCHITECTURE.md, "Screens").
#pragma once

#include <span>

#include "core/screen/TabPanel.h"

namespace vork {

std::span<const screen::TabPanel> TabPanels();

}  // namespace vork
