// A minimal PNG writer for the screenshots: 8-bit RGB, no interlace, every row unfiltered, compressed with
// zlib. Enough for the game's own screen captures; nothing else reads or writes images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace vork::desktop {

// Writes `rgb` (width × height pixels, three bytes each, rows top to bottom) to `path`. Fails, saying why, when
// the sizes do not match or the file cannot be written completely (a missing folder, a full disk).
platform::FileStatus WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace vork::desktop
