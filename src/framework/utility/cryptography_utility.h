#pragma once

#include <string>
#include <string_view>

#include "engine/data/md5.h"

namespace Halvory::Utility {

class CryptographyUtility {
 public:
  /// The digest of a text or of bytes, as 32 lower-case hexadecimal digits.
  static std::string MD5(std::string_view bytes) { return engine::Md5Hex(bytes); }
};

}  // namespace Halvory::Utility
