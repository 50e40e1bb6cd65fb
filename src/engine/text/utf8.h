#pragma once

#include <string>
#include <string_view>

/// Reading and writing UTF-8. A byte that belongs to no valid sequence reads as U+FFFD.
namespace engine::utf8 {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Reads the code point at byte `position`, which must lie inside the text, and steps past it.
char32_t Next(std::string_view text, size_t& position);

/// The first code point, or 0 for an empty text.
char32_t First(std::string_view text);

void Append(std::string& text, char32_t codePoint);
std::string Encode(char32_t codePoint);
std::string Encode(std::u32string_view codePoints);
std::u32string Decode(std::string_view text);

/// Whether Unicode counts the code point as white space.
bool IsWhiteSpace(char32_t codePoint);

/// Equality that ignores letter case, the same in every culture.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine::utf8
