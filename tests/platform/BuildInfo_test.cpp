#include <gtest/gtest.h>
#include "platform/BuildInfo.h"

TEST(BuildInfo, NameCarriesBuildNumber) {
  EXPECT_NE(std::string(vork::BuildName()).find("1410"), std::string::npos);
}
