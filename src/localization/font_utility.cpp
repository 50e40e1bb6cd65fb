/*
 * Checks a text against a font one code point at a time, and falls back to a shared default font
 * at the first one that is missing.
 */
#include "localization/font_utility.h"

#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "framework/logging/log.h"

namespace Halvory::Utility {
namespace {

constexpr std::u32string_view AlwaysPresent = U"\t\n\r\x7F\u00A0\u2019";
constexpr char32_t LastOfBasicPlane = 0xFFFF;

// Looked up on first use, and again on each call while it is null.
const engine::Font* defaultFont = nullptr;

}  // namespace

const engine::Font* FontUtility::DefaultFont() {
  if (!defaultFont) defaultFont = engine::Font::Find("Arial.ttf");
  return defaultFont;
}

void FontUtility::SetDefaultFont(const engine::Font* font) { defaultFont = font; }

bool FontUtility::FontHasCharacter(const engine::Font& font, char32_t c) {
  return AlwaysPresent.find(c) != AlwaysPresent.npos || font.HasCharacter(c);
}

const engine::Font* FontUtility::ValidateText(const engine::Font& sourceFont, std::string_view text) {
  for (char32_t c : engine::utf8::Decode(text)) {
    // Code points above U+FFFF, such as most emoji, pass without asking the font, so they never
    // cause the fallback.
    if (c > LastOfBasicPlane || FontHasCharacter(sourceFont, c)) continue;
    Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"", engine::utf8::Encode(c), uint32_t{c}, text);
    return DefaultFont();
  }
  return &sourceFont;
}

}  // namespace Halvory::Utility
