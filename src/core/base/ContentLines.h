// Reading the line-based content files: each line in turn with its number, so that a fault in a file names
// the file and the line, and the two small readers most catalogues need (words, numbers).
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/base/KeyedTexts.h"

namespace vork::content {

class Lines {
 public:
  Lines(std::string_view name, std::string_view text) : name_(name), rest_(text) {}

  // The next line, without its line end ("\n" or "\r\n"); false once the text is read.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }
  // The number of the line last read, from 1.
  int Number() const { return number_; }
  // Throws ContentError "file:line: why" for the line last read, or for `line`.
  [[noreturn]] void Fail(std::string_view why) const { FailAt(number_, why); }
  [[noreturn]] void FailAt(int line, std::string_view why) const {
    throw ContentError(std::string(name_) + ":" + std::to_string(line) + ": " + std::string(why));
  }

 private:
  std::string_view name_;
  std::string_view rest_;
  int number_ = 0;
};

// The runs of non-blanks (blank: space or tab) of a line.
inline std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole of `text` as a finite number of type T (float or double, rounded once to T), or nothing.
template <class T>
std::optional<T> NumberIn(std::string_view text) {
  T v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace vork::content
