#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest in lower-case hexadecimal. It tells texts apart; it protects nothing.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
