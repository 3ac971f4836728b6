// The game's authored content (texts, catalogues, templates): the files of src/content/data, built into the
// game so a running game never depends on finding them on disk. Names are paths below that folder
// ("story/pages.txt").
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vork::content {

// The file's whole text, or nothing when there is no such file.
std::optional<std::string_view> File(std::string_view name);
// Every file name, in sorted order.
std::vector<std::string_view> Names();

namespace detail {
struct EmbeddedFile {
  std::string_view name;
  std::string_view text;
};
extern const EmbeddedFile kFiles[];
extern const std::size_t kFileCount;
}  // namespace detail

}  // namespace vork::content
