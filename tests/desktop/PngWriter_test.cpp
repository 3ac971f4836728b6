// The screenshots' PNG: the pixels come back from the file as written, and a picture that cannot be written
// says why (a missing folder, a full disk, pixels that do not fill the picture) and leaves no file behind.
#include "PngWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/TempFolder.h"

namespace vork::desktop {
namespace {

std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<std::uint8_t>(bytes[at + k]);
  return v;
}

struct PngFiles : ::testing::Test, vork::test::TempFolder {
  PngFiles() : TempFolder("vork-png-") {}
};

TEST_F(PngFiles, ThePixelsComeBackFromTheFileRowByRow) {
  const std::vector<std::uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255,  // red, green, blue
                                         1,   2, 3, 4, 5,   6, 7, 8, 9};
  const std::string path = (dir / "shot.png").string();
  const platform::FileStatus written = WritePng(path, 3, 2, rgb);
  ASSERT_TRUE(written) << written.error;
  const std::string png = vork::test::ReadFileBytes(path);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(U32At(png, 16), 3u);
  EXPECT_EQ(U32At(png, 20), 2u);
  const std::size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  const std::uint32_t packedSize = U32At(png, idat - 4);
  std::vector<std::uint8_t> raw(2 * (1 + 9));
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(png.data() + idat + 4), packedSize), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  // Each row: its filter type (0, none), then its pixels.
  const std::vector<std::uint8_t> rows = {0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(raw, rows);
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST_F(PngFiles, APictureThatCannotBeWrittenSaysWhy) {
  struct Case {
    std::string path;
    int width, height;
    std::string says;
  };
  std::vector<Case> cases = {
      {(dir / "nowhere" / "shot.png").string(), 2, 2, "No such file or directory"},
      {(dir / "short.png").string(), 2, 3, "a picture of 2x3 pixels cannot hold 12 bytes"},
      {(dir / "empty.png").string(), 0, 2, "a picture of 0x2 pixels cannot hold 12 bytes"},
  };
  if (std::filesystem::exists("/dev/full")) cases.push_back({"/dev/full", 2, 2, "No space left on device"});
  const std::vector<std::uint8_t> rgb(12, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const platform::FileStatus written = WritePng(c.path, c.width, c.height, rgb);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error, c.says);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace vork::desktop
