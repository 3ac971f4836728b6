// Base64, compression and MD5 of the save string.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "save/format/Base64.h"
#include "save/format/Compression.h"
#include "save/format/Md5.h"
#include "save/format/SaveError.h"

namespace vork {
namespace {

// Checks the codecs against known vectors and round trips, then feeds them foreign, damaged or
// oversized input and expects SaveError. Bytes turns a literal into the byte vector the encoders
// take and stops at the first NUL, since the literal arrives as a string_view. The joined-member
// test also decodes with zlib directly, so a mistake shared by the project's own writer and reader
// would still show.
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64Test, KnownTextsBothWays) {
  // One, two and three input bytes give two, one and no padding characters. The last two rows
  // reach the alphabet's end: fb ef splits into the six-bit groups 62, 62 and 60, hence "++8=".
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
  // The line break sits between the two padding characters, so whitespace has to be skipped inside
  // the padding as well.
  EXPECT_EQ(Base64Decode("Zg=\n="), Bytes("f"));
}

TEST(Base64Test, MalformedTextIsRefused) {
  // These cover lengths that are not a multiple of four, characters outside the alphabet, and
  // padding that comes too early, too often or before more data. Bytes of 0x80 are negative where
  // char is signed, so a lookup that indexes with plain char would go out of range.
  for (const char* bad : {"Zm9", "Zm9vY", "Zm_v", "Z===", "=Zm9", "Zg==Zg==", "Zg=a", "Zm9v-", "\x80\x80\x80\x80"}) {
    EXPECT_THROW(Base64Decode(bad), SaveError) << bad;
  }
}

TEST(CompressionTest, GzipAndRawDeflateRoundTrip) {
  std::vector<std::uint8_t> data(100000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i * 7919) >> 5);
  const auto gz = GzipCompress(data);
  // An ASSERT because the lines below index into the result; 18 is the ten-byte gzip header plus
  // the eight-byte trailer.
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
  // Dropping nine bytes removes the eight-byte trailer and the last byte of the deflate data.
  EXPECT_THROW(GzipDecompress(std::span(gz).first(gz.size() - 9)), SaveError);  // truncated
  // The trailer holds the CRC-32 and then the length, four bytes each, so size - 5 is the last
  // checksum byte. The decoder has to compare the checksum to notice this change.
  gz[gz.size() - 5] ^= 0xff;                                                    // length trailer damaged
  EXPECT_THROW(GzipDecompress(gz), SaveError);
  EXPECT_THROW(GzipDecompress({}), SaveError);
}

TEST(CompressionTest, OutputPastTheLimitIsRefused) {
  const std::vector<std::uint8_t> zeros(kMaxDecompressedBytes + 1);
  const auto bomb = GzipCompress(zeros);
  EXPECT_LT(bomb.size(), 40000u);
  // The exception is caught by hand so its text can be read: "exceeds" tells a refusal for size
  // from any other SaveError.
  try {
    GzipDecompress(bomb);
    FAIL() << "a zip bomb was inflated";
  } catch (const SaveError& e) {
    EXPECT_NE(std::string(e.what()).find("exceeds"), std::string::npos);
  }
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and 1001 do not.
  EXPECT_EQ(GzipDecompress(GzipCompress(std::vector<std::uint8_t>(1000)), 1000).size(), 1000u);
  EXPECT_THROW(GzipDecompress(GzipCompress(std::vector<std::uint8_t>(1001)), 1000), SaveError);
}

// Inflates one gzip member with zlib, a reader of the standard format independent of our writer, and
// requires the member to end exactly where the bytes do.
std::vector<std::uint8_t> ZlibGunzipWhole(std::span<const std::uint8_t> gz) {
  z_stream zs{};
  // 15 asks for the largest window and the added 16 makes zlib accept only a gzip wrapper.
  EXPECT_EQ(inflateInit2(&zs, 15 + 16), Z_OK);
  // Z_FINISH in a single call reaches Z_STREAM_END only if the whole output fits, so this buffer
  // must stay larger than the test data, here little more than 20000 bytes.
  std::vector<std::uint8_t> out(1 << 20);
  zs.next_in = const_cast<Bytef*>(gz.data());
  zs.avail_in = static_cast<uInt>(gz.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&zs, Z_FINISH);
  EXPECT_EQ(rc, Z_STREAM_END) << (zs.msg ? zs.msg : "");
  // inflate stops at the end of the first member, so a second member would show up as unread
  // input.
  EXPECT_EQ(zs.avail_in, 0u) << "bytes after the member";
  out.resize(zs.total_out);
  inflateEnd(&zs);
  return out;
}

TEST(CompressionTest, AFixedHeadJoinsTheRestInOneMemberAtEveryLength) {
  // Text-like data: heads of every length up to 300 end their deflate data at every bit of a byte.
  std::vector<std::uint8_t> data;
  for (int i = 0; data.size() < 20000; ++i) {
    const std::string word = "Member" + std::to_string((i * 7919) % 613) + (i % 3 ? "BD" : "") + ";";
    data.insert(data.end(), word.begin(), word.end());
  }
  std::vector<std::size_t> heads(300);
  for (std::size_t i = 0; i < heads.size(); ++i) heads[i] = i + 1;
  // The last two heads leave one byte and nothing for the rest.
  heads.insert(heads.end(), {4096, 12345, data.size() - 1, data.size()});
  const std::vector<std::uint8_t> whole = GzipCompress(data);
  for (const std::size_t head : heads) {
    const std::vector<std::uint8_t> gz = GzipCompress(data, head);
    // Without this check, a compressor that ignored the head would pass both decoding checks
    // below.
    EXPECT_NE(gz, whole) << "head " << head << " was not joined but compressed with the rest";
    EXPECT_EQ(ZlibGunzipWhole(gz), data) << "head " << head;
    EXPECT_EQ(GzipDecompress(gz), data) << "head " << head;
  }
  // A head met again (the record's, save after save, past others) gives the same bytes.
  EXPECT_EQ(GzipCompress(data, 1), GzipCompress(data, 1));
  EXPECT_EQ(GzipCompress(data, 12345), GzipCompress(data, 12345));
  // A head past the data, or none, compresses the whole.
  EXPECT_EQ(ZlibGunzipWhole(GzipCompress(data, data.size() + 1)), data);
  EXPECT_EQ(ZlibGunzipWhole(GzipCompress(data, 0)), data);
}

TEST(Md5Test, KnownDigests) {
  const auto hex = [](const std::array<std::uint8_t, 16>& d) {
    std::string s;
    // High nibble first, so 0xd4 becomes "d4"; the comma keeps both appends in the loop body.
    for (const auto b : d) s += "0123456789abcdef"[b >> 4], s += "0123456789abcdef"[b & 15];
    return s;
  };
  EXPECT_EQ(hex(Md5(Bytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(hex(Md5(Bytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(hex(Md5(Bytes("The quick brown fox jumps over the lazy dog"))), "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
}  // namespace vork
