// What the gathering tab shows, filled by Gathering while the tab is open (RessourceCount for the window's
// texts, the frame step for the rest).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vork {

struct GatheringNodeDisplay {
  std::string ressource;           // logs, ore and gems owned
  std::string slaves;              // demons working, the experience shop's extra one counted
  std::string gatheringRessource;  // the yield line with the chances
  std::string level;
  std::string exp;
  std::string progress;
  std::string cost;
  float timerBar = 0;
  float expBar = 0;
  bool canAdd = false, canLower = false;  // a press changes something (Gathering::CanAddSlaves, ...)
  std::string_view addWhy, lowerWhy;      // why not, while it does not

  bool operator==(const GatheringNodeDisplay&) const = default;
};

struct GatheringDisplay {
  std::array<GatheringNodeDisplay, 3> nodes;  // Node order
  std::string powerBank;
  std::string freeSlaves;
  std::string freePower;
  std::string info;  // GatheringInfoText
  bool autoOnOff = false;
  bool autoOff = false;
  bool autoSettingShown = false;
  std::string autoSettingText;
  bool canAddPower = false, canLowerPower = false;  // a press changes something (Gathering::CanAddPower, ...)
  std::string_view addPowerWhy, lowerPowerWhy;

  bool operator==(const GatheringDisplay&) const = default;
};

}  // namespace vork
