#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/vertex.h"

namespace engine {

class Texture;
struct Sprite;

/// A frame's triangles for the interface, drawn over all cameras, later ones on top.
/// Positions are pixels from the bottom left of the game's viewport, y up, as in `Screen`.
/// Shapes that do not overlap are regrouped by texture, so pictures and text may alternate freely.
class DrawList {
 public:
  enum class Shading {
    Picture,  ///< The texture, if any, times the vertex colour.
    Glyph,    ///< The vertex colour, with the coverage in a single-channel texture.
  };

  /// Rounds off a picture or a plain shape in the device, which spares the triangles of a curved outline. A shape
  /// is cut up at the centres of its corners' circles, so that in each piece the nearest corner is the same.
  struct Rounding {
    /// How far the point lies beyond the nearest corner's centre, in pixels, each axis counted outwards.
    Vec2 beyondCentre{-1e4f, -1e4f};
    float radius = 0;
    /// Above 0, only a band this wide along the edge is drawn. Plain shapes only.
    float band = 0;
  };

  struct Corner {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};  ///< (0, 0) is the texture's top left, for render textures too.
    PackedColor color{};
    /// The default leaves the shape as its triangles are; the edge fades out over a pixel.
    Rounding rounding{};
  };

  /// What one draw call draws.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Shading shading = Shading::Picture;
    bool rounded = false;  ///< Whether any of its corners is rounded off.
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Rect> covered;
  };

  /// Empties it and keeps its memory, and the visible area.
  void Clear();
  /// Shapes that lie wholly outside `area` are left out, such as a board that slides in from beyond the screen's edge.
  /// Without one, nothing is.
  void SetVisibleArea(const Rect& area) { visibleArea = area; }

  /// Cuts what follows to `area`, within any clip already pushed.
  void PushClip(const Rect& area);
  void PopClip();

  /// Either winding is drawn. With a null texture they are plain colour.
  void AddTriangles(std::span<const Corner> corners, std::span<const std::uint32_t> indices,
                    const std::shared_ptr<Texture>& texture = nullptr, Shading shading = Shading::Picture);
  /// Four corners each, in order round the quad. Pass a whole text or sliced picture in one call.
  void AddQuads(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture = nullptr,
                Shading shading = Shading::Picture);
  /// A plain rectangle, or the whole of `texture` stretched over it.
  void AddRect(const Rect& area, Color color, const std::shared_ptr<Texture>& texture = nullptr);
  void AddSprite(const Rect& area, const Sprite& sprite, Color color = {1, 1, 1, 1});

  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

  /// Notes that what was added covers the area, in pixels, with opaque colour, so that nothing under it shows.
  void NoteOpaqueArea(const Rect& area) { opaqueAreas.push_back(area); }
  /// In the order noted.
  const std::vector<Rect>& OpaqueAreas() const { return opaqueAreas; }

  /// The indices of a veil: a plain rectangle of one colour over the whole of an area.
  static constexpr std::size_t VeilIndices = 6;
  /// The colour of the first thing drawn, if that is a veil over all of `area`, such as the dimmer under a board. It
  /// is the first `VeilIndices` of the first batch.
  std::optional<Color> LeadingVeil(const Rect& area) const;

 private:
  /// Adds the corners to the batch they belong in and returns it; null if they are clipped away.
  Batch* AddCorners(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture, Shading shading);
  Batch& BatchFor(const Rect& area, const std::optional<Rect>& clip, const std::shared_ptr<Texture>& texture,
                  Shading shading);

  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  std::vector<Rect> clips;
  std::optional<Rect> visibleArea;
  std::vector<Rect> opaqueAreas;
};

}  // namespace engine
