/*
 * Checks the built-in files: the name list is sorted and not empty, each listed name opens, and a
 * name without its extension or an empty one yields no value instead of a nearest match.
 */
#include "content/Content.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vork {
namespace {

TEST(Content, FindsEveryBuiltInFileByItsPathAndNothingElse) {
  const auto names = content::Names();
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (std::string_view name : names) EXPECT_TRUE(content::File(name).has_value()) << name;
  const auto readme = content::File("README.txt");
  ASSERT_TRUE(readme.has_value());
  EXPECT_EQ(readme->substr(0, 5), "Every");
  EXPECT_EQ(readme->back(), '\n');  // the whole file, not cut at the terminator
  EXPECT_FALSE(content::File("README").has_value());
  EXPECT_FALSE(content::File("").has_value());
}

}  // namespace
}  // namespace vork
