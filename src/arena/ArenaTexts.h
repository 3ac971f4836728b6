// The arena's words: the rules hand their numbers in, the texts come from arena/texts.txt.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/KeyedTexts.h"

namespace vork::ArenaTexts {

const std::string& Fixed(std::string_view key);
std::string Fill(std::string_view key, std::initializer_list<content::Placeholder> values);
std::string Short(double value, int numberFormat);  // the short form, limit 9 with 3 decimals
// The shop window's two balances, "ARENA TOKEN\n…" and "SOUL\n…".
std::string ShopTokens(double tokens, int numberFormat);
std::string ShopSouls(double souls, int numberFormat);

}  // namespace vork::ArenaTexts
