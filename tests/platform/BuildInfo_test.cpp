/*
 * Checks that the build name contains the build number 1410.
 */
#include "platform/BuildInfo.h"
#include <gtest/gtest.h>

TEST(BuildInfo, NameCarriesBuildNumber) { EXPECT_NE(std::string(vork::BuildName()).find("1410"), std::string::npos); }
