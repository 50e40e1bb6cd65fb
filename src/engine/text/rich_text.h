#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font.h"

namespace engine {

/// How markup asks for one character to be drawn.
struct CharacterLook {
  FontStyle style = FontStyle::Normal;
  /// In place of the text's own colour.
  std::optional<Color> color;

  bool operator==(const CharacterLook&) const = default;
};

/// A text's characters, each with its look.
struct RichText {
  /// Every character as it stands.
  static RichText Plain(std::string_view text, FontStyle style);
  /// Reads the tags <b>, <i> and <color=#rrggbb> (or #rrggbbaa) and their closing forms. Other tags are dropped.
  static RichText Parse(std::string_view text, FontStyle style);
  /// The text without its tags: every match of the pattern "(<\/?[\w=#]+>)" is removed.
  static std::string WithoutTags(std::string_view text);

  std::u32string characters;
  std::vector<CharacterLook> looks;
};

}  // namespace engine
