#include "save/format/Compression.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "save/format/HeadDeflate.h"
#include "save/format/SaveError.h"

namespace vork {
namespace {

constexpr int kGzipWindow = 15 + 16;  // zlib's window bits for a gzip wrapper
constexpr int kRawWindow = -15;       // negative: raw deflate
// libdeflate's levels. Each save compresses its changing part at 8: 3 ms for a late record's 48 KB, 1 %
// smaller than zlib's 9; from 10 up its optimal parsing takes 6 ms or more. A fixed head the build did not
// compress is compressed once at 12 (16 ms, 5 % smaller than 8). Readers do not care how the data was made.
constexpr int kLevel = 8;
constexpr int kHeadLevel = 12;
// A stream this small (the metadata's 232 bytes) is compressed whole at 12 in microseconds: a head joined to
// it would cost more than it saves.
constexpr std::size_t kSmall = 4096;

struct CompressorFree {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// One compressor a level and thread: allocating one costs more than compressing a small stream.
libdeflate_compressor& CompressorAt(int level) {
  thread_local std::array<std::unique_ptr<libdeflate_compressor, CompressorFree>, 13> compressors;
  auto& c = compressors[static_cast<std::size_t>(level)];
  if (!c) c.reset(libdeflate_alloc_compressor(level));
  if (!c) throw SaveError("compressor could not start");
  return *c;
}

// Appends the raw deflate data of `data` to `out`, its last block marked final.
void AppendDeflate(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> data, int level) {
  libdeflate_compressor& c = CompressorAt(level);
  const std::size_t at = out.size();
  out.resize(at + libdeflate_deflate_compress_bound(&c, data.size()));
  const std::size_t written =
      libdeflate_deflate_compress(&c, data.data(), data.size(), out.data() + at, out.size() - at);
  if (written == 0) throw SaveError("compressor failed");
  out.resize(at + written);
}

// Inflates `deflate` whole, block by block: whether it gives exactly `expected`, and the bit offsets of its
// last block's header and of that block's end. zlib stops after each block when asked (Z_BLOCK), says how
// many bits of the last byte it read are still unused, and whether the block was the final one.
struct BlockWalk {
  bool same = false;
  std::size_t lastHeaderBit = 0, endBit = 0;
};
BlockWalk Walk(std::span<const std::uint8_t> deflate, std::span<const std::uint8_t> expected) {
  BlockWalk walk;
  z_stream zs{};
  if (inflateInit2(&zs, kRawWindow) != Z_OK) return walk;
  std::vector<std::uint8_t> out(expected.size() + 1);
  zs.next_in = const_cast<Bytef*>(deflate.data());
  zs.avail_in = static_cast<uInt>(deflate.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  for (;;) {
    const int rc = inflate(&zs, Z_BLOCK);
    if (rc == Z_STREAM_END) {
      walk.same = walk.endBit > 0 && zs.total_out == expected.size() &&
                  std::equal(expected.begin(), expected.end(), out.begin());
      break;
    }
    if (rc != Z_OK) break;
    // At a block's end: the next block's header starts here, or, after the final block, the padding.
    const std::size_t bit = static_cast<std::size_t>(zs.next_in - deflate.data()) * 8 - (zs.data_type & 7);
    if (zs.data_type & 128) ((zs.data_type & 64) ? walk.endBit : walk.lastHeaderBit) = bit;
  }
  inflateEnd(&zs);
  return walk;
}

// `deflate`, the complete deflate data of `head`, left open for more: its last block no longer final, then an
// empty stored block, which brings the data to a whole byte, so that any deflate data may follow as it is.
// Empty when the data does not inflate back to `head`, before or after the joins.
std::vector<std::uint8_t> OpenEnded(std::vector<std::uint8_t> d, std::span<const std::uint8_t> head) {
  const BlockWalk walk = Walk(d, head);
  if (!walk.same || (walk.endBit + 7) / 8 != d.size()) return {};
  d[walk.lastHeaderBit / 8] &= static_cast<std::uint8_t>(~(1u << (walk.lastHeaderBit % 8)));
  // The stored block's three header bits are zero (not final, stored) and are followed by zero bits to the
  // byte's end: the last byte keeps only its used bits, and gains a zero byte when fewer than three are free.
  if (walk.endBit % 8 != 0) d.back() &= static_cast<std::uint8_t>((1u << (walk.endBit % 8)) - 1);
  d.resize((walk.endBit + 3 + 7) / 8, 0);
  d.insert(d.end(), {0x00, 0x00, 0xff, 0xff});  // length 0 and its complement
  // Proof of the joins: with an empty final block (fixed codes, end of block) it inflates back to the head.
  std::vector<std::uint8_t> closed = d;
  closed.insert(closed.end(), {0x03, 0x00});
  if (!Walk(closed, head).same) return {};
  return d;
}

// The record's head as the build compressed it when `head` is that head, else compressed here at the
// strongest level; left open for more.
std::vector<std::uint8_t> OpenEndedDeflate(std::span<const std::uint8_t> head) {
  const std::span<const std::uint8_t> built = BuiltInHeadDeflate();
  if (std::vector<std::uint8_t> d = OpenEnded({built.begin(), built.end()}, head); !d.empty()) return d;
  std::vector<std::uint8_t> d;
  AppendDeflate(d, head, kHeadLevel);
  return OpenEnded(std::move(d), head);
}

// The open-ended deflate data of `head`, made the first time this thread meets it (a few heads are kept: the
// record's and the metadata's); nullptr when it could not be made.
const std::vector<std::uint8_t>* HeadDeflate(std::span<const std::uint8_t> head) {
  struct Made {
    std::vector<std::uint8_t> head, deflate;
  };
  constexpr std::size_t kKept = 4;
  thread_local std::vector<Made> made;
  auto it = std::find_if(made.begin(), made.end(), [&](const Made& m) {
    return std::equal(head.begin(), head.end(), m.head.begin(), m.head.end());
  });
  if (it == made.end()) {
    if (made.size() == kKept) made.erase(made.begin());  // the one made longest ago
    made.push_back({{head.begin(), head.end()}, OpenEndedDeflate(head)});
    it = made.end() - 1;
  }
  return it->deflate.empty() ? nullptr : &it->deflate;
}

void AppendLittleEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data, int windowBits, std::size_t maxBytes,
                                     const char* what) {
  z_stream zs{};
  if (inflateInit2(&zs, windowBits) != Z_OK) throw SaveError("decompressor could not start");
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[16384];
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      const std::string reason = rc == Z_BUF_ERROR ? "unexpected end of data" : (zs.msg ? zs.msg : "bad data");
      inflateEnd(&zs);
      throw SaveError(std::string("the ") + what + " data cannot be decompressed: " + reason);
    }
    const std::size_t produced = sizeof chunk - zs.avail_out;
    if (out.size() + produced > maxBytes) {
      inflateEnd(&zs);
      throw SaveError("the decompressed data exceeds " + std::to_string(maxBytes) + " bytes");
    }
    out.insert(out.end(), chunk, chunk + produced);
  }
  inflateEnd(&zs);
  return out;
}

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data, std::size_t fixedHead) {
  // The member's header: deflate, no flags, no time, the slowest setting, written on Unix (as zlib writes it).
  std::vector<std::uint8_t> out{0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 2, 3};
  const bool small = data.size() < kSmall;
  const std::vector<std::uint8_t>* head =
      !small && fixedHead > 0 && fixedHead <= data.size() ? HeadDeflate(data.first(fixedHead)) : nullptr;
  if (head != nullptr) {
    out.insert(out.end(), head->begin(), head->end());
    AppendDeflate(out, data.subspan(fixedHead), kLevel);
  } else {
    AppendDeflate(out, data, small ? kHeadLevel : kLevel);
  }
  AppendLittleEndian32(out, static_cast<std::uint32_t>(libdeflate_crc32(0, data.data(), data.size())));
  AppendLittleEndian32(out, static_cast<std::uint32_t>(data.size()));  // the length modulo 2^32
  return out;
}

std::vector<std::uint8_t> DeflateCompress(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out;
  AppendDeflate(out, data, kLevel);
  return out;
}

std::vector<std::uint8_t> GzipDecompress(std::span<const std::uint8_t> data, std::size_t maxBytes) {
  return Decompress(data, kGzipWindow, maxBytes, "gzip");
}

std::vector<std::uint8_t> DeflateDecompress(std::span<const std::uint8_t> data, std::size_t maxBytes) {
  return Decompress(data, kRawWindow, maxBytes, "deflate");
}

}  // namespace vork
