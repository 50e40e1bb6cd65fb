#pragma once

#include <string>
#include <string_view>

#include "engine/text/culture.h"

namespace Halvory::Utility {

enum class TextCaseFormat { Raw, UpperCase, LowerCase, SentenceCase, TitleCase };

/// Letter case and the detection of right-to-left text.
class TextUtility {
  using Culture = engine::Culture;

 public:
  /// Throws `ArgumentOutOfRangeError` for an unknown format.
  static std::string ToCase(std::string_view text, TextCaseFormat format, Culture culture = Culture::Current());
  /// The trimmed text with the first letter of every sentence in upper case and all the others in lower case.
  static std::string ToSentenceCase(std::string_view text, std::string_view delimiter = ".",
                                    Culture culture = Culture::Current());
  static std::string ToTitleCase(std::string_view text, Culture culture = Culture::Current());

  /// Only changes the case, whatever the direction.
  static std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, bool rightToLeft,
                                                            TextCaseFormat format,
                                                            Culture culture = Culture::Current());

  static bool IsAnyCharacterRightToLeft(std::string_view text);
  /// Whether the character that starts at that byte is strongly right-to-left: of bidirectional class R or AL.
  static bool IsCharacterRAndAlCat(std::string_view text, std::size_t position);
  static bool IsCharacterRAndAlCat(char32_t codePoint);
};

}  // namespace Halvory::Utility
