/*
 * Escapes text for JSON strings and lays compact JSON out over lines, each in a single pass.
 * Escaping goes by decoded code points, pretty printing by single characters with two flags that
 * tell strings from structure.
 */
#include "framework/json/json_utility.h"

#include <algorithm>
#include <cstdio>

#include "engine/text/utf8.h"

namespace Halvory::Serialization::Json {
namespace {

// The ranges include both ends, and none goes past FFFF, so four hexadecimal digits are enough for
// Escape.
bool IsInvisible(char32_t codePoint) {
  constexpr std::pair<char32_t, char32_t> Ranges[] = {
      {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x0600, 0x0604}, {0x070F, 0x070F}, {0x17B4, 0x17B5},
      {0x200C, 0x200F}, {0x2028, 0x202F}, {0x2060, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFF}};
  return std::ranges::any_of(Ranges, [&](auto range) { return codePoint >= range.first && codePoint <= range.second; });
}

}  // namespace

std::string JsonUtility::Escape(std::string_view text) {
  constexpr std::u32string_view ShortEscapes = U"\"\\/\b\f\n\r\t";
  constexpr std::string_view Letters = "\"\\/bfnrt";
  std::string escaped;
  for (const char32_t codePoint : engine::utf8::Decode(text)) {
    if (const auto index = ShortEscapes.find(codePoint); index != std::u32string_view::npos) {
      escaped += {'\\', Letters[index]};
    } else if (IsInvisible(codePoint)) {
      char sequence[12];
      std::snprintf(sequence, sizeof sequence, "\\u%04x", static_cast<unsigned>(codePoint));
      escaped += sequence;
    } else {
      engine::utf8::Append(escaped, codePoint);
    }
  }
  return escaped;
}

std::string JsonUtility::PrettyPrintJson(std::string_view json) {
  std::string pretty;
  int indent = 0;
  const auto breakLine = [&] { pretty.append(1, '\n').append(std::max(indent, 0), '\t'); };
  bool inString = false;
  bool escaped = false;
  for (const char character : json) {
    if (inString) {
      pretty += character;
      // Needs the flag left by the previous character, so it runs before the flag is updated.
      // After a backslash a quote does not end the string; after two backslashes it does, because
      // the second one clears the flag.
      inString = escaped || character != '"';
      escaped = !escaped && character == '\\';
      continue;
    }
    if (character == '}' || character == ']') {
      // Lowered before the break, so that the closing bracket lines up with the line that opened
      // it.
      --indent;
      breakLine();
    }
    pretty += character;
    inString = character == '"';
    if (character == ':') pretty += ' ';
    if (character == '{' || character == '[') ++indent;
    if (character == '{' || character == '[' || character == ',') breakLine();
  }
  return pretty;
}

}  // namespace Halvory::Serialization::Json
