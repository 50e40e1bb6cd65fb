/*
 * Trims, splits and lower-cases text, and converts it between UTF-8 and UTF-16. DecodeText looks
 * at the byte-order mark, builds UTF-16 units where it has to and leaves the rest to FromUtf16.
 * Trim and Split return views into the caller's text, which must outlive them.
 */
#include "framework/utility/strings.h"

#include "engine/text/utf8.h"

namespace Halvory::Utility {
namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstPairedCodePoint = 0x10000;

// Clearing the low 11 bits maps all of 0xD800 to 0xDFFF to 0xD800. The two tests below clear 10
// bits and so tell the halves apart.
bool IsSurrogate(char32_t unit) { return (unit & ~0x7FFu) == FirstHighSurrogate; }
bool IsHighSurrogate(char32_t unit) { return (unit & ~0x3FFu) == FirstHighSurrogate; }
bool IsLowSurrogate(char32_t unit) { return (unit & ~0x3FFu) == FirstLowSurrogate; }

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator would be found at 0 forever, so the text then stays one part.
  for (auto at = text.find(separator); at != std::string_view::npos && !separator.empty(); at = text.find(separator)) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.push_back(text);
  return parts;
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::string DecodeText(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  const bool bigEndian = bytes.starts_with("\xFE\xFF");
  if (!bigEndian && !bytes.starts_with("\xFF\xFE")) return bytes;

  std::u16string units;
  // Starts behind the two bytes of the mark; an odd last byte is dropped.
  for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
    const unsigned char first = bytes[at], second = bytes[at + 1];
    units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  return FromUtf16(units);
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (char32_t codePoint : engine::utf8::Decode(text)) {
    if (codePoint >= FirstPairedCodePoint) {
      // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten,
      // 0x200, give 0xDE00.
      codePoint -= FirstPairedCodePoint;
      units += static_cast<char16_t>(FirstHighSurrogate + (codePoint >> 10));
      codePoint = FirstLowSurrogate + (codePoint & 0x3FF);
    }
    units += static_cast<char16_t>(codePoint);
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t codePoint = units[at];
    if (IsHighSurrogate(codePoint) && at + 1 < units.size() && IsLowSurrogate(units[at + 1])) {
      // The increment consumes the low half, so the loop doesn't meet it again as a lone
      // surrogate.
      codePoint = FirstPairedCodePoint + ((codePoint - FirstHighSurrogate) << 10) + (units[++at] - FirstLowSurrogate);
    }
    engine::utf8::Append(text, IsSurrogate(codePoint) ? engine::utf8::ReplacementCharacter : codePoint);
  }
  return text;
}

}  // namespace Halvory::Utility
