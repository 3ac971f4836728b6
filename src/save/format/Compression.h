// The compression of the save string's two parts: one gzip member of deflate data when writing; gzip or,
// as the reader's fallback, raw deflate when reading. Decompressed output is bounded so a small hostile
// input cannot claim a huge buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vork {

// Largest decompressed stream accepted: a full save record is well under 1 MiB.
inline constexpr std::size_t kMaxDecompressedBytes = 16u << 20;

// `fixedHead`: how many leading bytes are the same call after call (a record's class metadata, over half
// of its stream). Their deflate data is the build's (the record's: HeadDeflate.h) or made once a thread at
// the strongest setting, and reused; the rest is compressed each call and joined to it in the one gzip
// member. 0 compresses the whole each call, as does data of less than 4 KB (at the strongest setting).
std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data, std::size_t fixedHead = 0);
std::vector<std::uint8_t> DeflateCompress(std::span<const std::uint8_t> data);  // raw deflate, no header
// Throw SaveError on damaged or truncated data or output past maxBytes. Bytes after the end of the
// compressed data are ignored.
std::vector<std::uint8_t> GzipDecompress(std::span<const std::uint8_t> data,
                                         std::size_t maxBytes = kMaxDecompressedBytes);
std::vector<std::uint8_t> DeflateDecompress(std::span<const std::uint8_t> data,
                                            std::size_t maxBytes = kMaxDecompressedBytes);

}  // namespace vork
