/*
 * Makes a car mesh able to crumple by sampling a displacement for each kind of dent at every
 * vertex. The sampling happens in the car's space, after the mesh's origin is added, and the
 * ripples in the normals scale with the displacement found there.
 */
#include "content/models/cars/dents.h"

#include "content/models/car_model.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace content {
namespace {

using engine::InverseLerp;
using engine::Vec3;

/// How far a point is pushed at weight 100. Small enough that 250 does not turn the metal inside out.
Vec3 Push(CarModel::Dent dent, Vec3 point, const engine::Bounds& body, float roofHeight) {
  const Vec3 fromCentre = (point - body.Center()) / body.Extents();
  if (dent == CarModel::RoofDent) {
    // Zero up to the top of the lower body, then growing towards the roof: with a top at 0.9 and a
    // roof at 1.4, a point at 1.2 gets 0.3. The roof must not be below that top, or the clamp's
    // limits cross.
    const float depth = std::clamp(point.y - body.max.y, 0.f, roofHeight - body.max.y);
    return Vec3(0.09f, -0.16f - 0.05f * std::sin(point.z * 2.6f + point.x * 2), -0.04f) * depth;
  }
  if (dent == CarModel::LeftDent || dent == CarModel::RightDent) {
    const float side = dent == CarModel::RightDent ? 1 : -1;
    const float depth = engine::Clamp01(fromCentre.x * side) * engine::SmoothStep(1, 0, std::abs(fromCentre.z));
    return Vec3(-side * (0.15f + 0.04f * std::sin(point.z * 3.5f)), 0.02f, 0) * depth;
  }
  const float end = dent == CarModel::FrontDent ? 1 : -1;
  const float depth = InverseLerp(0.25f, 1, fromCentre.z * end);
  // Peaks halfway into the crumple and vanishes at both its ends.
  const float buckle = std::sin(depth * engine::Pi) * InverseLerp(body.min.y, body.max.y, point.y);
  return {0.04f * buckle * fromCentre.x, 0.11f * buckle, -end * depth * depth * (0.22f + 0.08f * fromCentre.x)};
}

/// Ripples too fine for the triangles to follow, so they go into the shading.
Vec3 Wrinkle(Vec3 point) {
  return glm::sin(Vec3(point.y * 17 + point.z * 9, point.z * 13 + point.x * 11, point.x * 15 + point.y * 12));
}

}  // namespace

void AddDents(engine::Mesh& mesh, Vec3 origin, const engine::Bounds& lowerBody, float roofHeight) {
  constexpr float MaxWrinkle = 0.22f;
  for (int dent = 0; dent < CarModel::DentCount; ++dent) {
    engine::Mesh::BlendShape shape;
    for (const engine::Vertex& vertex : mesh.Vertices()) {
      const Vec3 point = vertex.position + origin,
                 push = Push(static_cast<CarModel::Dent>(dent), point, lowerBody, roofHeight);
      shape.positionOffsets.push_back(push);
      // Unmoved vertices keep their normals. A push of 0.05 allows ripples of 0.1, and from 0.11
      // on the cap holds.
      shape.normalOffsets.push_back(Wrinkle(point) * std::min(2 * glm::length(push), MaxWrinkle));
    }
    mesh.AddBlendShape(std::move(shape));
  }
}

}  // namespace content
