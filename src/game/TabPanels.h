// The panel builders of the game screen's tabs, one row per tab that has its panel (see docs/ARCHITECTURE.md,
// "Screens"). A tab without a row shows that its feature is not built yet.
#pragma once

#include <span>

#include "core/screen/TabPanel.h"

namespace vork {

std::span<const screen::TabPanel> TabPanels();

}  // namespace vork
