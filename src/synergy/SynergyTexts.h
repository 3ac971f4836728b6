// The synergy window's label texts, from the numbers the chain keeps. Every number is short(x, limit) with
// three decimals in the player's number format.
#pragma once

#include <string>

namespace vork::SynergyTexts {

// The shown page's energy ("Sin Energy", "Cos Energy", "Tan Energy" over its amount); empty for another page.
std::string Energy(int page, double amount, int numberFormat);
std::string FreeBabies(double free, int numberFormat);
std::string Level(int n, double level, int numberFormat);  // layer 1 goes short from 10^6, the others from 10^9
std::string Exp(double current, double target, int numberFormat);
std::string Babies(double babies, int numberFormat);
// Pow and the bonus in percent: two decimals below 1000 %, the short form from there.
std::string Bonus(double pow, double bonus, int numberFormat);
// The pow a cycle takes from the layer before and gives the layer, unrounded.
std::string Convert(double level, double powGain, int numberFormat);

}  // namespace vork::SynergyTexts
