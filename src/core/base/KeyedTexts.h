// Keyed texts: the format of the content files that hold one short text per key, each on one line as
//   key = "text with \n line breaks, \" quotes and \\ backslashes"
// Lines that are empty or start with '#' are skipped. A text keeps every blank inside its quotes, so a text
// that must end in a blank says so visibly.
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vork::content {

// A content file that does not follow its format: a fault of the build, found by the content tests.
class ContentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Parses `text` (the file `name`, for messages). Throws ContentError naming the file and line of the first
// malformed line, or of a key given twice.
std::map<std::string, std::string, std::less<>> ParseKeyedTexts(std::string_view name, std::string_view text);

// The keyed texts of the built-in file `name`; throws ContentError when there is no such file.
std::map<std::string, std::string, std::less<>> LoadKeyedTexts(std::string_view name);

// One built-in keyed-texts file, read whole when made (a feature keeps it in a function-local static).
class KeyedTextFile {
 public:
  explicit KeyedTextFile(std::string_view name);  // throws ContentError when there is no such file
  // The text of `key`; throws ContentError naming the file and the key when the file has none.
  const std::string& operator[](std::string_view key) const;

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> texts_;
};

// A text's placeholder, written "{name}" in the text, and what replaces it.
struct Placeholder {
  std::string_view name;
  std::string_view value;
};
// `text` with every placeholder replaced by its value (values the text does not use are ignored). A brace
// that opens no known placeholder throws ContentError naming `key`: a fault of the content, which the
// content tests find by filling every text.
std::string Fill(std::string_view key, std::string_view text, std::initializer_list<Placeholder> values);

}  // namespace vork::content
