// What the cooking window shows besides the time texts: the labels under their numbers, filled by
// CookingMain::RefreshLabels each frame while the window shows and copied to the screen by CookingPanel. A
// text is built again only when a value it shows moved (the patterns are fixed, not the player's number
// format). Nothing here is saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vork {

// The values one text was last built from: Stale is true (and keeps the new values) for the first build and
// whenever one of them differs bit for bit.
struct CookingTextInputs {
  std::array<double, 3> values{};
  bool built = false;
  bool Stale(double a, double b = 0, double c = 0);
};

struct CookingDisplay {
  std::string CookingLevelText, CookingExpText;
  // By number: rows 1 to 12, special lines 1 to 8, lines 1 to 36 (entry 0 unused).
  std::array<std::string, 13> RowLevelText, RowExpText, RowPermaText;
  std::array<std::string, 9> SLineLevelText, SLineExpText, SLinePermaText, SLineBuffText;
  std::array<std::string, 37> LineBuffText;
  // Takes a new value, never used before by any display, whenever a text above is built again: the screen
  // copies the texts only then (a display made afresh by a load never repeats an old version).
  std::uint64_t Version = 0;

  CookingTextInputs CookingLevelIn, CookingExpIn;
  std::array<CookingTextInputs, 13> RowLevelIn, RowExpIn, RowPermaIn;
  std::array<CookingTextInputs, 9> SLineLevelIn, SLineExpIn, SLinePermaIn, SLineBuffIn;
  std::array<CookingTextInputs, 37> LineBuffIn;
};

}  // namespace vork
