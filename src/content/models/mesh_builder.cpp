// Faces, merging and changes; the solids are in mesh_builder_solids.cpp.
#include "content/models/mesh_builder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "content/models/region.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace content {
namespace {

using engine::Vertex;
using Polygon = std::vector<Vertex>;

/// Metres within which a corner counts as lying on a plane or on another corner.
constexpr float Tolerance = 1e-4f;

/// The face's normal times twice its area.
Vec3 AreaVector(std::span<const Vertex> face) {
  // Sums a fan of triangles from the first corner. Fewer than three corners give zero.
  Vec3 sum(0);
  for (std::size_t i = 2; i < face.size(); ++i)
    sum += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
  return sum;
}

// Zero stays zero instead of becoming NaN, which also keeps the mark of a glowing corner intact
// through `Place` and `Between`.
Vec3 Unit(Vec3 v) { return v == Vec3(0) ? v : glm::normalize(v); }

// A zero normal is the mark that `Glow` leaves, so code that recomputes normals has to test for it
// first.
bool Glows(const Vertex& corner) { return corner.normal == Vec3(0); }

void Flatten(std::span<Vertex> face) {
  const Vec3 normal = Unit(AreaVector(face));
  for (Vertex& corner : face) {
    if (!Glows(corner)) corner.normal = normal;
  }
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {glm::mix(a.position, b.position, t), engine::Lerp(a.color.Unpacked(), b.color.Unpacked(), t),
          glm::mix(a.uv, b.uv, t), Unit(glm::mix(a.normal, b.normal, t))};
}

/// Leaves in `polygon` what is on the plane's positive side and returns the rest.
Polygon SliceOff(Polygon& polygon, engine::Vec4 plane) {
  // A true distance only if the plane's normal has unit length; otherwise `Tolerance` is scaled
  // along with it.
  const auto height = [&](const Vertex& corner) { return glm::dot(plane, engine::Vec4(corner.position, 1)); };
  // This test comes first so that a face lying in the plane itself, which passes both tests,
  // counts as kept.
  if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return height(corner) > -Tolerance; })) return {};
  if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return height(corner) < Tolerance; }))
    return std::exchange(polygon, {});
  Polygon kept, rest;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float from = height(a), to = height(b);
    // A corner on the plane goes to both pieces, so that they still meet there.
    if (from > -Tolerance) kept.push_back(a);
    if (from < Tolerance) rest.push_back(a);
    // Only an edge with both ends clear of the plane gets a new corner, so the divisor is never
    // near zero. Heights 3 and -1 give t = 3 / 4. A convex polygon crosses at most twice, which is
    // why faces must be convex.
    if (std::min(from, to) <= -Tolerance && std::max(from, to) >= Tolerance) {
      kept.push_back(Between(a, b, from / (from - to)));
      rest.push_back(kept.back());
    }
  }
  polygon = std::move(kept);
  return rest;
}

/// Gives equal vertices one index.
class Welder {
 public:
  // A power of two, so that a mask can wrap the slot number, and more than twice the capacity, so
  // that probing always finds a free slot: 12 corners give 32 slots. No more than `capacity`
  // different vertices may be added.
  explicit Welder(std::size_t capacity) : slots(std::bit_ceil(2 * capacity + 1), Unused) {}

  std::uint32_t IndexOf(const Vertex& vertex) {
    // Hash and comparison both work on raw bytes, so vertices that differ in the last bit, or by 0
    // against -0, stay separate.
    std::size_t slot = std::hash<std::string_view>()({reinterpret_cast<const char*>(&vertex), sizeof vertex});
    for (;; ++slot) {
      std::uint32_t& index = slots[slot & (slots.size() - 1)];
      if (index == Unused) {
        index = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(vertex);
      }
      // A vertex just stored matches itself here; on a collision the loop tries the next slot.
      if (std::memcmp(&vertices[index], &vertex, sizeof vertex) == 0) return index;
    }
  }

  std::vector<Vertex> vertices;

 private:
  static constexpr std::uint32_t Unused = ~0u;
  std::vector<std::uint32_t> slots;
};

}  // namespace

// Drops faces of fewer than three corners, since `Build` and `TriangleCount` count on at least
// three. The face must not be a view of this builder's own corners, because the insertion may move
// them.
void MeshBuilder::AddFace(std::span<const Vertex> face) {
  if (face.size() < 3) return;
  faceStarts.push_back(static_cast<std::uint32_t>(corners.size()));
  corners.insert(corners.end(), face.begin(), face.end());
}

