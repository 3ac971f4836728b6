// Cooking's families as authored tables (content/data/fishing/cooking.txt): the thirty-six lines (the buff's
// strength, its panel label, the countdown, the offline use, the recipe), the twelve rows' permanent increments
// and the eight special lines. CookingMain pairs each row with the fields it drives; the window's and hovers'
// texts are cookingtexts.txt (Text).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vork::cooking {

inline constexpr int kLines = 36;
inline constexpr int kRows = 12;
inline constexpr int kSpecialLines = 8;
inline constexpr int kCookableSpecials = 6;  // special lines 7 and 8 cook nothing
inline constexpr int kPages = 6;             // four pages of three rows, two of four special lines
inline constexpr double kFishPerCook = 100;  // of each kind of a line's recipe
inline constexpr double kSpecialFish = 250;  // of each of a special line's four plain kinds (100 of its special)

// Line n lies in row ceil(n / 3).
constexpr int RowOf(int line) { return (line + 2) / 3; }

// What the offline pass does with a line's or special row's timer.
enum class Offline : std::uint8_t {
  None,       // nothing: the buff keeps the time it had
  TimerOnly,  // the time away comes off the timer; no rate averages the buff
  Averaged,   // the time away comes off the timer and the buff is averaged over it
};

struct Line {
  int n = 0;
  double k = 0;         // the buff is k × (cooking level + 1) / 100
  std::string pattern;  // the panel's number pattern for k × level + k
  std::string sign;     // "+", or "-" for the one buff that lowers what it reads
  std::string label;    // after the number: "% OFF/DEF"
  bool warp = false;    // loses 50 s a second while the battlefield's time warp runs
  Offline offline = Offline::None;
  std::vector<std::int32_t> recipe;  // the kinds one cook takes, in the order they are taken
  std::string effect;                // what reads the buff
};

struct Row {
  int r = 0;
  double increment = 0;  // added to the row's permanent bonus by each cook of one of its lines
  bool percent = false;  // rows 1 to 3 keep it in percent, the others as a fraction
};

struct SpecialLine {
  int s = 0;
  bool cookable = false;
  double increment = 0;   // added to the special row's permanent bonus (a fraction) by each cook
  bool averaged = false;  // an offline rate averages its buff over the time away
  std::string label;      // after the buff's percent: "% Demons Bonuses"
  std::string effect;
};

// Lines 1 to 36, rows 1 to 12 and special lines 1 to 8, each at its number − 1.
const std::array<Line, kLines>& Lines();
const std::array<Row, kRows>& Rows();
const std::array<SpecialLine, kSpecialLines>& SpecialLines();

// Parses a cooking table (the file `name`, for messages); throws content::ContentError on the first fault.
struct Tables {
  std::array<Line, kLines> lines;
  std::array<Row, kRows> rows;
  std::array<SpecialLine, kSpecialLines> specials;
};
Tables ParseTables(std::string_view name, std::string_view text);

// A text of cookingtexts.txt; throws content::ContentError when there is none.
const std::string& Text(std::string_view key);

}  // namespace vork::cooking
