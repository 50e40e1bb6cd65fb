/*
 * Changes the letter case of UTF-8 text and finds characters written from right to left. ToCase
 * picks the conversion; sentence case trims the text, splits it at the delimiter, capitalizes each
 * piece and joins them again. The direction checks read whole characters through ReadCharacter and
 * look them up in a sorted table of ranges. A position where no character begins is reported
 * through Exceptions::Throw, and should that return, the check answers false.
 */
#include "framework/utility/text_utility.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/text/utf8.h"
#include "framework/utility/exceptions.h"
#include "framework/utility/format.h"
#include "framework/utility/strings.h"

namespace Halvory::Utility {
namespace {

// Both ends belong to the range, so a single character has the same value twice.
struct Range {
  char32_t first, last;
};

/// The code points of bidirectional class R and AL, in ascending order.
constexpr Range RightToLeft[] = {
    {0x05BE, 0x05BE},   {0x05C0, 0x05C0},   {0x05C3, 0x05C3},   {0x05C6, 0x05C6},   {0x05D0, 0x05EA},
    {0x05F0, 0x05F4},   {0x0608, 0x0608},   {0x060B, 0x060B},   {0x060D, 0x060D},   {0x061B, 0x061B},
    {0x061E, 0x064A},   {0x066D, 0x066F},   {0x0671, 0x06D5},   {0x06E5, 0x06E6},   {0x06EE, 0x06EF},
    {0x06FA, 0x070D},   {0x0710, 0x0710},   {0x0712, 0x072F},   {0x074D, 0x07A5},   {0x07B1, 0x07B1},
    {0x07C0, 0x07EA},   {0x07F4, 0x07F5},   {0x07FA, 0x07FA},   {0x0800, 0x0815},   {0x081A, 0x081A},
    {0x0824, 0x0824},   {0x0828, 0x0828},   {0x0830, 0x083E},   {0x0840, 0x0858},   {0x085E, 0x085E},
    {0x200F, 0x200F},   {0xFB1D, 0xFB1D},   {0xFB1F, 0xFB28},   {0xFB2A, 0xFB36},   {0xFB38, 0xFB3C},
    {0xFB3E, 0xFB3E},   {0xFB40, 0xFB41},   {0xFB43, 0xFB44},   {0xFB46, 0xFBC1},   {0xFBD3, 0xFD3D},
    {0xFD50, 0xFD8F},   {0xFD92, 0xFDC7},   {0xFDF0, 0xFDFC},   {0xFE70, 0xFE74},   {0xFE76, 0xFEFC},
    {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835}, {0x10837, 0x10838}, {0x1083C, 0x1083C},
    {0x1083F, 0x10855}, {0x10857, 0x1085F}, {0x10900, 0x1091B}, {0x10920, 0x10939}, {0x1093F, 0x1093F},
    {0x10A00, 0x10A00}, {0x10A10, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A33}, {0x10A40, 0x10A47},
    {0x10A50, 0x10A58}, {0x10A60, 0x10A7F}, {0x10B00, 0x10B35}, {0x10B40, 0x10B55}, {0x10B58, 0x10B72},
    {0x10B78, 0x10B7F}};

/// Where the first character that is not white space begins; the text's length when there is none.
std::size_t FirstNonBlank(std::string_view text) {
  std::size_t start = 0;
  // Next moves past the character it reads, and start follows only when that was white space. For
  // two spaces and a letter, next ends at 3 but start at 2.
  for (std::size_t next = 0; next < text.size() && engine::utf8::IsWhiteSpace(engine::utf8::Next(text, next));) {
    start = next;
  }
  return start;
}

std::string TrimBlanks(std::string_view text) {
  // The end is trimmed on decoded code points, because a step back by one byte could land inside a
  // character.
  std::u32string codePoints = engine::utf8::Decode(text.substr(FirstNonBlank(text)));
  while (!codePoints.empty() && engine::utf8::IsWhiteSpace(codePoints.back())) codePoints.pop_back();
  return engine::utf8::Encode(codePoints);
}

// Blanks before the first letter are kept, since they pass through ToUpper together with it: "
// hELLO" becomes " H" and "ello". A sentence of nothing but blanks becomes empty, so "a. .b" ends
// up as "A..B".
std::string Capitalize(std::string_view sentence, const engine::Culture& culture) {
  const std::size_t first = FirstNonBlank(sentence);
  if (first == sentence.size()) return {};
  std::size_t rest = first;
  engine::utf8::Next(sentence, rest);
  return culture.ToUpper(sentence.substr(0, rest)) + culture.ToLower(sentence.substr(rest));
}

void ReportBrokenText(std::string_view text, std::size_t position) {
  std::vector<std::string> dump;
  for (const unsigned char byte : text) {
    // Room for two hex digits and the terminator. Small bytes get one digit: a line feed is dumped
    // as A.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%X", byte);
    dump.push_back(digits);
  }
  Exceptions::Throw(ArgumentError(Format(
      "Exception in Right-To-Left text validation.\nOriginal string:\n{0}\nHex string dump:\n{1}\nInner exception:\n"
      "No character begins at byte {2}.",
      text, Join(dump, " "), position)));
}

/// Reads the character at `position` and steps past it. Reports a place where none begins.
std::optional<char32_t> ReadCharacter(std::string_view text, std::size_t& position) {
  const std::size_t start = position;
  if (start < text.size()) {
    const char32_t codePoint = engine::utf8::Next(text, position);
    // A U+FFFD that really stands in the text is a valid character. Only its bytes tell it from
    // the one that Next returns for broken input.
    if (codePoint != engine::utf8::ReplacementCharacter || text.substr(start).starts_with("\uFFFD")) return codePoint;
  }
  ReportBrokenText(text, start);
  return std::nullopt;
}

}  // namespace

std::string TextUtility::ToCase(std::string_view text, TextCaseFormat format, Culture culture) {
  switch (format) {
    case TextCaseFormat::Raw:
      return std::string(text);
    case TextCaseFormat::UpperCase:
      return culture.ToUpper(text);
    case TextCaseFormat::LowerCase:
      return culture.ToLower(text);
    case TextCaseFormat::SentenceCase:
      return ToSentenceCase(text, ".", culture);
    case TextCaseFormat::TitleCase:
      return ToTitleCase(text, culture);
  }
  // Reached only by a value cast to the enumeration that matches none of its names.
  throw ArgumentOutOfRangeError("format", "Unsupported TextCaseFormat");
}

std::string TextUtility::ToSentenceCase(std::string_view text, std::string_view delimiter, Culture culture) {
  const std::string trimmed = TrimBlanks(text);
  std::vector<std::string> sentences;
  // A delimiter at the end yields an empty last piece, from which Join restores it: "one. TWO."
  // becomes "One. Two.".
  for (const std::string_view sentence : Split(trimmed, delimiter)) sentences.push_back(Capitalize(sentence, culture));
  return Join(sentences, delimiter);
}

std::string TextUtility::ToTitleCase(std::string_view text, Culture culture) {
  return Culture::Current().ToTitle(culture.ToLower(text));
}

std::string TextUtility::GetNonWrappedVisualStringFromBdiString(std::string_view text, bool, TextCaseFormat format,
                                                                Culture culture) {
  return ToCase(text, format, culture);
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    const auto codePoint = ReadCharacter(text, position);
    // Broken text ends the search, but a right-to-left character in front of it has already given
    // true.
    if (!codePoint) return false;
    if (IsCharacterRAndAlCat(*codePoint)) return true;
  }
  return false;
}

bool TextUtility::IsCharacterRAndAlCat(std::string_view text, std::size_t position) {
  // An unreadable character counts as code point 0, which lies in no range.
  return !text.empty() && IsCharacterRAndAlCat(ReadCharacter(text, position).value_or(0));
}

bool TextUtility::IsCharacterRAndAlCat(char32_t codePoint) {
  // Finds the first range that ends at or after the code point. As the ranges ascend without
  // overlapping, no other can hold it. 0x05D5 lands on 0x05D0 to 0x05EA and is inside; 0x05C1
  // lands on 0x05C3, which starts too late.
  const auto range = std::ranges::lower_bound(RightToLeft, codePoint, {}, &Range::last);
  return range != std::end(RightToLeft) && range->first <= codePoint;
}

}  // namespace Halvory::Utility
