// WaifuSO: the companion templates, authored content (content/data/companions/templates.txt). A template
// names its companion in both skins, fixes its tier, where it drops, its colour and body, and the pairs of
// bonus ids it rolls from (a base and an increase per level, in percent for the multiplying ids).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/WaifuBonusTable.h"
#include "ui/Color.h"

namespace vork {

struct WaifuBonusPair {
  double base = 0;
  double increase = 0;
};

struct WaifuSO {
  int WaifuID = 0;
  std::string WaifuName;   // the waifu skin's name
  std::string sWaifuName;  // the slime skin's name
  double TierBonus = 1;
  int ZoneFound = 0;
  int GenealogyLevelRequired = 0;  // 0: a zone drop; else the training level from which it drops anywhere
  ui::Color SlimeColor;
  int BodyType = 0;
  std::array<WaifuBonusPair, WaifuBonusIds::kBonusCount> pairs{};  // by bonus id; zeros: never rolled

  // Pictures by mood (happy, content, sad) and list icons of the round body, in the waifu and slime skins;
  // drawn tinted with SlimeColor. A template's own are Picture and Icon.
  static constexpr std::array<std::string_view, 3> pic = {"Waifu1", "Waifu2", "Waifu3"};
  static constexpr std::array<std::string_view, 3> spic = {"Slime1", "Slime2", "Slime3"};
  static constexpr std::string_view HaremIcon = "WaifuIcon";
  static constexpr std::string_view sHaremIcon = "SlimeIcon";

  // The picture by mood (0 happy, 1 content, 2 sad) and the list icon of this template's body (round, square,
  // tall or spiked), in the waifu skin or the slime skin.
  std::string Picture(bool waifu, int look) const;
  std::string Icon(bool waifu) const;

  bool Rolls(int id) const;
  // The ids to roll slots from, each twice (three times from base level 300), id 26 always twice.
  std::vector<int> GetPotentialBonuses(int AncLevel) const;
};

using WaifuTemplateList = std::vector<WaifuSO>;

struct WaifuTemplateLoad {
  WaifuTemplateList templates;
  std::vector<std::string> errors;  // empty for a sound file
};

// Parses the template file's text (`name` for messages); a broken line gives an error and no templates.
WaifuTemplateLoad ParseWaifuTemplates(std::string_view name, std::string_view text);
// What the game needs of its templates: the tutorial's (0), the special drops (7, 9, 22) and the
// franken-slime (29); unique ids; at least three rollable pairs each (six slots, two draws per pair); and a
// zone drop within reach of every zone in `dropZones`.
std::vector<std::string> ValidateWaifuTemplates(const WaifuTemplateList& templates, std::span<const int> dropZones);
// The game's templates, read and checked once per run (the errors of a broken file come with them).
const WaifuTemplateLoad& AuthoredWaifuTemplates();

}  // namespace vork
