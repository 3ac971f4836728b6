// MD5 digest of the compressed record part, the save string's checksum (OpenSSL libcrypto).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vork {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data);

}  // namespace vork
