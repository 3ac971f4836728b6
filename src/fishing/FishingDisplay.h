// What the fishing window shows: the manager's display objects (shown flags, covers, labels), written by its
// rules and copied to the screen by FishingPanel while the fishing tab is open. Nothing here is saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/KeptResult.h"

namespace vork {

// The nine boxes of the fishing window, one shown at a time.
enum class FishingBox : std::uint8_t {
  FishInventory,
  FishInventory2,
  RodInventory,
  RodInventory2,
  BaitInventory,
  BaitInventory2,
  BaitInventory3,
  BaitInventory4,
  MasterBaitInventory
};
inline constexpr int kFishingBoxCount = 9;

// The four prompts of active fishing, in the order of RandomActionBox.
enum class FishingPrompt : std::uint8_t { Up, Down, Left, Right };

struct FishingDisplay {
  FishingDisplay() {
    FishLock.fill(true);
    LineLock.fill(true);
    CookRowLock.fill(true);
    SLineLock.fill(true);
    RodLock.fill(true);
    BaitLock.fill(true);
  }

  // Active fishing: its box (shown while it runs), the four prompt buttons, the nuke button, the start label.
  bool FishingActiveBox = false;
  std::array<bool, 4> PromptButtons{};  // FishingUpButton, FishingDownButton, FishingLeftButton, FishingRightButton
  bool FishingNukeButton = true;
  std::string StartStopText = "START";

  // The boxes; FishInventoryItem (the selected fish's text) shows with the two fish boxes only.
  FishingBox Box = FishingBox::FishInventory;
  bool FishInventoryItem = true;
  std::string InfoText = "Click a Fish";
  std::string InfoSprite;  // the picture of the fish chosen to eat; "" for none

  // The status texts, the six stock columns and the log. The status texts and the columns are built again only
  // when a figure they show (or the number format, for the columns) moved, and a column only while its fish
  // box shows: the other box's three keep the texts of their last build until it opens.
  std::string MasteryText, FatigueText, WeightText, SkillText, EatFishToday, TitleText;
  std::array<std::string, 6> FishQuantityText;
  // Takes a new value, never used before by any display, whenever one of the kept texts above (not the title)
  // is built again: the screen copies them only then (a display made afresh by a load never repeats one).
  std::uint64_t textsVersion = 0;
  KeptFigures<2> MasteryIn, FatigueIn;
  KeptFigures<1> WeightIn, SkillIn, EatTodayIn;
  std::array<KeptFigures<8>, 6> QuantityIn;  // the column's kinds (a short column pads with 0), the format
  std::string FishingLog;
  std::uint64_t logVersion = 0;  // raised by every redraw (the view scrolls to the newest line)

  // Lock covers by number (shown = locked): fish kinds 2 to 40, cooking lines, rows and special lines.
  std::array<bool, 41> FishLock{};
  std::array<bool, 37> LineLock{};
  std::array<bool, 13> CookRowLock{};
  std::array<bool, 9> SLineLock{};

  // The bulk modes: the covers of net and dynamite, the marks of the chosen mode, the nuke's cover.
  bool FishingBulk2Lock = true, FishingBulk3Lock = true, FishingNukeLock = true;
  std::array<bool, 3> FishingBulkActive = {true, false, false};

  // Rods 1 to 10 and baits 1 to 24 by number: lock overlays and state labels, as their boxes last refreshed them,
  // and whether each rod can be equipped now (FishingMain::RodOwned, every shown frame). A bait's press always
  // acts: refused or not, it ends the cast under way.
  std::array<bool, 11> RodLock{};
  std::array<bool, 11> RodOwned{};
  std::array<std::string, 11> RodText;
  std::array<bool, 25> BaitLock{};
  std::array<std::string, 25> BaitText;

  // The master bait's three slots: the icon and the stock of the chosen kind.
  std::array<std::string, 3> MasterBaitSprite;
  std::array<std::string, 3> MasterBaitFishQty;
};

}  // namespace vork
