#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace engine {
namespace {

/// An empty texel round each glyph keeps its edge soft and its neighbours out when it is filtered.
constexpr int Margin = 1;
/// Rows come in heights that are multiples of this, so that similar glyphs share them.
constexpr int RowHeightStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() : page(Texture::Create(Image(Side, Side, PixelFormat::R8))) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) {
  if (const auto known = glyphs.find(key); known != glyphs.end()) return &known->second;

  const auto inPixels = [](int quarters) { return static_cast<float>(quarters) / GlyphKey::Quarters; };
  GlyphBitmap bitmap =
      key.face->Rasterize(key.index, inPixels(key.sizeQuarters), key.style, inPixels(key.outlineQuarters));
  if (bitmap.coverage.empty()) return &glyphs[key];

  const int width = bitmap.width + 2 * Margin;
  const int height = bitmap.height + 2 * Margin;
  Row* row = RowFor(width, height);
  if (!row) return nullptr;
  const AtlasGlyph placed{row->usedWidth, row->y, width, height, bitmap.left - Margin, bitmap.top + Margin};
  row->usedWidth += width;

  Image patch(bitmap.width, bitmap.height, PixelFormat::R8);
  patch.pixels = std::move(bitmap.coverage);
  page->Update(placed.x + Margin, placed.y + Margin, patch);
  return &(glyphs[key] = placed);
}

GlyphAtlas::Row* GlyphAtlas::RowFor(int width, int height) {
  const int rowHeight = (height + RowHeightStep - 1) / RowHeightStep * RowHeightStep;
  for (Row& row : rows) {
    if (row.height == rowHeight && row.usedWidth + width <= Side) return &row;
  }
  const int y = rows.empty() ? 0 : rows.back().y + rows.back().height;
  if (width > Side || y + rowHeight > Side) return nullptr;
  return &rows.emplace_back(Row{y, rowHeight, 0});
}

}  // namespace engine
