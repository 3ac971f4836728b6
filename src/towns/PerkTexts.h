// The perk shop's texts: the rules give levels and prices, these put them into the authored sentences of
// content/data/towns/perks.txt, by the family's pattern.
#pragma once

#include <string>
#include <string_view>

#include "towns/PerkTable.h"

namespace vork {
class PlazaPrestige;
}

namespace vork::PerkTexts {

const std::string& Text(std::string_view key);  // a fixed text ("ShopInfo", "Bought" ...)
const std::string& Title(const PerkRow& row);
const std::string& Picture(const PerkRow& row);  // the icon table's sprite of perk k's picture
// Perk k's panel description at the perk fields as they are now.
std::string Panel(const PlazaPrestige& pp, int k, int numberFormat);
// The shop tooltip's text after a buy of k (the reincarnation perks, pages 3 and 4); empty for the others.
std::string BoughtTip(const PlazaPrestige& pp, int k, int numberFormat);

}  // namespace vork::PerkTexts
