/*
 * Parses hexadecimal colour texts.
 */
#include "engine/math/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means a character that is no hexadecimal digit.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" gives 0xFF0000 with alpha 128 / 255, about 0.5.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.f);
}

}  // namespace engine
