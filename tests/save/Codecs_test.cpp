// Base64, compression and MD5 of the save string.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/format/Base64.h"
#include "save/format/Compression.h"
#include "save/format/Md5.h"
#include "save/format/SaveError.h"

namespace vork {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64Test, KnownTextsBothWays) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe\xfd", "//79"},
      {"\xfb\xef", "++8="},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
  }
}

TEST(Base64Test, SpacesTabsAndLineBreaksAreIgnored) {
  EXPECT_EQ(Base64Decode(" Zm9v\r\nYm\tFy \n"), Bytes("foobar"));
  EXPECT_EQ(Base64Decode("Zg=\n="), Bytes("f"));
}

TEST(Base64Test, MalformedTextIsRefused) {
  for (const char* bad : {"Zm9", "Zm9vY", "Zm_v", "Z===", "=Zm9", "Zg==Zg==", "Zg=a", "Zm9v-", "\x80\x80\x80\x80"}) {
    EXPECT_THROW(Base64Decode(bad), SaveError) << bad;
  }
}

TEST(CompressionTest, GzipAndRawDeflateRoundTrip) {
  std::vector<std::uint8_t> data(100000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i * 7919) >> 5);
  const auto gz = GzipCompress(data);
  ASSERT_GE(gz.size(), 18u);
  EXPECT_EQ(gz[0], 0x1f);  // gzip magic
  EXPECT_EQ(gz[1], 0x8b);
  EXPECT_EQ(GzipDecompress(gz), data);
  EXPECT_EQ(DeflateDecompress(DeflateCompress(data)), data);
  EXPECT_TRUE(GzipDecompress(GzipCompress({})).empty());
}

TEST(CompressionTest, EachDecoderRefusesTheOthersDataAndDamage) {
  const auto data = Bytes("the quick brown fox jumps over the lazy dog");
  EXPECT_THROW(GzipDecompress(DeflateCompress(data)), SaveError);
  EXPECT_THROW(DeflateDecompress(GzipCompress(data)), SaveError);
  auto gz = GzipCompress(data);
  EXPECT_THROW(GzipDecompress(std::span(gz).first(gz.size() - 9)), SaveError);  // truncated
  gz[gz.size() - 5] ^= 0xff;                                                    // length trailer damaged
  EXPECT_THROW(GzipDecompress(gz), SaveError);
  EXPECT_THROW(GzipDecompress({}), SaveError);
}

TEST(CompressionTest, OutputPastTheLimitIsRefused) {
  const std::vector<std::uint8_t> zeros(kMaxDecompressedBytes + 1);
  const auto bomb = GzipCompress(zeros);
  EXPECT_LT(bomb.size(), 40000u);
  try {
    GzipDecompress(bomb);
    FAIL() << "a zip bomb was inflated";
  } catch (const SaveError& e) {
    EXPECT_NE(std::string(e.what()).find("exceeds"), std::string::npos);
  }
  EXPECT_EQ(GzipDecompress(GzipCompress(std::vector<std::uint8_t>(1000)), 1000).size(), 1000u);
  EXPECT_THROW(GzipDecompress(GzipCompress(std::vector<std::uint8_t>(1001)), 1000), SaveError);
}

TEST(Md5Test, KnownDigests) {
  const auto hex = [](const std::array<std::uint8_t, 16>& d) {
    std::string s;
    for (const auto b : d) s += "0123456789abcdef"[b >> 4], s += "0123456789abcdef"[b & 15];
    return s;
  };
  EXPECT_EQ(hex(Md5(Bytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(hex(Md5(Bytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(hex(Md5(Bytes("The quick brown fox jumps over the lazy dog"))), "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
}  // namespace vork
