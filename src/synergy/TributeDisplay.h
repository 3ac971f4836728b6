// What the Synergy V2 tab shows, filled by TributeMain while the tab is open: the shown page, the locks, and
// the labels of the shown page (they keep the texts their operations last wrote).
#pragma once

#include <array>
#include <string>

#include "content/TributePages.h"
#include "synergy/TributeTables.h"

namespace vork {

// A resource's row on the converter page: its four sliders and seven labels.
struct TributeConverterRow {
  float rawTimer = 0, rawExp = 0, refinedTimer = 0, refinedExp = 0;
  std::string rawTierLevel, raw, rawExpText, refinedTierLevel, refined, refinedExpText, pure;
};

// A mech's row in its window: level, quantity and bonus.
struct TributeMechRowTexts {
  std::string level, qty, bonus;
};

struct TributeDisplay {
  // Exchange, converter, the four mech windows, the shop.
  std::array<bool, 7> pages{};
  std::array<bool, tribute::kResourceCount> resourceLocks{};  // Romos, Atomos, Pomos (index 1 to 3)

  // The exchange page.
  std::array<bool, tribute::kResourceCount> resourceMarks{};
  std::array<bool, 3> energyMarks{};
  std::array<std::string, 3> prices, energies;
  std::array<std::string, tribute::kResourceCount> stocks;
  std::string exchangeDescription, exchangeInput;
  bool exchangeInputShown = false, exchangeButtonShown = false;

  // The converter page.
  std::string converterTitle, converterInfo, upgradeCaption, summary;
  bool upgradeShown = false;
  std::array<bool, content::tribute::kConverterPanels> converterMarks{};
  std::array<TributeConverterRow, tribute::kResourceCount> converterRows;

  // The shown mech window (-1 none) and its nine rows.
  int mechResource = -1;
  std::string mechTitle, mechDescription, mechStock;
  std::array<TributeMechRowTexts, tribute::kMechsPerResource> mechRows;
  std::array<float, tribute::kMechsPerResource> mechSliders{};
  std::array<bool, tribute::kMechsPerResource> mechLocks{};

  // The shop.
  bool shopWindow = false;
  std::array<bool, tribute::kShopPageCount> shopPages{};
  std::string stock;  // CurrentResourceText
  std::string title, description, purchaseCaption;
  bool purchaseShown = false;
  std::array<std::string, tribute::kShopItemCount> counters;  // by item number - 1
};

}  // namespace vork
