/*
 * A layout's glyphs become textured quads, one list for the letters and one for their rims. Each
 * glyph is looked up in the shared atlas, which renders it on first use and may run out of room.
 * Then the atlas is started afresh and the whole mesh is built again, since all its quads must
 * refer to the one page it holds.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// In pixels. Larger text is enlarged from this.
constexpr float LargestGlyphSize = 320;
constexpr int MostHalvings = 4;

// Rounds to the nearest quarter: 12.3 pixels become 49, that is 12.25.
int ToQuarters(float pixels) { return pixels > 0 ? static_cast<int>(std::lround(pixels * GlyphKey::Quarters)) : 0; }

bool AddQuad(GlyphAtlas& atlas, const GlyphKey& key, Vec2 pen, std::optional<Color> color,
             std::vector<TextMesh::Quad>& quads) {
  const AtlasGlyph* glyph = atlas.Find(key);
  // A blank glyph gets no quad, yet counts as a success; only a missing one reports a full atlas.
  if (glyph && glyph->width > 0) {
    const Vec2 size(glyph->width, glyph->height);
    // The lower left corner: with the pen at 0, a top of 8 and a height of 10, the quad starts at
    // -2.
    const Rect area = Rect::FromSize(pen + Vec2(glyph->left, glyph->top - glyph->height), size);
    constexpr float side = GlyphAtlas::Side;
    quads.push_back({area, Rect::FromSize(Vec2(glyph->x, glyph->y) / side, size / side), color});
  }
  return glyph;
}

}  // namespace

void TextMesh::Build(const TextLayout& layout, Options options) {
  options.resolution = std::min(options.resolution, LargestGlyphSize / layout.Size());
  options.outlineWidth = std::min(options.outlineWidth, layout.Size() / 2);
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  // The first retry keeps the resolution, as other texts may have filled the atlas. Only if an
  // empty atlas is too small as well is the resolution halved, down to a sixteenth on the last
  // try.
  for (int attempt = 0; !TryBuild(layout, options, atlas) && attempt <= MostHalvings; ++attempt) {
    if (attempt > 0) options.resolution /= 2;
    atlas.StartAfresh();
  }
}

bool TextMesh::TryBuild(const TextLayout& layout, const Options& options, GlyphAtlas& atlas) {
  // A failed try leaves quads of the former page behind, so each one starts empty.
  letters.clear();
  rims.clear();
  page = atlas.Page();
  resolution = options.resolution;
  const float pixelSize = layout.Size() * resolution;
  const int outlineQuarters = ToQuarters(options.outlineWidth * resolution);
  const float top = layout.Height() * (1 - options.alignment.y);

  for (size_t lineIndex = 0; lineIndex < layout.Lines().size(); ++lineIndex) {
    const TextLayout::Line& line = layout.Lines()[lineIndex];
    const Vec2 lineStart = Vec2(-line.width * options.alignment.x, top - layout.Baseline(lineIndex)) * resolution;
    for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
      const ShapedGlyph& glyph = layout.Glyphs()[i];
      const CharacterLook& look = layout.Looks()[i];
      // Rounded separately, so the gaps between letters don't depend on where the line starts:
      // 10.4 and 5.3 give 15, though their sum would round to 16.
      const Vec2 pen = glm::round(lineStart) + glm::round(Vec2(glyph.x, glyph.y) * pixelSize);
      GlyphKey key{glyph.face, glyph.index, ToQuarters(pixelSize), look.style};
      if (!AddQuad(atlas, key, pen, look.color, letters)) return false;
      // With no outline the key stays that of the letter, and the rim shares its place in the
      // atlas.
      key.outlineQuarters = outlineQuarters;
      if (!AddQuad(atlas, key, pen, std::nullopt, rims)) return false;
    }
  }
  return true;
}

}  // namespace engine
