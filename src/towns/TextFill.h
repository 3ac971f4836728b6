// Fills the placeholders of an authored text ("{level}", "{price}") with their values, in one pass from left
// to right, so a value that holds braces is never read again. A placeholder the values do not name stays as
// written, so a content test sees it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace vork::towns {

using Filling = std::pair<std::string_view, std::string>;

inline std::string Fill(std::string_view text, std::initializer_list<Filling> values) {
  std::string out;
  out.reserve(text.size() + 32);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    const std::string_view key = text.substr(open + 1, close - open - 1);
    const Filling* found = nullptr;
    for (const Filling& v : values)
      if (v.first == key) found = &v;
    if (found != nullptr) {
      out += found->second;
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  if (at < text.size()) out.append(text.substr(at));
  return out;
}

}  // namespace vork::towns
