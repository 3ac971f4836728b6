// What the slimes tab shows: WaifuMain fills it while the tab is open, SlimesPanel copies it into the screen.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/base/KeptResult.h"
#include "ui/Color.h"

namespace vork {

// One row of the pit, museum or franken-slime base lists.
struct WaifuRowDisplay {
  int id = 0;  // the companion's WaifuID
  std::string icon;
  ui::Color tint;
  std::string name, bonus, levelMood;
  bool adventureOpen = false;  // pit rows: the adventure button takes this one (from pet stage 275)
};

struct WaifuWantRowDisplay {
  bool shown = false;
  std::string title, cost, benefit;
  std::string icon;  // a fish gift's picture; "" for the other gifts
};

struct WaifuPickRowDisplay {
  std::string label;
  std::array<bool, 3> boxShown{};
  std::array<bool, 3> checked{};
};

// The tab's number texts, kept between frames by WaifuMain: each is built again only when a figure it shows
// (or the number format, where it shows one) moved. The frame's WaifuDisplay copies them.
struct WaifuKeptTexts {
  KeptFigures<2> bedsIn, partyIn, museumSpaceIn;
  KeptFigures<1> museumPercentIn, moodIn, injectorIn;
  std::string beds, party, museumPercent, museumSpace, mood, injector;
  struct Want {
    KeptFigures<7> costIn;     // the kind, the fish, the price and the stock (a BigValue in two), the format
    KeptFigures<3> benefitIn;  // the kind, whether a companion lives, the gift's mood gain
    std::string cost, benefit;
  };
  std::array<Want, 8> wants;
  // The bonus lines of the window: the figures of every line (BonusLineFigures), the layout and the format.
  std::vector<double> bonusFigures, bonusFiguresNow;
  bool bonusBuilt = false;
};

struct WaifuDisplay {
  // The current companion.
  bool hasWaifu = false;
  bool adventureOpen = false;  // the card's adventure button takes the current companion
  std::string picture;
  ui::Color pictureTint;
  std::string nameText, levelText, moodText, wantText;
  float expBar = 0, moodBar = 0;
  std::string trainingLevelText;
  float trainingBar = 0;
  std::string injectorText;
  bool injectorShown = false, injectorActs = false;
  std::string injectorWhyNot;                           // the injector's hover while its press would change nothing
  std::array<bool, 3> trainingShown{}, trainingOpen{};  // a button shown; its level not reached yet
  bool personalityShown = false, loyalOn = false, aggressiveOn = false;
  bool autoFeederShown = false, autoFeederChecked = false;
  bool frankenButtonShown = false;
  std::string bedsText, partyText;
  bool partyLocked = true;
  std::string museumPercentText, museumSpaceText;
  std::string bonusText;
  std::string tooltipText;
  std::array<WaifuWantRowDisplay, 8> wants;

  // The lists and panels over the tab.
  bool haremShown = false, museumShown = false, pickerShown = false;
  std::vector<WaifuRowDisplay> harem, museum, picker;
  bool bonusPanelShown = false;
  WaifuRowDisplay frankenBase;
  std::vector<WaifuPickRowDisplay> picks;
  std::string pointsText, juiceText, essenceText;
  bool createShown = false, confirmCreateShown = false;
  bool confirmShown = false;
  std::string confirmText;
  bool recycleShown = false;
  std::string recycleText, recycleEssenceText;
  std::vector<std::string> recycleChoices;  // the bonus rows' names
  int recycleSelection = -1;                // −1 the essence row, else a choice's position
  bool autoFeederPanelShown = false;
  std::string autoFeederInstructions;
  std::array<std::string, 9> feederFields;  // the limits' texts, in AutoFeeder's order
};

}  // namespace vork
