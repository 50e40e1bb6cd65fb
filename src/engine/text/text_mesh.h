#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class GlyphAtlas;
class TextLayout;
class Texture;

/// A laid-out text as quads from the glyph atlas. Positions are whole texels, y up, from the point of alignment.
class TextMesh {
 public:
  struct Options {
    /// Texels to a unit of the layout.
    float resolution = 1;
    /// In units of the layout.
    float outlineWidth = 0;
    /// The point of the text that lies at the origin, in fractions from its lower left. It aligns the lines too.
    Vec2 alignment{0.5f};

    bool operator==(const Options&) const = default;
  };

  struct Quad {
    Rect area;
    /// `min` is the top left corner in the texture.
    Rect uv;
    /// The colour that markup gave it.
    std::optional<Color> color;
  };

  void Build(const TextLayout& layout, Options options);

  const std::vector<Quad>& Letters() const { return letters; }
  /// The letters grown by the outline's width.
  const std::vector<Quad>& Rims() const { return rims; }
  const std::shared_ptr<Texture>& Page() const { return page; }
  /// What was asked for, or less for a text too large for the atlas.
  float Resolution() const { return resolution; }

 private:
  /// False when the atlas ran out of room.
  bool TryBuild(const TextLayout& layout, const Options& options, GlyphAtlas& atlas);

  std::vector<Quad> letters;
  std::vector<Quad> rims;
  std::shared_ptr<Texture> page;
  float resolution = 1;
};

}  // namespace engine
