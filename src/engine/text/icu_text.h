#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

// Conversions to and from ICU's strings, private to the sources of this folder.
namespace engine {

inline icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

inline std::string FromIcu(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

}  // namespace engine
