// The game screen's tabs, bottom menus and main bar as tables: one row per tab, named as the tab navigation
// knows it ("SpellFeature"), with its title and the bottom menu that holds its button.
#pragma once

#include <span>
#include <string_view>

namespace vork::screen {

// How a closed tab is hidden: most are switched off, a few are only faded out by their visibility group
// (the game's code tests those through the group, not the active flag).
enum class TabHiding { Inactive, Group };

struct TabInfo {
  std::string_view feature;  // the panel's name
  std::string_view title;    // on the panel and its menu button
  std::string_view menu;     // bottom menu that holds its button ("" for none)
  TabHiding hiding = TabHiding::Inactive;
};

// One button of the main bar: shows a bottom menu by opening its first tab.
struct MainBarEntry {
  std::string_view caption;
  std::string_view feature;
};

std::span<const TabInfo> Tabs();  // in menu order
std::span<const std::string_view> BottomMenus();
std::span<const MainBarEntry> MainBar();
const TabInfo* FindTab(std::string_view feature);  // nullptr for an unknown name

}  // namespace vork::screen
