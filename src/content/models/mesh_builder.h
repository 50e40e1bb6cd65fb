#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/vertex.h"

namespace engine {
class Mesh;
}

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

class Region;

/// Where a shape goes: scaled, then turned by Euler angles in degrees, then moved.
struct Pose {
  Vec3 position{0};
  Vec3 angles{0};
  Vec3 scale{1};
};

/// A convex or concave polygon in a plane, in either direction.
using Outline = std::vector<Vec2>;

/// Builds a low-poly, vertex-coloured mesh out of shapes. Faces are flat until `Smooth` is called. Calls chain.
class MeshBuilder {
 public:
  /// A circle of a turned shape; its colour runs to the next one.
  struct Ring {
    float radius;
    float y;
    Color color{};
  };

  // Single faces. The front is the side from which the corners run clockwise.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  /// A convex face.
  MeshBuilder& Face(const std::vector<Vec3>& corners, Color color);
  /// A convex face with a colour, and a texture coordinate if wanted, at each corner. Its normals are worked out.
  MeshBuilder& ShadedFace(std::vector<engine::Vertex> corners);

  // Solids.
  /// Centred on the pose; `bevel` is how much is taken off its edges.
  MeshBuilder& Box(const Pose& pose, Vec3 size, Color color, float bevel = 0);
  /// Tapers if given a second radius; 0 makes a cone.
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides = 8, float endRadius = -1);
  /// A bar of square section.
  MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness, Color color);
  /// Of 20 faces at detail 0, and four times as many at each further level.
  MeshBuilder& Ball(const Pose& pose, float radius, Color color, int detail = 1);
  /// Turns a profile, listed from the bottom up, about the pose's y axis. Start and end at radius 0 to close it.
  MeshBuilder& Lathe(const Pose& pose, const std::vector<Ring>& profile, int sides = 8);
  /// An outline in the pose's x-y plane, thickened equally both ways along z. At depth 0 it is one face, towards -z.
  MeshBuilder& Extrude(const Pose& pose, const Outline& outline, float depth, Color color);
  /// Skins loops of equally many points, which run clockwise seen from beyond the last loop. The ends stay open.
  MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& loops, Color color);
  /// Digits, "m" and spaces centred on the pose, read from its -z side.
  MeshBuilder& Digits(const Pose& pose, std::string_view text, float height, Color color, float depth = 0);

  // Merging.
  MeshBuilder& Append(const MeshBuilder& other, const Pose& pose = {}, Color tint = {});
  MeshBuilder& Append(const engine::Mesh& mesh, const Pose& pose = {}, Color tint = {});
  /// Appends it, and its mirror image across x = 0.
  MeshBuilder& AppendPair(const MeshBuilder& other);

  // Changes to everything built so far.
  /// Blends the normals of faces that meet at less than that angle.
  MeshBuilder& Smooth(float creaseDegrees = 50);
  /// Shows it at full colour whatever the light, even with `Material::Lit`: lamps, lit windows.
  MeshBuilder& Glow();
  /// Moves every corner; the faces become flat again.
  MeshBuilder& Deform(const std::function<Vec3(Vec3)>& move);
  /// Gives every corner a new colour from its position and present colour.
  MeshBuilder& Recolor(const std::function<Color(Vec3, Color)>& color);
  /// Gives every face one colour from its centre, normal and present colour.
  MeshBuilder& RecolorFaces(const std::function<Color(Vec3, Vec3, Color)>& color);
  MeshBuilder& Fill(Color color);
  MeshBuilder& TurnInsideOut();
  /// Takes away what lies in the region, slicing faces along its border, and returns it.
  MeshBuilder Cut(const Region& region);
  MeshBuilder& Paint(const Region& region, Color color);

  std::size_t TriangleCount() const { return corners.size() - 2 * faceStarts.size(); }
  bool IsEmpty() const { return corners.empty(); }
  engine::Bounds Bounds() const;
  std::shared_ptr<engine::Mesh> Build() const;

 private:
  using Corners = std::span<engine::Vertex>;

  void AddFace(std::span<const engine::Vertex> face);
  void ForEachFace(const std::function<void(Corners)>& visit, std::size_t firstFace = 0);
  std::size_t FaceEnd(std::size_t face) const {
    return face + 1 < faceStarts.size() ? faceStarts[face + 1] : corners.size();
  }
  /// Moves the corners from `firstFace` on.
  MeshBuilder& Place(std::size_t firstFace, const Pose& pose, Color tint = {});

  std::vector<engine::Vertex> corners;
  std::vector<std::uint32_t> faceStarts;
};

}  // namespace content
