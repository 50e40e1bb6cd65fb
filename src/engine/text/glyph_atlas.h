#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/text/font.h"

namespace engine {

class Texture;

/// One rendering of one glyph.
struct GlyphKey {
  /// Sizes are counted in quarters of a pixel.
  static constexpr float Quarters = 4;

  const FontFace* face = nullptr;
  uint32_t index = 0;
  int sizeQuarters = 0;
  FontStyle style = FontStyle::Normal;
  /// The outline's width; 0 for the glyph itself.
  int outlineQuarters = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

/// Where a glyph lies in the atlas, in texels from its top left. A blank glyph has no size.
struct AtlasGlyph {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  /// From the pen to the top left corner, y up.
  int left = 0;
  int top = 0;
};

/// A texture of glyphs, each rendered at the very size at which it is shown, and packed in rows as it is first needed.
/// Nothing is ever moved or evicted: a full atlas is replaced, and its texture lasts while a text still draws from it.
class GlyphAtlas {
 public:
  static constexpr int Side = 1024;

  /// The atlas that all texts share.
  static GlyphAtlas& Shared();

  GlyphAtlas();

  /// Renders the glyph if it is new; null when there is no room for it.
  const AtlasGlyph* Find(const GlyphKey& key);
  /// Forgets every glyph and goes on with a new texture.
  void StartAfresh() { *this = GlyphAtlas(); }

  /// One channel: coverage.
  const std::shared_ptr<Texture>& Page() const { return page; }

 private:
  struct Row {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };

  Row* RowFor(int width, int height);

  std::shared_ptr<Texture> page;
  std::map<GlyphKey, AtlasGlyph> glyphs;
  std::vector<Row> rows;
};

}  // namespace engine
