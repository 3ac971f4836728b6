// The Synergy V2 tab's texts: the shop's item titles, descriptions, counters and the stock label. The shop
// returns levels, prices and outcomes; these format them (fixed texts from synergy/tribute.txt).
#pragma once

#include <string>
#include <string_view>

namespace vork::TributeTexts {

const std::string& Fixed(std::string_view key);  // a fixed text of the shop page
const std::string& Title(int item);              // the item's title, plain
const std::string& Effect(int item);             // the effect text that opens its description
// "<color=#FF3F39>" title "</color>": the title as the shop's heading shows it.
std::string Heading(int item);
// The item's description at `level`: the effect, the bonus line of the items that have one, and the cost:
// coloured green or red by `affordable` while the item is open, "0" once it is completed.
std::string Description(int item, double level, double price, bool affordable, bool completed, int numberFormat);
// A counter label: "1/2 Bought" for a soul item, "3/25" for a pure Comos item.
std::string Counter(int item, double level, int numberFormat);
// The stock label: "Pure Comos\n<stock>\n\nSoul\n<souls>".
std::string Stock(double pureComos, double souls, int numberFormat);

}  // namespace vork::TributeTexts
