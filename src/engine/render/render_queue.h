#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/render/geometry_buffer.h"
#include "engine/render/painter.h"
#include "engine/render/vertex.h"

namespace engine {

class Mesh;
class Renderable;
struct Sprite;

/// What one camera sees: collected, sorted, and merged into as few draw calls as the order allows.
class RenderQueue {
 public:
  /// Up to this size, moving a mesh's vertices into the world each frame costs less than a draw call of its own. Such a
  /// mesh is merged with its neighbours, and its triangles out of view are left out; a larger one goes whole.
  static constexpr std::size_t MaxMergedVertices = 1500;

  /// Starts afresh with everything enabled on the camera's layers. With `samplesPixelCentres`, the picture it is drawn
  /// into has one sample a pixel, at its centre, and merged triangles that hold no centre are left out.
  void Collect(const Camera& camera, bool samplesPixelCentres = false);
  /// Whether anything collected writes depth; a 2D view does not, and is spared the depth buffer.
  bool UsesDepth() const { return usesDepth; }
  /// Sorts and merges what was collected into draw calls.
  void Prepare();
  /// In pixels from the bottom of the view: up to where the opaque meshes that it draws cover the whole width, so
  /// that nothing drawn before them shows there (see `Mesh::SetFilledAreas`). 0 when they cover no such band.
  float HiddenBelow() const { return hiddenBelow.empty() ? 0 : hiddenBelow.front(); }
  /// The draw calls that `Prepare` made.
  std::span<const Painter::Stroke> Strokes() const { return strokes; }
  /// Draws what `Prepare` made, leaving out of each draw call the band that later opaque meshes cover.
  void Draw(Painter& painter);

  // For `Renderable::Submit`.

  /// A plain mesh drawn from a picture (`MeshRenderer::picture`) shares the draw calls of the picture's atlas only
  /// while its box covers at most this share of the view: beyond that, sampling the picture for all its pixels costs
  /// more than a draw call of its own.
  static constexpr float MostViewDrawnFromPicture = 0.1f;

  /// Whether the box is in view, large enough to cover a pixel, and within `maxDistance` if that is above 0.
  bool Sees(const Bounds& bounds, float maxDistance = 0) const;
  /// How much of the view the box's outline on screen covers, from 0 to 1; 1 if it reaches the eye's plane.
  float ShareOfView(const Bounds& bounds) const;
  Vec3 Eye() const { return eye; }
  Vec3 Right() const { return axes[0]; }
  Vec3 Up() const { return axes[1]; }

  /// `centre` is where it counts as being, for sorting. With `picture`, it is drawn from that sprite's texture.
  void AddMesh(const Renderable& owner, const Mesh& mesh, int section, const Material& material, const Mat4& toWorld,
               Color tint, Vec3 centre, const Sprite* picture = nullptr);
  /// Starts a run of quads that show `sprite`.
  void BeginQuads(const Renderable& owner, const Sprite& sprite, bool additive, Vec3 centre);
  void AddQuad(Vec3 bottomLeft, Vec3 right, Vec3 up, PackedColor color) {
    AddQuadPart(bottomLeft, right, up, color, Vec2(0), Vec2(1));
  }
  /// A quad of the whole sprite that, once it is large on screen, leaves out the sprite's empty cells: the pixels saved
  /// then cost more than the extra triangles.
  void AddSpriteQuad(Vec3 bottomLeft, Vec3 right, Vec3 up, PackedColor color);

 private:
  /// A mesh section, or without a mesh a run of `quadVertices`.
  struct Item {
    const Material* material = nullptr;
    const Sprite* sprite = nullptr;  ///< Whose texture it is drawn from; a mesh's picture, if it has one.
    const Mesh* mesh = nullptr;
    Mat4 toWorld{1};
    Color tint{1, 1, 1, 1};
    std::size_t first = 0;
    std::size_t count = 0;
    int sortingOrder = 0;
    float distance = 0;
    std::uint64_t serial = 0;

    bool CanBeMerged() const;
    bool IsDrawnBefore(const Item& other) const;
  };

  Item& AddItem(const Renderable& owner, const Material& material, Vec3 centre);
  /// A point in clip space, in pixels from the bottom left of the view.
  Vec2 InPixels(Vec2 clip) const { return (clip * 0.5f + 0.5f) * viewPixels; }
  /// Notes, for the draw call `stroke`, where on screen an opaque flat mesh surely covers.
  void AddFilledAreas(const Item& item, std::size_t stroke);
  /// Works out `hiddenBelow` from the filled areas of the draw calls.
  void FindHiddenBands();
  /// The part of the quad between two corners, given in fractions of it from its bottom left.
  void AddQuadPart(Vec3 bottomLeft, Vec3 right, Vec3 up, PackedColor color, Vec2 from, Vec2 to);
  /// Returns the stroke that it joined; past the last one if it drew nothing.
  std::size_t Merge(const Item& item);
  void MergeMesh(const Item& item);
  /// The part of the screen, in clip space, that the merged vertices from `first` on can touch.
  Bounds ScreenArea(std::size_t first) const;

  /// A draw call of merged geometry while the frame is put together: its own indices, and where on screen it draws.
  struct Batch {
    std::vector<std::uint32_t> indices;
    Bounds area;
  };

  Vec3 eye{0};
  glm::mat3 axes{1};
  std::array<Vec4, 6> planes{};
  Mat4 worldToClip{1};
  float pixelsPerSlope = 1;
  Vec2 viewPixels{1, 1};
  bool samplesPixelCentres = false;
  bool usesDepth = false;

  std::vector<Item> items;
  std::vector<const Item*> order;
  std::vector<Vertex> quadVertices;
  std::vector<Vertex> mergedVertices;
  std::vector<std::uint32_t> mergedIndices;
  std::vector<Vec3> worldPositions;
  std::vector<Vec2> screenPositions;
  /// What the mesh that `MergeMesh` merged last touches on screen, in clip space.
  Bounds meshArea;
  std::vector<std::uint32_t> newIndexOf;
  std::vector<std::uint8_t> outside;
  std::vector<Painter::Stroke> strokes;
  /// Beside each stroke; only those that draw merged geometry use theirs. Kept to reuse their memory.
  std::vector<Batch> batches;
  /// Beside each stroke: the rectangles, in pixels, that it paints over whatever was there.
  std::vector<std::vector<Rect>> filledOnScreen;
  /// Beside each stroke: how far up from the bottom of the view the strokes after it hide everything.
  std::vector<float> hiddenBelow;
  std::vector<float> edges;
  std::vector<std::uint32_t> itemIndices;
  GeometryBuffer merged;
};

}  // namespace engine
