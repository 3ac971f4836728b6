/*
 * Finds embedded content by binary search on the exact name, so the embedded table must stay in
 * ascending name order.
 */
#include "content/Content.h"

#include <algorithm>

namespace vork::content {

std::optional<std::string_view> File(std::string_view name) {
  const detail::EmbeddedFile* end = detail::kFiles + detail::kFileCount;
  const auto* it = std::lower_bound(detail::kFiles, end, name,
                                    [](const detail::EmbeddedFile& f, std::string_view n) { return f.name < n; });
  // lower_bound stops at the first name not below the request, which may be another file.
  if (it == end || it->name != name) return std::nullopt;
  return it->text;
}

std::vector<std::string_view> Names() {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < detail::kFileCount; ++i) names.push_back(detail::kFiles[i].name);
  return names;
}

}  // namespace vork::content
