#include "PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace vork::desktop {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// One chunk: length, type, data, and the CRC of type and data.
void AddChunk(std::vector<std::uint8_t>& png, const char (&type)[5], const std::vector<std::uint8_t>& data) {
  PutU32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, png.data() + typeAt, static_cast<uInt>(png.size() - typeAt));
  PutU32(png, static_cast<std::uint32_t>(crc));
}

}  // namespace

platform::FileStatus WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
  using platform::FileStatus;
  const std::size_t stride = static_cast<std::size_t>(std::max(width, 0)) * 3;
  if (width <= 0 || height <= 0 || rgb.size() != stride * static_cast<std::size_t>(height))
    return FileStatus::Fail("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                            " pixels cannot hold " + std::to_string(rgb.size()) + " bytes");

  // Each row is led by its filter type, 0 (none).
  std::vector<std::uint8_t> raw;
  raw.reserve((stride + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (const int z = compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6); z != Z_OK)
    return FileStatus::Fail(std::string("the pixels could not be compressed: ") + zError(z));
  packed.resize(packedSize);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
  AddChunk(png, "IHDR", header);
  AddChunk(png, "IDAT", packed);
  AddChunk(png, "IEND", {});

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return FileStatus::Fail(std::error_code(errno, std::generic_category()).message());
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
  int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return {};
  if (written) error = errno;  // the close failed: the last buffered bytes did not reach the disk
  // No half a picture is left under the name (a device, such as a full one, is left as it is).
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
  return FileStatus::Fail(std::error_code(error, std::generic_category()).message());
}

}  // namespace vork::desktop
