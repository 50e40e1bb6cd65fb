/*
 * Code points are read from and written to UTF-8 with ICU's macros. All decoding goes through one
 * step that consumes at least one byte, so loops over a text always end, and all encoding goes
 * through one append that replaces what is no valid code point.
 */
#include "engine/text/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace engine::utf8 {

char32_t Next(std::string_view text, size_t& position) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + position);
  // No sequence is longer than U8_MAX_LENGTH, and the limit keeps the count within 32 bits for a
  // text of any size.
  const auto available = static_cast<int32_t>(std::min<size_t>(text.size() - position, U8_MAX_LENGTH));
  int32_t length = 0;
  UChar32 codePoint;
  U8_NEXT_OR_FFFD(bytes, length, available, codePoint);
  position += static_cast<size_t>(length);
  return static_cast<char32_t>(codePoint);
}

char32_t First(std::string_view text) {
  size_t position = 0;
  return text.empty() ? 0 : Next(text, position);
}

void Append(std::string& text, char32_t codePoint) {
  // The macro below checks nothing, so surrogates and values above U+10FFFF must be replaced
  // before it.
  if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = ReplacementCharacter;
  uint8_t bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, codePoint);
  text.append(reinterpret_cast<const char*>(bytes), length);
}

std::string Encode(char32_t codePoint) { return Encode(std::u32string_view(&codePoint, 1)); }

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (char32_t codePoint : codePoints) Append(text, codePoint);
  return text;
}

std::u32string Decode(std::string_view text) {
  std::u32string codePoints;
  // An upper bound, since each code point takes at least one byte.
  codePoints.reserve(text.size());
  for (size_t position = 0; position < text.size();) codePoints += Next(text, position);
  return codePoints;
}

bool IsWhiteSpace(char32_t codePoint) { return u_isUWhiteSpace(static_cast<UChar32>(codePoint)); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Simple folding maps one code point to one, so "ß" does not equal "ss".
  const auto fold = [](char32_t c) { return u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT); };
  return std::ranges::equal(Decode(a), Decode(b), {}, fold, fold);
}

}  // namespace engine::utf8
