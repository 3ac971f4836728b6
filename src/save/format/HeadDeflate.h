// The deflate data of the save record stream's fixed head, made at build time (tools/RecordHeadDeflate.cpp,
// zopfli): one complete deflate stream. The compressor checks that it inflates to the head it meets before it
// builds on it, and compresses the head itself when it does not.
#pragma once

#include <cstdint>
#include <span>

namespace vork {

std::span<const std::uint8_t> BuiltInHeadDeflate();

}  // namespace vork
