// The trophy shop's screen texts, from content/data/shops/trophies.txt: the rules say what to show (a trophy,
// bought or not, affordable or not; the points; the next daily award), these functions word it.
#pragma once

#include <cstdint>
#include <string>

namespace vork::TrophyTexts {

const std::string& Title(int index);  // the trophy's title, with its line breaks
const std::string& Text(int index);   // the trophy's description
std::string Description(int index);   // both, framed as the description panel shows them
// The cost as the shop writes it: plain digits on pages 1 to 5, grouped by commas on pages 6 to 10.
std::string Cost(int index);
// The cost line: uncoloured and free once bought, else red while the points fall short and green otherwise.
std::string CostLine(int index, bool bought, bool affordable);
const std::string& PurchaseLabel(bool bought);  // the purchase button's caption
const std::string& Hint();                      // the description panel with nothing selected
std::string Current(std::int32_t points);
std::string Info(std::int32_t divisor, std::int32_t next);
std::string PageLabel(int page, bool open);  // the page button's caption, pages 1 to 10
std::string PageLockedTip(int page);         // a page button's hover while its stage is not reached

}  // namespace vork::TrophyTexts
