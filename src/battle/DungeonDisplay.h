// What the dungeon tab shows: per dungeon its hit-point bar, four labels and its automation toggle. The
// dungeon manager fills it (labels only while the tab is open); DungeonPanel writes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vork {

// The twelve dungeons (Dungeon::kCount); here for the display and the panel, which do not see the manager.
inline constexpr int kDungeonCount = 12;

struct DungeonDisplay {
  struct Entry {
    float HPSlider = 1;
    // The floor and shadow labels start as the tab builds them; a locked dungeon keeps them.
    std::string FloorText = "1", ShadowText = "0", HealthText, RewardText;
    bool ToggleShown = false;
    bool ToggleOff = true;                  // the left-out face (OffSprite); else the taking-part face (OnSprite)
    bool CanAdd = false, CanLower = false;  // a press changes something (Dungeon::CanAdd, CanLower)
    std::string_view AddWhy, LowerWhy;      // why not, while it does not
  };
  std::array<Entry, kDungeonCount> Dungeons;
};

}  // namespace vork
