#include "engine/data/md5.h"

#include <openssl/evp.h>

#include <span>
#include <stdexcept>

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  constexpr const char* Digits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : std::span(digest, length)) hex += {Digits[byte >> 4], Digits[byte & 15]};
  return hex;
}

}  // namespace engine
