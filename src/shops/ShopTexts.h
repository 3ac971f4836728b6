// The shops' authored texts: one content file of keyed texts per shop (content/data/shops/), looked up by key,
// with {name} placeholders that the shop fills in.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vork::shops {

class KeyedFile {
 public:
  // Loads the built-in file `name`; throws content::ContentError when it is missing or malformed.
  explicit KeyedFile(std::string_view name);

  // The text under `key`; throws content::ContentError naming the file and the key when there is none.
  const std::string& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  const std::map<std::string, std::string, std::less<>>& All() const { return texts_; }

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> texts_;
};

// `pattern` with every "{name}" of `values` replaced by its value; other braces stay as they are.
std::string Fill(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace vork::shops
