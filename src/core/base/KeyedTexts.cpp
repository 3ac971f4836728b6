/*
 * Reads keyed-text content into a map and fills the placeholders of single texts. LoadKeyedTexts
 * fetches a built-in file and hands it to ParseKeyedTexts, which splits each line at '=' and has
 * Unquote decode the text; KeyedTextFile keeps the resulting map for lookups. Faults end in a
 * ContentError, and since Lines::Fail does not return, the code after each check relies on what
 * was checked.
 */
#include "core/base/KeyedTexts.h"

#include "content/Content.h"
#include "core/base/ContentLines.h"

namespace vork::content {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The quoted text starting at s[0] == '"', unescaped; the rest of the line must be empty.
std::string Unquote(std::string_view s, const Lines& lines) {
  std::string out;
  // Starts past the opening quote, which the caller has checked.
  std::size_t i = 1;
  for (; i < s.size() && s[i] != '"'; ++i) {
    if (s[i] != '\\') {
      out.push_back(s[i]);
      continue;
    }
    // Steps onto the escaped character, and the loop's own ++i then passes it, so an escaped quote
    // does not end the text: "a\"b" gives a"b.
    if (++i == s.size()) lines.Fail("a backslash ends the line");
    switch (s[i]) {
      case 'n': out.push_back('\n'); break;
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      default: lines.Fail("unknown escape");
    }
  }
  if (i >= s.size()) lines.Fail("the text has no closing quote");
  // Here i is below s.size(), so substr(i + 1) is in range even when the quote is the last
  // character.
  if (!Trim(s.substr(i + 1)).empty()) lines.Fail("something follows the closing quote");
  return out;
}

}  // namespace

std::map<std::string, std::string, std::less<>> ParseKeyedTexts(std::string_view name, std::string_view text) {
  std::map<std::string, std::string, std::less<>> out;
  Lines lines(name, text);
  std::string_view raw;
  while (lines.Next(raw)) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // The first '=' splits the line, so a text may hold more of them: a = "x=y" gives the key a
    // and the text x=y.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) lines.Fail("a line without '='");
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (key.empty()) lines.Fail("a line without a key");
    if (value.empty() || value.front() != '"') lines.Fail("the text is not in quotes");
    // emplace leaves an existing entry alone and reports false, which reveals the duplicate.
    if (!out.emplace(std::string(key), Unquote(value, lines)).second)
      lines.Fail("the key " + std::string(key) + " is given twice");
  }
  return out;
}

std::map<std::string, std::string, std::less<>> LoadKeyedTexts(std::string_view name) {
  const std::optional<std::string_view> file = File(name);
  if (!file) throw ContentError(std::string(name) + ": no such content file");
  return ParseKeyedTexts(name, *file);
}

KeyedTextFile::KeyedTextFile(std::string_view name) : name_(name), texts_(LoadKeyedTexts(name)) {}

const std::string& KeyedTextFile::operator[](std::string_view key) const {
  const auto it = texts_.find(key);
  if (it == texts_.end()) throw ContentError(name_ + ": no text " + std::string(key));
  return it->second;
}

std::string Fill(std::string_view key, std::string_view text, std::initializer_list<Placeholder> values) {
  std::string out;
  out.reserve(text.size() + 16);
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    out += text.substr(0, open);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open);
    // An unclosed brace gets an empty name, which matches no placeholder and so ends in the throw
    // below, as "{}" does.
    const std::string_view name = close == std::string_view::npos ? "" : text.substr(open + 1, close - open - 1);
    const Placeholder* found = nullptr;
    for (const Placeholder& p : values)
      if (!name.empty() && p.name == name) found = &p;
    if (found == nullptr)
      throw ContentError(std::string(key) + ": no value for the placeholder at \"" +
                         std::string(text.substr(open, 24)) + "\"");
    out += found->value;
    // In "Hi {name}!" open is 3 and close is 8, so 9 characters go and "!" is left. Inserted
    // values are not searched, so a brace inside one stays as it is.
    text.remove_prefix(close + 1);
  }
  return out;
}

}  // namespace vork::content
