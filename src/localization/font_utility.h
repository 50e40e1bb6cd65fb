#pragma once

#include <string_view>

namespace engine {
class Font;
}

namespace Halvory::Utility {

/// The fallback font, and the checks that decide when it is needed.
class FontUtility {
 public:
  /// The font with the widest coverage; null if it is missing from the resources.
  static const engine::Font* DefaultFont();
  static void SetDefaultFont(const engine::Font* font);

  /// Line breaks, tabs, the no-break space and the curly apostrophe always count as present.
  static bool FontHasCharacter(const engine::Font& font, char32_t c);
  /// The font itself if it has every character of the text; otherwise a warning and the default font.
  static const engine::Font* ValidateText(const engine::Font& sourceFont, std::string_view text);
};

}  // namespace Halvory::Utility
