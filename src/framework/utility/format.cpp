#include "framework/utility/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Halvory {
namespace {

constexpr int WidestPadding = 10000;

template <class Number>
std::string ShortestText(Number value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value, std::chars_format::general).ptr};
}

[[noreturn]] void RejectFormat(std::string_view format) {
  throw FormatError("The format text is malformed: " + std::string(format));
}

/// The whole of `text` as a number, blanks around it aside.
std::optional<int> ParseInt(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

/// Appends the value that `placeholder`, the text between a pair of braces, asks for.
void AppendValue(std::string& text, std::string_view placeholder, std::span<const std::string> values,
                 std::string_view format) {
  placeholder = placeholder.substr(0, placeholder.find(':'));
  const auto comma = placeholder.find(',');
  const auto index = ParseInt(placeholder.substr(0, comma));
  const auto width = comma == std::string_view::npos ? 0 : ParseInt(placeholder.substr(comma + 1));
  if (!index || *index < 0 || !width || *width < -WidestPadding || *width > WidestPadding) RejectFormat(format);
  if (static_cast<std::size_t>(*index) >= values.size()) {
    throw FormatError("The format text asks for more values than were given: " + std::string(format));
  }

  const std::string& value = values[*index];
  const auto characters = std::ranges::count_if(value, [](char byte) { return (byte & 0xC0) != 0x80; });
  const std::string padding(std::max<std::ptrdiff_t>(std::abs(*width) - characters, 0), ' ');
  text += *width > 0 ? padding + value : value + padding;
}

}  // namespace

std::string NumberToText(float value) { return ShortestText(value); }
std::string NumberToText(double value) { return ShortestText(value); }

std::string FormatWith(std::string_view format, std::span<const std::string> values) {
  std::string text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char character = format[at];
    if (character != '{' && character != '}') {
      text += character;
    } else if (at + 1 < format.size() && format[at + 1] == character) {
      text += character;
      ++at;
    } else {
      const auto close = format.find('}', at);
      if (character == '}' || close == std::string_view::npos) RejectFormat(format);
      AppendValue(text, format.substr(at + 1, close - at - 1), values, format);
      at = close;
    }
  }
  return text;
}

}  // namespace Halvory
