// The texts of the Synergy V2 exchange, converter and mech pages. The rules in TributeMain hand over the
// numbers; these write them as the pages show them.
#pragma once

#include <string>
#include <string_view>

#include "content/TributePages.h"

namespace vork::TributePageTexts {

// ---- the exchange ----
std::string Price(double price, int nf);  // "<short form>/1"
// "Exchange <n × price> <energy> Energy for <n> <resource>".
std::string ExchangeInfo(double n, double price, int energy, int resource, int nf);
std::string Stock(std::string_view name, double amount, int nf);  // "<name>\n<short form>"

// ---- the converter ----
// What the box or tier panel of `panel` states: g and e are the box's output and experience per bar (g without
// the bonus product), `amount` the invested (or pure) amount.
std::string ConverterBox(const content::tribute::ConverterPanel& panel, double amount, double output, double g,
                         double e, int nf);
std::string ConverterPure(std::string_view resource, double pure, int nf);
std::string ConverterTier(const content::tribute::ConverterPanel& panel, double tier, double level, double cost,
                          int nf);
std::string TierLevel(double tier, double level, int nf);      // "T<tier>   L<level>"
std::string ExpOfTarget(double exp, double target, int nf);    // "<exp> / <target>"
std::string Summary(const double* stocks, int lines, int nf);  // "Comos: ...\nRomos: ..."

// ---- the mechs ----
std::string Percent(double value, int nf);  // N2 below 1,000, the short form with limit 9 from there
// The description: head, bonus, rate, experience against target and the time left.
std::string MechDescription(const content::tribute::MechPanel& row, double level, double rate, double exp,
                            double target, const std::string& timeLeft, int nf);
// The time left for `seconds`: days, hours, minutes and seconds as far as they are needed.
std::string TimeLeft(double seconds);
std::string RowBonus(double f, double level, int nf);  // a mech row's bonus: N2 below 11 %, else the short form

}  // namespace vork::TributePageTexts
