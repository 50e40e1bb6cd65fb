#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/levels/level3d/scenery_batch.h"
#include "content/levels/level3d/terrain.h"
#include "engine/render/lighting.h"

namespace content {

/// The road that the car drives down: a profile along z that ends at the lip of the ramp.
struct Track3D {
  explicit Track3D(const engine::Data& track);

  /// The middle of the road at z.
  Vec3 PointAt(float z) const { return {0, profile.HeightAt(z), z}; }
  /// Euler angles of something that stands on the road there.
  Vec3 AnglesAt(float z) const { return {-profile.SlopeAt(z), 0, 0}; }
  Vec3 Lip() const { return PointAt(profile.Right()); }
  std::shared_ptr<const engine::CollisionMesh> BuildCollisionMesh() const;

  Profile profile;
  float width;
  float rampStart;  ///< The z from which it is painted as a ramp.
};

/// All of a 3D level that is the same in every run. It is worked out once, and kept until another level needs its own.
struct Landscape {
  static std::shared_ptr<const Landscape> Of(const std::string& file, const engine::Data& level);
  Landscape(std::string file, const engine::Data& level);

  /// Of the water, where there is any above the ground.
  std::optional<float> WaterLevelAt(float x, float z) const;

  std::string file;
  engine::Data level, look;
  Terrain terrain;
  Track3D track;
  engine::Lighting lighting;
  std::shared_ptr<const engine::CollisionMesh> groundShape, trackShape;
  std::shared_ptr<SceneryList> scenery = std::make_shared<SceneryList>();
  std::shared_ptr<SceneryList> backdrop = std::make_shared<SceneryList>();  ///< Around the camera.
};

}  // namespace content
