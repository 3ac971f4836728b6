// What the demons tab shows, in parts: each part is filled by the manager that owns its numbers (the boosts
// their rows, meditation its tracks, reproduction its two stages) and written while the tab is open.
#pragma once

#include <string>
#include <string_view>

namespace vork {

struct DemonBoostRowDisplay {
  std::string count;                      // the boost's demons, "N0"
  std::string output;                     // what they give now
  bool autoChosen = false;                // the automatic assignment routes new demons here
  bool autoOwned = false;                 // the soul shop's automatic assignment is owned: the selector chooses
  bool autoActs = false;                  // a press changes anything (GameManager::AutoSlavesSelectActs)
  const char* autoWhyNot = "";            // why it does not choose
  bool canAdd = false, canLower = false;  // a press changes something (DemonBoosts::CanAdd, CanLower)
  std::string_view addWhy, lowerWhy;      // why not, while it does not
};

struct MeditationTrackDisplay {
  std::string level;   // "#,0"
  std::string demons;  // the meditating demons, short form
  float bar = 0;       // experience / experience needed
};

struct ReproductionDisplay {
  std::string v1;  // "in V1 / capacity"
  std::string v2;  // in V2
  float v1Bar = 0, v2Bar = 0;
  // A press changes something (Reproduction::CanAdd ...), and why not while it does not.
  bool v1CanAdd = false, v1CanLower = false, v2CanAdd = false, v2CanLower = false;
  std::string_view v1AddWhy, v1LowerWhy, v2AddWhy, v2LowerWhy;
};

}  // namespace vork
