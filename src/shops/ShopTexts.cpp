/*
 * Looks up a shop's authored texts by key and fills in their {name} placeholders; a key without a
 * text throws, so the gap shows at the first lookup instead of as blank text.
 */
#include "shops/ShopTexts.h"

#include "core/base/KeyedTexts.h"

namespace vork::shops {

KeyedFile::KeyedFile(std::string_view name) : name_(name), texts_(content::LoadKeyedTexts(name)) {}

const std::string& KeyedFile::operator[](std::string_view key) const {
  const auto it = texts_.find(key);
  if (it == texts_.end()) throw content::ContentError(name_ + ": no text " + std::string(key));
  return it->second;
}

std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string out;
  out.reserve(pattern.size() + 32);
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(pattern.substr(at, open - at));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    bool filled = false;
    for (const auto& [key, value] : values) {
      if (key != name) continue;
      out.append(value);
      filled = true;
      break;
    }
    // An unknown name keeps its braces: with only n given as 3, "{n} of {max}" becomes "3 of
    // {max}".
    if (!filled) out.append(pattern.substr(open, close - open + 1));
    at = close + 1;
  }
  // Copies what follows the last closed pair, an unclosed '{' included.
  out.append(pattern.substr(at));
  return out;
}

}  // namespace vork::shops
