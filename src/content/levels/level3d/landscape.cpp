/*
 * Puts together the fixed part of a 3D level and keeps the latest one for the next run. The
 * constructor first reads the look, terrain, track and lighting and builds the collision shapes,
 * then lets the painting steps fill the scenery from them.
 */
#include "content/levels/level3d/landscape.h"

#include "content/levels/level3d/landscape_painting.h"
#include "engine/physics3d/collision_mesh.h"

using namespace engine;

namespace content {
namespace {

Lighting ReadLighting(const Data& look) {
  Lighting light;
  const Data sky = look["sky"], sun = look["light"];
  light.skyTop = sky["top"].As<Color>();
  // Fog takes the horizon's colour, so that distant ground fades into the sky.
  light.fogColor = light.skyHorizon = sky["horizon"].As<Color>();
  light.skyBottom = sky.Get("bottom", light.skyHorizon);
  light.skySpread = sky.Get("spread", light.skySpread);
  const Vec2 fog = sky.Get("fog", Vec2(0));
  light.fogStart = fog.x;
  light.fogEnd = fog.y;
  light.towardsSun = sun.Get("towardsSun", light.towardsSun);
  light.sunColor = sun.Get("sun", light.sunColor);
  light.ambientAbove = sun.Get("above", light.ambientAbove);
  light.ambientBelow = sun.Get("below", light.ambientBelow);
  return light;
}

}  // namespace

// The profile has to be read first: without a "ramp", the ramp starts at its right end, so no
// stretch counts as one.
Track3D::Track3D(const Data& track)
    : profile(Profile::Read(track["points"])),
      width(track.Get("width", 9.f)),
      rampStart(track.Get("ramp", profile.Right())) {}

std::shared_ptr<const CollisionMesh> Track3D::BuildCollisionMesh() const {
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
  for (const Vec2& point : profile.points) {
    // Each point adds a left and a right corner, and from the second on two triangles back to the
    // previous pair. At n = 2 these are 0, 2, 3 and 0, 3, 1.
    if (const uint32_t n = points.size()) indices.insert(indices.end(), {n - 2, n, n + 1, n - 2, n + 1, n - 1});
    points.insert(points.end(), {{-width / 2, point.y, point.x}, {width / 2, point.y, point.x}});
  }
  return std::make_shared<CollisionMesh>(std::move(points), std::move(indices));
}

std::shared_ptr<const Landscape> Landscape::Of(const std::string& file, const Data& level) {
  static std::shared_ptr<const Landscape> last;
  // Only the file name is compared, not the level's contents. A replaced landscape lives on while
  // a level still holds it.
  if (!last || last->file != file) last = std::make_shared<Landscape>(file, level);
  return last;
}

Landscape::Landscape(std::string file, const Data& level)
    : file(std::move(file)),
      level(level),
      look(Data::Load("levels/looks/" + level["look"].As<std::string>() + ".json")),
      terrain(level["ground"]),
      track(level["track"]),
      lighting(ReadLighting(look)),
      groundShape(terrain.BuildCollisionMesh()),
      trackShape(track.BuildCollisionMesh()) {
  PaintGround(*this);
  PaintTrack(*this);
  PlaceSigns(*this);
  PlaceScenery(*this);
}

std::optional<float> Landscape::WaterLevelAt(float x, float z) const {
  for (const Data& water : level.List("water")) {
    const auto span = water["z"].As<Vec2>();
    const auto surface = water["y"].As<float>();
    // Ground at or above the surface is dry. Where waters overlap, the first in the list counts.
    if (z >= span.x && z <= span.y && terrain.HeightAt(x, z) < surface) return surface;
  }
  return std::nullopt;
}

}  // namespace content
