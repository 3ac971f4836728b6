// The gold town window's texts: the rules give numbers, these put them into the authored sentences of
// content/data/towns/town.txt.
#pragma once

#include <cstdint>
#include <string>

namespace vork {
class GameManager;
class TownBuilding;
}  // namespace vork

namespace vork::TownTexts {

// A building's panel at its level, price and cap, with c12 the Real Estate completions now.
std::string BuildingPanel(const TownBuilding& b, std::int32_t c12, int numberFormat);
std::string LockedText(double stage);      // "Beat Stage 25 to unlock"
const std::string& Text(const char* key);  // a fixed text of the window: "Gold", "OverviewTitle", "Help"

// The overview's two columns: the buildings' names (a locked pair as "Locked") and their levels.
struct Overview {
  std::string names, levels;
};
Overview OverviewOf(const GameManager& gm, int numberFormat);

}  // namespace vork::TownTexts
