#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small operations on text that know no culture.
namespace Halvory::Utility {

/// The text without the blanks, tabs and line breaks at its ends.
std::string_view Trim(std::string_view text);

/// The stretches between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

template <class Texts>
std::string Join(const Texts& parts, std::string_view separator) {
  std::string joined;
  for (const auto& part : parts) {
    if (&part != &parts.front()) joined += separator;
    joined += part;
  }
  return joined;
}

std::string ToLowerAscii(std::string_view text);

/// The text without a leading UTF-8 byte-order mark. Behind a UTF-16 mark it is converted to UTF-8.
std::string DecodeText(std::string bytes);

/// Invalid bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// Lone surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view units);

}  // namespace Halvory::Utility
