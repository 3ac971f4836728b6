#include "game/TabPanels.h"

#include <initializer_list>

namespace vork {
namespace {

// One line per tab panel, with the feature's panel header included above, e.g.
//   {"SpellFeature", &SpellPanel::Build, &SpellPanel::Bind},
// No feature has its panel yet.
constexpr std::initializer_list<screen::TabPanel> kTabPanels{};

}  // namespace

std::span<const screen::TabPanel> TabPanels() { return {kTabPanels.begin(), kTabPanels.size()}; }

}  // namespace vork
