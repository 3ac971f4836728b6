// Base64 of the save string: the standard alphabet with "=" padding, no line breaks when writing; spaces, tabs
// and line breaks are ignored when reading (a save file opened and re-saved in a text editor still loads).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Throws SaveError on a character outside the alphabet, misplaced padding or a length that is no multiple of 4.
std::vector<std::uint8_t> Base64Decode(std::string_view text);

}  // namespace vork
