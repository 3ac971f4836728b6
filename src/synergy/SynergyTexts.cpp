/*
 * Joins fixed captions to numbers shortened by one shared helper, which pins three decimals while
 * each label picks its own limit. Nothing is stored between calls, so equal inputs give equal
 * text.
 */
#include "synergy/SynergyTexts.h"

#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"

namespace vork::SynergyTexts {
namespace {

std::string Short(double x, int limit, int numberFormat) {
  return StringUtils::ToShortString(x, limit, 3, numberFormat);
}

}  // namespace

std::string Energy(int page, double amount, int numberFormat) {
  static constexpr const char* kNames[] = {"Sin Energy\n", "Cos Energy\n", "Tan Energy\n"};
  // Pages count from 1, so the range is tested before page - 1 indexes the three names.
  if (page < 1 || page > 3) return {};
  return kNames[page - 1] + Short(amount, 9, numberFormat);
}

std::string FreeBabies(double free, int numberFormat) { return "Baby Demons\n" + Short(free, 9, numberFormat); }

std::string Level(int n, double level, int numberFormat) {
  return "Level " + Short(level, n == 1 ? 6 : 9, numberFormat);
}

std::string Exp(double current, double target, int numberFormat) {
  return Short(current, 6, numberFormat) + " / " + Short(target, 6, numberFormat);
}

std::string Babies(double babies, int numberFormat) { return Short(babies, 9, numberFormat); }

std::string Bonus(double pow, double bonus, int numberFormat) {
  // The bonus is a fraction: 0.256 reads 25.60%, while 10 is already 1000 and takes the short
  // form.
  const std::string percent = bonus < 10 ? FormatDouble(bonus * 100, "N2") : Short(bonus * 100, 6, numberFormat);
  return Short(pow, 6, numberFormat) + " (" + percent + "%)";
}

std::string Convert(double level, double powGain, int numberFormat) {
  // Level 50 with a powGain of 3 reads 100 into 150.
  return "Convert " + Short(2 * level, 6, numberFormat) + "\ninto " + Short(level * powGain, 6, numberFormat);
}

}  // namespace vork::SynergyTexts
