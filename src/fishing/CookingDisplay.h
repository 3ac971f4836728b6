// What the cooking window shows besides the time texts: the labels under their numbers, filled by
// CookingMain::RefreshLabels each frame while the window shows and copied to the screen by CookingPanel. The
// strings keep their buffers from frame to frame. Nothing here is saved.
#pragma once

#include <array>
#include <string>

namespace vork {

struct CookingDisplay {
  std::string CookingLevelText, CookingExpText;
  // By number: rows 1 to 12, special lines 1 to 8, lines 1 to 36 (entry 0 unused).
  std::array<std::string, 13> RowLevelText, RowExpText, RowPermaText;
  std::array<std::string, 9> SLineLevelText, SLineExpText, SLinePermaText, SLineBuffText;
  std::array<std::string, 37> LineBuffText;
};

}  // namespace vork
