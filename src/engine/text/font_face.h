#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen to the bitmap's top left corner, y up.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

/// One font file. It is mapped when first asked for a character, and handed to the rasterizer when first drawn.
/// A file that cannot be read is logged once and has no characters.
class FontFace {
 public:
  /// In fractions of the font size.
  struct Adjustments {
    /// Thickens every glyph, to match a heavier face of the same chain.
    float embolden = 0;
    /// Widens the space, which an outline would otherwise close.
    float wordSpacing = 0;
  };

  FontFace(std::string path, Adjustments adjustments);
  ~FontFace();

  bool Has(char32_t character) const;
  /// As a fraction of the font size.
  float CapHeight() const;
  /// As `Font::Shape`, for a run of one script.
  float Shape(std::u32string_view run, FontStyle style, float pen, std::vector<ShapedGlyph>& glyphs) const;
  /// Draws a glyph, grown on every side by `outline` pixels with round corners. Empty for a blank glyph.
  GlyphBitmap Rasterize(uint32_t glyph, float pixelSize, FontStyle style, float outline) const;

 private:
  struct Handles;
  Handles& Open() const;
  float Thickening(FontStyle style) const;

  std::string path;
  Adjustments adjustments;
  mutable std::unique_ptr<Handles> handles;
};

}  // namespace engine
