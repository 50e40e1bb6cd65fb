#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"

namespace engine {

struct TextFormat {
  const Font* font = nullptr;
  float size = 0;
  FontStyle style = FontStyle::Normal;
  float lineSpacing = 1;
  bool richText = false;
  /// The text is in reading order, and each line is put in visual order once the breaks are known.
  /// A line that this changes loses its markup.
  bool reorderLines = false;
  /// Lines wider than this are broken; without it only line feeds end a line.
  std::optional<float> wrapWidth = {};

  bool operator==(const TextFormat&) const = default;
};

/// A text, shaped and broken into lines. Needs no graphics context.
class TextLayout {
 public:
  struct Line {
    size_t firstGlyph = 0;
    size_t endGlyph = 0;
    float width = 0;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextFormat& format);

  const std::vector<Line>& Lines() const { return lines; }
  const std::vector<ShapedGlyph>& Glyphs() const { return glyphs; }
  /// One for each glyph.
  const std::vector<CharacterLook>& Looks() const { return looks; }

  float Size() const { return size; }
  float Width() const;
  float Height() const;
  /// How far a line's baseline lies below the top. Capital letters stand in the middle of their line.
  float Baseline(size_t line) const;

  /// Drops the lines that end below that height, but never the first.
  void Truncate(float maxHeight);

 private:
  void AddParagraph(const RichText& text, size_t begin, size_t end, const TextFormat& format);
  const Line& AddLine(const RichText& text, size_t begin, size_t end, const TextFormat& format);
  float ShapeSpans(const RichText& text, size_t begin, size_t end, const Font& font);
  void RemoveLastLine();

  std::vector<Line> lines;
  std::vector<ShapedGlyph> glyphs;
  std::vector<CharacterLook> looks;
  float size = 0;
  float lineHeight = 0;
  float lineStep = 0;
  float capHeight = 0;
};

}  // namespace engine
