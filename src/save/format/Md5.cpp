/*
 * Computes the 16-byte digest with OpenSSL's one-shot EVP_Digest; a failed call or another digest
 * length throws SaveError.
 */
#include "save/format/Md5.h"

#include <openssl/evp.h>

#include "save/format/SaveError.h"

namespace vork {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 16> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16) {
    throw SaveError("MD5 digest failed");
  }
  return digest;
}

}  // namespace vork
