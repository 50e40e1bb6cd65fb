#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/render/geometry_buffer.h"
#include "engine/render/vertex.h"

namespace engine {

/// Triangles in an object's own space. A triangle's front is the side that cross(b - a, c - a) points to, from which
/// its corners run clockwise. Making and changing a mesh needs no graphics context.
class Mesh {
 public:
  /// A deformation: what is added to each vertex at weight 100.
  struct BlendShape {
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;  ///< May be empty.
  };

  Mesh() = default;
  Mesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) { Set(vertices, indices); }
  static std::shared_ptr<Mesh> Create(std::span<const Vertex> vertices = {},
                                      std::span<const std::uint32_t> indices = {});

  /// Replaces the triangles, reusing the mesh's memory; cheap enough for every frame.
  void Set(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
  void Clear() { Set({}, {}); }

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  const Bounds& LocalBounds() const { return bounds; }

  /// Splits the indices among a renderer's materials: entry i is where material i + 1 takes over.
  void SetSectionStarts(std::vector<std::uint32_t> starts) { sectionStarts = std::move(starts); }
  const std::vector<std::uint32_t>& SectionStarts() const { return sectionStarts; }
  int SectionCount() const { return static_cast<int>(sectionStarts.size()) + 1; }
  std::span<const std::uint32_t> Section(int index) const;

  /// Rectangles in the z = 0 plane of the mesh's own space that its triangles cover without a gap. Drawn opaque by an
  /// unturned flat view, the mesh hides what lies behind them, and the renderer leaves that out. `Set` forgets them.
  void SetFilledAreas(std::vector<Rect> areas) { filledAreas = std::move(areas); }
  const std::vector<Rect>& FilledAreas() const { return filledAreas; }

  /// Returns its index.
  int AddBlendShape(BlendShape shape);
  const std::vector<BlendShape>& BlendShapes() const { return blendShapes; }

  /// For the renderer: the device's copy, brought up to date.
  GeometryBuffer& Uploaded() const;

 private:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<std::uint32_t> sectionStarts;
  std::vector<BlendShape> blendShapes;
  std::vector<Rect> filledAreas;
  Bounds bounds;
  mutable GeometryBuffer buffer;
  mutable bool changed = true;
};

}  // namespace engine