// The visitor may change corners in place but must not add faces to this builder, which could
// leave its view dangling.
void MeshBuilder::ForEachFace(const std::function<void(Corners)>& visit, std::size_t firstFace) {
  for (std::size_t face = firstFace; face < faceStarts.size(); ++face)
    visit(Corners(corners).subspan(faceStarts[face], FaceEnd(face) - faceStarts[face]));
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { return Face({a, b, c}, color); }

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) { return Face({a, b, c, d}, color); }

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& points, Color color) {
  Polygon face;
  face.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Leaves out a point that coincides with the next one, going round from last to first, so a
    // quad a, b, b, d becomes the triangle a, b, d.
    if (glm::distance(points[i], points[(i + 1) % points.size()]) > Tolerance) face.push_back({points[i], color});
  }
  return ShadedFace(std::move(face));
}

MeshBuilder& MeshBuilder::ShadedFace(Polygon face) {
  Flatten(face);
  AddFace(face);
  return *this;
}

MeshBuilder& MeshBuilder::Place(std::size_t firstFace, const Pose& pose, Color tint) {
  const glm::mat3 turn = glm::mat3_cast(engine::Euler(pose.angles));
  const bool mirrors = pose.scale.x * pose.scale.y * pose.scale.z < 0;
  ForEachFace(
      [&](Corners face) {
        for (Vertex& corner : face) {
          corner.position = turn * (corner.position * pose.scale) + pose.position;
          // Dividing by the scale keeps normals at right angles to stretched surfaces, so no
          // component of the scale may be 0.
          corner.normal = Unit(turn * (corner.normal / pose.scale));
          if (tint != Color()) corner.color = corner.color.Unpacked() * tint;
        }
        // Mirroring flips the winding, so the order is turned back to keep the front outside: 0,
        // 1, 2, 3 becomes 0, 3, 2, 1.
        if (mirrors) std::reverse(face.begin() + 1, face.end());
      },
      firstFace);
  return *this;
}

// The starts are shifted by the old corner count, so they must be added before the corners.
// `other` must not be this builder, as its lists are read while these grow.
MeshBuilder& MeshBuilder::Append(const MeshBuilder& other, const Pose& pose, Color tint) {
  const std::size_t firstFace = faceStarts.size();
  for (const std::uint32_t start : other.faceStarts)
    faceStarts.push_back(start + static_cast<std::uint32_t>(corners.size()));
  corners.insert(corners.end(), other.corners.begin(), other.corners.end());
  return Place(firstFace, pose, tint);
}

MeshBuilder& MeshBuilder::Append(const engine::Mesh& mesh, const Pose& pose, Color tint) {
  const std::size_t firstFace = faceStarts.size();
  const auto& indices = mesh.Indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddFace({{mesh.Vertices()[indices[i]], mesh.Vertices()[indices[i + 1]], mesh.Vertices()[indices[i + 2]]}});
  }
  return Place(firstFace, pose, tint);
}

MeshBuilder& MeshBuilder::AppendPair(const MeshBuilder& other) {
  return Append(other).Append(other, {.scale{-1, 1, 1}});
}

MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
  const auto keyOf = [](const Vertex& corner) {
    // Cells are 1 mm wide. The shift moves their borders off round coordinates: 0.0025 would sit
    // at 2.5, where rounding noise decides between 2 and 3, but 2.637 gives 3 either way.
    const glm::ivec3 cell(glm::round(corner.position / (10 * Tolerance) + 0.137f));
    return std::array{cell.x, cell.y, cell.z};
  };
  std::map<std::array<int, 3>, std::vector<Vec3>> areasAt;
  ForEachFace([&](Corners face) {
    const Vec3 area = AreaVector(face);
    for (const Vertex& corner : face) areasAt[keyOf(corner)].push_back(area);
  });
  const float leastAgreement = std::cos(glm::radians(creaseDegrees));
  ForEachFace([&](Corners face) {
    const Vec3 own = Unit(AreaVector(face));
    for (Vertex& corner : face) {
      Vec3 sum(0);
      for (const Vec3& area : areasAt[keyOf(corner)]) {
        // Each neighbour is compared with this face's own normal, so both sides of a sharp edge
        // keep their own shading: at 50 degrees the limit is about 0.64, and the walls of a box,
        // at 0, stay flat. Adding unnormalised areas lets large faces weigh more.
        if (glm::dot(Unit(area), own) >= leastAgreement) sum += area;
      }
      if (!Glows(corner)) corner.normal = Unit(sum);
    }
  });
  return *this;
}

