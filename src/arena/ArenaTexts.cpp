/*
 * Looks the arena's texts up by key in one content file object, created on first use and then
 * kept, and fills values into them; the two shop balances shorten their number before filling it
 * in.
 */
#include "arena/ArenaTexts.h"

#include "core/base/StringUtils.h"

namespace vork::ArenaTexts {
namespace {

const content::KeyedTextFile& File() {
  static const content::KeyedTextFile file("arena/texts.txt");
  return file;
}

}  // namespace

const std::string& Fixed(std::string_view key) { return File()[key]; }

std::string Fill(std::string_view key, std::initializer_list<content::Placeholder> values) {
  return content::Fill(key, File()[key], values);
}

std::string Short(double value, int numberFormat) { return StringUtils::ToShortString(value, 9, 3, numberFormat); }

std::string ShopTokens(double tokens, int numberFormat) {
  return Fill("Shop.Tokens", {{"tokens", Short(tokens, numberFormat)}});
}
std::string ShopSouls(double souls, int numberFormat) {
  return Fill("Shop.Souls", {{"souls", Short(souls, numberFormat)}});
}

}  // namespace vork::ArenaTexts
