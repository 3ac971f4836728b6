/*
 * Holds the build's display text, whose number repeats kBuildNumber by hand.
 */
#include "platform/BuildInfo.h"

namespace vork {

const char* BuildName() { return "VORK 1410"; }

}  // namespace vork
