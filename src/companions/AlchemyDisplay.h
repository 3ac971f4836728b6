// What the alchemy tab shows, filled by AlchemyLab while the tab is open and written by AlchemyPanel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/Color.h"

namespace vork {

// The tooltip's kinds; None shows nothing and is not refreshed.
enum class AlchemyLabTT {
  None = -1,
  RESOURCES = 0,
  QUEUESIZE,
  PROGRESSBAR,
  AUTOEXPERIMENT,
  VATS,
  PRESTIGECOUNT,
  EXPERIMENT,
  CANCEL,
  BONUSLIST,
  RECIPELIST,
  EXPERIMENTCOUNT,
  OFFLINETIME,
  REVERSEWHEEL
};

// The screen colours of the eight juices, in colour order: red, orange, yellow, green, cyan, blue, purple, grey.
inline constexpr std::array<ui::Color, 8> PotionColors = {
    ui::Color::Rgb(0xE0443A), ui::Color::Rgb(0xF08A24), ui::Color::Rgb(0xF2D43C), ui::Color::Rgb(0x4CC152),
    ui::Color::Rgb(0x38C8D8), ui::Color::Rgb(0x3A6CE8), ui::Color::Rgb(0xA24AD8), ui::Color::Rgb(0x9A9A9A)};

struct AlchemyRowDisplay {
  enum class Kind { Mix, Prestige, Special };
  Kind kind = Kind::Mix;
  std::string name;
  std::array<int, 3> colors{};  // juice colours; a special recipe's pots are white stars
};

struct AlchemyDisplay {
  std::array<std::string, 8> juices;
  bool letters = false;  // the colour letters for colour-blind players
  std::array<int, 3> slots{-1, -1, -1};
  std::string mixing, queue, vats, prestiges, experiments, warp;
  double progress = 0;  // 0..1
  bool autoExperiment = false, colorChanges = true, reverseWheel = false;
  float wheelAngle = 0;    // degrees
  bool recipeList = true;  // else the bonus list
  std::vector<AlchemyRowDisplay> rows;
  std::array<bool, 40> bonusShown{};
  std::array<std::string, 40> bonusTexts;
  bool confirmShown = false;
  std::string confirm;
  std::string tooltip;
  int sort = 0;
};

}  // namespace vork