MeshBuilder& MeshBuilder::Glow() {
  for (Vertex& corner : corners) corner.normal = Vec3(0);
  return *this;
}

// Flattening undoes an earlier `Smooth`, so smooth after deforming. Glowing corners go on glowing.
MeshBuilder& MeshBuilder::Deform(const std::function<Vec3(Vec3)>& move) {
  for (Vertex& corner : corners) corner.position = move(corner.position);
  ForEachFace(Flatten);
  return *this;
}

MeshBuilder& MeshBuilder::Recolor(const std::function<Color(Vec3, Color)>& color) {
  for (Vertex& corner : corners) corner.color = color(corner.position, corner.color.Unpacked());
  return *this;
}

MeshBuilder& MeshBuilder::RecolorFaces(const std::function<Color(Vec3, Vec3, Color)>& color) {
  ForEachFace([&](Corners face) {
    Vec3 centre(0);
    for (const Vertex& corner : face) centre += corner.position / static_cast<float>(face.size());
    // The first corner's colour stands for the whole face, so a gradient across it is lost. The
    // normal comes from the positions, so glowing faces have one too.
    const Color chosen = color(centre, Unit(AreaVector(face)), face[0].color.Unpacked());
    for (Vertex& corner : face) corner.color = chosen;
  });
  return *this;
}

MeshBuilder& MeshBuilder::Fill(Color color) {
  for (Vertex& corner : corners) corner.color = color;
  return *this;
}

MeshBuilder& MeshBuilder::TurnInsideOut() {
  ForEachFace([](Corners face) { std::reverse(face.begin() + 1, face.end()); });
  for (Vertex& corner : corners) corner.normal = -corner.normal;
  return *this;
}

MeshBuilder MeshBuilder::Cut(const Region& region) {
  MeshBuilder inside, outside;
  Polygon polygon;
  ForEachFace([&](Corners face) {
    polygon.assign(face.begin(), face.end());
    std::vector<Polygon> offcuts;
    // Each plane trims the remainder further, so what survives them all is inside, and the
    // offcuts, which do not overlap, together make up the rest.
    for (const engine::Vec4& plane : region.Planes()) {
      if (Polygon offcut = SliceOff(polygon, plane); !offcut.empty()) offcuts.push_back(std::move(offcut));
      // A face that misses the region stays whole, even if some of the planes cross it.
      if (polygon.empty()) return outside.AddFace(face);
    }
    inside.AddFace(polygon);
    for (const Polygon& offcut : offcuts) outside.AddFace(offcut);
  });
  *this = std::move(outside);
  return inside;
}

// `Cut` has already reduced this builder to the rest when the painted part is appended. The faces
// stay split along the border, and the painted ones move to the end.
MeshBuilder& MeshBuilder::Paint(const Region& region, Color color) { return Append(Cut(region).Fill(color)); }

engine::Bounds MeshBuilder::Bounds() const {
  if (corners.empty()) return {};
  // Starts from a corner rather than from zero, so that the origin is not included by mistake.
  engine::Bounds bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds.Encapsulate(corner.position);
  return bounds;
}

// Splits each face into a fan from its first corner: five corners give 0 1 2, 0 2 3 and 0 3 4.
// Corners are shared only if position, colour, texture coordinate and normal all match, so hard
// edges stay hard.
std::shared_ptr<engine::Mesh> MeshBuilder::Build() const {
  Welder welder(corners.size());
  std::vector<std::uint32_t> indices;
  for (std::size_t face = 0; face < faceStarts.size(); ++face) {
    const std::size_t start = faceStarts[face];
    const std::uint32_t first = welder.IndexOf(corners[start]);
    std::uint32_t previous = welder.IndexOf(corners[start + 1]);
    for (std::size_t i = start + 2; i < FaceEnd(face); ++i) {
      const std::uint32_t next = welder.IndexOf(corners[i]);
      indices.insert(indices.end(), {first, std::exchange(previous, next), next});
    }
  }
  return engine::Mesh::Create(welder.vertices, indices);
}

}  // namespace content
